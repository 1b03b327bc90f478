#pragma once
#include <functional>

namespace vc::test {

// Runs the Qt event loop until `condition` holds or a generous deadline
// passes (a liveness bound, not a speed target, stretched by TimeScale());
// returns the condition.
bool WaitFor(const std::function<bool()>& condition, int deadlineMs = 15000);

// Runs the Qt event loop for `ms` milliseconds.
void RunEventLoopFor(int ms);

}  // namespace vc::test
