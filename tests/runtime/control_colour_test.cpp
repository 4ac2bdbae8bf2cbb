// A control's own colour parameters: read without inheritance, set and removed, the background
// stored as the screen's nearest colour.
#include "../drawing/colour_parameter_fixture.h"
#include "control_reference.h"
#include "gui_control_color.h"
#include "pm_gpi.h"

namespace {

using ControlColourTest = ColourParameterTest;

// The tests put colour parameters on probe windows and read them back through GuiGetControlColor,
// which considers the control's own parameters only. The value -1 has two roles: as a result it
// means that the control has no such colour of its own, and as an argument to GuiSetControlColor
// it removes the colour.
TEST_F(ControlColourTest, AControlsOwnColourIsReadNotAnInheritedOne) {
  const HWND owner = Create();
  Set(owner, PP_BACKGROUNDCOLOR, 0x336699);
  const GuiControl control = ControlReference(Create(owner), "Static Text");
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), -1);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), -1);
  Set(control.hwndClient, PP_FOREGROUNDCOLOR, 0x00ABCDEF);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), 0xABCDEF);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLORINDEX), -1);
}

TEST_F(ControlColourTest, ABackgroundIsStoredAsTheScreensNearestColour) {
  const GuiControl control = ControlReference(Create(), "Static Text");
  EXPECT_TRUE(GuiSetControlColor(&control, PP_BACKGROUNDCOLOR, 0x123456));
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), 0x123456);  // 24 bits: every colour
  // With fewer colour bits the screen can no longer show 0x123456 exactly. The assertion below
  // makes sure of that, since otherwise rounding could not be observed.
  backend().SetColourBits(16);
  const HPS screen = WinGetScreenPS(HWND_DESKTOP);
  const LONG nearest = GpiQueryNearestColor(screen, 0, 0x123456);
  WinReleasePS(screen);
  ASSERT_NE(nearest, 0x123456);
  EXPECT_TRUE(GuiSetControlColor(&control, PP_BACKGROUNDCOLOR, 0x123456));
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), nearest);
  EXPECT_TRUE(GuiSetControlColor(&control, PP_FOREGROUNDCOLOR, 0x123456));
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), 0x123456);  // stored exactly

  // Removing the background must leave the foreground as it was.
  EXPECT_TRUE(GuiSetControlColor(&control, PP_BACKGROUNDCOLOR, -1));
  EXPECT_EQ(GuiGetControlColor(&control, PP_BACKGROUNDCOLOR), -1);
  EXPECT_EQ(GuiGetControlColor(&control, PP_FOREGROUNDCOLOR), 0x123456);
}

}  // namespace
