// Sign, integer and fractional parts, floor, ceiling and rounding of GuiDecimal values.
#include <cstring>

#include "gui_decimal.h"
#include "gui_decimal_digits.h"

using namespace gui_decimal;

namespace {

// A normalized value holding `count` digits of `a` from `first` on, with a's sign.
GuiDecimal DigitsOf(const GuiDecimal* a, int32_t first, int32_t count, int32_t decimals) {
  GuiDecimal part;
  GuiDecInit(&part);
  if (count > 0 && Reserve(&part, count)) {
    std::memcpy(part.pDigits, a->pDigits + first, static_cast<std::size_t>(count));
    part.lTotal = count;
    part.lDec = decimals;
    part.lSign = a->lSign;
  }
  GuiDecNormalize(&part);
  return part;
}

// The integer part of `a` moved one unit away from zero (toward the sign `direction`) when `a` has
// a fraction and lies on that side of zero; used by floor (-1) and ceiling (+1).
GuiDecimal* StepOutward(GuiDecimal* result, const GuiDecimal* a, int32_t direction) {
  GuiDecimal part = DigitsOf(a, a->lDec, a->lTotal - a->lDec, 0);
  if (NormalizedView(a).dec > 0 && a->lSign == direction) {
    GuiDecimal unit;
    GuiDecFromLong(&unit, direction);
    GuiDecAdd(&part, &part, &unit);
    GuiDecDestroy(&unit, GUI_DESTROY_DIGITS);
  }
  return Deliver(result, &part, a);
}

}  // namespace

GuiDecimal* GuiDecNeg(GuiDecimal* result, const GuiDecimal* a) {
  GuiDecimal negated = DigitsOf(a, 0, a->lTotal, a->lDec);
  if (negated.lTotal > 0) negated.lSign = -negated.lSign;
  return Deliver(result, &negated, a);
}

GuiDecimal* GuiDecAbs(GuiDecimal* result, const GuiDecimal* a) {
  GuiDecimal magnitude = DigitsOf(a, 0, a->lTotal, a->lDec);
  magnitude.lSign = 1;
  return Deliver(result, &magnitude, a);
}

GuiDecimal* GuiDecIntPart(GuiDecimal* result, const GuiDecimal* a) {
  const GuiDecimal part = DigitsOf(a, a->lDec, a->lTotal - a->lDec, 0);
  return Deliver(result, &part, a);
}

GuiDecimal* GuiDecFracPart(GuiDecimal* result, const GuiDecimal* a) {
  const GuiDecimal part = DigitsOf(a, 0, a->lDec, a->lDec);
  return Deliver(result, &part, a);
}

GuiDecimal* GuiDecFloor(GuiDecimal* result, const GuiDecimal* a) { return StepOutward(result, a, -1); }

GuiDecimal* GuiDecCeil(GuiDecimal* result, const GuiDecimal* a) { return StepOutward(result, a, 1); }

GuiDecimal* GuiDecRound(GuiDecimal* self, int32_t decimals) {
  if (decimals < 0 || self->lDec <= decimals) return self;
  const int32_t dropped = self->lDec - decimals;
  if (self->pDigits[dropped - 1] >= '5') {
    // One unit up in the last kept place: nines become zeros up to the first digit that can take the
    // carry, which is a new top digit when every kept digit is a nine.
    int32_t p = dropped;
    while (p < self->lTotal && self->pDigits[p] == '9') ++p;
    if (p == self->lTotal && !PushHigh(self, '0')) return self;
    std::memset(self->pDigits + dropped, '0', static_cast<std::size_t>(p - dropped));
    ++self->pDigits[p];
  }
  self->lTotal -= dropped;
  std::memmove(self->pDigits, self->pDigits + dropped, static_cast<std::size_t>(self->lTotal));
  self->lDec = decimals;
  return self;
}
