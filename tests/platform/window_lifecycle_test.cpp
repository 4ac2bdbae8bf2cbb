// Creation and destruction of window trees, classes, window words, the tree queries, and the
// failures that invalid handles give.
#include <cstring>

#include "wm_test_support.h"

namespace pm::harness {
namespace {

using PlatformWindowLifecycleTest = WindowManagerTest;

TEST_F(PlatformWindowLifecycleTest, CreatingAndDestroyingATreeSendsCreateSizeShowAndDestroyParentFirst) {
  MessageRecorder recorder;
  recorder.Ignore(WM_ADJUSTWINDOWPOS);
  const HWND parent = Create(HWND_DESKTOP, 10, 10, 200, 100);
  const HWND first = Create(parent, 0, 0, 50, 50, WS_VISIBLE, 1);
  const HWND second = Create(parent, 60, 0, 50, 50, 0, 2);
  EXPECT_TRUE(recorder.Matches(MessageSequence{"creating a parent and its children",
                                               {{WM_CREATE, Sent, parent},
                                                {WM_SIZE, Sent, parent, Shorts(0, 0), Shorts(200, 100)},
                                                {WM_WINDOWPOSCHANGED, Sent, parent},
                                                {WM_SHOW, Sent, parent, 1},
                                                {WM_CREATE, Sent, first},
                                                {WM_SIZE, Sent, first, Shorts(0, 0), Shorts(50, 50)},
                                                {WM_WINDOWPOSCHANGED, Sent, first},
                                                {WM_SHOW, Sent, first, 1},
                                                {WM_CREATE, Sent, second},
                                                {WM_SIZE, Sent, second}}}))
      << recorder.Describe();

  recorder.Clear();
  EXPECT_TRUE(WinDestroyWindow(parent));
  // The window first, then its children from the top of the z-order down.
  EXPECT_TRUE(recorder.Matches(
      MessageSequence{"destroying a parent: itself, then its children from the top down",
                      {{WM_DESTROY, Sent, parent}, {WM_DESTROY, Sent, second}, {WM_DESTROY, Sent, first}}}))
      << recorder.Describe();
  for (HWND gone : {parent, first, second}) EXPECT_FALSE(WinIsWindow(hab(), gone));
}

TEST_F(PlatformWindowLifecycleTest, CreateStructAndControlDataReachWmCreateAndANonZeroAnswerRefusesCreation) {
  int controlData = 42;
  bool refuse = false;
  CREATESTRUCT seen{};
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 10, 10, 0);
  OnMessage([&](HWND, ULONG msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
    if (msg != WM_CREATE) return std::nullopt;
    EXPECT_EQ(PVOIDFROMMP(mp1), &controlData);
    seen = *static_cast<CREATESTRUCT*>(PVOIDFROMMP(mp2));
    return MRFROMLONG(refuse ? TRUE : FALSE);
  });
  const HWND hwnd =
      WinCreateWindow(HWND_DESKTOP, "Probe", "Hello", 0, 1, 2, 3, 4, owner, HWND_TOP, 77, &controlData, nullptr);
  ASSERT_NE(hwnd, 0u);
  EXPECT_EQ(seen.x, 1);
  EXPECT_EQ(seen.y, 2);
  EXPECT_EQ(seen.cx, 3);
  EXPECT_EQ(seen.cy, 4);
  EXPECT_EQ(seen.id, 77u);
  EXPECT_EQ(seen.hwndOwner, owner);
  EXPECT_STREQ(seen.pszText, "Hello");
  EXPECT_STREQ(seen.pszClass, "Probe");

  refuse = true;
  EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Probe", "", 0, 0, 0, 5, 5, 0, HWND_TOP, 1, &controlData, nullptr), 0u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_WINDOW_CREATE_REFUSED);
}

TEST_F(PlatformWindowLifecycleTest, AWindowThatSizesItselfInWmCreateGetsNoStaleSize) {
  // Sizing itself while being created (an automatic size) tells the window its new size; the
  // creation then sends no WM_SIZE with the size it was asked for.
  OnMessage([](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_CREATE) WinSetWindowPos(hwnd, 0, 0, 0, 36, 36, SWP_SIZE);
    return std::nullopt;
  });
  MessageRecorder recorder;
  recorder.Ignore(WM_ADJUSTWINDOWPOS);
  recorder.Ignore(WM_WINDOWPOSCHANGED);
  const HWND hwnd = Create(HWND_DESKTOP, 10, 10, 68, 32, 0);
  EXPECT_TRUE(recorder.Matches(
      MessageSequence{"a window that sizes itself while it is created",
                      {{WM_CREATE, Sent, hwnd}, {WM_SIZE, Sent, hwnd, Shorts(68, 32), Shorts(36, 36)}}}))
      << recorder.Describe();
  SWP swp{};
  WinQueryWindowPos(hwnd, &swp);
  EXPECT_EQ(swp.cx, 36);
  EXPECT_EQ(swp.cy, 36);
}

TEST_F(PlatformWindowLifecycleTest, OwnedFramesAreDestroyedWithTheirOwnerOtherOwnedWindowsLoseTheOwner) {
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", 0, 0, 0, 50, 50, owner, HWND_TOP, 1, nullptr, nullptr);
  const HWND plain = Create(HWND_DESKTOP, 0, 0, 10, 10, 0, 2, owner);
  ASSERT_TRUE(frame && plain);
  EXPECT_EQ(WinQueryWindow(frame, QW_OWNER), owner);
  WinDestroyWindow(owner);
  EXPECT_FALSE(WinIsWindow(hab(), frame));
  ASSERT_TRUE(WinIsWindow(hab(), plain));
  EXPECT_EQ(WinQueryWindow(plain, QW_OWNER), 0u);
}

TEST_F(PlatformWindowLifecycleTest, TreeQueriesFollowZOrderParentAndOwner) {
  const HWND parent = Create(HWND_DESKTOP, 0, 0, 100, 100);
  const HWND a = Create(parent, 0, 0, 10, 10, 0, 1);
  const HWND b = Create(parent, 0, 0, 10, 10, 0, 2);  // on top of a
  const HWND c = WinCreateWindow(parent, "Probe", "", 0, 0, 0, 1, 1, 0, HWND_BOTTOM, 3, nullptr, nullptr);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP), b);
  EXPECT_EQ(WinQueryWindow(b, QW_NEXT), a);
  EXPECT_EQ(WinQueryWindow(a, QW_NEXT), c);
  EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), c);
  EXPECT_EQ(WinQueryWindow(c, QW_PREV), a);
  EXPECT_EQ(WinQueryWindow(a, QW_PARENT), parent);
  EXPECT_EQ(WinQueryWindow(parent, QW_PARENT), WinQueryDesktopWindow(hab(), 0));
  EXPECT_EQ(WinWindowFromID(parent, 3), c);
  EXPECT_EQ(WinWindowFromID(parent, 9), 0u);
  EXPECT_TRUE(WinIsChild(c, parent));
  EXPECT_FALSE(WinIsChild(parent, c));

  // The enumeration is a snapshot of the immediate children; a window destroyed meanwhile is skipped.
  const HENUM henum = WinBeginEnumWindows(parent);
  EXPECT_EQ(WinGetNextWindow(henum), b);
  WinDestroyWindow(a);
  EXPECT_EQ(WinGetNextWindow(henum), c);
  EXPECT_EQ(WinGetNextWindow(henum), 0u);
  EXPECT_TRUE(WinEndEnumWindows(henum));

  // Reparenting moves the window to the top of its new parent; a window never goes below itself.
  const HWND other = Create(HWND_DESKTOP, 0, 0, 100, 100, 0);
  EXPECT_TRUE(WinSetParent(c, other, FALSE));
  EXPECT_EQ(WinQueryWindow(other, QW_TOP), c);
  EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), b);
  EXPECT_FALSE(WinSetParent(parent, parent, FALSE));
  EXPECT_TRUE(WinSetOwner(c, parent));
  EXPECT_EQ(WinQueryWindow(c, QW_OWNER), parent);
  const HWND object = WinQueryObjectWindow(HWND_DESKTOP);
  EXPECT_NE(object, 0u);
  EXPECT_NE(object, WinQueryDesktopWindow(hab(), 0));
  EXPECT_EQ(WinQueryWindow(HWND_OBJECT, QW_PARENT), 0u);
}

TEST_F(PlatformWindowLifecycleTest, WindowWordsClassInfoAndSubclassing) {
  const HWND hwnd = Create(HWND_DESKTOP, 0, 0, 10, 10, WS_TABSTOP, 0x1234);
  int data = 0;
  EXPECT_TRUE(WinSetWindowPtr(hwnd, QWL_USER, &data));
  EXPECT_EQ(WinQueryWindowPtr(hwnd, QWL_USER), &data);
  EXPECT_TRUE(WinSetWindowULong(hwnd, 8, 0xCAFEF00D));
  EXPECT_EQ(WinQueryWindowULong(hwnd, 8), 0xCAFEF00Du);
  EXPECT_EQ(WinQueryWindowUShort(hwnd, 8), 0xF00D);
  EXPECT_EQ(WinQueryWindowUShort(hwnd, QWS_ID), 0x1234);
  EXPECT_EQ(WinQueryWindowULong(hwnd, QWL_STYLE), WS_TABSTOP);
  EXPECT_TRUE(WinSetWindowUShort(hwnd, QWS_FLAGS, FF_DLGDISMISSED));
  EXPECT_EQ(WinQueryWindowUShort(hwnd, QWS_FLAGS), FF_DLGDISMISSED);
  EXPECT_TRUE(WinSetWindowULong(hwnd, QWL_HWNDFOCUSSAVE, hwnd));
  EXPECT_EQ(WinQueryWindowULong(hwnd, QWL_HWNDFOCUSSAVE), hwnd);
  // Past the class's 16 bytes: refused.
  EXPECT_FALSE(WinSetWindowULong(hwnd, 13, 1));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_PARAMETER_OUT_OF_RANGE);
  EXPECT_EQ(WinQueryWindowPtr(hwnd, 9), nullptr);

  CLASSINFO info{};
  ASSERT_TRUE(WinQueryClassInfo(hab(), "Probe", &info));
  EXPECT_EQ(info.cbWindowData, 16u);
  EXPECT_EQ(info.pfnWindowProc, &WindowManagerTest::ProbeProc);
  ASSERT_TRUE(WinQueryClassInfo(hab(), WC_BUTTON, &info));
  EXPECT_TRUE(info.flClassStyle & CS_PUBLIC);
  EXPECT_EQ(info.cbWindowData, sizeof(void*));
  EXPECT_FALSE(WinQueryClassInfo(hab(), "NoSuchClass", &info));
  EXPECT_FALSE(WinRegisterClass(hab(), WC_FRAME, &WindowManagerTest::ProbeProc, 0, 0));

  const HWND frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "x", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr, nullptr);
  char name[10];
  EXPECT_EQ(WinQueryClassName(frame, sizeof name, name), 2);
  EXPECT_STREQ(name, "#1");

  static int subclassed = 0;
  const PFNWP previous = WinSubclassWindow(hwnd, [](HWND h, ULONG m, MPARAM a, MPARAM b) -> MRESULT {
    if (m == WM_USER) ++subclassed;
    return WinDefWindowProc(h, m, a, b);
  });
  EXPECT_EQ(previous, &WindowManagerTest::ProbeProc);
  WinSendMsg(hwnd, WM_USER, MPVOID, MPVOID);
  EXPECT_EQ(subclassed, 1);
}

TEST_F(PlatformWindowLifecycleTest, TextOfPredefinedClassesGoesThroughWindowParams) {
  const HWND frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Title", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr, nullptr);
  char buffer[4];
  EXPECT_EQ(WinQueryWindowTextLength(frame), 5);
  EXPECT_EQ(WinQueryWindowText(frame, sizeof buffer, buffer), 3);  // bounded, terminated
  EXPECT_STREQ(buffer, "Tit");
  EXPECT_TRUE(WinSetWindowText(frame, "New"));
  char whole[16];
  EXPECT_EQ(WinQueryWindowText(frame, sizeof whole, whole), 3);
  EXPECT_STREQ(whole, "New");
}

// Every call with a handle that is not a window fails with PMERR_INVALID_HWND and does not crash;
// a destroyed window's handle stays invalid even after its slot is reused.
TEST_F(PlatformWindowLifecycleTest, InvalidHandlesFailWithInvalidHwnd) {
  const HWND stale = Create(HWND_DESKTOP, 0, 0, 1, 1, 0);
  WinDestroyWindow(stale);
  const HWND reused = Create(HWND_DESKTOP, 0, 0, 1, 1, 0);
  ASSERT_NE(reused, stale);
  SWP swp;
  RECTL rect;
  char text[8];
  const std::vector<std::pair<const char*, std::function<bool(HWND)>>> calls = {
      {"WinDestroyWindow", [](HWND h) { return WinDestroyWindow(h) != 0; }},
      {"WinSendMsg", [](HWND h) { return WinSendMsg(h, WM_USER, MPVOID, MPVOID) != nullptr; }},
      {"WinPostMsg", [](HWND h) { return WinPostMsg(h, WM_USER, MPVOID, MPVOID) != 0; }},
      {"WinSetWindowPos", [](HWND h) { return WinSetWindowPos(h, 0, 0, 0, 1, 1, SWP_SIZE) != 0; }},
      {"WinQueryWindowPos", [&](HWND h) { return WinQueryWindowPos(h, &swp) != 0; }},
      {"WinQueryWindowRect", [&](HWND h) { return WinQueryWindowRect(h, &rect) != 0; }},
      {"WinShowWindow", [](HWND h) { return WinShowWindow(h, TRUE) != 0; }},
      {"WinEnableWindow", [](HWND h) { return WinEnableWindow(h, FALSE) != 0; }},
      {"WinSetWindowULong", [](HWND h) { return WinSetWindowULong(h, QWL_USER, 1) != 0; }},
      {"WinQueryWindow", [](HWND h) { return WinQueryWindow(h, QW_PARENT) != 0; }},
      {"WinSetParent", [](HWND h) { return WinSetParent(h, HWND_DESKTOP, FALSE) != 0; }},
      {"WinQueryWindowText", [&](HWND h) { return WinQueryWindowText(h, sizeof text, text) != 0; }},
      {"WinSetFocus", [](HWND h) { return WinSetFocus(HWND_DESKTOP, h) != 0; }},
      {"WinStartTimer", [this](HWND h) { return WinStartTimer(hab(), h, 1, 10) != 0; }},
      {"WinInvalidateRect", [](HWND h) { return WinInvalidateRect(h, nullptr, FALSE) != 0; }},
      {"WinProcessDlg", [](HWND h) { return WinProcessDlg(h) != DID_ERROR; }},
      {"WinSubclassWindow", [](HWND h) { return WinSubclassWindow(h, WinDefWindowProc) != nullptr; }},
  };
  // (0 is no error for every call: WinPostMsg posts to the queue with it, WinSetFocus clears the focus.)
  for (HWND bad : {stale, HWND(0x7FFFFFFF)}) {
    for (const auto& [name, call] : calls) {
      WinGetLastError(hab());
      EXPECT_FALSE(call(bad)) << name << " with " << bad;
      EXPECT_EQ(WinGetLastError(hab()), (SEVERITY_ERROR << 16) | PMERR_INVALID_HWND) << name << " with " << bad;
    }
  }
  EXPECT_FALSE(WinIsWindow(hab(), stale));
  EXPECT_EQ(WinGetLastError(hab()), 0u);  // reading the error clears it
}

}  // namespace
}  // namespace pm::harness
