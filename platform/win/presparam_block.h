// Presentation parameters given as a PRESPARAMS block (WinCreateWindow's pPresParams, a dialog
// template item): stored on the window without WM_PRESPARAMCHANGED, as creation does.
#pragma once
#include "pm_types.h"

namespace pm::win {

// Stores every PARAM of `block` on `hwnd`. A block whose sizes lead outside it is taken up to the
// last whole PARAM. Returns false for a bad window; a null block stores nothing and succeeds.
bool SetPresParamsFromBlock(HWND hwnd, const void* block);

}  // namespace pm::win
