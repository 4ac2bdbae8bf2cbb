// Mouse and keyboard input through the platform, mnemonics and dialog codes, check boxes,
// multi-state and radio buttons, the button messages, focus and enabling.
#include "picbutton_fixture.h"
#include "pm_controls.h"
#include "pm_dialog.h"

namespace kestrova::test {
namespace {

using pm::harness::CentreOf;
using pm::harness::PointIn;
using PicButtonInputTest = PicButtonTest;

// Builds the first WM_CHAR parameter. KC_VIRTUALKEY is added to whatever flags a test passes,
// since the key is named by the VK_SPACE in the high half of SpaceKey.
MPARAM SpaceFlags(USHORT flags) { return MPFROMSHORT(static_cast<USHORT>(KC_VIRTUALKEY | flags)); }
MPARAM SpaceKey() { return MPFROM2SHORT(' ', VK_SPACE); }

TEST_F(PicButtonInputTest, ClickInsideNotifiesOnceAndDraggingOutNever) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_PUSHBUTTON, 2, {0});
  driver().Click(CentreOf(hwnd)).RunScript();
  std::vector<USHORT> codes = TakeNotifications();
  // The pointer's travel also sends PBN_MOUSEMOVE codes, in a number that is not under test, so
  // they are removed before the exact comparison.
  std::erase(codes, PBN_MOUSEMOVE);
  EXPECT_EQ(codes, std::vector<USHORT>{PBN_CLICKED});
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), hwnd) << "a click takes the focus";

  // The press starts on the button but the release lands on the owner at (250, 150), outside the
  // button, so no click follows. The state must be back up and the capture released, or later
  // mouse input would still go to the button.
  driver().Drag(CentreOf(hwnd), PointIn(owner_, {250, 150})).RunScript();
  codes = TakeNotifications();
  std::erase(codes, PBN_MOUSEMOVE);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(Data(hwnd).buttonState, PBST_UP);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(PicButtonInputTest, NoPointerFocusAndDisabledButtons) {
  const HWND other = Create(WS_VISIBLE);
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_NOPOINTERFOCUS, 2, {0});
  WinSetFocus(HWND_DESKTOP, other);
  // Create puts each button at (10, 10), so the second one is moved aside. The first is 68 wide
  // and ends at x = 78, which leaves x = 120 clear of it.
  WinSetWindowPos(hwnd, 0, 120, 10, 68, 32, SWP_MOVE);
  driver().Click(CentreOf(hwnd)).RunScript();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), other);

  WinEnableWindow(hwnd, FALSE);
  // Discards what the first click sent, so that the codes checked below can only come from the
  // click on the disabled button.
  TakeNotifications();
  driver().Click(CentreOf(hwnd)).RunScript();
  std::vector<USHORT> codes = TakeNotifications();
  std::erase(codes, PBN_MOUSEMOVE);
  EXPECT_TRUE(codes.empty()) << "a disabled button ignores presses";
  WinSendMsg(hwnd, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_CLICKED}) << "BM_CLICK works all the same";
}

// Follows one key stroke as three messages: the first press puts the button down, the repeat,
// marked by KC_PREVDOWN without KC_KEYUP, changes nothing, and the release sends the single click.
TEST_F(PicButtonInputTest, SpaceBarClicksOnReleaseAndIgnoresRepeats) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_PUSHBUTTON, 2, {0});
  WinSendMsg(hwnd, WM_CHAR, SpaceFlags(0), SpaceKey());
  EXPECT_EQ(Data(hwnd).buttonState, PBST_TRACKING | PBST_DOWN);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_QUERYHILITE, nullptr, nullptr)), 1u);
  WinSendMsg(hwnd, WM_CHAR, SpaceFlags(KC_PREVDOWN), SpaceKey());
  EXPECT_TRUE(TakeNotifications().empty());
  WinSendMsg(hwnd, WM_CHAR, SpaceFlags(KC_KEYUP | KC_PREVDOWN), SpaceKey());
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_CLICKED});
  EXPECT_EQ(Data(hwnd).buttonState, PBST_UP);

  // The messages above went straight to the button. Keyboard input goes to the focus window
  // instead, so the focus has to be set before the key is pressed.
  WinSetFocus(HWND_DESKTOP, hwnd);
  driver().Press(VK_SPACE).RunScript();
  EXPECT_EQ(TakeNotifications(), std::vector<USHORT>{PBN_CLICKED}) << "through the platform's keyboard";
}

// A match needs a lower-case typed character and an upper-case letter after the tilde: "~Sound"
// answers 1 to 's' but 0 to 'S', and "~sound" answers 0 to both. "So~Und" shows that the tilde may
// stand inside the word, and the last two rows that a text without a tilde matches nothing.
TEST_F(PicButtonInputTest, MnemonicIsTheUpperCaseLetterAfterTheTilde) {
  struct Case {
    const char* text;
    char typed;
    ULONG matches;
  };
  const Case cases[] = {{"~Sound", 's', 1}, {"~Sound", 'S', 0}, {"~sound", 's', 0}, {"~sound", 'S', 0},
                        {"So~und", 'u', 0}, {"So~Und", 'u', 1}, {"Sound", 's', 0},  {"", 's', 0}};
  for (const Case& c : cases) {
    const HWND hwnd = Create(WS_VISIBLE, nullptr, c.text);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, WM_MATCHMNEMONIC, MPFROMSHORT(static_cast<USHORT>(c.typed)), nullptr)),
              c.matches)
        << c.text << " typed " << c.typed;
    WinDestroyWindow(hwnd);
  }
}

// PBS_DEFAULT changes one bit of a push button's code: 0x22 becomes 0x12, so 0x20 gives way to
// 0x10 while 0x02 stays. The animated button with PBS_DEFAULT answers the same 0x12, and the bare
// type value 7 answers 0x42 like a check box.
TEST_F(PicButtonInputTest, DialogCodeFollowsTheType) {
  const std::pair<ULONG, ULONG> cases[] = {{PBS_PUSHBUTTON, 0x22},
                                           {PBS_PUSHBUTTON | PBS_DEFAULT, 0x12},
                                           {PBS_CHECKBOX, 0x42},
                                           {PBS_MULTISTATE, 0x42},
                                           {PBS_RADIOBUTTON, 0x06},
                                           {PBS_ANIMATION, 0x08},
                                           {PBS_ANIMATEDBUTTON | PBS_DEFAULT, 0x12},
                                           {7, 0x42}};
  for (const auto& [style, code] : cases) {
    const HWND hwnd = Create(WS_VISIBLE | style);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, WM_QUERYDLGCODE, nullptr, nullptr)), code) << "style " << style;
    WinDestroyWindow(hwnd);
  }
}

TEST_F(PicButtonInputTest, CheckBoxWithoutImagesToggles) {
  const HWND hwnd = Create(WS_VISIBLE | PBS_CHECKBOX);
  for (const SHORT expected : {1, 0, 1}) {
    WinSendMsg(hwnd, BM_CLICK, nullptr, nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_QUERYCHECK, nullptr, nullptr)), static_cast<ULONG>(expected));
  }
  EXPECT_EQ(TakeNotifications(), (std::vector<USHORT>{PBN_CLICKED, PBN_CLICKED, PBN_CLICKED}));

  // Three clicks have left the state at 1. A check box without images has the states 0 and 1, so 2
  // is refused: the answer is 0 and the state stays.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(2), nullptr)), 0u);
  EXPECT_EQ(Data(hwnd).checkState, 1);
  // BM_SETCHECK answers 1 when it changed the state and 0 when it did not. WS_TABSTOP follows the
  // state in both directions.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(0), nullptr)), 1u);
  EXPECT_EQ(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_TABSTOP, 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 1u);
  EXPECT_NE(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_TABSTOP, 0u) << "a checked box is a tab stop";
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 0u) << "no change";
}

// The check state is not a slot number. With stops at slots 0 and 2, state 1 shows slot 2, and the
// next click returns to state 0 and slot 0. The image is read right after the click, without
// running the queue, so the button must get there at once.
TEST_F(PicButtonInputTest, CheckBoxWithImagesRestsOnItsStops) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_CHECKBOX, 4, {0, 2});
  WinSendMsg(hwnd, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(Data(hwnd).checkState, 1);
  EXPECT_EQ(Data(hwnd).currentImage, 2);
  WinSendMsg(hwnd, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(Data(hwnd).checkState, 0);
  EXPECT_EQ(Data(hwnd).currentImage, 0);
}

// Without stops there is no second state to go to, so a click leaves 0 and setting 1 is refused.
// With three stops the clicks wrap around: 1, 2, then 0 again.
TEST_F(PicButtonInputTest, MultiStateWithoutStopsNeverChanges) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_MULTISTATE, 3, {});
  WinSendMsg(hwnd, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(Data(hwnd).checkState, 0);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 0u);

  const HWND three = CreateWithSlots(WS_VISIBLE | PBS_MULTISTATE, 4, {1, 2, 3});
  for (const SHORT expected : {1, 2, 0}) {
    WinSendMsg(three, BM_CLICK, nullptr, nullptr);
    EXPECT_EQ(Data(three).checkState, expected);
  }
  // The last click left state 0, so setting 2 is a change and answers 1. Valid states run from 0
  // to stopCount - 1, hence the refusal of 3 below.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(three, BM_SETCHECK, MPFROMSHORT(2), nullptr)), 1u);
  EXPECT_EQ(Data(three).currentImage, 2);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(three, BM_SETCHECK, MPFROMSHORT(3), nullptr)), 0u) << "stopCount is 3";
}

// HWND_BOTTOM places each new window behind its siblings, so the group's order is the order of
// creation. WS_GROUP starts a group: the first three buttons form one, with indices 0, 1 and 2,
// and the fourth begins the next.
TEST_F(PicButtonInputTest, RadioClickChecksItsGroupOfAnyClass) {
  auto radio = [&](ULONG style, USHORT id) {
    return WinCreateWindow(owner_, GUI_PICBUTTON_CLASS, "", WS_VISIBLE | PBS_RADIOBUTTON | style, 10, id, 20, 10,
                           owner_, HWND_BOTTOM, id, nullptr, nullptr);
  };
  const HWND first = radio(WS_GROUP, 1);
  const HWND platformRadio = WinCreateWindow(owner_, WC_BUTTON, "", WS_VISIBLE | BS_RADIOBUTTON, 40, 2, 20, 10, owner_,
                                             HWND_BOTTOM, 2, nullptr, nullptr);
  const HWND third = radio(0, 3);
  const HWND nextGroup = radio(WS_GROUP, 4);
  // Checks one button in each group, so that the click below has one to clear and one it must
  // leave alone.
  WinSendMsg(platformRadio, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  WinSendMsg(nextGroup, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  // Any member can be asked for the checked button's index in the group; here it is the platform's
  // own button at 1. The cast to LONG makes the answer -1, for none checked, comparable further
  // down.
  EXPECT_EQ(LONG(LONGFROMMR(WinSendMsg(first, BM_QUERYCHECKINDEX, nullptr, nullptr))), 1);

  WinSendMsg(third, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(third, BM_QUERYCHECK, nullptr, nullptr)), 1u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(platformRadio, BM_QUERYCHECK, nullptr, nullptr)), 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(nextGroup, BM_QUERYCHECK, nullptr, nullptr)), 1u) << "another group";
  EXPECT_EQ(LONG(LONGFROMMR(WinSendMsg(first, BM_QUERYCHECKINDEX, nullptr, nullptr))), 2);
  // Unchecking by message checks no other button in its place, so the group is left with none.
  WinSendMsg(third, BM_SETCHECK, MPFROMSHORT(0), nullptr);
  EXPECT_EQ(LONG(LONGFROMMR(WinSendMsg(third, BM_QUERYCHECKINDEX, nullptr, nullptr))), -1);
}

TEST_F(PicButtonInputTest, RadioClickClearsHiddenAndDisabledButtonsOfItsGroup) {
  const HWND first = WinCreateWindow(owner_, GUI_PICBUTTON_CLASS, "", WS_VISIBLE | WS_GROUP | PBS_RADIOBUTTON, 10, 1,
                                     20, 10, owner_, HWND_BOTTOM, 1, nullptr, nullptr);
  const HWND disabled = WinCreateWindow(owner_, WC_BUTTON, "", WS_VISIBLE | WS_DISABLED | BS_RADIOBUTTON, 40, 2, 20, 10,
                                        owner_, HWND_BOTTOM, 2, nullptr, nullptr);
  // Created without WS_VISIBLE, which is what makes it hidden. It still counts as a member of the
  // group, with index 2 after the disabled button's 1.
  const HWND hidden =
      WinCreateWindow(owner_, WC_BUTTON, "", BS_RADIOBUTTON, 70, 2, 20, 10, owner_, HWND_BOTTOM, 3, nullptr, nullptr);
  for (const HWND checked : {disabled, hidden}) {
    SCOPED_TRACE(checked == disabled ? "disabled" : "hidden");
    WinSendMsg(checked, BM_SETCHECK, MPFROMSHORT(1), nullptr);
    EXPECT_EQ(LONG(LONGFROMMR(WinSendMsg(first, BM_QUERYCHECKINDEX, nullptr, nullptr))), checked == disabled ? 1 : 2);
    WinSendMsg(first, BM_CLICK, nullptr, nullptr);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(checked, BM_QUERYCHECK, nullptr, nullptr)), 0u);
    // The click has checked the first button. It is unchecked here so that in the second round the
    // hidden button is the only one checked when the index is asked for.
    WinSendMsg(first, BM_SETCHECK, MPFROMSHORT(0), nullptr);
  }
}

// BM_SETHILITE answers the highlight that was there before: 0 on pressing, 1 on releasing. Unlike
// a press and release of the space bar, the pair sends no click.
TEST_F(PicButtonInputTest, HighlightPressesAndReleases) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_PUSHBUTTON, 2, {0});
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETHILITE, MPFROMSHORT(1), nullptr)), 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_QUERYHILITE, nullptr, nullptr)), 1u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_SETHILITE, MPFROMSHORT(0), nullptr)), 1u) << "it was down";
  EXPECT_EQ(LONGFROMMR(WinSendMsg(hwnd, BM_QUERYHILITE, nullptr, nullptr)), 0u);
  EXPECT_TRUE(TakeNotifications().empty());
}

// With PBS_DISABLEDIMAGE slot 0 is kept for the disabled look, so the button rests on its stop at
// slot 1 and returns there once enabled.
TEST_F(PicButtonInputTest, DisablingShowsTheDisabledImageUntilEnabled) {
  const HWND hwnd = CreateWithSlots(WS_VISIBLE | PBS_PUSHBUTTON | PBS_DISABLEDIMAGE, 3, {1});
  EXPECT_EQ(Data(hwnd).currentImage, 1);
  WinEnableWindow(hwnd, FALSE);
  EXPECT_EQ(Data(hwnd).currentImage, 0);
  EXPECT_NE(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_DISABLED, 0u);
  WinEnableWindow(hwnd, TRUE);
  EXPECT_EQ(Data(hwnd).currentImage, 1);
}

TEST_F(PicButtonInputTest, FocusFlagFollowsFocusAndSelection) {
  const HWND hwnd = Create(WS_VISIBLE, nullptr, "Go");
  WinSetFocus(HWND_DESKTOP, hwnd);
  EXPECT_EQ(Data(hwnd).hasFocus, 1u);
  WinSendMsg(hwnd, WM_SETSELECTION, MPFROMSHORT(1), nullptr);
  EXPECT_EQ(Data(hwnd).hasFocus, 0u) << "WM_SETSELECTION carries 0 and removes the indicator";
  const HWND animation = Create(WS_VISIBLE | PBS_ANIMATION);
  // The animation is given the focus like any window, but hasFocus is the control's own flag and
  // stays 0.
  WinSetFocus(HWND_DESKTOP, animation);
  EXPECT_EQ(Data(animation).hasFocus, 0u) << "an animation ignores the focus";
}

}  // namespace
}  // namespace kestrova::test
