#include "gui_decimal_digits.h"

#include <algorithm>
#include <cstring>

#include "gui_alloc.h"
#include "gui_error_report.h"

namespace gui_decimal {

bool ReportNoMemory() {
  GuiReportError(GUIERR_NO_MEMORY);
  return false;
}

bool Reserve(GuiDecimal* d, int64_t count) {
  if (count <= d->lAlloc) return true;
  if (count > kMaxDigits) return ReportNoMemory();
  const int64_t size = d->lAlloc + std::max<int64_t>(10, count - d->lAlloc);
  auto* grown = static_cast<char*>(GuiAlloc(static_cast<std::size_t>(size)));
  if (grown == nullptr) return ReportNoMemory();
  std::memset(grown + d->lAlloc, '0', static_cast<std::size_t>(size - d->lAlloc));
  if (d->lAlloc > 0) std::memcpy(grown, d->pDigits, static_cast<std::size_t>(d->lAlloc));
  GuiFree(d->pDigits);
  d->pDigits = grown;
  d->lAlloc = static_cast<int32_t>(size);
  return true;
}

bool PushHigh(GuiDecimal* d, char digit) {
  if (!Reserve(d, int64_t{d->lTotal} + 1)) return false;
  d->pDigits[d->lTotal++] = digit;
  return true;
}

bool PadHigh(GuiDecimal* d, int64_t total) {
  if (total <= d->lTotal) return true;
  if (!Reserve(d, total)) return false;
  std::memset(d->pDigits + d->lTotal, '0', static_cast<std::size_t>(total - d->lTotal));
  d->lTotal = static_cast<int32_t>(total);
  return true;
}

bool ShiftUp(GuiDecimal* d, int64_t count) {
  if (count <= 0) return true;
  if (!Reserve(d, d->lTotal + count)) return false;
  std::memmove(d->pDigits + count, d->pDigits, static_cast<std::size_t>(d->lTotal));
  std::memset(d->pDigits, '0', static_cast<std::size_t>(count));
  d->lTotal += static_cast<int32_t>(count);
  return true;
}

int DigitAt(const GuiDecimal* d, int64_t position) {
  return position >= 0 && position < d->lTotal ? d->pDigits[position] - '0' : 0;
}

bool IsZero(const GuiDecimal* d) {
  return std::all_of(d->pDigits, d->pDigits + d->lTotal, [](char c) { return c == '0'; });
}

GuiDecimal* Deliver(GuiDecimal* result, const GuiDecimal* built, const GuiDecimal* a, const GuiDecimal* b) {
  if (result == a || result == b) GuiFree(result->pDigits);
  *result = *built;
  return result;
}

DigitView NormalizedView(const GuiDecimal* d) {
  DigitView view{d->pDigits, d->lTotal, d->lDec, d->lSign};
  while (view.dec > 0 && view.digits[0] == '0') {
    ++view.digits;
    --view.dec;
    --view.total;
  }
  while (view.total > view.dec && view.digits[view.total - 1] == '0') --view.total;
  if (view.total == 0) view.sign = 1;
  return view;
}

}  // namespace gui_decimal
