// Operations on whole windows through references: focus, client area, restore, minimise,
// maximise, activation, capture, and the screen's size.
#include <gtest/gtest.h>

#include "pm_frame.h"
#include "runtime_controls_fixture.h"

namespace kestrova::test {
namespace {

// Calls the runtime's Gui functions on the fixture's main window and entry field, then checks each
// effect with Presentation Manager's own queries, so a wrong handle or style bit shows up outside
// the layer under test. The tests share no state beyond what the fixture provides.
class WindowOperationsTest : public ControlsTest {};

TEST_F(WindowOperationsTest, ClientRectIsTheFramesClientAreaInItsOwnCoordinates) {
  // None of the four can rightly be -1, so an output the call leaves unset fails the comparison.
  int32_t x = -1, y = -1, cx = -1, cy = -1;
  EXPECT_TRUE(GuiClientRect(&mainDef_, &x, &y, &cx, &cy));
  RECTL client{};
  WinQueryWindowRect(mainDef_.hwndFrame, &client);
  // TRUE turns a frame rectangle into its client rectangle. The frame's own rectangle starts at
  // 0,0, so xLeft becomes the border's width.
  WinCalcFrameRect(mainDef_.hwndFrame, &client, TRUE);
  EXPECT_EQ(
      (std::vector<int32_t>{x, y, cx, cy}),
      (std::vector<int32_t>{client.xLeft, client.yBottom, client.xRight - client.xLeft, client.yTop - client.yBottom}));
  EXPECT_GT(x, 0) << "inside the border";
  EXPECT_GT(cx, 0);
}

TEST_F(WindowOperationsTest, MinimiseMaximiseRestoreAndActivate) {
  GuiActivateWindow(&mainDef_);
  EXPECT_TRUE(WinIsWindowVisible(mainDef_.hwndFrame)) << "activation shows a hidden window";
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), mainDef_.hwndFrame);
  const ULONG minimized = WS_MINIMIZED, maximized = WS_MAXIMIZED;
  GuiMinimizeWindow(&mainDef_);
  EXPECT_TRUE(WinQueryWindowULong(mainDef_.hwndFrame, QWL_STYLE) & minimized);
  GuiRestoreWindow(&mainDef_);
  EXPECT_FALSE(WinQueryWindowULong(mainDef_.hwndFrame, QWL_STYLE) & (minimized | maximized));
  GuiMaximizeWindow(&mainDef_);
  EXPECT_TRUE(WinQueryWindowULong(mainDef_.hwndFrame, QWL_STYLE) & maximized);
}

TEST_F(WindowOperationsTest, FocusAndCaptureGoToTheReferencedWindow) {
  WinShowWindow(mainDef_.hwndFrame, TRUE);
  GuiActivateWindow(&mainDef_);
  const GuiControl entry = Control(CTL_ENTRY);
  EXPECT_TRUE(GuiSetFocus(&entry));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), entry.hwndFrame);
  EXPECT_TRUE(GuiCaptureMouse(&entry));
  // Focus is expected on the control's hwndFrame, but capture on its hwndClient.
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), entry.hwndClient);
  WinSetCapture(HWND_DESKTOP, 0);
}

TEST_F(WindowOperationsTest, ScreenSizeIsTheSystemsInPixels) {
  EXPECT_EQ(GuiScreenWidth(), WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  EXPECT_EQ(GuiScreenHeight(), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  // The literals pin the size itself; the comparisons above would hold for any screen.
  EXPECT_EQ(GuiScreenWidth(), 1024) << "the headless screen";
  EXPECT_EQ(GuiScreenHeight(), 768);
}

}  // namespace
}  // namespace kestrova::test
