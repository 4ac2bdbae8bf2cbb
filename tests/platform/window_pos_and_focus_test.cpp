// Show, move and size in PM's order; focus and activation across frames.
#include "wm_test_support.h"

namespace pm::harness {
namespace {

using PlatformWindowPosTest = WindowManagerTest;

TEST_F(PlatformWindowPosTest, ShowMoveAndSizeSendAdjustThenPosChangedWithSizeAndShow) {
  const HWND hwnd = Create(HWND_DESKTOP, 0, 0, 10, 10, 0);
  MessageRecorder recorder;
  recorder.Watch(hwnd);
  ASSERT_TRUE(WinSetWindowPos(hwnd, 0, 5, 6, 30, 40, SWP_MOVE | SWP_SIZE | SWP_SHOW));
  EXPECT_TRUE(recorder.Matches(MessageSequence{"moving, sizing and showing a window",
                                               {{WM_ADJUSTWINDOWPOS, Sent, hwnd},
                                                {WM_WINDOWPOSCHANGED, Sent, hwnd},
                                                {WM_SIZE, Sent, hwnd, Shorts(10, 10), Shorts(30, 40)},
                                                {WM_SHOW, Sent, hwnd, 1}}}))
      << recorder.Describe();
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(hwnd, &swp));
  EXPECT_EQ((std::vector<LONG>{swp.x, swp.y, swp.cx, swp.cy}), (std::vector<LONG>{5, 6, 30, 40}));

  // Nothing that changes nothing is reported; SWP_NOADJUST skips the adjustment; a move alone
  // gives no WM_SIZE.
  recorder.Clear();
  WinSetWindowPos(hwnd, 0, 5, 6, 30, 40, SWP_MOVE | SWP_SIZE | SWP_NOADJUST | SWP_SHOW);
  WinSetWindowPos(hwnd, 0, 7, 6, 0, 0, SWP_MOVE | SWP_NOADJUST);
  WinShowWindow(hwnd, FALSE);
  EXPECT_TRUE(recorder.Matches(MessageSequence{
      "positions without adjustment, then hiding",
      {{WM_WINDOWPOSCHANGED, Sent, hwnd}, {WM_WINDOWPOSCHANGED, Sent, hwnd}, {WM_SHOW, Sent, hwnd, 0}}}))
      << recorder.Describe();
}

TEST_F(PlatformWindowPosTest, AdjustWindowPosMayChangeTheRequestAndVisibilityFollowsAncestors) {
  const HWND parent = Create(HWND_DESKTOP, 100, 100, 200, 200);
  const HWND child = Create(parent, 10, 20, 30, 30);
  OnMessage([](HWND, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_ADJUSTWINDOWPOS) static_cast<SWP*>(PVOIDFROMMP(mp1))->cx = 50;  // a minimum width
    return std::nullopt;
  });
  WinSetWindowPos(child, 0, 0, 0, 5, 5, SWP_SIZE);
  RECTL rect;
  WinQueryWindowRect(child, &rect);
  EXPECT_EQ(rect.xRight, 50);
  EXPECT_EQ(rect.yTop, 5);

  POINTL point{1, 2};
  WinMapWindowPoints(child, HWND_DESKTOP, &point, 1);
  EXPECT_EQ(point.x, 111);
  EXPECT_EQ(point.y, 122);

  EXPECT_TRUE(WinIsWindowVisible(child));
  WinShowWindow(parent, FALSE);
  EXPECT_FALSE(WinIsWindowVisible(child));
  EXPECT_TRUE(WinQueryWindowULong(child, QWL_STYLE) & WS_VISIBLE);
  WinEnableWindowUpdate(parent, TRUE);
  EXPECT_TRUE(WinIsWindowVisible(child));

  // Z-order: bringing the bottom sibling to the top.
  const HWND upper = Create(parent, 0, 0, 5, 5);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP), upper);
  WinSetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP), child);
}

TEST_F(PlatformWindowPosTest, MaximizeAndRestoreRememberTheRestoreRectangle) {
  const HWND hwnd = Create(HWND_DESKTOP, 10, 20, 100, 50);
  WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
  SWP swp;
  WinQueryWindowPos(hwnd, &swp);
  EXPECT_EQ(swp.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  EXPECT_TRUE(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_MAXIMIZED);
  EXPECT_EQ(WinQueryWindowUShort(hwnd, QWS_CXRESTORE), 100);
  WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_RESTORE);
  WinQueryWindowPos(hwnd, &swp);
  EXPECT_EQ((std::vector<LONG>{swp.x, swp.y, swp.cx, swp.cy}), (std::vector<LONG>{10, 20, 100, 50}));
  EXPECT_FALSE(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_MAXIMIZED);
}

TEST_F(PlatformWindowPosTest, EnablingSendsWmEnableOnlyOnChange) {
  const HWND hwnd = Create(HWND_DESKTOP, 0, 0, 10, 10);
  MessageRecorder recorder;
  recorder.Watch(hwnd);
  WinEnableWindow(hwnd, FALSE);
  WinEnableWindow(hwnd, FALSE);
  EXPECT_FALSE(WinIsWindowEnabled(hwnd));
  WinEnableWindow(hwnd, TRUE);
  EXPECT_TRUE(recorder.Matches(
      MessageSequence{"disabling twice, then enabling", {{WM_ENABLE, Sent, hwnd, 0}, {WM_ENABLE, Sent, hwnd, 1}}}))
      << recorder.Describe();
}

using PlatformFocusTest = WindowManagerTest;

TEST_F(PlatformFocusTest, FocusMovingWithinAFrameAndAcrossFramesSendsPmSequence) {
  const HWND frameA = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND a1 = Create(frameA, 0, 0, 10, 10);
  const HWND a2 = Create(frameA, 20, 0, 10, 10);
  const HWND frameB = Create(HWND_DESKTOP, 200, 0, 100, 100);
  const HWND b1 = Create(frameB, 0, 0, 10, 10);
  MessageRecorder recorder;
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, a1));
  // Each WM_FOCUSCHANGE goes on up to the top-level window from the child's default procedure.
  EXPECT_TRUE(recorder.Matches(MessageSequence{"the focus into a frame",
                                               {{WM_FOCUSCHANGE, Sent, a1, 0, Shorts(TRUE, 0)},
                                                {WM_FOCUSCHANGE, Sent, frameA, 0, Shorts(TRUE, 0)},
                                                {WM_ACTIVATE, Sent, frameA, 1, frameA},
                                                {WM_SETSELECTION, Sent, a1, 1},
                                                {WM_SETFOCUS, Sent, a1, 0, 1}}}))
      << recorder.Describe();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frameA);

  recorder.Clear();
  WinSetFocus(HWND_DESKTOP, a2);  // same frame: no activation change
  EXPECT_TRUE(recorder.Matches(MessageSequence{"the focus within a frame",
                                               {{WM_FOCUSCHANGE, Sent, a1, a2, Shorts(FALSE, 0)},
                                                {WM_FOCUSCHANGE, Sent, frameA, a2, Shorts(FALSE, 0)},
                                                {WM_SETSELECTION, Sent, a1, 0},
                                                {WM_SETFOCUS, Sent, a1, a2, 0},
                                                {WM_FOCUSCHANGE, Sent, a2, a1, Shorts(TRUE, 0)},
                                                {WM_FOCUSCHANGE, Sent, frameA, a1, Shorts(TRUE, 0)},
                                                {WM_SETSELECTION, Sent, a2, 1},
                                                {WM_SETFOCUS, Sent, a2, a1, 1}}}))
      << recorder.Describe();

  recorder.Clear();
  WinSetFocus(HWND_DESKTOP, b1);  // across frames: A deactivates, B activates
  EXPECT_TRUE(recorder.Matches(MessageSequence{"the focus across frames",
                                               {{WM_FOCUSCHANGE, Sent, a2},
                                                {WM_FOCUSCHANGE, Sent, frameA},
                                                {WM_SETSELECTION, Sent, a2, 0},
                                                {WM_ACTIVATE, Sent, frameA, 0, frameA},
                                                {WM_SETFOCUS, Sent, a2, b1, 0},
                                                {WM_FOCUSCHANGE, Sent, b1},
                                                {WM_FOCUSCHANGE, Sent, frameB},
                                                {WM_ACTIVATE, Sent, frameB, 1, frameB},
                                                {WM_SETSELECTION, Sent, b1, 1},
                                                {WM_SETFOCUS, Sent, b1, a2, 1}}}))
      << recorder.Describe();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b1);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frameB);
  EXPECT_TRUE(WinQueryWindowUShort(frameB, QWS_FLAGS) & FF_ACTIVE);
  EXPECT_FALSE(WinQueryWindowUShort(frameA, QWS_FLAGS) & FF_ACTIVE);

  // Activating A again gives the focus back to the window it had when it was deactivated.
  EXPECT_EQ(WinQueryWindowULong(frameA, QWL_HWNDFOCUSSAVE), a2);
  WinSetActiveWindow(HWND_DESKTOP, frameA);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), a2);

  // Destroying the active frame passes the activation to the other one, with its saved focus; with
  // no frame left, nothing keeps the focus.
  WinDestroyWindow(frameA);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frameB);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b1);
  WinDestroyWindow(frameB);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), 0u);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), 0u);
}

TEST_F(PlatformFocusTest, FocusChangeClimbsToTheTopLevelWindowAndNotToItsOwner) {
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND dialog = Create(HWND_DESKTOP, 20, 20, 50, 50, WS_VISIBLE, 0, owner);
  const HWND panel = Create(dialog, 0, 0, 40, 40);
  const HWND item = Create(panel, 0, 0, 10, 10);
  MessageRecorder recorder;
  WinSetFocus(HWND_DESKTOP, item);
  std::vector<HWND> heard;
  for (const RecordedMessage& m : recorder.messages())
    if (m.msg == WM_FOCUSCHANGE) heard.push_back(m.hwnd);
  EXPECT_EQ(heard, (std::vector<HWND>{item, panel, dialog}));
}

TEST_F(PlatformFocusTest, HidingTheActiveWindowActivatesItsOwnerBeforeOthers) {
  const HWND other = Create(HWND_DESKTOP, 300, 0, 100, 100);
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND ownerChild = Create(owner, 0, 0, 10, 10);
  const HWND dialog = Create(HWND_DESKTOP, 20, 20, 50, 50, WS_VISIBLE, 0, owner);
  WinSetFocus(HWND_DESKTOP, ownerChild);
  WinSetActiveWindow(HWND_DESKTOP, dialog);
  ASSERT_EQ(WinQueryActiveWindow(HWND_DESKTOP), dialog);
  WinShowWindow(dialog, FALSE);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), owner);  // not `other`, although it stands above
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ownerChild);

  // A disabled owner cannot take it: the topmost other window does.
  WinShowWindow(dialog, TRUE);
  WinSetActiveWindow(HWND_DESKTOP, dialog);
  WinEnableWindow(owner, FALSE);
  WinSetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  WinShowWindow(dialog, FALSE);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), other);
}

TEST_F(PlatformFocusTest, CaptureIsSetQueriedAndReleased) {
  const HWND hwnd = Create(HWND_DESKTOP, 0, 0, 10, 10);
  EXPECT_TRUE(WinSetCapture(HWND_DESKTOP, hwnd));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), hwnd);
  EXPECT_TRUE(WinSetCapture(HWND_DESKTOP, 0));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_FALSE(WinSetCapture(hwnd, hwnd));  // the first argument must be the desktop
}

}  // namespace
}  // namespace pm::harness
