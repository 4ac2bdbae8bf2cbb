// Paint order and clipping on the screen: a standard window's title text, minimize button, action-bar
// text and a scroll bar inside a clipping client stay drawn through activation changes, a pull-down
// and a message box. A parent painted after its child would cover the child with its background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctl/frame_test_ids.h"
#include "platform_test.h"
#include "pm.h"
#include "screen_pixels.h"
#include "wm_test_support.h"

namespace pm::harness {
namespace {

using screen::InputEvent;

class PlatformPaintOrderTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab(), "ClippingClient", &ClientProc, CS_CLIPCHILDREN, 0));
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MENU | FCF_SIZEBORDER;
    frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "ClippingClient", "Paint order", 0, FRAME_TEST_MODULE, ID_MAIN,
                                &client_);
    ASSERT_NE(frame_, 0u);
    WinSetWindowPos(frame_, HWND_TOP, 50, 50, 400, 300, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
    RECTL inside{};
    WinQueryWindowRect(client_, &inside);
    scrollBar_ = WinCreateWindow(client_, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, inside.xRight - 20, 0, 20,
                                 inside.yTop, client_, HWND_TOP, 1, nullptr, nullptr);
    ULONG otherFlags = FCF_TITLEBAR;
    other_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &otherFlags, nullptr, "Other", 0, 0, 0, nullptr);
    WinSetWindowPos(other_, HWND_TOP, 600, 400, 200, 100, SWP_MOVE | SWP_SIZE);
    WinSetActiveWindow(HWND_DESKTOP, frame_);
    driver().RunUntilIdle();
  }

  // How many pixels of `area` (window coordinates; the whole window without it) of `hwnd` show the
  // system colour on the screen.
  int Ink(HWND hwnd, LONG sysColour, const RECTL& area) {
    return ScreenPixelsOfColour(backend(), hwnd, area, SystemRgb(sysColour));
  }
  int Ink(HWND hwnd, LONG sysColour) { return ScreenPixelsOfColour(backend(), hwnd, SystemRgb(sysColour)); }
  static uint32_t SystemRgb(LONG sysColour) {
    return static_cast<uint32_t>(WinQuerySysColor(HWND_DESKTOP, sysColour, 0));
  }

  // Every frame control and the scroll bar show their own drawing, not the frame's background.
  void ExpectFrameDrawn(const std::string& step, bool active) {
    const HWND menu = WinWindowFromID(frame_, FID_MENU);
    RECTL edit{};
    WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(ID_EDIT, FALSE), &edit);
    EXPECT_GT(Ink(WinWindowFromID(frame_, FID_TITLEBAR), active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_INACTIVETITLETEXT), 0)
        << step << ": title text";
    EXPECT_GT(Ink(WinWindowFromID(frame_, FID_MINMAX), SYSCLR_BUTTONDARK), 0) << step << ": minimize button";
    EXPECT_GT(Ink(menu, SYSCLR_MENUTEXT, edit), 0) << step << ": action-bar text";
    EXPECT_GT(Ink(scrollBar_, SYSCLR_WINDOWTEXT), 0) << step << ": scroll-bar arrows";
  }

  HWND frame_ = 0;
  HWND client_ = 0;
  HWND scrollBar_ = 0;
  HWND other_ = 0;

 private:
  static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL area{};
    const HPS hps = WinBeginPaint(hwnd, 0, &area);
    WinFillRect(hps, &area, SYSCLR_WINDOW);
    WinEndPaint(hps);
    return nullptr;
  }
};

TEST_F(PlatformPaintOrderTest, FrameControlsStayDrawnWhenTheActivationChanges) {
  ExpectFrameDrawn("shown", true);
  WinSetActiveWindow(HWND_DESKTOP, other_);
  driver().RunUntilIdle();
  ExpectFrameDrawn("deactivated", false);
  WinSetActiveWindow(HWND_DESKTOP, frame_);
  driver().RunUntilIdle();
  ExpectFrameDrawn("activated again", true);
}

TEST_F(PlatformPaintOrderTest, FrameControlsStayDrawnWhileAPullDownIsOpenAndAfterItCloses) {
  const HWND menu = WinWindowFromID(frame_, FID_MENU);
  MENUITEM file{};
  WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(ID_FILE, FALSE), &file);
  RECTL item{};
  WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(ID_FILE, FALSE), &item);
  POINTL at{(item.xLeft + item.xRight) / 2, (item.yBottom + item.yTop) / 2};
  WinMapWindowPoints(menu, HWND_DESKTOP, &at, 1);
  // A real screen gives the pull-down it shows the keyboard focus, so the frame loses the activation
  // while the highlighted action-bar item still waits for its paint.
  const auto clickFile = [&] {
    for (const auto kind : {InputEvent::Kind::ButtonDown, InputEvent::Kind::ButtonUp}) {
      InputEvent click;
      click.kind = kind;
      click.position = at;
      backend().Inject(click);
    }
    InputEvent focus;
    focus.kind = InputEvent::Kind::FocusChange;
    focus.window = file.hwndSubMenu;
    backend().Inject(focus);
  };
  const auto look = [&](const std::string& step) {
    driver().RunUntilIdle();
    ExpectFrameDrawn(step, WinQueryActiveWindow(HWND_DESKTOP) == frame_);
  };
  driver()
      .Do("click File", clickFile)
      .WaitUntil(WindowVisible(file.hwndSubMenu, "File pull-down"))
      .Do("look at the frame", [&] { look("pull-down open"); })
      .Press(VK_ESC)
      .Press(VK_ESC)
      .RunScript();
  EXPECT_FALSE(WinIsWindowVisible(file.hwndSubMenu));
  look("pull-down closed");
}

TEST_F(PlatformPaintOrderTest, FrameControlsStayDrawnUnderAMessageBoxAndAfterItIsDismissed) {
  driver()
      .WaitForWindow("Question")
      .Do("look at the owner",
          [&] {
            driver().RunUntilIdle();
            ExpectFrameDrawn("message box up", false);
          })
      .Click(WindowWithText("~Yes"));
  ULONG answer = 0;
  driver().Run([&] { answer = WinMessageBox(HWND_DESKTOP, frame_, "Go on?", "Question", 1, MB_YESNO); });
  EXPECT_EQ(answer, MBID_YES);
  driver().RunUntilIdle();
  ExpectFrameDrawn("message box dismissed", true);
}

using PlatformPaintOrderQueueTest = WindowManagerTest;

TEST_F(PlatformPaintOrderQueueTest, ParentsPaintFirstAndAParentThatPaintsOverAClippingChildReachesItsChildren) {
  const HWND top = Create(HWND_DESKTOP, 0, 0, 300, 300);
  const HWND clipping = Create(top, 10, 10, 200, 200, WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND inner = Create(clipping, 10, 10, 50, 50);
  driver().RunUntilIdle();

  // Dispatches every waiting WM_PAINT, the first taken with a window filter; the windows in order.
  const auto paintAll = [&](HWND firstFilter) {
    std::vector<HWND> painted;
    QMSG qmsg;
    for (HWND filter = firstFilter; WinPeekMsg(hab(), &qmsg, filter, WM_PAINT, WM_PAINT, PM_REMOVE); filter = 0) {
      painted.push_back(qmsg.hwnd);
      WinDispatchMsg(hab(), &qmsg);
    }
    return painted;
  };

  // Invalidated innermost first. A filter keeps the choice inside the filtered window: its parent waits.
  WinInvalidateRect(inner, nullptr, FALSE);
  WinInvalidateRect(clipping, nullptr, FALSE);
  WinInvalidateRect(top, nullptr, FALSE);
  EXPECT_EQ(paintAll(clipping), (std::vector<HWND>{clipping, top, inner}));

  // The top window paints over both, so both repaint, after it.
  WinInvalidateRect(top, nullptr, FALSE);
  EXPECT_EQ(paintAll(0), (std::vector<HWND>{top, clipping, inner}));
}

TEST_F(PlatformPaintOrderQueueTest, UpdateWindowPaintsTheWindowAndItsWaitingDescendantsAtOnceParentsFirst) {
  const HWND top = Create(HWND_DESKTOP, 0, 0, 300, 300);
  const HWND child = Create(top, 10, 10, 200, 200);
  const HWND grandchild = Create(child, 10, 10, 50, 50);
  const HWND other = Create(HWND_DESKTOP, 400, 0, 100, 100);
  driver().RunUntilIdle();
  WinInvalidateRect(grandchild, nullptr, FALSE);
  WinInvalidateRect(top, nullptr, FALSE);
  WinInvalidateRect(other, nullptr, FALSE);

  std::vector<HWND> painted;
  OnMessage([&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_PAINT) painted.push_back(hwnd);
    return std::nullopt;  // WinDefWindowProc makes the area valid
  });
  EXPECT_TRUE(WinUpdateWindow(top));
  EXPECT_EQ(painted, (std::vector<HWND>{top, child, grandchild}));
  for (const HWND hwnd : {top, child, grandchild}) EXPECT_FALSE(WinQueryUpdateRect(hwnd, nullptr)) << hwnd;
  EXPECT_TRUE(WinQueryUpdateRect(other, nullptr)) << "another top-level window waits for the queue";
}

TEST_F(PlatformPaintOrderQueueTest, UpdateWindowSendsOneWmPaintToAWindowThatStaysInvalid) {
  const HWND top = Create(HWND_DESKTOP, 0, 0, 300, 300);
  driver().RunUntilIdle();
  WinInvalidateRect(top, nullptr, FALSE);
  int paints = 0;
  OnMessage([&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    ++paints;
    return MRESULT{};  // leaves the area invalid
  });
  EXPECT_TRUE(WinUpdateWindow(top));
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(WinQueryUpdateRect(top, nullptr));
  EXPECT_FALSE(WinUpdateWindow(0)) << "an empty handle";
}

}  // namespace
}  // namespace pm::harness
