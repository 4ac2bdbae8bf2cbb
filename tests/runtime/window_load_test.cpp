// Window definitions and loading: the order of the loader's steps, what a loaded window holds, the
// focus it starts with, and the failures of loading, processing, dismissing and destroying.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gui_alloc.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_record.h"
#include "message_recorder.h"
#include "pm_dialog.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_pointer.h"
#include "runtime_window_fixture.h"

namespace kestrova::test {
namespace {

using pm::harness::MessageRecorder;
using pm::harness::WindowWithText;

using WindowLoadTest = RuntimeWindowTest;

// One message and the window that received it, comparable so that whole sequences can be checked
// at once.
struct Step {
  ULONG msg;
  HWND hwnd;
  bool operator==(const Step&) const = default;
};

// The recorded messages of the loader's steps to the given windows, in order.
std::vector<Step> LoaderSteps(const MessageRecorder& recorder, const std::set<HWND>& windows) {
  // Messages outside this set are ignored, so the tests fix the order of these steps and not what
  // else is sent between them.
  static const std::set<ULONG> kSteps{WM_CREATE,  WM_INITDLG,     WM_SETACCELTABLE,
                                      WM_SETICON, WM_UPDATEFRAME, WM_GUIWINDOWLOADED};
  std::vector<Step> steps;
  for (const auto& m : recorder.messages())
    if (kSteps.count(m.msg) && windows.count(m.hwnd)) steps.push_back({m.msg, m.hwnd});
  return steps;
}

TEST_F(WindowLoadTest, FrameLoadsItsPartsInOrderAndIsToldLast) {
  // Recording must start before the load, because WM_CREATE is sent during it. The window handles
  // are known only afterwards, so the filtering by window is left to the end.
  MessageRecorder recorder;
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const HWND frame = mainDef_.hwndFrame, client = mainDef_.hwndClient;
  const HWND button = WinWindowFromID(client, CTL_BUTTON), list = WinWindowFromID(client, CTL_LIST);
  const HWND menu = WinWindowFromID(frame, FID_MENU);
  // Template (frame, client, controls, WM_INITDLG), menu and its set-up, accelerators, icon,
  // WM_UPDATEFRAME, and WM_GUIWINDOWLOADED to the client.
  const std::vector<Step> expected{{WM_CREATE, frame},      {WM_CREATE, client},         {WM_CREATE, button},
                                   {WM_CREATE, list},       {WM_INITDLG, frame},         {WM_CREATE, menu},
                                   {WM_CREATE, menu},       {WM_SETACCELTABLE, frame},   {WM_SETICON, frame},
                                   {WM_UPDATEFRAME, frame}, {WM_GUIWINDOWLOADED, client}};
  EXPECT_EQ(LoaderSteps(recorder, {frame, client, button, list, menu}), expected) << recorder.Describe();
}

// A dialog is its own client, so the final WM_GUIWINDOWLOADED goes to the same window as the steps
// before it. No menu, accelerator or icon step is expected here.
TEST_F(WindowLoadTest, DialogLoadsInOrderAndIsToldItself) {
  MessageRecorder recorder;
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, &mainDef_), 1);
  const HWND dialog = dialogDef_.hwndFrame;
  const HWND list = WinWindowFromID(dialog, CTL_LIST), ok = WinWindowFromID(dialog, DID_OK);
  const std::vector<Step> expected{{WM_CREATE, dialog},  {WM_CREATE, list},        {WM_CREATE, ok},
                                   {WM_INITDLG, dialog}, {WM_UPDATEFRAME, dialog}, {WM_GUIWINDOWLOADED, dialog}};
  EXPECT_EQ(LoaderSteps(recorder, {dialog, list, ok}), expected) << recorder.Describe();
  EXPECT_EQ(dialogDef_.hwndClient, dialog);
  EXPECT_FALSE(WinIsWindowVisible(dialog)) << "loaded hidden";
}

TEST_F(WindowLoadTest, LoadedFrameHoldsItsRecordMenuAcceleratorsIconAndFocus) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const HWND frame = mainDef_.hwndFrame, client = mainDef_.hwndClient;
  EXPECT_EQ(client, WinWindowFromID(frame, FID_CLIENT));
  const GuiWindowRecord* record = GuiWindowRecordOf(frame);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->frameId, static_cast<ULONG>(WIN_MAIN));
  // The loader has put the runtime's procedure in place of the one the frame was created with.
  EXPECT_EQ(reinterpret_cast<PFNWP>(WinQueryWindowPtr(frame, QWP_PFNWP)), GuiFrameProc);
  EXPECT_EQ(record->framePointer, nullptr);

  const HWND menu = WinWindowFromID(frame, FID_MENU);
  EXPECT_EQ(reinterpret_cast<PFNWP>(WinQueryWindowPtr(menu, QWP_PFNWP)), GuiMenuProc);
  // The menu receives WM_CREATE a second time during loading; its one item must still be there
  // afterwards.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 1) << "set-up kept the items";
  EXPECT_NE(record->accelTable, 0u);
  EXPECT_EQ(WinQueryAccelTable(app().anchorBlock, frame), record->accelTable);
  EXPECT_NE(record->icon, 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, MPVOID, MPVOID)), record->icon);

  const HWND button = WinWindowFromID(client, CTL_BUTTON);
  // Controls notify their owner, so with the client as owner their messages arrive at the client's
  // procedure and not at the frame.
  EXPECT_EQ(WinQueryWindow(button, QW_OWNER), client);
  EXPECT_EQ(WinQueryWindowULong(frame, QWL_HWNDFOCUSSAVE), button) << "the first tab stop";
}

TEST_F(WindowLoadTest, AcceleratorsAndIconLoadedForTheWindowGoWithIt) {
  ASSERT_EQ(GuiLoadWindow(&mainDef_, GuiDesktopDef()), 1);
  const GuiWindowRecord* record = GuiWindowRecordOf(mainDef_.hwndFrame);
  // Both handles are copied out first, because the record goes with the window and must not be
  // read after the destruction.
  const HACCEL table = record->accelTable;
  const HPOINTER icon = record->icon;
  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(icon, &info));
  EXPECT_EQ(GuiDestroyWindow(&mainDef_), 1);
  EXPECT_FALSE(WinQueryPointerInfo(icon, &info));
  // A second destruction serves as the probe: it fails only because the table no longer exists.
  EXPECT_FALSE(WinDestroyAccelTable(table)) << "destroyed already";
}

TEST_F(WindowLoadTest, ProcessingShowsTheWindowAndFocusesTheSavedItem) {
  GuiWindowDef bare{};
  Define(bare, WIN_BARE, "Frame");
  ASSERT_EQ(GuiLoadWindow(&bare, GuiDesktopDef()), 1);
  EXPECT_EQ(WinQueryWindowULong(bare.hwndFrame, QWL_HWNDFOCUSSAVE), bare.hwndClient) << "no tab stop: the client";
  HWND focus = 0;
  bool visible = false;
  // Focus and visibility are read inside the step, while the window is up; after the run it has
  // been dismissed.
  driver().WaitForWindow("Bare").Do("dismiss", [&] {
    focus = WinQueryFocus(HWND_DESKTOP);
    visible = WinIsWindowVisible(bare.hwndFrame);
    GuiDismissWindow(&bare, 4);
    WinPostMsg(bare.hwndFrame, WM_NULL, MPVOID, MPVOID);  // wakes the loop: the script runs between messages
  });
  int16_t result = 0;
  driver().Run([&] { result = GuiProcessWindow(&bare); });
  // The value given to GuiDismissWindow comes back as the result of GuiProcessWindow.
  EXPECT_EQ(result, 4);
  EXPECT_TRUE(visible);
  EXPECT_EQ(focus, bare.hwndClient);
}

TEST_F(WindowLoadTest, WindowDismissedWhileLoadingStillRuns) {
  OnDialog([&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    // The dismissal arrives before the window has ever been processed. Returning no answer lets
    // the default handling of the message go on.
    if (msg == WM_GUIWINDOWLOADED) GuiDismissWindow(&dialogDef_, 9);
    return std::nullopt;
  });
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, GuiDesktopDef()), 1);
  HWND focus = 0;
  driver()
      .WaitForWindow("Dialog")
      .Do("note the focus", [&] { focus = WinQueryFocus(HWND_DESKTOP); })
      .Click(WindowWithText("OK"));
  int16_t result = 0;
  driver().Run([&] { result = GuiProcessWindow(&dialogDef_); });
  // The result is the OK button's and not the 9 from loading, so the early dismissal neither ended
  // the run nor left its value behind.
  EXPECT_EQ(result, DID_OK);
  EXPECT_EQ(focus, WinWindowFromID(dialogDef_.hwndFrame, CTL_LIST));
  EXPECT_EQ(GuiDestroyWindow(&dialogDef_), 1);
  // Destroying clears both handles in the definition, which marks it as not loaded.
  EXPECT_EQ(dialogDef_.hwndFrame, 0u);
  EXPECT_EQ(dialogDef_.hwndClient, 0u);
}

TEST_F(WindowLoadTest, LowerCaseFrameIsADialogWhoseProcedureIsTheDialogs) {
  GuiWindowDef def{};
  // The type name is compared with its case, so Define also picks the dialog procedure here. The
  // loader agrees: frame and client come out as one window, and WM_INITDLG arrives once.
  Define(def, WIN_DIALOG, "frame");
  int initDialogs = 0;
  OnDialog([&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_INITDLG) ++initDialogs;
    return std::nullopt;
  });
  ASSERT_EQ(GuiLoadWindow(&def, GuiDesktopDef()), 1);
  EXPECT_EQ(def.hwndClient, def.hwndFrame);
  EXPECT_EQ(initDialogs, 1);
  // Not "Frame" or "Dialog": the loader saves no focus item, and WM_INITDLG answered TRUE placed none.
  EXPECT_EQ(WinQueryWindowULong(def.hwndFrame, QWL_HWNDFOCUSSAVE), 0u);
}

TEST_F(WindowLoadTest, TemplateThatCannotLoadReportsTheWindowSystemsError) {
  GuiWindowDef missing{};
  Define(missing, WIN_MISSING, "Dialog");
  // An arbitrary marker: it shows whether a failed load writes to the client handle.
  missing.hwndClient = 42;
  // The SubCode checked below must belong to the failed load and not to this older error, which is
  // still pending when the load begins.
  WinQueryWindow(12345, QW_PARENT);  // an earlier failure whose error nobody read
  RuntimeErrorLog errors(app().anchorBlock);
  // A dialog that could not be loaded gives -1, where GuiLoadWindow itself gives 0 for its
  // failure.
  EXPECT_EQ(GuiRunDialog(&missing, &mainDef_), -1);
  EXPECT_EQ(missing.hwndFrame, 0u);
  EXPECT_EQ(missing.hwndClient, 42u) << "left untouched";
  EXPECT_NE(errors.Text().find("ErrCode: 00000003\nSubCode: 0008100A \nCause: Window load failed."), std::string::npos)
      << errors.Text();
}

TEST_F(WindowLoadTest, RecordThatCannotBeAllocatedReportsSubCodeZeroAndLeavesTheWindowLoaded) {
  RuntimeErrorLog errors(app().anchorBlock);
  // Allocation is made to fail only around the load and is restored before anything is checked.
  // The window system is not at fault here, hence the SubCode of zero.
  GuiAllocFailAfter(0);
  const int32_t loaded = GuiLoadWindow(&dialogDef_, GuiDesktopDef());
  GuiAllocFailAfter(-1);
  EXPECT_EQ(loaded, 0);
  EXPECT_NE(errors.Text().find("ErrCode: 00000003\nSubCode: 00000000 \nCause: Window load failed."), std::string::npos)
      << errors.Text();
  // The load reports failure, yet the window exists and its handle is in the definition. It is
  // hidden and has no record, so the test removes it with the platform's own call.
  ASSERT_NE(dialogDef_.hwndFrame, 0u);
  EXPECT_FALSE(WinIsWindowVisible(dialogDef_.hwndFrame));
  EXPECT_EQ(GuiWindowRecordOf(dialogDef_.hwndFrame), nullptr);
  WinDestroyWindow(dialogDef_.hwndFrame);
}

TEST_F(WindowLoadTest, WindowNotLoadedIsReportedByEveryOperation) {
  RuntimeErrorLog errors(app().anchorBlock);
  // None of the three calls has a window to work on. Processing and destroying answer 0, while
  // dismissing has no result, so its failure shows only in the report.
  EXPECT_EQ(GuiProcessWindow(&dialogDef_), 0);
  GuiDismissWindow(&dialogDef_, 1);
  EXPECT_EQ(GuiDestroyWindow(&dialogDef_), 0);
  const std::string text = errors.Text();
  size_t reports = 0;
  // Each search starts one character past the last match, so a report is not counted twice. Three
  // matches mean one for each call.
  for (size_t at = text.find("ErrCode: 00000004\nSubCode: 00000000 \nCause: Window not created.");
       at != std::string::npos; at = text.find("ErrCode: 00000004", at + 1))
    ++reports;
  EXPECT_EQ(reports, 3u) << text;
}

TEST_F(WindowLoadTest, DestroyedDefinitionLoadsAFreshWindow) {
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, GuiDesktopDef()), 1);
  // The old handle is kept because destroying clears it in the definition. It is needed to show
  // that the first window is gone and that the second load did not hand it back.
  const HWND first = dialogDef_.hwndFrame;
  EXPECT_EQ(GuiDestroyWindow(&dialogDef_), 1);
  EXPECT_FALSE(WinIsWindow(app().anchorBlock, first));
  ASSERT_EQ(GuiLoadWindow(&dialogDef_, GuiDesktopDef()), 1);
  EXPECT_NE(dialogDef_.hwndFrame, first);
  EXPECT_EQ(GuiDestroyWindow(&dialogDef_), 1);
}

}  // namespace
}  // namespace kestrova::test
