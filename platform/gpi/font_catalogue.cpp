#include "gpi/font_catalogue.h"

namespace pm::gpi {

std::vector<CatalogueEntry> BuildFontCatalogue(InstalledFaceFinder find) {
  struct Style {
    const char* suffix;
    FaceStyle style;
  };
  static constexpr Style kStyles[] = {
      {"", {false, false}}, {" Bold", {true, false}}, {" Italic", {false, true}}, {" Bold Italic", {true, true}}};
  std::vector<CatalogueEntry> entries;
  for (std::string_view base : KnownFaceNames()) {
    const FaceFamily family = FamilyOf(base);
    for (const Style& style : kStyles) {
      const InstalledFace* face = find(family, style.style);
      if (face && face->bold == style.style.bold && face->italic == style.style.italic)
        entries.push_back({std::string(base) + style.suffix, family, style.style});
    }
  }
  return entries;
}

const std::vector<CatalogueEntry>& FontCatalogue() {
  static const std::vector<CatalogueEntry> catalogue = BuildFontCatalogue(FindInstalledFace);
  return catalogue;
}

const CatalogueEntry* CatalogueEntryForMatch(LONG match) {
  const auto& catalogue = FontCatalogue();
  if (match < 1 || static_cast<size_t>(match) > catalogue.size()) return nullptr;
  return &catalogue[static_cast<size_t>(match - 1)];
}

}  // namespace pm::gpi
