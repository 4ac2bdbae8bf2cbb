// Digit-buffer building blocks shared by the GuiDecimal operations (not part of the public interface).
#pragma once
#include <cstdint>

#include "gui_decimal.h"

namespace gui_decimal {

// Largest digit count a value may reach; beyond it a request counts as out of memory, which also keeps
// every size computation inside 32 bits.
inline constexpr int64_t kMaxDigits = int64_t{1} << 28;

// Reports "Out of memory" and returns false, for `return ReportNoMemory();` at a failed allocation.
bool ReportNoMemory();

// Makes room for `count` digits. A growing buffer gets the old size plus the larger of 10 and the
// shortfall, filled with "0" behind the old bytes. Reports and returns false when it cannot.
bool Reserve(GuiDecimal* d, int64_t count);

// Stores `digit` above the digits held (lTotal grows by one).
bool PushHigh(GuiDecimal* d, char digit);

// Adds "0" digits at the high end until the value holds `total` digits.
bool PadHigh(GuiDecimal* d, int64_t total);

// Moves the digits up `count` places and fills the freed low places with "0" (lTotal grows; lDec is
// the caller's to adjust).
bool ShiftUp(GuiDecimal* d, int64_t count);

// The digit (0 to 9) at `position`; 0 outside the digits held.
int DigitAt(const GuiDecimal* d, int64_t position);

// True when every digit held is "0" (so also for no digits).
bool IsZero(const GuiDecimal* d);

// Hands `built` over to `result`. When `result` is one of the operands its old buffer is released first.
GuiDecimal* Deliver(GuiDecimal* result, const GuiDecimal* built, const GuiDecimal* a, const GuiDecimal* b = nullptr);

// A read-only look at a value as normalization would leave it, without copying or changing it.
struct DigitView {
  const char* digits;  // least significant first
  int32_t total;
  int32_t dec;
  int32_t sign;
};
DigitView NormalizedView(const GuiDecimal* d);

// Compares magnitudes only: negative, zero or positive.
int32_t CompareMagnitude(const DigitView& left, const DigitView& right);

}  // namespace gui_decimal
