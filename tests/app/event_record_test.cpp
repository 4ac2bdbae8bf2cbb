#include <gtest/gtest.h>

#include <cstring>

#include "app_test_support.h"
#include "event_record.h"

namespace {

// A record laid out by hand: lead 7, sound 1, December 25, year -1 (0xFFFF), text "Xmas" with blanks.
std::vector<unsigned char> HandMadeRecord() {
  std::vector<unsigned char> bytes = {
      0x07, 0x00,  // leadDays 7
      0x01, 0x00,  // sound 1
      0x19, 0x00,  // day 25
      0x0C, 0x00,  // month 12
      0xFF, 0xFF,  // year -1
      'X',  'm',  'a', 's',
  };
  bytes.resize(10 + 81, ' ');
  bytes.push_back(0x00);  // padding
  return bytes;
}

TEST(EventRecordFormat, DecodesTheHandMadeBytes) {
  const std::vector<unsigned char> bytes = HandMadeRecord();
  ASSERT_EQ(bytes.size(), EVENT_RECORD_SIZE);
  EventRecord record{};
  DecodeEventRecord(bytes.data(), &record);
  EXPECT_EQ(record.leadDays, 7);
  EXPECT_EQ(record.sound, 1);
  EXPECT_EQ(record.day, 25);
  EXPECT_EQ(record.month, 12);
  EXPECT_EQ(record.year, -1);
  EXPECT_EQ(std::memcmp(record.text, "Xmas ", 5), 0);
}

TEST(EventRecordFormat, EncodesFieldByFieldLittleEndianWithZeroPadding) {
  const EventRecord record = MakeEvent(12, 25, -1, 7, "Xmas", 1);
  EXPECT_EQ(Encoded(record), HandMadeRecord());

  EventRecord big = MakeEvent(-300, 0x1234, 0x7FFF, -32768);
  const std::vector<unsigned char> bytes = Encoded(big);
  EXPECT_EQ(bytes[0], 0x00);  // -32768 = 0x8000
  EXPECT_EQ(bytes[1], 0x80);
  EXPECT_EQ(bytes[4], 0x34);
  EXPECT_EQ(bytes[5], 0x12);
  EXPECT_EQ(bytes[6], 0xD4);  // -300 = 0xFED4
  EXPECT_EQ(bytes[7], 0xFE);
  EXPECT_EQ(bytes[8], 0xFF);
  EXPECT_EQ(bytes[9], 0x7F);
}

TEST(EventRecordText, StoredTextIsBlankPaddedWithoutZeroByte) {
  const EventRecord record = MakeEvent(1, 1, 0, 0, "Seven77");
  EXPECT_EQ(std::string(record.text, 7), "Seven77");
  EXPECT_EQ(std::string(record.text + 7, 74), std::string(74, ' '));

  GuiString text;
  EventRecordText(&text, record);
  EXPECT_EQ(GuiStrLength(&text), 81);  // read back: the 7 letters and 74 blanks
  EXPECT_EQ(Text(text), "Seven77" + std::string(74, ' '));
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

TEST(EventRecordText, ReadEndsAtTheFirstZeroByteOrAfter81Bytes) {
  EventRecord record = MakeEvent(1, 1, 0, 0, "");
  std::memset(record.text, 'a', EVENT_TEXT_SIZE);
  GuiString text;
  EventRecordText(&text, record);
  EXPECT_EQ(GuiStrLength(&text), 81);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);

  record.text[5] = '\0';
  EventRecordText(&text, record);
  EXPECT_EQ(Text(text), "aaaaa");
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

TEST(EventRecordText, LongTextIsCutAt81Characters) {
  const std::string longText(100, 'z');
  const EventRecord record = MakeEvent(1, 1, 0, 0, longText.c_str());
  EXPECT_EQ(std::string(record.text, EVENT_TEXT_SIZE), std::string(81, 'z'));
}

}  // namespace
