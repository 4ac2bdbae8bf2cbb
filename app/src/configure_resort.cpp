#include "configure_commands.h"
#include "configure_controls.h"
#include "configure_list.h"
#include "gui_list.h"
#include "pm_controls.h"

namespace {

// Every item of `from`, first to last, inserted into `to` at its descending place with the same
// record copy.
void InsertSortedInto(const GuiControl& from, const GuiControl& to) {
  const int16_t count = ListItemCount(from);
  for (int16_t i = 0; i < count; ++i) {
    GuiString line;
    GuiListItemText(&line, &from, i);
    InsertRecordItem(to, LIT_SORTDESCENDING, &line, ListItemRecord(from, i));
    GuiStrDestroy(&line, GUI_DESTROY_TEXT);
  }
}

}  // namespace

// The lines go through the hidden list and back, so the event list gets them in the list box's own
// descending order. The hidden list keeps its items until the next re-sort or the dialog's end.
void ResortList() {
  const GuiControl list = EventList();
  const GuiControl sortList = SortList();
  GuiListDeleteAll(&sortList);
  InsertSortedInto(list, sortList);
  GuiListDeleteAll(&list);
  InsertSortedInto(sortList, list);
  SetDeleteEnabled(0);
}
