// The keyboard paths of the dialog manager. Items see every key first; the keys they leave alone
// reach the dialog through their owner chain and end up here.
#include "dlg/dialog_keys.h"

#include <cstddef>

#include "dlg/dialog_focus.h"
#include "dlg/dialog_items.h"

namespace pm::dlg {
namespace {

HWND FocusItem(HWND dialog) { return ItemHolding(dialog, WinQueryFocus(HWND_DESKTOP)); }

void Click(HWND button) { WinSendMsg(button, BM_CLICK, MPFROMSHORT(FALSE), 0); }

// The enabled, visible item that answers DLGC_DEFAULT, or 0.
HWND DefaultButton(HWND dialog) {
  for (const HWND item : DialogItems(dialog))
    if (IsReachable(item) && (DialogCode(item) & DLGC_DEFAULT)) return item;
  return 0;
}

// Tabbing into a group of radio buttons lands on the one that is checked.
HWND CheckedInGroup(HWND dialog, HWND radio) {
  for (HWND item = WinEnumDlgItem(dialog, radio, EDI_FIRSTGROUPITEM), first = item; item;) {
    if ((DialogCode(item) & DLGC_RADIOBUTTON) && LONGFROMMR(WinSendMsg(item, BM_QUERYCHECK, 0, 0))) return item;
    item = WinEnumDlgItem(dialog, item, EDI_NEXTGROUPITEM);
    if (item == first) break;
  }
  return radio;
}

void MoveInTabOrder(HWND dialog, ULONG code) {
  HWND next = WinEnumDlgItem(dialog, FocusItem(dialog), code);
  if (!next) return;
  if (DialogCode(next) & DLGC_RADIOBUTTON) next = CheckedInGroup(dialog, next);
  MoveFocusTo(next);
}

// Cursor keys move within the group; a radio button reached that way is chosen as well.
void MoveInGroup(HWND dialog, ULONG code) {
  const HWND from = FocusItem(dialog);
  if (!from) return;
  const HWND next = WinEnumDlgItem(dialog, from, code);
  if (!next || next == from) return;
  MoveFocusTo(next);
  if (DialogCode(next) & DLGC_RADIOBUTTON) Click(next);
}

// Enter goes to the button that shows the default emphasis: the focused push button, else the
// dialog's default button; with neither, Enter does nothing.
void PressEnter(HWND dialog) {
  if (const HWND button = DefaultButton(dialog)) Click(button);
}

// The item whose mnemonic is `character`, searched from the item after the focus round to it.
HWND MnemonicItem(HWND dialog, UCHAR character) {
  const std::vector<HWND> items = DialogItems(dialog);
  const HWND focus = FocusItem(dialog);
  std::size_t start = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == focus) start = i + 1;
  for (std::size_t n = 0; n < items.size(); ++n) {
    const HWND item = items[(start + n) % items.size()];
    if (IsReachable(item) && WinSendMsg(item, WM_MATCHMNEMONIC, MPFROMSHORT(character), 0)) return item;
  }
  return 0;
}

// A button is focused and clicked; a static text hands the focus to the next tab stop after it
// (the item it labels).
bool ProcessMnemonic(HWND dialog, UCHAR character) {
  const HWND item = MnemonicItem(dialog, character);
  if (!item) return false;
  const ULONG code = DialogCode(item);
  if (code & DLGC_STATIC) {
    if (const HWND next = WinEnumDlgItem(dialog, item, EDI_NEXTTABITEM)) MoveFocusTo(next);
    return true;
  }
  MoveFocusTo(item);
  if (code & DLGC_BUTTON) Click(item);
  return true;
}

bool ProcessVirtualKey(HWND dialog, USHORT flags, USHORT key) {
  if (flags & (KC_CTRL | KC_ALT)) return false;
  const bool shift = (flags & KC_SHIFT) != 0;
  switch (key) {
    case VK_TAB: MoveInTabOrder(dialog, shift ? EDI_PREVTABITEM : EDI_NEXTTABITEM); return true;
    case VK_BACKTAB: MoveInTabOrder(dialog, EDI_PREVTABITEM); return true;
    case VK_LEFT:
    case VK_UP: MoveInGroup(dialog, EDI_PREVGROUPITEM); return true;
    case VK_RIGHT:
    case VK_DOWN: MoveInGroup(dialog, EDI_NEXTGROUPITEM); return true;
    case VK_NEWLINE:
    case VK_ENTER: PressEnter(dialog); return true;
    case VK_ESC:
      WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return true;
    default: return false;
  }
}

}  // namespace

bool ProcessDialogKey(HWND dialog, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (flags & KC_KEYUP) return false;
  if ((flags & KC_VIRTUALKEY) && ProcessVirtualKey(dialog, flags, SHORT2FROMMP(mp2))) return true;
  const UCHAR character = CHAR1FROMMP(mp2);
  if ((flags & KC_CHAR) && !(flags & KC_CTRL) && character > ' ') return ProcessMnemonic(dialog, character);
  return false;
}

}  // namespace pm::dlg
