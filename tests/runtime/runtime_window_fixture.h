// Fixture of the runtime's window tests: the application object on a headless platform, the test
// templates (runtime_window_test.rc), two runtime control classes made as the runtime makes its own
// (RtButton over WC_BUTTON, RtList over WC_LISTBOX: the platform's words, then GuiWindowWords), the
// client class RtClient of "Frame" windows and a dialog procedure, both keeping the application
// contract and ending in GuiDefaultProc. Tests answer messages first through OnClient / OnDialog.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "gui_window.h"
#include "runtime_app_test.h"
#include "runtime_window_test_ids.h"

namespace kestrova::test {

class RuntimeWindowTest : public RuntimeAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Defines `def` for a template of the test script.
  static void Define(GuiWindowDef& def, ULONG id, const char* typeName);
  // The window words a runtime control class's platform class has before the runtime's.
  static ULONG PlatformWordsOf(const char* runtimeClass);

  void OnClient(Handler handler) { clientHandler_ = std::move(handler); }
  void OnDialog(Handler handler) { dialogHandler_ = std::move(handler); }

  GuiWindowDef mainDef_{};    // WIN_MAIN, "Frame"
  GuiWindowDef dialogDef_{};  // WIN_DIALOG, "Dialog"

 private:
  static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  static MRESULT DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  static inline RuntimeWindowTest* current_ = nullptr;
  Handler clientHandler_;
  Handler dialogHandler_;
};

// The runtime errors reported while it lives: the box texts of the "Runtime Error" boxes, which it
// closes, or the reports on standard error, whichever the runtime shows.
class RuntimeErrorLog {
 public:
  explicit RuntimeErrorLog(HAB hab);
  ~RuntimeErrorLog();
  RuntimeErrorLog(const RuntimeErrorLog&) = delete;
  RuntimeErrorLog& operator=(const RuntimeErrorLog&) = delete;
  // Everything reported so far.
  std::string Text();

 private:
  static BOOL CloseErrorBox(HAB hab, PQMSG message, ULONG filterCode);
  HAB hab_;
  std::string captured_;
  bool capturing_ = true;
  static inline RuntimeErrorLog* current_ = nullptr;
  std::string boxTexts_;
};

}  // namespace kestrova::test
