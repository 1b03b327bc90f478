#pragma once
#include <QObject>
#include <QPointer>
#include <mutex>

#include "platform/media/MediaPins.h"

class QWidget;

namespace vc::platform {

class VideoSurface;

// Shows the pictures that reach its input pin in a host widget (the main
// window's preview panel): stretched to 4:3 inside the host, on black. Once
// the host's window has first been drawn, the display has the media library
// made ready off the user-interface thread, so that the first picture or
// sound does not wait for it there.
class TVLImageDisplay : public QObject {
 public:
  // Draws into a child widget that always fills `host`. Without a host the
  // display keeps a widget of its own (Surface()) for the caller to place.
  explicit TVLImageDisplay(QWidget* host, QObject* owner = nullptr);
  ~TVLImageDisplay() override;

  VideoSinkPin& InputPin() { return input_; }

  // Drops the picture shown (and any on its way) and paints the background.
  void Clear();

  // A disabled display ignores the pictures that arrive and keeps what it shows.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  QWidget* Surface() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Receive(const VideoFrame& frame);
  void ShowLatest();
  VideoFrame TakeLatest();

  QPointer<VideoSurface> surface_;
  bool enabled_ = true;
  std::mutex latestMutex_;
  VideoFrame latest_;      // the newest picture not shown yet
  bool showQueued_ = false;
  VideoSinkPin input_;
};

}  // namespace vc::platform
