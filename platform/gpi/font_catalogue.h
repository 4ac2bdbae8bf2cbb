// The fonts the platform offers (GpiQueryFonts): every PM face of the face map in its four styles,
// each an outline font, listed at a nominal 12 points. lMatch is the position in the list plus one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "gpi/font_realized.h"

namespace pm::gpi {

inline constexpr LONG kCatalogueNominalPointTenths = 120;

struct CatalogueEntry {
  std::string faceName;  // "Helv", "Helv Bold", "Helv Italic", "Helv Bold Italic", ...
  FaceFamily family;
  FaceStyle style;
};

const std::vector<CatalogueEntry>& FontCatalogue();

// The entry a FONTMETRICS lMatch names, or nullptr.
const CatalogueEntry* CatalogueEntryForMatch(LONG match);

}  // namespace pm::gpi
