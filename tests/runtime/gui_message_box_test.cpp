// GuiMessageBox's caption rules, owner, help id and answer; GuiMessageFileBox with a message of the
// message file compiled at build time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gui_message_box.h"
#include "gui_string.h"
#include "runtime_app_test.h"
#include "shown_box.h"

namespace kestrova::test {
namespace {

// Supplies an owner made of a frame and a client inside it, two different windows, so that a test
// can tell which of them a box really takes as its owner.
class MessageBoxTest : public RuntimeAppTest {
 protected:
  void SetUp() override {
    RuntimeAppTest::SetUp();
    owner.hwndFrame = CreateProbe();
    owner.hwndClient = WinCreateWindow(owner.hwndFrame, "Probe", "", WS_VISIBLE, 0, 0, 20, 20, owner.hwndFrame,
                                       HWND_TOP, 1, nullptr, nullptr);
  }
  GuiWindowDef owner{};
};

TEST_F(MessageBoxTest, AnEmptyCaptionTakesTheDefaultOfTheIcon) {
  // The icon decides the title only when the caption has no text: MB_ERROR and MB_WARNING have
  // their own, and any other style here takes the general one. Both icon flags together match
  // neither and also give the general title. A caption with text stays as it is, as the last row
  // shows with MB_ERROR.
  const struct {
    std::optional<const char*> caption;  // nothing: the missing value
    ULONG style;
    const char* shown;
    const char* button;
    int16_t result;
  } cases[] = {
      {std::nullopt, MB_YESNO | MB_QUERY, "Kestrova2", "~Yes", MBID_YES},
      {"", MB_ERROR, "Error", "OK", MBID_OK},
      {"", MB_WARNING | MB_OKCANCEL, "Warning", "Cancel", MBID_CANCEL},
      {"", MB_WARNING | MB_ERROR, "Kestrova2", "OK", MBID_OK},
      {"", MB_INFORMATION, "Kestrova2", "OK", MBID_OK},
      {"", MB_OK, "Kestrova2", "OK", MBID_OK},
      {"Delete Event", MB_YESNO | MB_ERROR, "Delete Event", "~No", MBID_NO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    GuiString caption;
    // Missing and empty are two different strings: GuiStrInit leaves no text at all,
    // GuiStrFromText makes a text of length zero. Both have to take the default.
    if (c.caption)
      GuiStrFromText(&caption, *c.caption);
    else
      GuiStrInit(&caption);
    GuiString text;
    GuiStrFromText(&text, "Please verify.");
    GuiBoxStyle style;
    int16_t result = 0;
    const ShownBox box = RunAndReadBox(driver(), c.shown, c.button, [&] {
      result = GuiMessageBox(&owner, GuiBoxStyleInit(&style, 2, c.style), &caption, &text);
    });
    EXPECT_EQ(box.caption, c.shown);
    EXPECT_EQ(box.text, "Please verify.");
    // Asked for the client, the box is owned by its top-level window, which it disables meanwhile.
    EXPECT_EQ(box.owner, owner.hwndFrame);
    EXPECT_EQ(box.id, 2);
    EXPECT_EQ(result, c.result);
    EXPECT_STREQ(GuiStrText(&caption), c.shown);  // the caller's caption keeps the default
    // Needed for the missing caption too, because the call has given that string a text by now.
    GuiStrDestroy(&caption, GUI_DESTROY_TEXT);
    GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  }
}

TEST_F(MessageBoxTest, AFileBoxShowsTheMessageOfItsHelpId) {
  GuiAppSetMessageFile(KESTROVA_TEST_MESSAGE_FILE);
  // The help id does two jobs: it is the number of the message to fetch and the id of the box.
  // With 1 the box shows message 1 and reports id 1.
  GuiBoxStyle style;
  const ShownBox shown =
      RunAndReadBox(driver(), "Error", "OK", [&] { GuiMessageFileBox(&owner, GuiBoxStyleInit(&style, 1, MB_ERROR)); });
  EXPECT_EQ(shown.text, "The data file cannot be read.");
  EXPECT_EQ(shown.id, 1);
  // A message that is not there still gives a box, with an empty text.
  const ShownBox empty = RunAndReadBox(driver(), "Kestrova2", "OK",
                                       [&] { GuiMessageFileBox(&owner, GuiBoxStyleInit(&style, 99, MB_OK)); });
  EXPECT_TRUE(empty.shown);
  EXPECT_EQ(empty.text, "");
}

TEST_F(MessageBoxTest, TheSharedZeroStyleIsAnOkBoxWithHelpIdZero) {
  // A style of zero asks for no icon and no particular set of buttons, which the platform shows as
  // a single OK button.
  EXPECT_EQ(GuiBoxStyleNone()->helpId, 0u);
  EXPECT_EQ(GuiBoxStyleNone()->boxStyle, 0u);
  GuiString caption;
  GuiString text;
  GuiStrFromText(&caption, "Note");
  GuiStrInit(&text);  // a missing text shows as empty
  const ShownBox box =
      RunAndReadBox(driver(), "Note", "OK", [&] { GuiMessageBox(&owner, GuiBoxStyleNone(), &caption, &text); });
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(box.icon, 0u);
  EXPECT_EQ(box.text, "");
  GuiStrDestroy(&caption, GUI_DESTROY_TEXT);
}

TEST(MessageBoxWithoutWindowSystem, AnswersMinusOne) {
  // With all handles zero and no fixture there is nothing to show a box on. Caption and text then
  // go to standard error, one line each, and -1 comes back, which differs from the button answers
  // expected above, so a caller can tell that nobody answered.
  GuiWindowDef nowhere{};
  GuiString caption;
  GuiString text;
  GuiStrFromText(&caption, "Delete Event");
  GuiStrFromText(&text, "Please verify.");
  testing::internal::CaptureStderr();
  EXPECT_EQ(GuiMessageBox(&nowhere, GuiBoxStyleNone(), &caption, &text), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Delete Event\nPlease verify.\n");
  GuiStrDestroy(&caption, GUI_DESTROY_TEXT);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
}

}  // namespace
}  // namespace kestrova::test
