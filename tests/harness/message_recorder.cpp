#include "message_recorder.h"

#include <algorithm>
#include <cstdio>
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

std::string Format(const RecordedMessage& m) {
  return MessageRecorder::MessageName(m.msg) + " " + KindName(m.kind) + " hwnd=" + Hex(m.hwnd) + " mp1=" + Hex(m.mp1) +
         " mp2=" + Hex(m.mp2);
}

std::string Format(const ExpectedMessage& e) {
  std::string s = MessageRecorder::MessageName(e.msg) + " " + KindName(e.kind);
  if (e.hwnd) s += " hwnd=" + Hex(e.hwnd);
  if (e.mp1) s += " mp1=" + Hex(*e.mp1);
  if (e.mp2) s += " mp2=" + Hex(*e.mp2);
  return s;
}

bool Same(const ExpectedMessage& e, const RecordedMessage& m) {
  return e.msg == m.msg && e.kind == m.kind && (!e.hwnd || e.hwnd == m.hwnd) && (!e.mp1 || *e.mp1 == m.mp1) &&
         (!e.mp2 || *e.mp2 == m.mp2);
}

}  // namespace

MessageRecorder::MessageRecorder() { SetMessageSpy(&MessageRecorder::Spy, this); }
MessageRecorder::~MessageRecorder() { SetMessageSpy(nullptr, nullptr); }

void MessageRecorder::Spy(void* context, const SpiedMessage& message) {
  auto* self = static_cast<MessageRecorder*>(context);
  if (message.returned) return;
  if (!self->watched_.empty() &&
      std::find(self->watched_.begin(), self->watched_.end(), message.hwnd) == self->watched_.end())
    return;
  if (std::find(self->ignored_.begin(), self->ignored_.end(), message.msg) != self->ignored_.end()) return;
  self->messages_.push_back({message.hwnd, message.msg, reinterpret_cast<uintptr_t>(message.mp1),
                             reinterpret_cast<uintptr_t>(message.mp2), message.kind, message.depth});
}

::testing::AssertionResult MessageRecorder::Matches(const std::vector<ExpectedMessage>& expected) const {
  const size_t n = std::max(expected.size(), messages_.size());
  size_t firstDifference = n;
  for (size_t i = 0; i < n && firstDifference == n; ++i)
    if (i >= expected.size() || i >= messages_.size() || !Same(expected[i], messages_[i])) firstDifference = i;
  if (firstDifference == n) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "message sequence differs at entry " << firstDifference << "\n";
  for (size_t i = 0; i < n; ++i) {
    const std::string want = i < expected.size() ? Format(expected[i]) : "(nothing)";
    const std::string got = i < messages_.size() ? Format(messages_[i]) : "(nothing)";
    out << (i == firstDifference ? "=> " : "   ") << i << ": expected " << want << "\n"
        << "      got      " << got << "\n";
  }
  return ::testing::AssertionFailure() << out.str();
}

std::string MessageRecorder::Describe() const {
  std::ostringstream out;
  for (const RecordedMessage& m : messages_) out << std::string(static_cast<size_t>(m.depth) * 2, ' ') << Format(m) << "\n";
  return out.str();
}

std::string MessageRecorder::MessageName(ULONG msg) {
  struct Name {
    ULONG msg;
    const char* name;
  };
  static const Name names[] = {
      {WM_CREATE, "WM_CREATE"},       {WM_DESTROY, "WM_DESTROY"},
      {WM_ENABLE, "WM_ENABLE"},       {WM_SHOW, "WM_SHOW"},
      {WM_MOVE, "WM_MOVE"},           {WM_SIZE, "WM_SIZE"},
      {WM_ADJUSTWINDOWPOS, "WM_ADJUSTWINDOWPOS"}, {WM_SETWINDOWPARAMS, "WM_SETWINDOWPARAMS"},
      {WM_QUERYWINDOWPARAMS, "WM_QUERYWINDOWPARAMS"}, {WM_HITTEST, "WM_HITTEST"},
      {WM_ACTIVATE, "WM_ACTIVATE"},   {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_SETSELECTION, "WM_SETSELECTION"}, {WM_COMMAND, "WM_COMMAND"},
      {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_PAINT, "WM_PAINT"},
      {WM_TIMER, "WM_TIMER"},         {WM_CLOSE, "WM_CLOSE"},
      {WM_QUIT, "WM_QUIT"},           {WM_CONTROL, "WM_CONTROL"},
      {WM_FOCUSCHANGE, "WM_FOCUSCHANGE"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_BUTTON1DOWN, "WM_BUTTON1DOWN"},
      {WM_BUTTON1UP, "WM_BUTTON1UP"}, {WM_BUTTON1DBLCLK, "WM_BUTTON1DBLCLK"},
      {WM_BUTTON2DOWN, "WM_BUTTON2DOWN"}, {WM_BUTTON2UP, "WM_BUTTON2UP"},
      {WM_CHAR, "WM_CHAR"},
  };
  for (const Name& n : names)
    if (n.msg == msg) return n.name;
  if (msg >= WM_USER) return "WM_USER+" + std::to_string(msg - WM_USER);
  return Hex(msg);
}

}  // namespace pm::harness
