// Today's local calendar date, read afresh at every use.
#pragma once
#include <cstdint>
#include <functional>

struct TodayDateValue {
  int16_t month;  // 1 to 12
  int16_t day;    // 1 to 31
  int16_t year;   // last two digits: the year modulo 100
};

// A full local date as a clock reports it (year with its century).
struct LocalDate {
  int year;
  int month;
  int day;
};

TodayDateValue TodayDate();

// Where TodayDate reads the local date from: the system clock unless a test puts another source here.
// An empty function restores the system clock.
void SetLocalDateSource(std::function<LocalDate()> source);
