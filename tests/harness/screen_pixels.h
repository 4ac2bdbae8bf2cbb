// Reading what the headless screen shows of a window: how many pixels of an area have a colour.
#pragma once
#include <cstdint>

#include "pm_win.h"
#include "screen/headless_backend.h"

namespace pm::harness {

// The pixels of `area` (in `hwnd`'s coordinates) that show `rgb` on the composed screen.
int ScreenPixelsOfColour(const screen::HeadlessBackend& backend, HWND hwnd, const RECTL& area, uint32_t rgb);
// The same over the whole window.
int ScreenPixelsOfColour(const screen::HeadlessBackend& backend, HWND hwnd, uint32_t rgb);

}  // namespace pm::harness
