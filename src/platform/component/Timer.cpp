/*
 * Drives a QTimer from three settings. Each setter that changes something calls Update, which
 * stops the timer and starts it again only when it is enabled, has a positive interval and has a
 * handler.
 */
#include "platform/component/Timer.h"

#include "platform/component/Application.h"
#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TTimer, TComponent)

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  // Never before the interval: a coarse timer may fire up to 5 % early.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // The handler runs inside Application->RunHandler rather than directly in the Qt slot.
    if (onTimer_) Application->RunHandler(this, [this] { onTimer_(this); });
  });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  timer_.stop();
  // Stopping first means every call restarts the count. SetOnTimer does this even when it is given
  // the same handler again.
  if (enabled_ && interval_ > 0 && onTimer_) timer_.start(static_cast<int>(interval_));
}

}  // namespace vc::platform
