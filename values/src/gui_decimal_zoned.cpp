// Zoned decimal fields: one byte per digit, most significant first, each the zone nibble 0xF above the
// digit; the zone of the last byte is the sign (0xD negative, 0xF otherwise).
#include <algorithm>

#include "gui_decimal.h"
#include "gui_decimal_digits.h"

using namespace gui_decimal;

namespace {
constexpr unsigned char kZone = 0xF0;
constexpr unsigned char kNegativeZone = 0xD0;
constexpr unsigned char kNegativeBit = 0x20;  // clearing it turns the 0xF zone into 0xD
}  // namespace

void* GuiDecToZoned(void* field, int32_t digits, int32_t decimals, const GuiDecimal* self) {
  if (field == nullptr || digits <= 0) return field;
  GuiDecimal rounded;
  GuiDecRound(GuiDecCopy(&rounded, self), decimals);
  // A value with fewer decimals than the field reads as if zeros had been appended at its low end;
  // places above its top digit read as zeros, and digits above the field's width are dropped.
  const int64_t shift = std::max(0, decimals - rounded.lDec);
  auto* bytes = static_cast<unsigned char*>(field);
  for (int32_t i = 0; i < digits; ++i) {
    const int digit = DigitAt(&rounded, int64_t{digits} - 1 - i - shift);
    bytes[i] = static_cast<unsigned char>(kZone | digit);
  }
  if (rounded.lSign < 0) bytes[digits - 1] &= static_cast<unsigned char>(~kNegativeBit);
  GuiDecDestroy(&rounded, GUI_DESTROY_DIGITS);
  return field;
}

GuiDecimal* GuiDecFromZoned(GuiDecimal* self, const void* field, int32_t digits, int32_t decimals) {
  GuiDecInit(self);
  if (field == nullptr || digits <= 0 || !Reserve(self, digits)) return self;
  const auto* bytes = static_cast<const unsigned char*>(field);
  for (int32_t i = 0; i < digits; ++i) {
    const int digit = bytes[digits - 1 - i] & 0x0F;
    self->pDigits[i] = static_cast<char>('0' + (digit > 9 ? 0 : digit));
  }
  self->lTotal = digits;
  self->lDec = std::clamp(decimals, 0, digits);
  if ((bytes[digits - 1] & 0xF0) == kNegativeZone) self->lSign = -1;
  return GuiDecNormalize(self);
}
