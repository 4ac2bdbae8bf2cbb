// Turning GuiDecimal values into text, integers and reals.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui_alloc.h"
#include "gui_decimal.h"
#include "gui_decimal_digits.h"

using namespace gui_decimal;

namespace {

// Room behind the text for an exponent suffix: "e-" and up to ten digits.
constexpr std::size_t kExponentRoom = 16;

// A new text of the value in a buffer of lTotal + 4 + `spare` bytes; null (after the report) when the
// buffer cannot be had.
char* FormatText(const GuiDecimal* d, std::size_t spare) {
  const std::size_t size = static_cast<std::size_t>(d->lTotal) + 4 + spare;
  auto* text = static_cast<char*>(GuiAlloc(size));
  if (text == nullptr) {
    ReportNoMemory();
    return nullptr;
  }
  char* out = text;
  if (d->lSign < 0 && d->lTotal > 0) *out++ = '-';
  if (d->lDec == d->lTotal) *out++ = '0';
  for (int32_t i = d->lTotal - 1; i >= d->lDec; --i) *out++ = d->pDigits[i];
  if (d->lDec > 0) {
    *out++ = '.';
    for (int32_t i = d->lDec - 1; i >= 0; --i) *out++ = d->pDigits[i];
  }
  *out = '\0';
  return text;
}

// Rewrites the text of a value into an equal one with an exponent before it is converted to a real:
// an integer's trailing zeros become a positive exponent (1500 gives 15e2), the zeros directly after
// the point of a value below one a negative exponent (0.005 gives 0.5e-2). The buffer holds
// kExponentRoom bytes behind the terminator.
void RewriteWithExponent(char* text) {
  if (std::strpbrk(text, "eE") != nullptr) return;
  std::size_t length = std::strlen(text);
  const std::size_t capacity = length + 1 + kExponentRoom;
  if (std::strchr(text, '.') == nullptr) {
    std::size_t end = length;
    while (end > 1 && text[end - 1] == '0') --end;
    if (end < length) std::snprintf(text + end, capacity - end, "e%zu", length - end);
    return;
  }
  char* p = text;
  while (*p == '0') ++p;
  if (p == text || *p != '.') return;
  char* fraction = p + 1;
  const std::size_t zeros = std::strspn(fraction, "0");
  if (zeros == 0) return;
  std::memmove(fraction, fraction + zeros, std::strlen(fraction + zeros) + 1);
  length -= zeros;
  std::snprintf(text + length, capacity - length, "e-%zu", zeros);
}

}  // namespace

char* GuiDecToText(const GuiDecimal* self) { return FormatText(self, 0); }

GuiString* GuiDecToString(GuiString* result, const GuiDecimal* self) {
  char* text = GuiDecToText(self);
  GuiStrFromText(result, text);
  GuiFree(text);
  return result;
}

int32_t GuiDecToLong(const GuiDecimal* self) {
  char* text = GuiDecToText(self);
  if (text == nullptr) return 0;
  const long value = std::strtol(text, nullptr, 10);
  GuiFree(text);
  return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

int16_t GuiDecToShort(const GuiDecimal* self) {
  return static_cast<int16_t>(GuiDecToLong(self));  // the low 16 bits, as a signed number
}

long double GuiDecToLongReal(const GuiDecimal* self) {
  char* text = FormatText(self, kExponentRoom);
  if (text == nullptr) return 0.0L;
  RewriteWithExponent(text);
  const long double value = std::strtold(text, nullptr);
  GuiFree(text);
  return value;
}

double GuiDecToReal(const GuiDecimal* self) { return static_cast<double>(GuiDecToLongReal(self)); }

float GuiDecToFloat(const GuiDecimal* self) { return static_cast<float>(GuiDecToLongReal(self)); }
