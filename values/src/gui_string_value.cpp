// Construction, assignment, destruction and access of GuiString values.
#include <cstdlib>
#include <cstring>

#include "gui_alloc.h"
#include "gui_string_block.h"

namespace gui_string {

std::size_t LengthOf(const GuiString* s) { return s->text == nullptr ? 0 : std::strlen(s->text); }

char* CopyBlock(const char* chars, std::size_t count) {
  char* block = static_cast<char*>(GuiAlloc(count + 1));
  if (block == nullptr) return nullptr;
  std::memcpy(block, chars, count);
  block[count] = '\0';
  return block;
}

void Replace(GuiString* self, char* block) {
  GuiFree(self->text);
  self->text = block;
}

}  // namespace gui_string

using gui_string::Attach;
using gui_string::CopyBlock;
using gui_string::Replace;

namespace {

char* CopyText(const char* text) { return text == nullptr ? nullptr : CopyBlock(text, std::strlen(text)); }

}  // namespace

GuiString* GuiStrInit(GuiString* self) { return Attach(self, nullptr); }

GuiString* GuiStrFromText(GuiString* self, const char* text) { return Attach(self, CopyText(text)); }

GuiString* GuiStrFromCounted(GuiString* self, const char* chars, int32_t length) {
  if (chars == nullptr) return Attach(self, nullptr);
  // A negative count is not a supported request; it is treated as 0 (the empty text).
  const std::size_t size = length < 0 ? 0 : static_cast<std::size_t>(length);
  char* block = static_cast<char*>(GuiAlloc(size + 1));
  if (block == nullptr) return Attach(self, nullptr);
  // strncpy fills with zero bytes behind the first zero byte of the characters, or up to `size`.
  std::strncpy(block, chars, size);
  block[size] = '\0';
  return Attach(self, block);
}

GuiString* GuiStrFromChar(GuiString* self, char c) { return Attach(self, CopyBlock(&c, 1)); }

GuiString* GuiStrCopy(GuiString* self, const GuiString* other) { return Attach(self, CopyText(other->text)); }

GuiString* GuiStrAssign(GuiString* self, const GuiString* other) {
  if (self != other) Replace(self, CopyText(other->text));
  return self;
}

GuiString* GuiStrAssignText(GuiString* self, const char* text) {
  // The copy is made before the old block goes, so `text` may point into the value's own text.
  Replace(self, CopyText(text));
  return self;
}

GuiString* GuiStrAssignChar(GuiString* self, char c) {
  Replace(self, CopyBlock(&c, 1));
  return self;
}

void GuiStrDestroy(GuiString* self, unsigned flags) {
  GuiFree(self->text);
  self->text = nullptr;
  // A value that lives on the heap itself was allocated with GuiAlloc.
  if ((flags & GUI_DESTROY_SELF) != 0) GuiFree(self);
}

const char* GuiStrText(const GuiString* self) { return self->text; }

int32_t GuiStrLength(const GuiString* self) { return static_cast<int32_t>(gui_string::LengthOf(self)); }

uint16_t GuiStrCode(const GuiString* self) { return GuiStrCode8(self); }

uint8_t GuiStrCode8(const GuiString* self) { return self->text == nullptr ? 0 : static_cast<uint8_t>(self->text[0]); }

namespace {

// The shared missing value: its holder is allocated on first use and released when the program ends.
GuiString* sharedMissing = nullptr;

void ReleaseSharedMissing() {
  GuiStrDestroy(sharedMissing, GUI_DESTROY_TEXT | GUI_DESTROY_SELF);
  sharedMissing = nullptr;
}

const GuiString* SharedMissing() {
  if (sharedMissing == nullptr) {
    auto* holder = static_cast<GuiString*>(GuiAlloc(sizeof(GuiString)));
    if (holder == nullptr) return nullptr;
    sharedMissing = GuiStrInit(holder);
    std::atexit(ReleaseSharedMissing);
  }
  return sharedMissing;
}

}  // namespace

GuiString* GuiStrEmptyValue(GuiString* result) {
  // Without a holder (no memory for it) the copy would be missing all the same.
  const GuiString* shared = SharedMissing();
  return shared == nullptr ? GuiStrInit(result) : GuiStrCopy(result, shared);
}
