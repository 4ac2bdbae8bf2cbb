// The Configure dialog's event fields: showing the selected event in them, and writing each edit
// back into the selected item's record copy when its field loses the focus.
#pragma once
#include <optional>

#include "event_fields.h"
#include "pm_types.h"

// The record field an entry field edits; nothing for any other control.
std::optional<EventField> EventFieldOfControl(ULONG controlId);

// LN_SELECT of the event list: the fields show the selected event and Delete is enabled.
void SelectEvent();
// EN_KILLFOCUS of an entry field: its text goes into the selected event; a date field or the text
// also changes the event's line, which keeps its place in the list.
void ApplyFieldEdit(EventField field);
// BN_CLICKED of the Sound Event check box: its state goes into the selected event.
void ApplySoundCheck();
// The selected item's line, built afresh from its record.
void RefreshSelectedLine();
// Empties the fields and disables them (nothing selected).
void ClearEventFields();
// Enables the fields, empty, for an event about to be shown.
void EnableEventFields();
