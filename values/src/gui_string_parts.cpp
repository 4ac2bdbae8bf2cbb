// Derived GuiString values: joining, repetition, left/right/middle parts, trimming and case.
#include <cstring>

#include "gui_alloc.h"
#include "gui_string_block.h"

using gui_string::Attach;
using gui_string::CopyBlock;
using gui_string::LengthOf;

namespace {

constexpr char kBlank = ' ';

// The characters of `s` from `first`, `count` of them, as a new value; the caller has checked the range.
GuiString* Part(GuiString* result, const GuiString* s, std::size_t first, std::size_t count) {
  return Attach(result, CopyBlock(s->text + first, count));
}

// n (not negative) cut to `limit`.
std::size_t AtMost(int32_t n, std::size_t limit) {
  const auto count = static_cast<std::size_t>(n);
  return count < limit ? count : limit;
}

// `s` without its leading and/or trailing blanks (code 32 only), in a block of exactly that size.
GuiString* Trimmed(GuiString* result, const GuiString* s, bool leading, bool trailing) {
  if (s->text == nullptr) return Attach(result, nullptr);
  std::size_t end = LengthOf(s);
  std::size_t first = 0;
  if (leading) {
    while (first < end && s->text[first] == kBlank) ++first;
  }
  if (trailing) {
    while (end > first && s->text[end - 1] == kBlank) --end;
  }
  return Part(result, s, first, end - first);
}

// A copy of `s` with every byte from `from` to `to` moved by `shift` (ASCII letters only, whatever the
// process locale says).
GuiString* CaseCopy(GuiString* result, const GuiString* s, char from, char to, int shift) {
  if (s->text == nullptr) return Attach(result, nullptr);
  char* block = CopyBlock(s->text, LengthOf(s));
  if (block != nullptr) {
    for (char* c = block; *c != '\0'; ++c) {
      if (*c >= from && *c <= to) *c = static_cast<char>(*c + shift);
    }
  }
  return Attach(result, block);
}

}  // namespace

GuiString* GuiStrConcat(GuiString* result, const GuiString* a, const GuiString* b) {
  const std::size_t lengthA = LengthOf(a);
  const std::size_t lengthB = LengthOf(b);
  char* block = static_cast<char*>(GuiAlloc(lengthA + lengthB + 1));
  if (block == nullptr) return Attach(result, nullptr);
  if (lengthA != 0) std::memcpy(block, a->text, lengthA);
  if (lengthB != 0) std::memcpy(block + lengthA, b->text, lengthB);
  block[lengthA + lengthB] = '\0';
  return Attach(result, block);
}

GuiString* GuiStrChar(GuiString* result, int32_t code) {
  const char c = static_cast<char>(code & 0xFF);
  return Attach(result, CopyBlock(&c, c == '\0' ? 0 : 1));
}

GuiString* GuiStrRepeat(GuiString* result, const GuiString* s, int32_t count) {
  if (s->text == nullptr) return Attach(result, nullptr);
  const char c = s->text[0];
  // An empty S repeats nothing; a negative count is not a supported request and gives the empty text.
  const std::size_t length = (c == '\0' || count < 0) ? 0 : static_cast<std::size_t>(count);
  char* block = static_cast<char*>(GuiAlloc(length + 1));
  if (block == nullptr) return Attach(result, nullptr);
  std::memset(block, c, length);
  block[length] = '\0';
  return Attach(result, block);
}

GuiString* GuiStrLeft(GuiString* result, const GuiString* s, int32_t n) {
  if (s->text == nullptr || n < 0) return Attach(result, nullptr);
  return Part(result, s, 0, AtMost(n, LengthOf(s)));
}

GuiString* GuiStrRight(GuiString* result, const GuiString* s, int32_t n) {
  if (s->text == nullptr || n < 0) return Attach(result, nullptr);
  const std::size_t length = LengthOf(s);
  const std::size_t count = AtMost(n, length);
  return Part(result, s, length - count, count);
}

GuiString* GuiStrMid(GuiString* result, const GuiString* s, int32_t start, int32_t n) {
  if (s->text == nullptr || n < 0 || start < 0) return Attach(result, nullptr);
  const std::size_t length = LengthOf(s);
  const auto first = static_cast<std::size_t>(start);
  if (first > length) return Attach(result, nullptr);
  return Part(result, s, first, AtMost(n, length - first));
}

GuiString* GuiStrTrimLeft(GuiString* result, const GuiString* s) { return Trimmed(result, s, true, false); }

GuiString* GuiStrTrimRight(GuiString* result, const GuiString* s) { return Trimmed(result, s, false, true); }

GuiString* GuiStrTrim(GuiString* result, const GuiString* s) { return Trimmed(result, s, true, true); }

GuiString* GuiStrUpper(GuiString* result, const GuiString* s) { return CaseCopy(result, s, 'a', 'z', 'A' - 'a'); }

GuiString* GuiStrLower(GuiString* result, const GuiString* s) { return CaseCopy(result, s, 'A', 'Z', 'a' - 'A'); }
