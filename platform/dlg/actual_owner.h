// The owner a dialog or message box really gets. Internal to platform/dlg.
#pragma once
#include "pm_win.h"

namespace pm::dlg {

// The requested owner lifted to the level of the parent's children: the owner itself, or the
// ancestor of it that is a child of `parent`; the parent itself when it was asked for (the desktop,
// which no dialog disables); 0 when the owner does not lie inside the parent. WinProcessDlg disables this window, so
// the whole main window, not only the client that asked, takes no input while its dialog runs.
HWND ActualOwner(HWND parent, HWND requestedOwner);

}  // namespace pm::dlg
