// Making GuiDecimal values from text, integers, reals and input streams.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <istream>

#include "gui_decimal.h"
#include "gui_decimal_digits.h"

using namespace gui_decimal;

namespace {

// Reads the exponent behind an "e": one optional "-", then decimal digits up to the first non-digit.
// The magnitude saturates at GUI_DEC_MAX_EXPONENT, so that no text can ask for more than that many
// extra digits however long its exponent is.
int32_t ReadExponent(const char* p) {
  const bool negative = *p == '-';
  if (negative) ++p;
  int32_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    magnitude = std::min(GUI_DEC_MAX_EXPONENT, magnitude * 10 + (*p - '0'));
  }
  return negative ? -magnitude : magnitude;
}

// Moves the point `exponent` places (right when positive): first through the fraction digits, then by
// appending zeros at the low end; to the left, zeros are added at the high end once the point passes
// the top digit.
void ApplyExponent(GuiDecimal* d, int32_t exponent) {
  if (exponent < 0) {
    const int64_t decimals = int64_t{d->lDec} - exponent;
    if (PadHigh(d, decimals)) d->lDec = static_cast<int32_t>(decimals);
    return;
  }
  const int32_t throughFraction = std::min(exponent, d->lDec);
  d->lDec -= throughFraction;
  ShiftUp(d, exponent - throughFraction);
}

}  // namespace

GuiDecimal* GuiDecFromText(GuiDecimal* self, const char* text) {
  GuiDecInit(self);
  if (text == nullptr) return self;
  const char* p = text;
  while (*p == ' ') ++p;
  if (*p == '+') {
    ++p;
  } else if (*p == '-') {
    self->lSign = -1;
    ++p;
  }
  // Digits are gathered most significant first and turned round at the end, so that reading stays
  // linear in the length of the text.
  bool afterPoint = false;
  bool complete = true;
  int32_t exponent = 0;
  for (; *p != '\0'; ++p) {
    if (*p == '.') {
      if (afterPoint) break;
      afterPoint = true;
    } else if (*p >= '0' && *p <= '9') {
      if (*p == '0' && self->lTotal == 0 && !afterPoint) continue;  // leading zero
      if (!PushHigh(self, *p)) {
        complete = false;
        break;
      }
      if (afterPoint) ++self->lDec;
    } else {
      if (*p == 'e' || *p == 'E') exponent = ReadExponent(p + 1);
      break;
    }
  }
  std::reverse(self->pDigits, self->pDigits + self->lTotal);
  if (complete) ApplyExponent(self, exponent);
  return GuiDecNormalize(self);
}

GuiDecimal* GuiDecAssignText(GuiDecimal* self, const char* text) {
  GuiDecDestroy(self, GUI_DESTROY_DIGITS);
  return GuiDecFromText(self, text);
}

GuiDecimal* GuiDecFromLong(GuiDecimal* self, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  return GuiDecFromText(self, text);
}

GuiDecimal* GuiDecFromShort(GuiDecimal* self, int16_t value) { return GuiDecFromLong(self, value); }

GuiDecimal* GuiDecFromLongReal(GuiDecimal* self, long double value) {
  // 95 significant digits in a 100-character work area. The values too large for that many digits
  // come out with an exponent: where the text would not fit (a long exponent, a sign) the precision
  // is lowered until it does, so that the exponent is never cut off, and the "+" of a positive
  // exponent is dropped, since the text reader ends an exponent at a "+".
  char text[100];
  int precision = 95;
  int length = std::snprintf(text, sizeof text, "%.*Lg", precision, value);
  while (length >= static_cast<int>(sizeof text)) {
    precision -= length - static_cast<int>(sizeof text) + 1;
    length = std::snprintf(text, sizeof text, "%.*Lg", precision, value);
  }
  if (char* plus = std::strstr(text, "e+"); plus != nullptr) {
    std::memmove(plus + 1, plus + 2, std::strlen(plus + 2) + 1);
  }
  return GuiDecFromText(self, text);
}

GuiDecimal* GuiDecFromReal(GuiDecimal* self, double value) { return GuiDecFromLongReal(self, value); }

GuiDecimal* GuiDecFromReal(GuiDecimal* self, float value) { return GuiDecFromLongReal(self, value); }

std::istream& GuiDecRead(GuiDecimal* self, std::istream& in) {
  char word[256];
  in >> std::setw(sizeof word) >> word;
  if (in) GuiDecAssignText(self, word);
  return in;
}
