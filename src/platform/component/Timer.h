#pragma once
// A timer on the Qt event loop: while Enabled, with an Interval above 0 and an
// OnTimer handler, it fires every Interval milliseconds, never before the
// interval has passed. Exceptions from OnTimer go to the application's
// exception event.
#include <QTimer>

#include "platform/component/Component.h"
#include "platform/component/Events.h"

namespace vc::platform {

class TTimer : public TComponent {
  VC_CLASS(TTimer)

 public:
  explicit TTimer(TComponent* owner);

  bool Enabled() const { return enabled_; }
  // Switching on a running timer changes nothing.
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  // Starts the count again.
  void SetInterval(unsigned interval);
  void SetOnTimer(TNotifyEvent handler);
  const TNotifyEvent& OnTimer() const { return onTimer_; }

 private:
  void Update();

  QTimer timer_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
  TNotifyEvent onTimer_;
};

}  // namespace vc::platform
