/*
 * Moves an event's values between the record copy attached to the selected list item and the
 * dialog's controls. One table pairs each entry field with a record field, and filling, clearing
 * and storing all look it up there. Edits go straight into the attached record, so the data file
 * is not touched here. With nothing selected, the functions that need a record return without
 * doing anything.
 */
#include "configure_fields.h"

#include "configure_controls.h"
#include "configure_list.h"
#include "event_lines.h"
#include "gui_list.h"

namespace {

struct EventFieldControl {
  ULONG id;
  EventField field;
};

constexpr EventFieldControl kFieldControls[] = {
    {CONFIGURE_LEAD_DAYS, EventField::LeadDays}, {CONFIGURE_DAY, EventField::Day},
    {CONFIGURE_MONTH, EventField::Month},        {CONFIGURE_YEAR, EventField::Year},
    {CONFIGURE_TEXT, EventField::Text},
};

GuiControl EntryField(ULONG id) { return ConfigureControl(id, "Entry Field"); }

// Searches the table from the record side; 0 comes back only for a field that has no row.
ULONG ControlOfField(EventField field) {
  for (const auto& entry : kFieldControls)
    if (entry.field == field) return entry.id;
  return 0;
}

void SetFieldText(ULONG id, const GuiString* text) {
  const GuiControl field = EntryField(id);
  GuiSetTextProperty(&field, PROP_TEXT, text);
}

// The check box and the five entry fields enabled or not, the box unchecked, the texts empty.
void ResetEventFields(int16_t enabled) {
  const GuiControl check = SoundCheckbox();
  GuiSetProperty(&check, PROP_CHECK_STATE, 0);
  GuiString empty;
  GuiStrFromText(&empty, "");
  for (const auto& entry : kFieldControls) {
    SetFieldText(entry.id, &empty);
    const GuiControl field = EntryField(entry.id);
    GuiSetProperty(&field, PROP_ENABLED, enabled);
  }
  GuiStrDestroy(&empty, GUI_DESTROY_TEXT);
  GuiSetProperty(&check, PROP_ENABLED, enabled);
}

}  // namespace

std::optional<EventField> EventFieldOfControl(ULONG controlId) {
  for (const auto& entry : kFieldControls)
    if (entry.id == controlId) return entry.field;
  return std::nullopt;
}

void SelectEvent() {
  const EventRecord* record = SelectedEventRecord();
  if (!record) return;
  // This also empties the fields and unchecks the box, so it must run before the values below are
  // filled in.
  EnableEventFields();
  SetDeleteEnabled(1);
  const GuiControl check = SoundCheckbox();
  GuiSetProperty(&check, PROP_CHECK_STATE, record->sound);
  for (const auto& entry : kFieldControls) {
    GuiString text;
    EventFieldText(&text, *record, entry.field);
    SetFieldText(entry.id, &text);
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  }
}

void ApplyFieldEdit(EventField field) {
  EventRecord* record = SelectedEventRecord();
  if (!record) return;
  const GuiControl entry = EntryField(ControlOfField(field));
  GuiString text;
  GuiGetTextProperty(&text, &entry, PROP_TEXT);
  StoreEventField(record, field, &text);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  // Lead days are not part of the line, so changing them from 5 to 10 leaves the list untouched.
  if (EventFieldInLine(field)) RefreshSelectedLine();
}

void ApplySoundCheck() {
  EventRecord* record = SelectedEventRecord();
  if (!record) return;
  const GuiControl check = SoundCheckbox();
  // Only state 1 counts as checked; any other value is stored as 0.
  record->sound = GuiGetProperty(&check, PROP_CHECK_STATE) == 1 ? 1 : 0;
}

void RefreshSelectedLine() {
  const int16_t index = SelectedEventIndex();
  if (index < 0) return;
  const GuiControl list = EventList();
  GuiString line;
  FormatConfigureLine(&line, *ListItemRecord(list, index));
  // Only the item's text is replaced, so a changed date does not move the item until the list is
  // sorted again.
  GuiListSetText(&list, index, &line);
  GuiStrDestroy(&line, GUI_DESTROY_TEXT);
}

void ClearEventFields() { ResetEventFields(0); }

void EnableEventFields() { ResetEventFields(1); }
