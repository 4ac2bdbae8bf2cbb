// The queue's order, timers under virtual time, hooks and the modal loop of WinProcessDlg.
#include "wm_test_support.h"

namespace pm::harness {
namespace {

using PlatformQueueTest = WindowManagerTest;

std::vector<ULONG> DrainMessages(HAB hab) {
  std::vector<ULONG> taken;
  QMSG qmsg;
  while (WinPeekMsg(hab, &qmsg, 0, 0, 0, PM_REMOVE)) {
    taken.push_back(qmsg.msg);
    WinDispatchMsg(hab, &qmsg);
  }
  return taken;
}

TEST_F(PlatformQueueTest, PostedBeforePaintBeforeTimer) {
  const HWND hwnd = Create(HWND_DESKTOP, 0, 0, 20, 20);
  DrainMessages(hab());  // the first paint of the new window
  WinStartTimer(hab(), hwnd, 1, 10);
  backend().AdvanceBy(10);  // the timer is due
  WinInvalidateRect(hwnd, nullptr, FALSE);
  WinPostMsg(hwnd, WM_USER, MPVOID, MPVOID);
  WinPostMsg(hwnd, WM_USER + 1, MPVOID, MPVOID);
  MessageRecorder recorder;
  EXPECT_EQ(DrainMessages(hab()), (std::vector<ULONG>{WM_USER, WM_USER + 1, WM_PAINT, WM_TIMER}));
  EXPECT_TRUE(recorder.Matches(MessageSequence{
      "posted messages, then WM_PAINT, then WM_TIMER",
      {{WM_USER, Posted, hwnd}, {WM_USER + 1, Posted, hwnd}, {WM_PAINT, Posted, hwnd}, {WM_TIMER, Posted, hwnd, 1}}}))
      << recorder.Describe();
}

TEST_F(PlatformQueueTest, TimersFireAtTheirPeriodsUnderVirtualTimeAndStopWhenStopped) {
  const HWND hwnd = Create(HWND_DESKTOP, 0, 0, 20, 20, 0);
  const uint64_t start = backend().Now();
  std::vector<std::pair<ULONG, uint64_t>> fired;
  OnMessage([&](HWND, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_TIMER) return std::nullopt;
    fired.emplace_back(SHORT1FROMMP(mp1), backend().Now() - start);
    if (fired.size() == 5) WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
    return MRFROMLONG(0);
  });
  EXPECT_EQ(WinStartTimer(hab(), hwnd, 7, 100), 7u);
  EXPECT_EQ(WinStartTimer(hab(), hwnd, 8, 250), 8u);
  QMSG qmsg;
  while (WinGetMsg(hab(), &qmsg, 0, 0, 0)) WinDispatchMsg(hab(), &qmsg);  // waits in the backend: time jumps
  EXPECT_EQ(fired, (std::vector<std::pair<ULONG, uint64_t>>{{7, 100}, {7, 200}, {8, 250}, {7, 300}, {7, 400}}));

  EXPECT_TRUE(WinStopTimer(hab(), hwnd, 7));
  EXPECT_FALSE(WinStopTimer(hab(), hwnd, 7));
  EXPECT_TRUE(WinStopTimer(hab(), hwnd, 8));
  backend().AdvanceBy(1000);
  fired.clear();
  DrainMessages(hab());
  EXPECT_TRUE(fired.empty());
}

TEST_F(PlatformQueueTest, FiltersSelectByWindowAndMessageRange) {
  const HWND a = Create(HWND_DESKTOP, 0, 0, 1, 1, 0);
  const HWND b = Create(HWND_DESKTOP, 0, 0, 1, 1, 0);
  WinPostMsg(a, WM_USER, MPVOID, MPVOID);
  WinPostMsg(b, WM_USER + 5, MPVOID, MPVOID);
  QMSG qmsg;
  ASSERT_TRUE(WinPeekMsg(hab(), &qmsg, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(qmsg.msg, WM_USER + 5);
  ASSERT_TRUE(WinPeekMsg(hab(), &qmsg, 0, WM_USER + 1, WM_USER + 9, PM_REMOVE));
  EXPECT_EQ(qmsg.hwnd, b);
  ASSERT_TRUE(WinGetMsg(hab(), &qmsg, 0, 0, 0));
  EXPECT_EQ(qmsg.hwnd, a);
  EXPECT_FALSE(WinPeekMsg(hab(), &qmsg, 0, 0, 0, PM_REMOVE));
  // A message for a window destroyed before it was taken is dropped.
  WinPostMsg(a, WM_USER, MPVOID, MPVOID);
  WinDestroyWindow(a);
  EXPECT_FALSE(WinPeekMsg(hab(), &qmsg, 0, 0, 0, PM_REMOVE));
  WinPostQueueMsg(hmq(), WM_QUIT, MPFROMLONG(3), MPVOID);
  EXPECT_FALSE(WinGetMsg(hab(), &qmsg, 0, 0, 0));
  EXPECT_EQ(qmsg.msg, WM_QUIT);
  EXPECT_EQ(LONGFROMMP(qmsg.mp1), 3u);
  EXPECT_FALSE(WinPostQueueMsg(hmq() + 1, WM_USER, MPVOID, MPVOID));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HMQ);
}

TEST_F(PlatformQueueTest, SendsNestAndTheSpySeesDepthAndResult) {
  const HWND a = Create(HWND_DESKTOP, 0, 0, 1, 1, 0);
  const HWND b = Create(HWND_DESKTOP, 0, 0, 1, 1, 0);
  OnMessage([&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_USER) return std::nullopt;
    if (hwnd == a) return WinSendMsg(b, WM_USER, MPVOID, MPVOID);
    return MRFROMLONG(99);
  });
  MessageRecorder recorder;
  EXPECT_EQ(LONGFROMMR(WinSendMsg(a, WM_USER, MPVOID, MPVOID)), 99u);
  ASSERT_EQ(recorder.messages().size(), 2u);
  EXPECT_EQ(recorder.messages()[0].depth, 0);
  EXPECT_EQ(recorder.messages()[1].depth, 1);
}

TEST_F(PlatformQueueTest, BroadcastReachesChildrenOrAllDescendants) {
  const HWND parent = Create(HWND_DESKTOP, 0, 0, 10, 10, 0);
  const HWND child = Create(parent, 0, 0, 5, 5, 0);
  const HWND grandchild = Create(child, 0, 0, 2, 2, 0);
  MessageRecorder recorder;
  recorder.Ignore(WM_PAINT);
  WinBroadcastMsg(parent, WM_USER, MPVOID, MPVOID, BMSG_SEND);
  EXPECT_TRUE(recorder.Matches(MessageSequence{"a broadcast sent to the children", {{WM_USER, Sent, child}}}));
  recorder.Clear();
  WinBroadcastMsg(parent, WM_USER, MPVOID, MPVOID, BMSG_SEND | BMSG_DESCENDANTS);
  EXPECT_TRUE(recorder.Matches(
      MessageSequence{"a broadcast sent to the descendants", {{WM_USER, Sent, child}, {WM_USER, Sent, grandchild}}}));
  recorder.Clear();
  WinBroadcastMsg(parent, WM_USER, MPVOID, MPVOID, BMSG_POST | BMSG_DESCENDANTS);
  DrainMessages(hab());
  EXPECT_TRUE(recorder.Matches(MessageSequence{"a broadcast posted to the descendants",
                                               {{WM_USER, Posted, child}, {WM_USER, Posted, grandchild}}}));
}

using PlatformModalTest = WindowManagerTest;

HWND CreateDialog(HWND owner) {
  return WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Dialog", 0, 10, 10, 100, 80, owner, HWND_TOP, 1, nullptr, nullptr);
}

TEST_F(PlatformModalTest, TheOwnerIsDisabledForTheRunAndEnabledOnDismissal) {
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 300, 300);
  const HWND dialog = CreateDialog(owner);
  MessageRecorder recorder;
  recorder.Watch(owner);
  bool ownerEnabledDuringRun = true;
  OnMessage([&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_USER) {
      ownerEnabledDuringRun = WinIsWindowEnabled(owner);
      WinDismissDlg(dialog, 42);
    }
    return std::nullopt;
  });
  WinPostMsg(owner, WM_USER, MPVOID, MPVOID);
  EXPECT_EQ(WinProcessDlg(dialog), 42u);
  EXPECT_FALSE(ownerEnabledDuringRun);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  EXPECT_FALSE(WinIsWindowVisible(dialog));
  EXPECT_TRUE(WinQueryWindowUShort(dialog, QWS_FLAGS) & FF_DLGDISMISSED);
  EXPECT_TRUE(recorder.Matches(
      MessageSequence{"a modal run disables its owner and enables it again",
                      {{WM_ENABLE, Sent, owner, 0}, {WM_USER, Posted, owner}, {WM_ENABLE, Sent, owner, 1}}}))
      << recorder.Describe();

  // A dismissed dialog returns at once until its flag is cleared; then it runs again.
  EXPECT_EQ(WinProcessDlg(dialog), 42u);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  WinSetWindowUShort(dialog, QWS_FLAGS, 0);
  WinPostMsg(owner, WM_USER, MPVOID, MPVOID);
  EXPECT_EQ(WinProcessDlg(dialog), 42u);
}

TEST_F(PlatformModalTest, QuitEndsNestedLoopsFromTheInsideOut) {
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 300, 300);
  const HWND outer = CreateDialog(owner);
  const HWND inner = CreateDialog(outer);
  std::vector<std::string> events;
  OnMessage([&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_USER && hwnd == owner) {
      WinPostMsg(owner, WM_USER + 1, MPVOID, MPVOID);
      events.push_back("inner returned " + std::to_string(WinProcessDlg(inner)));
    } else if (msg == WM_USER + 1) {
      WinPostQueueMsg(hmq(), WM_QUIT, MPVOID, MPVOID);
    }
    return std::nullopt;
  });
  WinPostMsg(owner, WM_USER, MPVOID, MPVOID);
  events.push_back("outer returned " + std::to_string(WinProcessDlg(outer)));
  EXPECT_EQ(events, (std::vector<std::string>{"inner returned 2", "outer returned 2"}));
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  EXPECT_TRUE(WinIsWindowEnabled(outer));
  // The quit is posted again after the outermost loop too, for the program's own loop.
  QMSG qmsg;
  EXPECT_FALSE(WinGetMsg(hab(), &qmsg, 0, 0, 0));
  EXPECT_EQ(qmsg.msg, WM_QUIT);
}

struct HookLog {
  static inline std::vector<std::pair<ULONG, ULONG>> seen;  // message, filter code
  static inline bool swallowQuit = false;
  static BOOL Filter(HAB, PQMSG qmsg, ULONG msgf) {
    seen.emplace_back(qmsg->msg, msgf);
    if (qmsg->msg == WM_QUIT && swallowQuit) {
      swallowQuit = false;  // refuse this one quit only
      return TRUE;
    }
    return qmsg->msg == WM_USER + 7 ? TRUE : FALSE;
  }
};

TEST_F(PlatformModalTest, TheMessageFilterHookSeesEveryMessageAndSwallowsWhatItAnswers) {
  HookLog::seen.clear();
  HookLog::swallowQuit = true;
  ASSERT_TRUE(WinSetHook(hab(), HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&HookLog::Filter), 0));
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 300, 300);
  const HWND dialog = CreateDialog(owner);
  MessageRecorder recorder;
  recorder.Watch(owner);
  recorder.Ignore(WM_ENABLE);
  recorder.Ignore(WM_PAINT);
  WinPostMsg(owner, WM_USER + 7, MPVOID, MPVOID);  // swallowed
  WinPostMsg(owner, WM_USER + 8, MPVOID, MPVOID);
  WinPostQueueMsg(hmq(), WM_QUIT, MPVOID, MPVOID);  // refused by the hook
  WinPostQueueMsg(hmq(), WM_QUIT, MPFROMLONG(1), MPVOID);
  EXPECT_EQ(WinProcessDlg(dialog), DID_CANCEL);
  EXPECT_TRUE(recorder.Matches(
      MessageSequence{"what the dialog's loop dispatches past the hook", {{WM_USER + 8, Posted, owner}}}))
      << recorder.Describe();
  std::vector<std::pair<ULONG, ULONG>> posted;
  for (const auto& entry : HookLog::seen)
    if (entry.first != WM_PAINT) posted.push_back(entry);
  EXPECT_EQ(posted, (std::vector<std::pair<ULONG, ULONG>>{{WM_USER + 7, MSGF_DIALOGBOX},
                                                          {WM_USER + 8, MSGF_DIALOGBOX},
                                                          {WM_QUIT, MSGF_DIALOGBOX},
                                                          {WM_QUIT, MSGF_DIALOGBOX}}));
  EXPECT_TRUE(WinReleaseHook(hab(), HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&HookLog::Filter), 0));
  EXPECT_FALSE(WinReleaseHook(hab(), HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(&HookLog::Filter), 0));
}

// While a dialog runs, its disabled owner takes no input: the desktop's close request and activation
// of it bring the dialog to the front instead, and a key the dialog leaves unused stops there.
TEST_F(PlatformModalTest, TheDesktopCannotCloseOrActivateAWindowADialogDisables) {
  const HWND owner = Create(HWND_DESKTOP, 0, 0, 300, 300);
  const HWND dialog = CreateDialog(owner);
  const auto desktopAsks = [this](screen::InputEvent::Kind kind, HWND window) {
    screen::InputEvent event;
    event.kind = kind;
    event.window = window;
    backend().Inject(event);
  };
  MessageRecorder recorder;
  recorder.Watch(owner);
  recorder.Watch(dialog);
  recorder.Ignore(WM_PAINT);
  recorder.Ignore(WM_TRANSLATEACCEL);
  bool dialogOnTopAndActive = false;
  testing::AssertionResult sequence = testing::AssertionFailure() << "not read";
  driver()
      .WaitUntil(WindowVisible(dialog, "the dialog"))
      .Do("raise the owner and ask for its close and activation",
          [&] {
            WinSetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
            recorder.Clear();
            desktopAsks(screen::InputEvent::Kind::CloseRequest, owner);
            desktopAsks(screen::InputEvent::Kind::FocusChange, owner);
          })
      .PressCharacter('x', screen::ModAlt)
      .WaitForQueueIdle()
      .Do("read and dismiss", [&] {
        dialogOnTopAndActive =
            WinQueryWindow(HWND_DESKTOP, QW_TOP) == dialog && WinQueryActiveWindow(HWND_DESKTOP) == dialog;
        // Each request raises the dialog; the first activates it too. The owner hears nothing: not
        // the close, not the activation, not the keys the dialog leaves unused.
        sequence = recorder.Matches({{WM_WINDOWPOSCHANGED, Sent, dialog},
                                     {WM_FOCUSCHANGE, Sent, dialog},
                                     {WM_ACTIVATE, Sent, dialog, 1},
                                     {WM_SETSELECTION, Sent, dialog},
                                     {WM_SETFOCUS, Sent, dialog},
                                     {WM_WINDOWPOSCHANGED, Sent, dialog},
                                     {WM_CHAR, Input, dialog},
                                     {WM_CHAR, Input, dialog},
                                     {WM_CHAR, Input, dialog},
                                     {WM_CHAR, Input, dialog}});
        WinDismissDlg(dialog, 1);
        WinPostMsg(dialog, WM_NULL, MPVOID, MPVOID);  // wakes the loop to see the dismissal
      });
  driver().Run([&] { WinProcessDlg(dialog); });
  EXPECT_TRUE(dialogOnTopAndActive);
  EXPECT_TRUE(sequence) << recorder.Describe();
}

}  // namespace
}  // namespace pm::harness
