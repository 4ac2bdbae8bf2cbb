// The showcase's dialog driven as a user would, by mouse and by keyboard: every control answers,
// and its owner hears what it should.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "showcase_fixture.h"

namespace pm::harness {
namespace {

using Steps = std::function<void(ScriptDriver&)>;
using screen::ModAlt;
using screen::ModCtrl;
using screen::ModShift;

using PlatformShowcase = ShowcaseTest;

TEST_F(PlatformShowcase, PushButtonsByClickSpaceEnterAndMnemonic) {
  const struct {
    const char* what;
    USHORT focus;
    Steps steps;
    USHORT command;
  } cases[] = {
      {"a click", IDC_CHECK, [this](ScriptDriver& d) { d.Click(CentreOf(Item(IDC_PUSH))); }, IDC_PUSH},
      {"the space bar", IDC_PUSH, [](ScriptDriver& d) { d.Type(" "); }, IDC_PUSH},
      {"Enter presses the default", IDC_CHECK, [](ScriptDriver& d) { d.Press(VK_NEWLINE); }, IDC_DEFAULT},
      {"a mnemonic", IDC_CHECK, [](ScriptDriver& d) { d.PressCharacter('p', 0); }, IDC_PUSH},
      {"a mnemonic with Alt", IDC_ENTRY, [](ScriptDriver& d) { d.PressCharacter('d', ModAlt); }, IDC_DEFAULT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowWithFocusOn(c.focus);
    ClearHeard();
    c.steps(driver());
    driver().RunScript();
    std::vector<std::string> commands = Heard();
    std::erase_if(commands, [](const std::string& h) { return !h.starts_with("command"); });
    EXPECT_EQ(commands, (std::vector<std::string>{"command " + std::to_string(c.command)}));
  }
}

TEST_F(PlatformShowcase, CheckBoxesRadioGroupAndThreeStatesByMouseAndKeys) {
  const struct {
    const char* what;
    Steps steps;
    std::vector<USHORT> checks;  // IDC_CHECK, IDC_AUTOCHECK, IDC_RADIO1, IDC_RADIO2, IDC_3STATE
  } steps[] = {
      {"click the check box", [this](ScriptDriver& d) { d.Click(CentreOf(Item(IDC_CHECK))); }, {1, 0, 0, 0, 0}},
      {"space on the check box", [](ScriptDriver& d) { d.Type(" "); }, {0, 0, 0, 0, 0}},
      {"click the automatic one", [this](ScriptDriver& d) { d.Click(CentreOf(Item(IDC_AUTOCHECK))); }, {0, 1, 0, 0, 0}},
      {"space on it", [](ScriptDriver& d) { d.Type(" "); }, {0, 0, 0, 0, 0}},
      {"click radio two", [this](ScriptDriver& d) { d.Click(CentreOf(Item(IDC_RADIO2))); }, {0, 0, 0, 1, 0}},
      {"up to radio one", [](ScriptDriver& d) { d.Press(VK_UP); }, {0, 0, 1, 0, 0}},
      {"down again", [](ScriptDriver& d) { d.Press(VK_DOWN); }, {0, 0, 0, 1, 0}},
      {"down wraps round the group", [](ScriptDriver& d) { d.Press(VK_DOWN); }, {0, 0, 1, 0, 0}},
      {"click the 3-state", [this](ScriptDriver& d) { d.Click(CentreOf(Item(IDC_3STATE))); }, {0, 0, 1, 0, 1}},
      {"again: indeterminate", [this](ScriptDriver& d) { d.Click(CentreOf(Item(IDC_3STATE))); }, {0, 0, 1, 0, 2}},
      {"space: round to unchecked", [](ScriptDriver& d) { d.Type(" "); }, {0, 0, 1, 0, 0}},
  };
  ShowWithFocusOn(IDC_PUSH);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.steps(driver().Advance(1000));
    driver().RunScript();
    std::vector<USHORT> checks;
    for (USHORT id : {IDC_CHECK, IDC_AUTOCHECK, IDC_RADIO1, IDC_RADIO2, IDC_3STATE}) checks.push_back(CheckOf(id));
    EXPECT_EQ(checks, s.checks);
  }
  // Every click, by mouse or key, told the owner once; the cursor keys clicked the radio buttons.
  EXPECT_EQ(Codes(IDC_CHECK), (std::vector<USHORT>{BN_CLICKED, BN_CLICKED}));
  EXPECT_EQ(Codes(IDC_AUTOCHECK), (std::vector<USHORT>{BN_CLICKED, BN_CLICKED}));
  EXPECT_EQ(Codes(IDC_RADIO1), (std::vector<USHORT>{BN_CLICKED, BN_CLICKED}));
  EXPECT_EQ(Codes(IDC_RADIO2), (std::vector<USHORT>{BN_CLICKED, BN_CLICKED}));
  EXPECT_EQ(Codes(IDC_3STATE), (std::vector<USHORT>{BN_CLICKED, BN_CLICKED, BN_CLICKED}));
}

TEST_F(PlatformShowcase, EntryFieldEditsByKeysSelectsCopiesPastesAndKeepsItsLimit) {
  const HWND entry = Item(IDC_ENTRY);
  const auto selection = [&] {
    const ULONG sel = static_cast<ULONG>(Send(entry, EM_QUERYSEL));
    return std::to_string(sel & 0xFFFF) + ".." + std::to_string(sel >> 16);
  };
  const struct {
    const char* what;
    Steps steps;
    const char* text;
    const char* selection;
  } steps[] = {
      {"click and type", [&](ScriptDriver& d) { d.Click(CentreOf(entry)).Type("kestrel"); }, "kestrel", "7..7"},
      {"Home, type", [](ScriptDriver& d) { d.Press(VK_HOME).Type("a "); }, "a kestrel", "2..2"},
      {"End, Backspace", [](ScriptDriver& d) { d.Press(VK_END).Type("\b"); }, "a kestre", "8..8"},
      {"Home, Delete", [](ScriptDriver& d) { d.Press(VK_HOME).Press(VK_DELETE); }, " kestre", "0..0"},
      {"Shift+End selects", [](ScriptDriver& d) { d.Press(VK_END, ModShift); }, " kestre", "0..7"},
      {"Shift+Left shrinks it", [](ScriptDriver& d) { d.Press(VK_LEFT, ModShift); }, " kestre", "0..6"},
      {"copy, End, paste",
       [](ScriptDriver& d) { d.Press(VK_INSERT, ModCtrl).Press(VK_END).Press(VK_INSERT, ModShift); }, " kestre kestr",
       "13..13"},
      {"typing stops at 20", [](ScriptDriver& d) { d.Type("0123456789"); }, " kestre kestr0123456", "20..20"},
      {"a paste too", [](ScriptDriver& d) { d.Press(VK_INSERT, ModShift); }, " kestre kestr0123456", "20..20"},
  };
  WinShowWindow(dialog_, TRUE);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.steps(driver());
    driver().RunScript();
    EXPECT_EQ(Text(entry), s.text);
    EXPECT_EQ(selection(), s.selection);
  }
  const std::vector<USHORT> codes = Codes(IDC_ENTRY);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_SETFOCUS), 1);
  EXPECT_GE(std::count(codes.begin(), codes.end(), EN_CHANGE), 6);
  EXPECT_GE(std::count(codes.begin(), codes.end(), EN_OVERFLOW), 1);
}

TEST_F(PlatformShowcase, MleTypesNewLinesMovesByCursorKeysAndWraps) {
  const HWND mle = Item(IDC_MLE);
  const auto cursor = [&] { return Send(mle, MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL)); };
  EXPECT_GT(Send(mle, MLM_QUERYLINECOUNT), 1) << "the long text wraps";
  WinShowWindow(dialog_, TRUE);
  driver().Click(CentreOf(mle)).Press(VK_END, ModCtrl).Type("\nnest").RunScript();
  const std::string text = Text(mle);
  ASSERT_GE(text.size(), 5u);
  EXPECT_EQ(text.substr(text.size() - 5), "\nnest");
  const LONG end = cursor();
  EXPECT_EQ(end, Send(mle, MLM_QUERYTEXTLENGTH));
  const LONG lines = Send(mle, MLM_QUERYLINECOUNT);

  driver().Press(VK_LEFT).Press(VK_LEFT).RunScript();
  EXPECT_EQ(cursor(), end - 2);
  driver().Press(VK_UP).RunScript();
  EXPECT_EQ(Send(mle, MLM_LINEFROMCHAR, MPFROMLONG(cursor())), lines - 2);
  driver().Press(VK_DOWN).Press(VK_HOME).RunScript();
  EXPECT_EQ(cursor(), end - 4);
  // Words typed at the end wrap onto new lines without any new-line key.
  driver().Press(VK_END).Type(" and then a good many more words, more than can fit on one line of it").RunScript();
  EXPECT_GT(Send(mle, MLM_QUERYLINECOUNT), lines);
  const std::vector<USHORT> codes = Codes(IDC_MLE);
  EXPECT_NE(std::find(codes.begin(), codes.end(), MLN_CHANGE), codes.end());
}

TEST_F(PlatformShowcase, ListBoxesByClickCursorKeysHomeEndAndFirstLetter) {
  // Sorted: Apple Banana Cherry Damson Elderberry Fig Grape Kiwi.
  const HWND list = Item(IDC_LIST);
  const struct {
    const char* what;
    Steps steps;
    std::vector<SHORT> selected;
  } steps[] = {
      {"click Cherry", [&](ScriptDriver& d) { d.Click(ListItem(list, 2)); }, {2}},
      {"Down", [](ScriptDriver& d) { d.Press(VK_DOWN); }, {3}},
      {"Up", [](ScriptDriver& d) { d.Press(VK_UP); }, {2}},
      {"End", [](ScriptDriver& d) { d.Press(VK_END); }, {7}},
      {"Home", [](ScriptDriver& d) { d.Press(VK_HOME); }, {0}},
      {"the letter f", [](ScriptDriver& d) { d.Type("f"); }, {5}},
  };
  WinShowWindow(dialog_, TRUE);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.steps(driver().Advance(1000));
    driver().RunScript();
    EXPECT_EQ(Selected(list), s.selected);
  }
  const std::vector<USHORT> codes = Codes(IDC_LIST);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), LN_SELECT), 6);
  EXPECT_EQ(ItemText(list, 5), "Fig");
}

TEST_F(PlatformShowcase, MultipleSelectionListTogglesByClickAndSpace) {
  const HWND list = Item(IDC_MULTILIST);
  const struct {
    const char* what;
    Steps steps;
    std::vector<SHORT> selected;
  } steps[] = {
      {"click Banana", [&](ScriptDriver& d) { d.Click(ListItem(list, 1)); }, {1}},
      {"click Damson as well", [&](ScriptDriver& d) { d.Click(ListItem(list, 3)); }, {1, 3}},
      {"click Banana off", [&](ScriptDriver& d) { d.Click(ListItem(list, 1)); }, {3}},
      {"Down leaves the selection", [](ScriptDriver& d) { d.Press(VK_DOWN); }, {3}},
      {"space picks Cherry", [](ScriptDriver& d) { d.Type(" "); }, {2, 3}},
      {"End then space", [](ScriptDriver& d) { d.Press(VK_END).Type(" "); }, {2, 3, 7}},
  };
  WinShowWindow(dialog_, TRUE);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.steps(driver().Advance(1000));
    driver().RunScript();
    EXPECT_EQ(Selected(list), s.selected);
  }
}

TEST_F(PlatformShowcase, SimpleComboTakesTypingAndAClickedItem) {
  const HWND combo = Item(IDC_COMBO_SIMPLE);
  const HWND entry = WinWindowFromID(combo, CBID_EDIT);
  const HWND list = WinWindowFromID(combo, CBID_LIST);
  WinShowWindow(dialog_, TRUE);
  driver().Click(CentreOf(entry)).Type("Quince").RunScript();
  EXPECT_EQ(Text(combo), "Quince");
  EXPECT_EQ(Codes(IDC_COMBO_SIMPLE).size(), 6u) << "one CBN_EFCHANGE a letter";
  driver().Click(ListItem(list, 1)).RunScript();
  EXPECT_EQ(Text(combo), "Banana");
  const std::vector<USHORT> codes = Codes(IDC_COMBO_SIMPLE);
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_LBSELECT), codes.end());
}

TEST_F(PlatformShowcase, DropDownCombosOpenByMouseAndAltDownAndPickAnItem) {
  const struct {
    const char* what;
    USHORT id;
    bool byMouse;
    const char* picked;
  } cases[] = {
      {"drop-down by mouse", IDC_COMBO_DROPDOWN, true, "Cherry"},
      {"drop-down by keys: Down from Cherry", IDC_COMBO_DROPDOWN, false, "Damson"},
      {"drop-down list by mouse", IDC_COMBO_LIST, true, "Cherry"},
      {"drop-down list by keys", IDC_COMBO_LIST, false, "Damson"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HWND combo = Item(c.id);
    const HWND list = WinWindowFromID(combo, CBID_LIST);
    const auto showing = [combo] { return Send(combo, CBM_ISLISTSHOWING) != 0; };
    ShowWithFocusOn(IDC_PUSH);
    RECTL rect;
    WinQueryWindowRect(combo, &rect);
    const LONG button = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    if (c.byMouse) {
      driver().Advance(1000).Click(PointIn(combo, {rect.xRight - button / 2, rect.yTop - 4}));
    } else {
      driver().Do("focus", [&] { WinSetFocus(HWND_DESKTOP, combo); }).Press(VK_DOWN, ModAlt);
    }
    driver().RunScript();
    ASSERT_TRUE(showing());
    RECTL shown;
    WinQueryWindowRect(list, &shown);
    EXPECT_GE(shown.yTop, 3 * ItemHeight(list)) << "room for three items at least";
    ClearHeard();
    if (c.byMouse) {
      driver().Advance(1000).Click(ListItem(list, 2));
    } else {
      driver().Press(VK_DOWN).Press(VK_NEWLINE);
    }
    driver().RunScript();
    EXPECT_FALSE(showing());
    EXPECT_EQ(Text(combo), c.picked);
    const std::vector<USHORT> codes = Codes(c.id);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_LBSELECT), codes.end());
  }
}

TEST_F(PlatformShowcase, ScrollBarsByArrowPageThumbAndKeys) {
  const HWND hscroll = Item(IDC_HSCROLL);
  const HWND vscroll = Item(IDC_VSCROLL);
  RECTL h, v;
  WinQueryWindowRect(hscroll, &h);
  WinQueryWindowRect(vscroll, &v);
  const LONG arrow = h.yTop;  // square arrows: the bar's breadth
  const struct {
    const char* what;
    Steps steps;
    std::vector<std::string> heard;
    SHORT hPos, vPos;
  } steps[] = {
      {"left arrow",
       [&](ScriptDriver& d) {
         d.Click(PointIn(hscroll, {arrow / 2, h.yTop / 2}));
       },
       {"hscroll 230 1 0", "hscroll 230 7 0"},
       49,
       0},
      {"page right",
       [&](ScriptDriver& d) {
         d.Click(PointIn(hscroll, {h.xRight - arrow - 3, h.yTop / 2}));
       },
       {"hscroll 230 4 0", "hscroll 230 7 0"},
       59,
       0},
      {"down arrow",
       [&](ScriptDriver& d) {
         d.Click(PointIn(vscroll, {v.xRight / 2, 2}));
       },
       {"vscroll 231 2 0", "vscroll 231 7 0"},
       59,
       1},
      {"Left key",
       [&](ScriptDriver& d) { d.Do("focus", [&] { WinSetFocus(HWND_DESKTOP, hscroll); }).Press(VK_LEFT); },
       {"hscroll 230 1 0", "hscroll 230 7 0"},
       58,
       1},
      {"Page Down key",
       [&](ScriptDriver& d) { d.Do("focus", [&] { WinSetFocus(HWND_DESKTOP, vscroll); }).Press(VK_PAGEDOWN); },
       {"vscroll 231 4 0", "vscroll 231 7 0"},
       58,
       10},
  };
  WinShowWindow(dialog_, TRUE);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    ClearHeard();
    s.steps(driver().Advance(1000));
    driver().RunScript();
    EXPECT_EQ(Heard(), s.heard);
    EXPECT_EQ(Send(hscroll, SBM_QUERYPOS), s.hPos);
    EXPECT_EQ(Send(vscroll, SBM_QUERYPOS), s.vPos);
  }
  // The thumb (as long as the bar is high) sits at 58 of 0..100 in the shaft between the arrows.
  const LONG thumbCentre = arrow + (h.xRight - 3 * arrow) * 58 / 100 + arrow / 2;
  ClearHeard();
  driver().Advance(1000).Drag(PointIn(hscroll, {thumbCentre, h.yTop / 2}),
                              PointIn(hscroll, {thumbCentre + 40, h.yTop / 2}));
  driver().RunScript();
  const std::vector<std::string> heard = Heard();
  ASSERT_GE(heard.size(), 3u);
  const SHORT dropped = static_cast<SHORT>(Send(hscroll, SBM_QUERYPOS));
  EXPECT_GT(dropped, 58);
  EXPECT_EQ(heard.front().rfind("hscroll 230 5 ", 0), 0u) << heard.front();
  EXPECT_EQ(heard[heard.size() - 2], "hscroll 230 6 " + std::to_string(dropped));
  EXPECT_EQ(heard.back(), "hscroll 230 7 0");
}

TEST_F(PlatformShowcase, TabAndBacktabVisitEveryTabStopInOrderAndWrapAround) {
  // Both radio buttons are tab stops (the template's default); the MLE keeps Tab as a character but
  // lets Backtab go, so the forward walk starts again past it.
  const auto focusId = [this] { return FocusId(); };
  const auto walk = [&](USHORT from, size_t presses, uint8_t modifiers) {
    std::vector<USHORT> seen;
    driver().Do("focus", [this, from] { WinSetFocus(HWND_DESKTOP, Item(from)); });
    for (size_t i = 0; i < presses; ++i)
      driver().Press(VK_TAB, modifiers).Do("note", [&] { seen.push_back(focusId()); });
    driver().RunScript();
    return seen;
  };
  WinShowWindow(dialog_, TRUE);
  EXPECT_EQ(walk(IDC_PUSH, 9, 0), (std::vector<USHORT>{IDC_DEFAULT, IDC_CHECK, IDC_AUTOCHECK, IDC_RADIO1, IDC_RADIO2,
                                                       IDC_3STATE, IDC_ENTRY, IDC_MLE, IDC_MLE}));
  EXPECT_NE(Text(Item(IDC_MLE)).find('\t'), std::string::npos);
  EXPECT_EQ(walk(IDC_LIST, 5, 0),
            (std::vector<USHORT>{IDC_MULTILIST, IDC_COMBO_SIMPLE, IDC_COMBO_DROPDOWN, IDC_COMBO_LIST, IDC_PUSH}));
  EXPECT_EQ(walk(IDC_PUSH, 14, ModShift),
            (std::vector<USHORT>{IDC_COMBO_LIST, IDC_COMBO_DROPDOWN, IDC_COMBO_SIMPLE, IDC_MULTILIST, IDC_LIST, IDC_MLE,
                                 IDC_ENTRY, IDC_3STATE, IDC_RADIO2, IDC_RADIO1, IDC_AUTOCHECK, IDC_CHECK, IDC_DEFAULT,
                                 IDC_PUSH}));
}

TEST_F(PlatformShowcase, MessageBoxFromTheMenuByMouseAndByF10AndFromCtrlM) {
  const HWND bar = WinWindowFromID(dialog_, FID_MENU);
  MENUITEM file{};
  WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(IDM_FILE, FALSE), &file);
  const auto itemOf = [](HWND menu, USHORT id) {
    return Target{"menu item " + std::to_string(id), [menu, id]() -> std::optional<POINTL> {
                    if (!WinIsWindowVisible(menu)) return std::nullopt;
                    RECTL r{};
                    WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(id, FALSE), &r);
                    POINTL p{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
                    WinMapWindowPoints(menu, HWND_DESKTOP, &p, 1);
                    return p;
                  }};
  };
  const struct {
    const char* what;
    Steps open;
    Steps answer;
    const char* status;
  } cases[] = {
      {"by mouse, answered by a click",
       [&](ScriptDriver& d) {
         d.Click(itemOf(bar, IDM_FILE))
             .WaitUntil(WindowVisible(file.hwndSubMenu, "File pull-down"))
             .Click(itemOf(file.hwndSubMenu, IDM_MESSAGE));
       },
       [](ScriptDriver& d) { d.Click(WindowWithText("~Yes")); }, "Answer: yes"},
      {"by F10 and keys, answered by a mnemonic",
       [&](ScriptDriver& d) {
         d.Press(VK_F10)
             .Press(VK_DOWN)
             .WaitUntil(WindowVisible(file.hwndSubMenu, "File pull-down"))
             .PressCharacter('m', 0);
       },
       [](ScriptDriver& d) { d.PressCharacter('n', 0); }, "Answer: no"},
      {"by Ctrl+M, answered by Enter", [](ScriptDriver& d) { d.PressCharacter('m', ModCtrl); },
       [](ScriptDriver& d) { d.Press(VK_NEWLINE); }, "Answer: yes"},
      {"by Ctrl+M, answered by a click", [](ScriptDriver& d) { d.PressCharacter('m', ModCtrl); },
       [](ScriptDriver& d) { d.Click(WindowWithText("~No")); }, "Answer: no"},
  };
  ASSERT_NE(file.hwndSubMenu, 0u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowWithFocusOn(IDC_ENTRY);
    ClearHeard();
    WinSetDlgItemText(dialog_, IDC_STATUS, "");
    driver().Advance(1000);
    c.open(driver());
    driver().WaitForWindow("Showcase question");
    c.answer(driver());
    driver().RunScript();
    EXPECT_EQ(Text(Item(IDC_STATUS)), c.status);
    EXPECT_EQ(Heard(IDM_MESSAGE), (std::vector<std::string>{"command " + std::to_string(IDM_MESSAGE)}));
    EXPECT_FALSE(WinIsWindowVisible(file.hwndSubMenu));
  }
}

TEST_F(PlatformShowcase, HeadingClockAndStatusLineAreTallEnoughForTheirFonts) {
  for (USHORT id : {IDC_TITLE, IDC_CLOCK, IDC_STATUS}) {
    RECTL rect;
    WinQueryWindowRect(Item(id), &rect);
    EXPECT_GE(rect.yTop, ItemHeight(Item(id))) << "control " << id;
  }
}

TEST_F(PlatformShowcase, StatusLineShowsButtonTextsWithoutTheirMnemonicMark) {
  ShowWithFocusOn(IDC_PUSH);
  driver().Click(CentreOf(Item(IDC_AUTOCHECK))).RunScript();
  EXPECT_EQ(Text(Item(IDC_STATUS)), "Clicked: Automatic check box (1)");
}

TEST_F(PlatformShowcase, F3EndsTheDialog) {
  driver().WaitUntil(WindowVisible(dialog_, "the showcase")).Press(VK_F3);
  ULONG result = 0;
  driver().Run([&] { result = WinProcessDlg(dialog_); });
  EXPECT_EQ(result, static_cast<ULONG>(DID_CANCEL));
}

}  // namespace
}  // namespace pm::harness
