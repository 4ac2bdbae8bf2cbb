// Finding windows by handle and walking up the tree. Internal to platform/win.
#pragma once
#include "win/platform_state.h"

namespace pm::win {

// The window behind `hwnd` (HWND_DESKTOP and HWND_OBJECT included), or nullptr. Records no error.
Window* Lookup(HWND hwnd);
// As Lookup, but records PMERR_INVALID_HWND when there is no such window.
Window* Require(HWND hwnd);
// The real handle for `hwnd` (pseudo handles resolved), or 0.
HWND Resolve(HWND hwnd);
// The handle the API hands out for `hwnd`: HWND_DESKTOP and HWND_OBJECT for the two root windows,
// so that a caller comparing handles sees one desktop and one object window.
HWND PublicHandle(HWND hwnd);

bool IsDescendant(HWND window, HWND ancestor);  // strict: a window is not its own descendant
// The child of the desktop (or of the object window) that `window` lies in; the window itself for
// a top-level window; 0 for the desktop and the object window.
HWND TopLevelOf(HWND window);
bool IsRootWindow(HWND window);  // the desktop or the object window, by real or pseudo handle
// The window and all its ancestors are visible, and it hangs below the desktop.
bool IsShowing(const Window& window);
// Neither the window nor any ancestor below the desktop is disabled: a disabled frame (the owner
// of a running dialog, say) takes no input through any of its children.
bool TakesInput(HWND window);

}  // namespace pm::win
