// The dialog manager's keyboard: what WinDefDlgProc does with a WM_CHAR that no item used.
// Internal to platform/dlg.
#pragma once
#include "pm.h"

namespace pm::dlg {

// Tab / Backtab between tab stops, cursor keys within a group, Enter for the focused or default
// push button, Esc as WM_COMMAND DID_CANCEL, mnemonics with and without Alt. TRUE when the key was
// one of these.
bool ProcessDialogKey(HWND dialog, MPARAM mp1, MPARAM mp2);

}  // namespace pm::dlg
