#pragma once
#include <QtGlobal>
#include <chrono>

namespace vc::test {

// How many times longer than a plain build a slowed build (sanitizers) may
// take to get somewhere: VC_TEST_TIME_SCALE, 1 when unset or not a whole
// number above 1. Deadlines stretch by it; what a test asserts does not.
inline int TimeScale() {
  static const int scale = [] {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("VC_TEST_TIME_SCALE", &ok);
    return ok && value > 1 ? value : 1;
  }();
  return scale;
}

// `deadline` stretched by TimeScale().
inline std::chrono::milliseconds Scaled(std::chrono::milliseconds deadline) { return deadline * TimeScale(); }

}  // namespace vc::test
