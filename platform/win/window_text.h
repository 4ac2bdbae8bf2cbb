// Window text: the WNDPARAMS protocol and the placeholder procedure of the predefined classes, which
// keeps a window's text until the real control procedures replace it. Internal to platform/win.
#pragma once
#include <string>

#include "pm_win.h"

namespace pm::win {

// Copies at most cchMax - 1 characters and a terminator; returns the number of characters copied.
LONG CopyText(const std::string& text, LONG cchMax, PCHAR buffer);

// Keeps the text given at creation and through WM_SETWINDOWPARAMS, answers WM_QUERYWINDOWPARAMS;
// everything else goes to WinDefWindowProc.
MRESULT PlaceholderControlProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::win
