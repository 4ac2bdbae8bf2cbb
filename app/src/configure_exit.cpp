#include <cstdio>

#include "configure_commands.h"
#include "configure_dialog.h"
#include "configure_list.h"
#include "event_file.h"
#include "gui_application.h"
#include "gui_message_box.h"
#include "gui_window.h"
#include "pm_msgbox.h"

namespace {

// "Unable to create data file ... Kestrov2.Dat.  ERC is:" and the error number, with one OK button.
void ShowFileErrorBox(int error) {
  GuiAppSetHelpLibrary(nullptr, 0);
  GuiBoxStyle style;
  GuiBoxStyleInit(&style, 1, MB_OK | MB_ERROR);
  char message[80];
  std::snprintf(message, sizeof message, "Unable to create data file ... %s.  ERC is:%d", DATA_FILE_NAME, error);
  GuiString caption, text;
  GuiStrFromText(&caption, "Kestrova/2 - File Error");
  GuiStrFromText(&text, message);
  GuiMessageBox(&ConfigureWindowDef, &style, &caption, &text);
  GuiStrDestroy(&caption, GUI_DESTROY_TEXT);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

}  // namespace

// The record copies are freed when the dialog is destroyed (ConfigureDialogProc), whichever way it
// ends; a failed save keeps them, so nothing the user typed is lost.
void SaveAndExit() {
  const std::vector<EventRecord> events = HeldEvents();
  if (const int error = WriteEvents(events)) {
    ShowFileErrorBox(error);
    return;
  }
  GuiDismissWindow(&ConfigureWindowDef, 0);
}

void AbortChanges() { GuiDismissWindow(&ConfigureWindowDef, 0); }
