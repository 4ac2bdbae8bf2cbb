// Text-block building blocks shared by the GuiString operations (not part of the public interface).
#pragma once
#include <cstddef>

#include "gui_string.h"

namespace gui_string {

// Number of characters of a text held by a value; 0 for the missing value.
std::size_t LengthOf(const GuiString* s);

// A fresh block holding the first `count` bytes of `chars` and a zero byte (count + 1 bytes);
// nullptr when the block cannot be had.
char* CopyBlock(const char* chars, std::size_t count);

// Attaches `block` (which may be nullptr, the missing value) to storage that holds no text yet.
inline GuiString* Attach(GuiString* result, char* block) {
  result->text = block;
  return result;
}

// Replaces the text of a constructed value by `block`, releasing the old one first.
void Replace(GuiString* self, char* block);

}  // namespace gui_string
