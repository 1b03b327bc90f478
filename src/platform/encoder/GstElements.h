#pragma once
#include <gst/gst.h>

#include <initializer_list>
#include <string>

namespace vc::platform {

// Small helpers for building pipelines; each raises EOleException on failure.
GstElement* MakeElement(const char* factory);
GstElement* MakeCapsFilter(const std::string& caps);
// Adds the elements to the bin and links them in order.
void AddAndLink(GstBin* bin, std::initializer_list<GstElement*> chain);
// Wraps a chain in a bin with a ghost sink pad on its first element.
GstElement* MakeSinkBin(std::initializer_list<GstElement*> chain);
// Wraps a chain in a bin with a ghost source pad on its last element.
GstElement* MakeSourceBin(std::initializer_list<GstElement*> chain);

}  // namespace vc::platform
