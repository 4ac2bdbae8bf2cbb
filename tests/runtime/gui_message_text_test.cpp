// GuiMessageText over the message file compiled at build time (runtime_messages.txt), and
// GuiLoadString over the string resources of runtime_strings.rc.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gui_application.h"
#include "gui_message_text.h"
#include "gui_string.h"

namespace kestrova::test {
namespace {

std::optional<std::string> Take(GuiString* value) {
  std::optional<std::string> text;
  if (GuiStrText(value) != nullptr) text = GuiStrText(value);
  GuiStrDestroy(value, GUI_DESTROY_TEXT);
  return text;
}

std::optional<std::string> MessageText(ULONG number) {
  GuiString text;
  return Take(GuiMessageText(&text, number));
}

TEST(RuntimeMessageText, TrailingLineBreaksAreRemoved) {
  GuiAppSetMessageFile(KESTROVA_TEST_MESSAGE_FILE);
  const struct {
    ULONG number;
    std::optional<std::string> text;
  } cases[] = {
      {1, "The data file cannot be read."},
      {2, "First line\r\nsecond line"},  // only the trailing CR LF goes
      {3, ""},                           // nothing but a line break
      {99, std::nullopt},                // not in the file
  };
  for (const auto& c : cases) EXPECT_EQ(MessageText(c.number), c.text) << c.number;
}

TEST(RuntimeMessageText, TheBufferTakes1023Characters) {
  GuiAppSetMessageFile(KESTROVA_TEST_MESSAGE_FILE);
  const std::optional<std::string> fits = MessageText(4);  // 1021 characters and CR LF
  ASSERT_TRUE(fits.has_value());
  EXPECT_EQ(fits->size(), 1021u);
  EXPECT_EQ(MessageText(5), std::nullopt);  // 1024 with its CR LF: too long, missing
}

TEST(RuntimeMessageText, AMissingFileGivesTheMissingValue) {
  GuiAppSetMessageFile("/nonexistent/Kestrov2.msg");
  EXPECT_EQ(MessageText(1), std::nullopt);
}

TEST(RuntimeLoadString, LoadsUpTo257CharactersAndGivesEmptyForNone) {
  std::string digits;
  while (digits.size() < 257) digits += "0123456789";
  const struct {
    ULONG id;
    HMODULE module;
    std::string text;
  } cases[] = {
      {1, 0, "Upcoming events:"},
      {2, 0, ""},
      {3, 0, digits.substr(0, 257)},  // 280 characters in the script
      {99, 0, ""},                    // no such string: the empty text, not missing
      {1, 9, ""},                     // no such module
  };
  for (const auto& c : cases) {
    GuiString text;
    EXPECT_EQ(Take(GuiLoadString(&text, c.id, c.module)), c.text) << c.id << " in " << c.module;
  }
}

}  // namespace
}  // namespace kestrova::test
