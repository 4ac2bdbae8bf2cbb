// Reading a GuiString word from a stream and writing a GuiString out.
#include <iomanip>
#include <istream>
#include <ostream>

#include "gui_string.h"

namespace {
constexpr int kLongestWord = 255;
}

std::istream& GuiStrRead(GuiString* self, std::istream& in) {
  // Formatted extraction skips leading white space and stops at the next white space, the end of
  // input or after 255 characters; the rest of a longer word stays in the stream for the next read.
  // With no word left the stream fails and the value becomes the empty text.
  char word[kLongestWord + 1] = "";
  in >> std::setw(sizeof word) >> word;
  GuiStrAssignText(self, word);
  return in;
}

std::ostream& GuiStrWrite(const GuiString* self, std::ostream& out) {
  if (self->text != nullptr) out << self->text;
  return out;
}
