// Colour: the default colour table, RGB mode and loaded tables, the system colours, and every
// foreground mix on a known destination.
#include <gtest/gtest.h>

#include "draw_canvas.h"
#include "pm_win.h"

namespace pm::gpi::test {
namespace {

using PlatformGpiColour = DrawCanvas;

// The fixture starts in RGB mode, so the reset comes first; without it the CLR_ values would be
// taken as colours and not as table indexes.
TEST_F(PlatformGpiColour, DefaultTableHoldsThePmColours) {
  ASSERT_TRUE(GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr));
  // clang-format off
  const struct {
    LONG index;
    LONG rgb;
  } cases[] = {
      {CLR_BACKGROUND, 0xFFFFFF}, {CLR_BLUE, 0x0000FF},     {CLR_RED, 0xFF0000},      {CLR_PINK, 0xFF00FF},
      {CLR_GREEN, 0x00FF00},      {CLR_CYAN, 0x00FFFF},     {CLR_YELLOW, 0xFFFF00},   {CLR_NEUTRAL, 0x000000},
      {CLR_DARKGRAY, 0x808080},   {CLR_DARKBLUE, 0x000080}, {CLR_DARKRED, 0x800000},  {CLR_DARKPINK, 0x800080},
      {CLR_DARKGREEN, 0x008000},  {CLR_DARKCYAN, 0x008080}, {CLR_BROWN, 0x808000},    {CLR_PALEGRAY, 0xCCCCCC},
      {CLR_WHITE, 0xFFFFFF},      {CLR_BLACK, 0x000000},    {SYSCLR_DIALOGBACKGROUND, 0xCCCCCC},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(GpiQueryRGBColor(hps, LCOLOPT_REALIZED, c.index), c.rgb) << c.index;
  // 16 is one past the last entry of the default table, and the two negative values name no system
  // colour.
  for (const LONG bad : {16L, -9L, -51L}) {
    EXPECT_EQ(GpiQueryRGBColor(hps, LCOLOPT_REALIZED, bad), GPI_ALTERROR) << bad;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_COLOR_INDEX);
  }
  EXPECT_FALSE(GpiSetColor(hps, 0x123456));  // not an index in index mode
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_COLOR_ATTR);
  ASSERT_TRUE(GpiSetColor(hps, CLR_DARKBLUE));
  const POINTL p{2, 2};
  ASSERT_EQ(GpiSetPel(hps, &p), GPI_OK);
  EXPECT_EQ(surface.Pixel(2, 2), 0x000080u);
  // In index mode the pel is translated back: the surface holds 0x000080, and the query answers
  // with the index that stands for it.
  EXPECT_EQ(GpiQueryPel(hps, &p), CLR_DARKBLUE);
}

// The same PS goes from RGB mode to a loaded table and back to the default one, so each step
// depends on the mode the step before it left.
TEST_F(PlatformGpiColour, RgbModeAndLoadedTablesDecideWhatAColourMeans) {
  const POINTL p{1, 1};
  ASSERT_TRUE(GpiSetColor(hps, 0x123456));  // the fixture switched to RGB
  ASSERT_EQ(GpiSetPel(hps, &p), GPI_OK);
  EXPECT_EQ(surface.Pixel(1, 1), 0x123456u);
  EXPECT_EQ(GpiQueryPel(hps, &p), 0x123456);
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, 0x00ABCD), 0x00ABCD);
  EXPECT_EQ(GpiQueryNearestColor(hps, 0, 0x00ABCD), 0x00ABCD);  // a 24-bit device

  const LONG table[] = {0x111111, 0x222222, 0x333333};
  // Three consecutive entries from 15 on: 15 is replaced, while 16 and 17 are new.
  ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 15, 3, table));
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, 15), 0x111111);
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, 17), 0x333333);
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, CLR_RED), 0xFF0000);  // entries below the start stay
  // Index 16 is valid only because of the loaded table; the pel proves that drawing resolves it
  // too, not just the query.
  ASSERT_TRUE(GpiSetColor(hps, 16));
  ASSERT_EQ(GpiSetPel(hps, &p), GPI_OK);
  EXPECT_EQ(surface.Pixel(1, 1), 0x222222u);

  ASSERT_TRUE(GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_CONSECRGB, 0, 0, nullptr));
  // The reset restores entry 15 and drops the added ones, so 16 is out of range again.
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, 15), 0xCCCCCC);
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, 16), GPI_ALTERROR);
  EXPECT_FALSE(GpiCreateLogColorTable(hps, 0, LCOLF_PALETTE, 0, 0, nullptr));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_COLOR_FORMAT);
}

TEST_F(PlatformGpiColour, SystemColoursFollowTheSchemeAndRejectOtherIndexes) {
  const struct {
    LONG index;
    LONG rgb;
  } cases[] = {
      {SYSCLR_DIALOGBACKGROUND, 0xCCCCCC}, {SYSCLR_WINDOWTEXT, 0x000000}, {SYSCLR_BUTTONMIDDLE, 0xCCCCCC},
      {SYSCLR_BUTTONLIGHT, 0xFFFFFF},      {SYSCLR_BUTTONDARK, 0x808080}, {SYSCLR_BUTTONDEFAULT, 0x000000},
      {SYSCLR_ACTIVETITLE, 0x000080},      {SYSCLR_ENTRYFIELD, 0xFFFFFF}, {SYSCLR_HELPHILITE, 0x008080},
      {SYSCLR_SHADOWHILITEBGND, 0x808080},
  };
  for (const auto& c : cases) EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, c.index, 0), c.rgb) << c.index;
  // The failure value 0 is also black, a proper answer for SYSCLR_WINDOWTEXT, so only the last
  // error tells the two apart.
  EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, -9, 0), 0);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_SYSCOLOR);
  EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, -51, 0), 0);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_SYSCOLOR);
}

// In each byte 0xF0 and 0xAA meet in all four bit pairs, so two different mixes cannot give the
// same result by chance. FM_OR gives 0xFA, FM_XOR 0x5A, FM_AND 0xA0 and FM_SUBTRACT 0x0A. M cuts
// off the top byte that the complement sets in 32 bits, as a surface pixel holds only 24 bits of
// colour.
TEST_F(PlatformGpiColour, ForegroundMixesCombineColourAndDestination) {
  constexpr uint32_t S = 0xF0F0F0, D = 0xAAAAAA, M = 0xFFFFFF;
  const struct {
    LONG mix;
    uint32_t expected;
  } cases[] = {
      {FM_OR, S | D},
      {FM_OVERPAINT, S},
      {FM_DEFAULT, S},
      {FM_XOR, S ^ D},
      {FM_LEAVEALONE, D},
      {FM_AND, S & D},
      {FM_SUBTRACT, ~S & D},
      {FM_MASKSRCNOT, S & ~D & M},
      {FM_ZERO, 0},
      {FM_NOTMERGESRC, ~(S | D) & M},
      {FM_NOTXORSRC, ~(S ^ D) & M},
      {FM_INVERT, ~D & M},
      {FM_MERGESRCNOT, (S | ~D) & M},
      {FM_NOTCOPYSRC, ~S & M},
      {FM_MERGENOTSRC, (~S | D) & M},
      {FM_NOTMASKSRC, ~(S & D) & M},
      {FM_ONE, M},
  };
  ASSERT_TRUE(GpiSetColor(hps, static_cast<LONG>(S)));
  const POINTL p{0, 0};
  for (const auto& c : cases) {
    // The mix before has overwritten the pel, so the destination is put back each time.
    surface.SetPixel(0, 0, D);
    ASSERT_TRUE(GpiSetMix(hps, c.mix));
    ASSERT_EQ(GpiSetPel(hps, &p), GPI_OK);
    EXPECT_EQ(surface.Pixel(0, 0), c.expected) << "mix " << c.mix;
  }
  EXPECT_FALSE(GpiSetMix(hps, 3));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_MIX_ATTR);
  // The background takes a smaller set of mixes: FM_INVERT passed as a foreground mix above but is
  // refused here.
  EXPECT_FALSE(GpiSetBackMix(hps, FM_INVERT));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_BACKGROUND_MIX_ATTR);
}

}  // namespace
}  // namespace pm::gpi::test
