// The geometry of a menu: the rectangle of each item in window coordinates for an action bar or
// title-button row (left to right) and for a pull-down (top to bottom), and a pull-down's size.
#pragma once
#include <string>
#include <vector>

#include "ctl/menu_state.h"

namespace pm::ctl {

inline constexpr LONG kPullDownBorder = 2;
inline constexpr LONG kCheckColumn = 16;  // left of a pull-down's text: the check mark

// True for a menu laid out as a row: an action bar or title buttons (not a pull-down).
bool IsMenuRow(HWND menu);

std::vector<RECTL> MenuItemRects(HWND menu, const MenuState& state);
SIZEL PullDownSize(HWND menu, const MenuState& state);
// The item under a point in window coordinates; -1 when none.
int MenuItemAt(HWND menu, const MenuState& state, POINTL point);

// The text before and after the tab of an item ("~Open\tCtrl+O").
std::string LabelOf(const std::string& text);
std::string AcceleratorTextOf(const std::string& text);

}  // namespace pm::ctl
