// Writes Kestrov2.Dat into the given directory with example events around today's date: three due
// in the coming days (the first with the reminder tune), three that are not due.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "due_events.h"
#include "event_file.h"
#include "today_date.h"

namespace {

struct SampleEvent {
  int offsetDays;  // from today, in the program's calendar of 365 days
  bool annual;     // year 0: every year
  int16_t leadDays;
  int16_t sound;
  const char* text;
};

constexpr SampleEvent SampleEvents[] = {
    {0, false, 0, 1, "Dentist at half past ten"},    {2, true, 5, 0, "Anna's birthday: call her in the evening"},
    {4, true, 7, 0, "Car insurance renewal is due"}, {30, true, 3, 0, "Book the summer holiday"},
    {-3, true, 0, 0, "Library books went back"},     {10, false, 0, 0, "Team outing to the lake"},
};

// The date `offsetDays` after today; the year may move on or back by one.
TodayDateValue DateAfter(TodayDateValue date, int offsetDays) {
  int dayOfYear = DayOfYear(date.month, date.day) + offsetDays;
  int year = date.year;
  if (dayOfYear < 1) dayOfYear += 365, year -= 1;
  if (dayOfYear > 365) dayOfYear -= 365, year += 1;
  int16_t month = 1;
  while (dayOfYear > MonthLengths[month - 1]) dayOfYear -= MonthLengths[month++ - 1];
  return {month, static_cast<int16_t>(dayOfYear), static_cast<int16_t>((year + 100) % 100)};
}

EventRecord MakeRecord(const SampleEvent& sample, TodayDateValue today) {
  const TodayDateValue date = DateAfter(today, sample.offsetDays);
  EventRecord record{};
  record.leadDays = sample.leadDays;
  record.sound = sample.sound;
  record.day = date.day;
  record.month = date.month;
  record.year = sample.annual ? 0 : date.year;
  GuiString text;
  GuiStrFromText(&text, sample.text);
  SetEventRecordText(&record, &text);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  std::filesystem::current_path(argv[1], error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  const TodayDateValue today = TodayDate();
  std::vector<EventRecord> records;
  for (const SampleEvent& sample : SampleEvents) records.push_back(MakeRecord(sample, today));
  if (const int failure = WriteEvents(records)) {
    std::fprintf(stderr, "%s/%s: %s\n", argv[1], DATA_FILE_NAME, std::strerror(failure));
    return 1;
  }
  return 0;
}
