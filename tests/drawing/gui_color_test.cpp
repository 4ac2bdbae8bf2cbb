// GuiQueryPresColor's order: own or inherited parameter, system colour, colour index.
#include "colour_parameter_fixture.h"
#include "gui_color.h"
#include "pm_gpi.h"

namespace {

using DrawingColour = ColourParameterTest;

TEST_F(DrawingColour, AParameterOfEitherFormOrOfAnOwnerComesFirst) {
  const HWND owner = Create();
  Set(owner, PP_FOREGROUNDCOLOR, 0x336699);
  const HWND own = Create(owner);
  Set(own, PP_FOREGROUNDCOLOR, 0x123456);
  const HWND byIndex = Create();
  Set(byIndex, PP_FOREGROUNDCOLORINDEX, CLR_RED);
  const HWND inheriting = Create(owner);
  for (const auto& [window, rgb] : {std::pair{own, 0x123456L}, {byIndex, 0xFF0000L}, {inheriting, 0x336699L}})
    EXPECT_EQ(GuiQueryPresColor(window, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, CLR_BLUE), rgb) << window;
}

TEST_F(DrawingColour, WithoutParameterTheFallbackIsASystemColourOrAnIndex) {
  const HWND window = Create();
  const struct {
    LONG fallback;
    LONG rgb;
  } cases[] = {
      {SYSCLR_DIALOGBACKGROUND, WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0)},
      {-10, WinQuerySysColor(HWND_DESKTOP, -10, 0)},
      {-50, WinQuerySysColor(HWND_DESKTOP, -50, 0)},
      {CLR_BLUE, 0x0000FF},
      {CLR_PALEGRAY, 0xCCCCCC},
      {-9, -9},  // neither: the fallback itself
      {-51, -51},
      {16, 16},  // beyond the default colour table
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuiQueryPresColor(window, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, c.fallback), c.rgb) << c.fallback;
  EXPECT_NE(cases[1].rgb, cases[0].rgb);  // -10 is a system colour of its own
}

}  // namespace
