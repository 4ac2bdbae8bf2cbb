// How the dialog manager moves the focus and the default emphasis. Internal to platform/dlg.
#pragma once
#include "pm.h"

namespace pm::dlg {

// Gives the focus to `item` the way the keyboard does (Tab, a mnemonic): an entry field reached
// so has all its text selected, ready to be typed over.
void MoveFocusTo(HWND item);

// The default emphasis after the focus moved inside `dialog` (by keyboard, mouse or program): the
// focused push button shows it; with the focus on any other item, the dialog's own default button
// (QWL_DEFBUTTON) does. No other item keeps it, so at most one button looks like the default.
void FollowFocus(HWND dialog);

// `window` was disabled while it had the focus: the focus goes on to the next tab stop among its
// siblings, or to its parent when there is none.
void PassFocusFromDisabled(HWND window);

}  // namespace pm::dlg
