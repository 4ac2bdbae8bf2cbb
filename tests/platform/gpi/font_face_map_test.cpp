// The face map: every PM face name finds an installed face of the right family and style.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/code_page.h"
#include "gpi/font_face_map.h"

namespace pm::gpi {
namespace {

const std::set<std::string>& ExpectedFamilies(FaceFamily family) {
  static const std::set<std::string> sans{"Liberation Sans", "DejaVu Sans"};
  static const std::set<std::string> mono{"Liberation Mono", "DejaVu Sans Mono"};
  static const std::set<std::string> serif{"Liberation Serif", "DejaVu Serif"};
  switch (family) {
    case FaceFamily::Mono: return mono;
    case FaceFamily::Serif: return serif;
    case FaceFamily::Sans: break;
  }
  return sans;
}

TEST(PlatformFontFaceMap, EveryPmFaceInEveryStyleFindsAnInstalledFaceOfItsFamily) {
  struct Case {
    const char* name;
    FaceFamily family;
  };
  const Case cases[] = {
      {"System Proportional", FaceFamily::Sans},
      {"Helv", FaceFamily::Sans},
      {"System VIO", FaceFamily::Mono},
      {"Courier", FaceFamily::Mono},
      {"Tms Rmn", FaceFamily::Serif},
      {"Times New Roman", FaceFamily::Serif},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsKnownFace(c.name)) << c.name;
    EXPECT_EQ(FamilyOf(c.name), c.family) << c.name;
    for (const char* suffix : {"", " Bold", " Italic", " Bold Italic"}) {
      const PmFace face = SplitFaceName(std::string(c.name) + suffix);
      ASSERT_EQ(face.base, c.name);
      const InstalledFace* installed = FindInstalledFace(FamilyOf(face.base), face.style);
      ASSERT_NE(installed, nullptr) << c.name << suffix;
      EXPECT_TRUE(std::filesystem::exists(installed->file)) << installed->file;
      EXPECT_EQ(ExpectedFamilies(c.family).count(installed->family), 1u)
          << c.name << suffix << ": " << installed->family;
      // The font packages provide every style as its own file: nothing needs synthesising.
      EXPECT_EQ(installed->bold, face.style.bold) << c.name << suffix;
      EXPECT_EQ(installed->italic, face.style.italic) << c.name << suffix;
    }
  }
}

TEST(PlatformFontFaceMap, StyleSuffixesAreSplitOffTheFaceName) {
  struct Case {
    const char* name;
    const char* base;
    FaceStyle style;
  };
  const Case cases[] = {
      {"Times New Roman Italic", "Times New Roman", {false, true}},
      {"Tms Rmn Bold", "Tms Rmn", {true, false}},
      {"Helv Bold Italic", "Helv", {true, true}},
      {"helv bold", "helv", {true, false}},
      {"System VIO", "System VIO", {false, false}},
      {"Bold", "Bold", {false, false}},  // a suffix needs a face before it
  };
  for (const Case& c : cases) {
    const PmFace face = SplitFaceName(c.name);
    EXPECT_EQ(face.base, c.base) << c.name;
    EXPECT_EQ(face.style, c.style) << c.name;
  }
}

TEST(PlatformFontFaceMap, UnknownFacesFallBackToTheSystemProportionalFamily) {
  EXPECT_FALSE(IsKnownFace("Nonexistent Face"));
  EXPECT_EQ(FamilyOf("Nonexistent Face"), FamilyOf("System Proportional"));
  EXPECT_TRUE(IsKnownFace("times new roman"));  // PM face names match without regard to case
}

TEST(PlatformFontFaceMap, CodePage437BytesMapToTheCharactersTheyShow) {
  struct Case {
    unsigned char byte;
    char32_t unicode;
  };
  const Case cases[] = {{'A', U'A'},       {0x00, 0},         {0x01, U'\u263A'}, {0x7F, U'\u2302'}, {0x81, U'\u00FC'},
                        {0x9C, U'\u00A3'}, {0xB3, U'\u2502'}, {0xE1, U'\u00DF'}, {0xFF, U'\u00A0'}};
  for (const Case& c : cases) EXPECT_EQ(base::Cp437ToUnicode(c.byte), c.unicode) << int(c.byte);
}

}  // namespace
}  // namespace pm::gpi
