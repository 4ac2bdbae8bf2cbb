// The menu item properties that GuiMenuProc answers, for the item with the request's id anywhere in
// the menu or its submenus.
#pragma once
#include "pm_win.h"

MRESULT GuiGetMenuItemProperty(HWND menu, MPARAM mp1);
MRESULT GuiSetMenuItemProperty(HWND menu, MPARAM mp1, MPARAM mp2);

// A copy of the item's text as the menu keeps it ("~" included), from GuiAlloc; 0 when it cannot be
// allocated. A menu without the item gives the empty text.
char* GuiMenuItemText(HWND menu, USHORT id);

// Gives the item a new id and keeps everything else: its place, style, attributes, submenu and text.
// Nothing changes when no item has `id` or another item has `newId` already.
void GuiChangeMenuItemId(HWND menu, USHORT id, USHORT newId);
