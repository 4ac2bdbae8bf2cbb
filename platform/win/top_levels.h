// Telling the backend which top-level windows are showing, where, in what order, of what kind and
// whose; each top-level window's backing surface. Internal to platform/win.
#pragma once
#include "screen/surface.h"
#include "win/platform_state.h"
#include "win/window.h"

namespace pm::win {

// Marks the list as changed; it is sent to the backend at the next message retrieval or present.
void TopLevelsChanged();
// Sends the list to the backend now if it changed.
void FlushTopLevels();
// False for a top-level window the desktop must not activate: a menu belongs to the window it drops
// from, which stays active while it is open.
bool CanBeActive(HWND topLevel);
// True for a top-level window whose minimized form the desktop keeps (its window manager iconifies
// it); false for other windows, which PM minimizes to an icon of its own.
bool DesktopIconifies(const Window& w);
// A minimized window that shows PM's own icon: its frame shows the system menu's icon alone.
bool MinimizedToOwnIcon(HWND window);
// Whether the desktop may minimize a frame: it has a minimize button (frames call this when created).
void SetFrameCommands(HWND frame, bool canMinimize);
// The surface of a top-level window, sized to it (created on first use).
screen::Surface& SurfaceOf(HWND topLevel);
void DropSurface(HWND topLevel);

}  // namespace pm::win
