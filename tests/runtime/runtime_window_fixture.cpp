/*
 * Registers two control classes layered over the platform's button and list box as well as a
 * client class, and prepares two window definitions for a test to load. Messages to a client or
 * dialog window go to the test's handler first and reach GuiDefaultProc if it gives no answer. The
 * window procedures and the error log's hook are plain functions, so each finds its object through
 * a static pointer that must be set before messages arrive. The log gathers reports from standard
 * error and from error boxes, which it closes so that a modal box cannot hold up the test.
 */
#include "runtime_window_fixture.h"

#include <cstring>

#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_window_words.h"
#include "pm_controls.h"
#include "pm_dialog.h"
#include "pm_frame.h"
#include "pm_msgbox.h"

namespace kestrova::test {
namespace {

// The last two members are filled in by RegisterControl. The objects have static storage because
// ControlProc takes one as a template argument.
struct ControlClass {
  const char* name;
  PCSZ platformClass;
  PFNWP platformProc = nullptr;
  ULONG platformWords = 0;
};
ControlClass testButton{"RtButton", WC_BUTTON};
ControlClass testList{"RtList", WC_LISTBOX};

// A window procedure receives no argument that names its class, so each class gets its own
// instance of this one.
template <ControlClass& control>
MRESULT ControlProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // The answer is the offset at which the runtime's words begin, just past the platform's.
  if (msg == WM_GUIDATAINDEX) return MRFROMLONG(control.platformWords);
  return GuiGenericProc(control.platformProc, hwnd, msg, mp1, mp2);
}

// Gives false if the platform class is unknown. Its procedure and word count are stored before the
// new class is registered, so that the first window's messages already find them.
bool RegisterControl(HAB hab, ControlClass& control, PFNWP procedure) {
  CLASSINFO info{};
  if (!WinQueryClassInfo(hab, control.platformClass, &info)) return false;
  control.platformProc = info.pfnWindowProc;
  control.platformWords = info.cbWindowData;
  // The extra words go after the platform's, whose procedure therefore finds its own at the usual
  // offsets.
  return WinRegisterClass(hab, control.name, procedure, info.flClassStyle & ~CS_PUBLIC,
                          info.cbWindowData + GUI_WINDOW_WORDS_SIZE);
}

void CopyDefinition(const GuiWindowDef& def, MPARAM buffer) {
  if (auto* target = static_cast<GuiWindowDef*>(PVOIDFROMMP(buffer))) *target = def;
}

}  // namespace

void RuntimeWindowTest::SetUp() {
  RuntimeAppTest::SetUp();
  current_ = this;
  const HAB hab = app().anchorBlock;
  ASSERT_TRUE(RegisterControl(hab, testButton, ControlProc<testButton>));
  ASSERT_TRUE(RegisterControl(hab, testList, ControlProc<testList>));
  ASSERT_TRUE(WinRegisterClass(hab, "RtClient", ClientProc, CS_SIZEREDRAW, 0));
  Define(mainDef_, WIN_MAIN, "Frame");
  Define(dialogDef_, WIN_DIALOG, "Dialog");
}

void RuntimeWindowTest::TearDown() {
  // Leaving the window system destroys the windows a test left, and with them what the runtime holds.
  GuiAppTerminate();
  // Cleared only after the windows are gone, so that messages sent during their destruction still
  // reach the test's handlers and definitions.
  current_ = nullptr;
  RuntimeAppTest::TearDown();
}

void RuntimeWindowTest::Define(GuiWindowDef& def, ULONG id, const char* typeName) {
  // The comparison is case-sensitive: "frame" gets the dialog procedure.
  const bool frame = std::strcmp(typeName, "Frame") == 0;
  GuiDefineWindow(&def, id, typeName, frame ? ClientProc : DialogProc, RUNTIME_WINDOW_TEST_MODULE);
}

ULONG RuntimeWindowTest::PlatformWordsOf(const char* runtimeClass) {
  return std::strcmp(runtimeClass, testButton.name) == 0 ? testButton.platformWords : testList.platformWords;
}

MRESULT RuntimeWindowTest::ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (current_ && current_->clientHandler_) {
    if (auto answer = current_->clientHandler_(hwnd, msg, mp1, mp2)) return *answer;
  }
  switch (msg) {
    case WM_GUIGETWINDOW:
      if (current_) CopyDefinition(current_->mainDef_, mp2);
      return nullptr;
    case WM_GUIGETPROPERTY:
    case WM_GUISETPROPERTY:  // the frame's properties are the window's
      return GuiDefaultProc(WinDefWindowProc, WinQueryWindow(hwnd, QW_PARENT), msg, mp1, mp2);
    default: return GuiDefaultProc(WinDefWindowProc, hwnd, msg, mp1, mp2);
  }
}

MRESULT RuntimeWindowTest::DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (current_ && current_->dialogHandler_) {
    if (auto answer = current_->dialogHandler_(hwnd, msg, mp1, mp2)) return *answer;
  }
  if (msg == WM_GUIGETWINDOW) {
    if (current_) CopyDefinition(current_->dialogDef_, mp2);
    return nullptr;
  }
  return GuiDefaultProc(WinDefDlgProc, hwnd, msg, mp1, mp2);
}

RuntimeErrorLog::RuntimeErrorLog(HAB hab) : hab_(hab) {
  current_ = this;
  testing::internal::CaptureStderr();
  WinSetHook(hab_, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(CloseErrorBox), 0);
}

RuntimeErrorLog::~RuntimeErrorLog() {
  WinReleaseHook(hab_, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(CloseErrorBox), 0);
  // Ends the capture if no one has asked for the text, since Google Test allows only one capture
  // of standard error at a time.
  Text();
  current_ = nullptr;
}

std::string RuntimeErrorLog::Text() {
  // A capture can be fetched only once, so its text is kept for later calls. The box texts are
  // added afresh each time.
  if (capturing_) {
    captured_ = testing::internal::GetCapturedStderr();
    capturing_ = false;
  }
  return captured_ + boxTexts_;
}

// A shown "Runtime Error" box is read (the texts of its statics) and closed with OK.
BOOL RuntimeErrorLog::CloseErrorBox(HAB, PQMSG, ULONG) {
  // The message filter hook is called from within a message box's own modal loop, which is how the
  // box can be closed while the code that raised it is still waiting.
  if (!current_) return FALSE;
  const HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
  while (const HWND window = WinGetNextWindow(windows)) {
    char title[32] = "";
    WinQueryWindowText(window, sizeof title, title);
    if (std::strcmp(title, "Runtime Error") != 0 || !WinIsWindowVisible(window)) continue;
    const HENUM items = WinBeginEnumWindows(window);
    while (const HWND item = WinGetNextWindow(items)) {
      char text[300] = "";
      WinQueryWindowText(item, sizeof text, text);
      if (std::strncmp(text, "ErrCode:", 8) == 0) current_->boxTexts_ += std::string(text) + "\n";
    }
    WinEndEnumWindows(items);
    // Dismissing also hides the box, so the visibility test above keeps a later call from reading
    // it twice.
    WinDismissDlg(window, MBID_OK);
  }
  WinEndEnumWindows(windows);
  // FALSE lets the message go on to its normal handling.
  return FALSE;
}

}  // namespace kestrova::test
