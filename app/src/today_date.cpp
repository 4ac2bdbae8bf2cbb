#include "today_date.h"

#include <ctime>

namespace {

std::function<LocalDate()> testSource;  // empty: the system clock

TodayDateValue FromLocalDate(const LocalDate& date) {
  int twoDigitYear = date.year % 100;
  if (twoDigitYear < 0) twoDigitYear += 100;
  return {static_cast<int16_t>(date.month), static_cast<int16_t>(date.day), static_cast<int16_t>(twoDigitYear)};
}

// The date changes at most once a day, but the due rules ask for it once per record: the clock is
// converted to a local date only when the second has changed since the last conversion.
TodayDateValue SystemToday() {
  static std::time_t lastSecond = -1;
  static TodayDateValue lastDate{};
  const std::time_t now = std::time(nullptr);
  if (now != lastSecond) {
    std::tm local{};
    localtime_r(&now, &local);
    lastDate = FromLocalDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    lastSecond = now;
  }
  return lastDate;
}

}  // namespace

TodayDateValue TodayDate() {
  if (testSource) [[unlikely]]
    return FromLocalDate(testSource());
  return SystemToday();
}

void SetLocalDateSource(std::function<LocalDate()> source) { testSource = std::move(source); }
