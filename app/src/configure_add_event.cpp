#include "configure_box.h"
#include "configure_commands.h"
#include "configure_controls.h"
#include "configure_list.h"
#include "gui_list.h"
#include "new_event.h"
#include "pm_controls.h"
#include "pm_msgbox.h"

// The new item is not sorted in: it goes to the end, where the user sees it appear. Selecting it
// shows it in the fields (LN_SELECT). A full list takes no new event, and says so.
void AddEvent() {
  const GuiControl list = EventList();
  static_assert(CONFIGURE_LIST_CAPACITY == 32767, "the box below gives the capacity");
  if (ListIsFull(list)) {
    ShowConfigureBox(4, MB_OK | MB_INFORMATION, "Kestrova/2 - List Full",
                     "The list is full: it holds 32,767 events at most. Delete an event to make room for a new one.");
    return;
  }
  EventRecord record;
  FillNewEvent(&record);
  GuiString line;
  FormatNewEventLine(&line, record);
  const int16_t index = InsertEventItem(list, LIT_END, &line, record);
  GuiStrDestroy(&line, GUI_DESTROY_TEXT);
  if (index >= 0) GuiListSelect(&list, index, 1);
}
