// The dialog-unit base: the default dialog font's average character width and height in pixels.
// A dialog unit is a quarter of the width and an eighth of the height; the dialog manager maps
// template coordinates with it. Computed once, so every layout of a run uses the same base.
#pragma once
#include "pm_types.h"

namespace pm::gpi {

// The default dialog font (also the default of every PS without a font of its own, so control, menu and
// title bar text): the system proportional face at 10 points, the size the templates are laid out for.
inline constexpr const char* kDefaultFontFace = "System Proportional";
inline constexpr LONG kDefaultFontPoints = 10;

// cx: average character width, cy: maximum baseline extent (character cell height), at the screen's
// font resolution. {0, 0} when no face is installed.
SIZEL DialogUnitBase();

}  // namespace pm::gpi
