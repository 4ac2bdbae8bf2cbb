#include "configure_commands.h"
#include "configure_controls.h"
#include "configure_fields.h"
#include "configure_list.h"
#include "gui_application.h"
#include "gui_message_box.h"
#include "pm_msgbox.h"

namespace {

// Yes and No with a question icon; No is the default, so Enter keeps the event.
bool UserConfirmsDelete() {
  GuiAppSetHelpLibrary(nullptr, 0);
  GuiBoxStyle style;
  GuiBoxStyleInit(&style, 2, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  GuiString caption, text;
  GuiStrFromText(&caption, "Delete Event");
  GuiStrFromText(&text, "Please verify you wish to delete event.");
  const int16_t answer = GuiMessageBox(&ConfigureWindowDef, &style, &caption, &text);
  GuiStrDestroy(&caption, GUI_DESTROY_TEXT);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  return answer == MBID_YES;
}

}  // namespace

void DeleteEvent() {
  if (SelectedEventIndex() < 0) {
    SetDeleteEnabled(0);
    return;
  }
  if (!UserConfirmsDelete()) return;
  // The selection is read again: the box ran a message loop of its own.
  const int16_t index = SelectedEventIndex();
  if (index < 0) return;
  DeleteEventItem(index);
  SetDeleteEnabled(0);
  ClearEventFields();
}
