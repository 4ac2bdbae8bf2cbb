// RunModalLoop, WinProcessDlg, WinDismissDlg, and the running dialog over a window it disables.
#include "win/modal_loop.h"

#include "win/dialog_owner.h"

#include <set>

#include "win/errors.h"
#include "win/window_access.h"

namespace pm::win {

ModalEnd RunModalLoop(HWND window, ULONG filterCode, const std::function<bool()>& done) {
  PlatformState* state = Current();
  QMSG qmsg{};
  while (!done()) {
    const bool got = WinGetMsg(state->anchorBlock, &qmsg, 0, 0, 0);
    if (Current() != state) return ModalEnd::Quit;  // the platform was stopped under us
    if (WinCallMsgFilter(state->anchorBlock, &qmsg, filterCode)) continue;
    if (!got) {
      WinPostMsg(0, WM_QUIT, qmsg.mp1, qmsg.mp2);
      return ModalEnd::Quit;
    }
    WinDispatchMsg(state->anchorBlock, &qmsg);
    if (!Lookup(window)) return ModalEnd::WindowGone;
  }
  return ModalEnd::Done;
}

void RestoreDialogOwner(Window& dialog) {
  dialog.ownerDisabledByDialog = false;
  if (Lookup(dialog.owner)) WinEnableWindow(dialog.owner, TRUE);
}

HWND RunningDialogOver(HWND window) {
  const PlatformState* state = Current();
  HWND innermost = 0;
  std::set<HWND> seen;  // owners can form a ring; each dialog is visited once
  for (HWND blocked = window; blocked && seen.insert(blocked).second;) {
    HWND dialog = 0;
    for (HWND h = Lookup(state->desktop)->topChild; h && !dialog; h = Lookup(h)->below)
      if (const Window* w = Lookup(h); w->ownerDisabledByDialog && w->owner == blocked) dialog = h;
    if (dialog) innermost = dialog;
    blocked = dialog;
  }
  return innermost;
}

}  // namespace pm::win

using namespace pm::win;

ULONG WinProcessDlg(HWND hwndDlg) {
  Window* dialog = Require(hwndDlg);
  if (!dialog || IsRootWindow(dialog->handle)) return DID_ERROR;
  const HWND hwnd = dialog->handle;
  if (!Current()->queue) return Fail<ULONG>(PMERR_NO_MSG_QUEUE, DID_ERROR);
  // The owner takes no input while the dialog runs (unless it is the desktop).
  if (Window* owner = Lookup(dialog->owner); owner && !IsRootWindow(owner->handle) && !(owner->style & WS_DISABLED)) {
    dialog->ownerDisabledByDialog = true;
    WinEnableWindow(owner->handle, FALSE);
  }
  if ((dialog = Lookup(hwnd)) && !(dialog->frameFlags & FF_DLGDISMISSED) && !(dialog->style & WS_VISIBLE))
    WinShowWindow(hwnd, TRUE);
  const ModalEnd end = RunModalLoop(hwnd, MSGF_DIALOGBOX, [hwnd] {
    const Window* w = Lookup(hwnd);
    return w && (w->frameFlags & FF_DLGDISMISSED);
  });
  if (!Current()) return DID_ERROR;
  if (end == ModalEnd::Quit && Lookup(hwnd)) WinDismissDlg(hwnd, DID_CANCEL);
  dialog = Lookup(hwnd);
  if (!dialog) return DID_ERROR;
  if (dialog->ownerDisabledByDialog) RestoreDialogOwner(*dialog);  // it was dismissed before the run
  return dialog->result;
}

BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult) {
  Window* dialog = Require(hwndDlg);
  if (!dialog || IsRootWindow(dialog->handle)) return FALSE;
  const HWND hwnd = dialog->handle;
  dialog->frameFlags |= FF_DLGDISMISSED;
  dialog->result = static_cast<USHORT>(usResult);
  // The owner is enabled first, so that it can take the activation the hidden dialog gives up.
  if (dialog->ownerDisabledByDialog) RestoreDialogOwner(*dialog);
  WinShowWindow(hwnd, FALSE);
  return TRUE;
}
