// Which stored events are due today, and their lines for the main window's list.
#pragma once
#include <cstdint>
#include <functional>

#include "event_record.h"
#include "gui_string.h"
#include "today_date.h"

// Lengths of January to December; February always has 28 days, there are no leap years here.
inline constexpr int16_t MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

extern int16_t soundPending;  // 1 when a due event asks for the reminder tune

// Day number within the year: the lengths of the months before `month`, plus `day`. A month of 0 or
// less adds no month; a month above 12 adds all twelve (such an event is never due, see IsEventDue).
int16_t DayOfYear(int16_t month, int16_t day);

// 1 when an event with these fields falls between today and `leadDays` days ahead, else 0. Today's
// date is read at every call. An event whose month is above 12 has no date and is never due.
int16_t IsEventDue(int16_t day, int16_t month, int16_t year, int16_t leadDays);
// The same rule for a given today.
int16_t IsEventDueOn(const TodayDateValue& today, int16_t day, int16_t month, int16_t year, int16_t leadDays);

// "MM/DD/Y - text": month and day with a leading "0" below 10, the year as stored (currentYear for an
// annual event), then the text with its trailing blanks.
GuiString* FormatDueLine(GuiString* result, const EventRecord& record);

// Hands the lines of the due events of the data file to `addLine` in file order (each line is
// destroyed after the call; copy it to keep it) and sets soundPending.
void BuildDueList(const std::function<void(const GuiString& line)>& addLine);
