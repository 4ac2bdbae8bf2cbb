// The list lines of an event: its date, " - " and its text as stored (trailing blanks included).
#pragma once
#include "event_record.h"
#include "gui_string.h"

// Main window: "MM/DD/Y"; Configure dialog: "Y/MM/DD". Month and day get a leading "0" below 10 (so -1
// reads "0-1"); the year is written as stored, or as currentYear for an annual event (year 0).
enum class EventLineOrder { MonthDayYear, YearMonthDay };

GuiString* FormatEventLine(GuiString* result, const EventRecord& record, EventLineOrder order);

// The Configure dialog's line of an event.
GuiString* FormatConfigureLine(GuiString* result, const EventRecord& record);
