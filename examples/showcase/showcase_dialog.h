// The platform's showcase: one dialog (ID_SHOWCASE in showcase.rc) holding one of every control,
// with a menu, accelerators and a message box, run by ShowcaseProc. The program and its tests load
// the same dialog with the same procedure.
#pragma once
#include "pm.h"

// The seconds shown in the dialog's corner count from WM_INITDLG on this clock; the dialog's
// create parameters point to it, and it must outlive the dialog.
struct ShowcaseClock {
  HAB hab = NULLHANDLE;
  ULONG startMs = 0;
  ULONG shownSeconds = 0;
};

// Fills the lists and scroll bars, echoes what the controls report in the status line, moves the
// scroll bars, asks the message box's question (File menu, Ctrl+M) and ends the dialog with
// DID_CANCEL (Exit, F3, Escape).
MRESULT ShowcaseProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
