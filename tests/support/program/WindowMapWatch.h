#pragma once
// Watches an X server's screen for a top-level window being mapped, as a
// window manager sees a program's window appear.
#include <chrono>
#include <string>

struct xcb_connection_t;

namespace vc::test {

class WindowMapWatch {
 public:
  // Watches from now on; `display` as in DISPLAY.
  explicit WindowMapWatch(const std::string& display);
  ~WindowMapWatch();
  WindowMapWatch(const WindowMapWatch&) = delete;
  WindowMapWatch& operator=(const WindowMapWatch&) = delete;

  // True when a window is mapped before the deadline.
  bool WaitForMap(std::chrono::steady_clock::time_point deadline);

 private:
  xcb_connection_t* connection_;
};

}  // namespace vc::test
