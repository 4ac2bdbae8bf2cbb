// A standard window made from a dialog template (a frame with a client): its commands, Close and
// application messages reach the client; one action bar; the dialogs and message boxes run over it
// are owned by the frame, which takes no input meanwhile. The root windows' handles; WinLoadDlg's
// error ids; the pointer a control's owner chooses.
#include <optional>
#include <vector>

#include "dialog_test_ids.h"
#include "platform_test.h"
#include "pm_dialog.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_msgbox.h"
#include "pm_pointer.h"
#include "standard_window_test_ids.h"

namespace pm::harness {
namespace {

constexpr ULONG kAppMessage = WM_USER + 8;

struct ClientLog {
  std::vector<ULONG> messages;  // WM_COMMAND, WM_CLOSE, kAppMessage, in order
  std::vector<USHORT> commands;
  HPOINTER buttonPointer = 0;  // the answer to WM_CONTROLPOINTER for the button
  MPARAM pointerRequest1 = 0, pointerRequest2 = 0;
};
ClientLog clientLog;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
      clientLog.messages.push_back(msg);
      clientLog.commands.push_back(SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE: clientLog.messages.push_back(msg); return nullptr;
    case kAppMessage: clientLog.messages.push_back(msg); return MRFROMLONG(7);
    case WM_CONTROLPOINTER:
      if (SHORT1FROMMP(mp1) != STD_BUTTON) break;
      clientLog.pointerRequest1 = mp1;
      clientLog.pointerRequest2 = mp2;
      return MRFROMLONG(clientLog.buttonPointer);
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class PlatformStandardWindow : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    clientLog = ClientLog{};
    ASSERT_TRUE(WinRegisterClass(hab(), "StdClient", ClientProc, 0, 0));
    frame_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, STANDARD_WINDOW_TEST_MODULE, STD_MAIN, nullptr);
    ASSERT_NE(frame_, 0u);
    client_ = WinWindowFromID(frame_, FID_CLIENT);
    WinSendMsg(frame_, WM_UPDATEFRAME, MPVOID, MPVOID);
    WinShowWindow(frame_, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, frame_);
    driver().RunUntilIdle();
  }
  // The action bar's "Open" item, found when the step runs.
  Target OpenItem() const {
    const HWND frame = frame_;
    return Target{"the Open item", [frame]() -> std::optional<POINTL> {
                    const HWND menu = WinWindowFromID(frame, FID_MENU);
                    RECTL r{};
                    if (!WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(STD_OPEN, FALSE), &r)) return std::nullopt;
                    POINTL centre{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
                    WinMapWindowPoints(menu, HWND_DESKTOP, &centre, 1);
                    return centre;
                  }};
  }
  bool Dismissed() const { return WinQueryWindowUShort(frame_, QWS_FLAGS) & FF_DLGDISMISSED; }
  int ActionBars() const {
    int count = 0;
    const HENUM children = WinBeginEnumWindows(frame_);
    while (const HWND child = WinGetNextWindow(children))
      if (WinQueryWindowUShort(child, QWS_ID) == FID_MENU) ++count;
    WinEndEnumWindows(children);
    return count;
  }
  HWND frame_ = 0;
  HWND client_ = 0;
};

TEST_F(PlatformStandardWindow, CommandsCloseAndApplicationMessagesReachTheClient) {
  WinSendMsg(frame_, WM_COMMAND, MPFROMSHORT(STD_OPEN), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  WinPostMsg(frame_, WM_CLOSE, MPVOID, MPVOID);
  driver().RunUntilIdle();
  EXPECT_EQ(LONGFROMMR(WinSendMsg(frame_, kAppMessage, MPVOID, MPVOID)), 7);
  EXPECT_EQ(clientLog.messages, (std::vector<ULONG>{WM_COMMAND, WM_CLOSE, kAppMessage}));
  EXPECT_FALSE(Dismissed()) << "a standard window is not ended by its commands";
  EXPECT_FALSE(driver().QuitReceived());
}

TEST_F(PlatformStandardWindow, MenuAndAcceleratorCommandsReachTheClient) {
  driver().Press(VK_F5).Click(OpenItem()).RunScript();
  EXPECT_EQ(clientLog.commands, (std::vector<USHORT>{STD_OPEN, STD_OPEN}));
  EXPECT_FALSE(Dismissed());
}

TEST_F(PlatformStandardWindow, LoadingTheMenuAgainLeavesOneActionBar) {
  ASSERT_EQ(ActionBars(), 1);  // FCF_MENU in the template
  const HWND menu = WinLoadMenu(frame_, STANDARD_WINDOW_TEST_MODULE, STD_MAIN);
  ASSERT_NE(menu, 0u);
  EXPECT_EQ(ActionBars(), 1);
  EXPECT_EQ(WinWindowFromID(frame_, FID_MENU), menu);
}

TEST_F(PlatformStandardWindow, DialogOverTheClientIsOwnedByTheFrameWhichTakesNoInput) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, client_, nullptr, STANDARD_WINDOW_TEST_MODULE, STD_DIALOG, nullptr);
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(WinQueryWindow(dialog, QW_OWNER), frame_);
  bool frameEnabledMeanwhile = true;
  driver()
      .WaitForWindow("Child")
      .Do("note the frame's state", [&] { frameEnabledMeanwhile = WinIsWindowEnabled(frame_); })
      .Click(OpenItem())
      .Press(VK_F5)
      .Click(WindowWithText("OK"));
  ULONG result = 0;
  driver().Run([&] { result = WinProcessDlg(dialog); });
  EXPECT_EQ(result, static_cast<ULONG>(DID_OK));
  EXPECT_FALSE(frameEnabledMeanwhile);
  EXPECT_TRUE(clientLog.commands.empty()) << "the main window's menu and accelerators were live";
  EXPECT_TRUE(WinIsWindowEnabled(frame_));
  WinDestroyWindow(dialog);
}

TEST_F(PlatformStandardWindow, MessageBoxOverTheClientDisablesTheFrame) {
  bool frameEnabledMeanwhile = true;
  driver()
      .WaitForWindow("Sure?")
      .Do("note the frame's state", [&] { frameEnabledMeanwhile = WinIsWindowEnabled(frame_); })
      .Click(WindowWithText("OK"));
  driver().Run([&] { WinMessageBox(HWND_DESKTOP, client_, "Sure?", "Box", 0, MB_OK); });
  EXPECT_FALSE(frameEnabledMeanwhile);
  EXPECT_TRUE(WinIsWindowEnabled(frame_));
}

TEST_F(PlatformStandardWindow, ControlShowsThePointerItsOwnerChooses) {
  clientLog.buttonPointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  const HWND button = WinWindowFromID(client_, STD_BUTTON);
  HPOINTER overButton = 0;
  driver().MoveTo(CentreOf(button)).Do("note the pointer", [&] { overButton = WinQueryPointer(HWND_DESKTOP); });
  driver().MoveTo(PointIn(client_, {150, 20})).RunScript();
  EXPECT_EQ(overButton, clientLog.buttonPointer);
  EXPECT_EQ(SHORT1FROMMP(clientLog.pointerRequest1), STD_BUTTON);
  EXPECT_EQ(LONGFROMMP(clientLog.pointerRequest2), arrow) << "the control offers the arrow";
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow) << "the pointer stayed after the mouse left the button";
}

using PlatformRootHandles = PlatformTest;

TEST_F(PlatformRootHandles, EveryCallNamesTheRootWindowsByTheirPseudoHandles) {
  const HWND top = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE, 0, 0, 10, 10, HWND_DESKTOP, HWND_TOP, 1,
                                   nullptr, nullptr);
  const HWND hidden = WinCreateWindow(HWND_OBJECT, WC_STATIC, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 2, nullptr, nullptr);
  const POINTL empty{500, 500};
  EXPECT_EQ(WinQueryDesktopWindow(hab(), 0), HWND_DESKTOP);
  EXPECT_EQ(WinQueryObjectWindow(HWND_DESKTOP), HWND_OBJECT);
  EXPECT_EQ(WinQueryWindow(top, QW_PARENT), HWND_DESKTOP);
  EXPECT_EQ(WinQueryWindow(top, QW_OWNER), HWND_DESKTOP);
  EXPECT_EQ(WinQueryWindow(hidden, QW_PARENT), HWND_OBJECT);
  EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &empty, FALSE), HWND_DESKTOP);
  EXPECT_TRUE(WinIsChild(top, WinQueryDesktopWindow(hab(), 0)));
}

MRESULT DestroyingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    WinDestroyWindow(hwnd);
    return MRFROMLONG(TRUE);
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

using PlatformDlgLoadErrors = PlatformTest;

TEST_F(PlatformDlgLoadErrors, EachFailureReportsItsOwnErrorNotAnEarlierOne) {
  constexpr ERRORID kError = SEVERITY_ERROR << 16;
  const HWND owner = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
  struct Case {
    const char* what;
    HMODULE module;
    ULONG id;
    PFNWP procedure;
    ERRORID expected;
  };
  const Case cases[] = {
      {"missing template", STANDARD_WINDOW_TEST_MODULE, 999, nullptr, kError | PMERR_RESOURCE_NOT_FOUND},
      {"item of a class nobody registered", DIALOG_TEST_MODULE, DLG_MISSING_CLASS, nullptr,
       kError | PMERR_INVALID_CLASS},
      {"destroyed by WM_INITDLG", STANDARD_WINDOW_TEST_MODULE, STD_DIALOG, DestroyingDlgProc,
       kError | PMERR_INVALID_HWND},
  };
  for (const Case& c : cases) {
    WinLoadMenu(owner, STANDARD_WINDOW_TEST_MODULE, 998);  // fails, and leaves its error behind
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, c.procedure, c.module, c.id, nullptr), 0u) << c.what;
    EXPECT_EQ(WinGetLastError(hab()), c.expected) << c.what;
  }
  // A load that succeeds leaves no error of an earlier call behind.
  WinLoadMenu(owner, STANDARD_WINDOW_TEST_MODULE, 998);
  EXPECT_NE(WinLoadDlg(HWND_DESKTOP, owner, nullptr, STANDARD_WINDOW_TEST_MODULE, STD_DIALOG, nullptr), 0u);
  EXPECT_EQ(WinGetLastError(hab()), 0u);
}

}  // namespace
}  // namespace pm::harness
