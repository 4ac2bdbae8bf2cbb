// The text engine's view of a presentation space: which surface pixels text may change (the PS's
// clip rectangles and its clip path, as rectangles) and the ink for a colour under the PS's mix.
#pragma once
#include <optional>
#include <vector>

#include "gpi/presentation_space.h"
#include "gpi/text_render.h"

namespace pm::gpi {

// The drawable parts of `area` (surface coordinates) of `ps`.
std::vector<RECTL> TextClip(const PresentationSpace& ps, const RECTL& area);

// Ink of PS colour `colour` under foreground mix `mix`; nullopt for FM_LEAVEALONE (nothing to draw).
std::optional<TextInk> TextInkOf(const PresentationSpace& ps, LONG colour, LONG mix, bool halftone);

// A PS rectangle or point moved to surface coordinates.
RECTL ToSurface(const PresentationSpace& ps, const RECTL& rect);
POINTL ToSurface(const PresentationSpace& ps, POINTL point);

}  // namespace pm::gpi
