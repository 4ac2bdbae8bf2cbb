// The frame: its controls and their layout, WinCalcFrameRect, the title bar, the system menu and
// the system commands.
#include <algorithm>

#include "frame_fixture.h"
#include "pm_dialog.h"
#include "pm_bitmap.h"
#include "pm_controls.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "screen/screen_backend.h"

namespace pm::harness {
namespace {

using PlatformCtlFrameTest = FrameTest;

RECTL WindowRect(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
}

TEST_F(PlatformCtlFrameTest, MakesTheControlsItsFlagsAskForAndStacksThemAboveTheClient) {
  for (ULONG id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX, FID_MENU, FID_CLIENT}) EXPECT_NE(Control(id), 0u) << id;
  char title[32] = {};
  WinQueryWindowText(Control(FID_TITLEBAR), sizeof title, title);
  EXPECT_STREQ(title, "Main");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(Control(FID_MINMAX), MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 2);

  // Size border 4, title strip 20 (system menu and two 20-pel buttons beside the title), action bar 20.
  EXPECT_EQ(WindowRect(Control(FID_SYSMENU)).xLeft, 4);
  const RECTL title_bar = WindowRect(Control(FID_TITLEBAR));
  EXPECT_EQ(title_bar.xLeft, 24);
  EXPECT_EQ(title_bar.xRight, 400 - 4 - 40);
  EXPECT_EQ(title_bar.yTop, 300 - 4);
  EXPECT_EQ(WindowRect(Control(FID_MENU)).yTop, title_bar.yBottom);
  const RECTL client = WindowRect(client_);
  EXPECT_EQ(client.yTop, WindowRect(Control(FID_MENU)).yBottom);

  // The client is where WinCalcFrameRect says, and follows a change of the frame's size.
  RECTL computed{0, 0, 400, 300};
  ASSERT_TRUE(WinCalcFrameRect(frame_, &computed, TRUE));
  EXPECT_EQ(client.xLeft, computed.xLeft);
  EXPECT_EQ(client.yBottom, computed.yBottom);
  EXPECT_EQ(client.xRight, computed.xRight);
  EXPECT_EQ(client.yTop, computed.yTop);
  WinSetWindowPos(frame_, 0, 0, 0, 200, 150, SWP_SIZE);
  EXPECT_EQ(WindowRect(client_).xRight, 196);
  EXPECT_EQ(WindowRect(client_).yTop, 150 - 4 - 20 - 20);
}

TEST_F(PlatformCtlFrameTest, CalcFrameRectGoesBothWaysForEachKindOfFrame) {
  struct Case {
    ULONG flags;
    RECTL insets;  // left, bottom, right, top
  };
  const Case cases[] = {
      {FCF_DLGBORDER, {3, 3, 3, 3}},
      {FCF_BORDER | FCF_TITLEBAR, {1, 1, 1, 21}},
      {FCF_SIZEBORDER | FCF_TITLEBAR | FCF_MENU, {4, 4, 4, 44}},
      {FCF_SYSMENU, {0, 0, 0, 20}},
      {0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    HWND client = 0;
    const HWND frame = CreateStandard(c.flags, &client);
    RECTL rect{10, 20, 210, 170};
    ASSERT_TRUE(WinCalcFrameRect(frame, &rect, TRUE)) << c.flags;
    EXPECT_EQ(rect.xLeft, 10 + c.insets.xLeft) << c.flags;
    EXPECT_EQ(rect.yBottom, 20 + c.insets.yBottom) << c.flags;
    EXPECT_EQ(rect.xRight, 210 - c.insets.xRight) << c.flags;
    EXPECT_EQ(rect.yTop, 170 - c.insets.yTop) << c.flags;
    ASSERT_TRUE(WinCalcFrameRect(frame, &rect, FALSE)) << c.flags;
    EXPECT_EQ(rect.xLeft, 10);
    EXPECT_EQ(rect.yBottom, 20);
    EXPECT_EQ(rect.xRight, 210);
    EXPECT_EQ(rect.yTop, 170);
    WinDestroyWindow(frame);
  }
  // A frame too small for its controls leaves no client.
  RECTL tiny{0, 0, 30, 30};
  EXPECT_FALSE(WinCalcFrameRect(frame_, &tiny, TRUE));
  EXPECT_FALSE(WinCalcFrameRect(frame_, nullptr, TRUE));
}

TEST_F(PlatformCtlFrameTest, TitleBarShowsActivationAndDraggingItMovesTheFrame) {
  const HWND title = Control(FID_TITLEBAR);
  EXPECT_TRUE(WinSendMsg(title, TBM_QUERYHILITE, MPVOID, MPVOID));
  driver().RunUntilIdle();
  SWP swp{};
  WinQueryWindowPos(title, &swp);
  POINTL corner{5, 5};
  WinMapWindowPoints(title, HWND_DESKTOP, &corner, 1);
  EXPECT_EQ(backend().ScreenPixel(corner.x, corner.y), 0x000080u);  // active title colour

  WinSetFocus(HWND_DESKTOP, 0);
  driver().RunUntilIdle();
  EXPECT_FALSE(WinSendMsg(title, TBM_QUERYHILITE, MPVOID, MPVOID));
  EXPECT_EQ(backend().ScreenPixel(corner.x, corner.y), 0xCCCCCCu);  // inactive title colour

  POINTL from{swp.cx / 2, swp.cy / 2};
  WinMapWindowPoints(title, HWND_DESKTOP, &from, 1);
  driver().Drag(ScreenPoint(from), ScreenPoint({from.x + 30, from.y - 20})).RunScript();
  const RECTL moved = WindowRect(frame_);
  EXPECT_EQ(moved.xLeft, 80);
  EXPECT_EQ(moved.yBottom, 30);
  EXPECT_EQ(moved.xRight - moved.xLeft, 400);
}

TEST_F(PlatformCtlFrameTest, SystemMenuCloseReachesTheClientAsClose) {
  const HWND sysMenu = Control(FID_SYSMENU);
  MENUITEM button{};
  ASSERT_TRUE(WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), &button));
  const HWND pullDown = button.hwndSubMenu;
  ASSERT_NE(pullDown, 0u);
  driver()
      .Click(ScreenPoint(ItemCentre(sysMenu, SC_SYSMENU)))
      .WaitUntil(WindowVisible(pullDown, "system menu"))
      .Do("read what it offers",
          [&] {
            const auto disabled = [&](USHORT id) {
              return SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMATTR, MPFROMSHORT(id), MPFROMSHORT(MIA_DISABLED))) !=
                     0;
            };
            EXPECT_TRUE(disabled(SC_RESTORE));  // neither minimized nor maximized
            EXPECT_FALSE(disabled(SC_MAXIMIZE));
            EXPECT_FALSE(disabled(SC_CLOSE));
          })
      .Click(ItemOf(pullDown, SC_CLOSE))
      .WaitUntil(Satisfied("pull-down closed", [&] { return !WinIsWindowVisible(pullDown); }))
      .RunScript();
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 1u) << recorder().Describe();
  EXPECT_EQ(commands[0].msg, WM_CLOSE);
  EXPECT_EQ(commands[0].kind, Posted);
}

TEST_F(PlatformCtlFrameTest, SystemKeysCloseAndMinimize) {
  driver().Press(VK_F4, screen::ModAlt).RunScript();
  ASSERT_EQ(Commands().size(), 1u) << recorder().Describe();
  EXPECT_EQ(Commands()[0].msg, WM_CLOSE);

  // The minimize button gives SC_MINIMIZE to the frame, which minimizes.
  driver().Click(ScreenPoint(ItemCentre(Control(FID_MINMAX), SC_MINIMIZE))).RunScript();
  EXPECT_TRUE(WinQueryWindowULong(frame_, QWL_STYLE) & WS_MINIMIZED);
}

TEST_F(PlatformCtlFrameTest, ActivatingTheFrameGivesTheFocusToTheClient) {
  HWND client = 0;
  const HWND frame = CreateStandard(FCF_TITLEBAR, &client);  // never focused: no saved focus
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, frame));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
}

TEST_F(PlatformCtlFrameTest, KeepsIconAndTextAndLeavesQwlUserToTheApplication) {
  int applicationData = 0;
  ASSERT_TRUE(WinSetWindowPtr(frame_, QWL_USER, &applicationData));
  EXPECT_EQ(WinQueryWindowPtr(frame_, QWL_USER), &applicationData);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(frame_, WM_QUERYICON, MPVOID, MPVOID)), 0u);
  EXPECT_TRUE(WinSendMsg(frame_, WM_SETICON, MPFROMLONG(0x1234), MPVOID));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(frame_, WM_QUERYICON, MPVOID, MPVOID)), 0x1234u);
  WinSetWindowText(frame_, "Renamed");
  char title[32] = {};
  WinQueryWindowText(Control(FID_TITLEBAR), sizeof title, title);
  EXPECT_STREQ(title, "Renamed");
}

const screen::TopLevelWindow* ShownAs(const screen::HeadlessBackend& backend, HWND hwnd) {
  for (const screen::TopLevelWindow& w : backend.TopLevelWindows())
    if (w.window == hwnd) return &w;
  return nullptr;
}

// The desktop's task bar shows a frame with its icon: the picture of the pointer WM_SETICON gave.
TEST_F(PlatformCtlFrameTest, ShowsTheScreenTheIconItWasGivenAndNoneWithout) {
  const HWND other = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE | SS_ICON, 0, 0, 32, 32, 0, HWND_TOP, 2,
                                     nullptr, nullptr);
  driver().RunUntilIdle();
  ASSERT_NE(ShownAs(backend(), frame_), nullptr);
  EXPECT_EQ(ShownAs(backend(), frame_)->icon.width, 0);

  const HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONWARNING, FALSE);
  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(icon, &info));
  BITMAPINFOHEADER2 colour{};
  colour.cbFix = sizeof colour;
  ASSERT_TRUE(GpiQueryBitmapInfoHeader(info.hbmColor, &colour));
  WinSendMsg(frame_, WM_SETICON, MPFROMLONG(icon), MPVOID);
  WinSendMsg(other, SM_SETHANDLE, MPFROMLONG(icon), MPVOID);  // an icon shown, not a frame's icon
  driver().RunUntilIdle();
  const screen::PointerImage& shown = ShownAs(backend(), frame_)->icon;
  EXPECT_EQ(shown.width, static_cast<LONG>(colour.cx));
  EXPECT_EQ(shown.height, static_cast<LONG>(colour.cy));
  EXPECT_EQ(shown.pixels.size(), size_t(colour.cx) * colour.cy);
  EXPECT_NE(std::count(shown.modes.begin(), shown.modes.end(), screen::PointerImage::Paint), 0);
  EXPECT_EQ(ShownAs(backend(), other)->icon.width, 0);

  WinSendMsg(frame_, WM_SETICON, MPFROMLONG(0), MPVOID);
  driver().RunUntilIdle();
  EXPECT_EQ(ShownAs(backend(), frame_)->icon.width, 0);
}

// Dismisses with the command's id and source (id in the low, source in the high 16 bits).
MRESULT CommandDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    WinDismissDlg(hwnd, SHORT1FROMMP(mp1) | ULONG{SHORT1FROMMP(mp2)} << 12);
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(PlatformCtlFrameTest, DialogFromATemplateTakesCommandsFromItsMenuAndAccelerators) {
  ULONG result = 0;
  driver().WaitForWindow("Options").Press(VK_F6);
  driver().Run([&] {
    result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, &CommandDialogProc, FRAME_TEST_MODULE, ID_DIALOG, nullptr);
  });
  EXPECT_EQ(result, ULONG{ID_RESET} | ULONG{CMDSRC_ACCELERATOR} << 12);
  driver().WaitForWindow("Options").PressCharacter('o', screen::ModAlt).PressCharacter('r', 0);
  driver().Run([&] {
    result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, &CommandDialogProc, FRAME_TEST_MODULE, ID_DIALOG, nullptr);
  });
  EXPECT_EQ(result, ULONG{ID_RESET} | ULONG{CMDSRC_MENU} << 12);
}

}  // namespace
}  // namespace pm::harness
