// The event the Configure dialog's Add command makes, and its line until it is first edited.
#pragma once
#include "event_record.h"
#include "gui_string.h"

// Lead 7 days, sound on, day, month and year 0, the text "New Event - Unused Entry" blank-padded.
void FillNewEvent(EventRecord* record);

// "00/00/00 - " and the record's text with its blanks: a new event's line shows no date at all until
// a date field or the text is edited.
GuiString* FormatNewEventLine(GuiString* result, const EventRecord& record);
