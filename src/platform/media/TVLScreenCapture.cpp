/*
 * Runs a live capture pipeline that feeds the screen rectangle into the video pin while the
 * capture is enabled. SetEnabled(true) builds the pipeline from the screen source and the pin,
 * hooks its error callback, starts it playing, and keeps it only once it has started.
 * SetEnabled(false) destroys it. A pipeline error stops the pipeline and clears enabled_ but keeps
 * the stopped object, so it is replaced only on the next SetEnabled(true) or destroyed with this
 * object.
 */
#include "platform/media/TVLScreenCapture.h"

#include <QtDebug>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaError.h"
#include "platform/media/MediaPipeline.h"
#include "platform/media/PinTaps.h"

namespace vc::platform {
namespace {
GstElement* MakeScreenSource() {
  // QRect right() and bottom() are the last pixel inside the rectangle, so kCaptureArea gives
  // startx=0 starty=0 endx=1023 endy=767.
  const QRect area = TVLScreenCapture::kCaptureArea;
  // ximagesrc cuts the rectangle to the screen by itself.
  return gst::MakeBin(QStringLiteral("ximagesrc startx=%1 starty=%2 endx=%3 endy=%4 use-damage=false "
                                     "! capsfilter caps=video/x-raw,framerate=%5/1")
                          .arg(area.left())
                          .arg(area.top())
                          .arg(area.right())
                          .arg(area.bottom())
                          .arg(TVLScreenCapture::kFramesPerSecond));
}
}  // namespace

TVLScreenCapture::TVLScreenCapture(QObject* owner) : QObject(owner) {}

TVLScreenCapture::~TVLScreenCapture() = default;

void TVLScreenCapture::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (!enabled) {
    pipeline_.reset();
    enabled_ = false;
    return;
  }
  // The pipeline stays local until Start() succeeds. If Start() throws, it is destroyed here and
  // pipeline_ and enabled_ keep their old values.
  auto pipeline = std::make_unique<MediaPipeline>(MakeLiveSourcePipeline(MakeScreenSource(), video_));
  pipeline->OnError = [this](const UnicodeString& message) { HandleError(message); };
  try {
    pipeline->Start(GST_STATE_PLAYING);
  } catch (const EMediaError& error) {
    // The media error is thrown again with the reason prefixed, so the caller sees why the screen
    // could not be captured.
    throw EMediaError(QStringLiteral("The screen cannot be captured: %1").arg(error.Message()));
  }
  pipeline_ = std::move(pipeline);
  enabled_ = true;
}

void TVLScreenCapture::HandleError(const UnicodeString& message) {
  // The stopped pipeline stays in pipeline_. Because enabled_ is now false, a later
  // SetEnabled(false) returns early instead of resetting it.
  pipeline_->Stop(GST_STATE_NULL);
  enabled_ = false;
  qWarning().noquote() << "Screen capture stopped:" << message;
}

}  // namespace vc::platform
