/*
 * Keeps one notify-icon record for the window's tray icon and animates it by swapping the
 * application icon among four frames. Add fills the record that Remove and every frame step later
 * reuse, so it must run first.
 */
#include "console/BroadcastTrayIcon.h"

#include <cstring>

namespace vc::console {

using namespace vc::platform;

namespace {
constexpr UINT kIconId = 1;
constexpr char kTip[] = "Vistacast";
constexpr std::uint8_t kFrameCount = 4;
}  // namespace

BroadcastTrayIcon::BroadcastTrayIcon(Frames frames) : frames_(std::move(frames)) {}

void BroadcastTrayIcon::Add(HWND window, const HICON& windowIcon) {
  FTrayIconData_ = NOTIFYICONDATAA{};
  FTrayIconData_.cbSize = NOTIFYICONDATAA_V1_SIZE;
  FTrayIconData_.hWnd = window;
  FTrayIconData_.uID = kIconId;
  FTrayIconData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  FTrayIconData_.uCallbackMessage = WM_USER;
  FTrayIconData_.hIcon = windowIcon;
  std::memcpy(FTrayIconData_.szTip.data(), kTip, sizeof kTip);
  Shell_NotifyIconA(NIM_ADD, &FTrayIconData_);
}

void BroadcastTrayIcon::Remove() {
  // The flags are cleared before the delete, while the record's window and id still name the icon.
  FTrayIconData_.uFlags = 0;
  Shell_NotifyIconA(NIM_DELETE, &FTrayIconData_);
}

void BroadcastTrayIcon::TimerIconeTimer() {
  // Frames run from 1 to 4. From the initial 0 the first step shows 1, and after 4 it goes back to
  // 1.
  FIconFrame_ = FIconFrame_ >= kFrameCount ? 1 : FIconFrame_ + 1;
  showFrame(FIconFrame_);
}

void BroadcastTrayIcon::ShowFirstFrame() { showFrame(1); }

void BroadcastTrayIcon::showFrame(std::uint8_t frame) {
  // frame is 1-based, hence the minus one to index the four-element array.
  SetApplicationIcon(frames_[frame - 1]);
  FTrayIconData_.hIcon = ApplicationIcon();
  Shell_NotifyIconA(NIM_MODIFY, &FTrayIconData_);
}

}  // namespace vc::console
