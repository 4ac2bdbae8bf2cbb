#include "configure_commands.h"
#include "configure_controls.h"
#include "configure_list.h"
#include "gui_list.h"
#include "new_event.h"
#include "pm_controls.h"

// The new item is not sorted in: it goes to the end, where the user sees it appear. Selecting it
// shows it in the fields (LN_SELECT). A full list takes no new event.
void AddEvent() {
  EventRecord record;
  FillNewEvent(&record);
  GuiString line;
  FormatNewEventLine(&line, record);
  const GuiControl list = EventList();
  const int16_t index = InsertEventItem(list, LIT_END, &line, record);
  GuiStrDestroy(&line, GUI_DESTROY_TEXT);
  if (index >= 0) GuiListSelect(&list, index, 1);
}
