// FONTMETRICS of a realized font, as GpiQueryFonts and GpiQueryFontMetrics report it.
#pragma once
#include <string_view>

#include "gpi/font_realized.h"
#include "pm_font.h"

namespace pm::gpi {

// The record for `font` shown under the PM face name `faceName` ("Tms Rmn Bold"; its family is the name
// without the style suffix) at `resolution` dots per inch. Every face is an outline face.
FONTMETRICS MetricsOf(Font& font, std::string_view faceName, LONG resolution, LONG match);

}  // namespace pm::gpi
