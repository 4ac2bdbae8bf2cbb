// GuiQueryPresColor's order (own or inherited parameter, system colour, colour index) and a control's
// own colour parameters.
#include "control_reference.h"
#include "gui_color.h"
#include "platform_test.h"
#include "pm_gpi.h"
#include "pm_presparam.h"

namespace {

class DrawingColor : public pm::harness::PlatformTest {
 protected:
  HWND Create(HWND owner = 0) {
    return WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 40, 20, owner, HWND_TOP, 1, nullptr, nullptr);
  }
  static void Set(HWND window, ULONG attribute, LONG value) {
    ASSERT_TRUE(WinSetPresParam(window, attribute, sizeof value, &value));
  }
};

TEST_F(DrawingColor, AParameterOfEitherFormOrOfAnOwnerComesFirst) {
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

TEST_F(DrawingColor, WithoutParameterTheFallbackIsASystemColourOrAnIndex) {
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
      {-9, -9},     // neither: the fallback itself
      {-51, -51},
      {16, 16},     // beyond the default colour table
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuiQueryPresColor(window, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, c.fallback), c.rgb) << c.fallback;
  EXPECT_NE(cases[1].rgb, cases[0].rgb);  // -10 is a system colour of its own
}

TEST_F(DrawingColor, AControlsOwnColourIsReadNotAnInheritedOne) {
  const HWND owner = Create();
  Set(owner, PP_BACKGROUNDCOLOR, 0x336699);
  const GuiControl control = ControlReference(Create(owner), "Static Text");
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), -1);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), -1);
  Set(control.hwndClient, PP_FOREGROUNDCOLOR, 0x00ABCDEF);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), 0xABCDEF);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLORINDEX), -1);
}

TEST_F(DrawingColor, ABackgroundIsStoredAsTheScreensNearestColour) {
  const GuiControl control = ControlReference(Create(), "Static Text");
  EXPECT_TRUE(GuiSetControlColor(&control, PP_BACKGROUNDCOLOR, 0x123456));
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), 0x123456);  // 24 bits: every colour
  backend().SetColorBits(16);
  const HPS screen = WinGetScreenPS(HWND_DESKTOP);
  const LONG nearest = GpiQueryNearestColor(screen, 0, 0x123456);
  WinReleasePS(screen);
  ASSERT_NE(nearest, 0x123456);
  EXPECT_TRUE(GuiSetControlColor(&control, PP_BACKGROUNDCOLOR, 0x123456));
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), nearest);
  EXPECT_TRUE(GuiSetControlColor(&control, PP_FOREGROUNDCOLOR, 0x123456));
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), 0x123456);  // stored exactly

  EXPECT_TRUE(GuiSetControlColor(&control, PP_BACKGROUNDCOLOR, -1));
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), -1);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), 0x123456);
}

}  // namespace
