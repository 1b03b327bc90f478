#pragma once
#include <QObject>
#include <QRect>
#include <memory>

#include "platform/core/Text.h"
#include "platform/media/MediaPins.h"

namespace vc::platform {

class MediaPipeline;

// Captures the X11 screen into its picture pin: the rectangle from 0,0 to
// 1024,768, cut to the screen when the screen is smaller.
class TVLScreenCapture : public QObject {
 public:
  static constexpr QRect kCaptureArea{0, 0, 1024, 768};
  static constexpr int kFramesPerSecond = 15;

  explicit TVLScreenCapture(QObject* owner = nullptr);
  ~TVLScreenCapture() override;

  // Enabling starts the capture; raises EMediaError when the screen cannot
  // be captured (no X11 display). Disabling stops it and lets go of the display.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  VideoSourcePin& OutputPin() { return video_; }

 private:
  void HandleError(const UnicodeString& message);

  bool enabled_ = false;
  VideoSourcePin video_;
  std::unique_ptr<MediaPipeline> pipeline_;
};

}  // namespace vc::platform
