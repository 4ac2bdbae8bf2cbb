// Records the messages that window procedures receive, through the platform's message spy, and
// compares them with an expected sequence (a table of {message, how it came, window, parameters}).
// A mismatch is reported as both sequences side by side with the first difference marked.
//
//   MessageRecorder recorder;
//   recorder.Watch(frame);
//   WinShowWindow(frame, TRUE);
//   EXPECT_TRUE(recorder.Matches({{WM_WINDOWPOSCHANGED}, {WM_SHOW, Sent, frame, 1}}));
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pm_win.h"
#include "win/message_spy.h"

namespace pm::harness {

using MessageKind = SpiedMessage::Kind;
inline constexpr MessageKind Sent = MessageKind::Sent;
inline constexpr MessageKind Posted = MessageKind::Posted;
inline constexpr MessageKind Input = MessageKind::Input;

struct RecordedMessage {
  HWND hwnd;
  ULONG msg;
  uintptr_t mp1;
  uintptr_t mp2;
  MessageKind kind;
  int depth;
};

struct ExpectedMessage {
  ExpectedMessage(ULONG msg, MessageKind kind = Sent, HWND hwnd = 0, std::optional<uintptr_t> mp1 = std::nullopt,
                  std::optional<uintptr_t> mp2 = std::nullopt)
      : msg(msg), kind(kind), hwnd(hwnd), mp1(mp1), mp2(mp2) {}
  ULONG msg;
  MessageKind kind;
  HWND hwnd;                      // 0: any window
  std::optional<uintptr_t> mp1;   // unset: any value
  std::optional<uintptr_t> mp2;
};

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // Records only messages to the watched windows (all windows while none is watched).
  void Watch(HWND hwnd) { watched_.push_back(hwnd); }
  // Leaves a message out of the record (WM_HITTEST, for example).
  void Ignore(ULONG msg) { ignored_.push_back(msg); }
  void Clear() { messages_.clear(); }
  const std::vector<RecordedMessage>& messages() const { return messages_; }

  ::testing::AssertionResult Matches(const std::vector<ExpectedMessage>& expected) const;
  std::string Describe() const;

  static std::string MessageName(ULONG msg);

 private:
  static void Spy(void* context, const SpiedMessage& message);
  std::vector<RecordedMessage> messages_;
  std::vector<HWND> watched_;
  std::vector<ULONG> ignored_;
};

}  // namespace pm::harness
