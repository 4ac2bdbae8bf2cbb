// The window procedures of the predefined control classes, registered in control_classes.cpp.
#pragma once
#include "pm_win.h"

namespace pm::ctl {

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT StaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ScrollBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT MleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ComboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::ctl
