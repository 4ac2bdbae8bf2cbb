// The default dialog font's size follows the screen, as display drivers chose their system fonts:
// the size the templates are laid out for on a screen of at least 1024 by 768 pixels at 96 dpi, and
// smaller sizes for smaller screens, so that the windows fit them. A denser screen keeps the size in
// points: its font resolution already makes the pixels more.
#pragma once
#include "pm_types.h"

namespace pm::gpi {

// The point size for a screen of `screen` pixels at `dotsPerInch`. Sizes are compared in pixels of a
// 96 dpi screen: 3840 by 2160 at 192 dpi counts as 1920 by 1080.
LONG DialogFontPoints(SIZEL screen, LONG dotsPerInch);

// DialogFontPoints of the running platform's screen; kDefaultFontPoints without a platform.
LONG DefaultFontPoints();

// A size a window's presentation parameter names (in tenths of a point), for this screen: smaller in
// the ratio of the default font to the size the templates are laid out for, so that texts of their
// own size keep their place beside the rest.
LONG PresParamPointTenths(LONG pointTenths);

}  // namespace pm::gpi
