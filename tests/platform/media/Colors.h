#pragma once
#include <QColor>
#include <cstdlib>

namespace vc::test {

// Colour conversion may move a channel by a few steps.
inline bool IsNear(const QColor& actual, const QColor& expected) {
  constexpr int kTolerance = 24;
  return std::abs(actual.red() - expected.red()) <= kTolerance &&
         std::abs(actual.green() - expected.green()) <= kTolerance &&
         std::abs(actual.blue() - expected.blue()) <= kTolerance;
}

}  // namespace vc::test
