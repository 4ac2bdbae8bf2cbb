#include "startup_mode.h"

#include "today_date.h"

int16_t startupMode = 0;
int16_t currentYear = 0;

namespace {

char FoldToSmall(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whole-text comparison after folding A to Z: "startup1" or " startup" are not the word.
bool IsStartupWord(const char* argument) {
  static constexpr char word[] = "startup";
  for (int i = 0;; ++i) {
    if (FoldToSmall(argument[i]) != word[i]) return false;
    if (word[i] == '\0') return true;
  }
}

}  // namespace

void ReadCommandLineAndDate(int argc, const char* const* argv) {
  const char* first = argc > 1 ? argv[1] : nullptr;
  startupMode = first != nullptr && IsStartupWord(first) ? 1 : 0;
  currentYear = TodayDate().year;
}
