// WinDefDlgProc: what a dialog procedure leaves to the dialog manager. The rest goes to the
// procedure of the dialog window's class (the frame's). A dialog whose template holds a client
// window (FID_CLIENT) is a standard window: its commands and its Close belong to the client, as the
// frame hands them on, instead of ending the dialog.
#include "dlg/dialog_focus.h"
#include "dlg/dialog_keys.h"
#include "pm_frame.h"
#include "win/window_access.h"

namespace {

MRESULT ClassDefault(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const pm::win::Window* window = pm::win::Lookup(hwnd);
  if (!window || !window->windowClass || !window->windowClass->procedure) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  return window->windowClass->procedure(hwnd, msg, mp1, mp2);
}

bool HasClient(HWND dialog) { return WinWindowFromID(dialog, FID_CLIENT) != 0; }

}  // namespace

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: return MRFROMLONG(FALSE);
    case WM_CHAR:
      if (pm::dlg::ProcessDialogKey(hwndDlg, mp1, mp2)) return MRFROMLONG(TRUE);
      break;
    case WM_FOCUSCHANGE:  // an item gained the focus: the default emphasis follows it
      if (SHORT1FROMMP(mp2)) pm::dlg::FollowFocus(hwndDlg);
      return 0;
    case WM_COMMAND:  // a push button, Enter or Esc: the dialog ends with the command's id
      if (HasClient(hwndDlg)) break;
      WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
      return 0;
    case WM_CLOSE:  // the system menu's Close: as if Cancel was pressed
      if (HasClient(hwndDlg)) break;
      WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return 0;
    case WM_SHOW:  // a top-level dialog that is shown becomes active, the saved focus with it
      if (SHORT1FROMMP(mp1) && pm::win::TopLevelOf(hwndDlg) == hwndDlg && WinQueryActiveWindow(HWND_DESKTOP) != hwndDlg)
        WinSetActiveWindow(HWND_DESKTOP, hwndDlg);
      break;
    default: break;
  }
  return ClassDefault(hwndDlg, msg, mp1, mp2);
}
