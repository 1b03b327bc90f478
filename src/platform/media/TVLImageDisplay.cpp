#include "platform/media/TVLImageDisplay.h"

#include <QEvent>
#include <QMetaObject>

#include "platform/component/FirstDraw.h"
#include "platform/gst/GstRuntime.h"
#include "platform/media/VideoSurface.h"

namespace vc::platform {

TVLImageDisplay::TVLImageDisplay(QWidget* host, QObject* owner)
    : QObject(owner), surface_(new VideoSurface(host)), input_([this](const VideoFrame& frame) { Receive(frame); }) {
  if (host == nullptr) return;
  surface_->setGeometry(host->rect());
  host->installEventFilter(this);
  // Not before the window stands: the media library makes no window wait.
  RunAfterFirstDraw(host->window(), this, [] { gst::InitializeInBackground(); });
}

TVLImageDisplay::~TVLImageDisplay() {
  // Unlink first: once that returns, no source is inside Receive() any more.
  input_.Unlink();
  delete surface_.data();
}

QWidget* TVLImageDisplay::Surface() const { return surface_.data(); }

void TVLImageDisplay::Clear() {
  TakeLatest();
  if (surface_ != nullptr) surface_->ClearPicture();
}

void TVLImageDisplay::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) TakeLatest();
}

bool TVLImageDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && surface_ != nullptr && watched == surface_->parentWidget())
    surface_->setGeometry(surface_->parentWidget()->rect());
  return QObject::eventFilter(watched, event);
}

// Runs on the source's streaming thread: keeps only the newest picture and
// asks the user-interface thread once to show it.
void TVLImageDisplay::Receive(const VideoFrame& frame) {
  std::lock_guard lock(latestMutex_);
  latest_ = frame;
  if (showQueued_) return;
  showQueued_ = true;
  QMetaObject::invokeMethod(this, [this] { ShowLatest(); }, Qt::QueuedConnection);
}

void TVLImageDisplay::ShowLatest() {
  const VideoFrame frame = TakeLatest();
  if (enabled_ && !frame.isNull() && surface_ != nullptr) surface_->SetPicture(frame);
}

VideoFrame TVLImageDisplay::TakeLatest() {
  std::lock_guard lock(latestMutex_);
  showQueued_ = false;
  return std::exchange(latest_, VideoFrame());
}

}  // namespace vc::platform
