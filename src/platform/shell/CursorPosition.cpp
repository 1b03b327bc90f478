/*
 * Reads the pointer's global position from Qt; fails on a null output or when there is no primary
 * screen.
 */
#include "platform/shell/CursorPosition.h"

#include <QCursor>
#include <QGuiApplication>

namespace vc::platform {

bool GetCursorPos(POINT* point) {
  if (point == nullptr || QGuiApplication::primaryScreen() == nullptr) return false;
  const QPoint position = QCursor::pos();
  point->x = position.x();
  point->y = position.y();
  return true;
}

}  // namespace vc::platform
