// Where a frame puts its frame controls: the border, the title strip (system menu, title bar, the
// minimize and maximize buttons), the action bar under it and the client in the rest.
#pragma once
#include "pm_frame.h"
#include "pm_win.h"

namespace pm::ctl {

struct FrameLayout {
  RECTL sysMenu{}, titleBar{}, minMax{}, menu{}, client{};
};

// The width (cx) and height (cy) of the border a frame style asks for.
SIZEL FrameBorderSize(ULONG frameStyle);

// The rectangles of the frame controls `frame` has, for a frame of cx by cy pels.
FrameLayout LayOutFrame(HWND frame, LONG cx, LONG cy);

// How far the client lies inside the frame on each side (left, bottom, right, top distances).
RECTL FrameInsets(HWND frame);

}  // namespace pm::ctl
