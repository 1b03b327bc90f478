#pragma once
// Icon handles: which picture a window, the application or the tray shows.
// Copies of a handle share one icon; two handles are equal when they show
// the same icon.
#include <QIcon>

#include "platform/resource/ResourceString.h"

namespace vc::platform {

class HICON {
 public:
  HICON() = default;
  explicit HICON(QIcon icon) : icon_(std::move(icon)) {}

  const QIcon& Icon() const { return icon_; }
  bool IsNull() const { return icon_.isNull(); }
  friend bool operator==(const HICON& a, const HICON& b) {
    return a.icon_.cacheKey() == b.icon_.cacheKey();
  }

 private:
  QIcon icon_;
};

// The icon resource of that name in the module's resources, with every size
// it has; a null handle when there is none.
HICON LoadIconA(ModuleHandle module, const char* name);

// The application's icon (taskbar, and every window without an icon of its own).
HICON ApplicationIcon();
void SetApplicationIcon(const HICON& icon);

}  // namespace vc::platform
