// GuiDecimal: the runtime's exact decimal number. A sign, a string of decimal digits of any length held
// as the characters "0" to "9" least significant first, and the number of those digits that lie after
// the decimal point. Every operation that yields a value builds it in the storage the caller names first
// (storage that holds no live value, or one of the operands, whose old buffer is then released) and
// leaves its operands unchanged. Failures go to the error reporter (gui_error_report.h): "Out of memory"
// when a digit or text buffer cannot be had, "Divide by zero" for division and remainder by zero; the
// operation then goes on with a value that is safe to read, copy and destroy.
#pragma once
#include <cstdint>
#include <iosfwd>

#include "gui_string.h"

struct GuiDecimal {
  int32_t lSign;   // +1 or -1; zero is always +1 once normalized
  int32_t lTotal;  // digits held
  int32_t lDec;    // how many of them lie after the point (0 to lTotal)
  int32_t lAlloc;  // bytes in pDigits; 0 when there is no buffer
  char* pDigits;   // "0" to "9", least significant first; at least 10 bytes when present
};

// Flags of GuiDecDestroy: the digit buffer only (a value inside an object or on the stack), or also the
// value itself (a value allocated with GuiAlloc). GUI_DESTROY_SELF comes from gui_string.h.
inline constexpr unsigned GUI_DESTROY_DIGITS = 2;

// Construction, assignment, destruction.
GuiDecimal* GuiDecInit(GuiDecimal* self);
GuiDecimal* GuiDecCopy(GuiDecimal* self, const GuiDecimal* other);
GuiDecimal* GuiDecAssign(GuiDecimal* self, const GuiDecimal* other);
void GuiDecDestroy(GuiDecimal* self, unsigned flags);
// A copy of the shared zero value, which is made on first use and released when the program ends.
GuiDecimal* GuiDecZero(GuiDecimal* self);
// Removes zeros after the point at the low end and zeros before it at the high end; zero becomes +1.
GuiDecimal* GuiDecNormalize(GuiDecimal* self);
// Reports lTotal and lDec.
void GuiDecScale(const GuiDecimal* self, int32_t* total, int32_t* decimals);

// Conversions from other values. Text is read as far as it reads as a number (null text gives zero);
// an exponent is applied with its magnitude capped at GUI_DEC_MAX_EXPONENT.
inline constexpr int32_t GUI_DEC_MAX_EXPONENT = 9999;
GuiDecimal* GuiDecFromText(GuiDecimal* self, const char* text);
GuiDecimal* GuiDecAssignText(GuiDecimal* self, const char* text);
GuiDecimal* GuiDecFromLong(GuiDecimal* self, int32_t value);
GuiDecimal* GuiDecFromShort(GuiDecimal* self, int16_t value);
GuiDecimal* GuiDecFromReal(GuiDecimal* self, float value);
GuiDecimal* GuiDecFromReal(GuiDecimal* self, double value);
GuiDecimal* GuiDecFromLongReal(GuiDecimal* self, long double value);
// A zoned field: `digits` bytes, most significant first, each 0xF0 plus its digit; the zone of the last
// byte is 0xD for a negative value. `decimals` of the digits lie after the point (cut to 0..digits);
// a low nibble above 9 is not a digit and reads as 0.
GuiDecimal* GuiDecFromZoned(GuiDecimal* self, const void* field, int32_t digits, int32_t decimals);

// Conversions to other values.
// A new text owned by the caller (release with GuiFree): "-", the integer digits or a single "0", and
// "." with the fraction digits when there are any. Null when its buffer cannot be had.
char* GuiDecToText(const GuiDecimal* self);
// The same text as a GuiString (missing when the text cannot be made).
GuiString* GuiDecToString(GuiString* result, const GuiDecimal* self);
// The integer part, truncated toward zero and saturated at the 32-bit limits; 0 when the text cannot
// be made. The 16-bit form keeps the low 16 bits of the 32-bit one.
int32_t GuiDecToLong(const GuiDecimal* self);
int16_t GuiDecToShort(const GuiDecimal* self);
// The nearest extended real; the double and float forms are narrowed from it. 0 when the text cannot
// be made.
long double GuiDecToLongReal(const GuiDecimal* self);
double GuiDecToReal(const GuiDecimal* self);
float GuiDecToFloat(const GuiDecimal* self);
// Writes the value, rounded to `decimals` and cut to its low `digits` digits, as a zoned field.
// Returns the field.
void* GuiDecToZoned(void* field, int32_t digits, int32_t decimals, const GuiDecimal* self);

// Arithmetic. Sums, differences and products are exact; the quotient is truncated after at least 11
// extra digits; the remainder is A - trunc(A / B) * B with A's sign.
GuiDecimal* GuiDecAdd(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b);
GuiDecimal* GuiDecSub(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b);
GuiDecimal* GuiDecMul(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b);
GuiDecimal* GuiDecDiv(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b);
GuiDecimal* GuiDecMod(GuiDecimal* result, const GuiDecimal* a, const GuiDecimal* b);
GuiDecimal* GuiDecNeg(GuiDecimal* result, const GuiDecimal* a);
GuiDecimal* GuiDecAbs(GuiDecimal* result, const GuiDecimal* a);
GuiDecimal* GuiDecIntPart(GuiDecimal* result, const GuiDecimal* a);
GuiDecimal* GuiDecFracPart(GuiDecimal* result, const GuiDecimal* a);
GuiDecimal* GuiDecFloor(GuiDecimal* result, const GuiDecimal* a);
GuiDecimal* GuiDecCeil(GuiDecimal* result, const GuiDecimal* a);
// Rounds in place to `decimals` places, half away from zero; the result keeps exactly that many
// decimals (it is not normalized). Nothing happens for negative `decimals` or fewer decimals held.
GuiDecimal* GuiDecRound(GuiDecimal* self, int32_t decimals);

// Comparison: negative, zero or positive.
int32_t GuiDecCompare(const GuiDecimal* left, const GuiDecimal* right);
bool operator==(const GuiDecimal& a, const GuiDecimal& b);
bool operator!=(const GuiDecimal& a, const GuiDecimal& b);
bool operator<(const GuiDecimal& a, const GuiDecimal& b);
bool operator<=(const GuiDecimal& a, const GuiDecimal& b);
bool operator>(const GuiDecimal& a, const GuiDecimal& b);
bool operator>=(const GuiDecimal& a, const GuiDecimal& b);

// Streams. GuiDecRead skips white space, reads one word of at most 255 characters (the rest of a longer
// word stays in the stream) and assigns its parse; when no word can be read the value is unchanged.
// GuiDecDump writes "(pDigits=<digits as stored>, lTotal=n, lDec=n, lAlloc=n, lSign=n)".
std::istream& GuiDecRead(GuiDecimal* self, std::istream& in);
std::ostream& GuiDecDump(const GuiDecimal* self, std::ostream& out);
