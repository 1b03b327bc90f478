#pragma once
#include <QDateTime>

namespace vc {

// Where the current local date and time come from; tests pass a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;

  // The system's clock.
  static const Clock& System();
};

}  // namespace vc
