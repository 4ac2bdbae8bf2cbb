// The catalogue lists a PM face in a style only where an installed face provides that style itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gpi/font_catalogue.h"

namespace pm::gpi {
namespace {

// A machine with one plain sans face (bold and italic only synthesised from it), a plain mono face
// and a bold serif face.
const InstalledFace* FewFaces(FaceFamily family, FaceStyle style) {
  static const InstalledFace sans{"sans.ttf", 0, "Sans", false, false};
  static const InstalledFace mono{"mono.ttf", 0, "Mono", false, false};
  static const InstalledFace serifBold{"serif-bold.ttf", 0, "Serif", true, false};
  switch (family) {
    case FaceFamily::Sans: return &sans;
    case FaceFamily::Mono: return style == FaceStyle{} ? &mono : nullptr;
    case FaceFamily::Serif: return style.bold ? &serifBold : nullptr;
  }
  return nullptr;
}

const InstalledFace* NoFaces(FaceFamily, FaceStyle) { return nullptr; }

TEST(PlatformFontCatalogue, ListsOnlyTheFacesAndStylesInstalled) {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : BuildFontCatalogue(FewFaces)) names.push_back(entry.faceName);
  EXPECT_EQ(names, (std::vector<std::string>{"System Proportional", "Helv", "Helvetica", "System VIO",
                                             "System Monospaced", "Courier", "Tms Rmn Bold", "Times New Roman Bold"}));
  EXPECT_TRUE(BuildFontCatalogue(NoFaces).empty());
}

TEST(PlatformFontCatalogue, EveryListedFaceIsInstalledInItsStyle) {
  ASSERT_FALSE(FontCatalogue().empty());
  for (const CatalogueEntry& entry : FontCatalogue()) {
    const InstalledFace* face = FindInstalledFace(entry.family, entry.style);
    ASSERT_NE(face, nullptr) << entry.faceName;
    EXPECT_EQ(face->bold, entry.style.bold) << entry.faceName;
    EXPECT_EQ(face->italic, entry.style.italic) << entry.faceName;
  }
  EXPECT_EQ(CatalogueEntryForMatch(1), &FontCatalogue().front());
  EXPECT_EQ(CatalogueEntryForMatch(static_cast<LONG>(FontCatalogue().size()) + 1), nullptr);
}

}  // namespace
}  // namespace pm::gpi
