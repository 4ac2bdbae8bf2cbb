// The menu item property table: id, text, enabled and checked, read from and written to the
// platform menu.
#include "gui_alloc.h"
#include "gui_menu_items.h"
#include "gui_menu_properties.h"
#include "pm_menu.h"

namespace {

// Item messages that take "search the submenus too" in the high half of the first parameter.
MPARAM AnywhereIn(USHORT id) { return MPFROM2SHORT(id, TRUE); }

bool HasAttribute(HWND menu, USHORT id, USHORT attribute) {
  // The attribute serves as the mask, so the answer holds that bit alone and any non-zero value
  // means it is set.
  return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, AnywhereIn(id), MPFROMSHORT(attribute))) != 0;
}

void SetAttribute(HWND menu, USHORT id, USHORT attribute, bool on) {
  // The low half is the mask and the high half the new bits. Masking with the single attribute
  // leaves the item's other attributes as they were.
  WinSendMsg(menu, MM_SETITEMATTR, AnywhereIn(id), MPFROM2SHORT(attribute, on ? attribute : 0));
}

// In effect an existence test: the answer is the id asked for when the menu or a submenu has the
// item, else 0.
USHORT ItemId(HWND menu, USHORT id) {
  MENUITEM item{};
  return WinSendMsg(menu, MM_QUERYITEM, AnywhereIn(id), MPFROMP(&item)) ? item.id : 0;
}

}  // namespace

char* GuiMenuItemText(HWND menu, USHORT id) {
  const USHORT length = SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMTEXTLENGTH, MPFROMSHORT(id), MPVOID));
  auto* text = static_cast<char*>(GuiAlloc(length + 1u));
  if (!text) return nullptr;
  text[0] = '\0';
  WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, static_cast<USHORT>(length + 1)), MPFROMP(text));
  // This is the last byte allocated: for a length of 4 the block has 5 bytes and index 4 ends the
  // text.
  text[length] = '\0';
  return text;
}

MRESULT GuiGetMenuItemProperty(HWND menu, MPARAM mp1) {
  const USHORT id = SHORT1FROMMP(mp1);
  switch (SHORT2FROMMP(mp1)) {
    case PROP_ID: return MRFROMSHORT(ItemId(menu, id));
    case PROP_TEXT: return MRFROMP(GuiMenuItemText(menu, id));
    // The platform stores the opposite of this property, a disabled bit, so both the get and the
    // set invert it: setting 0 turns MIA_DISABLED on.
    case PROP_ENABLED: return MRFROMSHORT(!HasAttribute(menu, id, MIA_DISABLED));
    case PROP_CHECKED: return MRFROMSHORT(HasAttribute(menu, id, MIA_CHECKED));
    default: return nullptr;
  }
}

MRESULT GuiSetMenuItemProperty(HWND menu, MPARAM mp1, MPARAM mp2) {
  const USHORT id = SHORT1FROMMP(mp1);
  switch (SHORT2FROMMP(mp1)) {
    case PROP_ID: GuiChangeMenuItemId(menu, id, SHORT1FROMMP(mp2)); break;
    case PROP_TEXT: WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(id), mp2); break;
    case PROP_ENABLED: SetAttribute(menu, id, MIA_DISABLED, SHORT1FROMMP(mp2) == 0); break;
    case PROP_CHECKED: SetAttribute(menu, id, MIA_CHECKED, LONGFROMMP(mp2) != 0); break;
    default: break;
  }
  // The answer is 0 whether or not anything changed, so a caller that needs to know must read the
  // property back.
  return nullptr;
}
