// Moving and sizing a frame: from the system menu with the cursor keys, by dragging its size
// border, within the limits of WM_QUERYTRACKINFO; and WinTrackRect itself.
#include <string>
#include <vector>

#include "frame_fixture.h"

namespace pm::harness {
namespace {

RECTL WindowRect(HWND hwnd) {
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  return {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
}

void ExpectRect(const RECTL& actual, const RECTL& expected, const std::string& what) {
  EXPECT_EQ(actual.xLeft, expected.xLeft) << what;
  EXPECT_EQ(actual.yBottom, expected.yBottom) << what;
  EXPECT_EQ(actual.xRight, expected.xRight) << what;
  EXPECT_EQ(actual.yTop, expected.yTop) << what;
}

// The pointer's position moved by (dx, dy), found when the step runs.
Target PointerOffset(LONG dx, LONG dy) {
  return Target{"pointer offset", [dx, dy]() -> std::optional<POINTL> {
                  POINTL p{};
                  WinQueryPointerPos(HWND_DESKTOP, &p);
                  return POINTL{p.x + dx, p.y + dy};
                }};
}

// A point of the frame (frame coordinates) on the screen.
POINTL OnScreen(HWND frame, POINTL p) {
  WinMapWindowPoints(frame, HWND_DESKTOP, &p, 1);
  return p;
}

class PlatformCtlFrameTrackTest : public FrameTest {
 protected:
  // Opens the system menu and chooses `command` from it.
  ScriptDriver& ChooseFromSystemMenu(USHORT command) {
    const HWND sysMenu = Control(FID_SYSMENU);
    MENUITEM button{};
    WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), &button);
    return driver()
        .Click(ScreenPoint(ItemCentre(sysMenu, SC_SYSMENU)))
        .WaitUntil(WindowVisible(button.hwndSubMenu, "system menu"))
        .Click(ItemOf(button.hwndSubMenu, command));
  }

  bool SystemMenuItemEnabled(HWND frame, USHORT id) {
    const HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
    WinSendMsg(frame, WM_INITMENU, MPFROMSHORT(SC_SYSMENU), MPFROMHWND(sysMenu));
    return !SHORT1FROMMR(WinSendMsg(sysMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMSHORT(MIA_DISABLED)));
  }
};

TEST_F(PlatformCtlFrameTrackTest, SystemMenuOffersMoveAndSizeWhenTheFrameCanDoThem) {
  struct Case {
    ULONG flags;
    ULONG state;  // SWP_MAXIMIZE, SWP_MINIMIZE or 0
    bool move, size;
  };
  const Case cases[] = {
      {kStandardFlags, 0, true, true},
      {kStandardFlags, SWP_MAXIMIZE, false, false},
      {kStandardFlags, SWP_MINIMIZE, true, false},
      {FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 0, true, false},
  };
  for (const Case& c : cases) {
    HWND client = 0;
    const HWND frame = CreateStandard(c.flags, &client);
    if (c.state) WinSetWindowPos(frame, 0, 0, 0, 0, 0, c.state);
    EXPECT_EQ(SystemMenuItemEnabled(frame, SC_MOVE), c.move) << c.flags << " " << c.state;
    EXPECT_EQ(SystemMenuItemEnabled(frame, SC_SIZE), c.size) << c.flags << " " << c.state;
    WinDestroyWindow(frame);
  }
}

TEST_F(PlatformCtlFrameTrackTest, KeyboardMoveFromTheSystemMenuAndThePointerTakingOver) {
  ChooseFromSystemMenu(SC_MOVE)
      .Press(VK_RIGHT)
      .Press(VK_RIGHT)
      .Press(VK_UP)
      .WaitForQueueIdle()
      .Do("read the frame while tracking",
          [&] {
            ExpectRect(WindowRect(frame_), {66, 58, 466, 358}, "after the keys (8 pels a key)");
          })
      .MoveTo(PointerOffset(-30, 10))
      .Press(VK_NEWLINE)
      .RunScript();
  ExpectRect(WindowRect(frame_), {36, 68, 436, 368}, "after the pointer and Enter");
  // The tracking is over: the keys reach the client again.
  recorder().Clear();
  driver().Press(VK_RIGHT).RunScript();
  EXPECT_EQ(WindowRect(frame_).xLeft, 36);
  bool clientGotKey = false;
  for (const RecordedMessage& m : recorder().messages()) clientGotKey |= m.msg == WM_CHAR;
  EXPECT_TRUE(clientGotKey) << recorder().Describe();
}

TEST_F(PlatformCtlFrameTrackTest, KeyboardSizeChoosesEdgesByTheFirstKeyOfEachAxis) {
  // Right picks the right edge, Down the bottom one; Left then moves the right edge back.
  ChooseFromSystemMenu(SC_SIZE)
      .Press(VK_RIGHT)
      .Press(VK_RIGHT)
      .Press(VK_DOWN)
      .Press(VK_LEFT)
      .Press(VK_NEWLINE)
      .RunScript();
  ExpectRect(WindowRect(frame_), {50, 42, 458, 350}, "frame");
  // The frame formatted its controls for the new size.
  EXPECT_EQ(WindowRect(client_).xRight, 408 - 4);
  EXPECT_EQ(WindowRect(Control(FID_TITLEBAR)).yTop, 308 - 4);
}

TEST_F(PlatformCtlFrameTrackTest, EscapeCancelsAndPutsTheFrameBack) {
  for (USHORT command : {SC_MOVE, SC_SIZE}) {
    // Alt+F4 means nothing while tracking: the tracking takes every key.
    ChooseFromSystemMenu(command).Press(VK_LEFT).Press(VK_DOWN).Press(VK_F4, screen::ModAlt).Press(VK_ESC).RunScript();
    ExpectRect(WindowRect(frame_), {50, 50, 450, 350}, command == SC_MOVE ? "move" : "size");
    EXPECT_EQ(WindowRect(client_).xRight, 400 - 4);
  }
  EXPECT_TRUE(Commands().empty()) << recorder().Describe();
}

TEST_F(PlatformCtlFrameTrackTest, DraggingTheSizeBorderMovesTheEdgesUnderThePointer) {
  struct Case {
    const char* where;
    POINTL press;  // frame coordinates
    LONG dx, dy;
    RECTL expected;
  };
  const Case cases[] = {
      {"right border", {398, 150}, 30, 15, {50, 50, 480, 350}},
      {"top border", {200, 298}, -10, 20, {50, 50, 450, 370}},
      {"bottom left corner", {1, 1}, -20, -10, {30, 40, 450, 350}},
      {"top right corner along the top", {390, 299}, 10, 10, {50, 50, 460, 360}},
      {"left border near the bottom", {2, 20}, 10, 10, {60, 60, 450, 350}},
  };
  MessageRecorder frameMessages;
  frameMessages.Watch(frame_);
  for (const Case& c : cases) {
    WinSetWindowPos(frame_, 0, 50, 50, 400, 300, SWP_MOVE | SWP_SIZE);
    frameMessages.Clear();
    const POINTL from = OnScreen(frame_, c.press);
    driver().Drag(ScreenPoint(from), ScreenPoint({from.x + c.dx, from.y + c.dy})).RunScript();
    ExpectRect(WindowRect(frame_), c.expected, c.where);
    bool changed = false;
    for (const RecordedMessage& m : frameMessages.messages()) changed |= m.msg == WM_WINDOWPOSCHANGED;
    EXPECT_TRUE(changed) << c.where << "\n" << frameMessages.Describe();
    EXPECT_EQ(WindowRect(client_).xRight, c.expected.xRight - c.expected.xLeft - 4) << c.where;
  }
  // A press inside the frame's controls sizes nothing.
  WinSetWindowPos(frame_, 0, 50, 50, 400, 300, SWP_MOVE | SWP_SIZE);
  const POINTL inside = OnScreen(frame_, {200, 100});
  driver().Drag(ScreenPoint(inside), ScreenPoint({inside.x + 20, inside.y + 20})).RunScript();
  ExpectRect(WindowRect(frame_), {50, 50, 450, 350}, "client");
}

PFNWP g_standardFrameProc = nullptr;

// A frame that asks for a larger minimum size than its own.
MRESULT LargerMinimumFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const MRESULT answer = g_standardFrameProc(hwnd, msg, mp1, mp2);
  if (msg == WM_QUERYTRACKINFO) static_cast<TRACKINFO*>(PVOIDFROMMP(mp2))->ptlMinTrackSize = {300, 200};
  return answer;
}

TEST_F(PlatformCtlFrameTrackTest, DraggingACornerStopsAtTheMinimumTrackSize) {
  const auto dragTopRightCornerInwards = [&] {
    const POINTL corner = OnScreen(frame_, {398, 298});
    driver().Drag(ScreenPoint(corner), ScreenPoint({corner.x - 380, corner.y - 280})).RunScript();
  };
  // The frame's own minimum leaves room for its title strip.
  dragTopRightCornerInwards();
  const RECTL smallest = WindowRect(frame_);
  EXPECT_EQ(smallest.xLeft, 50);
  EXPECT_EQ(smallest.yBottom, 50);
  EXPECT_LT(smallest.xRight - smallest.xLeft, 400);
  const RECTL title = WindowRect(Control(FID_TITLEBAR));
  EXPECT_GT(title.xRight, title.xLeft);
  EXPECT_GE(WindowRect(Control(FID_MENU)).yBottom, 4);

  // A subclass that answers WM_QUERYTRACKINFO with a larger minimum is held to it. (The press comes
  // at once at the same place: a double click, which drags all the same.)
  g_standardFrameProc = WinSubclassWindow(frame_, &LargerMinimumFrameProc);
  WinSetWindowPos(frame_, 0, 50, 50, 400, 300, SWP_MOVE | SWP_SIZE);
  dragTopRightCornerInwards();
  ExpectRect(WindowRect(frame_), {50, 50, 350, 250}, "subclassed");
}

TEST_F(PlatformCtlFrameTrackTest, TrackRectKeepsTheRectangleInsideItsBoundary) {
  TRACKINFO info{};
  info.cxKeyboard = info.cyKeyboard = 10;
  info.rclTrack = {20, 20, 120, 70};
  info.rclBoundary = {0, 0, 200, 200};
  info.ptlMinTrackSize = {10, 10};
  info.ptlMaxTrackSize = {1000, 1000};
  struct Case {
    ULONG fs;
    std::vector<USHORT> keys;
    BOOL accepted;
    RECTL expected;
  };
  const Case cases[] = {
      {TF_MOVE | TF_ALLINBOUNDARY, {VK_LEFT, VK_LEFT, VK_LEFT, VK_UP, VK_NEWLINE}, TRUE, {0, 30, 100, 80}},
      {TF_RIGHT | TF_ALLINBOUNDARY, std::vector<USHORT>(12, VK_RIGHT), TRUE, {0, 30, 200, 80}},
      {TF_LEFT, {VK_RIGHT, VK_RIGHT, VK_ESC}, FALSE, {0, 30, 200, 80}},
  };
  for (const Case& c : cases) {
    info.fs = c.fs;
    for (USHORT key : c.keys) driver().Press(key);
    if (c.keys.back() != VK_ESC && c.keys.back() != VK_NEWLINE) driver().Press(VK_ENTER);
    BOOL accepted = !c.accepted;
    driver().Run([&] { accepted = WinTrackRect(HWND_DESKTOP, 0, &info); });
    EXPECT_EQ(accepted, c.accepted) << c.fs;
    ExpectRect(info.rclTrack, c.expected, std::to_string(c.fs));
  }
  EXPECT_FALSE(WinTrackRect(HWND_DESKTOP, 0, nullptr));
}

}  // namespace
}  // namespace pm::harness
