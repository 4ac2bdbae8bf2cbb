// GuiString values from numbers: integers with "%ld", reals with "%.2f" and "%.2Lf".
#include <cstdio>

#include "gui_alloc.h"
#include "gui_string_block.h"

using gui_string::Attach;
using gui_string::CopyBlock;

namespace {

// Work areas: an integer text is at most 11 characters; a real's text fits 100 up to about 1e97.
constexpr std::size_t kIntegerArea = 20;
constexpr std::size_t kRealArea = 100;

// Formats with `print(buffer, size)` (an snprintf call) into the real work area. A text that does not
// fit is formatted again straight into a heap block of its own size, so very large reals still give
// their full "%.2f" text rather than a cut or missing one.
template <typename Print>
GuiString* FormatReal(GuiString* result, Print print) {
  char area[kRealArea];
  const int length = print(area, sizeof area);
  if (length < 0) return Attach(result, nullptr);
  const auto size = static_cast<std::size_t>(length);
  if (size < sizeof area) return Attach(result, CopyBlock(area, size));
  auto* block = static_cast<char*>(GuiAlloc(size + 1));
  if (block != nullptr) print(block, size + 1);
  return Attach(result, block);
}

}  // namespace

GuiString* GuiStrFromNumber(GuiString* result, int16_t value) {
  return GuiStrFromNumber(result, static_cast<int32_t>(value));
}

GuiString* GuiStrFromNumber(GuiString* result, int32_t value) {
  char area[kIntegerArea];
  const int length = std::snprintf(area, sizeof area, "%ld", static_cast<long>(value));
  return Attach(result, length < 0 ? nullptr : CopyBlock(area, static_cast<std::size_t>(length)));
}

GuiString* GuiStrFromReal(GuiString* result, float value) { return GuiStrFromReal(result, static_cast<double>(value)); }

GuiString* GuiStrFromReal(GuiString* result, double value) {
  return FormatReal(result,
                    [value](char* buffer, std::size_t size) { return std::snprintf(buffer, size, "%.2f", value); });
}

GuiString* GuiStrFromLongReal(GuiString* result, long double value) {
  return FormatReal(result,
                    [value](char* buffer, std::size_t size) { return std::snprintf(buffer, size, "%.2Lf", value); });
}
