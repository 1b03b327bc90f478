/*
 * Keeps the program's tray icons in a map keyed by window and identifier. The map is owned by a
 * NotificationArea object parented to the application object, so the icons go with it.
 * Shell_NotifyIconA checks the record's size, then adds, changes or deletes an entry. Each
 * TrayIcon applies only the parts of a record that its flags select. It turns Qt's activation
 * signal into a mouse message number and delivers it to the owning window's WndProc under that
 * window's callback message.
 */
#include "platform/shell/ShellNotifyIcon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/CodePage1252.h"

namespace vc::platform {
namespace {

// One icon of the notification area and what its owner asked of it.
class TrayIcon {
 public:
  TrayIcon(HWND window, UINT id) : window_(window), id_(id) {
    // The connection's context is the icon itself, so it ends when the TrayIcon and its icon are
    // destroyed.
    QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_,
                     [this](QSystemTrayIcon::ActivationReason reason) { report(reason); });
  }

  void apply(const NOTIFYICONDATAA& data) {
    if (data.uFlags & NIF_MESSAGE) callbackMessage_ = data.uCallbackMessage;
    if (data.uFlags & NIF_ICON) icon_.setIcon(data.hIcon.Icon());
    if (data.uFlags & NIF_TIP) icon_.setToolTip(tipText(data.szTip));
  }

  QSystemTrayIcon& icon() { return icon_; }

 private:
  // Copies all 64 bytes and cuts at the first zero; with no zero byte, find gives npos and substr
  // keeps all 64.
  static UnicodeString tipText(const std::array<char, 64>& tip) {
    AnsiString bytes(tip.data(), tip.size());
    return FromCodePage1252(bytes.substr(0, bytes.find('\0')));
  }

  static UINT mouseMessage(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
      case QSystemTrayIcon::Trigger: return WM_LBUTTONDOWN;
      case QSystemTrayIcon::Context: return WM_RBUTTONDOWN;
      case QSystemTrayIcon::DoubleClick: return WM_LBUTTONDBLCLK;
      case QSystemTrayIcon::MiddleClick: return WM_MBUTTONDOWN;
      case QSystemTrayIcon::Unknown: break;
    }
    return 0;
  }

  void report(QSystemTrayIcon::ActivationReason reason) {
    const UINT mouse = mouseMessage(reason);
    // Clicks are dropped until a record with NIF_MESSAGE has set a callback message, and for
    // activations of unknown kind.
    if (callbackMessage_ == 0 || mouse == 0 || window_ == nullptr) return;
    // Example: a right click on icon 3 whose callback is WM_USER + 1 arrives as WndProc(WM_USER +
    // 1, 3, WM_RBUTTONDOWN).
    window_->WndProc(callbackMessage_, id_, static_cast<LPARAM>(mouse));
  }

  HWND window_;
  UINT id_;
  UINT callbackMessage_ = 0;
  QSystemTrayIcon icon_;
};

using IconKey = std::pair<HWND, UINT>;
using IconMap = std::map<IconKey, std::unique_ptr<TrayIcon>>;

// The icons live as long as the application object: a desktop tray icon must
// go before the application does.
class NotificationArea : public QObject {
 public:
  using QObject::QObject;
  IconMap icons;
};

// If the area has been deleted, the QPointer reads null and a later call with an application
// object makes a new one; without an application object, every command fails.
IconMap* notificationArea() {
  static QPointer<NotificationArea> area;
  if (!area && QCoreApplication::instance() != nullptr)
    area = new NotificationArea(QCoreApplication::instance());
  return area ? &area->icons : nullptr;
}

bool add(IconMap& icons, const NOTIFYICONDATAA& data) {
  // operator[] inserts an empty slot for a new key; a non-null entry means the icon exists, and it
  // is left unchanged.
  auto& icon = icons[{data.hWnd, data.uID}];
  if (icon) return false;
  icon = std::make_unique<TrayIcon>(data.hWnd, data.uID);
  icon->apply(data);
  icon->icon().show();
  return true;
}

bool modify(IconMap& icons, const NOTIFYICONDATAA& data) {
  const auto found = icons.find({data.hWnd, data.uID});
  if (found == icons.end()) return false;
  found->second->apply(data);
  return true;
}

// A map erase removes 0 or 1 entries, so only an existing icon reports success.
bool remove(IconMap& icons, const NOTIFYICONDATAA& data) { return icons.erase({data.hWnd, data.uID}) == 1; }

}  // namespace

bool Shell_NotifyIconA(UINT message, const NOTIFYICONDATAA* data) {
  IconMap* icons = notificationArea();
  if (icons == nullptr || data == nullptr || data->cbSize != NOTIFYICONDATAA_V1_SIZE) return false;
  switch (message) {
    case NIM_ADD: return add(*icons, *data);
    case NIM_MODIFY: return modify(*icons, *data);
    case NIM_DELETE: return remove(*icons, *data);
    default: return false;
  }
}

// The returned pointer stays valid only until the icon is deleted or the area is destroyed.
QSystemTrayIcon* NotificationAreaIcon(HWND window, UINT id) {
  IconMap* icons = notificationArea();
  if (icons == nullptr) return nullptr;
  const auto found = icons->find({window, id});
  return found == icons->end() ? nullptr : &found->second->icon();
}

}  // namespace vc::platform
