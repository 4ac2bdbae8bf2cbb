// Decimal parsing of arbitrary text, followed by every conversion out and a few operations on the
// result. Any memory error, leak or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

#include "gui_alloc.h"
#include "gui_decimal.h"
#include "gui_string.h"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// Products and quotients are quadratic in the digit count; beyond this size they cost time without
// reaching new code.
constexpr int32_t kQuadraticLimit = 128;

void Exercise(const GuiDecimal& value) {
  GuiFree(GuiDecToText(&value));
  GuiString text;
  GuiDecToString(&text, &value);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  (void)GuiDecToShort(&value);
  (void)GuiDecToLong(&value);
  (void)GuiDecToReal(&value);
  NullBuffer sink;
  std::ostream out(&sink);
  GuiDecDump(&value, out);

  GuiDecimal small;
  GuiDecFromText(&small, "-0.3");
  GuiDecimal result;
  GuiDecAdd(&result, &value, &value);
  GuiDecSub(&result, &result, &small);
  GuiDecRound(&result, 3);
  GuiDecFloor(&result, &result);
  (void)GuiDecCompare(&result, &value);
  GuiDecDestroy(&result, GUI_DESTROY_DIGITS);

  // A zero divisor only reports; it is left out so that the run is not flooded with reports.
  const bool divisible = value.lTotal > 0;
  if (value.lTotal <= kQuadraticLimit) {
    const GuiDecimal* const operands[] = {&value, &small};
    for (const GuiDecimal* other : operands) {
      GuiDecMul(&result, &value, other);
      GuiDecDestroy(&result, GUI_DESTROY_DIGITS);
      if (other == &value && !divisible) continue;
      GuiDecDiv(&result, &value, other);
      GuiDecDestroy(&result, GUI_DESTROY_DIGITS);
      GuiDecMod(&result, &value, other);
      GuiDecDestroy(&result, GUI_DESTROY_DIGITS);
    }
  }
  GuiDecDestroy(&small, GUI_DESTROY_DIGITS);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // adds the terminator
  GuiDecimal value;
  GuiDecFromText(&value, text.c_str());
  Exercise(value);
  GuiDecDestroy(&value, GUI_DESTROY_DIGITS);
  return 0;
}
