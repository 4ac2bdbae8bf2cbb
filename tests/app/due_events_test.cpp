#include <gtest/gtest.h>

#include "app_test_support.h"
#include "due_events.h"
#include "event_file.h"
#include "event_lines.h"
#include "startup_mode.h"

namespace {

TEST(DayOfYear, SumsTheMonthsBefore) {
  EXPECT_EQ(DayOfYear(1, 1), 1);
  EXPECT_EQ(DayOfYear(3, 1), 60);
  EXPECT_EQ(DayOfYear(2, 29), 60);  // no leap years
  EXPECT_EQ(DayOfYear(12, 31), 365);
  EXPECT_EQ(DayOfYear(4, 31), DayOfYear(5, 1));
  EXPECT_EQ(DayOfYear(0, 5), 5);
  EXPECT_EQ(DayOfYear(-3, 5), 5);
  EXPECT_EQ(DayOfYear(13, 1), 366);  // all twelve months added
}

struct DueCase {
  int todayMonth, todayDay, todayYear;  // today (full year)
  int16_t month, day, year, lead;       // the event
  int16_t due;
};

TEST(IsEventDue, WorkedExamples) {
  const DueCase cases[] = {
      // Dec 21: Dec 25 within 7 and 4 days, not within 3.
      {12, 21, 2026, 12, 25, 0, 7, 1},
      {12, 21, 2026, 12, 25, 0, 4, 1},
      {12, 21, 2026, 12, 25, 0, 3, 0},
      // Dec 30: Jan 3 with lead 7 reaches into next year.
      {12, 30, 2026, 1, 3, 0, 7, 1},
      // Dec 31: Jan 7 with lead 7 is not due (e not below the lead), Jan 6 is.
      {12, 31, 2026, 1, 7, 0, 7, 0},
      {12, 31, 2026, 1, 6, 0, 7, 1},
      // Mar 15: Mar 14 has passed and the window does not pass the year's end.
      {3, 15, 2026, 3, 14, 0, 99, 0},
      {3, 15, 2026, 3, 15, 0, 0, 1},
      // One-time events count only in their year.
      {3, 15, 2026, 3, 15, 26, 0, 1},
      {3, 15, 2026, 3, 15, 25, 0, 0},
      {3, 15, 2026, 3, 15, 27, 0, 0},
      // Dec 28, 2026: a one-time event of this year on Jan 2 is found in the next year's part.
      {12, 28, 2026, 1, 2, 26, 7, 1},
      {12, 28, 2026, 1, 2, 27, 7, 0},
      // Leap day: Feb 29 is day 60 like Mar 1.
      {2, 29, 2028, 3, 1, 0, 0, 1},
      {3, 1, 2028, 3, 1, 0, 0, 1},
      {3, 1, 2027, 2, 29, 0, 0, 1},
      // Lead 0: on its own day only.
      {6, 10, 2026, 6, 11, 0, 0, 0},
      {6, 10, 2026, 6, 10, 0, 0, 1},
      // A negative year repeats every year like 0.
      {12, 21, 2026, 12, 25, -1, 7, 1},
      {12, 21, 2026, 12, 25, -1, 3, 0},
      // Month 0 is the plain day number: month 0, day 5 is due like January 5.
      {1, 1, 2026, 0, 5, 0, 4, 1},
      {1, 1, 2026, 0, 5, 0, 3, 0},
      // A month above 12 is never due, however wide the window.
      {12, 31, 2026, 13, 1, 0, 99, 0},
      {1, 1, 2026, 13, 1, 0, 99, 0},
      // Year 2000 gives two-digit year 0: one-time events of year 0 do not exist, 0 repeats.
      {5, 5, 2000, 5, 5, 0, 0, 1},
  };
  for (const DueCase& c : cases) {
    FixedToday today(c.todayYear, c.todayMonth, c.todayDay);
    EXPECT_EQ(IsEventDue(c.day, c.month, c.year, c.lead), c.due)
        << "today " << c.todayMonth << "/" << c.todayDay << "/" << c.todayYear << ", event " << c.month << "/" << c.day
        << "/" << c.year << " lead " << c.lead;
  }
}

TEST(EventLines, DueAndConfigureLinesWriteTheDateThenTheWholeText) {
  currentYear = 26;
  const std::string blanks(81 - 4, ' ');
  const struct {
    EventRecord record;
    const char* dueLine;
    const char* configureLine;
  } cases[] = {
      {MakeEvent(12, 25, 0, 7, "Xmas"), "12/25/26 - ", "26/12/25 - "},
      {MakeEvent(1, 2, 5, 7, "Five"), "01/02/5 - ", "5/01/02 - "},
      {MakeEvent(0, 0, -3, 7, "Zero"), "00/00/-3 - ", "-3/00/00 - "},
      {MakeEvent(-1, 10, -1, 7, "Negs"), "0-1/10/-1 - ", "-1/0-1/10 - "},
  };
  for (const auto& c : cases) {
    GuiString due, configure;
    FormatDueLine(&due, c.record);
    FormatConfigureLine(&configure, c.record);
    EXPECT_EQ(Text(due), c.dueLine + std::string(c.record.text, 4) + blanks);
    EXPECT_EQ(Text(configure), c.configureLine + std::string(c.record.text, 4) + blanks);
    GuiStrDestroy(&due, GUI_DESTROY_TEXT);
    GuiStrDestroy(&configure, GUI_DESTROY_TEXT);
  }
}

class BuildDueListTest : public ScratchDirectoryTest {
 protected:
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    BuildDueList([&](const GuiString& line) { lines.push_back(Text(line)); });
    return lines;
  }
};

TEST_F(BuildDueListTest, ListsDueEventsInFileOrderAndAsksForSound) {
  FixedToday today(2026, 12, 21);
  currentYear = 26;
  const std::vector<EventRecord> events = {
      MakeEvent(12, 31, 0, 10, "late", 2),  // due, sound 2 is silent
      MakeEvent(6, 1, 0, 7, "summer", 1),   // not due
      MakeEvent(12, 22, 26, 1, "soon", 0),  // due
  };
  ASSERT_EQ(WriteEvents(events), 0);
  soundPending = 1;
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 15), "12/31/26 - late");
  EXPECT_EQ(lines[0].size(), 11u + 81u);  // trailing blanks kept
  EXPECT_EQ(lines[1].substr(0, 15), "12/22/26 - soon");
  EXPECT_EQ(soundPending, 0);

  std::vector<EventRecord> withSound = events;
  withSound[2].sound = 1;
  ASSERT_EQ(WriteEvents(withSound), 0);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(soundPending, 1);
}

TEST_F(BuildDueListTest, NoDataFileGivesNoLinesAndNoSound) {
  soundPending = 1;
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(soundPending, 0);
}

TEST_F(BuildDueListTest, SoundOfAnEventThatIsNotDueIsIgnored) {
  FixedToday today(2026, 1, 1);
  ASSERT_EQ(WriteEvents(std::vector<EventRecord>{MakeEvent(7, 1, 0, 7, "later", 1)}), 0);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(soundPending, 0);
}

}  // namespace
