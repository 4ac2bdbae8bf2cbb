// The scripted driver against the real window manager: pointer and key gestures arrive as the
// messages a window procedure expects, waits end or fail with their description, time passes
// through timers, and modal loops run the script.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pm_win.h"
#include "platform_test.h"

namespace pm::harness {
namespace {

struct Received {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
};
std::vector<Received> received;  // what ProbeProcedure saw, for the current test only

constexpr ULONG kDismissOnClick = 0x0001;  // window word 0: behaviour flags

MRESULT ProbeProcedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_BUTTON1DOWN:
    case WM_BUTTON1UP:
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON2DOWN:
    case WM_CHAR:
    case WM_TIMER:
      received.push_back({hwnd, msg, mp1, mp2});
      if (msg == WM_BUTTON1UP && (WinQueryWindowULong(hwnd, 0) & kDismissOnClick)) WinDismissDlg(hwnd, 7);
      return MRFROMLONG(TRUE);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

class PlatformHarnessDriver : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    received.clear();
    ASSERT_TRUE(WinRegisterClass(hab(), "HarnessProbe", ProbeProcedure, 0, sizeof(ULONG)));
  }
  HWND Probe(const char* text, LONG x, LONG y, LONG cx, LONG cy, ULONG flags = 0) {
    const HWND hwnd =
        WinCreateWindow(HWND_DESKTOP, "HarnessProbe", text, WS_VISIBLE, x, y, cx, cy, 0, HWND_TOP, 1, nullptr, nullptr);
    EXPECT_NE(hwnd, 0u);
    WinSetWindowULong(hwnd, 0, flags);
    return hwnd;
  }
  std::vector<Received> Only(ULONG msg) const {
    std::vector<Received> out;
    for (const Received& r : received)
      if (r.msg == msg) out.push_back(r);
    return out;
  }
  // The characters of the key-down WM_CHARs that carry one.
  std::string TypedCharacters() const {
    std::string out;
    for (const Received& r : Only(WM_CHAR)) {
      const USHORT flags = SHORT1FROMMP(r.mp1);
      if ((flags & KC_CHAR) && !(flags & KC_KEYUP)) out += static_cast<char>(CHAR1FROMMP(r.mp2));
    }
    return out;
  }
};

TEST_F(PlatformHarnessDriver, ClicksArriveAtWindowCoordinates) {
  const HWND probe = Probe("probe", 200, 100, 100, 80);
  driver().Click(PointIn(probe, {10, 20})).Advance(1000).Click(CentreOf(probe), screen::MouseButton::Right);
  driver().RunScript();

  ASSERT_EQ(Only(WM_BUTTON1DOWN).size(), 1u);
  ASSERT_EQ(Only(WM_BUTTON1UP).size(), 1u);
  for (const Received& r : {Only(WM_BUTTON1DOWN)[0], Only(WM_BUTTON1UP)[0]}) {
    EXPECT_EQ(r.hwnd, probe);
    EXPECT_EQ(SHORT1FROMMP(r.mp1), 10);
    EXPECT_EQ(SHORT2FROMMP(r.mp1), 20);
  }
  ASSERT_EQ(Only(WM_BUTTON2DOWN).size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(Only(WM_BUTTON2DOWN)[0].mp1), 50);
  EXPECT_EQ(SHORT2FROMMP(Only(WM_BUTTON2DOWN)[0].mp1), 40);
  EXPECT_TRUE(driver().ScriptFinished());
}

TEST_F(PlatformHarnessDriver, ClicksWithoutTimeBetweenMakeADoubleClick) {
  const HWND probe = Probe("probe", 0, 0, 50, 50);
  driver().DoubleClick(CentreOf(probe)).RunScript();
  EXPECT_EQ(Only(WM_BUTTON1DOWN).size(), 1u);
  EXPECT_EQ(Only(WM_BUTTON1DBLCLK).size(), 1u);
  EXPECT_EQ(Only(WM_BUTTON1UP).size(), 2u);
}

TEST_F(PlatformHarnessDriver, DragPressesMovesAndReleasesAlongTheWay) {
  const HWND probe = Probe("probe", 100, 100, 100, 100);
  driver().Drag(PointIn(probe, {10, 10}), PointIn(probe, {50, 30})).RunScript();
  ASSERT_EQ(Only(WM_BUTTON1DOWN).size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(Only(WM_BUTTON1DOWN)[0].mp1), 10);
  const std::vector<Received> moves = Only(WM_MOUSEMOVE);
  ASSERT_GE(moves.size(), 3u) << "moves on the way, not one jump";
  EXPECT_EQ(SHORT1FROMMP(moves[moves.size() - 2].mp1), 40) << "a step before the end";
  EXPECT_EQ(SHORT1FROMMP(moves.back().mp1), 50);
  ASSERT_EQ(Only(WM_BUTTON1UP).size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(Only(WM_BUTTON1UP)[0].mp1), 50);
  EXPECT_EQ(SHORT2FROMMP(Only(WM_BUTTON1UP)[0].mp1), 30);
  // The down comes after the first move and the up after the last.
  EXPECT_EQ(received.front().msg, WM_MOUSEMOVE);
  EXPECT_EQ(received.back().msg, WM_BUTTON1UP);
}

TEST_F(PlatformHarnessDriver, WaitingForQueueIdleLetsPostedMessagesThrough) {
  const HWND probe = Probe("probe", 0, 0, 50, 50);
  size_t seenWhenIdle = 0;
  driver()
      .Do("post three messages",
          [&] {
            for (int i = 0; i < 3; ++i) WinPostMsg(probe, WM_TIMER, MPFROMSHORT(5), MPVOID);
          })
      .WaitForQueueIdle()
      .Do("count", [&] { seenWhenIdle = Only(WM_TIMER).size(); })
      .RunScript();
  EXPECT_EQ(seenWhenIdle, 3u);
}

TEST_F(PlatformHarnessDriver, TypingGivesTheCharactersAsWmChar) {
  const HWND probe = Probe("probe", 0, 0, 50, 50);
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, probe));
  driver().Type("aB 1!\x84").Press(VK_LEFT, screen::ModCtrl).RunScript();

  EXPECT_EQ(TypedCharacters(), "aB 1!\x84");
  for (const Received& r : Only(WM_CHAR)) EXPECT_EQ(r.hwnd, probe);
  // The last key down is Ctrl+Left: a virtual key with the Ctrl flag and no character.
  const std::vector<Received> chars = Only(WM_CHAR);
  const auto lastDown = std::find_if(chars.rbegin(), chars.rend(), [](const Received& r) {
    return !(SHORT1FROMMP(r.mp1) & KC_KEYUP) && SHORT2FROMMP(r.mp2) != VK_CTRL;
  });
  ASSERT_NE(lastDown, chars.rend());
  EXPECT_EQ(SHORT2FROMMP(lastDown->mp2), VK_LEFT);
  EXPECT_TRUE(SHORT1FROMMP(lastDown->mp1) & KC_CTRL);
  EXPECT_FALSE(SHORT1FROMMP(lastDown->mp1) & KC_CHAR);
}

TEST_F(PlatformHarnessDriver, AdvanceLetsTimersFireOnTheWay) {
  const HWND probe = Probe("probe", 0, 0, 50, 50);
  const uint64_t start = backend().Now();
  ASSERT_NE(WinStartTimer(hab(), probe, 1, 100), 0u);
  driver().Advance(350).RunScript();
  EXPECT_EQ(Only(WM_TIMER).size(), 3u);
  EXPECT_EQ(backend().Now(), start + 350);
}

TEST_F(PlatformHarnessDriver, AModalLoopRunsTheScript) {
  const HWND dialog = Probe("Probe dialog", 300, 300, 120, 90, kDismissOnClick);
  WinShowWindow(dialog, FALSE);
  ULONG result = 0;
  driver().WaitUntil(WindowVisible(dialog, "the probe dialog")).Click(CentreOf(dialog));
  driver().Run([&] { result = WinProcessDlg(dialog); });
  EXPECT_EQ(result, 7u);
  EXPECT_EQ(Only(WM_BUTTON1UP).size(), 1u);
}

TEST_F(PlatformHarnessDriver, AWaitThatNeverComesTrueFailsWithItsDescription) {
  const uint64_t start = backend().Now();
  EXPECT_NONFATAL_FAILURE(driver().WaitForWindow("Never shown").Click(ScreenPoint({5, 5})).RunScript(),
                          "waiting for a visible window with the text \"Never shown\"");
  EXPECT_GE(backend().Now(), start + ScriptDriver::kDefaultWaitLimit) << "it gives up in virtual time";
  EXPECT_TRUE(driver().ScriptFinished()) << "the rest of the script is dropped";
  EXPECT_TRUE(driver().QuitReceived());
}

TEST_F(PlatformHarnessDriver, AFailedWaitEndsTheModalLoopToo) {
  const HWND dialog = Probe("Probe dialog", 0, 0, 50, 50);
  ULONG result = 0;
  driver().WaitUntil(Satisfied("the sky falls", [] { return false; }), 500);
  EXPECT_NONFATAL_FAILURE(driver().Run([&] { result = WinProcessDlg(dialog); }), "the sky falls");
  EXPECT_EQ(result, DID_CANCEL) << "WM_QUIT dismissed the dialog";
}

TEST_F(PlatformHarnessDriver, ALoopLeftWithoutScriptIsReportedAndEnded) {
  const HWND dialog = Probe("Probe dialog", 0, 0, 50, 50);
  EXPECT_NONFATAL_FAILURE(driver().Run([&] { WinProcessDlg(dialog); }), "stuck");
}

TEST_F(PlatformHarnessDriver, ClickingWhatIsNotThereFails) {
  EXPECT_NONFATAL_FAILURE(driver().Click(WindowWithText("Ghost")).RunScript(),
                          "cannot click the visible window \"Ghost\"");
}

TEST_F(PlatformHarnessDriver, RunUntilIdleDispatchesWhatIsQueued) {
  const HWND probe = Probe("probe", 0, 0, 50, 50);
  WinPostMsg(probe, WM_TIMER, MPFROMSHORT(9), MPVOID);
  WinPostMsg(probe, WM_TIMER, MPFROMSHORT(9), MPVOID);
  EXPECT_GE(driver().RunUntilIdle(), 2u);
  EXPECT_EQ(Only(WM_TIMER).size(), 2u);
  EXPECT_EQ(driver().RunUntilIdle(), 0u);
}

}  // namespace
}  // namespace pm::harness
