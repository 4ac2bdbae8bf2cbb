// The control font and colour operations release the presentation spaces they take.
#include "control_reference.h"
#include "gui_control_color.h"
#include "gui_control_font.h"
#include "platform_test.h"
#include "pm_presparam.h"
#include "presentation_spaces.h"
#include "scoped_text.h"

namespace {

using ControlPresentationSpacesTest = pm::harness::PlatformTest;
using pm::harness::LivePresentationSpaces;

// The number of live presentation spaces is taken before a font is read and a background colour
// set on a multi-line entry, and must be the same after each call.
TEST_F(ControlPresentationSpacesTest, NoneIsLeftBehind) {
  const HWND window = WinCreateWindow(HWND_DESKTOP, WC_MLE, "", 0, 0, 0, 40, 20, 0, HWND_TOP, 1, nullptr, nullptr);
  const GuiControl mle = ControlReference(window, "Multi-Line Entry");
  // The count is taken after the window exists, so whatever its creation uses belongs to the
  // baseline.
  const size_t before = LivePresentationSpaces();

  ScopedText font;
  GuiGetControlFont(font.get(), &mle);
  EXPECT_EQ(LivePresentationSpaces(), before) << "GuiGetControlFont";
  GuiSetControlColor(&mle, PP_BACKGROUNDCOLOR, 0x123456);
  EXPECT_EQ(LivePresentationSpaces(), before) << "GuiSetControlColor";
}

}  // namespace
