// Changing a menu item's id. The platform's MM_SETITEM finds its item by the id in the record it is
// given, so it cannot change an id: the item is taken out of the menu that holds it and put back in
// its place under the new id.
#include "gui_alloc.h"
#include "gui_menu_items.h"
#include "pm_menu.h"

namespace {

bool QueryItem(HWND menu, USHORT id, bool includeSubmenus, MENUITEM& item) {
  return WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, includeSubmenus), MPFROMP(&item)) != nullptr;
}

// The menu, `menu` itself or one of its submenus, that holds the item, searched in the platform's
// order: the menu's own items first, then each submenu in turn.
HWND MenuHolding(HWND menu, USHORT id) {
  MENUITEM item{};
  if (QueryItem(menu, id, false, item)) return menu;
  const auto count = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID)));
  for (SHORT position = 0; position < count; ++position) {
    const USHORT itemId = SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), MPVOID));
    if (!QueryItem(menu, itemId, false, item) || !item.hwndSubMenu) continue;
    if (const HWND holder = MenuHolding(item.hwndSubMenu, id)) return holder;
  }
  return 0;
}

}  // namespace

void GuiChangeMenuItemId(HWND menu, USHORT id, USHORT newId) {
  MENUITEM item{};
  // Two items under one id would hide the second from every request.
  if (newId == id || QueryItem(menu, newId, true, item)) return;
  const HWND holder = MenuHolding(menu, id);
  if (!holder || !QueryItem(holder, id, false, item)) return;
  char* text = GuiMenuItemText(holder, id);
  if (!text) return;
  // Removing keeps the submenu, which the item takes back with it; the record holds its position.
  WinSendMsg(holder, MM_REMOVEITEM, MPFROM2SHORT(id, FALSE), MPVOID);
  item.id = newId;
  WinSendMsg(holder, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text));
  GuiFree(text);
}
