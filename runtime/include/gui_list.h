// List box operations on a GUILISTBOX (or GUICOMBOBOX) reference. They send the platform's list box
// message straight to hwndFrame without checking it: an empty handle makes the platform answer 0.
// Indexes travel as signed 16-bit values, so LIT_END, LIT_SORTASCENDING and LIT_SORTDESCENDING
// are insertion positions.
#pragma once
#include <cstdint>

#include "gui_window_def.h"

struct GuiString;

// The new item's index (a missing text inserts the empty one).
int16_t GuiListInsert(const GuiControl* list, int16_t index, const GuiString* text);
// The items left.
intptr_t GuiListDelete(const GuiControl* list, int16_t index);
intptr_t GuiListDeleteAll(const GuiControl* list);
intptr_t GuiListSelect(const GuiControl* list, int16_t index, int16_t select);
// Item handles are 32-bit numbers or addresses (pointer-sized on this host).
intptr_t GuiListSetHandle(const GuiControl* list, int16_t index, uintptr_t handle);
uintptr_t GuiListGetHandle(const GuiControl* list, int16_t index);
intptr_t GuiListSetText(const GuiControl* list, int16_t index, const GuiString* text);
// The next selected index after `start` (LIT_FIRST: the first); LIT_NONE when there is none.
int16_t GuiListSelection(const GuiControl* list, int16_t start);
// A new GuiString with the item's text; missing for an empty text or an index without an item.
GuiString* GuiListItemText(GuiString* result, const GuiControl* list, int16_t index);
