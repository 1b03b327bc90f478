/*
 * Creates the encoder only after checking, in order, that a Qt application exists, that GStreamer
 * starts and that each element in kNeededElements is installed. A missing piece is thus reported
 * by name as an EOleException when the encoder is created.
 */
#include "platform/encoder/CoWMEncoder.h"

#include <gst/gst.h>

#include <QCoreApplication>

#include "platform/encoder/StreamingEncoder.h"

namespace vc::platform {
namespace {

constexpr const char* kNeededElements[] = {
    "asfmux",       "avenc_wmav2",   "appsink",       "capsfilter",    "identity",       "queue",
    "videoconvert", "videoscale",    "videorate",     "audioconvert",  "audioresample",  "appsrc",
    "clocksync",    "uridecodebin",  "fakesink"};

void CheckMediaFramework() {
  GError* error = nullptr;
  // When GStreamer is already initialised, gst_init_check returns true at once.
  if (!gst_init_check(nullptr, nullptr, &error)) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw EOleException("The encoder cannot be created: the media framework does not start (" + text + ").");
  }
  for (const char* name : kNeededElements) {
    // The lookup returns a reference to the factory, which is dropped once its presence is known.
    GstElementFactory* factory = gst_element_factory_find(name);
    if (!factory)
      throw EOleException(std::string("The encoder cannot be created: the GStreamer element \"") + name +
                         "\" is not installed.");
    gst_object_unref(factory);
  }
}

}  // namespace

std::unique_ptr<IWMEncoder2> CoWMEncoder::Create() {
  if (!QCoreApplication::instance())
    throw EOleException("The encoder cannot be created: the application's event loop does not exist.");
  CheckMediaFramework();
  return std::make_unique<StreamingEncoder>(CurrentCaptureHardware());
}

}  // namespace vc::platform
