#pragma once
// The program's one tray icon and the broadcast animation that runs on it
// and on the application's icon: four frames, one a timer tick.
#include <array>
#include <cstdint>

#include "platform/shell/ShellNotifyIcon.h"

namespace vc::console {

class BroadcastTrayIcon {
 public:
  using Frames = std::array<platform::HICON, 4>;

  explicit BroadcastTrayIcon(Frames frames);

  // Adds the icon for the window, showing the window's own icon; its mouse
  // presses come back to the window as WM_USER.
  void Add(platform::HWND window, const platform::HICON& windowIcon);
  // Removes the icon from the tray.
  void Remove();

  // One animation step: the frame after the one shown last, 1 after 4.
  void TimerIconeTimer();
  // Shows frame 1 (between broadcasts); the next step still goes on from the
  // frame shown last.
  void ShowFirstFrame();

  const platform::NOTIFYICONDATAA& FTrayIconData() const { return FTrayIconData_; }
  std::uint8_t FIconFrame() const { return FIconFrame_; }

 private:
  void showFrame(std::uint8_t frame);

  Frames frames_;
  platform::NOTIFYICONDATAA FTrayIconData_;
  std::uint8_t FIconFrame_ = 0;
};

}  // namespace vc::console
