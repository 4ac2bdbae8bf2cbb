// Presentation spaces the window manager makes for WinBeginPaint. Internal to platform/.
#pragma once
#include <vector>

#include "pm_types.h"

namespace pm::gpi {

// A paint PS on `window`, drawing only into `clip` (surface coordinates of its top-level window);
// 0 when none can be made.
HPS CreatePaintPresentationSpace(HWND window, const std::vector<RECTL>& clip);
void DestroyPaintPresentationSpace(HPS hps);

}  // namespace pm::gpi
