// The application object: joining the window system, names, arguments, quit requests through the
// message-filter hook, and the focus given back at termination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_messages.h"
#include "gui_string.h"
#include "pm_dos.h"
#include "pm_help.h"
#include "runtime_app_test.h"

namespace kestrova::test {
namespace {

using ApplicationTest = RuntimeAppTest;

// Reads one argument as a standard string. The text is copied before the GuiString is destroyed,
// and a null text becomes "<missing>", so that a missing argument cannot be taken for an empty
// one.
std::string ArgumentText(int16_t index) {
  GuiString argument;
  GuiAppArgument(&argument, index);
  const std::string text = GuiStrText(&argument) ? GuiStrText(&argument) : "<missing>";
  GuiStrDestroy(&argument, GUI_DESTROY_TEXT);
  return text;
}

TEST_F(ApplicationTest, InitializeJoinsTheWindowSystemAndDescribesTheWindowsItDoesNotOwn) {
  EXPECT_NE(app().anchorBlock, 0u);
  EXPECT_NE(app().messageQueue, 0u);
  const HWND desktop = WinQueryDesktopWindow(app().anchorBlock, 0);
  EXPECT_EQ(std::string(GuiDesktopDef()->typeName), "Desktop");
  EXPECT_EQ(GuiDesktopDef()->hwndFrame, desktop);
  // The desktop has no separate client, so one handle serves as both.
  EXPECT_EQ(GuiDesktopDef()->hwndClient, desktop);
  EXPECT_EQ(std::string(GuiObjectDef()->typeName), "Object");
  EXPECT_EQ(GuiObjectDef()->hwndFrame, WinQueryObjectWindow(HWND_DESKTOP));
  // The definition for foreign windows starts blank, without a type name or a window.
  EXPECT_EQ(std::string(GuiForeignDef()->typeName), "");
  EXPECT_EQ(GuiForeignDef()->hwndFrame, 0u);
}

TEST_F(ApplicationTest, InitializeResetsTheBuiltInDefinitionsAndTheGuardDepth) {
  // Spoils two built-in definitions and the guard depth, then leaves and joins the window system
  // again. Values left over from the first run must not show in the second.
  GuiForeignDef()->hwndFrame = 99;
  GuiDesktopDef()->resourceId = 3000;
  // The function returns a reference to the counter, so the test can set it directly.
  GuiEventGuardDepth() = 4;
  GuiAppTerminate();
  GuiAppInitialize(GuiApp());
  EXPECT_EQ(GuiForeignDef()->hwndFrame, 0u);
  EXPECT_EQ(GuiDesktopDef()->resourceId, 0u);
  EXPECT_EQ(GuiEventGuardDepth(), 0);
}

TEST_F(ApplicationTest, SetNamesDerivesFileNamesFromTheShortName) {
  // Both fields get values other than 0, so that the checks below can tell that setting the names
  // resets them.
  app().mainWindow = 5;
  app().exitCode = 3;
  GuiAppSetNames("Kestrov2", "Kestrova2");
  EXPECT_EQ(std::string(app().defaultMessageFile), "Kestrov2.msg");
  EXPECT_EQ(std::string(app().messageFile), "Kestrov2.msg");
  EXPECT_EQ(std::string(app().defaultHelpLibrary), "Kestrov2.hlp");
  EXPECT_EQ(std::string(app().currentHelpLibrary), "Kestrov2.hlp");
  EXPECT_EQ(std::string(app().requestedHelpLibrary), "Kestrov2.hlp");
  EXPECT_EQ(std::string(app().longName), "Kestrova2");
  EXPECT_EQ(app().mainWindow, 0u);
  EXPECT_EQ(app().exitCode, 0);
  PPIB process = nullptr;
  PTIB thread = nullptr;
  ASSERT_EQ(DosGetInfoBlocks(&thread, &process), NO_ERROR);
  // The process id is compared with the one in the process information block, the system's own
  // record.
  EXPECT_EQ(app().processId, process->pib_ulpid);
}

// A file name has room for 255 characters. The extension takes 4 of them, which leaves 251 for the
// short name: with 252 characters the last one is cut and ".msg" still follows whole. The long
// name has no extension and may use all 255.
TEST_F(ApplicationTest, NamesAreCopiedBoundedAndWholeWhenTheyFit) {
  struct Case {
    size_t shortLength, longLength;
    size_t messageFileLength, longNameLength;
  };
  // 251 and 255 characters are the longest that fit; longer names are cut, the extension kept.
  for (const Case c : std::vector<Case>{{251, 255, 255, 255}, {252, 256, 255, 255}, {1000, 1000, 255, 255}}) {
    const std::string shortName(c.shortLength, 's');
    const std::string longName(c.longLength, 'l');
    GuiAppSetNames(shortName.c_str(), longName.c_str());
    EXPECT_EQ(std::string(app().defaultMessageFile), std::string(251, 's') + ".msg") << c.shortLength;
    EXPECT_EQ(std::string(app().defaultHelpLibrary), std::string(251, 's') + ".hlp") << c.shortLength;
    EXPECT_EQ(std::string(app().longName), std::string(c.longNameLength, 'l')) << c.longLength;
  }
}

TEST_F(ApplicationTest, SetMessageFileTakesANameOrGoesBackToTheDefault) {
  GuiAppSetMessageFile("other.msg");
  EXPECT_EQ(std::string(app().messageFile), "other.msg");
  GuiAppSetMessageFile(nullptr);
  EXPECT_EQ(std::string(app().messageFile), "Kestrov2.msg");
}

TEST_F(ApplicationTest, ArgumentsAreReadBackByIndex) {
  char program[] = "/usr/bin/kestrova2";
  char first[] = "startup";
  char* argv[] = {program, first, nullptr};
  GuiAppSetArguments(2, argv);
  EXPECT_EQ(GuiAppArgumentCount(), 2);
  // With a count of 2 only the indexes 0 and 1 exist. The other rows are the first index past the
  // end, the one just below zero and the lowest value an int16_t can hold.
  const std::vector<std::pair<int16_t, std::string>> cases = {
      {0, "/usr/bin/kestrova2"}, {1, "startup"}, {2, "<missing>"}, {-1, "<missing>"}, {-32768, "<missing>"}};
  for (const auto& [index, expected] : cases) EXPECT_EQ(ArgumentText(index), expected) << index;

  // The array still holds "startup" at index 1, so a missing argument there shows that the count
  // sets the limit, not the contents of the array.
  GuiAppSetArguments(1, argv);  // started without arguments
  EXPECT_EQ(GuiAppArgumentCount(), 1);
  EXPECT_EQ(ArgumentText(1), "<missing>");
}

// The main window runs modally, as the program's only loop; it answers WM_GUIQUERYQUIT with `answer`.
class QuitTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // Installed before the probe is created. The query is answered here and goes no further, while
    // the other messages are only noted or acted on and then take their normal course.
    OnMessage([this](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
      if (msg == WM_GUIQUERYQUIT) {
        ++queries;
        return MRFROMLONG(answer);
      }
      if (msg == WM_USER) ++userMessages;
      if (msg == kDismiss) WinDismissDlg(hwnd, 1);
      return std::nullopt;
    });
    app().mainWindow = CreateProbe();
  }
  // Posted to the main window, it dismisses it with result 1, as a window closing itself would.
  static constexpr ULONG kDismiss = WM_USER + 1;
  void PostDismiss() { WinPostMsg(app().mainWindow, kDismiss, MPVOID, MPVOID); }
  // Runs the modal loop inside the driver, so that the steps scripted beforehand are carried out
  // while the loop is running. The result tells how it ended: DID_CANCEL after a quit, or 1 after
  // kDismiss.
  ULONG RunMainWindow() {
    ULONG result = 0;
    driver().Run([&] { result = WinProcessDlg(app().mainWindow); });
    return result;
  }

  // Read anew at each query, so a script step can change the answer while the loop runs.
  ULONG answer = 1;
  int queries = 0;
  int userMessages = 0;
};

// Both requests are made before the loop sees either. The first one granted ends the loop, hence a
// single query, while the exit code is already the 0 of the second request.
TEST_F(QuitTest, AGrantedQuitEndsTheLoopWithTheLastExitCode) {
  driver().Do("quit with 3, then 0", [] {
    GuiAppQuit(3);
    GuiAppQuit(0);
  });
  EXPECT_EQ(RunMainWindow(), DID_CANCEL);
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(app().exitCode, 0);
}

TEST_F(QuitTest, ARefusedQuitIsSwallowedAndTheProgramRunsOn) {
  answer = 0;
  driver()
      .Do("quit with 3 and post a message behind it",
          [this] {
            // The quit is posted first and the user message behind it. Once the second has
            // arrived, the first must have been taken from the queue and refused.
            GuiAppQuit(3);
            WinPostMsg(app().mainWindow, WM_USER, MPVOID, MPVOID);
          })
      .WaitUntil(pm::harness::Satisfied("the message behind the quit arrived", [this] { return userMessages == 1; }))
      .Do("check that the main window runs on, then grant", [this] {
        EXPECT_TRUE(WinIsWindowVisible(app().mainWindow));
        EXPECT_EQ(queries, 1);
        answer = 1;
        GuiAppQuit(0);
      });
  EXPECT_EQ(RunMainWindow(), DID_CANCEL);
  // One query was refused and one granted. The exit code is that of the second request.
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(app().exitCode, 0);
}

// The exit code is stored when the quit is requested, not when it is granted. The refusal keeps
// the loop going until the dismissal ends it with 1, and the 3 stays.
TEST_F(QuitTest, TheExitCodeOfARefusedQuitIsKept) {
  answer = 0;
  driver().Do("quit with 3, then dismiss", [this] {
    GuiAppQuit(3);
    PostDismiss();
  });
  EXPECT_EQ(RunMainWindow(), 1u);
  EXPECT_EQ(app().exitCode, 3);
}

TEST_F(QuitTest, AQuitWithANonZeroParameterIsNeverRefused) {
  answer = 0;
  // Posted straight to the queue, since the parameter is what matters here. The window would
  // refuse if it were asked, but the query count stays at 0.
  driver().Do("post WM_QUIT(1)", [this] { WinPostQueueMsg(app().messageQueue, WM_QUIT, MPFROMLONG(1), MPVOID); });
  EXPECT_EQ(RunMainWindow(), DID_CANCEL);
  EXPECT_EQ(queries, 0);
}

TEST_F(QuitTest, AQuitBeforeTheMainWindowIsRecordedIsRefused) {
  // The handle is kept in a local variable because the application's field is cleared next. For
  // the same reason the test cannot use RunMainWindow or PostDismiss, which both read that field.
  const HWND window = app().mainWindow;
  app().mainWindow = 0;
  driver().Do("quit, then dismiss", [window] {
    GuiAppQuit(0);
    WinPostMsg(window, kDismiss, MPVOID, MPVOID);
  });
  ULONG result = 0;
  driver().Run([&] { result = WinProcessDlg(window); });
  EXPECT_EQ(result, 1u);  // the loop ran on until the window ended it
}

TEST_F(QuitTest, AMainWindowDismissedWithoutAQuitLeavesExitCodeZero) {
  driver().Do("dismiss", [this] { PostDismiss(); });
  EXPECT_EQ(RunMainWindow(), 1u);
  EXPECT_EQ(app().exitCode, 0);
}

TEST_F(ApplicationTest, HelpLibraryRequestsAreKeptAndSwitchedAtTheNextHelpMessage) {
  // A request only records the library's name and its table's module. The current library stays as
  // it is until the message filter sees a WM_HELP, so the two names differ in between.
  GuiAppSetHelpLibrary("other.hlp", 7);
  EXPECT_EQ(std::string(app().requestedHelpLibrary), "other.hlp");
  EXPECT_EQ(app().helpTableModule, 7u);
  EXPECT_EQ(std::string(app().currentHelpLibrary), "Kestrov2.hlp");

  QMSG help{0, WM_HELP, MPVOID, MPVOID, 0, {}, 0};
  // FALSE lets the help message go on to its window: the filter only uses it as the moment to
  // switch.
  EXPECT_FALSE(GuiMessageFilterHook(app().anchorBlock, &help, MSGF_DIALOGBOX));
  EXPECT_EQ(std::string(app().currentHelpLibrary), "other.hlp");

  // Going back to the default library also drops the module, even though 7 is passed along with
  // the null name.
  GuiAppSetHelpLibrary(nullptr, 7);
  EXPECT_EQ(std::string(app().requestedHelpLibrary), "Kestrov2.hlp");
  EXPECT_EQ(app().helpTableModule, 0u);
  EXPECT_EQ(GuiHelpPanel(42), 42);  // no help instance: the request gives its argument
}

TEST_F(ApplicationTest, AHelpInstanceIsToldTheNewLibraryAndItsTable) {
  // A message with its parameters as plain numbers, so that whole sequences can be compared with
  // ==.
  struct Sent {
    ULONG msg, mp1, mp2;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent;
  std::string libraryName;
  OnMessage([&](HWND, ULONG msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
    // Keeps to the range of the help manager's messages. Others that the probe receives, such as
    // those from its creation, would spoil the count.
    if (msg < HM_DISMISS_WINDOW || msg > HM_INFORM) return std::nullopt;
    // The parameter is only a pointer, so the name is copied while the message is being handled.
    if (msg == HM_SET_HELP_LIBRARY_NAME) libraryName = static_cast<const char*>(PVOIDFROMMP(mp1));
    sent.push_back({msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    return MRFROMLONG(0);
  });
  app().helpInstance = CreateProbe(0);
  GuiAppSetHelpLibrary("other.hlp", 7);
  QMSG help{0, WM_HELP, MPVOID, MPVOID, 0, {}, 0};
  GuiMessageFilterHook(app().anchorBlock, &help, MSGF_DIALOGBOX);
  GuiMessageFilterHook(app().anchorBlock, &help, MSGF_DIALOGBOX);  // nothing changed: nothing sent
  // Two filter calls but only two messages, the library name and then its table, both from the
  // first call.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].msg, HM_SET_HELP_LIBRARY_NAME);
  EXPECT_EQ(libraryName, "other.hlp");
  // The low word of the first parameter is the table's id, 0x0FA0 or 4000, and the high word is
  // 0xFFFF. The second parameter is the module given with the library.
  EXPECT_TRUE((sent[1] == Sent{HM_LOAD_HELP_TABLE, 0xFFFF0FA0, 7}));

  sent.clear();
  GuiHelpPanel(12);
  GuiHelpIndex();
  EXPECT_TRUE((sent == std::vector<Sent>{{HM_DISPLAY_HELP, 12, HM_RESOURCEID}, {HM_HELP_INDEX, 0, 0}}));
}

using ApplicationStartTest = pm::harness::BarePlatformTest;

// A global, because a window procedure is a plain function and cannot capture a test's variables.
int focusGains = 0;
MRESULT FocusCountingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // WM_SETFOCUS comes for both gaining and losing the focus. Only a nonzero second parameter means
  // a gain.
  if (msg == WM_SETFOCUS && SHORT1FROMMP(mp2) != 0) ++focusGains;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(ApplicationStartTest, TerminateGivesTheFocusBackToTheWindowThatHadItAtTheStart) {
  // The focus window exists before the runtime joins the window system (on a desktop with other
  // programs it would be theirs): made here on a queue of the test's own.
  const HAB hab = WinInitialize(0);
  ASSERT_NE(WinCreateMsgQueue(hab, 0), 0u);
  ASSERT_TRUE(WinRegisterClass(hab, "FocusProbe", &FocusCountingProc, 0, 0));
  auto create = [] {
    return WinCreateWindow(HWND_DESKTOP, "FocusProbe", "", WS_VISIBLE, 0, 0, 50, 50, 0, HWND_TOP, 0, nullptr, nullptr);
  };
  const HWND before = create();
  // Must come before the runtime is initialized, which is when it records the window that has the
  // focus.
  WinSetFocus(HWND_DESKTOP, before);
  GuiAppInitialize(GuiApp());
  EXPECT_EQ(GuiApp()->startFocus, before);
  // Moves the focus to a second window, so that giving it back is a real change. Without this the
  // first window would still have it and no gain would be seen.
  WinSetFocus(HWND_DESKTOP, create());
  // The steps above caused focus gains of their own, so the count starts again just before
  // termination.
  focusGains = 0;
  GuiAppTerminate();
  EXPECT_EQ(focusGains, 1);
}

}  // namespace
}  // namespace kestrova::test
