/*
 * Exercises the conversion between an event record and the text a user types or sees for it.
 * StoreEventField writes typed text into a single field and EventFieldText turns a field back into
 * text, so the tests feed one and read the other, comparing the rest of the record with a copy
 * taken beforehand. The last test covers the defaults of a new event and its list line.
 */
#include "event_fields.h"

#include <cstring>
#include <string>

#include "app_test_support.h"
#include "new_event.h"

namespace {

struct NumberCase {
  EventField field;
  const char* typed;
  int16_t stored;
};

// Gives -1 for the text field, which is also a possible stored number, so callers pass number
// fields only.
int16_t NumberIn(const EventRecord& record, EventField field) {
  switch (field) {
    case EventField::LeadDays: return record.leadDays;
    case EventField::Day: return record.day;
    case EventField::Month: return record.month;
    case EventField::Year: return record.year;
    case EventField::Text: break;
  }
  return -1;
}

TEST(EventFieldsTest, NumberFieldsStoreTheIntegerPartOfWhatWasTypedAndTouchNothingElse) {
  // Conversion stops at the first character that does not fit and cuts toward zero: "7x" gives 7,
  // "-1.9" gives -1 and not -2, "ab" gives 0. Month 13 is stored as typed, without a range check.
  const NumberCase cases[] = {
      {EventField::Month, "12", 12},   {EventField::Day, "", 0},       {EventField::Year, "-", 0},
      {EventField::LeadDays, "ab", 0}, {EventField::Day, " 5", 5},     {EventField::LeadDays, "-5", -5},
      {EventField::Month, "1.9", 1},   {EventField::Year, "-1.9", -1}, {EventField::Day, "7x", 7},
      {EventField::Month, "13", 13},
  };
  for (const auto& c : cases) {
    EventRecord record = MakeEvent(3, 4, 5, 6, "Keep me", 1);
    const EventRecord before = record;
    GuiString text;
    GuiStrFromText(&text, c.typed);
    StoreEventField(&record, c.field, &text);
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
    EXPECT_EQ(NumberIn(record, c.field), c.stored) << "typed \"" << c.typed << "\"";
    for (EventField other : {EventField::LeadDays, EventField::Day, EventField::Month, EventField::Year}) {
      if (other == c.field) continue;
      EXPECT_EQ(NumberIn(record, other), NumberIn(before, other)) << "typed " << c.typed;
    }
    EXPECT_EQ(record.sound, 1);
    EXPECT_EQ(std::string(record.text, EVENT_TEXT_SIZE), std::string(before.text, EVENT_TEXT_SIZE));
  }
}

TEST(EventFieldsTest, TheTextFieldIsStoredBlankPaddedAndShownWithItsBlanks) {
  EventRecord record = MakeEvent(1, 1, 0, 0, "Old text that is longer");
  GuiString typed;
  GuiStrFromText(&typed, "Dentist");
  StoreEventField(&record, EventField::Text, &typed);
  GuiStrDestroy(&typed, GUI_DESTROY_TEXT);
  // Seven letters and 74 blanks fill the 81 bytes, so nothing of the longer old text survives.
  const std::string expected = "Dentist" + std::string(74, ' ');
  EXPECT_EQ(std::string(record.text, EVENT_TEXT_SIZE), expected);

  GuiString shown;
  EventFieldText(&shown, record, EventField::Text);
  EXPECT_EQ(Text(shown), expected);
  GuiStrDestroy(&shown, GUI_DESTROY_TEXT);
}

TEST(EventFieldsTest, NumbersAreShownAsStoredAndOnlyTheLeadDaysStayOutOfTheLine) {
  const EventRecord record = MakeEvent(-1, 25, 0, 7);
  const std::pair<EventField, const char*> shown[] = {
      {EventField::LeadDays, "7"}, {EventField::Day, "25"}, {EventField::Month, "-1"}, {EventField::Year, "0"}};
  for (const auto& [field, text] : shown) {
    GuiString value;
    EventFieldText(&value, record, field);
    EXPECT_EQ(Text(value), text);
    GuiStrDestroy(&value, GUI_DESTROY_TEXT);
  }
  EXPECT_FALSE(EventFieldInLine(EventField::LeadDays));
  for (EventField field : {EventField::Day, EventField::Month, EventField::Year, EventField::Text})
    EXPECT_TRUE(EventFieldInLine(field));
}

TEST(NewEventTest, ANewEventHasItsDefaultsAndALineWithoutADate) {
  EventRecord record;
  // The pattern makes a field that FillNewEvent leaves unset differ from the expected bytes.
  std::memset(&record, 0x55, sizeof record);
  FillNewEvent(&record);
  EXPECT_EQ(Encoded(record), Encoded(MakeEvent(0, 0, 0, 7, "New Event - Unused Entry", 1)));
  GuiString line;
  FormatNewEventLine(&line, record);
  EXPECT_EQ(Text(line), "00/00/00 - New Event - Unused Entry" + std::string(57, ' '));
  GuiStrDestroy(&line, GUI_DESTROY_TEXT);
}

}  // namespace
