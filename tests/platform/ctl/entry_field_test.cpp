// WC_ENTRYFIELD: limits and overflow, editing keys, selection by keyboard and mouse, the clipboard,
// notifications, scrolling, the look of the margin and the cursor, and typed text the code page lacks.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ctl/entry_field_look.h"
#include "entry_field_fixture.h"
#include "pm_font.h"
#include "pm_dialog.h"
#include "pm_gpi.h"
#include "pm_msgbox.h"

namespace pm::harness {
namespace {

using screen::ModCtrl;
using screen::ModShift;

using PlatformCtlEntryFieldTest = EditControlTest;

constexpr RECTL kFieldRect{20, 20, 140, 33};

USHORT SelMin(HWND field) { return SHORT1FROMMR(WinSendMsg(field, EM_QUERYSEL, MPVOID, MPVOID)); }
USHORT SelMax(HWND field) { return SHORT2FROMMR(WinSendMsg(field, EM_QUERYSEL, MPVOID, MPVOID)); }

TEST_F(PlatformCtlEntryFieldTest, ControlDataLimitsTypingAndTheOwnerHearsOfTheOverflow) {
  ENTRYFDATA data{sizeof(ENTRYFDATA), 2, 0, 0};
  const HWND field = Create(WC_ENTRYFIELD, ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP, kFieldRect, "", &data);
  WinSetFocus(HWND_DESKTOP, field);
  driver().Type("1234").RunScript();
  EXPECT_EQ(TextOf(field), "12");
  EXPECT_EQ((std::vector<USHORT>{EN_SETFOCUS, EN_CHANGE, EN_CHANGE, EN_OVERFLOW, EN_OVERFLOW}), Codes());
  EXPECT_EQ(SelMin(field), 2);
  EXPECT_EQ(SelMax(field), 2);
}

TEST_F(PlatformCtlEntryFieldTest, DefaultLimitIs32AndTextLimitMessageRaisesIt) {
  const HWND field = Create(WC_ENTRYFIELD, ES_AUTOSCROLL, kFieldRect);
  WinSetFocus(HWND_DESKTOP, field);
  driver().Type(std::string(40, 'a')).RunScript();
  EXPECT_EQ(TextOf(field).size(), 32u);
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(34), MPVOID)));
  driver().Type("bcd").RunScript();
  EXPECT_EQ(TextOf(field), std::string(32, 'a') + "bc");
}

TEST_F(PlatformCtlEntryFieldTest, OverflowAnsweredTrueAfterRaisingTheLimitInsertsTheRest) {
  ENTRYFDATA data{sizeof(ENTRYFDATA), 3, 0, 0};
  const HWND field = Create(WC_ENTRYFIELD, 0, kFieldRect, "", &data);
  answer = [](USHORT code, HWND control) {
    if (code != EN_OVERFLOW) return MRFROMLONG(FALSE);
    WinSendMsg(control, EM_SETTEXTLIMIT, MPFROMSHORT(10), MPVOID);
    return MRFROMLONG(TRUE);
  };
  WinSetWindowText(field, "ab");
  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(2, 2), MPVOID);
  backend().SetClipboardText("cdef");
  WinSendMsg(field, EM_PASTE, MPVOID, MPVOID);
  EXPECT_EQ(TextOf(field), "abcdef");
}

TEST_F(PlatformCtlEntryFieldTest, MarginGrowsTheWindowAroundTheTextAreaAndDrawsASunkenBevel) {
  const HWND field = Create(WC_ENTRYFIELD, ES_MARGIN, kFieldRect, "");
  SWP swp{};
  WinQueryWindowPos(field, &swp);
  EXPECT_EQ(swp.x, kFieldRect.xLeft - 3);
  EXPECT_EQ(swp.y, kFieldRect.yBottom - 3);
  EXPECT_EQ(swp.cx, kFieldRect.xRight - kFieldRect.xLeft + 6);
  EXPECT_EQ(swp.cy, kFieldRect.yTop - kFieldRect.yBottom + 6);
  driver().RunUntilIdle();
  EXPECT_EQ(PixelIn(field, 0, swp.cy - 1), 0x808080u) << "outer ring, top left: dark";
  EXPECT_EQ(PixelIn(field, swp.cx - 1, 0), 0xFFFFFFu) << "outer ring, bottom right: light";
  EXPECT_EQ(PixelIn(field, 1, swp.cy - 2), 0x000000u) << "inner ring, top left: frame";
  EXPECT_EQ(PixelIn(field, swp.cx - 2, 1), 0xCCCCCCu) << "inner ring, bottom right: middle";
  EXPECT_EQ(PixelIn(field, 2, swp.cy / 2), 0xFFFFFFu) << "the field colour inside";
}

TEST_F(PlatformCtlEntryFieldTest, EditingKeys) {
  struct Case {
    const char* name;
    const char* text;
    std::function<void(ScriptDriver&)> keys;
    const char* expected;
    USHORT selMin, selMax;
  };
  const std::vector<Case> cases = {
      {"backspace at the end", "abc", [](ScriptDriver& d) { d.Press(VK_END).Press(VK_BACKSPACE); }, "ab", 2, 2},
      {"delete at the start", "abc", [](ScriptDriver& d) { d.Press(VK_HOME).Press(VK_DELETE); }, "bc", 0, 0},
      {"typing over a shift selection", "abc",
       [](ScriptDriver& d) { d.Press(VK_HOME).Press(VK_RIGHT, ModShift).Press(VK_RIGHT, ModShift).Type("X"); }, "Xc", 1,
       1},
      {"overwrite mode", "abc", [](ScriptDriver& d) { d.Press(VK_HOME).Press(VK_INSERT).Type("XY"); }, "XYc", 2, 2},
      {"overwrite past the end appends", "ab",
       [](ScriptDriver& d) { d.Press(VK_END).Press(VK_LEFT).Press(VK_INSERT).Type("XYZ"); }, "aXYZ", 4, 4},
      {"left and right", "abc",
       [](ScriptDriver& d) { d.Press(VK_HOME).Press(VK_RIGHT).Press(VK_RIGHT).Press(VK_LEFT).Type("-"); }, "a-bc", 2,
       2},
      {"shift+home selects back to the start", "abc",
       [](ScriptDriver& d) { d.Press(VK_END).Press(VK_LEFT).Press(VK_HOME, ModShift); }, "abc", 0, 2},
      {"ctrl+left goes by words", "one two", [](ScriptDriver& d) { d.Press(VK_END).Press(VK_LEFT, ModCtrl).Type("X"); },
       "one Xtwo", 5, 5},
      {"cut with shift+delete, paste with shift+insert", "one two",
       [](ScriptDriver& d) {
         d.Press(VK_END).Press(VK_LEFT, ModCtrl).Press(VK_END, ModShift).Press(VK_DELETE, ModShift);
         d.Press(VK_HOME).Press(VK_INSERT, ModShift);
       },
       "twoone ", 3, 3},
  };
  for (const Case& c : cases) {
    const HWND field = Create(WC_ENTRYFIELD, ES_AUTOSCROLL, kFieldRect, c.text);
    WinSetFocus(HWND_DESKTOP, field);
    c.keys(driver());
    driver().RunScript();
    EXPECT_EQ(TextOf(field), c.expected) << c.name;
    EXPECT_EQ(SelMin(field), c.selMin) << c.name;
    EXPECT_EQ(SelMax(field), c.selMax) << c.name;
    WinDestroyWindow(field);
  }
}

TEST_F(PlatformCtlEntryFieldTest, ReadOnlyFieldMovesAndCopiesButDoesNotChange) {
  const HWND field = Create(WC_ENTRYFIELD, ES_READONLY, kFieldRect, "fixed");
  WinSetFocus(HWND_DESKTOP, field);
  driver().Press(VK_END).Press(VK_BACKSPACE).Type("x").Press(VK_HOME, ModShift).Press(VK_INSERT, ModCtrl).RunScript();
  EXPECT_EQ(TextOf(field), "fixed");
  EXPECT_EQ(backend().ClipboardText(), "fixed");
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(field, EM_CUT, MPVOID, MPVOID)));
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(field, EM_QUERYREADONLY, MPVOID, MPVOID)));
  WinSendMsg(field, EM_SETREADONLY, MPFROMSHORT(FALSE), MPVOID);
  driver().Type("!").RunScript();
  EXPECT_EQ(TextOf(field), "!");
}

TEST_F(PlatformCtlEntryFieldTest, SelectionAndChangeMessages) {
  const HWND field = Create(WC_ENTRYFIELD, 0, kFieldRect, "hello");
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(field, EM_QUERYCHANGED, MPVOID, MPVOID))) << "creation text is no change";
  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(1, 3), MPVOID);
  EXPECT_EQ(SelMin(field), 1);
  EXPECT_EQ(SelMax(field), 3);
  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(4, 200), MPVOID);
  EXPECT_EQ(SelMax(field), 5) << "clamped to the text";

  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(1, 3), MPVOID);
  WinSendMsg(field, EM_COPY, MPVOID, MPVOID);
  EXPECT_EQ(backend().ClipboardText(), "el");
  WinSendMsg(field, EM_CLEAR, MPVOID, MPVOID);
  EXPECT_EQ(TextOf(field), "hlo");
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(field, EM_QUERYCHANGED, MPVOID, MPVOID)));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(field, EM_QUERYCHANGED, MPVOID, MPVOID))) << "the query resets it";

  ClearNotifications();
  WinSetWindowText(field, "new");
  WinSetWindowText(field, "new");
  EXPECT_EQ(Codes(), std::vector<USHORT>{EN_CHANGE}) << "only a real change is told";
  EXPECT_EQ(WinQueryWindowTextLength(field), 3);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(field, WM_QUERYDLGCODE, MPVOID, MPVOID)), static_cast<LONG>(DLGC_ENTRYFIELD));
}

TEST_F(PlatformCtlEntryFieldTest, FocusNotificationsInOrder) {
  const HWND first = Create(WC_ENTRYFIELD, 0, kFieldRect, "", nullptr, 1);
  const HWND second = Create(WC_ENTRYFIELD, 0, {20, 60, 140, 73}, "", nullptr, 2);
  WinSetFocus(HWND_DESKTOP, first);
  WinSetFocus(HWND_DESKTOP, second);
  EXPECT_EQ(Codes(1), (std::vector<USHORT>{EN_SETFOCUS, EN_KILLFOCUS}));
  EXPECT_EQ(Codes(2), std::vector<USHORT>{EN_SETFOCUS});
}

// Text from the desktop's input method comes as UTF-8: a character that code page 437 lacks (the
// euro sign) is left out with the warning alarm; one it has (u with diaeresis, 0x81) is typed.
TEST_F(PlatformCtlEntryFieldTest, ACharacterTheCodePageLacksIsLeftOutWithTheWarningAlarm) {
  using Tones = std::vector<std::pair<ULONG, ULONG>>;
  const auto tones = [&] {
    Tones heard;
    for (const auto& tone : backend().Tones()) heard.emplace_back(tone.frequency, tone.durationMilliseconds);
    backend().ClearTones();
    return heard;
  };
  WinAlarm(HWND_DESKTOP, WA_WARNING);
  const Tones warning = tones();
  const HWND field = Create(WC_ENTRYFIELD, 0, kFieldRect);
  WinSetFocus(HWND_DESKTOP, field);
  driver().Do("type 5 \u20ac \u00fc", [&] { backend().InjectText("5 \u20ac \u00fc"); }).WaitForQueueIdle().RunScript();
  EXPECT_EQ(TextOf(field), "5  \x81");
  EXPECT_EQ(tones(), warning);
  driver().Do("type ok", [&] { backend().InjectText("ok"); }).WaitForQueueIdle().RunScript();
  EXPECT_EQ(TextOf(field), "5  \x81ok");
  EXPECT_TRUE(tones().empty());
}

TEST_F(PlatformCtlEntryFieldTest, MouseClickPlacesTheCursorAndDragOrShiftClickSelects) {
  const HWND field = Create(WC_ENTRYFIELD, 0, kFieldRect, "abcdefgh");
  const LONG midY = (kFieldRect.yTop - kFieldRect.yBottom) / 2;
  driver().Click(PointIn(field, {0, midY})).RunScript();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field) << "a click takes the focus";
  EXPECT_EQ(SelMin(field), 0);
  EXPECT_EQ(SelMax(field), 0);

  driver().Advance(1000).Drag(PointIn(field, {0, midY}), PointIn(field, {110, midY})).RunScript();
  EXPECT_EQ(SelMin(field), 0);
  EXPECT_EQ(SelMax(field), 8) << "dragged past the end of the text";

  driver()
      .Advance(1000)
      .Click(PointIn(field, {110, midY}))
      .Advance(1000)
      .Click(PointIn(field, {0, midY}), screen::MouseButton::Left, ModShift)
      .RunScript();
  EXPECT_EQ(SelMin(field), 0);
  EXPECT_EQ(SelMax(field), 8) << "shift-click extends from the cursor";
}

TEST_F(PlatformCtlEntryFieldTest, AutoScrollKeepsTheCursorInViewAndHomeScrollsBack) {
  const HWND field = Create(WC_ENTRYFIELD, ES_AUTOSCROLL, {20, 20, 50, 33});
  WinSetFocus(HWND_DESKTOP, field);
  driver().Type("abcdefghijklmnop").RunScript();
  const USHORT first = SHORT1FROMMR(WinSendMsg(field, EM_QUERYFIRSTCHAR, MPVOID, MPVOID));
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 16);
  EXPECT_NE(std::find(Codes().begin(), Codes().end(), EN_SCROLL), Codes().end());
  driver().Press(VK_HOME).RunScript();
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(field, EM_QUERYFIRSTCHAR, MPVOID, MPVOID)), 0);
}

TEST_F(PlatformCtlEntryFieldTest, CursorBlinksWhileFocused) {
  const HWND field = Create(WC_ENTRYFIELD, 0, kFieldRect);
  const LONG midY = (kFieldRect.yTop - kFieldRect.yBottom) / 2;
  driver().RunUntilIdle();
  EXPECT_EQ(PixelIn(field, 0, midY), 0xFFFFFFu) << "no cursor without the focus";
  WinSetFocus(HWND_DESKTOP, field);
  driver().RunUntilIdle();
  EXPECT_EQ(PixelIn(field, 0, midY), 0x000000u) << "the cursor shows at once";
  driver().Advance(static_cast<uint64_t>(WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE))).RunScript();
  EXPECT_EQ(PixelIn(field, 0, midY), 0xFFFFFFu) << "then blinks off";
  WinSetFocus(HWND_DESKTOP, owner());
  driver().Advance(static_cast<uint64_t>(WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE))).RunScript();
  EXPECT_EQ(PixelIn(field, 0, midY), 0xFFFFFFu) << "and stays off without the focus";
}

TEST_F(PlatformCtlEntryFieldTest, RightAlignedTextEndsAtTheRightEdge) {
  const HWND field = Create(WC_ENTRYFIELD, ES_RIGHT, kFieldRect, "iii");
  driver().RunUntilIdle();
  const LONG width = kFieldRect.xRight - kFieldRect.xLeft;
  const LONG height = kFieldRect.yTop - kFieldRect.yBottom;
  LONG firstInk = -1;
  for (LONG x = 0; x < width && firstInk < 0; ++x) {
    for (LONG y = 0; y < height; ++y) {
      if (PixelIn(field, x, y) != 0xFFFFFFu) {
        firstInk = x;
        break;
      }
    }
  }
  EXPECT_GT(firstInk, width / 2) << "the ink is in the right half";
}

TEST_F(PlatformCtlEntryFieldTest, DisabledTextIsHalftoned) {
  const HWND field = Create(WC_ENTRYFIELD, WS_DISABLED, kFieldRect, "MMMMMM");
  // The parities (x + y) of the pixels with ink.
  const auto inkParities = [&] {
    driver().RunUntilIdle();
    std::set<LONG> parities;
    for (LONG x = 0; x < kFieldRect.xRight - kFieldRect.xLeft; ++x) {
      for (LONG y = 0; y < kFieldRect.yTop - kFieldRect.yBottom; ++y) {
        if (PixelIn(field, x, y) != 0xFFFFFFu) parities.insert((x + y) % 2);
      }
    }
    return parities;
  };
  EXPECT_EQ(inkParities().size(), 1u) << "ink on every other pixel only";
  WinEnableWindow(field, TRUE);
  EXPECT_EQ(inkParities().size(), 2u) << "solid again when enabled";
}

// The edit controls measure each character once and add up; that must agree with the text box of
// every prefix, or clicks and the cursor land beside the characters.
TEST_F(PlatformCtlEntryFieldTest, CharacterOffsetsMatchTheTextBoxOfEveryPrefix) {
  const std::string text = "Wide iii MMM, fill.";
  const HPS hps = WinGetPS(owner());
  const std::vector<LONG> offsets = ctl::edit::CharacterOffsets(hps, text);
  for (size_t i = 0; i <= text.size(); ++i) {
    POINTL box[TXTBOX_COUNT]{};
    GpiQueryTextBox(hps, static_cast<LONG>(i), text.data(), TXTBOX_COUNT, box);
    EXPECT_EQ(offsets[i], box[TXTBOX_CONCAT].x) << "prefix of " << i;
  }
  WinReleasePS(hps);
}

}  // namespace
}  // namespace pm::harness
