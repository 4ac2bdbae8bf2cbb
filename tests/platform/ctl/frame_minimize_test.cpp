// Minimizing a frame: to PM's own icon on a bare desktop, which a double click or its system menu
// restores; to the desktop's icon where a window manager keeps minimized windows, which the desktop
// brings back. And what a frame without the buttons for it refuses.
#include <algorithm>
#include <utility>
#include <vector>

#include "frame_fixture.h"

namespace pm::harness {
namespace {

class PlatformCtlFrameMinimizeTest : public FrameTest {
 protected:
  RECTL Rect(HWND hwnd) const {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  }
  bool Minimized() const { return WinQueryWindowULong(frame_, QWL_STYLE) & WS_MINIMIZED; }
  const screen::TopLevelWindow* Listed(HWND hwnd) {
    for (const screen::TopLevelWindow& w : backend().TopLevelWindows())
      if (w.window == hwnd) return &w;
    return nullptr;
  }
  static screen::InputEvent DesktopRequest(screen::InputEvent::Kind kind, HWND window) {
    screen::InputEvent e;
    e.kind = kind;
    e.window = window;
    return e;
  }
  HWND SystemPullDown() const {
    MENUITEM button{};
    WinSendMsg(Control(FID_SYSMENU), MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), &button);
    return button.hwndSubMenu;
  }
  Target IconCentre() const { return CentreOf(Control(FID_SYSMENU)); }

  static constexpr RECTL kWhole{50, 50, 450, 350};
};

TEST_F(PlatformCtlFrameMinimizeTest, OwnIconShowsTheSystemMenuAloneAndADoubleClickRestoresTheFrameWhole) {
  WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  driver().RunUntilIdle();
  ASSERT_TRUE(Minimized());
  const LONG icon = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
  EXPECT_EQ(Rect(frame_).xRight - Rect(frame_).xLeft, icon);
  // The icon is the system menu button, the whole tile; no clipped title or client shows in it.
  const RECTL sysMenu = Rect(Control(FID_SYSMENU));
  EXPECT_EQ(sysMenu.xRight - sysMenu.xLeft, icon);
  for (const ULONG id : {FID_TITLEBAR, FID_MINMAX, FID_MENU, FID_CLIENT}) {
    const RECTL r = Rect(Control(id));
    EXPECT_TRUE(r.xRight == r.xLeft || r.yTop == r.yBottom) << "frame control " << id;
  }
  EXPECT_FALSE(Listed(frame_)->iconified);  // PM shows the icon itself

  driver().DoubleClick(IconCentre()).WaitUntil(Satisfied("restored", [&] { return !Minimized(); })).RunScript();
  const RECTL whole = Rect(frame_);
  EXPECT_EQ(whole.xLeft, kWhole.xLeft);
  EXPECT_EQ(whole.yBottom, kWhole.yBottom);
  EXPECT_EQ(whole.xRight, kWhole.xRight);
  EXPECT_EQ(whole.yTop, kWhole.yTop);
  EXPECT_GT(Rect(Control(FID_CLIENT)).xRight, Rect(Control(FID_CLIENT)).xLeft);
  EXPECT_FALSE(WinIsWindowVisible(SystemPullDown()));
}

TEST_F(PlatformCtlFrameMinimizeTest, OwnIconOpensTheSystemMenuOnAClickAndItsRestoreBringsTheFrameBack) {
  WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  driver().RunUntilIdle();
  const HWND pullDown = SystemPullDown();
  driver()
      .Click(IconCentre())
      .WaitUntil(WindowVisible(pullDown, "system menu of the icon"))
      .Do("read what it offers",
          [&] {
            const auto disabled = [&](USHORT id) {
              return SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMATTR, MPFROMSHORT(id), MPFROMSHORT(MIA_DISABLED))) !=
                     0;
            };
            EXPECT_FALSE(disabled(SC_RESTORE));
            EXPECT_TRUE(disabled(SC_MINIMIZE));
          })
      .Click(ItemOf(pullDown, SC_RESTORE))
      .WaitUntil(Satisfied("restored", [&] { return !Minimized(); }))
      .RunScript();
  EXPECT_EQ(Rect(frame_).xRight - Rect(frame_).xLeft, kWhole.xRight - kWhole.xLeft);
}

TEST_F(PlatformCtlFrameMinimizeTest, WhereTheDesktopIconifiesTheFrameKeepsItsRectangleAndFollowsTheDesktop) {
  backend().SetDesktopIconifies(true);
  driver().Click(ScreenPoint(ItemCentre(Control(FID_MINMAX), SC_MINIMIZE))).RunScript();
  ASSERT_TRUE(Minimized());
  const RECTL kept = Rect(frame_);
  EXPECT_EQ(kept.xRight - kept.xLeft, kWhole.xRight - kWhole.xLeft);
  EXPECT_EQ(kept.yTop - kept.yBottom, kWhole.yTop - kWhole.yBottom);
  ASSERT_NE(Listed(frame_), nullptr);
  EXPECT_TRUE(Listed(frame_)->iconified);
  EXPECT_TRUE(Listed(frame_)->minimizable);

  // Its task-bar entry brings it back: restored as by its system menu, repainted whole, no longer an
  // icon on the desktop.
  backend().ClearPresentations();
  MessageRecorder frameMessages;
  frameMessages.Watch(frame_);
  driver()
      .Do("the desktop restores it",
          [&] { backend().Inject(DesktopRequest(screen::InputEvent::Kind::RestoreRequest, frame_)); })
      .WaitUntil(Satisfied("restored", [&] { return !Minimized(); }))
      .RunScript();
  std::vector<std::pair<ULONG, MessageKind>> positioning;
  for (const RecordedMessage& m : frameMessages.messages())
    if (m.msg == WM_SYSCOMMAND || m.msg == WM_ADJUSTWINDOWPOS || m.msg == WM_WINDOWPOSCHANGED)
      positioning.push_back({m.msg, m.kind});
  EXPECT_EQ(positioning, (std::vector<std::pair<ULONG, MessageKind>>{
                             {WM_SYSCOMMAND, Input}, {WM_ADJUSTWINDOWPOS, Sent}, {WM_WINDOWPOSCHANGED, Sent}}))
      << frameMessages.Describe();
  EXPECT_EQ(frameMessages.messages().front().mp1, Shorts(SC_RESTORE, 0));
  EXPECT_FALSE(Listed(frame_)->iconified);
  const auto& shown = backend().Presentations();
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& p) {
    return p.dirty.xRight - p.dirty.xLeft == kWhole.xRight - kWhole.xLeft &&
           p.dirty.yTop - p.dirty.yBottom == kWhole.yTop - kWhole.yBottom;
  }));

  // The user iconifies it through the desktop: PM minimizes it too.
  driver()
      .Do("the desktop iconifies it",
          [&] { backend().Inject(DesktopRequest(screen::InputEvent::Kind::MinimizeRequest, frame_)); })
      .WaitUntil(Satisfied("minimized", [&] { return Minimized(); }))
      .RunScript();
  EXPECT_TRUE(Listed(frame_)->iconified);
}

TEST_F(PlatformCtlFrameMinimizeTest, FrameWithoutTheButtonsIsNeitherMinimizedNorMaximized) {
  HWND client = 0;
  const HWND dialog = CreateStandard(FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, &client);
  driver().RunUntilIdle();
  const RECTL before = Rect(dialog);
  // A double click on the title bar asks to maximize; the system menu offers neither command.
  driver().DoubleClick(CentreOf(WinWindowFromID(dialog, FID_TITLEBAR))).RunScript();
  for (const USHORT command : {SC_MAXIMIZE, SC_MINIMIZE})
    WinSendMsg(dialog, WM_SYSCOMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  driver().RunUntilIdle();
  EXPECT_FALSE(WinQueryWindowULong(dialog, QWL_STYLE) & (WS_MAXIMIZED | WS_MINIMIZED));
  const RECTL after = Rect(dialog);
  EXPECT_EQ(after.xRight - after.xLeft, before.xRight - before.xLeft);
  EXPECT_EQ(after.yTop - after.yBottom, before.yTop - before.yBottom);
  ASSERT_NE(Listed(dialog), nullptr);
  EXPECT_FALSE(Listed(dialog)->minimizable);
  EXPECT_TRUE(Listed(frame_)->minimizable);
}

}  // namespace
}  // namespace pm::harness
