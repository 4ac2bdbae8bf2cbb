// Placeholder until the Configure dialog's own procedure is merged: the dialog of template 3009 with
// the platform's default dialog behaviour only. Delete this file when configure_dialog.cpp arrives.
#include "configure_dialog.h"

#include "gui_dispatch.h"
#include "pm_dialog.h"

GuiWindowDef ConfigureWindowDef;

MRESULT ConfigureDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiDefaultProc(WinDefDlgProc, hwnd, msg, mp1, mp2);
}
