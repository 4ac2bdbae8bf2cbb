// The WC_MENU window procedure: action bars, title buttons (system menu, minimize and maximize) and
// pull-downs. Items live in the MenuState behind QWL_USER; menu mode is menu_tracking's.
#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "ctl/menu_layout.h"
#include "ctl/menu_messages.h"
#include "ctl/menu_paint.h"
#include "ctl/menu_tracking.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

void DestroyMenuState(HWND menu) {
  MenuState* state = MenuStateOf(menu);
  if (!state) return;
  WinSetWindowPtr(menu, QWL_USER, nullptr);
  for (const MenuEntry& entry : state->entries)
    if (entry.item.hwndSubMenu) WinDestroyWindow(entry.item.hwndSubMenu);
  delete state;
}

// A press on an item: a pull-down opens in menu mode; a title button without one (minimize,
// maximize) gives its command at once.
void OnPress(HWND menu, MenuState& state, MPARAM mp1) {
  const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  const int index = MenuItemAt(menu, state, point);
  if (index < 0 || !IsSelectable(state.entries[index])) return;
  const MenuEntry& entry = state.entries[index];
  const bool titleButton = WinQueryWindowULong(menu, QWL_STYLE) & MS_TITLEBUTTON;
  if (titleButton && !entry.item.hwndSubMenu) {
    if (!(entry.item.afAttribute & MIA_DISABLED)) GiveMenuCommand(WinQueryWindow(menu, QW_OWNER), menu, entry, true);
    return;
  }
  RunMenuSession(menu, index, true, true);
}

// Alt with an item's mnemonic, passed on by the frame: opens that item's pull-down or gives its
// command. False when no item has the mnemonic.
bool OnMnemonic(HWND menu, MenuState& state, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if ((flags & KC_KEYUP) || !(flags & KC_ALT) || !(flags & KC_CHAR) || MenuSessionRunning()) return false;
  const int index = FindMnemonic(state, static_cast<char>(SHORT1FROMMP(mp2)));
  if (index < 0) return false;
  const MenuEntry& entry = state.entries[index];
  if (entry.item.hwndSubMenu) RunMenuSession(menu, index, true, false);
  else if (!(entry.item.afAttribute & MIA_DISABLED)) GiveMenuCommand(WinQueryWindow(menu, QW_OWNER), menu, entry, false);
  return true;
}

}  // namespace

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  MenuState* state = MenuStateOf(hwnd);
  switch (msg) {
    case WM_CREATE:
      WinSetWindowPtr(hwnd, QWL_USER, new MenuState);
      return win::TextWindowProc(hwnd, msg, mp1, mp2);
    case WM_DESTROY:
      DestroyMenuState(hwnd);
      return win::TextWindowProc(hwnd, msg, mp1, mp2);
    default:
      break;
  }
  if (!state) return win::TextWindowProc(hwnd, msg, mp1, mp2);
  if (auto answer = HandleMenuItemMessage(hwnd, *state, msg, mp1, mp2)) return *answer;
  switch (msg) {
    case WM_PAINT:
      PaintMenu(hwnd, *state);
      return nullptr;
    case WM_BUTTON1DOWN:
      if (!MenuSessionRunning()) OnPress(hwnd, *state, mp1);
      return MRFROMLONG(TRUE);
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON1UP:
      return MRFROMLONG(TRUE);
    case WM_MOUSEMOVE:
      return ShowControlPointer(hwnd, SPTR_ARROW);
    case WM_CHAR:
      // Never passed on to the owner: the frame hands Alt keys here and would get them back.
      return MRFROMLONG(OnMnemonic(hwnd, *state, mp1, mp2));
    case MM_STARTMENUMODE:
      RunMenuSession(hwnd, -1, SHORT1FROMMP(mp1) != 0, false);
      return MRFROMLONG(TRUE);
    default:
      return win::TextWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
