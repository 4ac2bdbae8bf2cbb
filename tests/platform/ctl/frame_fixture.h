// Fixture of the frame, menu and accelerator tests: a standard window (title bar, system menu,
// minimize and maximize buttons, action bar and accelerators from frame_test.rc, size border) whose
// client records what it is told; helpers to find menu items on the screen.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame_test_ids.h"
#include "message_recorder.h"
#include "platform_test.h"
#include "targets.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_win.h"

namespace pm::harness {

class FrameTest : public PlatformTest {
 protected:
  static constexpr ULONG kStandardFlags =
      FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_ACCELTABLE | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_SIZEBORDER;

  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab(), "FrameClient", &ClientProc, 0, 0));
    frame_ = CreateStandard(kStandardFlags, &client_);
    ASSERT_NE(frame_, 0u);
    WinSetFocus(HWND_DESKTOP, client_);
    driver().RunUntilIdle();
    recorder_ = std::make_unique<MessageRecorder>();
    recorder_->Watch(client_);
  }
  void TearDown() override {
    recorder_.reset();
    PlatformTest::TearDown();
  }

  // A visible standard window at (50, 50), 400 by 300, with the test resources.
  HWND CreateStandard(ULONG flags, HWND* client) {
    const HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "FrameClient", "Main", 0, FRAME_TEST_MODULE, ID_MAIN, client);
    WinSetWindowPos(frame, HWND_TOP, 50, 50, 400, 300, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    return frame;
  }

  HWND Control(ULONG id) const { return WinWindowFromID(frame_, id); }

  // The pull-down of an action-bar item.
  HWND PullDownOf(USHORT id) const {
    MENUITEM item{};
    WinSendMsg(Control(FID_MENU), MM_QUERYITEM, MPFROM2SHORT(id, FALSE), &item);
    return item.hwndSubMenu;
  }

  // The centre of item `id` of `menu` on the screen.
  static POINTL ItemCentre(HWND menu, USHORT id) {
    RECTL r{};
    WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(id, FALSE), &r);
    POINTL p{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
    WinMapWindowPoints(menu, HWND_DESKTOP, &p, 1);
    return p;
  }

  // What the client received of the command messages and WM_CLOSE, in order.
  std::vector<RecordedMessage> Commands() const {
    std::vector<RecordedMessage> found;
    for (const RecordedMessage& m : recorder_->messages())
      if (m.msg == WM_COMMAND || m.msg == WM_SYSCOMMAND || m.msg == WM_HELP || m.msg == WM_CLOSE) found.push_back(m);
    return found;
  }

  // The same, found when the script step runs (a pull-down has its place only while it is open).
  static Target ItemOf(HWND menu, USHORT id) {
    return Target{"menu item " + std::to_string(id), [menu, id]() -> std::optional<POINTL> {
                    if (!WinIsWindowVisible(menu)) return std::nullopt;
                    return ItemCentre(menu, id);
                  }};
  }

  static uintptr_t Shorts(USHORT lo, USHORT hi) { return reinterpret_cast<uintptr_t>(MPFROM2SHORT(lo, hi)); }

  MessageRecorder& recorder() { return *recorder_; }
  HWND frame_ = 0;
  HWND client_ = 0;

 private:
  static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CLOSE) return nullptr;  // noted by the recorder; the test decides what ends
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

  std::unique_ptr<MessageRecorder> recorder_;
};

}  // namespace pm::harness
