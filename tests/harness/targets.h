// Where a pointer action lands, found when the step runs (the window may not exist yet when the
// script is written): a window's centre, a point in a window, a screen position.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "pm_win.h"

namespace pm::harness {

struct Target {
  std::string description;
  std::function<std::optional<POINTL>()> locate;  // screen position, nothing when it is not there
};

// The centre of `hwnd`, mapped to the screen.
Target CentreOf(HWND hwnd);
// A point given in `hwnd`'s coordinates.
Target PointIn(HWND hwnd, POINTL windowPoint);
// The centre of the visible window whose text is `text`.
Target WindowWithText(const std::string& text);
Target ScreenPoint(POINTL at);

}  // namespace pm::harness
