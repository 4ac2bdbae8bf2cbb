// Update regions and paint scheduling. Internal to platform/win.
#pragma once
#include "win/platform_state.h"

namespace pm::win {

// Adds `area` (window coordinates; nullptr: the whole window) to the update region of a showing
// window, and to its children's when `includeChildren`.
void InvalidateArea(Window& window, const RECTL* area, bool includeChildren);
// The window's rectangle in its parent became visible (the window hid, moved or shrank): the parent
// and the siblings there must redraw. Top-level windows need nothing: the backend composes them.
void ExposeInParent(const Window& window, const RECTL& rectInParent);
// The next window (of any level) waiting for WM_PAINT that passes the filter, or 0.
HWND NextWindowToPaint(HWND filter);
void ForgetPaint(Window& window);

}  // namespace pm::win
