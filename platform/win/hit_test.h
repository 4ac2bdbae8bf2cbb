// Finding the window under a screen point. Internal to platform/win.
#pragma once
#include "pm_win.h"

namespace pm::win {

struct Hit {
  HWND window = 0;
  LONG code = HT_NORMAL;  // the window's WM_HITTEST answer
};

// The topmost showing window under `screenPoint` that does not answer HT_TRANSPARENT, searched
// below `root`; with `children` false only root's immediate children are considered. window = 0
// when the point hits no window.
Hit HitTest(HWND root, POINTL screenPoint, bool children);

}  // namespace pm::win
