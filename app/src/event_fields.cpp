/*
 * Converts between the text of an entry field and the matching member of a record. Numbers share
 * one path through a pointer to member, while the event text has its own.
 */
#include "event_fields.h"

#include "gui_decimal.h"

namespace {

// The record field a number field edits.
int16_t EventRecord::*NumberMember(EventField field) {
  switch (field) {
    case EventField::LeadDays: return &EventRecord::leadDays;
    case EventField::Day: return &EventRecord::day;
    case EventField::Month: return &EventRecord::month;
    case EventField::Year: return &EventRecord::year;
    case EventField::Text: break;
  }
  return nullptr;
}

}  // namespace

void StoreEventField(EventRecord* record, EventField field, const GuiString* text) {
  if (field == EventField::Text) {
    SetEventRecordText(record, text);
    return;
  }
  GuiDecimal number;
  GuiDecFromText(&number, GuiStrText(text));
  // NumberMember gives null for Text, which must therefore have been handled before this point;
  // the same holds in EventFieldText.
  record->*NumberMember(field) = GuiDecToShort(&number);
  GuiDecDestroy(&number, GUI_DESTROY_DIGITS);
}

GuiString* EventFieldText(GuiString* result, const EventRecord& record, EventField field) {
  if (field == EventField::Text) return EventRecordText(result, record);
  return GuiStrFromNumber(result, record.*NumberMember(field));
}

bool EventFieldInLine(EventField field) { return field != EventField::LeadDays; }
