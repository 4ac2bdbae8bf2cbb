// DosGetMessage on the message file compiled from fixtures/fixture_messages.txt and on message files
// that kestrova-rc --message-file writes to disk, and the message text format's errors.
#include <gtest/gtest.h>

#include "fixtures/fixture_ids.h"
#include "pm.h"
#include "rc_writers.h"
#include "tools_test_support.h"

namespace {

struct Reply {
  APIRET rc;
  std::string text;
};

Reply GetMessage(ULONG number, std::vector<const char*> inserts = {}, ULONG cbBuf = 256, PCSZ file = "FIXTURE.MSG") {
  std::vector<PCHAR> table;
  for (const char* s : inserts) table.push_back(const_cast<PCHAR>(s));
  std::string buffer(cbBuf + 8, '#');  // bytes past cbBuf must stay untouched
  ULONG length = 12345;
  const APIRET rc =
      DosGetMessage(table.data(), static_cast<ULONG>(table.size()), buffer.data(), cbBuf, number, file, &length);
  EXPECT_EQ(buffer.substr(cbBuf), std::string(8, '#'));
  return {rc, buffer.substr(0, length)};
}

TEST(PlatformResourceMessage, ReadsMessagesWithTheirLineEnds) {
  EXPECT_EQ(GetMessage(MSG_MULTILINE).text, "First line\r\nsecond line\r\n");
  const Reply r = GetMessage(MSG_GREETING, {"Ann", "3"});
  EXPECT_EQ(r.rc, NO_ERROR);
  EXPECT_EQ(r.text, "Hello Ann, you have 3 events.\r\n");
}

TEST(PlatformResourceMessage, InsertionsWithoutATextStayAsWritten) {
  EXPECT_EQ(GetMessage(MSG_GREETING).text, "Hello %1, you have %2 events.\r\n");
  EXPECT_EQ(GetMessage(7, {"a", "b", "c"}).text, "Only c and %9\r\n");
  EXPECT_EQ(GetMessage(7, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}).text, "Only 3 and 9\r\n");
}

TEST(PlatformResourceMessage, FileNameMatchesWithoutCaseOrDirectory) {
  EXPECT_EQ(GetMessage(MSG_MULTILINE, {}, 256, "fixture.msg").rc, NO_ERROR);
  EXPECT_EQ(GetMessage(MSG_MULTILINE, {}, 256, "C:\\KESTROVA\\Fixture.Msg").rc, NO_ERROR);
}

TEST(PlatformResourceMessage, ATooSmallBufferGetsTheStartOfTheText) {
  const Reply cut = GetMessage(MSG_GREETING, {"Ann"}, 8);
  EXPECT_EQ(cut.rc, ERROR_MR_MSG_TOO_LONG);
  EXPECT_EQ(cut.text, "Hello An");
  EXPECT_EQ(GetMessage(MSG_MULTILINE, {}, 0).rc, ERROR_MR_MSG_TOO_LONG);
  EXPECT_EQ(GetMessage(MSG_MULTILINE, {}, 25).rc, NO_ERROR);  // exactly the text's length
}

TEST(PlatformResourceMessage, FailuresReturnNonZero) {
  EXPECT_EQ(GetMessage(3).rc, ERROR_MR_MID_NOT_FOUND);
  EXPECT_EQ(GetMessage(MSG_GREETING, {}, 256, "OTHER.MSG").rc, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetMessage(MSG_GREETING, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}).rc, ERROR_MR_INV_IVCOUNT);
  char buffer[16];
  EXPECT_EQ(DosGetMessage(nullptr, 0, buffer, sizeof buffer, 1, "FIXTURE.MSG", nullptr), ERROR_INVALID_PARAMETER);
  ULONG length = 0;
  EXPECT_EQ(DosGetMessage(nullptr, 0, buffer, sizeof buffer, 1, nullptr, &length), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosGetMessage(nullptr, 2, buffer, sizeof buffer, 1, "FIXTURE.MSG", &length), ERROR_INVALID_PARAMETER);
}

TEST(PlatformResourceMessage, MessageTextErrorsNameTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"  continued\n", "m.txt:1: a continuation line before the first message"},
      {"# note\n1 one\n1 again\n", "m.txt:3: message 1 given twice"},
      {"1 one\nx two\n", "m.txt:2: a message starts with its number (up to 9 digits) and a blank"},
      {"12three\n", "m.txt:1: a message starts with its number (up to 9 digits) and a blank"},
  };
  for (const auto& c : cases) {
    try {
      kestrova::rc::ParseMessageText("m.txt", c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const kestrova::rc::CompileError& e) {
      EXPECT_EQ(e.Describe(), c.error);
    }
  }
}

TEST(PlatformDiskMessageFile, TheToolWritesAMessageFileThatIsReadFromDisk) {
  kestrova::test::ScratchDir dir;
  const std::string text = dir.Write("disk.txt", "5 On disk %1.\n6 Two\n  lines\n");
  const std::string file = dir.Path("Disk.msg");
  const auto result = kestrova::test::RunTool(KESTROVA_RC_TOOL, {"--message-file", "-o", file, text});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Reply r = GetMessage(5, {"here"}, 256, file.c_str());
  EXPECT_EQ(r.rc, NO_ERROR);
  EXPECT_EQ(r.text, "On disk here.\r\n");
  EXPECT_EQ(GetMessage(6, {}, 256, file.c_str()).text, "Two\r\nlines\r\n");
  EXPECT_EQ(GetMessage(7, {}, 256, file.c_str()).rc, ERROR_MR_MID_NOT_FOUND);
  EXPECT_EQ(GetMessage(5, {}, 4, file.c_str()).rc, ERROR_MR_MSG_TOO_LONG);
}

TEST(PlatformDiskMessageFile, MissingAndDamagedFilesFail) {
  kestrova::test::ScratchDir dir;
  EXPECT_EQ(GetMessage(1, {}, 256, dir.Path("absent.msg").c_str()).rc, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetMessage(1, {}, 256, dir.Write("text.msg", "1 not compiled\n").c_str()).rc, ERROR_MR_INV_MSGF_FORMAT);
  // A file cut inside its directory of messages.
  const std::vector<uint8_t> whole = kestrova::rc::WriteMessageFile("CUT.MSG", {{1, "one\r\n"}, {2, "two\r\n"}});
  const std::string cut = dir.Write("cut.msg", std::string(whole.begin(), whole.begin() + 20));
  EXPECT_EQ(GetMessage(1, {}, 256, cut.c_str()).rc, ERROR_MR_INV_MSGF_FORMAT);
  EXPECT_EQ(GetMessage(1, {}, 256, dir.Path("").c_str()).rc, ERROR_MR_UN_ACC_MSGF);  // a directory
}

TEST(PlatformDiskMessageFile, ToolErrorsNameTheLineAndWriteNothing) {
  kestrova::test::ScratchDir dir;
  const std::string text = dir.Write("bad.txt", "1 one\n1 again\n");
  const auto result = kestrova::test::RunTool(KESTROVA_RC_TOOL, {"--message-file", "-o", dir.Path("bad.msg"), text});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.output.find("bad.txt:2: message 1 given twice"), std::string::npos) << result.output;
  EXPECT_FALSE(std::filesystem::exists(dir.Path("bad.msg")));
}

TEST(PlatformResourceString, CompiledStringsLoadWithEscapesAndLimits) {
  char buffer[64];
  EXPECT_EQ(WinLoadString(0, 0, ID_STRING_HELLO, sizeof buffer, buffer), 14);
  EXPECT_STREQ(buffer, "Hello, \"world\"");
  EXPECT_EQ(WinLoadString(0, 0, ID_STRING_EMPTY, sizeof buffer, buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(WinLoadString(0, 0, ID_STRING_LONG, 11, buffer), 10);
  EXPECT_STREQ(buffer, "0123456789");
  EXPECT_EQ(WinLoadString(0, 7, 1, sizeof buffer, buffer), 12);
  EXPECT_STREQ(buffer, "Module seven");
  EXPECT_EQ(WinLoadMessage(0, 0, 1, sizeof buffer, buffer), 21);
  EXPECT_STREQ(buffer, "A message-table entry");
}

}  // namespace
