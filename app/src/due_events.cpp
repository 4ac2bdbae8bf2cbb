#include "due_events.h"

#include <array>

#include "event_file.h"
#include "event_lines.h"
#include "today_date.h"

int16_t soundPending = 0;

namespace {

constexpr int16_t kDaysInYear = 365;

// Days in the months before each month: [0] for month 1 up to [12] for a month above 12.
constexpr auto kDaysBeforeMonth = [] {
  std::array<int16_t, 13> days{};
  for (int m = 1; m <= 12; ++m) days[m] = static_cast<int16_t>(days[m - 1] + MonthLengths[m - 1]);
  return days;
}();

}  // namespace

int16_t DayOfYear(int16_t month, int16_t day) {
  const int monthsBefore = month < 1 ? 0 : (month > 12 ? 12 : month - 1);
  return static_cast<int16_t>(day + kDaysBeforeMonth[monthsBefore]);
}

int16_t IsEventDue(int16_t day, int16_t month, int16_t year, int16_t leadDays) {
  return IsEventDueOn(TodayDate(), day, month, year, leadDays);
}

int16_t IsEventDueOn(const TodayDateValue& today, int16_t day, int16_t month, int16_t year, int16_t leadDays) {
  if (year > 0 && year != today.year) return 0;
  if (month > 12) return 0;

  const int t = DayOfYear(today.month, today.day);
  const int e = DayOfYear(month, day);
  if (e >= t) return t + leadDays >= e ? 1 : 0;
  // The day has passed this year: the lead window may reach into next year.
  const bool due = e < leadDays && t + leadDays > kDaysInYear && e <= leadDays - (kDaysInYear - t);
  return due ? 1 : 0;
}

GuiString* FormatDueLine(GuiString* result, const EventRecord& record) {
  return FormatEventLine(result, record, EventLineOrder::MonthDayYear);
}

void BuildDueList(const std::function<void(const GuiString& line)>& addLine) {
  soundPending = 0;
  const TodayDateValue today = TodayDate();  // once for the file: it can hold many thousand events
  ReadEvents(DUE_LIST_FILE_NAME, false, [&](const EventRecord& record) {
    if (IsEventDueOn(today, record.day, record.month, record.year, record.leadDays) != 1) return;
    GuiString line;
    FormatDueLine(&line, record);
    addLine(line);
    GuiStrDestroy(&line, GUI_DESTROY_TEXT);
    if (record.sound == 1) soundPending = 1;
  });
}
