// Loading makes a window taller when a control of its template reaches above the client area that
// this platform's border, title bar and menu leave, and leaves a window whose controls fit as it is.
#include <gtest/gtest.h>

#include <cstring>

#include "pm_dialog.h"
#include "pm_frame.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

// One template and what loading it should do. The type name also decides which definition is
// loaded and where the controls are found.
struct FitCase {
  const char* name;
  ULONG templateId;
  const char* typeName;
  ULONG reachingControl;  // 0: every control fits
  // Lets a failing test print the case's name instead of the bytes of the struct.
  friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }
};

class FrameFitTest : public RuntimeWindowTest, public testing::WithParamInterface<FitCase> {};

bool IsFrameType(const FitCase& c) { return std::strcmp(c.typeName, "Frame") == 0; }

SWP PosOf(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return swp;
}

RECTL ClientAreaOf(HWND frame) {
  RECTL area{};
  WinQueryWindowRect(frame, &area);
  // With TRUE the calculation goes from the frame's rectangle to the client area inside it, in the
  // frame's own coordinates.
  WinCalcFrameRect(frame, &area, TRUE);
  return area;
}

// A window's rectangle in the coordinates of `frame`.
RECTL InFrame(HWND window, HWND frame) {
  RECTL rect{};
  WinQueryWindowRect(window, &rect);
  // A RECTL is laid out as two points, lower left and upper right, so both corners are mapped in
  // one call with a count of 2.
  WinMapWindowPoints(window, frame, reinterpret_cast<PPOINTL>(&rect), 2);
  return rect;
}

// A "Frame" keeps its controls in the client window, while a dialog has them directly under its
// frame.
HWND ControlOf(HWND frame, const FitCase& c) {
  return WinWindowFromID(IsFrameType(c) ? WinWindowFromID(frame, FID_CLIENT) : frame, c.reachingControl);
}

TEST_P(FrameFitTest, GrowsTheFrameByTheOverflowOnlyKeepingItsOrigin) {
  const FitCase& c = GetParam();
  // The window as the platform alone lays out the template, its frame controls formatted.
  const HWND plain = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, RUNTIME_WINDOW_TEST_MODULE, c.templateId, nullptr);
  ASSERT_NE(plain, 0u);
  WinSendMsg(plain, WM_UPDATEFRAME, MPVOID, MPVOID);
  const SWP before = PosOf(plain);
  RECTL controlBefore{};
  if (c.reachingControl) controlBefore = InFrame(ControlOf(plain, c), plain);
  // Coordinates grow upwards from the bottom left, so a control is too high when its top exceeds
  // the area's top. With a control top of 130 and an area top of 110 the overflow is 20, and a
  // frame 150 high must become 170. When every control fits, the zero rectangle makes this number
  // meaningless, and the test returns before using it.
  const LONG overflow = controlBefore.yTop - ClientAreaOf(plain).yTop;
  WinDestroyWindow(plain);

  GuiWindowDef& def = IsFrameType(c) ? mainDef_ : dialogDef_;
  Define(def, c.templateId, c.typeName);
  ASSERT_EQ(GuiLoadWindow(&def, GuiDesktopDef()), 1);
  const HWND frame = def.hwndFrame;
  const SWP after = PosOf(frame);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.cx, before.cx);
  if (!c.reachingControl) {
    EXPECT_EQ(after.cy, before.cy) << "every control fits";
    return;
  }
  // Guards the test itself: a template that fits on this platform would let the comparison below
  // pass or fail for the wrong reason.
  ASSERT_GT(overflow, 0) << "the template's control reaches above the client area";
  EXPECT_EQ(after.cy, before.cy + overflow);

  const RECTL area = ClientAreaOf(frame), control = InFrame(ControlOf(frame, c), frame);
  EXPECT_EQ(control.yBottom, controlBefore.yBottom) << "the control keeps its place from the bottom";
  EXPECT_GE(control.xLeft, area.xLeft);
  EXPECT_GE(control.yBottom, area.yBottom);
  EXPECT_LE(control.xRight, area.xRight);
  EXPECT_LE(control.yTop, area.yTop);
  // Only a "Frame" has a separate client window that must follow the new height.
  if (IsFrameType(c)) {
    const RECTL client = InFrame(def.hwndClient, frame);
    EXPECT_EQ(client.yTop, area.yTop) << "the client fills the taller client area";
    EXPECT_EQ(client.yBottom, area.yBottom);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, FrameFitTest,
    testing::Values(FitCase{"FrameThatFits", WIN_MAIN, "Frame", 0}, FitCase{"DialogThatFits", WIN_DIALOG, "Dialog", 0},
                    FitCase{"FrameReachingAbove", WIN_TALL_FRAME, "Frame", CTL_TOP},
                    FitCase{"DialogWithAHiddenControlReachingAbove", WIN_TALL_DIALOG, "Dialog", CTL_TOP}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrova::test
