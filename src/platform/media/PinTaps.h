#pragma once
// The ends of a component's pipeline that feed its source pins: each tap
// converts what arrives into the pins' format and delivers it, on the
// pipeline's streaming thread.
#include <gst/gst.h>

#include "platform/media/MediaPins.h"

namespace vc::platform {

enum class TapTiming {
  kLive,     // a live source paces itself; late pictures are dropped, never queued
  kClocked,  // a file is played at its own pace on the pipeline's clock
};

// A bin with one sink pad. Every pin given here must outlive the pipeline
// that holds its tap.
GstElement* MakeVideoTap(VideoSourcePin& pin, TapTiming timing);
GstElement* MakeAudioTap(AudioSourcePin& pin, TapTiming timing);

// The caps of AudioPacket, for the element that takes packets in.
QString PinAudioCaps();

// These take over the sources given to them, also when they raise.
// A pipeline that runs a live video source into `videoPin`.
GstElement* MakeLiveSourcePipeline(GstElement* videoSource, VideoSourcePin& videoPin);
// Adds a live audio source that feeds `audioPin`.
void AddLiveAudioSource(GstElement* pipeline, GstElement* audioSource, AudioSourcePin& audioPin);

}  // namespace vc::platform
