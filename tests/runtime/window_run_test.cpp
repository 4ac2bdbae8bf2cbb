// Running windows modally: nested dialogs return inside out, a quit ends every loop, and the main
// window takes no input while a dialog runs over it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gui_messages.h"
#include "pm_dialog.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

using pm::harness::CentreOf;
using pm::harness::Target;
using pm::harness::WindowWithText;

constexpr USHORT kOpenInner = 77;   // posted to the outer dialog: it runs the inner one
constexpr USHORT kOpenItself = 78;  // posted to the outer dialog: it runs its own definition again

class WindowRunTest : public RuntimeWindowTest {
 protected:
  void SetUp() override {
    RuntimeWindowTest::SetUp();
    Define(innerDef_, WIN_DIALOG, "Dialog");
    // The main window's Open command runs the outer dialog; the outer dialog's kOpenInner the inner.
    OnClient([this](HWND, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
      if (msg != WM_COMMAND || SHORT1FROMMP(mp1) != CMD_OPEN) return std::nullopt;
      ++commands_;
      results_.push_back(GuiRunDialog(&dialogDef_, &mainDef_));
      return nullptr;
    });
    OnDialog([this](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
      if (msg != WM_COMMAND || hwnd != dialogDef_.hwndFrame) return std::nullopt;
      if (SHORT1FROMMP(mp1) == kOpenInner)
        results_.push_back(GuiRunDialog(&innerDef_, &dialogDef_));
      else if (SHORT1FROMMP(mp1) == kOpenItself)
        results_.push_back(GuiRunDialog(&dialogDef_, &mainDef_));
      else
        return std::nullopt;
      return nullptr;
    });
    ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
    app().mainWindow = mainDef_.hwndFrame;
  }

  // Opens the outer dialog from the main window's accelerator and the inner one from the outer.
  pm::harness::ScriptDriver& OpenBothDialogs() {
    return driver()
        .WaitForWindow("Main")
        .Press(VK_F5)
        .WaitUntil(
            pm::harness::Satisfied("the outer dialog", [this] { return WinIsWindowVisible(dialogDef_.hwndFrame); }))
        .Do("open the inner dialog",
            [this] { WinPostMsg(dialogDef_.hwndFrame, WM_COMMAND, MPFROMSHORT(kOpenInner), MPVOID); })
        .WaitUntil(
            pm::harness::Satisfied("the inner dialog", [this] { return WinIsWindowVisible(innerDef_.hwndFrame); }));
  }
  // Dismisses a window from a posted message, as its own handler would.
  static void PostDismiss(GuiWindowDef& def, uint16_t result) {
    WinPostMsg(def.hwndFrame, WM_COMMAND, MPFROMSHORT(result), MPVOID);
  }

  // The main window ignores WM_COMMAND: it is dismissed directly, and the loop woken.
  void DismissMain(uint16_t result = 1) {
    GuiDismissWindow(&mainDef_, result);
    WinPostMsg(mainDef_.hwndFrame, WM_NULL, MPVOID, MPVOID);
  }

  GuiWindowDef innerDef_{};
  std::vector<int16_t> results_;
  int commands_ = 0;
};

TEST_F(WindowRunTest, NestedDialogsReturnTheirResultsInsideOut) {
  OpenBothDialogs()
      .Do("dismiss the inner dialog", [this] { PostDismiss(innerDef_, 7); })
      .WaitUntil(pm::harness::Satisfied("the inner dialog gone", [this] { return innerDef_.hwndFrame == 0; }))
      .Do("dismiss the outer dialog", [this] { PostDismiss(dialogDef_, 8); })
      .WaitUntil(pm::harness::Satisfied("the outer dialog gone", [this] { return dialogDef_.hwndFrame == 0; }))
      .Do("dismiss the main window", [this] { DismissMain(9); });
  driver().Run([this] { results_.push_back(GuiProcessWindow(&mainDef_)); });
  EXPECT_EQ(results_, (std::vector<int16_t>{7, 8, 9}));
}

// A second run of a running dialog's definition loads nothing: it fails at once with the running one
// brought forward, and that one's own run still ends with its result.
TEST_F(WindowRunTest, RunningARunningDialogAgainFailsAndKeepsTheFirst) {
  RuntimeErrorLog errors(app().anchorBlock);
  HWND running = 0, activeAfter = 0;
  int dialogsAfter = 0;
  driver()
      .WaitForWindow("Main")
      .Press(VK_F5)
      .WaitForWindow("Dialog")
      .Do("activate the main window and run the dialog again",
          [&] {
            running = dialogDef_.hwndFrame;
            WinSetActiveWindow(HWND_DESKTOP, mainDef_.hwndFrame);
            WinPostMsg(running, WM_COMMAND, MPFROMSHORT(kOpenItself), MPVOID);
          })
      .WaitForQueueIdle()
      .Do("note the windows",
          [&] {
            activeAfter = WinQueryActiveWindow(HWND_DESKTOP);
            const HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
            for (HWND h; (h = WinGetNextWindow(windows));) {
              char text[16] = {};
              WinQueryWindowText(h, sizeof text, text);
              dialogsAfter += std::string(text) == "Dialog";
            }
            WinEndEnumWindows(windows);
          })
      .Do("dismiss the dialog", [this] { PostDismiss(dialogDef_, 8); })
      .WaitUntil(pm::harness::Satisfied("the dialog gone", [this] { return dialogDef_.hwndFrame == 0; }))
      .Do("dismiss the main window", [this] { DismissMain(9); });
  driver().Run([this] { results_.push_back(GuiProcessWindow(&mainDef_)); });
  EXPECT_EQ(dialogsAfter, 1);
  EXPECT_EQ(activeAfter, running);
  EXPECT_EQ(results_, (std::vector<int16_t>{-1, 8, 9}));
  EXPECT_EQ(errors.Text(), "");
}

TEST_F(WindowRunTest, QuitFromTheInnerDialogEndsEveryLoop) {
  OpenBothDialogs().Do("quit", [] { GuiAppQuit(3); });
  driver().Run([this] { results_.push_back(GuiProcessWindow(&mainDef_)); });
  // Each loop is dismissed with DID_CANCEL on its way out; the main window answered WM_GUIQUERYQUIT.
  EXPECT_EQ(results_, (std::vector<int16_t>{DID_CANCEL, DID_CANCEL, DID_CANCEL}));
  EXPECT_EQ(app().exitCode, 3);
  EXPECT_EQ(dialogDef_.hwndFrame, 0u);
  EXPECT_EQ(innerDef_.hwndFrame, 0u);
}

TEST_F(WindowRunTest, MainWindowTakesNoInputWhileADialogRuns) {
  const HWND frame = mainDef_.hwndFrame;
  const Target openItem{"the main window's Open item", [frame]() -> std::optional<POINTL> {
                          const HWND menu = WinWindowFromID(frame, FID_MENU);
                          RECTL r{};
                          if (!WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(CMD_OPEN, FALSE), &r))
                            return std::nullopt;
                          POINTL centre{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
                          WinMapWindowPoints(menu, HWND_DESKTOP, &centre, 1);
                          return centre;
                        }};
  bool frameEnabled = true;
  driver()
      .WaitForWindow("Main")
      .Press(VK_F5)
      .WaitForWindow("Dialog")
      .Do("note the main window's state", [&] { frameEnabled = WinIsWindowEnabled(frame); })
      .Click(openItem)
      .Click(CentreOf(WinWindowFromID(mainDef_.hwndClient, CTL_BUTTON)))
      .Press(VK_F5)
      .Click(WindowWithText("OK"))
      .WaitUntil(pm::harness::Satisfied("the dialog gone", [this] { return dialogDef_.hwndFrame == 0; }))
      .Do("dismiss the main window", [this] { DismissMain(); });
  driver().Run([this] { GuiProcessWindow(&mainDef_); });
  EXPECT_FALSE(frameEnabled);
  EXPECT_EQ(commands_, 1) << "the menu, a control or an accelerator of the main window reached it";
  EXPECT_EQ(results_, (std::vector<int16_t>{DID_OK}));
}

}  // namespace
}  // namespace kestrova::test
