// WC_BUTTON: clicks by pointer, space bar and BM_CLICK, what the owner is told, automatic check
// states, radio groups, dialog codes and mnemonics, and the look where it is determined.
#include <gtest/gtest.h>

#include "button_fixture.h"
#include "pm_pointer.h"

namespace pm::harness {
namespace {

using Kind = screen::InputEvent::Kind;
using PlatformCtlButtonTest = ControlTest;

constexpr RECTL kButtonAt{10, 10, 90, 34};
constexpr uint32_t kLight = 0xFFFFFF;
constexpr uint32_t kDark = 0x808080;
constexpr uint32_t kBlack = 0x000000;

USHORT CheckOf(HWND hwnd) { return SHORT1FROMMR(WinSendMsg(hwnd, BM_QUERYCHECK, MPVOID, MPVOID)); }
bool HiliteOf(HWND hwnd) { return LONGFROMMR(WinSendMsg(hwnd, BM_QUERYHILITE, MPVOID, MPVOID)) != 0; }
ULONG DialogCodeOf(HWND hwnd) { return LONGFROMMR(WinSendMsg(hwnd, WM_QUERYDLGCODE, MPVOID, MPVOID)); }

TEST_F(PlatformCtlButtonTest, PushButtonPostsCommandWhenReleasedOverItAndTakesTheFocus) {
  const HWND button = Create(WC_BUTTON, BS_PUSHBUTTON, kButtonAt, "~OK", 7);
  Settle();
  Mouse(Kind::ButtonDown, Centre(button));
  EXPECT_TRUE(HiliteOf(button));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button);
  EXPECT_TRUE(told().empty());
  Mouse(Kind::ButtonUp, Centre(button));
  EXPECT_FALSE(HiliteOf(button));
  EXPECT_EQ(told(), (std::vector<Told>{{WM_COMMAND, 7, 0, 7, Packed(CMDSRC_PUSHBUTTON, TRUE)}}));

  Forget();
  WinSendMsg(button, BM_CLICK, MPVOID, MPVOID);
  EXPECT_TRUE(told().empty()) << "the command is posted, not sent";
  Settle();
  EXPECT_EQ(told(), (std::vector<Told>{{WM_COMMAND, 7, 0, 7, Packed(CMDSRC_PUSHBUTTON, FALSE)}}));
}

TEST_F(PlatformCtlButtonTest, PressLeavesTheHiliteWhenThePointerLeavesAndReleaseOutsideDoesNothing) {
  const HWND button = Create(WC_BUTTON, BS_PUSHBUTTON, kButtonAt, "Go");
  Settle();
  const POINTL outside = OnScreen(button, 150, 100);
  Mouse(Kind::ButtonDown, Centre(button));
  Mouse(Kind::MouseMove, outside);
  EXPECT_FALSE(HiliteOf(button));
  Mouse(Kind::MouseMove, Centre(button));
  EXPECT_TRUE(HiliteOf(button));
  Mouse(Kind::MouseMove, outside);
  Mouse(Kind::ButtonUp, outside);
  EXPECT_FALSE(HiliteOf(button));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_TRUE(told().empty());
}

TEST_F(PlatformCtlButtonTest, HelpAndSystemCommandButtonsPostTheirOwnMessages) {
  const HWND help = Create(WC_BUTTON, BS_PUSHBUTTON | BS_HELP, kButtonAt, "Help", 3);
  const HWND system = Create(WC_BUTTON, BS_PUSHBUTTON | BS_SYSCOMMAND, {10, 40, 90, 64}, "Close", SC_CLOSE);
  WinSendMsg(help, BM_CLICK, MPVOID, MPVOID);
  WinSendMsg(system, BM_CLICK, MPVOID, MPVOID);
  Settle();
  ASSERT_EQ(told().size(), 2u);
  EXPECT_EQ(told()[0].msg, WM_HELP);
  EXPECT_EQ(told()[0].id, 3);
  EXPECT_EQ(told()[1].msg, WM_SYSCOMMAND);
  EXPECT_EQ(told()[1].id, SC_CLOSE);
}

TEST_F(PlatformCtlButtonTest, EachClickStepsTheAutomaticStylesAndTellsTheOwnerAfterwards) {
  struct Case {
    ULONG style;
    std::vector<USHORT> states;  // after each of three clicks
  };
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_AUTO3STATE, {1, 2, 0}},  {BS_CHECKBOX, {0, 0, 0}},
      {BS_3STATE, {0, 0, 0}},       {BS_RADIOBUTTON, {0, 0, 0}}, {BS_AUTORADIOBUTTON, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const HWND button = Create(WC_BUTTON, c.style | WS_GROUP, kButtonAt, "Box", 5);
    std::vector<USHORT> seenByOwner;
    answer = [&](const Told&) {
      seenByOwner.push_back(CheckOf(button));
      return MRESULT{};
    };
    std::vector<USHORT> states;
    for (int i = 0; i < 3; ++i) {
      WinSendMsg(button, BM_CLICK, MPVOID, MPVOID);
      states.push_back(CheckOf(button));
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(seenByOwner, c.states) << "the owner hears of the click after the state changed";
    EXPECT_EQ(Codes(WM_CONTROL), (std::vector<USHORT>{BN_CLICKED, BN_CLICKED, BN_CLICKED}));
    answer = nullptr;
    Forget();
    WinDestroyWindow(button);
  }
}

TEST_F(PlatformCtlButtonTest, AutomaticRadioButtonClearsTheOthersOfItsGroupOnly) {
  const HWND a = Create(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 90, 30}, "A", 1);
  const HWND b = Create(WC_BUTTON, BS_AUTORADIOBUTTON, {10, 40, 90, 60}, "B", 2);
  const HWND label = Create(WC_STATIC, SS_TEXT, {10, 70, 90, 90}, "in between", 3);
  const HWND c = Create(WC_BUTTON, BS_AUTORADIOBUTTON, {10, 100, 90, 120}, "C", 4);
  const HWND other = Create(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, {100, 10, 190, 30}, "Other", 5);
  ASSERT_TRUE(a && b && label && c && other);
  WinSendMsg(a, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
  WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECKINDEX, MPVOID, MPVOID)), 0);

  Click(c);
  EXPECT_EQ((std::vector<USHORT>{CheckOf(a), CheckOf(b), CheckOf(c), CheckOf(other)}),
            (std::vector<USHORT>{0, 0, 1, 1}));
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(a, BM_QUERYCHECKINDEX, MPVOID, MPVOID))), 2)
      << "the index counts the group's radio buttons only";
  EXPECT_EQ(told(), (std::vector<Told>{{WM_CONTROL, 4, BN_CLICKED, Packed(4, BN_CLICKED), c}}));

  WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(b, BM_QUERYCHECKINDEX, MPVOID, MPVOID))), -1);
}

// A hidden or disabled radio button still belongs to its group: a click elsewhere in the group
// clears it, and the check index counts it.
TEST_F(PlatformCtlButtonTest, HiddenAndDisabledRadioButtonsStayInTheirGroup) {
  const HWND a = Create(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 90, 30}, "A", 1);
  const HWND disabled = Create(WC_BUTTON, BS_AUTORADIOBUTTON | WS_DISABLED, {10, 40, 90, 60}, "B", 2);
  const HWND hidden = Create(WC_BUTTON, BS_AUTORADIOBUTTON, {10, 70, 90, 90}, "C", 3);
  ASSERT_TRUE(a && disabled && hidden);
  WinShowWindow(hidden, FALSE);
  for (const HWND checked : {disabled, hidden}) {
    SCOPED_TRACE(checked == disabled ? "disabled" : "hidden");
    WinSendMsg(checked, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(a, BM_QUERYCHECKINDEX, MPVOID, MPVOID)), checked == disabled ? 1 : 2);
    Click(a);
    EXPECT_EQ((std::vector<USHORT>{CheckOf(a), CheckOf(disabled), CheckOf(hidden)}), (std::vector<USHORT>{1, 0, 0}));
    WinSendMsg(a, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
  }
}

TEST_F(PlatformCtlButtonTest, SpaceBarPressesWhileDownAndClicksWhenReleased) {
  const HWND box = Create(WC_BUTTON, BS_AUTOCHECKBOX, kButtonAt, "Sound", 9);
  WinSetFocus(HWND_DESKTOP, box);
  Settle();
  Key(VK_SPACE, false);
  EXPECT_TRUE(HiliteOf(box));
  EXPECT_EQ(CheckOf(box), 0);
  Key(VK_SPACE, true);
  EXPECT_FALSE(HiliteOf(box));
  EXPECT_EQ(CheckOf(box), 1);
  EXPECT_EQ(Codes(WM_CONTROL), (std::vector<USHORT>{BN_CLICKED}));

  // A press that loses the focus before the release is no click.
  Forget();
  const HWND push = Create(WC_BUTTON, BS_PUSHBUTTON, {10, 40, 90, 64}, "Push", 10);
  Key(VK_SPACE, false);
  WinSetFocus(HWND_DESKTOP, push);
  EXPECT_FALSE(HiliteOf(box));
  Key(VK_SPACE, true);
  EXPECT_EQ(CheckOf(box), 1);
  EXPECT_TRUE(Codes(WM_CONTROL).empty());
  EXPECT_TRUE(told().empty()) << "the push button saw only the release";
}

TEST_F(PlatformCtlButtonTest, DoubleClickOnCheckBoxIsAClickThenADoubleClick) {
  const HWND box = Create(WC_BUTTON, BS_AUTOCHECKBOX, kButtonAt, "Twice", 2);
  Settle();
  InjectDoubleClick(backend(), Centre(box), MouseButton::Left);
  Settle();
  EXPECT_EQ(Codes(WM_CONTROL), (std::vector<USHORT>{BN_CLICKED, BN_DBLCLICKED}));
  EXPECT_EQ(CheckOf(box), 0);
}

TEST_F(PlatformCtlButtonTest, CheckAndHiliteMessagesAnswerTheOldStateAndCreationDataSetsTheStart) {
  BTNCDATA data{sizeof(BTNCDATA), 2, 0, 0};
  const HWND box = Create(WC_BUTTON, BS_3STATE, kButtonAt, "Three", 1, &data);
  EXPECT_EQ(CheckOf(box), 2);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(1), MPVOID)), 2);
  EXPECT_EQ(CheckOf(box), 1);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(box, BM_SETHILITE, MPFROMSHORT(TRUE), MPVOID)), 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(box, BM_SETHILITE, MPFROMSHORT(FALSE), MPVOID)), 1u);

  const HWND push = Create(WC_BUTTON, BS_PUSHBUTTON, {10, 40, 90, 64}, "Push", 2);
  WinSendMsg(push, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
  EXPECT_EQ(CheckOf(push), 0) << "push buttons have no check state";
  EXPECT_TRUE(told().empty());
}

TEST_F(PlatformCtlButtonTest, DialogCodesFollowTheKindAndTheDefaultEmphasis) {
  const HWND push = Create(WC_BUTTON, BS_PUSHBUTTON | BS_DEFAULT, kButtonAt, "~Save", 1);
  EXPECT_EQ(DialogCodeOf(push), DLGC_BUTTON | DLGC_PUSHBUTTON | DLGC_DEFAULT);
  WinSendMsg(push, BM_SETDEFAULT, MPFROMSHORT(FALSE), MPVOID);
  EXPECT_EQ(DialogCodeOf(push), DLGC_BUTTON | DLGC_PUSHBUTTON);
  EXPECT_EQ(WinQueryWindowULong(push, QWL_STYLE) & BS_DEFAULT, 0u);
  WinSendMsg(push, BM_SETDEFAULT, MPFROMSHORT(TRUE), MPVOID);
  EXPECT_NE(WinQueryWindowULong(push, QWL_STYLE) & BS_DEFAULT, 0u);

  EXPECT_EQ(DialogCodeOf(Create(WC_BUTTON, BS_AUTO3STATE, kButtonAt, "", 2)), DLGC_BUTTON | DLGC_CHECKBOX);
  EXPECT_EQ(DialogCodeOf(Create(WC_BUTTON, BS_RADIOBUTTON, kButtonAt, "", 3)), DLGC_BUTTON | DLGC_RADIOBUTTON);
  EXPECT_EQ(DialogCodeOf(Create(WC_BUTTON, BS_USERBUTTON, kButtonAt, "", 4)), DLGC_BUTTON);

  auto matches = [&](char c) { return LONGFROMMR(WinSendMsg(push, WM_MATCHMNEMONIC, MPFROMCHAR(c), MPVOID)) != 0; };
  EXPECT_TRUE(matches('s'));
  EXPECT_TRUE(matches('S'));
  EXPECT_FALSE(matches('a'));
  WinSetWindowText(push, "Tilde ~~ then ~Next");
  EXPECT_TRUE(matches('n'));
  EXPECT_FALSE(matches('~'));
}

TEST_F(PlatformCtlButtonTest, PushButtonIsRaisedSunkenWhenPressedAndOutlinedWhenDefault) {
  const HWND push = Create(WC_BUTTON, BS_PUSHBUTTON, kButtonAt, "", 1);
  const HWND byDefault = Create(WC_BUTTON, BS_PUSHBUTTON | BS_DEFAULT, {10, 40, 90, 64}, "", 2);
  Settle();
  EXPECT_EQ(PixelIn(push, 0, 23), kLight);
  EXPECT_EQ(PixelIn(push, 79, 0), kDark);
  EXPECT_EQ(PixelIn(push, 40, 12), 0xCCCCCCu);
  WinSendMsg(push, BM_SETHILITE, MPFROMSHORT(TRUE), MPVOID);
  Settle();
  EXPECT_EQ(PixelIn(push, 0, 23), kDark);
  EXPECT_EQ(PixelIn(push, 79, 0), kLight);

  EXPECT_EQ(PixelIn(byDefault, 0, 23), kBlack);
  EXPECT_EQ(PixelIn(byDefault, 79, 0), kBlack);
  EXPECT_EQ(PixelIn(byDefault, 1, 22), kLight);
}

TEST_F(PlatformCtlButtonTest, FocusShowsAsADottedOutlineInsideTheBevel) {
  const HWND push = Create(WC_BUTTON, BS_PUSHBUTTON, kButtonAt, "", 1);
  Settle();
  auto dotsAlongTheBottom = [&] {
    int ink = 0;
    for (LONG x = 3; x < 77; ++x) ink += PixelIn(push, x, 3) == kBlack;
    return ink;
  };
  EXPECT_EQ(dotsAlongTheBottom(), 0);
  WinSetFocus(HWND_DESKTOP, push);
  Settle();
  const int dots = dotsAlongTheBottom();
  EXPECT_GT(dots, 30);
  EXPECT_LT(dots, 45) << "every other pel";
}

TEST_F(PlatformCtlButtonTest, CheckMarkAndRadioDotShowTheCheckState) {
  const HWND box = Create(WC_BUTTON, BS_AUTO3STATE, kButtonAt, "", 1);
  const HWND radio = Create(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, {10, 40, 90, 64}, "", 2);
  Settle();
  // The mark is 12 pels square at the left, centred in the 24-pel height: rows 6 to 17.
  auto inkInMark = [&](HWND hwnd) {
    int ink = 0;
    for (LONG x = 2; x < 10; ++x)
      for (LONG y = 8; y < 16; ++y) ink += PixelIn(hwnd, x, y) != kLight;
    return ink;
  };
  EXPECT_EQ(inkInMark(box), 0);
  EXPECT_EQ(inkInMark(radio), 0);
  WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
  WinSendMsg(radio, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
  Settle();
  const int checked = inkInMark(box);
  EXPECT_GT(checked, 8);
  EXPECT_EQ(PixelIn(radio, 6, 12), kBlack);
  WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(2), MPVOID);
  Settle();
  EXPECT_EQ(inkInMark(box), 32) << "indeterminate: a halftone over the box";
}

TEST_F(PlatformCtlButtonTest, DisabledTextIsHalftoned) {
  const HWND push = Create(WC_BUTTON, BS_PUSHBUTTON, {10, 10, 110, 40}, "HHHH", 1);
  Settle();
  // Whether any two text pels touch: halftoned ink lies on a checkerboard, where none do. Glyph
  // edges are blended, so a pel counts as ink when it is darker than the face's mid grey.
  auto isInk = [&](LONG x, LONG y) {
    const uint32_t p = PixelIn(push, x, y);
    return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3 < 0x66;
  };
  auto inkTouches = [&] {
    int ink = 0;
    bool touching = false;
    for (LONG x = 4; x < 96; ++x)
      for (LONG y = 4; y < 26; ++y) {
        if (!isInk(x, y)) continue;
        ++ink;
        touching = touching || isInk(x, y + 1) || isInk(x + 1, y);
      }
    return std::pair{ink, touching};
  };
  const auto [enabledInk, enabledTouching] = inkTouches();
  EXPECT_GT(enabledInk, 0);
  EXPECT_TRUE(enabledTouching);
  WinEnableWindow(push, FALSE);
  Settle();
  const auto [disabledInk, disabledTouching] = inkTouches();
  EXPECT_GT(disabledInk, 0);
  EXPECT_FALSE(disabledTouching);
}

TEST_F(PlatformCtlButtonTest, IconButtonDrawsTheImageOfItsControlData) {
  const HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONWARNING, FALSE);
  BTNCDATA data{sizeof(BTNCDATA), 0, 0, icon};
  const HWND withIcon = Create(WC_BUTTON, BS_PUSHBUTTON | BS_ICON, {10, 10, 60, 60}, "", 1, &data);
  const HWND plain = Create(WC_BUTTON, BS_PUSHBUTTON, {70, 10, 120, 60}, "", 2);
  Settle();
  auto drawn = [&](HWND hwnd) {
    int n = 0;
    for (LONG x = 9; x < 41; ++x)
      for (LONG y = 9; y < 41; ++y) n += PixelIn(hwnd, x, y) != 0xCCCCCCu;
    return n;
  };
  EXPECT_GT(drawn(withIcon), 50);
  EXPECT_EQ(drawn(plain), 0);
}

TEST_F(PlatformCtlButtonTest, UserButtonIsPaintedByItsOwnerWithItsState) {
  const HWND user = Create(WC_BUTTON, BS_USERBUTTON, kButtonAt, "", 6);
  std::vector<ULONG> states;
  answer = [&](const Told& t) {
    if (t.msg == WM_CONTROL && t.code == BN_PAINT) {
      const auto* ub = reinterpret_cast<const USERBUTTON*>(t.mp2);
      EXPECT_EQ(ub->hwnd, user);
      EXPECT_NE(ub->hps, 0u);
      states.push_back(ub->fsState);
    }
    return MRESULT{};
  };
  Settle();
  WinSendMsg(user, BM_SETHILITE, MPFROMSHORT(TRUE), MPVOID);
  Settle();
  EXPECT_EQ(states, (std::vector<ULONG>{0, BDS_HILITED}));
  Forget();
  WinSendMsg(user, BM_CLICK, MPVOID, MPVOID);
  Settle();
  EXPECT_EQ(Codes(WM_COMMAND).size(), 1u);
}

}  // namespace
}  // namespace pm::harness
