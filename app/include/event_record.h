// One stored event. On disk it is 92 bytes, little-endian, field by field:
//   0 leadDays, 2 sound, 4 day, 6 month, 8 year (signed 16-bit each), 10 text (81 bytes, blank-padded,
//   no terminating zero), 91 one padding byte (written as 0, ignored when read).
#pragma once
#include <cstddef>
#include <cstdint>

#include "gui_string.h"

inline constexpr std::size_t EVENT_RECORD_SIZE = 92;
inline constexpr std::size_t EVENT_TEXT_SIZE = 81;

struct EventRecord {
  int16_t leadDays;  // list the event this many days ahead; 0: on its day only
  int16_t sound;     // 1: play the reminder tune when due; any other value is silent
  int16_t day;
  int16_t month;
  int16_t year;  // two digits of a one-time event's year; 0 (or negative) repeats every year
  char text[EVENT_TEXT_SIZE];
};

// `bytes` holds EVENT_RECORD_SIZE bytes in the file's layout.
void DecodeEventRecord(const unsigned char* bytes, EventRecord* record);
void EncodeEventRecord(const EventRecord& record, unsigned char* bytes);

// The record's text as read: up to the first zero byte, or all 81 bytes; trailing blanks kept.
GuiString* EventRecordText(GuiString* result, const EventRecord& record);
// Stores a text: its first 81 characters, then blanks up to 81 bytes, no zero byte.
void SetEventRecordText(EventRecord* record, const GuiString* text);
