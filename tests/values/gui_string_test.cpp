#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gui_alloc.h"
#include "gui_string.h"

namespace {

using Value = std::optional<std::string>;  // nullopt stands for the missing value
const Value kMissing = std::nullopt;

// One value owned for a test's scope; it starts missing, so an operation may build into it.
class Str {
 public:
  Str() { GuiStrInit(&value_); }
  explicit Str(const char* text) { GuiStrFromText(&value_, text); }
  Str(const Str&) = delete;
  Str& operator=(const Str&) = delete;
  ~Str() { GuiStrDestroy(&value_, GUI_DESTROY_TEXT); }
  GuiString* get() { return &value_; }
  const GuiString* get() const { return &value_; }

 private:
  GuiString value_;
};

Value ValueOf(const GuiString* s) {
  if (GuiStrText(s) == nullptr) return kMissing;
  return std::string(GuiStrText(s), static_cast<std::size_t>(GuiStrLength(s)));
}

// A value built by `make` into fresh storage, read back and released.
Value Made(const std::function<GuiString*(GuiString*)>& make) {
  Str result;
  make(result.get());
  return ValueOf(result.get());
}

TEST(GuiStrValue, MissingAndEmptyBothHaveLengthZeroButDiffer) {
  Str missing, nullText(nullptr), empty("");
  EXPECT_EQ(GuiStrText(missing.get()), nullptr);
  EXPECT_EQ(GuiStrText(nullText.get()), nullptr);
  ASSERT_NE(GuiStrText(empty.get()), nullptr);
  EXPECT_EQ(GuiStrLength(missing.get()), 0);
  EXPECT_EQ(GuiStrLength(empty.get()), 0);
  EXPECT_NE(*missing.get(), *empty.get());

  Str joined;
  GuiStrConcat(joined.get(), missing.get(), nullText.get());
  EXPECT_EQ(ValueOf(joined.get()), "");
  EXPECT_NE(*joined.get(), *missing.get());

  Str shared;
  GuiStrEmptyValue(shared.get());
  EXPECT_EQ(ValueOf(shared.get()), kMissing);
  EXPECT_EQ(*shared.get(), *missing.get());
}

TEST(GuiStrValue, CountedTextEndsAtZeroByteOrCountInBlockOfCountPlusOne) {
  Str shortText;
  GuiStrFromCounted(shortText.get(), "abc", 81);
  EXPECT_EQ(ValueOf(shortText.get()), "abc");
  // The block holds 82 bytes, all zero behind the text; reading past it would stop the sanitizer build.
  const char* block = GuiStrText(shortText.get());
  EXPECT_EQ(std::string(block + 3, 79), std::string(79, '\0'));

  const std::string blankField(81, ' ');
  Str field;
  GuiStrFromCounted(field.get(), blankField.data(), 81);
  EXPECT_EQ(ValueOf(field.get()), blankField);

  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromCounted(r, "abcdef", 3); }), "abc");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromCounted(r, "abc", 0); }), "");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromCounted(r, nullptr, 3); }), kMissing);
}

TEST(GuiStrValue, CopiesAndAssignmentsOwnTheirCharacters) {
  Str original("event");
  Str copy;
  GuiStrCopy(copy.get(), original.get());
  EXPECT_NE(GuiStrText(copy.get()), GuiStrText(original.get()));
  EXPECT_EQ(ValueOf(copy.get()), "event");

  const char* before = GuiStrText(copy.get());
  GuiStrAssign(copy.get(), copy.get());
  EXPECT_EQ(GuiStrText(copy.get()), before);  // self-assignment changes nothing

  GuiStrAssignText(copy.get(), GuiStrText(copy.get()) + 2);  // from inside its own text
  EXPECT_EQ(ValueOf(copy.get()), "ent");
  GuiStrAssignChar(copy.get(), 'x');
  EXPECT_EQ(ValueOf(copy.get()), "x");
  GuiStrAssign(copy.get(), original.get());
  EXPECT_EQ(ValueOf(copy.get()), "event");
  GuiStrAssignText(copy.get(), nullptr);
  EXPECT_EQ(ValueOf(copy.get()), kMissing);
  EXPECT_EQ(ValueOf(original.get()), "event");

  Str missing;
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrCopy(r, missing.get()); }), kMissing);
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromChar(r, 'q'); }), "q");
}

TEST(GuiStrValue, HeapValueDestroyedWithFlagsThreeReleasesBoth) {
  // LeakSanitizer fails this test if the value's own storage or its text is left behind.
  auto* onHeap = static_cast<GuiString*>(GuiAlloc(sizeof(GuiString)));
  ASSERT_NE(onHeap, nullptr);
  GuiStrFromText(onHeap, "on the heap");
  EXPECT_EQ(GuiStrLength(onHeap), 11);
  GuiStrDestroy(onHeap, GUI_DESTROY_TEXT | GUI_DESTROY_SELF);
}

TEST(GuiStrValue, CodeIsTheFirstByteUnsigned) {
  Str missing, empty(""), letter("Abc"), high("\xC8x");
  for (const Str* s : {&missing, &empty}) {
    EXPECT_EQ(GuiStrCode(s->get()), 0);
    EXPECT_EQ(GuiStrCode8(s->get()), 0);
  }
  EXPECT_EQ(GuiStrCode(letter.get()), 65);
  EXPECT_EQ(GuiStrCode(high.get()), 200);
  EXPECT_EQ(GuiStrCode8(high.get()), 200);
}

TEST(GuiStrNumber, IntegersAsPlainDecimal) {
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromNumber(r, int16_t{-1}); }), "-1");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromNumber(r, int16_t{0}); }), "0");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromNumber(r, int16_t{-32768}); }), "-32768");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromNumber(r, int32_t{INT32_MIN}); }), "-2147483648");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromNumber(r, int32_t{INT32_MAX}); }), "2147483647");
}

TEST(GuiStrNumber, RealsWithTwoDecimals) {
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromReal(r, 3.0); }), "3.00");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromReal(r, -0.5); }), "-0.50");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromReal(r, 1234.5); }), "1234.50");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromReal(r, 0.1f); }), "0.10");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrFromLongReal(r, -2.125L); }), "-2.12");
}

TEST(GuiStrNumber, RealsLongerThanTheWorkAreaAreFormattedInFull) {
  auto expected = [](auto print) {
    std::vector<char> buffer(6000);
    print(buffer.data(), buffer.size());
    return std::string(buffer.data());
  };
  // 1e95 gives 99 characters (fits the 100-character area with its zero byte), 1e96 gives 100.
  for (double v : {1e95, 1e96, -1e96, 1e120, -DBL_MAX}) {
    const std::string want = expected([v](char* b, std::size_t n) { return std::snprintf(b, n, "%.2f", v); });
    EXPECT_EQ(Made([v](GuiString* r) { return GuiStrFromReal(r, v); }), want) << v;
  }
  const long double huge = 1e4000L;
  const std::string want = expected([huge](char* b, std::size_t n) { return std::snprintf(b, n, "%.2Lf", huge); });
  EXPECT_GT(want.size(), 4000u);
  EXPECT_EQ(Made([huge](GuiString* r) { return GuiStrFromLongReal(r, huge); }), want);
}

struct PartCase {
  const char* name;
  std::function<GuiString*(GuiString*, const GuiString*)> make;
  Value fromAbc;  // the result for the text "abc"
};

TEST(GuiStrParts, LeftRightMidCutToWhatIsThere) {
  const std::vector<PartCase> cases = {
      {"Left 0", [](GuiString* r, const GuiString* s) { return GuiStrLeft(r, s, 0); }, ""},
      {"Left 2", [](GuiString* r, const GuiString* s) { return GuiStrLeft(r, s, 2); }, "ab"},
      {"Left 5", [](GuiString* r, const GuiString* s) { return GuiStrLeft(r, s, 5); }, "abc"},
      {"Left -1", [](GuiString* r, const GuiString* s) { return GuiStrLeft(r, s, -1); }, kMissing},
      {"Right 0", [](GuiString* r, const GuiString* s) { return GuiStrRight(r, s, 0); }, ""},
      {"Right 2", [](GuiString* r, const GuiString* s) { return GuiStrRight(r, s, 2); }, "bc"},
      {"Right 5", [](GuiString* r, const GuiString* s) { return GuiStrRight(r, s, 5); }, "abc"},
      {"Right -1", [](GuiString* r, const GuiString* s) { return GuiStrRight(r, s, -1); }, kMissing},
      {"Mid 1,1", [](GuiString* r, const GuiString* s) { return GuiStrMid(r, s, 1, 1); }, "b"},
      {"Mid 1,5", [](GuiString* r, const GuiString* s) { return GuiStrMid(r, s, 1, 5); }, "bc"},
      {"Mid 3,2", [](GuiString* r, const GuiString* s) { return GuiStrMid(r, s, 3, 2); }, ""},
      {"Mid 4,2", [](GuiString* r, const GuiString* s) { return GuiStrMid(r, s, 4, 2); }, kMissing},
      {"Mid -1,2", [](GuiString* r, const GuiString* s) { return GuiStrMid(r, s, -1, 2); }, kMissing},
      {"Mid 0,-1", [](GuiString* r, const GuiString* s) { return GuiStrMid(r, s, 0, -1); }, kMissing},
  };
  Str abc("abc"), missing;
  for (const PartCase& c : cases) {
    EXPECT_EQ(Made([&](GuiString* r) { return c.make(r, abc.get()); }), c.fromAbc) << c.name;
    EXPECT_EQ(Made([&](GuiString* r) { return c.make(r, missing.get()); }), kMissing) << c.name;
  }
  EXPECT_EQ(ValueOf(abc.get()), "abc");
}

TEST(GuiStrParts, TrimmingRemovesBlanksOnly) {
  struct Case {
    const char* text;
    Value left, right, both;
  };
  const std::vector<Case> cases = {
      {"  a b  ", "a b  ", "  a b", "a b"},    {"   ", "", "", ""},
      {"\ta\t ", "\ta\t ", "\ta\t", "\ta\t"},  {"", "", "", ""},
      {nullptr, kMissing, kMissing, kMissing},
  };
  for (const Case& c : cases) {
    Str s(c.text);
    const char* name = c.text == nullptr ? "missing" : c.text;
    EXPECT_EQ(Made([&](GuiString* r) { return GuiStrTrimLeft(r, s.get()); }), c.left) << name;
    EXPECT_EQ(Made([&](GuiString* r) { return GuiStrTrimRight(r, s.get()); }), c.right) << name;
    EXPECT_EQ(Made([&](GuiString* r) { return GuiStrTrim(r, s.get()); }), c.both) << name;
  }
}

TEST(GuiStrParts, CaseChangesAsciiLettersOnly) {
  Str mixed("MiXed 1-2_z@[\xC4\xE4]"), missing;
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrLower(r, mixed.get()); }), "mixed 1-2_z@[\xC4\xE4]");
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrUpper(r, mixed.get()); }), "MIXED 1-2_Z@[\xC4\xE4]");
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrUpper(r, missing.get()); }), kMissing);
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrLower(r, missing.get()); }), kMissing);
}

TEST(GuiStrParts, CharAndRepeat) {
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrChar(r, 0); }), "");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrChar(r, 65); }), "A");
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrChar(r, 0x141); }), "A");  // low 8 bits
  EXPECT_EQ(Made([](GuiString* r) { return GuiStrChar(r, 200); }), "\xC8");

  Str word("xy"), empty(""), missing;
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrRepeat(r, word.get(), 3); }), "xxx");
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrRepeat(r, word.get(), 0); }), "");
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrRepeat(r, empty.get(), 3); }), "");
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrRepeat(r, missing.get(), 3); }), kMissing);
}

TEST(GuiStrCompare, UnsignedBytesWithMissingBelowEmpty) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, 0}, {nullptr, "", -1},   {"", nullptr, 1},  {"", "", 0},
      {"abc", "abc", 0},     {"abc", "abc ", -1}, {"B", "a", -1},    {"\xC8", "z", 1},
      {"ab", "abc", -1},     {"abc", "ab", 1},    {"abd", "abc", 1},
  };
  for (const Case& c : cases) {
    Str a(c.a), b(c.b);
    const std::string name = std::string(c.a ? c.a : "(missing)") + " vs " + (c.b ? c.b : "(missing)");
    const int32_t result = GuiStrCompare(a.get(), b.get());
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << name;
    const GuiString& x = *a.get();
    const GuiString& y = *b.get();
    EXPECT_EQ(x == y, c.sign == 0) << name;
    EXPECT_EQ(x != y, c.sign != 0) << name;
    EXPECT_EQ(x < y, c.sign < 0) << name;
    EXPECT_EQ(x <= y, c.sign <= 0) << name;
    EXPECT_EQ(x > y, c.sign > 0) << name;
    EXPECT_EQ(x >= y, c.sign >= 0) << name;
  }
  // The result is the difference of the first differing bytes.
  Str abc("abc"), ab("ab"), abd("abd");
  EXPECT_EQ(GuiStrCompare(abc.get(), abd.get()), -1);
  EXPECT_EQ(GuiStrCompare(abc.get(), ab.get()), 'c');
}

TEST(GuiStrFind, FirstOccurrenceAtOrAfterStart) {
  struct Case {
    const char* a;
    const char* b;
    int32_t start;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {"abc", "", 2, 2},   {"abc", "", 3, 3},      {"abc", "", 4, -1},      {"abc", "c", 3, -1},
      {"abc", "c", 0, 2},  {"abcabc", "bc", 2, 4}, {"aab", "ab", 0, 1},     {"abc", "abcd", 0, -1},
      {"abc", "x", 0, -1}, {nullptr, "a", 0, -1},  {"abc", nullptr, 0, -1},
  };
  for (const Case& c : cases) {
    Str a(c.a), b(c.b);
    EXPECT_EQ(GuiStrFind(a.get(), b.get(), c.start), c.expected)
        << (c.a ? c.a : "(missing)") << " / " << (c.b ? c.b : "(missing)") << " from " << c.start;
  }
}

TEST(GuiStrField, ToFieldBlankFillsWithoutZeroByte) {
  Str five("hello"), longer("abcdefghij"), missing;
  char field[10];
  std::memset(field, '#', sizeof field);
  EXPECT_EQ(GuiStrToField(field, 8, five.get()), field + 8);
  EXPECT_EQ(std::string(field, 10), "hello   ##");

  std::memset(field, '#', sizeof field);
  GuiStrToField(field, 4, longer.get());
  EXPECT_EQ(std::string(field, 10), "abcd######");

  GuiStrToField(field, 3, missing.get());
  EXPECT_EQ(std::string(field, 4), "   d");

  EXPECT_EQ(GuiStrToField(nullptr, 8, five.get()), nullptr);
}

TEST(GuiStrField, FromFieldTurnsZeroBytesIntoBlanks) {
  const char field[] = {'a', 'b', '\0', 'd', '\0', 'z'};
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrFromField(r, field, 5); }), "ab d ");
  EXPECT_EQ(Made([&](GuiString* r) { return GuiStrFromField(r, field, 0); }), "");
}

TEST(GuiStrField, PadLengthensShortTextsOnly) {
  Str shortText("ab"), longText("abcdef"), missing, missingZero;
  const char* padded = GuiStrPad(shortText.get(), 5);
  EXPECT_EQ(padded, GuiStrText(shortText.get()));
  EXPECT_EQ(ValueOf(shortText.get()), "ab   ");

  const char* before = GuiStrText(longText.get());
  EXPECT_EQ(GuiStrPad(longText.get(), 6), before);
  EXPECT_EQ(GuiStrPad(longText.get(), 3), before);
  EXPECT_EQ(ValueOf(longText.get()), "abcdef");

  GuiStrPad(missing.get(), 3);
  EXPECT_EQ(ValueOf(missing.get()), "   ");
  EXPECT_EQ(GuiStrPad(missingZero.get(), 0), nullptr);  // not shorter than 0: stays missing
}

TEST(GuiStrStream, ReadTakesOneWordOfAtMost255Characters) {
  std::istringstream in("  first\tsecond\n" + std::string(300, 'x') + " ");
  Str word;
  GuiStrRead(word.get(), in);
  EXPECT_EQ(ValueOf(word.get()), "first");
  GuiStrRead(word.get(), in);
  EXPECT_EQ(ValueOf(word.get()), "second");
  GuiStrRead(word.get(), in);
  EXPECT_EQ(ValueOf(word.get()), std::string(255, 'x'));
  GuiStrRead(word.get(), in);  // the rest of the long word is the next word
  EXPECT_EQ(ValueOf(word.get()), std::string(45, 'x'));
  EXPECT_TRUE(in.good());
  GuiStrRead(word.get(), in);
  EXPECT_EQ(ValueOf(word.get()), "");
  EXPECT_TRUE(in.fail());
}

TEST(GuiStrStream, WriteGivesTheCharactersAndNothingForMissing) {
  Str text("a b"), missing;
  std::ostringstream out;
  GuiStrWrite(text.get(), out);
  GuiStrWrite(missing.get(), out);
  GuiStrWrite(text.get(), out);
  EXPECT_EQ(out.str(), "a ba b");
}

class GuiStrAllocFailure : public ::testing::Test {
 protected:
  void TearDown() override { GuiAllocFailAfter(-1); }
};

TEST_F(GuiStrAllocFailure, EveryBuiltValueBecomesMissing) {
  Str abc("abc"), padded("  a  "), missing;
  const char field[4] = {'f', 'i', 'e', 'l'};
  const std::vector<std::pair<const char*, std::function<GuiString*(GuiString*)>>> cases = {
      {"FromText", [](GuiString* r) { return GuiStrFromText(r, "abc"); }},
      {"FromCounted", [](GuiString* r) { return GuiStrFromCounted(r, "abc", 3); }},
      {"FromChar", [](GuiString* r) { return GuiStrFromChar(r, 'a'); }},
      {"Copy", [&](GuiString* r) { return GuiStrCopy(r, abc.get()); }},
      {"Concat", [&](GuiString* r) { return GuiStrConcat(r, missing.get(), missing.get()); }},
      {"FromNumber", [](GuiString* r) { return GuiStrFromNumber(r, int32_t{42}); }},
      {"FromReal", [](GuiString* r) { return GuiStrFromReal(r, 1.5); }},
      {"FromReal huge", [](GuiString* r) { return GuiStrFromReal(r, 1e150); }},
      {"FromLongReal", [](GuiString* r) { return GuiStrFromLongReal(r, 1.5L); }},
      {"Char", [](GuiString* r) { return GuiStrChar(r, 'a'); }},
      {"Repeat", [&](GuiString* r) { return GuiStrRepeat(r, abc.get(), 2); }},
      {"Left", [&](GuiString* r) { return GuiStrLeft(r, abc.get(), 2); }},
      {"Right", [&](GuiString* r) { return GuiStrRight(r, abc.get(), 2); }},
      {"Mid", [&](GuiString* r) { return GuiStrMid(r, abc.get(), 1, 1); }},
      {"Trim", [&](GuiString* r) { return GuiStrTrim(r, padded.get()); }},
      {"Upper", [&](GuiString* r) { return GuiStrUpper(r, abc.get()); }},
      {"FromField", [&](GuiString* r) { return GuiStrFromField(r, field, 4); }},
      {"EmptyValue", [](GuiString* r) { return GuiStrEmptyValue(r); }},
  };
  for (const auto& [name, make] : cases) {
    GuiAllocFailAfter(0);
    EXPECT_EQ(Made(make), kMissing) << name;
  }
}

TEST_F(GuiStrAllocFailure, AssignmentsLoseTheOldTextButPadKeepsIt) {
  Str abc("abc"), target("old");
  GuiAllocFailAfter(0);
  GuiStrAssign(target.get(), abc.get());
  EXPECT_EQ(ValueOf(target.get()), kMissing);

  GuiAllocFailAfter(1);
  GuiStrAssignText(target.get(), "old");
  GuiStrAssignText(target.get(), "new");
  EXPECT_EQ(ValueOf(target.get()), kMissing);

  GuiAllocFailAfter(1);
  GuiStrAssignText(target.get(), "old");
  GuiStrAssignChar(target.get(), 'n');
  EXPECT_EQ(ValueOf(target.get()), kMissing);

  GuiAllocFailAfter(1);
  GuiStrAssignText(target.get(), "old");
  EXPECT_EQ(GuiStrPad(target.get(), 10), GuiStrText(target.get()));
  EXPECT_EQ(ValueOf(target.get()), "old");
}

}  // namespace
