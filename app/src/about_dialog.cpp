// The About dialog's procedure: centred when loaded, ended only by a click on its picture.
#include "about_dialog.h"

#include "centre_window.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_picbutton.h"
#include "gui_window.h"
#include "kestrov2_ids.h"
#include "pm_dialog.h"

GuiWindowDef AboutWindowDef;

namespace {

MRESULT DefaultProcessing(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiDefaultProc(WinDefDlgProc, hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT AboutDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_GUIGETWINDOW) {
    *static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2)) = AboutWindowDef;
    return nullptr;
  }
  if (!AboutWindowDef.hwndFrame) return DefaultProcessing(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_WINDOWPOSCHANGED:
      if (static_cast<const SWP*>(PVOIDFROMMP(mp1))->fl & SWP_SIZE) {
        GuiBroadcast(hwnd, WM_GUIPARENTRESIZED, MPVOID, MPVOID);
      }
      break;
    case WM_COMMAND: return nullptr;  // Esc's DID_CANCEL too: only the picture ends the dialog
    case WM_CONTROL:
      if (!GuiEventGuard(LONGFROMMP(mp1))) return DefaultProcessing(hwnd, msg, mp1, mp2);
      if (SHORT1FROMMP(mp1) == ABOUT_PICTURE && SHORT2FROMMP(mp1) == PBN_CLICKED) GuiDismissWindow(&AboutWindowDef, 0);
      GuiEventGuard(0);
      return nullptr;
    case WM_GUIWINDOWLOADED: CentreWindow(&AboutWindowDef); return nullptr;
    default: break;
  }
  return DefaultProcessing(hwnd, msg, mp1, mp2);
}
