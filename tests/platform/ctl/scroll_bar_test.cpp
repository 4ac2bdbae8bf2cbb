// WC_SCROLLBAR: range and position messages, what arrow, page and thumb actions tell the owner
// (and that the bar leaves moving to the owner), repeating while held, keys, and the thumb's place.
#include <gtest/gtest.h>

#include "button_fixture.h"

namespace pm::harness {
namespace {

using Kind = screen::InputEvent::Kind;
using PlatformCtlScrollBarTest = ControlTest;

// A vertical bar 20 wide and 200 high: arrows 20 long at both ends, the shaft 160 between.
constexpr RECTL kVertAt{10, 10, 30, 210};

SHORT PosOf(HWND hwnd) { return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(hwnd, SBM_QUERYPOS, MPVOID, MPVOID))); }

class ScrollOwnerTest : public ControlTest {
 protected:
  // The owner follows the commands as an application does: lines by 1, pages by 10.
  void FollowCommands(HWND bar) {
    answer = [bar](const Told& t) {
      const SHORT pos = PosOf(bar);
      switch (t.code) {
        case SB_LINEUP: WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(pos - 1)), MPVOID); break;
        case SB_LINEDOWN: WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(pos + 1)), MPVOID); break;
        case SB_PAGEUP: WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(pos - 10)), MPVOID); break;
        case SB_PAGEDOWN: WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(pos + 10)), MPVOID); break;
        case SB_SLIDERPOSITION: WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(t.mp2)), MPVOID); break;
        default: break;
      }
      return MRESULT{};
    };
  }
};

TEST_F(PlatformCtlScrollBarTest, RangeAndPositionAreKeptInsideEachOther) {
  SBCDATA data{sizeof(SBCDATA), 0, 5, 50, 70, 0, 0};
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4, &data);
  EXPECT_EQ(PosOf(bar), 50) << "creation data clamps the position";
  EXPECT_EQ(LONGFROMMR(WinSendMsg(bar, SBM_QUERYRANGE, MPVOID, MPVOID)), MAKEULONG(5, 50));

  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(30), MPFROM2SHORT(10, 100));
  EXPECT_EQ(PosOf(bar), 30);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(bar, SBM_QUERYRANGE, MPVOID, MPVOID)), MAKEULONG(10, 100));
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(500), MPVOID);
  EXPECT_EQ(PosOf(bar), 100);
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(static_cast<USHORT>(-3)), MPVOID);
  EXPECT_EQ(PosOf(bar), 10);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(7), MPFROM2SHORT(0, 5));
  EXPECT_EQ(PosOf(bar), 5);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(bar, WM_QUERYDLGCODE, MPVOID, MPVOID)), DLGC_SCROLLBAR);
  EXPECT_TRUE(told().empty());
}

TEST_F(PlatformCtlScrollBarTest, ArrowAndPageClicksTellTheOwnerAndEndWithEndScroll) {
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(50), MPFROM2SHORT(0, 100));
  const HWND horz = Create(WC_SCROLLBAR, SBS_HORZ, {50, 10, 250, 30}, "", 5);
  WinSendMsg(horz, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  Settle();
  struct Case {
    HWND hwnd;
    POINTL at;  // in the bar
    ULONG msg;
    USHORT command;
  };
  const Case cases[] = {
      {bar, {10, 195}, WM_VSCROLL, SB_LINEUP},     {bar, {10, 5}, WM_VSCROLL, SB_LINEDOWN},
      {bar, {10, 170}, WM_VSCROLL, SB_PAGEUP},     {bar, {10, 30}, WM_VSCROLL, SB_PAGEDOWN},
      {horz, {5, 10}, WM_HSCROLL, SB_LINELEFT},    {horz, {195, 10}, WM_HSCROLL, SB_LINERIGHT},
      {horz, {150, 10}, WM_HSCROLL, SB_PAGERIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Forget();
    const ULONG id = WinQueryWindowUShort(c.hwnd, QWS_ID);
    InjectClick(backend(), OnScreen(c.hwnd, c.at.x, c.at.y), MouseButton::Left);
    Settle();
    EXPECT_EQ(told(), (std::vector<Told>{{c.msg, static_cast<USHORT>(id), c.command, id, Packed(0, c.command)},
                                         {c.msg, static_cast<USHORT>(id), SB_ENDSCROLL, id, Packed(0, SB_ENDSCROLL)}}));
    backend().AdvanceBy(1000);  // no double clicks
  }
  EXPECT_EQ(PosOf(bar), 50) << "the bar does not move itself";
  EXPECT_NE(WinQueryFocus(HWND_DESKTOP), bar) << "a click does not take the focus";
}

using PlatformCtlScrollBarOwnerTest = ScrollOwnerTest;

TEST_F(PlatformCtlScrollBarOwnerTest, HeldArrowRepeatsAndHeldPageStopsWhenTheThumbReachesThePointer) {
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  FollowCommands(bar);
  Settle();
  Mouse(Kind::ButtonDown, OnScreen(bar, 10, 5));
  EXPECT_EQ(Codes(WM_VSCROLL).size(), 1u);
  backend().AdvanceBy(199);
  Settle();
  EXPECT_EQ(Codes(WM_VSCROLL).size(), 1u) << "no repeat before the first delay";
  for (int step = 0; step < 5; ++step) {
    backend().AdvanceBy(step == 0 ? 1 : 50);
    Settle();
  }
  Mouse(Kind::ButtonUp, OnScreen(bar, 10, 5));
  EXPECT_EQ(Codes(WM_VSCROLL), (std::vector<USHORT>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN,
                                                    SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(PosOf(bar), 6);

  // Held in the shaft 100 pels down the bar, below the thumb: pages of 10 move the thumb's start
  // from 28 to 42, 56, 70 and 84 (the shaft's 140 free pels over the range of 100), where the
  // thumb lies under the pointer and the paging stops.
  Forget();
  backend().AdvanceBy(1000);
  Mouse(Kind::ButtonDown, OnScreen(bar, 10, 99));
  for (int step = 0; step < 10; ++step) {
    backend().AdvanceBy(step == 0 ? 200 : 50);
    Settle();
  }
  Mouse(Kind::ButtonUp, OnScreen(bar, 10, 99));
  EXPECT_EQ(Codes(WM_VSCROLL), (std::vector<USHORT>{SB_PAGEDOWN, SB_PAGEDOWN, SB_PAGEDOWN, SB_PAGEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(PosOf(bar), 46);
}

TEST_F(PlatformCtlScrollBarOwnerTest, DraggedThumbTracksThenReportsWhereItWasLetGo) {
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  Settle();
  // The thumb (20 long) starts at the shaft's top: rows 179 down to 160.
  InjectDrag(backend(), OnScreen(bar, 10, 170), OnScreen(bar, 10, -50), MouseButton::Left);
  Settle();
  const std::vector<USHORT> codes = Codes(WM_VSCROLL);
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes[0], SB_SLIDERTRACK);
  EXPECT_EQ(codes[codes.size() - 2], SB_SLIDERPOSITION);
  EXPECT_EQ(codes.back(), SB_ENDSCROLL);
  SHORT previous = 0;
  for (const Told& t : told())
    if (t.code == SB_SLIDERTRACK) {
      EXPECT_GT(static_cast<SHORT>(t.mp2 & 0xFFFF), previous);
      previous = static_cast<SHORT>(t.mp2 & 0xFFFF);
    }
  EXPECT_EQ(told()[codes.size() - 2].mp2, Packed(100, SB_SLIDERPOSITION)) << "dragged past the end: the last position";
  EXPECT_EQ(PosOf(bar), 0) << "only the owner moves the bar";
}

TEST_F(PlatformCtlScrollBarTest, KeysAlongTheBarScrollAndTheirReleaseEndsTheScroll) {
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(50), MPFROM2SHORT(0, 100));
  WinSetFocus(HWND_DESKTOP, bar);
  Settle();
  InjectVirtualKey(backend(), VK_DOWN);
  InjectVirtualKey(backend(), VK_PAGEUP);
  InjectVirtualKey(backend(), VK_LEFT);  // across a vertical bar: not its key
  Settle();
  EXPECT_EQ(Codes(WM_VSCROLL), (std::vector<USHORT>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL}));
}

TEST_F(PlatformCtlScrollBarTest, ThumbSitsByThePositionAndIsSizedByTheVisibleShare) {
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  Settle();
  constexpr uint32_t kShaft = 0xEEEEEE;
  constexpr uint32_t kFace = 0xCCCCCC;
  EXPECT_EQ(PixelIn(bar, 10, 170), kFace) << "the thumb at the top";
  EXPECT_EQ(PixelIn(bar, 10, 30), kShaft);
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(100), MPVOID);
  Settle();
  EXPECT_EQ(PixelIn(bar, 10, 170), kShaft);
  EXPECT_EQ(PixelIn(bar, 10, 30), kFace) << "the thumb at the bottom";

  // Half of the total visible: the thumb fills half the shaft (80 of 160 rows).
  WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(50, 100), MPVOID);
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(0), MPVOID);
  Settle();
  EXPECT_EQ(PixelIn(bar, 10, 110), kFace);
  EXPECT_EQ(PixelIn(bar, 10, 90), kShaft);
}

TEST_F(PlatformCtlScrollBarTest, HeldArrowLooksSunken) {
  const HWND bar = Create(WC_SCROLLBAR, SBS_VERT, kVertAt, "", 4);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(50), MPFROM2SHORT(0, 100));
  Settle();
  EXPECT_EQ(PixelIn(bar, 0, 199), 0xFFFFFFu);
  Mouse(Kind::ButtonDown, OnScreen(bar, 10, 195));
  EXPECT_EQ(PixelIn(bar, 0, 199), 0x808080u);
  Mouse(Kind::ButtonUp, OnScreen(bar, 10, 195));
  EXPECT_EQ(PixelIn(bar, 0, 199), 0xFFFFFFu);
}

}  // namespace
}  // namespace pm::harness
