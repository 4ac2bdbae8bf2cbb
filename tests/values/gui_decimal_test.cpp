#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "gui_alloc.h"
#include "gui_decimal.h"
#include "gui_error_report.h"
#include "gui_string.h"

namespace {

std::string TextOf(const GuiDecimal& d) {
  char* text = GuiDecToText(&d);
  std::string result = text != nullptr ? text : "<null>";
  GuiFree(text);
  return result;
}

std::string DumpOf(const GuiDecimal& d) {
  std::ostringstream out;
  GuiDecDump(&d, out);
  return out.str();
}

// A value that destroys itself at the end of its scope.
struct Dec {
  GuiDecimal v;
  Dec() { GuiDecInit(&v); }
  explicit Dec(const char* text) { GuiDecFromText(&v, text); }
  const GuiDecimal* p() const { return &v; }
  ~Dec() { GuiDecDestroy(&v, GUI_DESTROY_DIGITS); }
  Dec(const Dec&) = delete;
  Dec& operator=(const Dec&) = delete;
  std::string Text() const { return TextOf(v); }
};

using Binary = GuiDecimal* (*)(GuiDecimal*, const GuiDecimal*, const GuiDecimal*);
using Unary = GuiDecimal* (*)(GuiDecimal*, const GuiDecimal*);

std::string Apply(Binary op, const char* a, const char* b) {
  Dec x(a), y(b), r;
  op(&r.v, &x.v, &y.v);
  EXPECT_EQ(x.Text(), Dec(a).Text()) << "operand changed";
  return r.Text();
}

std::string Apply(Unary op, const char* a) {
  Dec x(a), r;
  op(&r.v, &x.v);
  return r.Text();
}

// Every value handed out must be readable: digits within the buffer, all of them "0" to "9".
void ExpectSound(const GuiDecimal& d) {
  EXPECT_LE(d.lTotal, d.lAlloc);
  EXPECT_GE(d.lDec, 0);
  EXPECT_LE(d.lDec, d.lTotal);
  EXPECT_TRUE(d.lSign == 1 || d.lSign == -1);
  for (int32_t i = 0; i < d.lTotal; ++i) EXPECT_TRUE(d.pDigits[i] >= '0' && d.pDigits[i] <= '9');
}

// ---------------------------------------------------------------------------------------------------
// Parsing and text

TEST(GuiDecParse, EntryFieldTextsToShort) {
  const struct {
    const char* text;
    int16_t value;
  } cases[] = {
      {"12", 12},   {" 12", 12},     {"+12", 12}, {"12.9", 12},   {"-3", -3},          {"abc", 0}, {"", 0},
      {"1e2", 100}, {"70000", 4464}, {"-0.5", 0}, {"-12.9", -12}, {"99999999999", -1},  // saturates at 2147483647,
                                                                                        // whose low 16 bits are all
                                                                                        // ones
  };
  for (const auto& c : cases) EXPECT_EQ(GuiDecToShort(Dec(c.text).p()), c.value) << c.text;
}

TEST(GuiDecParse, ReadsAsFarAsTheTextIsANumber) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"  -12.50", "-12.5"},
      {"007", "7"},
      {"1.2.3", "1.2"},
      {"12abc", "12"},
      {"-", "0"},
      {"-000.0500", "-0.05"},
      {"-0", "0"},
      {".5", "0.5"},
      {"\t12", "0"},
      {"1.5e3", "1500"},
      {"25e-3", "0.025"},
      {"1e+3", "1"},
      {"12E1", "120"},
      {"123.456e2", "12345.6"},
      {"1e-5", "0.00001"},
      {"5e-0002", "0.05"},
      {"0.00e5", "0"},
      {"1.2e3.4", "1200"},
  };
  for (const auto& c : cases) EXPECT_EQ(Dec(c.text).Text(), c.expected) << c.text;
  EXPECT_EQ(Dec(nullptr).Text(), "0");
}

TEST(GuiDecParse, HoldsNormalizedDigitsLeastSignificantFirst) {
  EXPECT_EQ(DumpOf(Dec("12.5").v), "(pDigits=521, lTotal=3, lDec=1, lAlloc=10, lSign=1)");
  EXPECT_EQ(DumpOf(Dec("0.050").v), "(pDigits=50, lTotal=2, lDec=2, lAlloc=10, lSign=1)");
  EXPECT_EQ(DumpOf(Dec("100").v), "(pDigits=001, lTotal=3, lDec=0, lAlloc=10, lSign=1)");
  EXPECT_EQ(DumpOf(Dec("-0.0").v), "(pDigits=, lTotal=0, lDec=0, lAlloc=10, lSign=1)");
  Dec zero;
  EXPECT_EQ(DumpOf(zero.v), "(pDigits=, lTotal=0, lDec=0, lAlloc=0, lSign=1)");
  // The buffer grows by ten bytes as the digits come in.
  EXPECT_EQ(Dec("12345678901").v.lAlloc, 20);
  int32_t total = 0, decimals = 0;
  GuiDecScale(Dec("-1.25").p(), &total, &decimals);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(decimals, 2);
}

TEST(GuiDecParse, ExponentMagnitudeIsCapped) {
  Dec huge("1e99999999999999999999");
  EXPECT_EQ(huge.v.lTotal, GUI_DEC_MAX_EXPONENT + 1);
  EXPECT_EQ(huge.v.lDec, 0);
  EXPECT_EQ(huge.Text().substr(0, 3), "100");
  Dec tiny("-1e-99999999");
  EXPECT_EQ(tiny.v.lDec, GUI_DEC_MAX_EXPONENT);
  EXPECT_EQ(tiny.v.lSign, -1);
}

TEST(GuiDecParse, AssignTextReplacesTheValue) {
  Dec d("123456789012345");
  GuiDecAssignText(&d.v, "-4.5");
  EXPECT_EQ(d.Text(), "-4.5");
  GuiDecAssignText(&d.v, nullptr);
  EXPECT_EQ(d.Text(), "0");
}

TEST(GuiDecParse, FromIntegers) {
  Dec a, b, c;
  GuiDecFromLong(&a.v, INT32_MIN);
  GuiDecFromShort(&b.v, -32768);
  GuiDecFromLong(&c.v, 0);
  EXPECT_EQ(a.Text(), "-2147483648");
  EXPECT_EQ(b.Text(), "-32768");
  EXPECT_EQ(c.Text(), "0");
  EXPECT_EQ(GuiDecToLong(&a.v), INT32_MIN);
}

TEST(GuiDecParse, FromRealsIsTheExactBinaryValue) {
  Dec half, tenth, tenthF;
  GuiDecFromReal(&half.v, 0.5);
  GuiDecFromReal(&tenth.v, 0.1);
  GuiDecFromReal(&tenthF.v, 0.1f);
  EXPECT_EQ(half.Text(), "0.5");
  EXPECT_EQ(tenth.Text(), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(tenthF.Text(), "0.100000001490116119384765625");
  // Long exponents still fit the work area (fewer digits, never a cut-off exponent).
  for (long double value : {1e300L, -1e300L, 1e-300L, -3.5e4000L, 1e-4900L}) {
    Dec d;
    GuiDecFromLongReal(&d.v, value);
    EXPECT_EQ(GuiDecToLongReal(&d.v), value);
  }
  Dec big;
  GuiDecFromReal(&big.v, -1e300);
  EXPECT_EQ(big.Text().size(), 302u);
  for (double odd : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    Dec d;
    GuiDecFromReal(&d.v, odd);
    EXPECT_EQ(d.Text(), "0");
  }
}

// ---------------------------------------------------------------------------------------------------
// Conversions out

TEST(GuiDecFormat, IntegerConversionsTruncateAndSaturate) {
  EXPECT_EQ(GuiDecToLong(Dec("2147483647.9").p()), INT32_MAX);
  EXPECT_EQ(GuiDecToLong(Dec("2147483648").p()), INT32_MAX);
  EXPECT_EQ(GuiDecToLong(Dec("-99999999999999999999999").p()), INT32_MIN);
  EXPECT_EQ(GuiDecToLong(Dec("-7.99").p()), -7);
  EXPECT_EQ(GuiDecToShort(Dec("-32769").p()), 32767);
}

TEST(GuiDecFormat, RealsAreTheNearestValue) {
  const struct {
    const char* text;
    long double value;
  } cases[] = {
      {"1500", 1500.0L}, {"0.005", 0.005L},           {"12.5", 12.5L},     {"-0.05", -0.05L},
      {"0", 0.0L},       {"-1200.0625", -1200.0625L}, {"3e-400", 3e-400L},
  };
  for (const auto& c : cases) {
    Dec d(c.text);
    EXPECT_EQ(GuiDecToLongReal(&d.v), c.value) << c.text;
    EXPECT_EQ(GuiDecToReal(&d.v), static_cast<double>(c.value)) << c.text;
    EXPECT_EQ(GuiDecToFloat(&d.v), static_cast<float>(c.value)) << c.text;
  }
  // A rounded value keeps its trailing zeros; they do not scale it.
  Dec rounded("1.004");
  GuiDecRound(&rounded.v, 2);
  EXPECT_EQ(rounded.Text(), "1.00");
  EXPECT_EQ(GuiDecToReal(&rounded.v), 1.0);
}

TEST(GuiDecFormat, ToStringGivesTheText) {
  GuiString s;
  GuiDecToString(&s, Dec("-000.0500").p());
  EXPECT_STREQ(GuiStrText(&s), "-0.05");
  GuiStrDestroy(&s, GUI_DESTROY_TEXT);
}

// ---------------------------------------------------------------------------------------------------
// Lifetime

TEST(GuiDecLifetime, CopiesOwnTheirDigits) {
  Dec original("-98.76");
  Dec copy;
  GuiDecCopy(&copy.v, &original.v);
  EXPECT_NE(copy.v.pDigits, original.v.pDigits);
  GuiDecAssignText(&original.v, "1");
  EXPECT_EQ(copy.Text(), "-98.76");

  Dec target("5555555555555");
  GuiDecAssign(&target.v, &copy.v);
  EXPECT_EQ(DumpOf(target.v), DumpOf(copy.v));
  GuiDecAssign(&target.v, &target.v);
  EXPECT_EQ(target.Text(), "-98.76");
}

TEST(GuiDecLifetime, HeapValueIsReleasedWithItsDigits) {
  auto* d = static_cast<GuiDecimal*>(GuiAlloc(sizeof(GuiDecimal)));
  ASSERT_NE(d, nullptr);
  GuiDecFromText(d, "3.25");
  GuiDecDestroy(d, GUI_DESTROY_DIGITS | GUI_DESTROY_SELF);  // the leak checker sees anything left
}

TEST(GuiDecLifetime, SharedZeroHandsOutIndependentCopies) {
  Dec a, b;
  GuiDecZero(&a.v);
  GuiDecZero(&b.v);
  EXPECT_EQ(DumpOf(a.v), "(pDigits=, lTotal=0, lDec=0, lAlloc=0, lSign=1)");
  GuiDecAssignText(&a.v, "7");
  EXPECT_EQ(b.Text(), "0");
  Dec c;
  GuiDecZero(&c.v);
  EXPECT_EQ(c.Text(), "0");
}

// ---------------------------------------------------------------------------------------------------
// Arithmetic

TEST(GuiDecArith, SumsDifferencesAndProductsAreExact) {
  const struct {
    Binary op;
    const char* a;
    const char* b;
    const char* expected;
  } cases[] = {
      {GuiDecAdd, "0.1", "0.2", "0.3"},
      {GuiDecSub, "-5", "-3", "-2"},
      {GuiDecSub, "-3", "-5", "2"},
      {GuiDecSub, "3", "5", "-2"},
      {GuiDecAdd, "999.99", "0.01", "1000"},
      {GuiDecAdd, "1.5", "-1.5", "0"},
      {GuiDecAdd, "-0.25", "0.2", "-0.05"},
      {GuiDecAdd, "-7", "-0.125", "-7.125"},
      {GuiDecSub, "1000", "0.001", "999.999"},
      {GuiDecSub, "0", "4.5", "-4.5"},
      {GuiDecMul, "12.34", "-0.5", "-6.17"},
      {GuiDecMul, "0", "-5", "0"},
      {GuiDecMul, "99", "99", "9801"},
      {GuiDecMul, "-1.10", "-10", "11"},
      {GuiDecMul, "0.05", "0.02", "0.001"},
      {GuiDecMul, "123456789012345678901234567890", "987654321", "121932631124828532112482853211126352690"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Apply(c.op, c.a, c.b), c.expected) << c.a << " " << c.b;
  }
}

TEST(GuiDecArith, QuotientsAreTruncatedAfterElevenExtraDigits) {
  const struct {
    const char* a;
    const char* b;
    const char* expected;
  } cases[] = {
      {"1", "3", "0.33333333333"},
      {"2", "3", "0.66666666666"},
      {"10", "3", "3.33333333333"},
      {"2", "0.3", "6.6666666666"},
      {"-7", "2", "-3.5"},
      {"7", "-0.05", "-140"},
      {"1", "3000", "0.00033333333333"},
      {"0.5", "4", "0.125"},
      {"0", "7", "0"},
      {"123456789012345678901234567890", "7", "17636684144620811271604938270"},
      // A quotient whose point would lie beyond its digits gets zeros at its low end.
      {"1", "0.000000000000000000001", "1000000000000000000000"},
      {"-1.5", "0.000000000000000000001", "-1500000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Apply(GuiDecDiv, c.a, c.b), c.expected) << c.a << " / " << c.b;

  Dec third, back;
  GuiDecDiv(&third.v, Dec("1").p(), Dec("3").p());
  GuiDecMul(&back.v, &third.v, Dec("3").p());
  EXPECT_EQ(back.Text(), "0.99999999999");
}

// The long division against the identity it must satisfy: 0 <= a - q*b < b * 10^-11 for positive
// integers, over many digit patterns (the divisor-add-back step included).
TEST(GuiDecArith, LongDivisionLeavesATruncationRemainder) {
  uint64_t state = 12345;
  auto next = [&state](uint64_t bound) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % bound;
  };
  auto randomDigits = [&](int maxLength) {
    std::string text(1 + next(static_cast<uint64_t>(maxLength)), '0');
    for (char& c : text) c = static_cast<char>('0' + next(10));
    text[0] = static_cast<char>('1' + next(9));
    if (next(3) == 0) text.assign(text.size(), '9');
    return text;
  };
  Dec ulp("1e-11");
  for (int i = 0; i < 300; ++i) {
    const std::string a = randomDigits(40);
    const std::string b = randomDigits(25);
    Dec x(a.c_str()), y(b.c_str()), q, product, remainder, bound;
    GuiDecDiv(&q.v, &x.v, &y.v);
    GuiDecMul(&product.v, &q.v, &y.v);
    GuiDecSub(&remainder.v, &x.v, &product.v);
    GuiDecMul(&bound.v, &y.v, &ulp.v);
    EXPECT_GE(remainder.v, Dec("0").v) << a << " / " << b << " = " << q.Text();
    EXPECT_LT(remainder.v, bound.v) << a << " / " << b << " = " << q.Text();
  }
}

TEST(GuiDecArith, RemainderHasTheDividendsSign) {
  const struct {
    const char* a;
    const char* b;
    const char* expected;
  } cases[] = {
      {"7", "2", "1"}, {"-7", "2", "-1"}, {"7.5", "2", "1.5"},      {"7", "-2", "1"},
      {"1", "3", "1"}, {"-6", "3", "0"},  {"10.25", "0.1", "0.05"}, {"123456789012345678901234567890", "97", "52"},
  };
  for (const auto& c : cases) EXPECT_EQ(Apply(GuiDecMod, c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

TEST(GuiDecArith, DivisionByZeroIsReportedAndGoesOn) {
  const std::string report = "Runtime Error\nErrCode: 00000002\nSubCode: 00000000 \nCause: Divide by zero.\n";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Apply(GuiDecDiv, "5", "0"), "0");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), report);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Apply(GuiDecMod, "-5.5", "0.00"), "-5.5");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), report);
}

// The runtime installs its box as the reporter; null puts the standard-error report back.
TEST(GuiDecArith, DivisionByZeroGoesToTheInstalledReporter) {
  static std::vector<int32_t> reported;
  reported.clear();
  const GuiErrorReporter standardError = GuiSetErrorReporter([](int32_t code, uint32_t subCode, const char* detail) {
    EXPECT_EQ(subCode, 0u);
    EXPECT_EQ(detail, nullptr);
    reported.push_back(code);
    return int32_t{0};
  });
  testing::internal::CaptureStderr();
  EXPECT_EQ(Apply(GuiDecMod, "5", "0"), "5");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(reported, std::vector<int32_t>{GUIERR_DIVIDE_BY_ZERO});
  EXPECT_NE(GuiSetErrorReporter(nullptr), standardError);
  EXPECT_EQ(GuiSetErrorReporter(nullptr), standardError);
}

TEST(GuiDecArith, OperandsMayBeTheResultOrEachOther) {
  Dec x("1.5"), y("-4");
  GuiDecAdd(&x.v, &x.v, &x.v);
  EXPECT_EQ(x.Text(), "3");
  GuiDecMul(&x.v, &x.v, &y.v);
  EXPECT_EQ(x.Text(), "-12");
  GuiDecDiv(&y.v, &x.v, &y.v);
  EXPECT_EQ(y.Text(), "3");
  GuiDecSub(&y.v, &y.v, &y.v);
  EXPECT_EQ(DumpOf(y.v), "(pDigits=, lTotal=0, lDec=0, lAlloc=0, lSign=1)");
  GuiDecNeg(&x.v, &x.v);
  EXPECT_EQ(x.Text(), "12");
}

// ---------------------------------------------------------------------------------------------------
// Parts and rounding

TEST(GuiDecParts, SignIntegerFractionFloorAndCeiling) {
  const struct {
    const char* a;
    const char* neg;
    const char* abs;
    const char* whole;
    const char* fraction;
    const char* floor;
    const char* ceil;
  } cases[] = {
      {"12.5", "-12.5", "12.5", "12", "0.5", "12", "13"},
      {"-12.5", "12.5", "12.5", "-12", "-0.5", "-13", "-12"},
      {"-0.5", "0.5", "0.5", "0", "-0.5", "-1", "0"},
      {"0.05", "-0.05", "0.05", "0", "0.05", "0", "1"},
      {"-7", "7", "7", "-7", "0", "-7", "-7"},
      {"99.9", "-99.9", "99.9", "99", "0.9", "99", "100"},
      {"0", "0", "0", "0", "0", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Apply(GuiDecNeg, c.a), c.neg) << c.a;
    EXPECT_EQ(Apply(GuiDecAbs, c.a), c.abs) << c.a;
    EXPECT_EQ(Apply(GuiDecIntPart, c.a), c.whole) << c.a;
    EXPECT_EQ(Apply(GuiDecFracPart, c.a), c.fraction) << c.a;
    EXPECT_EQ(Apply(GuiDecFloor, c.a), c.floor) << c.a;
    EXPECT_EQ(Apply(GuiDecCeil, c.a), c.ceil) << c.a;
  }
  // Zero results are positive, so they equal zero in every respect.
  Dec negatedZero, wholeOfHalf, ceilingOfHalf;
  GuiDecNeg(&negatedZero.v, Dec("0").p());
  GuiDecIntPart(&wholeOfHalf.v, Dec("-0.5").p());
  GuiDecCeil(&ceilingOfHalf.v, Dec("-0.5").p());
  for (const Dec* zero : {&negatedZero, &wholeOfHalf, &ceilingOfHalf}) {
    EXPECT_EQ(zero->v.lSign, 1);
    EXPECT_EQ(zero->v, Dec("0").v);
  }
}

TEST(GuiDecParts, RoundingKeepsTheAskedDecimals) {
  const struct {
    const char* a;
    int32_t decimals;
    const char* expected;
  } cases[] = {
      {"0.96", 1, "1.0"},   {"0.5", 0, "1"},     {"-2.5", 0, "-3"},   {"1.2345", 2, "1.23"},
      {"1.235", 2, "1.24"}, {"9.99", 1, "10.0"}, {"0.05", 1, "0.1"},  {"0.04", 1, "0.0"},
      {"1.5", 3, "1.5"},    {"1.5", -1, "1.5"},  {"199.5", 0, "200"}, {"0.4", 0, "0"},
  };
  for (const auto& c : cases) {
    Dec d(c.a);
    GuiDecRound(&d.v, c.decimals);
    EXPECT_EQ(d.Text(), c.expected) << c.a << " to " << c.decimals;
    ExpectSound(d.v);
  }
  // A rounded value compares by its value, trailing zeros or not.
  Dec rounded("2.996");
  GuiDecRound(&rounded.v, 2);
  EXPECT_EQ(rounded.v, Dec("3").v);
}

// ---------------------------------------------------------------------------------------------------
// Comparison

TEST(GuiDecCompare, OrdersValues) {
  const char* ascending[] = {"-10",  "-1.5", "-1.05", "-1",   "-0.5", "-0.05", "0",
                             "0.05", "0.5",  "1",     "1.05", "1.5",  "10",    "100.001"};
  const int count = sizeof ascending / sizeof ascending[0];
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      Dec l(ascending[i]), r(ascending[j]);
      const int32_t order = GuiDecCompare(&l.v, &r.v);
      EXPECT_EQ(order < 0, i < j) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(order == 0, i == j) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(l.v < r.v, i < j);
      EXPECT_EQ(l.v <= r.v, i <= j);
      EXPECT_EQ(l.v > r.v, i > j);
      EXPECT_EQ(l.v >= r.v, i >= j);
      EXPECT_EQ(l.v == r.v, i == j);
      EXPECT_EQ(l.v != r.v, i != j);
    }
  }
  EXPECT_TRUE(Dec("1.10").v == Dec("1.1").v);
  EXPECT_TRUE(Dec("-0").v == Dec("0").v);
}

// ---------------------------------------------------------------------------------------------------
// Zoned fields

std::vector<unsigned> Zoned(const char* text, int32_t digits, int32_t decimals) {
  std::vector<unsigned char> field(static_cast<std::size_t>(digits) + 1, 0xAA);
  EXPECT_EQ(GuiDecToZoned(field.data(), digits, decimals, Dec(text).p()), field.data());
  EXPECT_EQ(field.back(), 0xAA) << "wrote past the field";
  return {field.begin(), field.end() - 1};
}

TEST(GuiDecZoned, WritesRoundedDigitsWithSignZone) {
  using Bytes = std::vector<unsigned>;
  EXPECT_EQ(Zoned("12.345", 5, 2), (Bytes{0xF0, 0xF1, 0xF2, 0xF3, 0xF5}));
  EXPECT_EQ(Zoned("-12.3", 4, 2), (Bytes{0xF1, 0xF2, 0xF3, 0xD0}));
  EXPECT_EQ(Zoned("123456", 3, 0), (Bytes{0xF4, 0xF5, 0xF6}));
  EXPECT_EQ(Zoned("0.5", 3, 0), (Bytes{0xF0, 0xF0, 0xF1}));
  EXPECT_EQ(Zoned("0", 2, 1), (Bytes{0xF0, 0xF0}));
  EXPECT_EQ(Zoned("-7", 1, 0), (Bytes{0xD7}));
}

TEST(GuiDecZoned, ReadsDigitsSignAndDecimals) {
  const unsigned char negative[] = {0xF0, 0xF1, 0xF2, 0xD5};
  const unsigned char positive[] = {0xF9, 0xF0, 0xF0};
  const unsigned char notDigits[] = {0xFA, 0xF3};
  Dec a, b, c, d;
  GuiDecFromZoned(&a.v, negative, 4, 2);
  GuiDecFromZoned(&b.v, positive, 3, 1);
  GuiDecFromZoned(&c.v, notDigits, 2, 0);
  GuiDecFromZoned(&d.v, positive, 3, 7);  // more decimals than digits: all of them after the point
  EXPECT_EQ(a.Text(), "-1.25");
  EXPECT_EQ(b.Text(), "90");
  EXPECT_EQ(c.Text(), "3");
  EXPECT_EQ(d.Text(), "0.9");

  unsigned char field[6];
  Dec back;
  GuiDecToZoned(field, 6, 3, Dec("-42.125").p());
  GuiDecFromZoned(&back.v, field, 6, 3);
  EXPECT_EQ(back.Text(), "-42.125");
}

// ---------------------------------------------------------------------------------------------------
// Streams

TEST(GuiDecStream, ReadsOneWordAtATime) {
  std::istringstream in("  12.5\t-3\nabc ");
  Dec d("9");
  const char* expected[] = {"12.5", "-3", "0"};
  for (const char* text : expected) {
    ASSERT_TRUE(GuiDecRead(&d.v, in));
    EXPECT_EQ(d.Text(), text);
  }
  GuiDecAssignText(&d.v, "8");
  EXPECT_FALSE(GuiDecRead(&d.v, in));
  EXPECT_EQ(d.Text(), "8");

  std::istringstream longWord(std::string(300, '7'));
  GuiDecRead(&d.v, longWord);
  EXPECT_EQ(d.Text(), std::string(255, '7'));
}

// ---------------------------------------------------------------------------------------------------
// Allocation failures

class GuiDecNoMemory : public testing::Test {
 protected:
  void TearDown() override { GuiAllocFailAfter(-1); }
  static constexpr const char* kReport =
      "Runtime Error\nErrCode: 00000001\nSubCode: 00000000 \nCause: Out of memory.\n";
};

TEST_F(GuiDecNoMemory, ReportsAndLeavesUsableValues) {
  Dec valid("-12.5");
  GuiAllocFailAfter(0);
  testing::internal::CaptureStderr();
  Dec parsed("12");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kReport);
  EXPECT_EQ(DumpOf(parsed.v), "(pDigits=, lTotal=0, lDec=0, lAlloc=0, lSign=1)");

  testing::internal::CaptureStderr();
  EXPECT_EQ(GuiDecToShort(&valid.v), 0);
  EXPECT_EQ(GuiDecToLong(&valid.v), 0);
  EXPECT_EQ(GuiDecToReal(&valid.v), 0.0);
  EXPECT_EQ(GuiDecToText(&valid.v), nullptr);
  Dec copy;
  GuiDecCopy(&copy.v, &valid.v);
  Dec sum;
  GuiDecAdd(&sum.v, &valid.v, &valid.v);
  const std::string reports = testing::internal::GetCapturedStderr();
  std::string expected;
  for (int i = 0; i < 6; ++i) expected += kReport;
  EXPECT_EQ(reports, expected);
  ExpectSound(copy.v);
  ExpectSound(sum.v);
  GuiAllocFailAfter(-1);
  EXPECT_EQ(copy.Text(), "0");
  EXPECT_EQ(valid.Text(), "-12.5");
}

TEST_F(GuiDecNoMemory, ParseStopsAtTheDigitThatFindsNoRoom) {
  GuiAllocFailAfter(1);  // the first 10-byte buffer, but not its growth
  testing::internal::CaptureStderr();
  Dec d("1234567890123456.75");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kReport);
  GuiAllocFailAfter(-1);
  EXPECT_EQ(d.Text(), "1234567890");
}

// Every operation, with its n-th allocation failing: values stay sound and nothing leaks.
TEST_F(GuiDecNoMemory, EveryFailurePointIsSafe) {
  const std::function<void()> steps[] = {
      [] {
        Dec a("-123456789012.345"), b("0.0007"), r;
        for (Binary op : {GuiDecAdd, GuiDecSub, GuiDecMul, GuiDecDiv, GuiDecMod}) {
          op(&r.v, &a.v, &b.v);
          ExpectSound(r.v);
          GuiDecDestroy(&r.v, GUI_DESTROY_DIGITS);
        }
        for (Unary op : {GuiDecNeg, GuiDecAbs, GuiDecIntPart, GuiDecFracPart, GuiDecFloor, GuiDecCeil}) {
          op(&r.v, &a.v);
          ExpectSound(r.v);
          GuiDecDestroy(&r.v, GUI_DESTROY_DIGITS);
        }
      },
      [] {
        Dec a("99.996"), zoned, real;
        GuiDecRound(&a.v, 2);
        ExpectSound(a.v);
        unsigned char field[8];
        GuiDecToZoned(field, 8, 4, &a.v);
        GuiDecFromZoned(&zoned.v, field, 8, 4);
        ExpectSound(zoned.v);
        GuiDecFromLongReal(&real.v, 1e-30L);
        ExpectSound(real.v);
        GuiString s;
        GuiDecToString(&s, &a.v);
        GuiStrDestroy(&s, GUI_DESTROY_TEXT);
        GuiDecToLongReal(&a.v);
      },
  };
  for (const auto& step : steps) {
    for (long n = 0; n < 40; ++n) {
      GuiAllocFailAfter(n);
      testing::internal::CaptureStderr();
      step();
      testing::internal::GetCapturedStderr();
      GuiAllocFailAfter(-1);
    }
  }
}

}  // namespace
