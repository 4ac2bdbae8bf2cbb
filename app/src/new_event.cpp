#include "new_event.h"

void FillNewEvent(EventRecord* record) {
  *record = EventRecord{};
  record->leadDays = 7;
  record->sound = 1;
  GuiString text;
  GuiStrFromText(&text, "New Event - Unused Entry");
  SetEventRecordText(record, &text);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

GuiString* FormatNewEventLine(GuiString* result, const EventRecord& record) {
  GuiString head, text;
  GuiStrFromText(&head, "00/00/00 - ");
  EventRecordText(&text, record);
  GuiStrConcat(result, &head, &text);
  GuiStrDestroy(&head, GUI_DESTROY_TEXT);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  return result;
}
