// Exact sums, differences and products of GuiDecimal values.
#include <algorithm>
#include <utility>

#include "gui_decimal.h"
#include "gui_decimal_digits.h"

using namespace gui_decimal;

namespace {

// The digit of `d` at `position` once it is aligned to `decimals` places after the point.
int AlignedDigit(const GuiDecimal* d, int64_t position, int32_t decimals) {
  return DigitAt(d, position - (decimals - d->lDec));
}

// a + (b with the sign `bSign`): equal signs add the magnitudes and keep the sign; different signs
// subtract the smaller magnitude from the larger and take the larger one's sign (a tie gives zero).
GuiDecimal SignedSum(const GuiDecimal* a, const GuiDecimal* b, int32_t bSign) {
  GuiDecimal sum;
  GuiDecInit(&sum);
  const bool subtract = a->lSign != bSign;
  const GuiDecimal* larger = a;
  const GuiDecimal* smaller = b;
  int32_t sign = a->lSign;
  if (subtract) {
    const int32_t order = CompareMagnitude(NormalizedView(a), NormalizedView(b));
    if (order == 0) return sum;
    if (order < 0) {
      std::swap(larger, smaller);
      sign = bSign;
    }
  }
  const int32_t decimals = std::max(a->lDec, b->lDec);
  const int64_t width = int64_t{decimals} + std::max(a->lTotal - a->lDec, b->lTotal - b->lDec);
  if (!Reserve(&sum, width + 1)) return sum;
  int carry = 0;  // +1 carry of a sum, -1 borrow of a difference
  for (int64_t p = 0; p < width; ++p) {
    const int other = AlignedDigit(smaller, p, decimals);
    int digit = AlignedDigit(larger, p, decimals) + (subtract ? -other : other) + carry;
    carry = digit >= 10 ? 1 : (digit < 0 ? -1 : 0);
    digit -= carry * 10;
    sum.pDigits[p] = static_cast<char>('0' + digit);
  }
  sum.pDigits[width] = static_cast<char>('0' + carry);  // never a borrow: larger minus smaller
  sum.lTotal = static_cast<int32_t>(width + 1);
  sum.lDec = decimals;
  sum.lSign = sign;
  GuiDecNormalize(&sum);
  return sum;
}

}  // namespace

GuiDecimal* GuiDecAdd(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b) {
  const GuiDecimal sum = SignedSum(a, b, b->lSign);
  return Deliver(result, &sum, a, b);
}

GuiDecimal* GuiDecSub(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b) {
  const GuiDecimal difference = SignedSum(a, b, -b->lSign);
  return Deliver(result, &difference, a, b);
}

GuiDecimal* GuiDecMul(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b) {
  GuiDecimal product;
  GuiDecInit(&product);
  if (!IsZero(a) && !IsZero(b) && Reserve(&product, int64_t{a->lTotal} + b->lTotal)) {
    // Schoolbook: row i adds a's digit i times b into the places from i on. The fresh buffer is all
    // "0", so each row's final carry goes into a place no earlier row has reached.
    char* r = product.pDigits;
    for (int32_t i = 0; i < a->lTotal; ++i) {
      const int multiplier = a->pDigits[i] - '0';
      int carry = 0;
      for (int32_t j = 0; j < b->lTotal; ++j) {
        const int t = multiplier * (b->pDigits[j] - '0') + (r[i + j] - '0') + carry;
        r[i + j] = static_cast<char>('0' + t % 10);
        carry = t / 10;
      }
      r[i + b->lTotal] = static_cast<char>('0' + carry);
    }
    product.lTotal = a->lTotal + b->lTotal;
    product.lDec = a->lDec + b->lDec;
    product.lSign = a->lSign * b->lSign;
    GuiDecNormalize(&product);
  }
  return Deliver(result, &product, a, b);
}
