// Creating and destroying windows. Internal to platform/win.
#pragma once
#include "win/platform_state.h"

namespace pm::win {

// The desktop and the object window: roots without parent, created by PlatformStart.
HWND CreateRootWindow(PCSZ className, ULONG style, SIZEL size);
// Destroys `hwnd` and everything under it (WM_DESTROY first to the window, then its children top to
// bottom, then the frames it owns).
void DestroyTree(HWND hwnd);
// Destroys every window of `queue` (the children of the desktop and of the object window).
void DestroyWindowsOfQueue(HMQ queue);

}  // namespace pm::win
