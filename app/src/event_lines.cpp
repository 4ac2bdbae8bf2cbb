#include "event_lines.h"

#include <cstdio>

#include "startup_mode.h"

namespace {

const char* TwoDigitPrefix(int16_t value) { return value < 10 ? "0" : ""; }

}  // namespace

GuiString* FormatEventLine(GuiString* result, const EventRecord& record, EventLineOrder order) {
  const long year = record.year != 0 ? record.year : currentYear;
  const long month = record.month;
  const long day = record.day;
  // Three 16-bit numbers with their prefixes and separators need at most 26 characters.
  char date[40];
  if (order == EventLineOrder::MonthDayYear) {
    std::snprintf(date, sizeof date, "%s%ld/%s%ld/%ld - ", TwoDigitPrefix(record.month), month,
                  TwoDigitPrefix(record.day), day, year);
  } else {
    std::snprintf(date, sizeof date, "%ld/%s%ld/%s%ld - ", year, TwoDigitPrefix(record.month), month,
                  TwoDigitPrefix(record.day), day);
  }
  GuiString head, text;
  GuiStrFromText(&head, date);
  EventRecordText(&text, record);
  GuiStrConcat(result, &head, &text);
  GuiStrDestroy(&head, GUI_DESTROY_TEXT);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  return result;
}

GuiString* FormatConfigureLine(GuiString* result, const EventRecord& record) {
  return FormatEventLine(result, record, EventLineOrder::YearMonthDay);
}
