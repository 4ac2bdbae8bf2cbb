// WC_LISTBOX: its messages and answers, selection, notifications, keyboard, mouse, scrolling and look.
#include <gtest/gtest.h>

#include <cstdint>

#include "list_box_fixture.h"
#include "message_recorder.h"

namespace pm::harness {
namespace {

constexpr LONG kBorder = 2;

uintptr_t Shorts(USHORT lo, USHORT hi) { return reinterpret_cast<uintptr_t>(MPFROM2SHORT(lo, hi)); }

class PlatformCtlListBoxTest : public ListControlTest {
 protected:
  // A list showing `rows` whole items.
  HWND MakeList(ULONG style, LONG rows) {
    const HWND list = Create(WC_LISTBOX, style | LS_NOADJUSTPOS, 10, 10, 200, 100);
    WinSetWindowPos(list, 0, 10, 10, 200, 2 * kBorder + rows * FontHeight(list), SWP_SIZE);
    return list;
  }
};

TEST_F(PlatformCtlListBoxTest, SortedInsertionFoldsCaseAndPutsEqualTextsAfterTheirEquals) {
  struct Case {
    SHORT order;
    std::vector<std::string> expected;  // each text tagged with the order it came in
  };
  const char* const arriving[] = {"beta", "Alpha", "gamma", "alpha", "Beta", "delta"};
  const Case cases[] = {
      {LIT_SORTASCENDING, {"Alpha1", "alpha3", "beta0", "Beta4", "delta5", "gamma2"}},
      {LIT_SORTDESCENDING, {"gamma2", "delta5", "beta0", "Beta4", "Alpha1", "alpha3"}},
  };
  for (const Case& c : cases) {
    const HWND list = Create(WC_LISTBOX, 0, 10, 10, 200, 100);
    for (int i = 0; i < 6; ++i) {
      const LONG at = Insert(list, c.order, arriving[i]);
      ASSERT_GE(at, 0);
      WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(at)), reinterpret_cast<MPARAM>(uintptr_t(i)));
    }
    std::vector<std::string> got;
    for (SHORT i = 0; i < 6; ++i) {
      const auto tag = reinterpret_cast<uintptr_t>(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(i), MPVOID));
      got.push_back(ItemText(list, i) + std::to_string(tag));
    }
    EXPECT_EQ(got, c.expected) << "order " << c.order;
    WinDestroyWindow(list);
  }
}

TEST_F(PlatformCtlListBoxTest, InsertsAtAnIndexOrTheEndAndAnswersLitErrorForItemsThatAreNotThere) {
  const HWND list = Create(WC_LISTBOX, 0, 10, 10, 200, 100);
  EXPECT_EQ(Insert(list, LIT_END, "b"), 0);
  EXPECT_EQ(Insert(list, 0, "a"), 0);
  EXPECT_EQ(Insert(list, 2, "c"), 2);
  EXPECT_EQ(Insert(list, LIT_END, nullptr), 3);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "c", ""}));
  EXPECT_EQ(static_cast<SHORT>(Insert(list, 5, "x")), LIT_ERROR);
  EXPECT_EQ(static_cast<SHORT>(Insert(list, -4, "x")), LIT_ERROR);

  for (const SHORT bad : {SHORT(-1), SHORT(4), SHORT(300)}) {
    const auto index = MPFROMSHORT(static_cast<USHORT>(bad));
    EXPECT_EQ(static_cast<SHORT>(Send(list, LM_QUERYITEMTEXTLENGTH, index)), LIT_ERROR) << bad;
    EXPECT_EQ(static_cast<SHORT>(Send(list, LM_DELETEITEM, index)), LIT_ERROR) << bad;
    EXPECT_EQ(Send(list, LM_SETITEMTEXT, index, MPFROMP("x")), FALSE) << bad;
    EXPECT_EQ(Send(list, LM_SETITEMHANDLE, index, MPFROMLONG(5)), FALSE) << bad;
    EXPECT_EQ(Send(list, LM_QUERYITEMHANDLE, index), 0) << bad;
    EXPECT_EQ(Send(list, LM_SETTOPINDEX, index), FALSE) << bad;
    EXPECT_EQ(Send(list, LM_SELECTITEM, index, MPFROMSHORT(TRUE)), FALSE) << bad;
    char buffer[8] = "junk";
    EXPECT_EQ(Send(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(bad), sizeof buffer), MPFROMP(buffer)), 0);
    EXPECT_STREQ(buffer, "");
  }
  EXPECT_EQ(Texts(list).size(), 4u) << "failed calls change nothing";
}

TEST_F(PlatformCtlListBoxTest, TextsAndPointerSizedHandlesRoundTripAndLongTextsAreCutToTheBuffer) {
  const HWND list = Create(WC_LISTBOX, 0, 10, 10, 200, 100);
  Insert(list, LIT_END, "first");
  Insert(list, LIT_END, "second");
  const auto handle = reinterpret_cast<uintptr_t>(&list);  // an address: more than 32 bits here
  EXPECT_EQ(Send(list, LM_SETITEMHANDLE, MPFROMSHORT(1), reinterpret_cast<MPARAM>(handle)), TRUE);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(1), MPVOID)), handle);
  EXPECT_EQ(Send(list, LM_QUERYITEMHANDLE, MPFROMSHORT(0)), 0);

  EXPECT_EQ(Send(list, LM_SETITEMTEXT, MPFROMSHORT(0), MPFROMP("replaced")), TRUE);
  EXPECT_EQ(Send(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(0)), 8);
  char small[4];
  EXPECT_EQ(Send(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof small), MPFROMP(small)), 3);
  EXPECT_STREQ(small, "rep");
}

TEST_F(PlatformCtlListBoxTest, SingleSelectionKeepsOneItemAndMultipleSelectionWalksEverySelectedItem) {
  const HWND single = Create(WC_LISTBOX, 0, 10, 10, 150, 100, 1);
  const HWND multiple = Create(WC_LISTBOX, LS_MULTIPLESEL, 200, 10, 150, 100, 2);
  Fill(single, 5);
  Fill(multiple, 5);
  EXPECT_EQ(Selection(single), LIT_NONE);

  Select(single, 1);
  Select(single, 3);
  EXPECT_EQ(Selection(single), 3);
  EXPECT_EQ(Selection(single, 3), LIT_NONE);
  Select(single, 3, false);
  EXPECT_EQ(Selection(single), LIT_NONE);
  EXPECT_EQ(Codes(1), (std::vector<USHORT>{LN_SELECT, LN_SELECT, LN_SELECT}));

  for (const SHORT i : {SHORT(4), SHORT(0), SHORT(2)}) Select(multiple, i);
  std::vector<LONG> walked;
  for (LONG at = Selection(multiple); at != LIT_NONE; at = Selection(multiple, static_cast<SHORT>(at)))
    walked.push_back(at);
  EXPECT_EQ(walked, (std::vector<LONG>{0, 2, 4}));

  // Deleting an item before a selected one moves the mark with its item.
  Send(multiple, LM_DELETEITEM, MPFROMSHORT(1));
  EXPECT_EQ(Selection(multiple), 0);
  EXPECT_EQ(Selection(multiple, 0), 1);
  Select(multiple, LIT_NONE, false);
  EXPECT_EQ(Selection(multiple), LIT_NONE);
}

TEST_F(PlatformCtlListBoxTest, DeleteItemAnswersItemsLeftAndDeleteAllEmptiesTheList) {
  const HWND list = Create(WC_LISTBOX, 0, 10, 10, 200, 100);
  Fill(list, 3);
  EXPECT_EQ(Send(list, LM_DELETEITEM, MPFROMSHORT(1)), 2);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"item 0", "item 2"}));
  EXPECT_EQ(Send(list, LM_DELETEALL), TRUE);
  EXPECT_EQ(Send(list, LM_QUERYITEMCOUNT), 0);
  EXPECT_EQ(static_cast<SHORT>(Send(list, LM_QUERYTOPINDEX)), LIT_NONE);
}

TEST_F(PlatformCtlListBoxTest, SearchStringMatchesWholePrefixOrSubstringAndWrapsFromTheStart) {
  const HWND list = Create(WC_LISTBOX, 0, 10, 10, 200, 100);
  for (PCSZ text : {"Monday", "Tuesday", "monday", "Sunday"}) Insert(list, LIT_END, text);
  struct Case {
    USHORT options;
    SHORT start;
    PCSZ text;
    SHORT expected;
  };
  const Case cases[] = {
      {0, LIT_FIRST, "MONDAY", 0},  // the whole text, any case
      {0, 0, "monday", 2},          // starts after the start item
      {0, 2, "monday", 0},          // and wraps round
      {LSS_CASESENSITIVE, LIT_FIRST, "monday", 2},
      {LSS_PREFIX, LIT_FIRST, "tue", 1},
      {LSS_PREFIX, LIT_FIRST, "day", LIT_NONE},
      {LSS_SUBSTRING, 0, "UND", 3},
      {0, LIT_FIRST, "Mon", LIT_NONE},
      {0, 4, "Monday", LIT_ERROR},  // no such start item
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<SHORT>(
                  Send(list, LM_SEARCHSTRING, MPFROM2SHORT(c.options, static_cast<USHORT>(c.start)), MPFROMP(c.text))),
              c.expected)
        << c.text << " options " << c.options << " from " << c.start;
  }
}

TEST_F(PlatformCtlListBoxTest, HeightShrinksToWholeItemsKeepingTheTopEdgeUnlessNoAdjustPos) {
  const HWND probe = Create(WC_LISTBOX, LS_NOADJUSTPOS, 0, 0, 10, 10);
  const LONG item = FontHeight(probe);
  const LONG asked = 2 * kBorder + 3 * item + item / 2;
  const HWND adjusted = Create(WC_LISTBOX, 0, 10, 20, 150, asked);
  const HWND exact = Create(WC_LISTBOX, LS_NOADJUSTPOS, 200, 20, 150, asked);
  SWP swp;
  WinQueryWindowPos(adjusted, &swp);
  EXPECT_EQ(swp.cy, 2 * kBorder + 3 * item);
  EXPECT_EQ(swp.y + swp.cy, 20 + asked) << "the top edge stays";
  WinQueryWindowPos(exact, &swp);
  EXPECT_EQ(swp.cy, asked);
  WinSetWindowPos(adjusted, 0, 0, 0, 150, 2 * kBorder + 5 * item + 1, SWP_SIZE);
  WinQueryWindowPos(adjusted, &swp);
  EXPECT_EQ(swp.cy, 2 * kBorder + 5 * item);
}

TEST_F(PlatformCtlListBoxTest, TopIndexClampsToTheLastPageAndScrollCommandsMoveItWithLnScroll) {
  const HWND list = MakeList(0, 5);
  Fill(list, 20);
  EXPECT_EQ(Send(list, LM_SETTOPINDEX, MPFROMSHORT(18)), TRUE);
  EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), 15);
  EXPECT_TRUE(Codes().empty()) << "LM_SETTOPINDEX is not the user's scrolling";

  struct Step {
    USHORT command;
    USHORT position;
    LONG top;
  };
  const Step steps[] = {{SB_PAGEUP, 0, 10},   {SB_LINEUP, 0, 9},      {SB_LINEDOWN, 0, 10},       {SB_PAGEDOWN, 0, 15},
                        {SB_LINEDOWN, 0, 15}, {SB_SLIDERTRACK, 3, 3}, {SB_SLIDERPOSITION, 40, 15}};
  for (const Step& s : steps) {
    WinSendMsg(list, WM_VSCROLL, MPVOID, MPFROM2SHORT(s.position, s.command));
    EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), s.top) << "command " << s.command;
  }
  EXPECT_EQ(Codes(), (std::vector<USHORT>(6, LN_SCROLL))) << "one for each move, none when it stays";
}

TEST_F(PlatformCtlListBoxTest, WheelStepsScrollTheFocusedListALineEach) {
  const HWND list = MakeList(0, 5);
  Fill(list, 20);
  WinSetFocus(HWND_DESKTOP, list);
  const auto wheel = [&](int32_t steps) {
    screen::InputEvent e;
    e.kind = screen::InputEvent::Kind::Wheel;
    e.position = {50, 50};
    e.wheelSteps = steps;
    backend().Inject(e);
    driver().RunUntilIdle();
  };
  wheel(-3);  // towards the user: down the list
  EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), 3);
  wheel(2);
  EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), 1);
  EXPECT_EQ(Selection(list), LIT_NONE) << "scrolling leaves the selection alone";
}

TEST_F(PlatformCtlListBoxTest, TheScrollBarChildIsToldTheRangeAndPosition) {
  const HWND list = MakeList(0, 5);
  const HWND bar = WinQueryWindow(list, QW_TOP);
  char name[8] = {};
  WinQueryClassName(bar, sizeof name, name);
  EXPECT_STREQ(name, WC_SCROLLBAR);
  Fill(list, 12);
  MessageRecorder recorder;
  recorder.Watch(bar);
  Send(list, LM_SETTOPINDEX, MPFROMSHORT(4));
  EXPECT_TRUE(recorder.Matches(MessageSequence{
      "a list box scrolled sets its scroll bar",
      {{SBM_SETSCROLLBAR, Sent, bar, 4, Shorts(0, 7)}, {SBM_SETTHUMBSIZE, Sent, bar, Shorts(5, 12), 0}}}));
}

TEST_F(PlatformCtlListBoxTest, KeysMoveTheSelectionAndFirstLetterFindsTheNextMatch) {
  const HWND list = MakeList(0, 4);
  for (PCSZ text : {"apple", "banana", "Cherry", "cucumber", "date", "elder", "fig", "grape"})
    Insert(list, LIT_END, text);
  WinSetFocus(HWND_DESKTOP, list);
  struct Step {
    std::function<void(ScriptDriver&)> key;
    LONG selected;
    LONG top;
  };
  const Step steps[] = {
      {[](ScriptDriver& d) { d.Press(VK_DOWN); }, 1, 0},  // the cursor starts on the first item
      {[](ScriptDriver& d) { d.Press(VK_END); }, 7, 4},
      {[](ScriptDriver& d) { d.Press(VK_PAGEUP); }, 4, 4},
      {[](ScriptDriver& d) { d.Press(VK_HOME); }, 0, 0},
      {[](ScriptDriver& d) { d.Press(VK_PAGEDOWN); }, 3, 0},
      {[](ScriptDriver& d) { d.Press(VK_UP); }, 2, 0},
      {[](ScriptDriver& d) { d.Type("c"); }, 3, 0},  // the next item starting with c
      {[](ScriptDriver& d) { d.Type("C"); }, 2, 0},  // wrapping round, any case
      {[](ScriptDriver& d) { d.Type("g"); }, 7, 4},
  };
  for (const Step& s : steps) {
    s.key(driver());
    driver().RunScript();
    EXPECT_EQ(Selection(list), s.selected);
    EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), s.top);
  }
  ClearNotifications();
  driver().Press(VK_NEWLINE).RunScript();
  EXPECT_EQ(Codes(), (std::vector<USHORT>{LN_ENTER}));
}

TEST_F(PlatformCtlListBoxTest, MultipleSelectionMovesTheCursorWithArrowsAndTogglesWithSpace) {
  const HWND list = MakeList(LS_MULTIPLESEL, 4);
  Fill(list, 4);
  WinSetFocus(HWND_DESKTOP, list);
  driver().Press(VK_SPACE).Press(VK_DOWN).Press(VK_DOWN).Press(VK_SPACE).RunScript();
  EXPECT_EQ(Selection(list), 0);
  EXPECT_EQ(Selection(list, 0), 2);
  driver().Press(VK_SPACE).RunScript();
  EXPECT_EQ(Selection(list, 0), LIT_NONE);
}

TEST_F(PlatformCtlListBoxTest, ClickTakesTheFocusAndSelectsDoubleClickEntersAndDragFollows) {
  const HWND list = MakeList(0, 4);
  Fill(list, 6);
  const LONG item = FontHeight(list);
  RECTL rect;
  WinQueryWindowRect(list, &rect);
  const auto row = [&](LONG r) { return PointIn(list, {20, rect.yTop - kBorder - r * item - item / 2}); };
  driver().Click(row(2)).RunScript();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), list);
  EXPECT_EQ(Selection(list), 2);
  EXPECT_EQ(Codes(), (std::vector<USHORT>{LN_SETFOCUS, LN_SELECT}));
  ClearNotifications();
  driver().DoubleClick(row(1)).RunScript();
  EXPECT_EQ(Selection(list), 1);
  EXPECT_EQ(Codes(), (std::vector<USHORT>{LN_SELECT, LN_ENTER}));
  driver().Drag(row(0), row(3)).RunScript();
  EXPECT_EQ(Selection(list), 3);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  ClearNotifications();
  WinSetFocus(HWND_DESKTOP, owner());
  EXPECT_EQ(Codes(), (std::vector<USHORT>{LN_KILLFOCUS}));
}

TEST_F(PlatformCtlListBoxTest, ClicksOnTheScrollBarArrowsScrollTheList) {
  const HWND list = MakeList(0, 4);
  Fill(list, 10);
  const HWND bar = WinQueryWindow(list, QW_TOP);
  SWP swp;
  WinQueryWindowPos(bar, &swp);
  const LONG arrow = WinQuerySysValue(HWND_DESKTOP, SV_CYVSCROLLARROW);
  driver().Click(PointIn(bar, {swp.cx / 2, arrow / 2})).Advance(1000).Click(PointIn(bar, {swp.cx / 2, arrow / 2}));
  driver().RunScript();
  EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), 2);
  driver().Advance(1000).Click(PointIn(bar, {swp.cx / 2, swp.cy - arrow / 2})).RunScript();
  EXPECT_EQ(Send(list, LM_QUERYTOPINDEX), 1);
}

TEST_F(PlatformCtlListBoxTest, ClickInMultipleSelectionTogglesTheItem) {
  const HWND list = MakeList(LS_MULTIPLESEL, 4);
  Fill(list, 4);
  const LONG item = FontHeight(list);
  RECTL rect;
  WinQueryWindowRect(list, &rect);
  const Target second = PointIn(list, {20, rect.yTop - kBorder - item - item / 2});
  driver().Click(second).RunScript();
  EXPECT_EQ(Selection(list), 1);
  driver().Advance(1000).Click(second).RunScript();
  EXPECT_EQ(Selection(list), LIT_NONE);
}

TEST_F(PlatformCtlListBoxTest, LooksSunkenHilitesTheSelectionAndDrawsFocusEmphasisOnTheCursor) {
  const HWND list = MakeList(0, 4);
  Fill(list, 2);
  Select(list, 1);
  driver().RunUntilIdle();
  RECTL rect;
  WinQueryWindowRect(list, &rect);
  const LONG item = FontHeight(list);
  const LONG rowTop = rect.yTop - kBorder;
  EXPECT_EQ(PixelIn(list, 0, rect.yTop - 1), System(SYSCLR_BUTTONDARK));
  EXPECT_EQ(PixelIn(list, rect.xRight - 1, 0), System(SYSCLR_BUTTONLIGHT));
  const LONG x = rect.xRight - kBorder - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) - 3;
  EXPECT_EQ(PixelIn(list, x, rowTop - item / 2), System(SYSCLR_WINDOW));
  EXPECT_EQ(PixelIn(list, x, rowTop - item - item / 2), System(SYSCLR_HILITEBACKGROUND));
  EXPECT_EQ(PixelIn(list, kBorder, rowTop - item - 1), System(SYSCLR_HILITEBACKGROUND)) << "no focus yet";

  WinSetFocus(HWND_DESKTOP, list);
  driver().RunUntilIdle();
  // The dotted rectangle round the cursor row: one pel in three of its left edge.
  int dots = 0;
  for (LONG y = rowTop - 2 * item; y < rowTop - item; ++y)
    dots += PixelIn(list, kBorder, y) == System(SYSCLR_HILITEFOREGROUND);
  EXPECT_GE(dots, item / 3 - 1);
  EXPECT_LE(dots, item / 3 + 1);
}

TEST_F(PlatformCtlListBoxTest, PresentationColoursPaintTheRowsAndADisabledListHalftonesItsTexts) {
  const HWND list = MakeList(0, 3);
  const ULONG white = 0xFFFFFF;
  const ULONG black = 0x000000;
  WinSetPresParam(list, PP_FOREGROUNDCOLOR, sizeof white, &white);
  WinSetPresParam(list, PP_BACKGROUNDCOLOR, sizeof black, &black);
  Insert(list, LIT_END, "WWWWWWWW");
  const LONG item = FontHeight(list);
  RECTL rect;
  WinQueryWindowRect(list, &rect);
  const auto inkInFirstRow = [&] {
    driver().RunUntilIdle();
    int ink = 0;
    for (LONG y = rect.yTop - kBorder - item; y < rect.yTop - kBorder; ++y)
      for (LONG x = kBorder; x < 80; ++x) ink += PixelIn(list, x, y) != black;
    return ink;
  };
  const int enabled = inkInFirstRow();
  EXPECT_EQ(PixelIn(list, 150, rect.yTop - kBorder - item / 2), black);
  WinEnableWindow(list, FALSE);
  const int disabled = inkInFirstRow();
  EXPECT_GT(enabled, 0);
  EXPECT_GT(disabled, 0);
  EXPECT_LT(disabled, enabled * 3 / 4) << "about every other pel of the glyphs";
}

}  // namespace
}  // namespace pm::harness
