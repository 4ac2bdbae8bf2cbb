#include "message_recorder.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace pm::harness {
namespace {

const char* KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Sent: return "sent";
    case MessageKind::Posted: return "posted";
    case MessageKind::Input: return "input";
  }
  return "?";
}

std::string Hex(uintptr_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%#llx", static_cast<unsigned long long>(value));
  return buffer;
}

// How deep the test's window procedures are in DefaultProcedure.
int defaultProcedureDepth = 0;

// The recorders alive, oldest first: the platform has one spy, which hands each message to all.
std::vector<MessageRecorder*>& Recorders() {
  static std::vector<MessageRecorder*> recorders;
  return recorders;
}

std::string Format(const RecordedMessage& m) {
  return MessageRecorder::MessageName(m.msg) + " " + KindName(m.kind) + (m.parent ? " parent" : "") +
         (m.defWinProc ? " defwinproc" : "") + " hwnd=" + Hex(m.hwnd) + " mp1=" + Hex(m.mp1) + " mp2=" + Hex(m.mp2);
}

std::string Format(const ExpectedMessage& e) {
  std::string s = MessageRecorder::MessageName(e.msg) + " " + KindName(e.kind);
  if (Has(e.flags, Parent)) s += " parent";
  if (Has(e.flags, DefWinProc)) s += " defwinproc";
  if (Has(e.flags, Optional)) s += " optional";
  if (e.hwnd) s += " hwnd=" + Hex(e.hwnd);
  if (e.mp1) s += " mp1=" + Hex(*e.mp1);
  if (e.mp2) s += " mp2=" + Hex(*e.mp2);
  return s;
}

bool Same(const ExpectedMessage& e, const RecordedMessage& m) {
  return e.msg == m.msg && e.kind == m.kind && Has(e.flags, Parent) == m.parent &&
         Has(e.flags, DefWinProc) == m.defWinProc && (!e.hwnd || e.hwnd == m.hwnd) && (!e.mp1 || *e.mp1 == m.mp1) &&
         (!e.mp2 || *e.mp2 == m.mp2);
}

bool Contains(const std::vector<HWND>& windows, HWND hwnd) {
  return std::find(windows.begin(), windows.end(), hwnd) != windows.end();
}

// Both sequences one entry a line, the entries where they part marked.
std::string SideBySide(const std::vector<ExpectedMessage>& expected, size_t expectedAt,
                       const std::vector<RecordedMessage>& recorded, size_t recordedAt) {
  std::ostringstream out;
  out << "expected:\n";
  for (size_t i = 0; i < expected.size(); ++i)
    out << (i == expectedAt ? "=> " : "   ") << i << ": " << Format(expected[i]) << "\n";
  if (expectedAt == expected.size()) out << "=> (nothing more)\n";
  out << "recorded:\n";
  for (size_t i = 0; i < recorded.size(); ++i)
    out << (i == recordedAt ? "=> " : "   ") << i << ": " << Format(recorded[i]) << "\n";
  if (recordedAt == recorded.size()) out << "=> (nothing more)\n";
  return out.str();
}

}  // namespace

MRESULT DefaultProcedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  ++defaultProcedureDepth;
  const MRESULT result = WinDefWindowProc(hwnd, msg, mp1, mp2);
  --defaultProcedureDepth;
  return result;
}

// The spy is (re)installed by every new recorder: the platform drops it when it stops.
MessageRecorder::MessageRecorder() {
  Recorders().push_back(this);
  SetMessageSpy(&MessageRecorder::Spy, nullptr);
}

MessageRecorder::~MessageRecorder() {
  std::erase(Recorders(), this);
  if (Recorders().empty()) SetMessageSpy(nullptr, nullptr);
}

void MessageRecorder::Spy(void*, const SpiedMessage& message) {
  if (message.returned) return;
  for (MessageRecorder* recorder : Recorders()) recorder->Record(message);
}

void MessageRecorder::Record(const SpiedMessage& message) {
  const bool parent = Contains(parents_, message.hwnd);
  if (!parent && !watched_.empty() && !Contains(watched_, message.hwnd)) return;
  if (std::find(ignored_.begin(), ignored_.end(), message.msg) != ignored_.end()) return;
  messages_.push_back({message.hwnd, message.msg, reinterpret_cast<uintptr_t>(message.mp1),
                       reinterpret_cast<uintptr_t>(message.mp2), message.kind, message.depth, parent,
                       defaultProcedureDepth > 0});
}

std::vector<RecordedMessage> MessageRecorder::Of(ULONG msg) const {
  std::vector<RecordedMessage> found;
  std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(found),
               [msg](const RecordedMessage& m) { return m.msg == msg; });
  return found;
}

std::vector<USHORT> MessageRecorder::NotificationCodes(USHORT id) const {
  std::vector<USHORT> codes;
  for (const RecordedMessage& m : Of(WM_CONTROL))
    if (SHORT1FROMMP(reinterpret_cast<MPARAM>(m.mp1)) == id)
      codes.push_back(SHORT2FROMMP(reinterpret_cast<MPARAM>(m.mp1)));
  return codes;
}

// In order: an expected entry that does not match the next recorded message is skipped when it is
// optional, and is the difference otherwise.
::testing::AssertionResult MessageRecorder::Matches(const MessageSequence& sequence) const {
  const std::vector<ExpectedMessage>& expected = sequence.messages;
  size_t e = 0, r = 0;
  while (e < expected.size()) {
    if (r < messages_.size() && Same(expected[e], messages_[r])) {
      ++e;
      ++r;
    } else if (Has(expected[e].flags, Optional)) {
      ++e;
    } else {
      break;
    }
  }
  if (e == expected.size() && r == messages_.size()) return ::testing::AssertionSuccess();
  const std::string name = sequence.name.empty() ? "message sequence" : "message sequence \"" + sequence.name + "\"";
  return ::testing::AssertionFailure() << name << " differs at expected entry " << e << ", recorded message " << r
                                       << "\n"
                                       << SideBySide(expected, e, messages_, r);
}

::testing::AssertionResult MessageRecorder::Matches(const std::vector<ExpectedMessage>& expected) const {
  return Matches(MessageSequence{"", expected});
}

::testing::AssertionResult MessageRecorder::Matches(std::initializer_list<ExpectedMessage> expected) const {
  return Matches(MessageSequence{"", expected});
}

std::string MessageRecorder::Describe() const {
  std::ostringstream out;
  for (const RecordedMessage& m : messages_)
    out << std::string(static_cast<size_t>(m.depth) * 2, ' ') << Format(m) << "\n";
  return out.str();
}

std::string MessageRecorder::MessageName(ULONG msg) {
  struct Name {
    ULONG msg;
    const char* name;
  };
  static const Name names[] = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SHOW, "WM_SHOW"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ADJUSTWINDOWPOS, "WM_ADJUSTWINDOWPOS"},
      {WM_SETWINDOWPARAMS, "WM_SETWINDOWPARAMS"},
      {WM_QUERYWINDOWPARAMS, "WM_QUERYWINDOWPARAMS"},
      {WM_HITTEST, "WM_HITTEST"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_SETSELECTION, "WM_SETSELECTION"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_PAINT, "WM_PAINT"},
      {WM_TIMER, "WM_TIMER"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_QUIT, "WM_QUIT"},
      {WM_CONTROL, "WM_CONTROL"},
      {WM_FOCUSCHANGE, "WM_FOCUSCHANGE"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_BUTTON1DOWN, "WM_BUTTON1DOWN"},
      {WM_BUTTON1UP, "WM_BUTTON1UP"},
      {WM_BUTTON1DBLCLK, "WM_BUTTON1DBLCLK"},
      {WM_BUTTON2DOWN, "WM_BUTTON2DOWN"},
      {WM_BUTTON2UP, "WM_BUTTON2UP"},
      {WM_CHAR, "WM_CHAR"},
  };
  for (const Name& n : names)
    if (n.msg == msg) return n.name;
  if (msg >= WM_USER) return "WM_USER+" + std::to_string(msg - WM_USER);
  return Hex(msg);
}

}  // namespace pm::harness
