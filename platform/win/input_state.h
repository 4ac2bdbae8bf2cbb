// Focus, activation and capture bookkeeping. Internal to platform/win.
#pragma once
#include "pm_win.h"

namespace pm::win {

// A window (and so its subtree) is being destroyed: it keeps no focus, activation or capture.
void ForgetInputState(HWND hwnd);

}  // namespace pm::win
