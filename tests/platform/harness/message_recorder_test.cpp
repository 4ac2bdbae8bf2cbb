// The message recorder's sequences: flags for messages to the parent and for those the default
// procedure sends, optional entries, recorders side by side, and a failure that names its sequence.
#include <gtest/gtest.h>

#include <optional>

#include "message_recorder.h"
#include "platform_test.h"

namespace pm::harness {
namespace {

MRESULT EndsInDefaultProcedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return DefaultProcedure(hwnd, msg, mp1, mp2);
}

class PlatformHarnessMessageSequence : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab(), "SequenceProbe", &EndsInDefaultProcedure, 0, 0));
    parent_ = WinCreateWindow(HWND_DESKTOP, "SequenceProbe", "", 0, 0, 0, 100, 100, 0, HWND_TOP, 1, nullptr, nullptr);
    child_ = WinCreateWindow(parent_, "SequenceProbe", "", 0, 0, 0, 50, 50, parent_, HWND_TOP, 2, nullptr, nullptr);
    recorder_.emplace();
    recorder().Watch(child_);
    recorder().WatchAsParent(parent_);
  }
  void TearDown() override {
    recorder_.reset();
    PlatformTest::TearDown();
  }
  MessageRecorder& recorder() { return *recorder_; }

  HWND parent_ = 0, child_ = 0;

 private:
  std::optional<MessageRecorder> recorder_;  // the spy of this test's platform
};

// The child's default procedure hands a key it does not use to its owner, the parent here.
TEST_F(PlatformHarnessMessageSequence, FlagsTellTheParentAndTheDefaultProcedure) {
  WinSendMsg(child_, WM_CHAR, MPFROM2SHORT(KC_CHAR, 0), MPFROM2SHORT('a', 0));
  EXPECT_TRUE(recorder().Matches(
      MessageSequence{"a key the child leaves to its owner", {{WM_CHAR, Sent}, {WM_CHAR, Sent, Parent | DefWinProc}}}));
  EXPECT_FALSE(recorder().Matches({{WM_CHAR, Sent}, {WM_CHAR, Sent, Parent}})) << "the default procedure sent it";
  EXPECT_FALSE(recorder().Matches({{WM_CHAR, Sent}, {WM_CHAR, Sent, DefWinProc}})) << "it went to the parent";
  EXPECT_FALSE(recorder().Matches({{WM_CHAR, Sent}, {WM_CHAR, Sent}}));
}

TEST_F(PlatformHarnessMessageSequence, OptionalEntriesMayBeMissing) {
  const MessageSequence userMessages = {
      "user messages",
      {{WM_USER, Sent}, {WM_USER + 1, Sent, Optional}, {WM_USER + 2, Sent}, {WM_USER + 3, Sent, Optional}}};
  WinSendMsg(child_, WM_USER, MPVOID, MPVOID);
  WinSendMsg(child_, WM_USER + 2, MPVOID, MPVOID);
  EXPECT_TRUE(recorder().Matches(userMessages));
  recorder().Clear();
  for (ULONG msg : {WM_USER, WM_USER + 1, WM_USER + 2, WM_USER + 3}) WinSendMsg(child_, msg, MPVOID, MPVOID);
  EXPECT_TRUE(recorder().Matches(userMessages));
  recorder().Clear();
  WinSendMsg(child_, WM_USER, MPVOID, MPVOID);
  EXPECT_FALSE(recorder().Matches(userMessages)) << "WM_USER+2 is not optional";
}

// A fixture's recorder goes on recording while a test has one of its own, and after it is gone.
TEST_F(PlatformHarnessMessageSequence, RecordersRecordSideBySide) {
  {
    MessageRecorder own;
    own.Watch(child_);
    WinSendMsg(child_, WM_USER, MPVOID, MPVOID);
    EXPECT_TRUE(own.Matches({{WM_USER, Sent}}));
  }
  WinSendMsg(child_, WM_USER + 1, MPVOID, MPVOID);
  EXPECT_TRUE(recorder().Matches({{WM_USER, Sent}, {WM_USER + 1, Sent}}));
  EXPECT_EQ(recorder().Of(WM_USER + 1).size(), 1u);
}

TEST_F(PlatformHarnessMessageSequence, AFailureNamesTheSequenceAndMarksWhereItParts) {
  WinSendMsg(child_, WM_USER, MPVOID, MPVOID);
  WinPostMsg(child_, WM_USER + 1, MPVOID, MPVOID);
  driver().RunUntilIdle();
  const ::testing::AssertionResult result =
      recorder().Matches(MessageSequence{"sent then posted", {{WM_USER, Sent}, {WM_USER + 1, Sent}}});
  ASSERT_FALSE(result);
  const std::string text = result.message();
  EXPECT_NE(text.find("message sequence \"sent then posted\" differs at expected entry 1, recorded message 1"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("=> 1: WM_USER+1 sent\n"), std::string::npos) << text;
  EXPECT_NE(text.find("=> 1: WM_USER+1 posted hwnd="), std::string::npos) << text;
}

}  // namespace
}  // namespace pm::harness
