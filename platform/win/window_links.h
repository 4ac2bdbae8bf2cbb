// The sibling (z-order) and owner lists. O(1) insertion and removal, so that creating and destroying
// many children costs linear time. Internal to platform/win.
#pragma once
#include "win/window.h"

namespace pm::win {

// Links `window` among `parent`'s children: HWND_TOP, HWND_BOTTOM, or just below sibling `behind`.
void LinkSibling(Window& parent, Window& window, HWND behind);
void UnlinkSibling(Window& window);
void LinkOwned(Window& owner, Window& window);
void UnlinkOwned(Window& window);

}  // namespace pm::win
