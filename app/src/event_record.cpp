#include "event_record.h"

#include <cstring>

namespace {

int16_t ReadInt16(const unsigned char* at) { return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8))); }

void WriteInt16(unsigned char* at, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  at[0] = static_cast<unsigned char>(bits & 0xFF);
  at[1] = static_cast<unsigned char>(bits >> 8);
}

constexpr std::size_t kTextOffset = 10;
constexpr std::size_t kPaddingOffset = kTextOffset + EVENT_TEXT_SIZE;
static_assert(kPaddingOffset + 1 == EVENT_RECORD_SIZE);

}  // namespace

void DecodeEventRecord(const unsigned char* bytes, EventRecord* record) {
  record->leadDays = ReadInt16(bytes + 0);
  record->sound = ReadInt16(bytes + 2);
  record->day = ReadInt16(bytes + 4);
  record->month = ReadInt16(bytes + 6);
  record->year = ReadInt16(bytes + 8);
  std::memcpy(record->text, bytes + kTextOffset, EVENT_TEXT_SIZE);
}

void EncodeEventRecord(const EventRecord& record, unsigned char* bytes) {
  WriteInt16(bytes + 0, record.leadDays);
  WriteInt16(bytes + 2, record.sound);
  WriteInt16(bytes + 4, record.day);
  WriteInt16(bytes + 6, record.month);
  WriteInt16(bytes + 8, record.year);
  std::memcpy(bytes + kTextOffset, record.text, EVENT_TEXT_SIZE);
  bytes[kPaddingOffset] = 0;
}

GuiString* EventRecordText(GuiString* result, const EventRecord& record) {
  return GuiStrFromCounted(result, record.text, static_cast<int32_t>(EVENT_TEXT_SIZE));
}

void SetEventRecordText(EventRecord* record, const GuiString* text) {
  GuiStrToField(record->text, static_cast<int32_t>(EVENT_TEXT_SIZE), text);
}
