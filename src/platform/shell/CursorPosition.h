#pragma once
// Where the mouse pointer is, in screen coordinates.
namespace vc::platform {

struct POINT {
  int x = 0;
  int y = 0;
};

// The pointer's position on the screen; false when there is no screen to ask.
bool GetCursorPos(POINT* point);

}  // namespace vc::platform
