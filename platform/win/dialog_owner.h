// A dialog run by WinProcessDlg disables its owner; the owner is enabled again when the dialog is
// dismissed or destroyed. Internal to platform/win.
#pragma once
#include "win/window.h"

namespace pm::win {

void RestoreDialogOwner(Window& dialog);

}  // namespace pm::win
