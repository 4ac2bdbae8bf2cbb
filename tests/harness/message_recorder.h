// Records the messages that window procedures receive, through the platform's message spy, and
// compares them with an expected sequence: a named table of {message, how it came, flags or window,
// parameters}, as the window system's own message-sequence tests write them. A mismatch is reported
// with the sequence's name and both sequences side by side, the first difference marked.
//
//   const MessageSequence kShowFrame = {"showing a frame", {{WM_WINDOWPOSCHANGED}, {WM_SHOW, Sent, frame, 1}}};
//   MessageRecorder recorder;
//   recorder.Watch(frame);
//   WinShowWindow(frame, TRUE);
//   EXPECT_TRUE(recorder.Matches(kShowFrame));
//
// Flags say more of a message than how it came (sent, posted, input):
//   Parent      to a window watched as the parent of the one under test (WatchAsParent)
//   DefWinProc  sent while a window procedure is in its default procedure (called as DefaultProcedure)
//   Optional    may be missing from the record
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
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

enum class MessageFlags : unsigned { None = 0, Parent = 1, DefWinProc = 2, Optional = 4 };
constexpr MessageFlags operator|(MessageFlags a, MessageFlags b) {
  return static_cast<MessageFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(MessageFlags flags, MessageFlags flag) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}
inline constexpr MessageFlags Parent = MessageFlags::Parent;
inline constexpr MessageFlags DefWinProc = MessageFlags::DefWinProc;
inline constexpr MessageFlags Optional = MessageFlags::Optional;

struct RecordedMessage {
  HWND hwnd;
  ULONG msg;
  uintptr_t mp1;
  uintptr_t mp2;
  MessageKind kind;
  int depth;
  bool parent = false;      // to a window watched as a parent
  bool defWinProc = false;  // sent while a procedure was in DefaultProcedure
};

struct ExpectedMessage {
  ExpectedMessage(ULONG msg, MessageKind kind = Sent, HWND hwnd = 0, std::optional<uintptr_t> mp1 = std::nullopt,
                  std::optional<uintptr_t> mp2 = std::nullopt)
      : msg(msg), kind(kind), hwnd(hwnd), mp1(mp1), mp2(mp2) {}
  ExpectedMessage(ULONG msg, MessageKind kind, MessageFlags flags, std::optional<uintptr_t> mp1 = std::nullopt,
                  std::optional<uintptr_t> mp2 = std::nullopt)
      : msg(msg), kind(kind), flags(flags), mp1(mp1), mp2(mp2) {}
  ULONG msg;
  MessageKind kind;
  MessageFlags flags = MessageFlags::None;
  HWND hwnd = 0;                 // 0: any window
  std::optional<uintptr_t> mp1;  // unset: any value
  std::optional<uintptr_t> mp2;
};

// A sequence with the name a failure reports it by.
struct MessageSequence {
  std::string name;
  std::vector<ExpectedMessage> messages;
};

// WinDefWindowProc, marking what it sends as DefWinProc for the recorder. Test window procedures
// end in it where a sequence states what the default procedure does.
MRESULT DefaultProcedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Any number of recorders may record at once (a fixture's and a test's own): each sees every message.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // Records only messages to the watched windows (all windows while none is watched).
  void Watch(HWND hwnd) { watched_.push_back(hwnd); }
  // Records the messages to `hwnd` too, flagged Parent.
  void WatchAsParent(HWND hwnd) { parents_.push_back(hwnd); }
  // Leaves a message out of the record (WM_HITTEST, for example).
  void Ignore(ULONG msg) { ignored_.push_back(msg); }
  void Clear() { messages_.clear(); }
  const std::vector<RecordedMessage>& messages() const { return messages_; }
  // The recorded messages `msg`, in order.
  std::vector<RecordedMessage> Of(ULONG msg) const;
  // The codes of the WM_CONTROL notifications from control `id` (the high half of mp1), in order.
  std::vector<USHORT> NotificationCodes(USHORT id) const;

  ::testing::AssertionResult Matches(const MessageSequence& expected) const;
  // An unnamed sequence, as a list in place or a vector.
  ::testing::AssertionResult Matches(std::initializer_list<ExpectedMessage> expected) const;
  ::testing::AssertionResult Matches(const std::vector<ExpectedMessage>& expected) const;
  std::string Describe() const;

  static std::string MessageName(ULONG msg);

 private:
  static void Spy(void* context, const SpiedMessage& message);
  void Record(const SpiedMessage& message);
  std::vector<RecordedMessage> messages_;
  std::vector<HWND> watched_;
  std::vector<HWND> parents_;
  std::vector<ULONG> ignored_;
};

}  // namespace pm::harness
