#include <cstdio>

#include "configure_box.h"
#include "configure_commands.h"
#include "configure_dialog.h"
#include "configure_file_check.h"
#include "configure_list.h"
#include "event_file.h"
#include "gui_window.h"
#include "pm_msgbox.h"

namespace {

// "Unable to create data file ... Kestrov2.Dat.  ERC is:" and the error number, with one OK button.
void ShowFileErrorBox(int error) {
  char text[80];
  std::snprintf(text, sizeof text, "Unable to create data file ... %s.  ERC is:%d", DATA_FILE_NAME, error);
  ShowConfigureBox(1, MB_OK | MB_ERROR, "Kestrova/2 - File Error", text);
}

}  // namespace

// The record copies are freed when the dialog is destroyed (ConfigureDialogProc), whichever way it
// ends; a failed save, or one the user declines over a newer file, keeps them, so nothing the user
// typed is lost.
void SaveAndExit() {
  if (!MayOverwriteDataFile()) return;
  const std::vector<EventRecord> events = HeldEvents();
  if (const int error = WriteEvents(events)) {
    ShowFileErrorBox(error);
    return;
  }
  GuiDismissWindow(&ConfigureWindowDef, 0);
}

void AbortChanges() { GuiDismissWindow(&ConfigureWindowDef, 0); }
