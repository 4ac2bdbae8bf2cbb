// Drawing a menu: action bar, title buttons (system menu, minimize, maximize) and pull-downs, with
// the highlighted item, halftoned disabled items and check marks.
#pragma once
#include "ctl/menu_state.h"

namespace pm::ctl {

void PaintMenu(HWND menu, const MenuState& state);

}  // namespace pm::ctl
