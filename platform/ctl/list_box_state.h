// The list box's state behind QWL_USER and the operations its message, input and paint code share.
// Rows run from the top of the item area down; `top` is the item in the first row.
#pragma once
#include "ctl/list_box_items.h"
#include "pm.h"

namespace pm::ctl {

inline constexpr LONG kListBorder = 2;  // the sunken 3-D bevel round the items

struct ListBoxState {
  HWND hwnd = 0;
  HWND scrollBar = 0;
  ListItems items;
  size_t top = 0;
  size_t cursor = 0;  // the item with the focus emphasis; meaningful while there are items
  RECTL area{};       // the item area, measured again on WM_SIZE
  LONG itemHeight = 1;
  bool focused = false;
  bool tracking = false;  // button 1 is down in a single-selection list: the selection follows it
};

// The height of one item (also the combination box's measure for its entry field): the height of
// the font the window's presentation space draws with.
LONG ItemHeightOf(HWND hwnd);
// A colour presentation parameter of `hwnd` (RGB or index form, inherited), else the system colour.
LONG PresParamColour(HWND hwnd, ULONG rgbId, ULONG indexId, LONG systemColour);
bool IsMultipleSelection(const ListBoxState& state);

// The area the items are drawn in: inside the bevel, left of the scroll bar.
inline RECTL ItemArea(const ListBoxState& state) { return state.area; }
void MeasureItemArea(ListBoxState& state);
// Rows that fit wholly in the item area (at least 1).
size_t WholeRows(const ListBoxState& state);
RECTL RowRect(const ListBoxState& state, size_t row);
// The highest top index: the one that shows the last item in the bottom row.
size_t LastTopIndex(const ListBoxState& state);
// Items per scroll bar step: scroll bar positions are 16-bit, so a longer list moves in bigger steps.
size_t ScrollUnit(const ListBoxState& state);

void NotifyOwner(const ListBoxState& state, USHORT code);
void InvalidateItem(const ListBoxState& state, size_t index);
void InvalidateItems(const ListBoxState& state);
void UpdateScrollBar(const ListBoxState& state);

// Scrolls so that `top` is the first row (clamped so that the last page stays full); LN_SCROLL
// when it moved and `notify` asks for it.
void SetTopIndex(ListBoxState& state, size_t top, bool notify);
void ScrollIntoView(ListBoxState& state, size_t index);

// Selects or deselects `index` as LM_SELECTITEM does; a single-selection list drops its old one.
// Moves the cursor there when selecting and tells the owner LN_SELECT.
void SelectItem(ListBoxState& state, size_t index, bool select);
void DeselectAll(ListBoxState& state);
// Moves the cursor (keyboard or mouse) and, in a single-selection list, the selection with it.
void MoveCursor(ListBoxState& state, size_t index);

void PaintListBox(ListBoxState& state);

// Input: `handled` false leaves the message to WinDefWindowProc (unused keys go on to the owner).
MRESULT ListBoxChar(ListBoxState& state, MPARAM mp1, MPARAM mp2, bool& handled);
MRESULT ListBoxMouse(ListBoxState& state, ULONG msg, MPARAM mp1, MPARAM mp2, bool& handled);
void ListBoxScroll(ListBoxState& state, MPARAM mp2);

}  // namespace pm::ctl
