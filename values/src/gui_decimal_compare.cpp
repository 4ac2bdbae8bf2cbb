// Ordering of GuiDecimal values.
#include <algorithm>

#include "gui_decimal.h"
#include "gui_decimal_digits.h"

namespace gui_decimal {

int32_t CompareMagnitude(const DigitView& left, const DigitView& right) {
  const int32_t leftInteger = left.total - left.dec;
  const int32_t rightInteger = right.total - right.dec;
  if (leftInteger != rightInteger) return leftInteger > rightInteger ? 1 : -1;
  for (int32_t k = 1; k <= leftInteger; ++k) {
    const int difference = left.digits[left.total - k] - right.digits[right.total - k];
    if (difference != 0) return difference;
  }
  const int32_t shorter = std::min(left.dec, right.dec);
  for (int32_t k = 1; k <= shorter; ++k) {
    const int difference = left.digits[left.dec - k] - right.digits[right.dec - k];
    if (difference != 0) return difference;
  }
  if (left.dec == right.dec) return 0;
  return left.dec > right.dec ? 1 : -1;
}

}  // namespace gui_decimal

// Values are compared as normalization would leave them, so a rounded value that keeps trailing
// zeros (1.0) still equals its normalized form (1).
int32_t GuiDecCompare(const GuiDecimal* left, const GuiDecimal* right) {
  const gui_decimal::DigitView l = gui_decimal::NormalizedView(left);
  const gui_decimal::DigitView r = gui_decimal::NormalizedView(right);
  if (l.sign != r.sign) return l.sign > r.sign ? 1 : -1;
  return gui_decimal::CompareMagnitude(l, r) * l.sign;
}

bool operator==(const GuiDecimal& a, const GuiDecimal& b) { return GuiDecCompare(&a, &b) == 0; }
bool operator!=(const GuiDecimal& a, const GuiDecimal& b) { return GuiDecCompare(&a, &b) != 0; }
bool operator<(const GuiDecimal& a, const GuiDecimal& b) { return GuiDecCompare(&a, &b) < 0; }
bool operator<=(const GuiDecimal& a, const GuiDecimal& b) { return GuiDecCompare(&a, &b) <= 0; }
bool operator>(const GuiDecimal& a, const GuiDecimal& b) { return GuiDecCompare(&a, &b) > 0; }
bool operator>=(const GuiDecimal& a, const GuiDecimal& b) { return GuiDecCompare(&a, &b) >= 0; }
