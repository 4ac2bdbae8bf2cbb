// Fixture of the Configure dialog's scenarios: the application object on a fresh headless platform
// with the runtime's control classes, in a scratch current directory, and the steps a user takes
// in the dialog: clicks on its controls and rows, and text typed into its fields.
#pragma once
#include <string>
#include <vector>

#include "app_test_support.h"
#include "bare_platform_test.h"
#include "configure_dialog.h"
#include "gui_application.h"
#include "kestrov2_ids.h"

namespace kestrova::test {

inline constexpr const char* CONFIGURE_CAPTION = "Configure Kestrova/2";

struct ShownBox {
  std::string text;
  USHORT id = 0;
  HWND owner = 0;
};

class ConfigureDialogTest : public pm::harness::BarePlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the dialog over the desktop, as the main window runs it over itself; the script written so
  // far runs inside it. Its result.
  int16_t RunDialog();

  // ---- Steps ----
  // The dialog is up and has nothing left to do.
  pm::harness::ScriptDriver& WaitForDialog();
  pm::harness::ScriptDriver& ClickControl(ULONG id);
  // A click on the button with this text (the dialog's and a message box's).
  pm::harness::ScriptDriver& ClickButton(const std::string& text);
  // Clicks the first row of the event list, then moves the selection down with the cursor key.
  pm::harness::ScriptDriver& SelectRow(int row);
  // Clicks into an entry field, selects all its text and types `text` over it.
  pm::harness::ScriptDriver& TypeInto(ULONG id, const std::string& text);

 public:
  // ---- Reading, while the dialog is up ----
  static HWND Control(ULONG id);
  static std::vector<std::string> ListLines(ULONG id = CONFIGURE_EVENT_LIST);
  static int SelectedRow();
  static std::string ControlText(ULONG id);
  static bool Enabled(ULONG id);
  static int CheckState();
  // The message box captioned `caption` that is up now; empty when there is none.
  static ShownBox Box(const std::string& caption);

  static GuiApplication& app() { return *GuiApp(); }

 private:
  std::optional<ScratchDirectory> scratch_;
};

// The line the dialog lists for an event, with its text padded to 81 characters.
std::string ConfigureLine(const std::string& date, const std::string& text);

}  // namespace kestrova::test
