#include "ctl/menu_messages.h"

#include "ctl/menu_layout.h"
#include "win/window_text.h"

namespace pm::ctl {
namespace {

MRESULT Answer(SHORT value) { return MRFROMSHORT(static_cast<USHORT>(value)); }

// Item id in the low half of mp1, "search the submenus too" in the high half.
std::optional<FoundMenuItem> ItemOf(HWND menu, MPARAM mp1) {
  return FindMenuItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
}

void Changed(HWND menu) { WinInvalidateRect(menu, nullptr, FALSE); }

MRESULT Insert(HWND menu, MenuState& state, const MENUITEM* item, PCSZ text) {
  if (!item) return Answer(MIT_ERROR);
  const auto count = static_cast<SHORT>(state.entries.size());
  const SHORT position = (item->iPosition == MIT_END || item->iPosition > count) ? count : item->iPosition;
  if (position < 0) return Answer(MIT_ERROR);
  MenuEntry entry{*item, (text && !(item->afStyle & MIS_SEPARATOR)) ? text : ""};
  entry.item.iPosition = position;
  if (entry.item.hwndSubMenu) WinSetOwner(entry.item.hwndSubMenu, menu);
  state.entries.insert(state.entries.begin() + position, std::move(entry));
  if (state.selected >= position) ++state.selected;
  Changed(menu);
  return Answer(position);
}

MRESULT Remove(MPARAM mp1, bool destroySubmenu, HWND menu) {
  const auto found = ItemOf(menu, mp1);
  if (!found) return Answer(static_cast<SHORT>(MenuStateOf(menu)->entries.size()));
  MenuState& holder = *MenuStateOf(found->menu);
  const HWND submenu = found->entry->item.hwndSubMenu;
  holder.entries.erase(holder.entries.begin() + found->index);
  if (holder.selected == found->index) holder.selected = -1;
  else if (holder.selected > found->index) --holder.selected;
  if (destroySubmenu && submenu) WinDestroyWindow(submenu);
  Changed(found->menu);
  return Answer(static_cast<SHORT>(holder.entries.size()));
}

}  // namespace

std::optional<MRESULT> HandleMenuItemMessage(HWND menu, MenuState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case MM_INSERTITEM:
      return Insert(menu, state, static_cast<const MENUITEM*>(PVOIDFROMMP(mp1)), static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case MM_DELETEITEM:
      return Remove(mp1, true, menu);
    case MM_REMOVEITEM:
      return Remove(mp1, false, menu);
    case MM_QUERYITEMCOUNT:
      return Answer(static_cast<SHORT>(state.entries.size()));
    case MM_QUERYITEM: {
      const auto found = ItemOf(menu, mp1);
      auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
      if (!found || !out) return MRFROMLONG(FALSE);
      *out = found->entry->item;
      out->iPosition = static_cast<SHORT>(found->index);
      return MRFROMLONG(TRUE);
    }
    case MM_SETITEM: {
      const auto* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp2));
      if (!in) return MRFROMLONG(FALSE);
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
      attribute = static_cast<USHORT>((attribute & ~mask) | (SHORT2FROMMP(mp2) & mask));
      Changed(found->menu);
      return MRFROMLONG(TRUE);
    }
    case MM_ITEMPOSITIONFROMID: {
      const auto found = FindMenuItem(menu, SHORT1FROMMP(mp1), false);
      return Answer(found ? static_cast<SHORT>(found->index) : MIT_NONE);
    }
    case MM_ITEMIDFROMPOSITION: {
      const auto position = static_cast<SHORT>(SHORT1FROMMP(mp1));
      if (position < 0 || position >= static_cast<SHORT>(state.entries.size())) return Answer(MIT_ERROR);
      return MRFROMSHORT(state.entries[position].item.id);
    }
    case MM_ISITEMVALID: {
      const auto found = ItemOf(menu, mp1);
      return MRFROMLONG(found && !(found->entry->item.afAttribute & MIA_DISABLED));
    }
    case MM_QUERYITEMRECT: {
      const auto found = ItemOf(menu, mp1);
      auto* rect = static_cast<RECTL*>(PVOIDFROMMP(mp2));
      if (!found || !rect) return MRFROMLONG(FALSE);
      *rect = MenuItemRects(found->menu, *MenuStateOf(found->menu))[found->index];
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYSELITEMID:
      return state.selected < 0 ? Answer(MIT_NONE) : MRFROMSHORT(state.entries[state.selected].item.id);
    default:
      return std::nullopt;
  }
}

}  // namespace pm::ctl
