// Copying a caller's text into one of the runtime's fixed buffers without running past its end.
#pragma once
#include <cstddef>
#include <cstring>

// Copies at most size - 1 characters of `source` and always terminates; a text that fits is copied whole.
inline void GuiCopyBounded(char* target, std::size_t size, const char* source) {
  if (size == 0) return;
  const std::size_t length = strnlen(source, size - 1);
  std::memcpy(target, source, length);
  target[length] = '\0';
}
