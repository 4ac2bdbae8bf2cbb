// GuiString: the runtime's text value. One pointer: null is the missing value, otherwise a heap block
// holding the characters (code page 437) and a zero byte. Every operation that yields a value builds it
// in the storage the caller names first and leaves its operands unchanged. No operation reports an
// error: a block that cannot be allocated leaves the receiving value missing.
#pragma once
#include <cstdint>
#include <iosfwd>

struct GuiString {
  char* text;
};

// Flags of GuiStrDestroy: text only (a value inside an object or on the stack), or also the value itself.
inline constexpr unsigned GUI_DESTROY_TEXT = 2;
inline constexpr unsigned GUI_DESTROY_SELF = 1;

// Construction, assignment, destruction.
GuiString* GuiStrInit(GuiString* self);
GuiString* GuiStrFromText(GuiString* self, const char* text);
GuiString* GuiStrFromCounted(GuiString* self, const char* chars, int32_t length);
GuiString* GuiStrFromChar(GuiString* self, char c);
GuiString* GuiStrCopy(GuiString* self, const GuiString* other);
GuiString* GuiStrAssign(GuiString* self, const GuiString* other);
GuiString* GuiStrAssignText(GuiString* self, const char* text);
GuiString* GuiStrAssignChar(GuiString* self, char c);
void GuiStrDestroy(GuiString* self, unsigned flags);

// Access.
const char* GuiStrText(const GuiString* self);
int32_t GuiStrLength(const GuiString* self);
uint16_t GuiStrCode(const GuiString* self);
uint8_t GuiStrCode8(const GuiString* self);

// Derived values.
GuiString* GuiStrConcat(GuiString* result, const GuiString* a, const GuiString* b);
GuiString* GuiStrFromNumber(GuiString* result, int16_t value);
GuiString* GuiStrFromNumber(GuiString* result, int32_t value);
GuiString* GuiStrFromReal(GuiString* result, float value);
GuiString* GuiStrFromReal(GuiString* result, double value);
GuiString* GuiStrFromLongReal(GuiString* result, long double value);
GuiString* GuiStrChar(GuiString* result, int32_t code);
GuiString* GuiStrRepeat(GuiString* result, const GuiString* s, int32_t count);
GuiString* GuiStrLeft(GuiString* result, const GuiString* s, int32_t n);
GuiString* GuiStrRight(GuiString* result, const GuiString* s, int32_t n);
GuiString* GuiStrMid(GuiString* result, const GuiString* s, int32_t start, int32_t n);
GuiString* GuiStrTrimLeft(GuiString* result, const GuiString* s);
GuiString* GuiStrTrimRight(GuiString* result, const GuiString* s);
GuiString* GuiStrTrim(GuiString* result, const GuiString* s);
GuiString* GuiStrUpper(GuiString* result, const GuiString* s);
GuiString* GuiStrLower(GuiString* result, const GuiString* s);
GuiString* GuiStrFromField(GuiString* result, const void* field, int32_t length);
GuiString* GuiStrEmptyValue(GuiString* result);

// Searching and writing out.
int32_t GuiStrFind(const GuiString* a, const GuiString* b, int32_t start);
void* GuiStrToField(void* field, int32_t length, const GuiString* s);
const char* GuiStrPad(GuiString* s, int32_t length);
std::istream& GuiStrRead(GuiString* self, std::istream& in);
std::ostream& GuiStrWrite(const GuiString* self, std::ostream& out);

// Comparison: negative, zero or positive; missing is below every text, the empty one included.
int32_t GuiStrCompare(const GuiString* a, const GuiString* b);
bool operator==(const GuiString& a, const GuiString& b);
bool operator!=(const GuiString& a, const GuiString& b);
bool operator<(const GuiString& a, const GuiString& b);
bool operator<=(const GuiString& a, const GuiString& b);
bool operator>(const GuiString& a, const GuiString& b);
bool operator>=(const GuiString& a, const GuiString& b);
