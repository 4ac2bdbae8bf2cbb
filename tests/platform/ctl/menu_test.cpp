// Menus: the keyboard and mouse paths through an action bar and its pull-downs as message
// sequences, the item messages, the look of checked and disabled items, and WinLoadMenu.
#include <cstring>
#include <functional>

#include "frame_fixture.h"
#include "pm_dialog.h"
#include "pm_gpi.h"
#include "screen/screen_backend.h"
#include "screen_pixels.h"
#include "window_tree.h"

namespace pm::harness {
namespace {

using PlatformCtlMenuTest = FrameTest;

TEST_F(PlatformCtlMenuTest, AltMnemonicOpensThePullDownAndALetterChoosesTheItem) {
  const HWND bar = Control(FID_MENU);
  const HWND file = PullDownOf(ID_FILE);
  recorder().Ignore(WM_CHAR);  // the keys the client passes on to its frame
  driver()
      .PressCharacter('f', screen::ModAlt)
      .WaitUntil(WindowVisible(file, "File pull-down"))
      .PressCharacter('x', 0)
      .RunScript();
  EXPECT_FALSE(WinIsWindowVisible(file));
  EXPECT_TRUE(recorder().Matches(
      MessageSequence{"a pull-down opened by its mnemonic and an item chosen by letter",
                      {{WM_INITMENU, Sent, client_, Shorts(FID_MENU, 0), bar},
                       {WM_MENUSELECT, Sent, client_, Shorts(ID_FILE, FALSE), bar},
                       {WM_INITMENU, Sent, client_, Shorts(ID_FILE, 0), file},
                       {WM_MENUSELECT, Sent, client_, Shorts(ID_OPEN, FALSE), file},
                       {WM_MENUSELECT, Sent, client_, Shorts(ID_EXIT, FALSE), file},
                       {WM_MENUEND, Sent, client_, Shorts(ID_FILE, 0), file},
                       {WM_MENUSELECT, Sent, client_, Shorts(ID_EXIT, TRUE), file},
                       {WM_MENUEND, Sent, client_, Shorts(FID_MENU, 0), bar},
                       {WM_COMMAND, Sent, client_, Shorts(ID_EXIT, 0), Shorts(CMDSRC_MENU, FALSE)}}}));
}

// Alt with a mnemonic reaches the action bar of the frame that has the focus only: a window the frame
// owns passes its unused keys on to the frame, which does not open its menu for them.
TEST_F(PlatformCtlMenuTest, AltMnemonicFromAnOwnedWindowLeavesTheMenuAlone) {
  const HWND owned = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "Owned", WS_VISIBLE, 500, 400, 100, 50, frame_, HWND_TOP,
                                     1, nullptr, nullptr);
  ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, owned));
  recorder().Clear();
  driver().PressCharacter('f', screen::ModAlt).RunScript();
  EXPECT_FALSE(WinIsWindowVisible(PullDownOf(ID_FILE)));
  EXPECT_TRUE(recorder().Matches({})) << recorder().Describe();
}

TEST_F(PlatformCtlMenuTest, CursorKeysWalkTheBarAndThePullDowns) {
  const HWND bar = Control(FID_MENU);
  const HWND edit = PullDownOf(ID_EDIT);
  SHORT barSelection = 0, editSelection = 0;
  driver()
      .Press(VK_F10)
      .Do("read", [&] { barSelection = SHORT1FROMMR(WinSendMsg(bar, MM_QUERYSELITEMID, MPVOID, MPVOID)); })
      .Press(VK_RIGHT)
      .Press(VK_DOWN)
      .WaitUntil(WindowVisible(edit, "Edit pull-down"))
      .Press(VK_UP)  // wraps from Undo to Paste
      .Do("read", [&] { editSelection = SHORT1FROMMR(WinSendMsg(edit, MM_QUERYSELITEMID, MPVOID, MPVOID)); })
      .Press(VK_ESC)  // closes the pull-down, the bar stays in menu mode
      .Do("read", [&] { EXPECT_FALSE(WinIsWindowVisible(edit)); })
      .Press(VK_DOWN)
      .Press(VK_DOWN)  // Word wrap
      .Press(VK_ENTER)
      .RunScript();
  EXPECT_EQ(barSelection, ID_FILE);
  EXPECT_EQ(editSelection, ID_PASTE);
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 1u) << recorder().Describe();
  EXPECT_EQ(commands[0].mp1, ID_WRAP);

  // Esc on the bar alone leaves menu mode without a command; a disabled item gives none either.
  recorder().Clear();
  driver().Press(VK_F10).Press(VK_ESC).RunScript();
  driver().Press(VK_F10).Press(VK_RIGHT).Press(VK_DOWN).Press(VK_ENTER).Press(VK_ESC).Press(VK_ESC).RunScript();
  EXPECT_TRUE(Commands().empty()) << recorder().Describe();
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYSELITEMID, MPVOID, MPVOID)), static_cast<USHORT>(MIT_NONE));

  // Alt pressed and released alone enters menu mode and leaves it again.
  SHORT afterAlt = 0;
  driver()
      .Press(VK_ALT)
      .Do("read", [&] { afterAlt = SHORT1FROMMR(WinSendMsg(bar, MM_QUERYSELITEMID, MPVOID, MPVOID)); })
      .Press(VK_ALT)
      .RunScript();
  EXPECT_EQ(afterAlt, ID_FILE);
  EXPECT_TRUE(Commands().empty()) << recorder().Describe();
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYSELITEMID, MPVOID, MPVOID)), static_cast<USHORT>(MIT_NONE));

  // F10 only highlights a first item that is a command; Enter then chooses it, Left wraps to the end.
  MENUITEM first{0, MIS_TEXT, 0, 50, 0, 0};
  WinSendMsg(bar, MM_INSERTITEM, &first, const_cast<char*>("~Go"));
  driver().Press(VK_F10).Press(VK_ESC).RunScript();
  EXPECT_TRUE(Commands().empty()) << recorder().Describe();
  driver().Press(VK_F10).Press(VK_ENTER).Press(VK_F10).Press(VK_LEFT).Press(VK_ENTER).RunScript();
  const auto chosen = Commands();
  ASSERT_EQ(chosen.size(), 2u) << recorder().Describe();
  EXPECT_EQ(chosen[0].mp1, 50u);
  EXPECT_EQ(chosen[1].msg, WM_HELP);
}

TEST_F(PlatformCtlMenuTest, MouseOpensThePullDownAndChoosesOrLeaves) {
  const HWND bar = Control(FID_MENU);
  const HWND file = PullDownOf(ID_FILE);
  driver()
      .Click(ScreenPoint(ItemCentre(bar, ID_FILE)))
      .WaitUntil(WindowVisible(file, "File pull-down"))
      .Click(ItemOf(file, ID_SAVE))
      .WaitUntil(Satisfied("pull-down closed", [&] { return !WinIsWindowVisible(file); }))
      .RunScript();
  auto commands = Commands();
  ASSERT_EQ(commands.size(), 1u) << recorder().Describe();
  EXPECT_EQ(commands[0].msg, WM_COMMAND);
  EXPECT_EQ(commands[0].mp1, ID_SAVE);
  EXPECT_EQ(commands[0].mp2, Shorts(CMDSRC_MENU, TRUE));

  // A click outside every menu ends menu mode with WM_MENUEND and nothing chosen; a help item gives WM_HELP.
  recorder().Clear();
  driver()
      .Click(ScreenPoint(ItemCentre(bar, ID_FILE)))
      .WaitUntil(WindowVisible(file, "File pull-down"))
      .Click(ScreenPoint({700, 500}))
      .WaitUntil(Satisfied("pull-down closed", [&] { return !WinIsWindowVisible(file); }))
      .Click(ScreenPoint(ItemCentre(bar, ID_HELPITEM)))
      .RunScript();
  commands = Commands();
  ASSERT_EQ(commands.size(), 1u) << recorder().Describe();
  EXPECT_EQ(commands[0].msg, WM_HELP);
  EXPECT_EQ(commands[0].mp1, ID_HELPITEM);
  bool endedBar = false;
  for (const RecordedMessage& m : recorder().messages()) endedBar = endedBar || (m.msg == WM_MENUEND && m.mp2 == bar);
  EXPECT_TRUE(endedBar);
}

TEST_F(PlatformCtlMenuTest, ItemMessagesInsertQueryChangeAndDelete) {
  const HWND menu = PullDownOf(ID_FILE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 4);
  MENUITEM added{1, MIS_TEXT, 0, 150, 0, 0};
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_INSERTITEM, &added, const_cast<char*>("~New"))), 1);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), MPVOID)), 150);

  char text[16] = {};
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMTEXTLENGTH, MPFROMSHORT(150), MPVOID)), 4);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(150, 3), text)), 2);
  EXPECT_STREQ(text, "~N");
  EXPECT_TRUE(WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(150), const_cast<char*>("~Fresh")));
  WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(150, sizeof text), text);
  EXPECT_STREQ(text, "~Fresh");

  // Attributes through the action bar, which searches its submenus when asked to.
  const HWND bar = Control(FID_MENU);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(ID_WRAP, TRUE), MPFROMSHORT(MIA_CHECKED))),
            MIA_CHECKED);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(ID_WRAP, FALSE), MPFROMSHORT(MIA_CHECKED))), 0);
  EXPECT_TRUE(WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(ID_WRAP, TRUE),
                         MPFROM2SHORT(MIA_CHECKED | MIA_DISABLED, MIA_DISABLED)));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(ID_WRAP, TRUE), MPFROMSHORT(0xFFFF))),
            MIA_DISABLED);

  MENUITEM item{};
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(ID_SAVE, TRUE), &item));
  EXPECT_EQ(item.iPosition, 2);
  item.afAttribute = MIA_CHECKED;
  EXPECT_TRUE(WinSendMsg(bar, MM_SETITEM, MPFROM2SHORT(0, TRUE), &item));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROMSHORT(ID_SAVE), MPFROMSHORT(MIA_CHECKED))),
            MIA_CHECKED);

  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_DELETEITEM, MPFROMSHORT(150), MPVOID)), 4);
  EXPECT_FALSE(WinSendMsg(menu, MM_QUERYITEM, MPFROMSHORT(150), &item));
  // Deleting an item with a submenu destroys the submenu.
  const HWND edit = PullDownOf(ID_EDIT);
  WinSendMsg(bar, MM_DELETEITEM, MPFROMSHORT(ID_EDIT), MPVOID);
  EXPECT_FALSE(WinIsWindow(hab(), edit));
}

TEST_F(PlatformCtlMenuTest, CheckedItemsShowAMarkAndDisabledItemsAreHalftoned) {
  const HWND edit = PullDownOf(ID_EDIT);
  driver()
      .Press(VK_F10)
      .Press(VK_RIGHT)
      .Press(VK_DOWN)
      .WaitUntil(WindowVisible(edit, "Edit pull-down"))
      .Do("read the screen",
          [&] {
            driver().RunUntilIdle();
            auto countInk = [&](USHORT id, LONG fromX, LONG toX) {
              RECTL r{};
              WinSendMsg(edit, MM_QUERYITEMRECT, MPFROMSHORT(id), &r);
              return ScreenPixelsOfColour(backend(), edit, {r.xLeft + fromX, r.yBottom, r.xLeft + toX, r.yTop},
                                          0x000000u);
            };
            EXPECT_GT(countInk(ID_WRAP, 0, 16), 0);    // the check mark
            EXPECT_EQ(countInk(ID_PASTE, 0, 16), 0);   // no mark
            EXPECT_GT(countInk(ID_PASTE, 16, 60), 0);  // text in the menu text colour
            EXPECT_EQ(countInk(ID_UNDO, 16, 60), 0);   // disabled: not in the menu text colour
          })
      .Press(VK_ESC)
      .Press(VK_ESC)
      .RunScript();
}

TEST_F(PlatformCtlMenuTest, LoadMenuBuildsTheTreeFromTheResource) {
  HWND client = 0;
  const HWND frame = CreateStandard(FCF_TITLEBAR, &client);
  EXPECT_EQ(WinLoadMenu(frame, FRAME_TEST_MODULE, 999), 0u);
  const HWND bar = WinLoadMenu(frame, FRAME_TEST_MODULE, ID_MAIN);
  ASSERT_EQ(bar, WinWindowFromID(frame, FID_MENU));
  EXPECT_TRUE(WinQueryWindowULong(bar, QWL_STYLE) & MS_ACTIONBAR);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 3);
  MENUITEM item{};
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(ID_UNDO, TRUE), &item));
  EXPECT_EQ(item.afAttribute & MIA_DISABLED, MIA_DISABLED);
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(ID_FILE, FALSE), &item));
  EXPECT_TRUE(item.afStyle & MIS_SUBMENU);
  char text[32] = {};
  WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(ID_OPEN, sizeof text), text);
  EXPECT_STREQ(text, "~Open...\tCtrl+O");
  // The frame makes room for the action bar it was told about.
  WinSendMsg(frame, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), MPVOID);
  SWP barPos{}, clientPos{};
  WinQueryWindowPos(bar, &barPos);
  WinQueryWindowPos(client, &clientPos);
  EXPECT_EQ(clientPos.y + clientPos.cy, barPos.y);
  EXPECT_EQ(barPos.cy, 20);
}

// Ends with the command's id; WM_MENUEND and WM_COMMAND are noted in the order they come.
std::vector<std::pair<ULONG, HWND>> menuEndsAndCommands;
MRESULT NotingDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_MENUEND) menuEndsAndCommands.emplace_back(msg, HWNDFROMMP(mp2));
  if (msg == WM_COMMAND) {
    menuEndsAndCommands.emplace_back(msg, HWND{SHORT1FROMMP(mp1)});
    WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Esc on the system menu's pull-down leaves menu mode at once, whether the mouse or the keyboard
// opened it: the next click is the button's, not the one that ends a menu mode left running.
TEST_F(PlatformCtlMenuTest, EscOnTheSystemMenuEndsMenuModeAndTheNextClickCounts) {
  const auto sysMenuOf = [] { return WinWindowFromID(FindVisibleWindowWithText("Options"), FID_SYSMENU); };
  const auto pullDownOf = [](HWND sysMenu) {
    MENUITEM button{};
    WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), &button);
    return button.hwndSubMenu;
  };
  const Target sysMenuButton{"the dialog's system-menu button", [&]() -> std::optional<POINTL> {
                               const HWND sysMenu = sysMenuOf();
                               if (!sysMenu) return std::nullopt;
                               return ItemCentre(sysMenu, SC_SYSMENU);
                             }};
  struct Opening {
    const char* how;
    std::function<void(ScriptDriver&)> open;
  };
  const Opening openings[] = {{"by the mouse", [&](ScriptDriver& d) { d.Click(sysMenuButton); }},
                              {"by Alt+Space", [](ScriptDriver& d) { d.Press(VK_SPACE, screen::ModAlt); }}};
  for (const Opening& opening : openings) {
    menuEndsAndCommands.clear();
    HWND sysMenu = 0, pullDown = 0;
    driver().WaitForWindow("Options").Do("find the system menu", [&] {
      sysMenu = sysMenuOf();
      pullDown = pullDownOf(sysMenu);
    });
    opening.open(driver());
    driver()
        .WaitUntil(Satisfied("the system menu open", [&] { return WinIsWindowVisible(pullDown) != FALSE; }))
        .Press(VK_ESC)
        .WaitUntil(Satisfied("the system menu closed", [&] { return !WinIsWindowVisible(pullDown); }))
        .Click(WindowWithText("OK"));
    ULONG result = 0;
    driver().Run([&] {
      result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, &NotingDialogProc, FRAME_TEST_MODULE, ID_DIALOG, nullptr);
    });
    EXPECT_EQ(result, ULONG{DID_OK}) << opening.how;
    const std::vector<std::pair<ULONG, HWND>> expected = {
        {WM_MENUEND, pullDown}, {WM_MENUEND, sysMenu}, {WM_COMMAND, HWND{DID_OK}}};
    EXPECT_EQ(menuEndsAndCommands, expected) << opening.how;
  }
}

}  // namespace
}  // namespace pm::harness
