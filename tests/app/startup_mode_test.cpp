#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "app_test_support.h"
#include "startup_mode.h"

namespace {

struct ModeCase {
  std::vector<const char*> arguments;  // after the program's own name
  int16_t expected;
};

TEST(StartupMode, FirstArgumentIsTheWholeWordInAnyCase) {
  const ModeCase cases[] = {
      {{}, 0},
      {{"startup"}, 1},
      {{"STARTUP"}, 1},
      {{"Startup"}, 1},
      {{"sTaRtUp", "ignored"}, 1},
      {{"other", "startup"}, 0},
      {{"startup1"}, 0},
      {{" startup"}, 0},
      {{"startu"}, 0},
      {{""}, 0},
  };
  FixedToday today(2026, 12, 22);
  for (const ModeCase& c : cases) {
    std::vector<const char*> argv = {"kestrova2"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    startupMode = 7;
    ReadCommandLineAndDate(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(startupMode, c.expected) << (c.arguments.empty() ? "(none)" : c.arguments[0]);
  }
}

TEST(StartupMode, CurrentYearIsTheLastTwoDigits) {
  const struct {
    int year;
    int16_t expected;
  } cases[] = {{2026, 26}, {2000, 0}, {2009, 9}, {1999, 99}};
  for (const auto& c : cases) {
    FixedToday today(c.year, 6, 1);
    const char* argv[] = {"kestrova2"};
    ReadCommandLineAndDate(1, argv);
    EXPECT_EQ(currentYear, c.expected) << c.year;
  }
}

TEST(TodayDate, ReadsTheSourceAtEveryCall) {
  int calls = 0;
  SetLocalDateSource([&] {
    ++calls;
    return LocalDate{2026, 3, calls};
  });
  EXPECT_EQ(TodayDate().day, 1);
  const TodayDateValue second = TodayDate();
  EXPECT_EQ(second.day, 2);
  EXPECT_EQ(second.month, 3);
  EXPECT_EQ(second.year, 26);
  SetLocalDateSource(nullptr);
}

// The local date now as "MM/DD/YY" text, split at the slashes into month, day and year.
std::vector<int> LocalDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m/%d/%y", &local);
  std::vector<int> date(3);
  EXPECT_EQ(std::sscanf(text, "%d/%d/%d", &date[0], &date[1], &date[2]), 3);
  return date;
}

TEST(TodayDate, SystemClockAgreesWithTheLocalDateText) {
  // Midnight may pass during the call: the date read must be the one before it or the one after.
  const std::vector<int> before = LocalDateText();
  const TodayDateValue today = TodayDate();
  const std::vector<int> after = LocalDateText();
  const std::vector<int> read = {today.month, today.day, today.year};
  EXPECT_TRUE(read == before || read == after)
      << read[0] << "/" << read[1] << "/" << read[2] << " against " << before[0] << "/" << before[1] << "/" << before[2]
      << " and " << after[0] << "/" << after[1] << "/" << after[2];
}

}  // namespace
