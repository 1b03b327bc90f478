/*
 * The system clock is a single function-local static, made on the first call and shared by every
 * caller.
 */
#include "platform/core/Clock.h"

namespace vc {
namespace {
class SystemClock final : public Clock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
}  // namespace

const Clock& Clock::System() {
  static const SystemClock clock;
  return clock;
}

}  // namespace vc
