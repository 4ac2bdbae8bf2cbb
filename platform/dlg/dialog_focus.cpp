// The focus rules of the dialog manager: selection on keyboard entry, default emphasis that follows
// the focus, and a disabled focus window handing the focus on.
#include "dlg/dialog_focus.h"

#include "dlg/dialog_items.h"

namespace pm::dlg {

namespace {

// A push button answers DLGC_PUSHBUTTON, or DLGC_DEFAULT while it shows the emphasis.
bool IsPushButton(ULONG code) { return (code & (DLGC_PUSHBUTTON | DLGC_DEFAULT)) != 0; }

}  // namespace

void MoveFocusTo(HWND item) {
  if (DialogCode(item) & DLGC_ENTRYFIELD) WinSendMsg(item, EM_SETSEL, MPFROM2SHORT(0, 0x7FFF), MPVOID);
  WinSetFocus(HWND_DESKTOP, item);
}

void FollowFocus(HWND dialog) {
  const HWND focus = ItemHolding(dialog, WinQueryFocus(HWND_DESKTOP));
  if (!focus) return;  // the focus is elsewhere (a message box, the dialog itself): nothing changes
  const HWND target =
      IsPushButton(DialogCode(focus)) ? focus : static_cast<HWND>(WinQueryWindowULong(dialog, QWL_DEFBUTTON));
  for (const HWND other : DialogItems(dialog))
    if (other != target && (DialogCode(other) & DLGC_DEFAULT))
      WinSendMsg(other, BM_SETDEFAULT, MPFROMSHORT(FALSE), MPVOID);
  if (target && !(DialogCode(target) & DLGC_DEFAULT)) WinSendMsg(target, BM_SETDEFAULT, MPFROMSHORT(TRUE), MPVOID);
}

void PassFocusFromDisabled(HWND window) {
  const HWND parent = WinQueryWindow(window, QW_PARENT);
  const HWND next = WinEnumDlgItem(parent, window, EDI_NEXTTABITEM);
  if (next && next != window)
    MoveFocusTo(next);
  else
    WinSetFocus(HWND_DESKTOP, parent);
}

}  // namespace pm::dlg
