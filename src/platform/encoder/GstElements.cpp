/*
 * Builds GStreamer elements and small pipeline pieces, raising EOleException where GStreamer
 * cannot make an element or link two. AddAndLink puts a chain into a bin and links it in order;
 * MakeSinkBin and MakeSourceBin wrap such a chain in a new bin that shows one ghost pad outward.
 */
#include "platform/encoder/GstElements.h"

#include <iterator>

#include "platform/encoder/EOleException.h"

namespace vc::platform {

GstElement* MakeElement(const char* factory) {
  // The factory returns null when it cannot make the element, which is reported as a missing
  // plugin.
  GstElement* element = gst_element_factory_make(factory, nullptr);
  if (!element) throw EOleException(std::string("The GStreamer element \"") + factory + "\" is not installed.");
  return element;
}

GstElement* MakeCapsFilter(const std::string& caps) {
  GstElement* filter = MakeElement("capsfilter");
  GstCaps* parsed = gst_caps_from_string(caps.c_str());
  // Setting the property gives the filter its own reference, so the parsed caps are released right
  // after.
  g_object_set(filter, "caps", parsed, nullptr);
  gst_caps_unref(parsed);
  return filter;
}

void AddAndLink(GstBin* bin, std::initializer_list<GstElement*> chain) {
  // Every element is added before any link is tried, so a link failure still leaves the whole
  // chain owned by the bin.
  for (GstElement* element : chain) gst_bin_add(bin, element);  // the bin owns them all, even on failure
  GstElement* previous = nullptr;
  for (GstElement* element : chain) {
    if (previous && !gst_element_link(previous, element)) {
      gchar* from = gst_element_get_name(previous);
      gchar* to = gst_element_get_name(element);
      std::string text = std::string("The media formats of ") + from + " and " + to + " do not fit together.";
      g_free(from);
      g_free(to);
      throw EOleException(text);
    }
    previous = element;
  }
}

namespace {
GstElement* MakeBin(std::initializer_list<GstElement*> chain, GstElement* end, const char* padName) {
  GstElement* bin = gst_bin_new(nullptr);
  AddAndLink(GST_BIN(bin), chain);
  // The ghost pad keeps its own reference to the target, so the one from
  // gst_element_get_static_pad is released.
  GstPad* pad = gst_element_get_static_pad(end, padName);
  gst_element_add_pad(bin, gst_ghost_pad_new(padName, pad));
  gst_object_unref(pad);
  return bin;
}
}  // namespace

// The bin's sink pad is the first element's "sink" pad; MakeSourceBin below takes the last
// element's "src" pad.
GstElement* MakeSinkBin(std::initializer_list<GstElement*> chain) { return MakeBin(chain, *chain.begin(), "sink"); }

GstElement* MakeSourceBin(std::initializer_list<GstElement*> chain) {
  return MakeBin(chain, *std::prev(chain.end()), "src");
}

}  // namespace vc::platform
