// Telling the backend which top-level windows are showing, where, in what order, of what kind and
// whose; each top-level window's backing surface. Internal to platform/win.
#pragma once
#include "screen/surface.h"
#include "win/platform_state.h"

namespace pm::win {

// Marks the list as changed; it is sent to the backend at the next message retrieval or present.
void TopLevelsChanged();
// Sends the list to the backend now if it changed.
void FlushTopLevels();
// False for a top-level window the desktop must not activate: a menu belongs to the window it drops
// from, which stays active while it is open.
bool CanBeActive(HWND topLevel);
// The surface of a top-level window, sized to it (created on first use).
screen::Surface& SurfaceOf(HWND topLevel);
void DropSurface(HWND topLevel);

}  // namespace pm::win
