// The fields of the Configure dialog that edit an event: how a typed text is stored into the record
// and how a stored value is shown for editing.
#pragma once
#include "event_record.h"
#include "gui_string.h"

enum class EventField { LeadDays, Day, Month, Year, Text };

// A number field takes the integer part of the decimal number its text starts with, cut toward zero
// to 16 bits (an empty or non-numeric text, or a lone sign, is 0); nothing is range-checked. The text
// field is stored blank-padded to 81 bytes.
void StoreEventField(EventRecord* record, EventField field, const GuiString* text);

// The value as the field shows it: numbers in plain decimal (an annual event's year is 0), the text
// with its trailing blanks.
GuiString* EventFieldText(GuiString* result, const EventRecord& record, EventField field);

// Every field but the lead days appears in the event's list line.
bool EventFieldInLine(EventField field);
