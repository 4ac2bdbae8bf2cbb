#include "gpi/font_catalogue.h"

namespace pm::gpi {

const std::vector<CatalogueEntry>& FontCatalogue() {
  static const std::vector<CatalogueEntry> catalogue = [] {
    struct Style {
      const char* suffix;
      FaceStyle style;
    };
    static constexpr Style kStyles[] = {
        {"", {false, false}}, {" Bold", {true, false}}, {" Italic", {false, true}}, {" Bold Italic", {true, true}}};
    std::vector<CatalogueEntry> entries;
    for (std::string_view base : KnownFaceNames())
      for (const Style& style : kStyles)
        entries.push_back({std::string(base) + style.suffix, FamilyOf(base), style.style});
    return entries;
  }();
  return catalogue;
}

const CatalogueEntry* CatalogueEntryForMatch(LONG match) {
  const auto& catalogue = FontCatalogue();
  if (match < 1 || static_cast<size_t>(match) > catalogue.size()) return nullptr;
  return &catalogue[static_cast<size_t>(match - 1)];
}

}  // namespace pm::gpi
