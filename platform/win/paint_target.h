// The window manager's record of one paint between WinBeginPaint and WinEndPaint, kept under the
// handle of the presentation space WinBeginPaint returned: the top-level window's surface, where the
// painted window lies on it, and the rectangles it may draw into.
#pragma once
#include <vector>

#include "pm_types.h"
#include "screen/surface.h"

namespace pm::win {

struct PaintTarget {
  HWND window = 0;
  HWND topLevel = 0;
  screen::Surface* surface = nullptr;  // the top-level window's backing surface
  POINTL origin{};                     // the window's lower-left corner in surface coordinates
  std::vector<RECTL> clip;             // surface coordinates: the visible part of the update area
  RECTL bounds{};                      // surface coordinates: bounding box of `clip`
};

// The target of a paint handle from WinBeginPaint, or nullptr after WinEndPaint or for any other value.
const PaintTarget* ResolvePaintTarget(HPS hps);

}  // namespace pm::win
