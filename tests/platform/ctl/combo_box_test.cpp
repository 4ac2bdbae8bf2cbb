// WC_COMBOBOX: its entry field and list, the three styles, the list box and entry field messages it
// passes on, and what the owner hears (CBN_*) from keys and clicks.
#include <gtest/gtest.h>

#include "list_box_fixture.h"

namespace pm::harness {
namespace {

class PlatformCtlComboBoxTest : public ListControlTest {
 protected:
  HWND MakeCombo(ULONG style) {
    const HWND combo = Create(WC_COMBOBOX, style, 20, 20, 200, 150);
    for (PCSZ text : {"red", "green", "blue", "black"}) Insert(combo, LIT_END, text);
    return combo;
  }
  static HWND EntryOf(HWND combo) { return WinWindowFromID(combo, CBID_EDIT); }
  static HWND ListOf(HWND combo) { return WinWindowFromID(combo, CBID_LIST); }
  static std::string EntryText(HWND combo) {
    char text[64] = {};
    WinQueryWindowText(EntryOf(combo), sizeof text, text);
    return text;
  }
  static bool Showing(HWND combo) { return Send(combo, CBM_ISLISTSHOWING) != 0; }
  // A point in the middle of the drop button at the right end of the entry field.
  static Target DropButton(HWND combo) {
    SWP entry;
    WinQueryWindowPos(EntryOf(combo), &entry);
    return PointIn(combo, {entry.cx + WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) / 2, entry.y + entry.cy / 2});
  }
};

TEST_F(PlatformCtlComboBoxTest, StylesDecideWhetherTheListShowsAndWhetherTheEntryFieldIsEditable) {
  struct Case {
    ULONG style;
    bool showing;
    bool readOnly;
  };
  for (const Case& c :
       {Case{CBS_SIMPLE, true, false}, Case{CBS_DROPDOWN, false, false}, Case{CBS_DROPDOWNLIST, false, true}}) {
    const HWND combo = MakeCombo(c.style);
    ASSERT_NE(EntryOf(combo), 0u);
    ASSERT_NE(ListOf(combo), 0u);
    EXPECT_EQ(Showing(combo), c.showing) << c.style;
    EXPECT_EQ(WinIsWindowVisible(ListOf(combo)) != 0, c.showing) << c.style;
    EXPECT_EQ(Send(combo, EM_QUERYREADONLY) != 0, c.readOnly) << c.style;
    SWP entry;
    SWP list;
    WinQueryWindowPos(EntryOf(combo), &entry);
    WinQueryWindowPos(ListOf(combo), &list);
    EXPECT_EQ(entry.y + entry.cy, 150) << "the entry field is at the top";
    EXPECT_EQ(list.y + list.cy, entry.y) << "the list right below it";
    WinDestroyWindow(combo);
  }
}

TEST_F(PlatformCtlComboBoxTest, ListMessagesReachTheListAndASelectionBecomesTheEntryText) {
  const HWND combo = MakeCombo(CBS_DROPDOWN);
  EXPECT_EQ(Send(ListOf(combo), LM_QUERYITEMCOUNT), 4);
  EXPECT_EQ(Send(combo, LM_QUERYITEMCOUNT), 4);
  ClearNotifications();
  Select(combo, 2);
  EXPECT_EQ(EntryText(combo), "blue");
  EXPECT_EQ(Selection(combo), 2);
  EXPECT_EQ(Codes(), (std::vector<USHORT>{CBN_EFCHANGE, CBN_LBSELECT}));
  WinSetWindowText(combo, "typed");
  EXPECT_EQ(EntryText(combo), "typed");

  ClearNotifications();
  EXPECT_EQ(Send(combo, CBM_SHOWLIST, MPFROMSHORT(TRUE)), TRUE);
  EXPECT_TRUE(Showing(combo));
  EXPECT_TRUE(WinIsWindowVisible(ListOf(combo)));
  Send(combo, CBM_SHOWLIST, MPFROMSHORT(FALSE));
  EXPECT_FALSE(Showing(combo));
  EXPECT_EQ(Codes(), (std::vector<USHORT>{CBN_SHOWLIST}));
}

TEST_F(PlatformCtlComboBoxTest, KeysStepThroughTheItemsOpenTheListAndEnterClosesIt) {
  const HWND combo = MakeCombo(CBS_DROPDOWN);
  WinSetFocus(HWND_DESKTOP, combo);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), EntryOf(combo));
  driver().Press(VK_DOWN).RunScript();
  EXPECT_EQ(EntryText(combo), "green") << "the list's cursor starts on the first item";
  driver().Press(VK_DOWN, screen::ModAlt).RunScript();
  EXPECT_TRUE(Showing(combo));
  driver().Press(VK_DOWN).RunScript();
  EXPECT_EQ(EntryText(combo), "blue");
  ClearNotifications();
  driver().Press(VK_NEWLINE).RunScript();
  EXPECT_FALSE(Showing(combo));
  EXPECT_EQ(Codes(), (std::vector<USHORT>{CBN_ENTER}));
  driver().Press(VK_F4).Press(VK_ESC).RunScript();
  EXPECT_FALSE(Showing(combo));
  ClearNotifications();
  driver().Type("x").RunScript();
  EXPECT_EQ(Codes(), (std::vector<USHORT>{CBN_EFCHANGE})) << "typing edits the entry field";
}

TEST_F(PlatformCtlComboBoxTest, DropDownListPicksItemsByTheirFirstLetterAndAClickOnItsTextOpensIt) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST);
  WinSetFocus(HWND_DESKTOP, combo);
  driver().Type("b").RunScript();
  EXPECT_EQ(EntryText(combo), "blue");
  driver().Type("b").RunScript();
  EXPECT_EQ(EntryText(combo), "black");
  driver().Click(CentreOf(EntryOf(combo))).RunScript();
  EXPECT_TRUE(Showing(combo));
  driver().Advance(1000).Click(CentreOf(EntryOf(combo))).RunScript();
  EXPECT_FALSE(Showing(combo));
}

TEST_F(PlatformCtlComboBoxTest, TheButtonOpensTheListAClickChoosesAndLeavingClosesIt) {
  const HWND combo = MakeCombo(CBS_DROPDOWN);
  const HWND other = Create(WC_LISTBOX, 0, 250, 20, 100, 100, 2);
  driver().RunUntilIdle();
  // Below the entry field a hidden list takes no clicks: they reach the window underneath.
  driver().Click(PointIn(combo, {50, 30})).RunScript();
  EXPECT_NE(WinQueryFocus(HWND_DESKTOP), EntryOf(combo));

  ClearNotifications();
  driver().Click(DropButton(combo)).RunScript();
  EXPECT_TRUE(Showing(combo));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), EntryOf(combo));
  const HWND list = ListOf(combo);
  RECTL rect;
  WinQueryWindowRect(list, &rect);
  const LONG item = FontHeight(list);
  driver().Click(PointIn(list, {30, rect.yTop - 2 - item - item / 2})).RunScript();
  EXPECT_EQ(EntryText(combo), "green");
  EXPECT_FALSE(Showing(combo));
  EXPECT_EQ(Codes(), (std::vector<USHORT>{CBN_SHOWLIST, CBN_EFCHANGE, CBN_LBSELECT}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), EntryOf(combo)) << "the focus comes back from the hidden list";

  Send(combo, CBM_SHOWLIST, MPFROMSHORT(TRUE));
  WinSetFocus(HWND_DESKTOP, other);
  driver().RunUntilIdle();
  EXPECT_FALSE(Showing(combo)) << "the focus left the box";
}

}  // namespace
}  // namespace pm::harness
