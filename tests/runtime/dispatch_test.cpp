// The runtime messages through the procedure chain: data indexes, descriptions, the desktop's
// answers, the quit query of the main window, broadcasts and the event guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_words.h"
#include "message_recorder.h"
#include "pm_dialog.h"
#include "pm_help.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

using DispatchTest = RuntimeWindowTest;

// Three kinds of answer are told apart. Frames, clients and dialogs give -1, a runtime control
// gives the number of words its platform class already uses, and the root windows give 0. The two
// control rows look that number up with PlatformWordsOf, so they hold whatever size the platform's
// button and list box have.
TEST_F(DispatchTest, DataIndexOfFramesClientsControlsAndTheRootWindows) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  // The dialog takes the main window as its parent definition, so the main window has to be loaded
  // first.
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, &mainDef_), 1);
  const struct {
    const char* what;
    HWND hwnd;
    // Signed, because -1 is one of the expected answers.
    LONG expected;
  } cases[] = {
      {"frame", mainDef_.hwndFrame, -1},
      {"client", mainDef_.hwndClient, -1},
      {"dialog", dialogDef_.hwndFrame, -1},
      {"button", WinWindowFromID(mainDef_.hwndClient, CTL_BUTTON), static_cast<LONG>(PlatformWordsOf("RtButton"))},
      {"list box", WinWindowFromID(dialogDef_.hwndFrame, CTL_LIST), static_cast<LONG>(PlatformWordsOf("RtList"))},
      {"desktop", HWND_DESKTOP, 0},
      {"desktop by its queried handle", WinQueryDesktopWindow(app().anchorBlock, 0), 0},
      {"object window", HWND_OBJECT, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GuiDataIndex(c.hwnd), c.expected) << c.what;
}

TEST_F(DispatchTest, RuntimeControlRecordsItsCreationInItsWords) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const HWND button = WinWindowFromID(mainDef_.hwndClient, CTL_BUTTON);
  // The runtime's own words start behind those of the platform class, so each GUI_WW_ offset below
  // is added to this index. The offset alone would address the platform's words.
  const LONG index = GuiDataIndex(button);
  SWP swp{};
  WinQueryWindowPos(button, &swp);
  // Window words are read as unsigned 16-bit values. The cast brings the sign back, so that a word
  // of 0xFFFB compares as -5 with the signed coordinate in the SWP.
  EXPECT_EQ(static_cast<SHORT>(WinQueryWindowUShort(button, index + GUI_WW_X)), swp.x);
  EXPECT_EQ(static_cast<SHORT>(WinQueryWindowUShort(button, index + GUI_WW_Y)), swp.y);
  EXPECT_EQ(static_cast<SHORT>(WinQueryWindowUShort(button, index + GUI_WW_CX)), swp.cx);
  EXPECT_EQ(static_cast<SHORT>(WinQueryWindowUShort(button, index + GUI_WW_CY)), swp.cy);
  EXPECT_EQ(WinQueryWindowPtr(button, index + GUI_WW_POINTER_IMAGE), nullptr);
}

TEST_F(DispatchTest, FrameKeepsAHelpInstanceInStepWithTheActiveWindow) {
  std::vector<std::pair<HWND, HWND>> activeWindows;
  const HWND help = CreateProbe(0);
  // The handler only notes what the help probe receives. It returns nullopt so that every message
  // still takes its normal course, which the frame needs to react to WM_ACTIVATE.
  OnMessage([&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
    if (hwnd == help && msg == HM_SET_ACTIVE_WINDOW) activeWindows.emplace_back(HWNDFROMMP(mp1), HWNDFROMMP(mp2));
    return std::nullopt;
  });
  app().helpInstance = help;
  // A library and a module other than the defaults are requested first. Without them the return to
  // the default library and to module 0 on activation would not show.
  GuiAppSetHelpLibrary("Other.hlp", 7);
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const HWND frame = mainDef_.hwndFrame;
  EXPECT_EQ(HWNDFROMMP(WinSendMsg(frame, WM_QUERYHELPINFO, MPVOID, MPVOID)), help);
  WinSendMsg(frame, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(frame));
  // The window keeps no library of its own (WM_GUIQUERYHELP answers 0): back to the default one.
  EXPECT_EQ(std::string(app().requestedHelpLibrary), "Kestrov2.hlp");
  EXPECT_EQ(app().helpTableModule, 0u);
  WinSendMsg(frame, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(frame));
  // Activation names the frame in both parameters, and deactivation sends two zero handles. The
  // vector also proves that each WM_ACTIVATE leads to exactly one message.
  EXPECT_EQ(activeWindows, (std::vector<std::pair<HWND, HWND>>{{frame, frame}, {0, 0}}));
  // The instance was put in by hand, so it is taken out again before the fixture's teardown runs.
  app().helpInstance = 0;
}

TEST_F(DispatchTest, WindowWithoutADescriptionOfItsOwnIsUnknown) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const HWND button = WinWindowFromID(mainDef_.hwndClient, CTL_BUTTON);
  GuiWindowDef description{};
  // A marker value: the answer fills in the other fields checked below, but must not touch this
  // one.
  description.resourceModule = 77;
  WinSendMsg(button, WM_GUIGETWINDOW, MPVOID, &description);
  EXPECT_EQ(std::string(description.typeName), "Unknown");
  EXPECT_EQ(description.resourceId, static_cast<ULONG>(CTL_BUTTON));
  // With no definition to copy, the button's own handle stands for both the frame and the client,
  // while the parent is the real one, the client it sits in.
  EXPECT_EQ(description.hwndFrame, button);
  EXPECT_EQ(description.hwndClient, button);
  EXPECT_EQ(description.hwndParent, mainDef_.hwndClient);
  EXPECT_NE(description.windowProc, nullptr);
  EXPECT_EQ(description.resourceModule, 77u) << "left as it was";
  // The application's window copies its own definition, asked through the frame too.
  GuiWindowDef main{};
  WinSendMsg(mainDef_.hwndFrame, WM_GUIGETWINDOW, MPVOID, &main);
  EXPECT_EQ(std::string(main.typeName), "Frame");
  EXPECT_EQ(main.hwndClient, mainDef_.hwndClient);
}

// Uses GuiRuntimeSend, which answers for the desktop and the object window itself. The null
// windowProc in the description is part of that answer, in contrast to the ordinary button above,
// which has one.
TEST_F(DispatchTest, RootWindowsAnswerWithoutReachingAProcedure) {
  GuiWindowDef description{};
  GuiRuntimeSend(HWND_DESKTOP, WM_GUIGETWINDOW, MPVOID, &description);
  EXPECT_EQ(std::string(description.typeName), "Unknown");
  EXPECT_EQ(description.hwndFrame, static_cast<HWND>(HWND_DESKTOP));
  EXPECT_EQ(description.windowProc, nullptr);
  for (HWND root : {HWND_DESKTOP, HWND_OBJECT})
    EXPECT_EQ(GuiRuntimeSend(root, WM_GUIGETPROPERTY, MPFROMLONG(PROP_POINTER << 16), MPVOID), nullptr) << root;
}

TEST_F(DispatchTest, MainWindowGrantsAQuitThroughItsClient) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  // This test installs no handler for the query, so the 1 is the answer a window gives when nobody
  // objects.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(mainDef_.hwndFrame, WM_GUIQUERYQUIT, MPVOID, MPVOID)), 1u);
}

TEST_F(DispatchTest, BroadcastReachesEveryDescendantAtOnce) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  // The recorder has to exist before the broadcast, since it can only hold messages that pass
  // while it is there.
  pm::harness::MessageRecorder recorder;
  EXPECT_TRUE(GuiBroadcast(mainDef_.hwndFrame, WM_GUIPARENTRESIZED, MPVOID, MPVOID));
  std::vector<HWND> reached;
  for (const auto& m : recorder.messages())
    if (m.msg == WM_GUIPARENTRESIZED && m.kind == pm::harness::Sent) reached.push_back(m.hwnd);
  const HWND list = WinWindowFromID(mainDef_.hwndClient, CTL_LIST);
  // The top child of the list box is two levels below the client, so finding it shows that the
  // broadcast goes down the whole tree and not just to the frame's direct children.
  for (HWND expected : {mainDef_.hwndClient, list, WinQueryWindow(list, QW_TOP)})
    EXPECT_NE(std::find(reached.begin(), reached.end(), expected), reached.end()) << expected;
  EXPECT_EQ(std::find(reached.begin(), reached.end(), mainDef_.hwndFrame), reached.end()) << "not the parent itself";
}

// Each WM_CONTROL handler sends the next WM_CONTROL before it returns, so the handlers nest until
// the guard refuses. Levels 1 to 5 are let in. The sixth call gets false, returns without sending,
// and so ends the recursion.
TEST_F(DispatchTest, SixthNestedHandlerIsRefusedAndTheCountComesBack) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const HWND client = mainDef_.hwndClient;
  int running = 0, handled = 0, deepest = 0;
  OnClient([&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_CONTROL) return std::nullopt;
    if (!GuiEventGuard(LONGFROMMP(mp1))) return std::nullopt;  // refused: on to GuiDefaultProc
    ++handled;
    deepest = std::max(deepest, ++running);
    WinSendMsg(hwnd, WM_CONTROL, mp1, MPVOID);  // each handler raises the next notification
    --running;
    // Calling with 0 leaves the level that the successful call above entered. A refused handler
    // must not do this, as it never entered one.
    GuiEventGuard(0);
    return nullptr;
  });
  RuntimeErrorLog errors(app().anchorBlock);
  WinSendMsg(client, WM_CONTROL, MPFROM2SHORT(CTL_BUTTON, 1), MPVOID);
  EXPECT_EQ(handled, 5);
  EXPECT_EQ(deepest, 5);
  EXPECT_EQ(GuiEventGuardDepth(), 0);
  // With all handlers gone, a new notification runs (and nests five deep again).
  handled = 0;
  WinSendMsg(client, WM_CONTROL, MPFROM2SHORT(CTL_BUTTON, 1), MPVOID);
  EXPECT_EQ(handled, 5);
  // Each refusal is reported once, with the notification as sub code.
  const std::string text = errors.Text();
  // The sub code is the first parameter of the notification: 1 in the high word and the button's
  // id, 0x01FE, in the low word.
  const std::string report = "ErrCode: 00000005\nSubCode: 000101FE \nCause: Recursive event loop.";
  const size_t first = text.find(report);
  ASSERT_NE(first, std::string::npos) << text;
  // The two chains above were each refused once, so the report must be there exactly twice. The
  // next check looks for a third.
  EXPECT_NE(text.find(report, first + 1), std::string::npos) << text;
  EXPECT_EQ(text.find("ErrCode", text.find(report, first + 1) + 1), std::string::npos) << text;
}

}  // namespace
}  // namespace kestrova::test
