// The WC_MENU window procedure: action bars, title buttons (system menu, minimize and maximize) and
// pull-downs. Items live in the MenuState behind QWL_USER and change through the MM_* item
// messages; layout, painting and menu mode are menu_layout's, menu_paint's and menu_tracking's.
#include <cctype>

#include "ctl/control_pointer.h"
#include "ctl/control_procedures.h"
#include "ctl/menu_state.h"
#include "ctl/menu_tracking.h"
#include "win/window_text.h"

namespace pm::ctl {

// Null before WM_CREATE has stored a state and again once DestroyMenuState has cleared it, so
// callers must test the result. The window word is cast unchecked: pass only menu windows.
MenuState* MenuStateOf(HWND menu) {
  if (!menu) return nullptr;
  return static_cast<MenuState*>(WinQueryWindowPtr(menu, QWL_USER));
}

// Looks through the whole of this menu before going down, so an id used both here and in a submenu
// resolves to the one here. The result's `menu` is the window that really holds the item, perhaps
// a submenu, and `entry` points into that menu's vector: it dangles after the next insert or erase
// there.
std::optional<FoundMenuItem> FindMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
  MenuState* state = MenuStateOf(menu);
  if (!state) return std::nullopt;
  for (size_t i = 0; i < state->entries.size(); ++i)
    if (state->entries[i].item.id == id) return FoundMenuItem{menu, static_cast<int>(i), &state->entries[i]};
  if (!includeSubmenus) return std::nullopt;
  for (MenuEntry& entry : state->entries) {
    if (!entry.item.hwndSubMenu) continue;
    if (auto found = FindMenuItem(entry.item.hwndSubMenu, id, true)) return found;
  }
  return std::nullopt;
}

bool IsSelectable(const MenuEntry& entry) { return !(entry.item.afStyle & (MIS_SEPARATOR | MIS_STATIC)); }

// The mnemonic is the character after the first tilde: "E~xit" answers to both 'x' and 'X'. A
// tilde at the very end marks nothing. The first selectable match wins, and -1 means there is
// none. The unsigned char casts are required, as std::tolower is undefined for negative values.
int FindMnemonic(const MenuState& state, char character) {
  const int wanted = std::tolower(static_cast<unsigned char>(character));
  for (size_t i = 0; i < state.entries.size(); ++i) {
    const std::string& text = state.entries[i].text;
    const size_t tilde = text.find('~');
    if (tilde == std::string::npos || tilde + 1 >= text.size()) continue;
    if (std::tolower(static_cast<unsigned char>(text[tilde + 1])) == wanted && IsSelectable(state.entries[i]))
      return static_cast<int>(i);
  }
  return -1;
}

HWND CreateMenuWindow(HWND parent, HWND owner, ULONG style, USHORT id) {
  // Action bars and title buttons are rows inside `parent` and show at once. Any other menu is a
  // pull-down: a child of the desktop, so that `parent` does not clip it, and visible only if the
  // caller's style says so.
  const bool row = style & (MS_ACTIONBAR | MS_TITLEBUTTON);
  if (row) style |= WS_VISIBLE;
  return WinCreateWindow(row ? parent : HWND_DESKTOP, WC_MENU, "", style | WS_CLIPSIBLINGS, 0, 0, 0, 0, owner, HWND_TOP,
                         id, nullptr, nullptr);
}

void AppendMenuItem(HWND menu, USHORT style, USHORT attribute, USHORT id, const std::string& text, HWND submenu) {
  if (submenu) style |= MIS_SUBMENU;
  MENUITEM item{MIT_END, style, attribute, id, submenu, 0};
  // Going through the message rather than touching the state lets Insert set the submenu's owner
  // and repaint. The send is synchronous, so the local `item` lives long enough, and Insert only
  // reads the text and copies it, which makes the const_cast harmless.
  WinSendMsg(menu, MM_INSERTITEM, &item, const_cast<char*>(text.c_str()));
}

namespace {

// The cast keeps a negative answer within 16 bits: -1 is returned as 0xFFFF.
MRESULT Answer(SHORT value) { return MRFROMSHORT(static_cast<USHORT>(value)); }

// Item id in the low half of mp1, "search the submenus too" in the high half.
std::optional<FoundMenuItem> ItemOf(HWND menu, MPARAM mp1) {
  return FindMenuItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
}

// Asks for a repaint of the whole window; whoever alters an entry must call this with the menu
// that holds it.
void Changed(HWND menu) { WinInvalidateRect(menu, nullptr, FALSE); }

MRESULT Insert(HWND menu, MenuState& state, const MENUITEM* item, PCSZ text) {
  if (!item) return Answer(MIT_ERROR);
  const auto count = static_cast<SHORT>(state.entries.size());
  // A position past the end appends: with 3 entries, 7 becomes 3. Negative positions other than
  // MIT_END are refused below.
  const SHORT position = (item->iPosition == MIT_END || item->iPosition > count) ? count : item->iPosition;
  if (position < 0) return Answer(MIT_ERROR);
  MenuEntry entry{*item, (text && !(item->afStyle & MIS_SEPARATOR)) ? text : ""};
  entry.item.iPosition = position;
  if (entry.item.hwndSubMenu) WinSetOwner(entry.item.hwndSubMenu, menu);
  state.entries.insert(state.entries.begin() + position, std::move(entry));
  // Keeps the selection on the same item: with item 2 selected, an insert at 1 makes it 3. With
  // nothing selected the value is -1, which is below every position and stays put.
  if (state.selected >= position) ++state.selected;
  Changed(menu);
  return Answer(position);
}

MRESULT Remove(MPARAM mp1, bool destroySubmenu, HWND menu) {
  const auto found = ItemOf(menu, mp1);
  // An unknown id changes nothing, and the answer is the count of the menu that was asked; after a
  // removal it is the count of the menu that held the item.
  if (!found) return Answer(static_cast<SHORT>(MenuStateOf(menu)->entries.size()));
  MenuState& holder = *MenuStateOf(found->menu);
  // Copied out first, because the erase below invalidates `found->entry`.
  const HWND submenu = found->entry->item.hwndSubMenu;
  holder.entries.erase(holder.entries.begin() + found->index);
  if (holder.selected == found->index)
    holder.selected = -1;
  else if (holder.selected > found->index)
    --holder.selected;
  // Only MM_DELETEITEM destroys the submenu. After MM_REMOVEITEM its window lives on and belongs
  // to the caller.
  if (destroySubmenu && submenu) WinDestroyWindow(submenu);
  Changed(found->menu);
  return Answer(static_cast<SHORT>(holder.entries.size()));
}

// The answer to an item message; nothing for any other message.
std::optional<MRESULT> HandleMenuItemMessage(HWND menu, MenuState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case MM_INSERTITEM:
      return Insert(menu, state, static_cast<const MENUITEM*>(PVOIDFROMMP(mp1)), static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case MM_DELETEITEM: return Remove(mp1, true, menu);
    case MM_REMOVEITEM: return Remove(mp1, false, menu);
    case MM_QUERYITEMCOUNT: return Answer(static_cast<SHORT>(state.entries.size()));
    case MM_QUERYITEM: {
      const auto found = ItemOf(menu, mp1);
      auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
      if (!found || !out) return MRFROMLONG(FALSE);
      *out = found->entry->item;
      // The stored position is set on insertion and not adjusted when neighbours come or go, so
      // the current index replaces it in the caller's copy.
      out->iPosition = static_cast<SHORT>(found->index);
      return MRFROMLONG(TRUE);
    }
    case MM_SETITEM: {
      const auto* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp2));
      if (!in) return MRFROMLONG(FALSE);
      // The id comes from the structure here, not from mp1, whose high half still says whether to
      // search submenus. The item's id, position and text stay as they are.
      const auto found = FindMenuItem(menu, in->id, SHORT2FROMMP(mp1) != 0);
      if (!found) return MRFROMLONG(FALSE);
      MENUITEM& item = found->entry->item;
      item.afStyle = in->afStyle;
      item.afAttribute = in->afAttribute;
      item.hItem = in->hItem;
      if (in->hwndSubMenu != item.hwndSubMenu && in->hwndSubMenu) WinSetOwner(in->hwndSubMenu, found->menu);
      item.hwndSubMenu = in->hwndSubMenu;
      Changed(found->menu);
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEMTEXTLENGTH: {
      // The text messages search submenus unconditionally. For MM_QUERYITEMTEXT the high half of
      // mp1 is the buffer size, so it cannot carry the search flag.
      const auto found = FindMenuItem(menu, SHORT1FROMMP(mp1), true);
      return Answer(found ? static_cast<SHORT>(found->entry->text.size()) : 0);
    }
    case MM_QUERYITEMTEXT: {
      const auto found = FindMenuItem(menu, SHORT1FROMMP(mp1), true);
      auto* buffer = static_cast<PCHAR>(PVOIDFROMMP(mp2));
      if (!found || !buffer) return Answer(0);
      return Answer(static_cast<SHORT>(win::CopyText(found->entry->text, SHORT2FROMMP(mp1), buffer)));
    }
    case MM_SETITEMTEXT: {
      const auto found = FindMenuItem(menu, SHORT1FROMMP(mp1), true);
      const auto* text = static_cast<PCSZ>(PVOIDFROMMP(mp2));
      if (!found) return MRFROMLONG(FALSE);
      found->entry->text = text ? text : "";
      Changed(found->menu);
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEMATTR: {
      const auto found = ItemOf(menu, mp1);
      return MRFROMSHORT(found ? static_cast<USHORT>(found->entry->item.afAttribute & SHORT1FROMMP(mp2)) : 0);
    }
    case MM_SETITEMATTR: {
      const auto found = ItemOf(menu, mp1);
      if (!found) return MRFROMLONG(FALSE);
      const USHORT mask = SHORT1FROMMP(mp2);
      USHORT& attribute = found->entry->item.afAttribute;
      // Only bits in the mask change. With attribute 6, mask 3 and value 1, bit 4 is kept and the
      // result is 5.
      attribute = static_cast<USHORT>((attribute & ~mask) | (SHORT2FROMMP(mp2) & mask));
      Changed(found->menu);
      return MRFROMLONG(TRUE);
    }
    case MM_ITEMPOSITIONFROMID: {
      const auto found = FindMenuItem(menu, SHORT1FROMMP(mp1), false);
      return Answer(found ? static_cast<SHORT>(found->index) : MIT_NONE);
    }
    case MM_ITEMIDFROMPOSITION: {
      // Read as signed, so a value such as 0xFFFF turns into -1 and is refused instead of indexing
      // past the end.
      const auto position = static_cast<SHORT>(SHORT1FROMMP(mp1));
      if (position < 0 || position >= static_cast<SHORT>(state.entries.size())) return Answer(MIT_ERROR);
      return MRFROMSHORT(state.entries[position].item.id);
    }
    case MM_ISITEMVALID: {
      const auto found = ItemOf(menu, mp1);
      return MRFROMLONG(found && !(found->entry->item.afAttribute & MIA_DISABLED));
    }
    case MM_QUERYITEMRECT: {
      // The rectangle is worked out for the menu that holds the item, which may be a submenu of
      // the one asked.
      const auto found = ItemOf(menu, mp1);
      auto* rect = static_cast<RECTL*>(PVOIDFROMMP(mp2));
      if (!found || !rect) return MRFROMLONG(FALSE);
      *rect = MenuItemRects(found->menu, *MenuStateOf(found->menu))[found->index];
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYSELITEMID:
      return state.selected < 0 ? Answer(MIT_NONE) : MRFROMSHORT(state.entries[state.selected].item.id);
    default: return std::nullopt;
  }
}

void DestroyMenuState(HWND menu) {
  MenuState* state = MenuStateOf(menu);
  if (!state) return;
  // Cleared before anything is destroyed, so a message that reaches this window meanwhile finds no
  // state and gets default handling. A submenu of this class comes back through here on its own
  // WM_DESTROY, which takes down nested menus level by level.
  WinSetWindowPtr(menu, QWL_USER, nullptr);
  for (const MenuEntry& entry : state->entries)
    if (entry.item.hwndSubMenu) WinDestroyWindow(entry.item.hwndSubMenu);
  delete state;
}

// A press on an item: a pull-down opens in menu mode; a title button without one (minimize,
// maximize) gives its command at once.
void OnPress(HWND menu, MenuState& state, MPARAM mp1) {
  // The coordinates are signed 16-bit values in unsigned halves; without the casts a point at -1
  // would read as 65535.
  const POINTL point{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  const int index = MenuItemAt(menu, state, point);
  if (index < 0 || !IsSelectable(state.entries[index])) return;
  const MenuEntry& entry = state.entries[index];
  const bool titleButton = WinQueryWindowULong(menu, QWL_STYLE) & MS_TITLEBUTTON;
  if (titleButton && !entry.item.hwndSubMenu) {
    if (!(entry.item.afAttribute & MIA_DISABLED)) GiveMenuCommand(WinQueryWindow(menu, QW_OWNER), menu, entry, true);
    // A disabled title button ends here too: the press is swallowed without a command.
    return;
  }
  RunMenuSession(menu, index, true, true);
}

// Alt with an item's mnemonic, passed on by the frame: opens that item's pull-down or gives its
// command. False when no item has the mnemonic.
bool OnMnemonic(HWND menu, MenuState& state, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  // Acts on the key going down only, or one keystroke would count twice, and stays out of the way
  // while a menu session is already running.
  if ((flags & KC_KEYUP) || !(flags & KC_ALT) || !(flags & KC_CHAR) || MenuSessionRunning()) return false;
  const int index = FindMnemonic(state, static_cast<char>(SHORT1FROMMP(mp2)));
  if (index < 0) return false;
  const MenuEntry& entry = state.entries[index];
  if (entry.item.hwndSubMenu)
    RunMenuSession(menu, index, true, false);
  else if (!(entry.item.afAttribute & MIA_DISABLED))
    GiveMenuCommand(WinQueryWindow(menu, QW_OWNER), menu, entry, false);
  // A disabled item still counts as found, so its mnemonic is used up without giving a command.
  return true;
}

}  // namespace

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  MenuState* state = MenuStateOf(hwnd);
  switch (msg) {
    // Creation and destruction come before the null test below because `state` was read on entry:
    // it is still null during WM_CREATE, and it is stale once DestroyMenuState has run.
    case WM_CREATE: WinSetWindowPtr(hwnd, QWL_USER, new MenuState); return win::TextWindowProc(hwnd, msg, mp1, mp2);
    case WM_DESTROY: DestroyMenuState(hwnd); return win::TextWindowProc(hwnd, msg, mp1, mp2);
    default: break;
  }
  if (!state) return win::TextWindowProc(hwnd, msg, mp1, mp2);
  // The test is whether there is an answer, not what it is: a reply of 0 or FALSE is returned here
  // as well and does not fall through to the default.
  if (auto answer = HandleMenuItemMessage(hwnd, *state, msg, mp1, mp2)) return *answer;
  switch (msg) {
    case WM_PAINT: PaintMenu(hwnd, *state); return nullptr;
    case WM_BUTTON1DOWN:
      // During a session the press is answered but starts nothing, so sessions do not nest from
      // here.
      if (!MenuSessionRunning()) OnPress(hwnd, *state, mp1);
      return MRFROMLONG(TRUE);
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON1UP: return MRFROMLONG(TRUE);
    case WM_MOUSEMOVE: return ShowControlPointer(hwnd, SPTR_ARROW);
    case WM_CHAR:
      // Never passed on to the owner: the frame hands Alt keys here and would get them back.
      return MRFROMLONG(OnMnemonic(hwnd, *state, mp1, mp2));
    case MM_STARTMENUMODE: RunMenuSession(hwnd, -1, SHORT1FROMMP(mp1) != 0, false); return MRFROMLONG(TRUE);
    default: return win::TextWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm::ctl
