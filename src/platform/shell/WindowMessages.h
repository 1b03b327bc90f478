#pragma once
// Window messages as the desktop platform numbers them, and the receiver
// that stands for a window handle: whoever implements it gets the messages
// sent to "its window".
#include <cstdint>

namespace vc::platform {

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

inline constexpr UINT WM_ENDSESSION = 0x0016;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_USER = 0x0400;

// A window message as a message handler receives it.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
};

class MessageReceiver {
 public:
  virtual void WndProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  ~MessageReceiver() = default;
};

// A window handle: the window's message receiver; null is no window.
using HWND = MessageReceiver*;

}  // namespace vc::platform
