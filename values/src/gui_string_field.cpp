// GuiString values and fixed-size, blank-padded fields (no zero byte inside the field).
#include <cstring>

#include "gui_alloc.h"
#include "gui_string_block.h"

using gui_string::Attach;
using gui_string::LengthOf;
using gui_string::Replace;

namespace {

constexpr char kBlank = ' ';

// Field and pad lengths below 0 are not supported requests; they count as 0.
std::size_t SizeOf(int32_t length) { return length < 0 ? 0 : static_cast<std::size_t>(length); }

}  // namespace

GuiString* GuiStrFromField(GuiString* result, const void* field, int32_t length) {
  if (field == nullptr) return Attach(result, nullptr);
  const std::size_t size = SizeOf(length);
  auto* block = static_cast<char*>(GuiAlloc(size + 1));
  if (block == nullptr) return Attach(result, nullptr);
  const auto* bytes = static_cast<const char*>(field);
  for (std::size_t i = 0; i < size; ++i) block[i] = bytes[i] == '\0' ? kBlank : bytes[i];
  block[size] = '\0';
  return Attach(result, block);
}

void* GuiStrToField(void* field, int32_t length, const GuiString* s) {
  if (field == nullptr) return nullptr;
  const std::size_t size = SizeOf(length);
  const std::size_t textLength = LengthOf(s);
  const std::size_t copied = textLength < size ? textLength : size;
  auto* bytes = static_cast<char*>(field);
  if (copied != 0) std::memcpy(bytes, s->text, copied);
  std::memset(bytes + copied, kBlank, size - copied);
  return bytes + size;
}

const char* GuiStrPad(GuiString* s, int32_t length) {
  const std::size_t size = SizeOf(length);
  const std::size_t textLength = LengthOf(s);
  if (textLength >= size) return s->text;
  auto* block = static_cast<char*>(GuiAlloc(size + 1));
  if (block == nullptr) return s->text;  // no room: the value keeps its old text
  if (textLength != 0) std::memcpy(block, s->text, textLength);
  std::memset(block + textLength, kBlank, size - textLength);
  block[size] = '\0';
  Replace(s, block);
  return s->text;
}
