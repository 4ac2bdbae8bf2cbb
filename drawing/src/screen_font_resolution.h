// The screen's font resolutions (CAPS_HORIZONTAL_FONT_RES, CAPS_VERTICAL_FONT_RES). Internal to
// drawing/.
#pragma once
#include "pm_types.h"

struct ScreenFontResolution {
  LONG horizontal;  // dots per inch; 0 when the screen cannot be asked
  LONG vertical;
};

ScreenFontResolution QueryScreenFontResolution(HPS screen);
// Through a screen presentation space of its own, released at once.
ScreenFontResolution QueryScreenFontResolution();
