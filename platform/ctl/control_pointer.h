// The mouse pointer over a control. Internal to platform/ctl.
#pragma once
#include "pm_pointer.h"
#include "pm_win.h"

namespace pm::ctl {

// A control's answer to WM_MOUSEMOVE: it offers its owner the system pointer `systemPointer` with
// WM_CONTROLPOINTER (mp1 = the control's id, mp2 = that pointer), shows the pointer the owner gives
// back and answers TRUE. A window without an owner shows its own pointer.
MRESULT ShowControlPointer(HWND control, LONG systemPointer);

}  // namespace pm::ctl
