// The dialog-unit base: the default dialog font's average character width and height in pixels.
// A dialog unit is a quarter of the width and an eighth of the height; the dialog manager maps
// template coordinates with it. It follows the default font's size for the screen (dialog_font_size.h),
// measured once for each size, so every layout on one screen uses the same base.
#pragma once
#include "pm_types.h"

namespace pm::gpi {

// The default dialog font (also the default of every PS without a font of its own, so control, menu and
// title bar text): the system proportional face; 10 points is the size the templates are laid out
// for, on a screen of 1024 by 768 or more (smaller screens take a smaller size: dialog_font_size.h).
inline constexpr const char* kDefaultFontFace = "System Proportional";
inline constexpr LONG kDefaultFontPoints = 10;

// cx: average character width, cy: maximum baseline extent (character cell height), at the screen's
// font resolution, for the default font's size on this screen. {0, 0} when no face is installed.
SIZEL DialogUnitBase();

}  // namespace pm::gpi
