// Where windows are on the screen. Internal to platform/win.
#pragma once
#include "win/platform_state.h"

namespace pm::win {

// The window's lower-left corner in desktop (screen) coordinates.
POINTL ScreenOrigin(const Window& window);
RECTL RectInParent(const Window& window);
bool Intersect(const RECTL& a, const RECTL& b, RECTL& out);
bool IsEmpty(const RECTL& r);
RECTL Offset(const RECTL& r, LONG dx, LONG dy);

}  // namespace pm::win
