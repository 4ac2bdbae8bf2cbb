/*
 * Fills the dialog from the data file, giving each event a list item or, failing that, a place
 * among the unlisted ones, so that a later save still includes it.
 */
#include "configure_load.h"

#include "centre_window.h"
#include "configure_controls.h"
#include "configure_fields.h"
#include "configure_file_check.h"
#include "configure_list.h"
#include "event_file.h"
#include "event_lines.h"
#include "pm_controls.h"

namespace {

// The column headings stand just above the list, whose height the system has cut to whole items.
void PlaceHeadingsAboveList() {
  const GuiControl list = EventList();
  // Window coordinates grow upwards, so y plus height is the list's top edge: 40 + 100 + 1 puts
  // the headings at 141.
  const int16_t y = static_cast<int16_t>(GuiGetProperty(&list, PROP_Y) + GuiGetProperty(&list, PROP_CY) + 1);
  for (ULONG id : {CONFIGURE_DATE_HEADING, CONFIGURE_MESSAGE_HEADING}) {
    const GuiControl heading = ConfigureControl(id, "Static Text");
    GuiSetProperty(&heading, PROP_Y, y);
  }
}

}  // namespace

void LoadConfigureList() {
  CentreWindow(&ConfigureWindowDef);
  const GuiControl list = EventList();
  // Noted before reading, so that a save by another program during the read shows up as a change.
  NoteListedDataFile();
  ReadEvents(DATA_FILE_NAME, true, [&](const EventRecord& record) {
    if (ListIsFull(list)) {
      KeepUnlistedEvent(record);
      return;
    }
    GuiString line;
    FormatConfigureLine(&line, record);
    if (InsertEventItem(list, LIT_SORTDESCENDING, &line, record) < 0) KeepUnlistedEvent(record);
    GuiStrDestroy(&line, GUI_DESTROY_TEXT);
  });
  PlaceHeadingsAboveList();
  ClearEventFields();
  SetDeleteEnabled(0);
}
