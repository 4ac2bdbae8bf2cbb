// WinDrawText's line layout: mnemonic markers, line ends, word breaking and placement in the rectangle.
#include <gtest/gtest.h>

#include <string>

#include "gpi/font_cache.h"
#include "gpi/font_size.h"
#include "gpi/text_layout.h"
#include "pm_font.h"

namespace pm::gpi {
namespace {

class PlatformTextLayout : public ::testing::Test {
 protected:
  Font& font = *RealizeFace("Helv", Em64FromPointTenths(80, kDefaultFontResolution));
};

TEST_F(PlatformTextLayout, MnemonicMarkersAreRemovedAndMarkTheNextCharacter) {
  struct Case {
    const char* text;
    ULONG flags;
    const char* glyphs;
    LONG mnemonic;
  };
  const Case cases[] = {
      {"~File", DT_MNEMONIC, "File", 0}, {"E~xit", DT_MNEMONIC, "Exit", 1},
      {"~A~B", DT_MNEMONIC, "AB", 0},    // the first marker counts
      {"a~~b", DT_MNEMONIC, "a~b", -1},  // a doubled marker is one "~"
      {"end~", DT_MNEMONIC, "end", -1},  // a final marker marks nothing
      {"E~xit", DT_LEFT, "E~xit", -1},   // without DT_MNEMONIC "~" is a character
  };
  for (const Case& c : cases) {
    const TextLine line = LayOutLine(font, c.text, c.flags, 1000);
    EXPECT_EQ(line.glyphs, c.glyphs) << c.text;
    EXPECT_EQ(line.mnemonic, c.mnemonic) << c.text;
    EXPECT_EQ(line.consumed, static_cast<LONG>(std::string(c.text).size())) << c.text;
    EXPECT_EQ(line.width, font.TextWidth(c.glyphs)) << c.text;
  }
}

TEST_F(PlatformTextLayout, ALineEndsAtCarriageReturnOrLineFeedWhichItConsumes) {
  for (const char* text : {"Due\nToday", "Due\rToday", "Due\r\nToday"}) {
    const TextLine line = LayOutLine(font, text, DT_WORDBREAK, 1000);
    EXPECT_EQ(line.glyphs, "Due") << text;
    EXPECT_EQ(std::string(text).substr(static_cast<size_t>(line.consumed)), "Today") << text;
  }
}

TEST_F(PlatformTextLayout, WordBreakDrawsTheWordsThatFitAndLineAfterLineCoversTheText) {
  const std::string text = "Upcoming events for ~today and tomorrow";
  const LONG maxWidth = font.TextWidth("Upcoming events") + 2;
  const TextLine first = LayOutLine(font, text, DT_WORDBREAK | DT_MNEMONIC, maxWidth);
  EXPECT_EQ(first.glyphs, "Upcoming events");
  EXPECT_EQ(first.mnemonic, -1);
  EXPECT_EQ(text.substr(static_cast<size_t>(first.consumed)), "for ~today and tomorrow");

  // Drawing line after line, as a multi-line static text does: every word once, each line fitting.
  std::string rebuilt;
  bool sawMnemonic = false;
  for (std::string_view rest = text; !rest.empty();) {
    const TextLine line = LayOutLine(font, rest, DT_WORDBREAK | DT_MNEMONIC, maxWidth);
    ASSERT_GT(line.consumed, 0);
    EXPECT_LE(line.width, maxWidth) << line.glyphs;
    if (line.mnemonic >= 0) {
      EXPECT_EQ(line.glyphs[static_cast<size_t>(line.mnemonic)], 't');
      sawMnemonic = true;
    }
    rebuilt += (rebuilt.empty() ? "" : " ") + line.glyphs;
    rest.remove_prefix(static_cast<size_t>(line.consumed));
  }
  EXPECT_EQ(rebuilt, "Upcoming events for today and tomorrow");
  EXPECT_TRUE(sawMnemonic);
}

TEST_F(PlatformTextLayout, AWordWiderThanTheRectangleIsCutSoThatEveryLineMakesProgress) {
  const std::string text = "Kestrova";
  const LONG maxWidth = font.TextWidth("Kes");
  const TextLine line = LayOutLine(font, text, DT_WORDBREAK, maxWidth);
  EXPECT_EQ(line.glyphs, "Kes");
  EXPECT_EQ(line.consumed, 3);
  EXPECT_EQ(LayOutLine(font, text, DT_WORDBREAK, 0).consumed, 1);
  // Without DT_WORDBREAK the whole line stays, however wide.
  EXPECT_EQ(LayOutLine(font, text, DT_LEFT, maxWidth).glyphs, text);
}

TEST_F(PlatformTextLayout, PlacementPutsTheLineBoxAtTheSidesOrCentreOfTheRectangle) {
  const FontMeasures& m = font.measures();
  const RECTL rect{10, 20, 210, 120};
  const LONG width = 50;
  const LONG height = m.maxBaselineExtent();
  struct Case {
    ULONG flags;
    LONG left;
    LONG bottom;
  };
  const Case cases[] = {
      {DT_LEFT | DT_TOP, 10, 120 - height},
      {DT_CENTER | DT_TOP, 10 + (200 - width) / 2, 120 - height},
      {DT_RIGHT | DT_TOP, 210 - width, 120 - height},
      {DT_LEFT | DT_VCENTER, 10, 20 + (100 - height) / 2},
      {DT_RIGHT | DT_BOTTOM, 210 - width, 20},
      {DT_CENTER | DT_VCENTER, 10 + (200 - width) / 2, 20 + (100 - height) / 2},
  };
  for (const Case& c : cases) {
    const LinePlacement place = PlaceLine(m, width, rect, c.flags);
    EXPECT_EQ(place.bounds.xLeft, c.left) << std::hex << c.flags;
    EXPECT_EQ(place.bounds.yBottom, c.bottom) << std::hex << c.flags;
    EXPECT_EQ(place.bounds.xRight - place.bounds.xLeft, width);
    EXPECT_EQ(place.bounds.yTop - place.bounds.yBottom, height);
    EXPECT_EQ(place.baseline.x, place.bounds.xLeft);
    EXPECT_EQ(place.baseline.y, place.bounds.yBottom + m.descender);
  }
}

}  // namespace
}  // namespace pm::gpi
