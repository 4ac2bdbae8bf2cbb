// Focus, activation and capture bookkeeping. Internal to platform/win.
#pragma once
#include "pm_win.h"

namespace pm::win {

// A window (and so its subtree) is being destroyed: it keeps no focus, activation or capture.
void ForgetInputState(HWND hwnd);
// The top-level window `leaving` is being hidden or destroyed: when it is the active window, the
// activation passes to its owner if that can take it, else to the topmost showing, enabled top-level
// window, else to nobody.
void PassActivationOn(HWND leaving);

}  // namespace pm::win
