// The fonts the platform offers (GpiQueryFonts): every PM face of the face map in each of its four
// styles that an installed face provides itself (a style that would only be synthesised is not
// listed), each an outline font, listed at a nominal 12 points. lMatch is the position in the list
// plus one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "gpi/font_face_map.h"
#include "gpi/font_realized.h"

namespace pm::gpi {

inline constexpr LONG kCatalogueNominalPointTenths = 120;

struct CatalogueEntry {
  std::string faceName;  // "Helv", "Helv Bold", "Helv Italic", "Helv Bold Italic", ...
  FaceFamily family;
  FaceStyle style;
};

// The installed face serving a family in a style, or nullptr (FindInstalledFace; tests give others).
using InstalledFaceFinder = const InstalledFace* (*)(FaceFamily, FaceStyle);

// The catalogue of the faces that `find` reports, in the face map's order, styles regular, bold,
// italic, bold italic.
std::vector<CatalogueEntry> BuildFontCatalogue(InstalledFaceFinder find);

// The catalogue of this machine's installed faces, built once.
const std::vector<CatalogueEntry>& FontCatalogue();

// The entry a FONTMETRICS lMatch names, or nullptr.
const CatalogueEntry* CatalogueEntryForMatch(LONG match);

}  // namespace pm::gpi
