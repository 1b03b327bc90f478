#include "support/media/TestMediaFiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gst/GstRuntime.h"

namespace vc::test {
namespace {
constexpr int kFramesPerSecond = 15;
constexpr int kSoundBuffersPerSecond = 10;
}  // namespace

bool WriteTestVideoFile(const QString& path, double seconds, bool withSound) {
  QString description =
      QStringLiteral("matroskamux name=mux ! filesink location=\"%1\" "
                     "videotestsrc num-buffers=%2 pattern=ball ! video/x-raw,width=160,height=120,framerate=%3/1 "
                     "! jpegenc ! queue ! mux. ")
          .arg(path)
          .arg(std::lround(seconds * kFramesPerSecond))
          .arg(kFramesPerSecond);
  if (withSound)
    description += QStringLiteral("audiotestsrc num-buffers=%1 samplesperbuffer=%2 ! audio/x-raw,rate=48000,channels=2 "
                                  "! queue ! mux.")
                       .arg(std::lround(seconds * kSoundBuffersPerSecond))
                       .arg(48000 / kSoundBuffersPerSecond);
  GstElement* pipeline = vc::platform::gst::MakePipeline(description);
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                   static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool written = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (!written)
    ADD_FAILURE() << "cannot write " << path.toStdString() << ": "
                  << (message != nullptr ? vc::platform::gst::MessageText(message).toStdString() : "timed out");
  if (message != nullptr) gst_message_unref(message);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return written;
}

}  // namespace vc::test
