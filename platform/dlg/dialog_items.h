// The items of a dialog as the dialog manager walks them. Internal to platform/dlg.
#pragma once
#include <vector>

#include "pm.h"

namespace pm::dlg {

// The dialog's children in template order (topmost first), without the frame's own controls (title
// bar, system menu, min/max, action bar, scroll bars): those are never dialog items.
std::vector<HWND> DialogItems(HWND dialog);
// The child of `dialog` that is `hwnd` or holds it; 0 when `hwnd` lies outside the dialog.
HWND ItemHolding(HWND dialog, HWND hwnd);
// The item's answer to WM_QUERYDLGCODE (DLGC_*).
ULONG DialogCode(HWND item);
// Visible and enabled by its own style: the items the keyboard can reach, even while the dialog
// itself is still hidden.
bool IsReachable(HWND item);

}  // namespace pm::dlg
