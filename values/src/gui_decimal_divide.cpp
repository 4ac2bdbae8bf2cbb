// Truncated quotient and remainder of GuiDecimal values: long division on decimal digits.
#include <algorithm>
#include <cstring>

#include "gui_alloc.h"
#include "gui_decimal.h"
#include "gui_decimal_digits.h"
#include "gui_error_report.h"

using namespace gui_decimal;

namespace {

// Extra quotient digits beyond the dividend's integer digits.
constexpr int64_t kExtraDigits = 11;

void MultiplyBySmall(signed char* digits, int64_t count, int factor) {
  int carry = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int t = digits[i] * factor + carry;
    digits[i] = static_cast<signed char>(t % 10);
    carry = t / 10;
  }
}

// Divides u (n + m digits and a spare top digit, least significant first) by v (n digits, the top one
// not 0) and writes the m + 1 digits of the truncated quotient into `quotient` as characters; the
// remainder is left in u and dropped. Both are first scaled so that v's top digit is at least 5, which
// keeps each two-digit estimate at most two above the true digit.
void LongDivide(signed char* u, signed char* v, int64_t n, int64_t m, char* quotient) {
  const int factor = 10 / (v[n - 1] + 1);
  if (factor > 1) {
    MultiplyBySmall(u, n + m + 1, factor);
    MultiplyBySmall(v, n, factor);
  }
  const int top = v[n - 1];
  const int second = n > 1 ? v[n - 2] : 0;
  for (int64_t j = m; j >= 0; --j) {
    const int pair = 10 * u[j + n] + u[j + n - 1];
    int estimate = u[j + n] == top ? 9 : pair / top;
    const int third = n > 1 ? u[j + n - 2] : 0;
    while ((pair - estimate * top) * 10 + third < estimate * second) --estimate;

    int carry = 0;
    int borrow = 0;
    for (int64_t i = 0; i <= n; ++i) {
      const int product = (i < n ? estimate * v[i] : 0) + carry;
      carry = product / 10;
      int digit = u[j + i] - product % 10 - borrow;
      borrow = digit < 0 ? 1 : 0;
      u[j + i] = static_cast<signed char>(digit + 10 * borrow);
    }
    if (borrow != 0) {  // the estimate was one too high: add the divisor back
      --estimate;
      carry = 0;
      for (int64_t i = 0; i <= n; ++i) {
        const int t = u[j + i] + (i < n ? v[i] : 0) + carry;
        u[j + i] = static_cast<signed char>(t % 10);
        carry = t / 10;
      }
    }
    quotient[j] = static_cast<char>('0' + estimate);
  }
}

// The truncated quotient of a by b into `q` (zero on entry), with at least kExtraDigits digits after
// the dividend's integer digits. Reports a zero divisor and leaves q zero.
void Quotient(GuiDecimal* q, const GuiDecimal* a, const GuiDecimal* b) {
  const DigitView dividend = NormalizedView(a);
  const DigitView divisor = NormalizedView(b);
  if (divisor.total == 0) {
    GuiReportError(GUIERR_DIVIDE_BY_ZERO);
    return;
  }
  if (dividend.total == 0) return;

  // A divisor below one is held with zeros at its high end (0.05 as "5", "0"); only the digits below
  // them take part in the long division.
  int64_t divisorZeros = 0;
  while (divisor.digits[divisor.total - 1 - divisorZeros] == '0') ++divisorZeros;
  const int64_t n = divisor.total - divisorZeros;
  const int64_t k =
      std::max<int64_t>(dividend.total, std::max<int64_t>(dividend.total - divisor.total, 0) + kExtraDigits);

  if (n + k + 1 > kMaxDigits) {
    ReportNoMemory();
    return;
  }
  if (!Reserve(q, k + 1)) return;
  auto* work = static_cast<signed char*>(GuiAlloc(static_cast<std::size_t>(n + k + 1 + n)));
  if (work == nullptr) {
    ReportNoMemory();
    return GuiDecDestroy(q, GUI_DESTROY_DIGITS);
  }
  // The dividend sits at the top of the n + k digits below the spare one.
  signed char* u = work;
  signed char* v = work + n + k + 1;
  std::memset(u, 0, static_cast<std::size_t>(n + k + 1));
  const int64_t shift = k + n - dividend.total;
  for (int32_t i = 0; i < dividend.total; ++i) {
    u[shift + i] = static_cast<signed char>(dividend.digits[i] - '0');
  }
  for (int64_t i = 0; i < n; ++i) v[i] = static_cast<signed char>(divisor.digits[i] - '0');
  LongDivide(u, v, n, k, q->pDigits);
  GuiFree(work);

  q->lTotal = static_cast<int32_t>(k + 1);
  int64_t decimals = k + divisor.total + dividend.dec - dividend.total - divisor.dec - divisorZeros;
  // The scale cannot go below zero: a quotient whose point would lie beyond its last digit (a divisor
  // with many zeros after its point) gets zero digits at its low end instead.
  const bool placed = decimals < 0 ? ShiftUp(q, -decimals) : PadHigh(q, decimals);
  if (!placed) return GuiDecDestroy(q, GUI_DESTROY_DIGITS);
  q->lDec = static_cast<int32_t>(std::max<int64_t>(decimals, 0));
  q->lSign = dividend.sign * divisor.sign;
  GuiDecNormalize(q);
}

}  // namespace

GuiDecimal* GuiDecDiv(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b) {
  GuiDecimal quotient;
  GuiDecInit(&quotient);
  Quotient(&quotient, a, b);
  return Deliver(result, &quotient, a, b);
}

GuiDecimal* GuiDecMod(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b) {
  GuiDecimal quotient;
  GuiDecInit(&quotient);
  Quotient(&quotient, a, b);
  GuiDecimal whole;
  GuiDecIntPart(&whole, &quotient);
  GuiDecDestroy(&quotient, GUI_DESTROY_DIGITS);

  GuiDecimal remainder;
  if (whole.lTotal == 0) {  // also for a zero divisor, whose quotient is zero
    GuiDecNormalize(GuiDecCopy(&remainder, a));
  } else {
    GuiDecimal product;
    GuiDecMul(&product, &whole, b);
    GuiDecSub(&remainder, a, &product);
    GuiDecDestroy(&product, GUI_DESTROY_DIGITS);
  }
  GuiDecDestroy(&whole, GUI_DESTROY_DIGITS);
  return Deliver(result, &remainder, a, b);
}
