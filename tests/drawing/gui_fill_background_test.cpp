// GuiFillBackground on painted windows: the pixels on the headless screen after painting show the
// colour from the window's parameter (template or set), its owner's, or the dialog background.
#include "gui_color.h"
#include "platform_test.h"
#include "pm_dialog.h"
#include "pm_gpi.h"
#include "pm_presparam.h"

namespace {

constexpr HMODULE kFillModule = 91;  // fill_background_test.rc
constexpr ULONG kFillDialog = 100;

MRESULT FillProbeProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  GuiFillBackground(hwnd, hps);
  WinEndPaint(hps);
  return 0;
}

class DrawingFillBackground : public pm::harness::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab(), "FillProbe", FillProbeProc, 0, 0));
  }
  HWND CreateProbe(HWND owner = 0) {
    return WinCreateWindow(HWND_DESKTOP, "FillProbe", "", WS_VISIBLE, 300, 300, 30, 20, owner, HWND_TOP, 1, nullptr,
                           nullptr);
  }
  // The screen pixels of the window's corners and centre once everything is painted; all the same.
  uint32_t PaintedColour(HWND window) {
    driver().RunUntilIdle();
    RECTL rect;
    WinQueryWindowRect(window, &rect);
    const POINTL points[] = {{0, 0}, {rect.xRight - 1, rect.yTop - 1}, {rect.xRight / 2, rect.yTop / 2}};
    uint32_t first = 0;
    for (size_t i = 0; i < std::size(points); ++i) {
      POINTL p = points[i];
      WinMapWindowPoints(window, HWND_DESKTOP, &p, 1);
      const uint32_t pixel = backend().ScreenPixel(p.x, p.y);
      if (i == 0) first = pixel;
      EXPECT_EQ(pixel, first) << "point " << i;
    }
    return first;
  }
};

TEST_F(DrawingFillBackground, TemplateParametersAndTheOwnersColourFillTheItems) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, 0, WinDefDlgProc, kFillModule, kFillDialog, nullptr);
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(PaintedColour(WinWindowFromID(dialog, 1)), 0xCCCCCCu);
  EXPECT_EQ(PaintedColour(WinWindowFromID(dialog, 2)), 0x3366CCu);  // the dialog's, through the owner
  EXPECT_EQ(PaintedColour(WinWindowFromID(dialog, 3)), 0xFF0000u);  // the index form
}

TEST_F(DrawingFillBackground, AParameterSetOnTheWindowOrItsOwnerFillsIt) {
  const HWND owner = CreateProbe();
  const LONG ownerColour = 0x3366CC;
  ASSERT_TRUE(WinSetPresParam(owner, PP_BACKGROUNDCOLOR, sizeof ownerColour, &ownerColour));
  const HWND probe = CreateProbe(owner);
  EXPECT_EQ(PaintedColour(probe), 0x3366CCu);
  const LONG own = 0xCCCCCC;
  ASSERT_TRUE(WinSetPresParam(probe, PP_BACKGROUNDCOLOR, sizeof own, &own));
  ASSERT_TRUE(WinInvalidateRect(probe, nullptr, FALSE));  // the probe does not repaint by itself
  EXPECT_EQ(PaintedColour(probe), 0xCCCCCCu);
}

TEST_F(DrawingFillBackground, WithoutParameterTheDialogBackgroundFillsIt) {
  EXPECT_EQ(PaintedColour(CreateProbe()),
            static_cast<uint32_t>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0)));
}

TEST_F(DrawingFillBackground, TheFillSwitchesThePresentationSpaceToRgb) {
  const HWND probe = CreateProbe();
  const HPS hps = WinGetPS(probe);
  EXPECT_TRUE(GuiFillBackground(probe, hps));
  EXPECT_TRUE(GpiSetColor(hps, 0x123456));  // an RGB value, not an index
  WinReleasePS(hps);
}

}  // namespace
