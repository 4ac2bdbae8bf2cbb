// GuiDialogKeys in a standard window's client, driven by real key strokes: tab order, cursor keys
// in a group, mnemonics with Alt, Enter for the default button, and the releases of handled keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog_keys_test_ids.h"
#include "gui_dialog_keys.h"
#include "pm_controls.h"
#include "pm_frame.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

using pm::screen::ModAlt;

// One WM_CHAR the client passed to GuiDialogKeys, and its answer.
struct SeenKey {
  USHORT virtualKey;
  UCHAR character;
  bool release;
  int32_t handled;
};

class DialogKeysTest : public RuntimeWindowTest {
 protected:
  void SetUp() override {
    RuntimeWindowTest::SetUp();
    GuiDefineWindow(&mainDef_, WIN_KEYS, "Frame", mainDef_.windowProc, DIALOG_KEYS_TEST_MODULE);
    // The client's procedure calls GuiDialogKeys for every WM_CHAR, as a main window does.
    OnClient([this](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
      if (msg == WM_COMMAND) commands_.push_back(SHORT1FROMMP(mp1));
      if (msg != WM_CHAR) return std::nullopt;
      const int32_t handled = GuiDialogKeys(hwnd, msg, mp1, mp2);
      keys_.push_back({SHORT2FROMMP(mp2), CHAR1FROMMP(mp2), (SHORT1FROMMP(mp1) & KC_KEYUP) != 0, handled});
      if (handled) return MRFROMLONG(TRUE);
      return std::nullopt;
    });
    ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
    WinShowWindow(mainDef_.hwndFrame, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, mainDef_.hwndFrame);
  }

  HWND Control(USHORT id) const { return WinWindowFromID(mainDef_.hwndClient, id); }
  USHORT FocusId() const { return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID); }
  bool Checked(USHORT id) const { return SHORT1FROMMR(WinSendMsg(Control(id), BM_QUERYCHECK, MPVOID, MPVOID)) != 0; }

  // Script steps: put the focus on a control; note which control has it.
  pm::harness::ScriptDriver& FocusOn(USHORT id) {
    return driver().Do("focus a control", [this, id] { WinSetFocus(HWND_DESKTOP, Control(id)); });
  }
  pm::harness::ScriptDriver& NoteFocus() {
    return driver().Do("note the focus", [this] { focusTrail_.push_back(FocusId()); });
  }
  // Presses each key in turn from the control `start`, noting the focus after each.
  std::vector<USHORT> FocusAfterEach(USHORT start, std::vector<USHORT> virtualKeys) {
    FocusOn(start);
    for (const USHORT key : virtualKeys) {
      driver().Press(key);
      NoteFocus();
    }
    driver().RunScript();
    return focusTrail_;
  }

  std::vector<USHORT> commands_;
  std::vector<SeenKey> keys_;
  std::vector<USHORT> focusTrail_;
};

TEST_F(DialogKeysTest, TabAndBacktabVisitTheTabStopsInOrderAndWrapAround) {
  const auto trail = FocusAfterEach(CTL_NAME, {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_BACKTAB, VK_BACKTAB});
  // The label is no tab stop, the disabled button is passed over.
  EXPECT_EQ(trail, (std::vector<USHORT>{CTL_RED, CTL_LOUD, CTL_APPLY, CTL_OK, CTL_NAME, CTL_OK, CTL_APPLY}));
  EXPECT_FALSE(Checked(CTL_RED)) << "tabbing past a radio button changed the group's choice";
  EXPECT_FALSE(Checked(CTL_LOUD));
}

TEST_F(DialogKeysTest, CursorKeysMoveWithinTheGroupAndChooseTheRadioButtonReached) {
  const auto trail = FocusAfterEach(CTL_RED, {VK_DOWN, VK_RIGHT, VK_DOWN, VK_UP, VK_LEFT});
  EXPECT_EQ(trail, (std::vector<USHORT>{CTL_GREEN, CTL_BLUE, CTL_RED, CTL_BLUE, CTL_GREEN}));
  EXPECT_TRUE(Checked(CTL_GREEN));
  EXPECT_FALSE(Checked(CTL_RED));
  EXPECT_FALSE(Checked(CTL_BLUE));
}

TEST_F(DialogKeysTest, CursorKeyOntoACheckBoxOnlyMovesTheFocus) {
  const auto trail = FocusAfterEach(CTL_LOUD, {VK_DOWN, VK_DOWN});
  EXPECT_EQ(trail, (std::vector<USHORT>{CTL_SOFT, CTL_LOUD}));
  EXPECT_FALSE(Checked(CTL_LOUD));
  EXPECT_FALSE(Checked(CTL_SOFT));
}

TEST_F(DialogKeysTest, CursorKeyWithNoItemFocusedLeavesTheFocusWhereItIs) {
  const HWND client = mainDef_.hwndClient;
  HWND focus = 0;
  driver()
      .Do("focus the client", [client] { WinSetFocus(HWND_DESKTOP, client); })
      .Press(VK_DOWN)
      .Do("note the focus", [&focus] { focus = WinQueryFocus(HWND_DESKTOP); });
  driver().RunScript();
  EXPECT_EQ(focus, client);
}

TEST_F(DialogKeysTest, AltWithAMnemonicFocusesTheItemAndClicksButtons) {
  const struct {
    char character;
    USHORT focus;     // where the focus is afterwards (it starts on Soft)
    int32_t handled;  // GuiDialogKeys's answer to the press
    std::vector<USHORT> commands;
  } cases[] = {
      {'a', CTL_APPLY, 1, {CTL_APPLY}},  // a push button is clicked
      {'R', CTL_RED, 1, {}},             // a radio button too: it is chosen
      {'n', CTL_NAME, 1, {}},            // a label hands the focus to the field it labels
      {'z', CTL_SOFT, 0, {}},            // a disabled button's mnemonic is no one's
      {'x', CTL_SOFT, 0, {}},            // no item has it: the key goes on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("Alt+") + c.character);
    commands_.clear();
    keys_.clear();
    focusTrail_.clear();
    FocusOn(CTL_SOFT).PressCharacter(c.character, ModAlt);
    NoteFocus();
    driver().RunScript();
    EXPECT_EQ(focusTrail_, std::vector<USHORT>{c.focus});
    EXPECT_EQ(commands_, c.commands);
    const auto press = std::find_if(keys_.begin(), keys_.end(), [&c](const SeenKey& k) {
      return !k.release && k.character == static_cast<UCHAR>(c.character);
    });
    ASSERT_NE(press, keys_.end());
    EXPECT_EQ(press->handled, c.handled);
  }
  EXPECT_TRUE(Checked(CTL_RED));
}

TEST_F(DialogKeysTest, EnterClicksTheDefaultButtonAndIsSwallowedWithoutOne) {
  FocusOn(CTL_NAME).Press(VK_NEWLINE).Press(VK_ENTER);
  driver().RunScript();
  EXPECT_EQ(commands_, (std::vector<USHORT>{CTL_OK, CTL_OK}));

  commands_.clear();
  keys_.clear();
  WinSendMsg(Control(CTL_OK), BM_SETDEFAULT, MPFROMSHORT(FALSE), MPVOID);
  FocusOn(CTL_NAME).Press(VK_NEWLINE);
  driver().RunScript();
  EXPECT_TRUE(commands_.empty());
  ASSERT_FALSE(keys_.empty());
  EXPECT_EQ(keys_.front().handled, 1);
}

TEST_F(DialogKeysTest, ReleasesOfHandledKeysAreSwallowedAndMoveNothing) {
  const auto trail = FocusAfterEach(CTL_NAME, {VK_TAB, VK_F2});
  EXPECT_EQ(trail, (std::vector<USHORT>{CTL_RED, CTL_RED}));
  // Every stroke reached the client as a press and a release.
  const auto answers = [this](USHORT key) {
    std::vector<std::pair<bool, int32_t>> seen;
    for (const SeenKey& k : keys_)
      if (k.virtualKey == key) seen.emplace_back(k.release, k.handled);
    return seen;
  };
  EXPECT_EQ(answers(VK_TAB), (std::vector<std::pair<bool, int32_t>>{{false, 1}, {true, 1}}));
  EXPECT_EQ(answers(VK_F2), (std::vector<std::pair<bool, int32_t>>{{false, 0}, {true, 0}}));
}

}  // namespace
}  // namespace kestrova::test
