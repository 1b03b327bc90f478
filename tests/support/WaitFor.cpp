/*
 * Both functions pump Qt events in slices of at most 10 ms with 5 ms sleeps between them. Only
 * WaitFor's deadline is stretched by TimeScale(). WaitFor checks the condition before the
 * deadline, so a condition that holds at expiry still returns true.
 */
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "support/TimeScale.h"

namespace vc::test {

bool WaitFor(const std::function<bool()>& condition, int deadlineMs) {
  const QDeadlineTimer deadline(Scaled(std::chrono::milliseconds(deadlineMs)));
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

void RunEventLoopFor(int ms) {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

}  // namespace vc::test
