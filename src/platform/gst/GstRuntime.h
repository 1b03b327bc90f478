#pragma once
// Small helpers over the GStreamer library that the media components use.
#include <gst/gst.h>

#include "platform/core/Text.h"

namespace vc::platform::gst {

// playbin's "flags": video and audio only, no subtitles.
constexpr guint kPlayVideoAndAudio = 0x1 | 0x2;

// Initialises GStreamer once per process.
void EnsureInitialized();

// Has the media worker initialise GStreamer, so that the thread that first
// builds a pipeline does not wait for it (on a user's first start it scans
// every plug-in, which takes the better part of a second).
void InitializeInBackground();

// A new element of `factory`; raises EMediaError when the plug-in is missing.
GstElement* MakeElement(const char* factory, const char* name = nullptr);

// A bin built from a launch description, with ghost pads for its unlinked
// pads; raises EMediaError when the description does not build.
GstElement* MakeBin(const UnicodeString& description);

// A pipeline built from a launch description; raises EMediaError when the
// description does not build.
GstElement* MakePipeline(const UnicodeString& description);

// Hands each message of the pipeline's bus to `handler` on the thread that
// posts it; a null handler takes the current one away. The bus calls `notify`
// on `data` once the handler is taken away and its last call has returned.
void SetBusSyncHandler(GstElement* pipeline, GstBusSyncHandler handler, gpointer data,
                       GDestroyNotify notify = nullptr);

// The text of an error or warning message, with the element that sent it.
UnicodeString MessageText(GstMessage* message);

}  // namespace vc::platform::gst
