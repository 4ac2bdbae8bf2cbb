// Window text: the WNDPARAMS protocol and the procedure of a window that keeps a text, on which the
// frame, title bar and menu procedures build. Internal to platform/win.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pm_win.h"

namespace pm::win {

// Copies at most cchMax - 1 characters and a terminator; returns the number of characters copied.
LONG CopyText(const std::string& text, LONG cchMax, PCHAR buffer);

// The WNDPARAMS text protocol, shared by every window that keeps a text. TextOfParams gives the text
// a WM_SETWINDOWPARAMS carries (up to cchText characters or its terminator), nothing when it carries
// none. AnswerTextQuery answers WM_QUERYWINDOWPARAMS for a window holding `text`: the text or its
// length, no control data and no presentation parameters (a control with control data fills those in
// afterwards); FALSE without parameters.
std::optional<std::string_view> TextOfParams(const WNDPARAMS* params);
BOOL AnswerTextQuery(const std::string& text, WNDPARAMS* params);

// Keeps the text given at creation and through WM_SETWINDOWPARAMS, answers WM_QUERYWINDOWPARAMS;
// everything else goes to WinDefWindowProc. A class whose control is not built yet runs it alone.
MRESULT TextWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::win
