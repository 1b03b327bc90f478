#pragma once
// The shell's notification-area (tray) icons, in the first version of the
// shell's record, on the desktop's system tray.
#include <array>

#include "platform/shell/IconHandle.h"
#include "platform/shell/WindowMessages.h"

class QSystemTrayIcon;

namespace vc::platform {

inline constexpr UINT NIM_ADD = 0;
inline constexpr UINT NIM_MODIFY = 1;
inline constexpr UINT NIM_DELETE = 2;

inline constexpr UINT NIF_MESSAGE = 1;
inline constexpr UINT NIF_ICON = 2;
inline constexpr UINT NIF_TIP = 4;

// The byte size of the record's first version, the one version taken here.
inline constexpr UINT NOTIFYICONDATAA_V1_SIZE = 88;

// One tray icon: the window and identifier name it; uFlags tells which of
// the callback message, the icon and the tip an add or a change sets.
struct NOTIFYICONDATAA {
  UINT cbSize = 0;
  HWND hWnd = nullptr;
  UINT uID = 0;
  UINT uFlags = 0;
  UINT uCallbackMessage = 0;
  HICON hIcon;
  std::array<char, 64> szTip{};  // code page 1252, ends at the first zero byte
};

// Adds, changes or deletes the tray icon that the record's window and
// identifier name. While an icon has a callback message, a mouse button
// pressed on it reaches its window's WndProc as that message, with the
// identifier as wParam and the mouse message (WM_LBUTTONDOWN, ...) as lParam.
// False for a record of another size, an add of an icon that is there, a
// change or delete of one that is not, or an unknown command.
bool Shell_NotifyIconA(UINT message, const NOTIFYICONDATAA* data);

// The desktop tray icon behind a window's icon, null when there is none.
QSystemTrayIcon* NotificationAreaIcon(HWND window, UINT id);

}  // namespace vc::platform
