#include "today_date.h"

#include <ctime>

namespace {

// The date changes at most once a day, but the due rules ask for it once per record: converting the
// time to a local date is done only when the second has changed since the last conversion.
LocalDate SystemLocalDate() {
  static std::time_t lastSecond = -1;
  static LocalDate lastDate{};
  std::time_t now = std::time(nullptr);
  if (now != lastSecond) {
    std::tm local{};
    localtime_r(&now, &local);
    lastDate = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    lastSecond = now;
  }
  return lastDate;
}

std::function<LocalDate()>& Source() {
  static std::function<LocalDate()> source;
  return source;
}

}  // namespace

TodayDateValue TodayDate() {
  const LocalDate date = Source() ? Source()() : SystemLocalDate();
  int twoDigitYear = date.year % 100;
  if (twoDigitYear < 0) twoDigitYear += 100;
  return {static_cast<int16_t>(date.month), static_cast<int16_t>(date.day),
          static_cast<int16_t>(twoDigitYear)};
}

void SetLocalDateSource(std::function<LocalDate()> source) { Source() = std::move(source); }
