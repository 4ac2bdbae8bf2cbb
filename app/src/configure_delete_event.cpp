#include "configure_box.h"
#include "configure_commands.h"
#include "configure_controls.h"
#include "configure_fields.h"
#include "configure_list.h"
#include "pm_msgbox.h"

namespace {

// Yes and No with a question icon; No is the default, so Enter keeps the event.
bool UserConfirmsDelete() {
  return ShowConfigureBox(2, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Delete Event",
                          "Please verify you wish to delete event.") == MBID_YES;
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
