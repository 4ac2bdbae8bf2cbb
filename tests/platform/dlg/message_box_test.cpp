// WinMessageBox: the answer for keys and clicks, the default button, the parts of the box, the
// owner disabled while it runs, MB_MOVEABLE, and standard error when there is no screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform_test.h"
#include "pm.h"

namespace pm::harness {
namespace {

using PlatformDlgMessageBox = PlatformTest;

TEST_F(PlatformDlgMessageBox, AnswersWithTheButtonChosen) {
  using Act = std::function<void(ScriptDriver&)>;
  const Act enter = [](ScriptDriver& d) { d.Press(VK_NEWLINE); };
  const struct {
    const char* what;
    ULONG style;
    Act act;
    ULONG result;
  } cases[] = {
      {"Enter on OK", MB_OK, enter, MBID_OK},
      {"Enter on the first button", MB_YESNO, enter, MBID_YES},
      {"Enter on the second default", MB_YESNO | MB_DEFBUTTON2, enter, MBID_NO},
      {"Enter on the third default", MB_YESNOCANCEL | MB_DEFBUTTON3, enter, MBID_CANCEL},
      {"Enter on Enter", MB_ENTER, enter, MBID_ENTER},
      {"Esc is Cancel", MB_OKCANCEL, [](ScriptDriver& d) { d.Press(VK_ESC); }, MBID_CANCEL},
      {"Esc without Cancel does nothing", MB_OK, [](ScriptDriver& d) { d.Press(VK_ESC).Press(VK_NEWLINE); }, MBID_OK},
      {"a mnemonic", MB_ABORTRETRYIGNORE, [](ScriptDriver& d) { d.PressCharacter('i', 0); }, MBID_IGNORE},
      {"a mnemonic with Alt", MB_YESNO, [](ScriptDriver& d) { d.PressCharacter('n', screen::ModAlt); }, MBID_NO},
      {"Tab then Enter", MB_RETRYCANCEL, [](ScriptDriver& d) { d.Press(VK_TAB).Press(VK_NEWLINE); }, MBID_CANCEL},
      {"a click", MB_YESNO, [](ScriptDriver& d) { d.Click(WindowWithText("~No")); }, MBID_NO},
      {"a click on Cancel", MB_CANCEL | MB_ICONHAND, [](ScriptDriver& d) { d.Click(WindowWithText("Cancel")); },
       MBID_CANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    driver().WaitForWindow("Question");
    c.act(driver());
    ULONG result = 0;
    driver().Run([&] { result = WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Go on?", "Question", 1, c.style); });
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(PlatformDlgMessageBox, TheOwnerHasItsFocusBackWhenTheBoxCloses) {
  const HWND owner =
      WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Owner", WS_VISIBLE, 10, 10, 200, 100, 0, HWND_TOP, 5, nullptr, nullptr);
  const HWND field =
      WinCreateWindow(owner, WC_ENTRYFIELD, "", WS_VISIBLE, 10, 10, 100, 20, owner, HWND_TOP, 6, nullptr, nullptr);
  WinSetFocus(HWND_DESKTOP, field);
  driver().WaitForWindow("Question").Click(WindowWithText("~Yes"));
  ULONG result = 0;
  driver().Run([&] { result = WinMessageBox(HWND_DESKTOP, owner, "Go on?", "Question", 1, MB_YESNO); });
  EXPECT_EQ(result, MBID_YES);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), owner);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field);
}

TEST_F(PlatformDlgMessageBox, ShowsIconTextAndButtonsWithTheDefaultFocused) {
  const HWND owner =
      WinCreateWindow(HWND_DESKTOP, WC_STATIC, "Owner", WS_VISIBLE, 10, 10, 200, 100, 0, HWND_TOP, 5, nullptr, nullptr);
  const std::string text =
      "The reminder list has changed since it was saved. Save the changes before the program ends, or leave them?";
  struct Seen {
    bool ownerDisabled = false;
    std::string focusText;
    std::vector<std::string> buttons;  // left to right
    std::vector<ULONG> buttonStyles;
    std::vector<RECTL> buttonRects;
    RECTL textRect{};
    RECTL frameRect{};
    ULONG icon = 0;
  } seen;
  const auto look = [&] {
    seen.ownerDisabled = !WinIsWindowEnabled(owner);
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    const WindowInfo box = driver().Tree(WinQueryWindow(focus, QW_PARENT));
    seen.frameRect = box.rect;
    seen.focusText = driver().Tree(focus).text;
    for (const WindowInfo& child : box.children) {  // topmost first: the order they were made in
      const WindowInfo* it = &child;
      if (it->className == "#3") {
        seen.buttons.push_back(it->text);
        seen.buttonStyles.push_back(it->style);
        seen.buttonRects.push_back(it->rect);
      } else if (it->className == "#5" && it->text == text) {
        seen.textRect = it->rect;
      } else if (it->className == "#5" && (it->style & 0x7F) == SS_ICON) {
        seen.icon = LONGFROMMR(WinSendMsg(it->hwnd, SM_QUERYHANDLE, 0, 0));
      }
    }
  };
  driver().WaitForWindow("Unsaved").Do("look", look).Press(VK_ESC);
  ULONG result = 0;
  driver().Run([&] {
    result = WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "Unsaved", 1, MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_QUERY);
  });
  EXPECT_EQ(result, MBID_CANCEL);
  EXPECT_TRUE(seen.ownerDisabled);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  EXPECT_EQ(seen.focusText, "~No");
  ASSERT_EQ(seen.buttons, (std::vector<std::string>{"~Yes", "~No", "Cancel"}));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((seen.buttonStyles[i] & BS_DEFAULT) != 0, i == 1) << i;
    EXPECT_EQ(seen.buttonRects[i].yBottom, seen.buttonRects[0].yBottom) << i;
    if (i > 0) {
      EXPECT_GT(seen.buttonRects[i].xLeft, seen.buttonRects[i - 1].xRight) << i;
    }
  }
  EXPECT_EQ(seen.icon, WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONQUESTION, FALSE));
  // The text wraps to several lines above the buttons, inside the box.
  FONTMETRICS metrics{};
  const HPS hps = WinGetPS(HWND_DESKTOP);
  GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  WinReleasePS(hps);
  EXPECT_GE(seen.textRect.yTop - seen.textRect.yBottom, 2 * metrics.lMaxBaselineExt);
  EXPECT_GT(seen.textRect.yBottom, seen.buttonRects[0].yTop);
  EXPECT_LT(seen.textRect.xRight, seen.frameRect.xRight - seen.frameRect.xLeft);
  EXPECT_EQ(driver().Tree(HWND_DESKTOP).children.size(), 1u);  // the box is gone, the owner stays
}

TEST_F(PlatformDlgMessageBox, OnlyAMoveableBoxMoves) {
  for (const ULONG style : {MB_OK, MB_OK | MB_MOVEABLE}) {
    SCOPED_TRACE(style);
    POINTL before{}, after{};
    driver()
        .WaitForWindow("Move")
        .Do("move",
            [&] {
              const HWND box = WinQueryActiveWindow(HWND_DESKTOP);
              SWP swp{};
              WinQueryWindowPos(box, &swp);
              before = {swp.x, swp.y};
              WinSetWindowPos(box, 0, swp.x + 30, swp.y + 20, 0, 0, SWP_MOVE);
              WinQueryWindowPos(box, &swp);
              after = {swp.x, swp.y};
            })
        .Press(VK_NEWLINE);
    driver().Run([&] { WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Text", "Move", 1, style); });
    const bool moved = after.x != before.x || after.y != before.y;
    EXPECT_EQ(moved, (style & MB_MOVEABLE) != 0);
  }
}

int helpRequests = 0;
USHORT helpId = 0;
MRESULT HelpOwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_HELP) {
    ++helpRequests;
    helpId = SHORT1FROMMP(mp1);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(PlatformDlgMessageBox, HelpButtonAsksTheOwnerAndKeepsTheBoxOpen) {
  ASSERT_TRUE(WinRegisterClass(hab(), "MbHelpOwner", HelpOwnerProc, 0, 0));
  const HWND owner =
      WinCreateWindow(HWND_DESKTOP, "MbHelpOwner", "", WS_VISIBLE, 0, 0, 50, 50, 0, HWND_TOP, 1, nullptr, nullptr);
  helpRequests = 0;
  driver().WaitForWindow("Help?").Click(WindowWithText("Help")).WaitForQueueIdle().Press(VK_ESC);
  ULONG result = 0;
  driver().Run([&] { result = WinMessageBox(HWND_DESKTOP, owner, "Text", "Help?", 321, MB_OKCANCEL | MB_HELP); });
  EXPECT_EQ(helpRequests, 1);
  EXPECT_EQ(helpId, 321);
  EXPECT_EQ(result, MBID_CANCEL);
}

TEST(PlatformDlgMessageBoxWithoutScreen, WritesToStandardErrorAndAnswersError) {
  ::testing::internal::CaptureStderr();
  const ULONG result = WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Disk full", "Kestrova/2", 1, MB_OK | MB_ERROR);
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MBID_ERROR);
  EXPECT_EQ(written, "Kestrova/2\nDisk full\n");
}

}  // namespace
}  // namespace pm::harness
