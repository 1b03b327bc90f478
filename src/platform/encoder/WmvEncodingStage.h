#pragma once
#include <gst/gst.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/WmvVideoEncoder.h"

namespace vc::platform {

// Where the pictures of a pipeline leave GStreamer for libavcodec and come
// back encoded: raw I420 frames at the profile's size and rate go into the
// input (an appsink), WMV8 frames stamped from zero come out of the output (an
// appsrc) for the muxer. Encoding runs on the input's streaming thread.
class WmvEncodingStage {
 public:
  // Called from the streaming thread when encoding fails.
  using FailureListener = std::function<void(const std::string&)>;

  // Raises EOleException when the encoder cannot start.
  WmvEncodingStage(const EncodingProfile& profile, FailureListener failed);
  ~WmvEncodingStage();
  WmvEncodingStage(const WmvEncodingStage&) = delete;
  WmvEncodingStage& operator=(const WmvEncodingStage&) = delete;

  // Both belong to the caller's bin once added; this object must outlive their streaming.
  GstElement* input() const { return input_; }
  GstElement* output() const { return output_; }
  // Read once the pipeline has stopped.
  WmvVideoEncoder::Figures figures() const;

 private:
  GstFlowReturn encode(GstSample* sample);

  EncodingProfile profile_;
  FailureListener failed_;
  WmvVideoEncoder encoder_;
  GstElement* input_ = nullptr;
  GstElement* output_ = nullptr;
  GstClockTime firstStamp_ = GST_CLOCK_TIME_NONE;
};

}  // namespace vc::platform
