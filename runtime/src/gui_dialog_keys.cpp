// GuiDialogKeys: the keys a dialog's manager would act on, for a window that is not a dialog.
#include "gui_dialog_keys.h"

#include "pm_controls.h"
#include "pm_dialog.h"

namespace {

enum class KeyAction { MoveFocus, MoveInGroup, ClickDefault };

struct KeyBinding {
  USHORT virtualKey;
  KeyAction action;
  ULONG enumCode;  // EDI_* for the focus moves
};

constexpr KeyBinding kKeys[] = {
    {VK_TAB, KeyAction::MoveFocus, EDI_NEXTTABITEM},
    {VK_BACKTAB, KeyAction::MoveFocus, EDI_PREVTABITEM},
    {VK_LEFT, KeyAction::MoveInGroup, EDI_PREVGROUPITEM},
    {VK_UP, KeyAction::MoveInGroup, EDI_PREVGROUPITEM},
    {VK_RIGHT, KeyAction::MoveInGroup, EDI_NEXTGROUPITEM},
    {VK_DOWN, KeyAction::MoveInGroup, EDI_NEXTGROUPITEM},
    {VK_NEWLINE, KeyAction::ClickDefault, 0},
    {VK_ENTER, KeyAction::ClickDefault, 0},
};

const KeyBinding* BindingOf(USHORT virtualKey) {
  for (const KeyBinding& binding : kKeys)
    if (binding.virtualKey == virtualKey) return &binding;
  return nullptr;
}

ULONG DialogCode(HWND item) { return LONGFROMMR(WinSendMsg(item, WM_QUERYDLGCODE, MPVOID, MPVOID)); }

void Click(HWND button) { WinSendMsg(button, BM_CLICK, MPFROMSHORT(FALSE), MPVOID); }

// Hidden and disabled children take no keys: the user could not click them either.
bool Reachable(HWND child) {
  return (WinQueryWindowULong(child, QWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// The first reachable child, in the platform's order, that `accepts`.
template <typename Accept>
HWND FirstChild(HWND window, Accept accepts) {
  const HENUM children = WinBeginEnumWindows(window);
  HWND found = 0;
  while (const HWND child = WinGetNextWindow(children)) {
    if (Reachable(child) && accepts(child)) {
      found = child;
      break;
    }
  }
  WinEndEnumWindows(children);
  return found;
}

// A button is focused and clicked; a label hands the focus on to the item it labels, the next tab
// stop after it; any other item is focused.
bool MatchMnemonic(HWND window, UCHAR character) {
  const HWND item = FirstChild(window, [character](HWND child) {
    return WinSendMsg(child, WM_MATCHMNEMONIC, MPFROMSHORT(character), MPVOID) != nullptr;
  });
  if (!item) return false;
  const ULONG code = DialogCode(item);
  if (code & DLGC_STATIC) {
    if (const HWND labelled = WinEnumDlgItem(window, item, EDI_NEXTTABITEM)) WinSetFocus(HWND_DESKTOP, labelled);
    return true;
  }
  WinSetFocus(HWND_DESKTOP, item);
  if (code & DLGC_BUTTON) Click(item);
  return true;
}

// Tab and Backtab only move the focus, so that passing a radio button keeps the group's choice; a
// cursor key onto a radio button chooses it.
void MoveFocus(HWND window, const KeyBinding& binding) {
  const HWND target = WinEnumDlgItem(window, WinQueryFocus(HWND_DESKTOP), binding.enumCode);
  if (!target) return;
  WinSetFocus(HWND_DESKTOP, target);
  if (binding.action == KeyAction::MoveInGroup && (DialogCode(target) & DLGC_RADIOBUTTON)) Click(target);
}

void ClickDefaultButton(HWND window) {
  constexpr ULONG kDefaultButton = DLGC_BUTTON | DLGC_DEFAULT;
  const HWND button =
      FirstChild(window, [](HWND child) { return (DialogCode(child) & kDefaultButton) == kDefaultButton; });
  if (button) Click(button);
}

}  // namespace

int32_t GuiDialogKeys(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_CHAR) return 0;
  const USHORT flags = SHORT1FROMMP(mp1);
  const UCHAR character = CHAR1FROMMP(mp2);
  if ((flags & KC_ALT) && !(flags & KC_KEYUP) && character && MatchMnemonic(window, character)) return 1;
  if (!(flags & KC_VIRTUALKEY)) return 0;
  const KeyBinding* binding = BindingOf(SHORT2FROMMP(mp2));
  if (!binding) return 0;
  if (flags & KC_KEYUP) return 1;
  if (binding->action == KeyAction::ClickDefault)
    ClickDefaultButton(window);
  else
    MoveFocus(window, *binding);
  return 1;
}
