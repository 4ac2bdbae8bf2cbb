// Telling the backend which top-level windows are showing, where, and in what order; each top-level
// window's backing surface. Internal to platform/win.
#pragma once
#include "screen/surface.h"
#include "win/platform_state.h"

namespace pm::win {

// Marks the list as changed; it is sent to the backend at the next message retrieval or present.
void TopLevelsChanged();
// Sends the list to the backend now if it changed.
void FlushTopLevels();
// The surface of a top-level window, sized to it (created on first use).
screen::Surface& SurfaceOf(HWND topLevel);
void DropSurface(HWND topLevel);

}  // namespace pm::win
