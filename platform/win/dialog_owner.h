// A dialog run by WinProcessDlg disables its owner; the owner is enabled again when the dialog is
// dismissed or destroyed. Internal to platform/win.
#pragma once
#include "win/window.h"

namespace pm::win {

void RestoreDialogOwner(Window& dialog);

// The running dialog that keeps `window` disabled: the dialog whose run disabled it, or, when that
// dialog is disabled by a dialog of its own, the innermost one. 0 when no running dialog disables it.
HWND RunningDialogOver(HWND window);

}  // namespace pm::win
