// The dialog manager's keyboard paths on the probe template DLG_KEYS: tab order with wrap-around,
// cursor keys in a group, mnemonics with and without Alt, Enter for the focused or default push
// button, Esc as DID_CANCEL, and WinEnumDlgItem beneath them; and the focus rules under them: the
// default emphasis follows every focus change, a disabled focus window hands the focus on, and an
// entry field reached by the keyboard has its text selected.
#include <functional>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "dialog_test_ids.h"
#include "message_recorder.h"
#include "platform_test.h"

namespace pm::harness {
namespace {

class PlatformDlgKeyboard : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    RegisterProbeClass(hab());
    dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, DIALOG_TEST_MODULE, DLG_KEYS, nullptr);
    ASSERT_NE(dialog_, 0u);
  }
  HWND Item(USHORT id) const { return WinWindowFromID(dialog_, id); }
  static USHORT IdOf(HWND hwnd) { return hwnd ? WinQueryWindowUShort(hwnd, QWS_ID) : 0; }
  static USHORT FocusId() { return IdOf(WinQueryFocus(HWND_DESKTOP)); }
  bool Dismissed() const { return (WinQueryWindowUShort(dialog_, QWS_FLAGS) & FF_DLGDISMISSED) != 0; }
  USHORT Result() const { return WinQueryWindowUShort(dialog_, QWS_RESULT); }
  // Shows the dialog (modeless) with the focus on `id`.
  void ShowWithFocusOn(USHORT id) {
    WinShowWindow(dialog_, TRUE);
    WinSetFocus(HWND_DESKTOP, Item(id));
  }

  HWND dialog_ = 0;
};

TEST_F(PlatformDlgKeyboard, EnumDlgItemWalksTabStopsAndGroupsWithWrapAround) {
  const struct {
    USHORT from;  // 0: no item
    ULONG code;
    USHORT expected;
  } cases[] = {
      {0, EDI_FIRSTTABITEM, 11},    {0, EDI_LASTTABITEM, 30},   // the disabled Cancel is no stop
      {11, EDI_NEXTTABITEM, 20},    {20, EDI_NEXTTABITEM, 1},   // Green and Blue are no stops
      {30, EDI_NEXTTABITEM, 11},    {11, EDI_PREVTABITEM, 30},  // wrap-around both ways
      {0, EDI_NEXTTABITEM, 11},     {0, EDI_PREVTABITEM, 30},
      {22, EDI_FIRSTGROUPITEM, 20}, {20, EDI_LASTGROUPITEM, 22},  // the hidden Off is left out
      {21, EDI_NEXTGROUPITEM, 22},  {22, EDI_NEXTGROUPITEM, 20},
      {20, EDI_PREVGROUPITEM, 22},  {30, EDI_NEXTGROUPITEM, 1},
      {10, EDI_NEXTGROUPITEM, 10},  {0, EDI_NEXTGROUPITEM, 0},  // a group of one; no start item
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " code " + std::to_string(c.code));
    EXPECT_EQ(IdOf(WinEnumDlgItem(dialog_, c.from ? Item(c.from) : 0, c.code)), c.expected);
  }
  EXPECT_EQ(WinEnumDlgItem(0x12345, 0, EDI_FIRSTTABITEM), 0u);
}

TEST_F(PlatformDlgKeyboard, TabAndBacktabCycleThroughTabStops) {
  std::vector<USHORT> seen;
  const auto note = [&] { seen.push_back(FocusId()); };
  WinShowWindow(dialog_, TRUE);  // the focus starts on the first tab stop
  driver().Do("note", note);
  for (int i = 0; i < 4; ++i) driver().Press(VK_TAB).Do("note", note);
  driver().Press(VK_TAB, screen::ModShift).Do("note", note).Press(VK_BACKTAB).Do("note", note);
  driver().RunScript();
  EXPECT_EQ(seen, (std::vector<USHORT>{11, 20, 1, 30, 11, 30, 1}));
  EXPECT_FALSE(Dismissed());
}

TEST_F(PlatformDlgKeyboard, TabIntoARadioGroupLandsOnTheCheckedButton) {
  WinSendMsg(Item(22), BM_CLICK, 0, 0);  // Blue is checked
  std::vector<USHORT> seen;
  const auto note = [&] { seen.push_back(FocusId()); };
  ShowWithFocusOn(11);
  driver()
      .Press(VK_TAB)
      .Do("note", note)
      .Press(VK_TAB)
      .Do("note", note)
      .Press(VK_TAB, screen::ModShift)
      .Do("note", note);
  driver().RunScript();
  EXPECT_EQ(seen, (std::vector<USHORT>{22, 1, 22}));
}

TEST_F(PlatformDlgKeyboard, CursorKeysMoveWithinTheGroupAndChooseRadioButtons) {
  std::vector<USHORT> seen;
  const auto note = [&] { seen.push_back(FocusId()); };
  ShowWithFocusOn(20);
  driver().Press(VK_DOWN).Do("note", note).Press(VK_RIGHT).Do("note", note).Press(VK_DOWN).Do("note", note);
  driver().Press(VK_UP).Do("note", note).Press(VK_LEFT).Do("note", note);
  driver().RunScript();
  EXPECT_EQ(seen, (std::vector<USHORT>{21, 22, 20, 22, 21}));
  EXPECT_EQ(Probe(Item(21)).clicks, 2);
  EXPECT_EQ(Probe(Item(22)).clicks, 2);
  EXPECT_EQ(Probe(Item(20)).clicks, 1);
  EXPECT_EQ(Probe(Item(23)).clicks, 0);
}

TEST_F(PlatformDlgKeyboard, MnemonicsWithAndWithoutAlt) {
  const struct {
    const char* what;
    USHORT focus;
    char key;
    uint8_t modifiers;
    USHORT focusAfter;  // 0: the dialog has ended
    USHORT clicked;     // 0: nothing clicked
    USHORT result;      // 0: not dismissed
  } cases[] = {
      {"an entry field keeps a plain letter", 11, 'g', 0, 11, 0, 0},
      {"Alt reaches past the entry field", 11, 'g', screen::ModAlt, 21, 21, 0},
      {"a plain letter on a button", 1, 'A', 0, 0, 30, 30},
      {"a label hands the focus on", 1, 'n', screen::ModAlt, 11, 0, 0},
      {"a hidden item has no mnemonic", 1, 'o', 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WinDestroyWindow(dialog_);
    RegisterProbeClass(hab());
    dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, DIALOG_TEST_MODULE, DLG_KEYS, nullptr);
    ShowWithFocusOn(c.focus);
    driver().PressCharacter(c.key, c.modifiers).RunScript();
    if (c.focusAfter) {
      EXPECT_EQ(FocusId(), c.focusAfter);
    }
    for (const USHORT id : {1, 20, 21, 22, 23, 30}) EXPECT_EQ(Probe(Item(id)).clicks, id == c.clicked ? 1 : 0) << id;
    EXPECT_EQ(Dismissed(), c.result != 0);
    if (c.result) {
      EXPECT_EQ(Result(), c.result);
    }
  }
}

// The messages of the keyboard path, by window id (the dialog is "dlg"), key releases and the
// modifier keys left out.
std::vector<std::string> KeyPath(const MessageRecorder& recorder, HWND dialog) {
  std::vector<std::string> path;
  for (const RecordedMessage& m : recorder.messages()) {
    const MPARAM mp1 = reinterpret_cast<MPARAM>(m.mp1);
    const MPARAM mp2 = reinterpret_cast<MPARAM>(m.mp2);
    if (m.msg == WM_CHAR) {
      const USHORT key = SHORT2FROMMP(mp2);
      if ((SHORT1FROMMP(mp1) & KC_KEYUP) || key == VK_SHIFT || key == VK_ALT || key == VK_CTRL) continue;
    } else if (m.msg != BM_CLICK && m.msg != WM_COMMAND && m.msg != BM_SETDEFAULT) {
      continue;
    }
    const std::string where = m.hwnd == dialog ? "dlg" : std::to_string(WinQueryWindowUShort(m.hwnd, QWS_ID));
    const std::string name = m.msg == BM_CLICK        ? "BM_CLICK"
                             : m.msg == BM_SETDEFAULT ? "BM_SETDEFAULT"
                                                      : MessageRecorder::MessageName(m.msg);
    std::string entry = name + " " + where;
    if (m.msg == WM_COMMAND || m.msg == BM_SETDEFAULT) entry += " " + std::to_string(SHORT1FROMMP(mp1));
    if (m.kind == Posted) entry += " posted";
    path.push_back(entry);
  }
  return path;
}

TEST_F(PlatformDlgKeyboard, EnterPressesTheDefaultOrTheFocusedPushButton) {
  const struct {
    USHORT focus;
    std::vector<std::string> path;
    USHORT result;
  } cases[] = {
      {11, {"WM_CHAR 11", "WM_CHAR dlg", "BM_CLICK 1", "WM_COMMAND dlg 1 posted"}, DID_OK},
      {30, {"WM_CHAR 30", "WM_CHAR dlg", "BM_CLICK 30", "WM_COMMAND dlg 30 posted"}, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus);
    WinDestroyWindow(dialog_);
    RegisterProbeClass(hab());
    dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, DIALOG_TEST_MODULE, DLG_KEYS, nullptr);
    ShowWithFocusOn(c.focus);
    MessageRecorder recorder;
    driver().Press(VK_NEWLINE).RunScript();
    EXPECT_EQ(KeyPath(recorder, dialog_), c.path);
    EXPECT_TRUE(Dismissed());
    EXPECT_EQ(Result(), c.result);
  }
}

TEST_F(PlatformDlgKeyboard, EscapeIsCancelAndCloseBecomesCancel) {
  ShowWithFocusOn(1);
  MessageRecorder recorder;
  driver().Press(VK_ESC).RunScript();
  EXPECT_EQ(KeyPath(recorder, dialog_), (std::vector<std::string>{"WM_CHAR 1", "WM_CHAR dlg", "WM_COMMAND dlg 2"}));
  EXPECT_EQ(Result(), DID_CANCEL);

  WinDestroyWindow(dialog_);
  dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, DIALOG_TEST_MODULE, DLG_KEYS, nullptr);
  WinShowWindow(dialog_, TRUE);
  recorder.Clear();
  WinPostMsg(dialog_, WM_CLOSE, 0, 0);
  driver().RunUntilIdle();
  EXPECT_EQ(KeyPath(recorder, dialog_), (std::vector<std::string>{"WM_COMMAND dlg 2 posted"}));
  EXPECT_TRUE(Dismissed());
  EXPECT_EQ(Result(), DID_CANCEL);
}

TEST_F(PlatformDlgKeyboard, DefaultEmphasisFollowsTheFocusAmongPushButtons) {
  EXPECT_EQ(static_cast<HWND>(WinQueryWindowULong(dialog_, QWL_DEFBUTTON)), Item(1));
  ShowWithFocusOn(1);
  MessageRecorder recorder;
  driver().Press(VK_TAB).Press(VK_TAB).RunScript();  // to Apply, then round to the entry field
  EXPECT_EQ(KeyPath(recorder, dialog_),
            (std::vector<std::string>{"WM_CHAR 1", "WM_CHAR dlg", "BM_SETDEFAULT 1 0", "BM_SETDEFAULT 30 1",
                                      "WM_CHAR 30", "WM_CHAR dlg", "BM_SETDEFAULT 30 0", "BM_SETDEFAULT 1 1"}));
  EXPECT_EQ(FocusId(), 11);
}

// The focus messages, the default emphasis and the clicks, by window id (the dialog is "dlg").
std::vector<std::string> FocusPath(const MessageRecorder& recorder, HWND dialog) {
  std::vector<std::string> path;
  for (const RecordedMessage& m : recorder.messages()) {
    const MPARAM mp1 = reinterpret_cast<MPARAM>(m.mp1);
    const MPARAM mp2 = reinterpret_cast<MPARAM>(m.mp2);
    std::string entry;
    switch (m.msg) {
      case WM_FOCUSCHANGE: entry = "WM_FOCUSCHANGE " + std::to_string(SHORT1FROMMP(mp2)); break;
      case WM_SETFOCUS: entry = "WM_SETFOCUS " + std::to_string(SHORT1FROMMP(mp2)); break;
      case WM_ENABLE: entry = "WM_ENABLE " + std::to_string(SHORT1FROMMP(mp1)); break;
      case BM_SETDEFAULT: entry = "BM_SETDEFAULT " + std::to_string(SHORT1FROMMP(mp1)); break;
      case BM_CLICK: entry = "BM_CLICK"; break;
      default: continue;
    }
    const std::string where = m.hwnd == dialog ? "dlg" : std::to_string(WinQueryWindowUShort(m.hwnd, QWS_ID));
    path.push_back(entry.insert(entry.find(' ') + 1, where + " "));
  }
  return path;
}

TEST_F(PlatformDlgKeyboard, DefaultEmphasisFollowsAFocusChangeMadeByTheMouseToo) {
  ShowWithFocusOn(11);
  MessageRecorder recorder;
  WinSetFocus(HWND_DESKTOP, Item(30));  // as a click on Apply does
  // The dialog hears of the change from the item's WM_FOCUSCHANGE and moves the emphasis before the
  // button learns that it has the focus.
  EXPECT_EQ(FocusPath(recorder, dialog_),
            (std::vector<std::string>{"WM_FOCUSCHANGE 11 0", "WM_FOCUSCHANGE dlg 0", "WM_SETFOCUS 11 0",
                                      "WM_FOCUSCHANGE 30 1", "WM_FOCUSCHANGE dlg 1", "BM_SETDEFAULT 1 0",
                                      "BM_SETDEFAULT 30 1", "WM_SETFOCUS 30 1"}));
  recorder.Clear();
  WinSetFocus(HWND_DESKTOP, Item(11));  // a click back into the field: the dialog's default takes it back
  EXPECT_EQ(FocusPath(recorder, dialog_),
            (std::vector<std::string>{"WM_FOCUSCHANGE 30 0", "WM_FOCUSCHANGE dlg 0", "WM_SETFOCUS 30 0",
                                      "WM_FOCUSCHANGE 11 1", "WM_FOCUSCHANGE dlg 1", "BM_SETDEFAULT 30 0",
                                      "BM_SETDEFAULT 1 1", "WM_SETFOCUS 11 1"}));
}

TEST_F(PlatformDlgKeyboard, EnterInAFieldPressesTheButtonThatShowsTheEmphasis) {
  ShowWithFocusOn(1);
  int emphasised = 0;
  driver().Press(VK_TAB);  // Apply takes the focus and the emphasis, then a click puts the focus into the field
  driver().Do("click into the field", [&] { WinSetFocus(HWND_DESKTOP, Item(11)); });
  driver().Do("count", [&] {
    for (const USHORT id : {1, 30, 2})
      if (LONGFROMMR(WinSendMsg(Item(id), WM_QUERYDLGCODE, 0, 0)) & DLGC_DEFAULT) ++emphasised;
  });
  driver().Press(VK_NEWLINE).RunScript();
  EXPECT_EQ(emphasised, 1);
  EXPECT_EQ(Probe(Item(30)).clicks, 0);
  EXPECT_EQ(Probe(Item(1)).clicks, 1);
  EXPECT_EQ(Result(), DID_OK);
}

TEST_F(PlatformDlgKeyboard, APushButtonDisabledWithTheFocusPassesItToTheNextTabStop) {
  ShowWithFocusOn(30);
  MessageRecorder recorder;
  WinEnableWindow(Item(30), FALSE);  // the next stop, Cancel, is disabled: round to the field
  EXPECT_EQ(FocusPath(recorder, dialog_),
            (std::vector<std::string>{"WM_ENABLE 30 0", "WM_FOCUSCHANGE 30 0", "WM_FOCUSCHANGE dlg 0",
                                      "WM_SETFOCUS 30 0", "WM_FOCUSCHANGE 11 1", "WM_FOCUSCHANGE dlg 1",
                                      "BM_SETDEFAULT 30 0", "BM_SETDEFAULT 1 1", "WM_SETFOCUS 11 1"}));
  EXPECT_EQ(FocusId(), 11);

  recorder.Clear();
  WinEnableWindow(Item(1), FALSE);  // without the focus: nothing moves
  EXPECT_EQ(FocusPath(recorder, dialog_), (std::vector<std::string>{"WM_ENABLE 1 0"}));
  EXPECT_EQ(FocusId(), 11);
}

// The predefined entry field of DLG_LOAD ("abc", labelled "~Text:") reached four ways; a click in
// its middle, past the short text, leaves the caret at the end and selects nothing.
TEST_F(PlatformDlgKeyboard, AnEntryFieldReachedByTabOrMnemonicHasItsTextSelected) {
  const struct {
    const char* how;
    std::function<void(ScriptDriver&, HWND field)> reach;
    std::string afterTyping;
  } cases[] = {
      {"Tab", [](ScriptDriver& d, HWND) { d.Press(VK_TAB).Press(VK_TAB); }, "xy"},
      {"Backtab", [](ScriptDriver& d, HWND) { d.Press(VK_BACKTAB); }, "xy"},
      {"mnemonic", [](ScriptDriver& d, HWND) { d.PressCharacter('t', screen::ModAlt); }, "xy"},
      {"click", [](ScriptDriver& d, HWND field) { d.Click(CentreOf(field)); }, "abcxy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    WinDestroyWindow(dialog_);
    dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, DIALOG_TEST_MODULE, DLG_LOAD, nullptr);
    ASSERT_NE(dialog_, 0u);
    ShowWithFocusOn(DID_OK);
    const HWND field = Item(11);
    c.reach(driver(), field);
    driver().Type("xy").RunScript();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field) << FocusId();
    char text[16] = {};
    WinQueryWindowText(field, sizeof text, text);
    EXPECT_EQ(std::string(text), c.afterTyping);
  }
}

}  // namespace
}  // namespace pm::harness
