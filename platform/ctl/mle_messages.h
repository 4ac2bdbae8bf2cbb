// The MLM_* messages of a multi-line entry: text limit and length, import and export, deletion and
// insertion, undo, font, selection, wrap, read-only and changed flags, lines, the clipboard.
#pragma once
#include "ctl/mle_state.h"
#include "pm_win.h"

namespace pm::ctl::edit {

// Answers an MLM_* message; anything else goes to WinDefWindowProc.
MRESULT MleMessage(HWND hwnd, Mle& mle, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::ctl::edit
