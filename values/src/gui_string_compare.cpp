// Ordering and searching of GuiString values: bytes compare as unsigned codes, missing below empty.
#include <cstring>

#include "gui_string_block.h"

int32_t GuiStrCompare(const GuiString* a, const GuiString* b) {
  if (a->text == nullptr || b->text == nullptr) {
    return (a->text != nullptr ? 1 : 0) - (b->text != nullptr ? 1 : 0);
  }
  const auto* x = reinterpret_cast<const unsigned char*>(a->text);
  const auto* y = reinterpret_cast<const unsigned char*>(b->text);
  while (*y != '\0' && *x == *y) {
    ++x;
    ++y;
  }
  return static_cast<int32_t>(*x) - static_cast<int32_t>(*y);
}

bool operator==(const GuiString& a, const GuiString& b) { return GuiStrCompare(&a, &b) == 0; }
bool operator!=(const GuiString& a, const GuiString& b) { return GuiStrCompare(&a, &b) != 0; }
bool operator<(const GuiString& a, const GuiString& b) { return GuiStrCompare(&a, &b) < 0; }
bool operator<=(const GuiString& a, const GuiString& b) { return GuiStrCompare(&a, &b) <= 0; }
bool operator>(const GuiString& a, const GuiString& b) { return GuiStrCompare(&a, &b) > 0; }
bool operator>=(const GuiString& a, const GuiString& b) { return GuiStrCompare(&a, &b) >= 0; }

int32_t GuiStrFind(const GuiString* a, const GuiString* b, int32_t start) {
  // A negative start is not a supported request; it finds nothing.
  if (a->text == nullptr || b->text == nullptr || start < 0) return -1;
  const std::size_t lengthA = gui_string::LengthOf(a);
  const std::size_t lengthB = gui_string::LengthOf(b);
  if (lengthB > lengthA) return -1;
  for (auto p = static_cast<std::size_t>(start); p <= lengthA - lengthB; ++p) {
    if (std::memcmp(a->text + p, b->text, lengthB) == 0) return static_cast<int32_t>(p);
  }
  return -1;
}
