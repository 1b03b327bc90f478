/*
 * Turns a TColor into a QColor, looking up system colours in the application palette at call time.
 */
#include "platform/component/Color.h"

#include <QApplication>

namespace vc::platform {

QColor ColorToQColor(TColor color) {
  if (IsSystemColor(color)) {
    const QPalette palette = QApplication::palette();
    switch (color) {
      case clWindow:
        return palette.color(QPalette::Base);
      case clWindowText:
        return palette.color(QPalette::WindowText);
      default:
        // clBtnFace and any other system colour give the button colour.
        return palette.color(QPalette::Button);
    }
  }
  const auto bgr = static_cast<std::uint32_t>(color);
  // Red is the low byte: clRed, 0x0000FF, gives QColor(255, 0, 0).
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace vc::platform
