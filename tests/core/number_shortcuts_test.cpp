// The quick ways of writing and reading numbers against the long way (the
// full decimal expansion, the general parser): the same bytes and the same
// bits for every value and text, ties, carries and the edges of each
// shortcut included.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"

namespace vk {
namespace {

// Every precision 1..15 and every decimals 0..22 the program writes with,
// and a few precisions beyond.
constexpr int kMaxPrecision = 20;
constexpr int kMaxDecimals = 22;

double Pow10(int n) { return std::pow(10.0, n); }

// Checks every way of writing `value` against the long way; returns the
// number of mismatches reported (at most a few, so a fault does not drown
// the log).
int ExpectSameTexts(double value, int maxPrecision = kMaxPrecision) {
  int failures = 0;
  for (int p = 1; p <= maxPrecision; ++p) {
    for (int n = 0; n <= kMaxDecimals; ++n) {
      const std::string expected = FormatFixedLongWay(value, p, n);
      const std::string fixed = FormatFixed(value, p, n);
      std::string appended = "|";
      AppendFixed(appended, value, p, n);
      if (fixed != expected || appended != "|" + expected) {
        ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << " (" << value << ") F(" << p << ", " << n
                      << "): long way \"" << expected << "\", FormatFixed \"" << fixed << "\", AppendFixed \""
                      << appended.substr(1) << "\"";
        if (++failures == 3) return failures;
      }
    }
  }
  const std::string general = FormatGeneralLongWay(value);
  std::string appended = "|";
  AppendGeneral(appended, value);
  if (FormatGeneral(value) != general || appended != "|" + general) {
    ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << " general: long way \"" << general
                  << "\", FormatGeneral \"" << FormatGeneral(value) << "\", AppendGeneral \"" << appended.substr(1)
                  << "\"";
    ++failures;
  }
  return failures;
}

TEST(NumberShortcuts, TextsOfTrickyValuesAreTheLongWays) {
  std::vector<double> values = {
      0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, -0.375, 1.005, 2.675, 0.005, 0.045, 0.1, 0.2, 0.3, 1.0 / 3, -2.0 / 3,
      0.0834, 12345.678, 123456.789, 1234567.891, 0.1234567891, 0.000123456789,
      // carries that add a digit, in the integer part and behind the point
      0.999, 0.9999999999999999, 99.96, 9.995, 9999999.4, 9999999.5, 99999999.5, 999999999999999.4,
      999999999999999.5, 9.999999999999999e-6, 9.99999999999995e-6, 1e-5, 0.00001000000000000005,
      // where the shortcuts' numbers end: 10^15, 2^52, 2^53, 2^64, 10^19, 10^20
      1e15, 1e15 - 1, 1e15 + 2, 4503599627370495.5, 4503599627370496.0, 9007199254740992.0, 9007199254740994.0,
      1e19, 1e19 - 2048, 18446744073709549568.0, 18446744073709551616.0, 1e20, 1e21, 1e22, 1e23,
      // halves at the finest decimals, where the exact product needs 105 bits
      0.5e-22, 1.5e-22, 4.9999999999999996e-23, 5.0000000000000004e-23, 9.5e-22, 1e-22, 2.5e-21, 5e-24,
      // the smallest and largest doubles
      std::numeric_limits<double>::denorm_min(), DBL_MIN, -DBL_MIN, DBL_MAX, -DBL_MAX, 1e308, 1e-300,
      // not numbers at all
      std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL};
  // Each half of the last decimal, and a unit in the last place on either side.
  for (int n = 0; n <= kMaxDecimals; ++n) {
    for (const double whole : {0.0, 1.0, 2.0, 7.0, 12.0, 99.0, 12345.0, 9999999.0}) {
      const double half = (whole + 0.5) / Pow10(n);
      values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half});
    }
  }
  // Halves that are exact in binary, at every scale where they still are.
  for (int k = 1; k <= 60; ++k) {
    const double half = std::ldexp(1.0, -k);
    values.insert(values.end(), {half, 3 * half, 1 + half, 1000 + 5 * half, std::ldexp(1.0, 52 - k) + 0.5});
  }
  int failures = 0;
  for (const double v : values) {
    failures += ExpectSameTexts(v);
    if (failures >= 10) FAIL() << "more mismatches not shown";
  }
}

// Values of many magnitudes, plain and just beside a rounding tie, each
// written at every precision and number of decimals.
TEST(NumberShortcuts, TextsOverASweepOfValuesAreTheLongWays) {
  std::mt19937_64 random(3636);
  std::uniform_real_distribution<double> exponent(-25, 21), unit(0, 1);
  std::uniform_int_distribution<int> decimals(0, kMaxDecimals), ulps(-3, 3), ticks(0, 4096);
  std::uniform_int_distribution<std::uint64_t> bits;
  int failures = 0;
  for (int i = 0; i < 3000; ++i) {
    double v = 0;
    switch (i % 5) {
      case 0:  // any magnitude
        v = std::pow(10.0, exponent(random));
        break;
      case 1: {  // beside a half of the n-th decimal
        const int n = decimals(random);
        const double scaled = std::floor(std::pow(10.0, exponent(random) / 2 + 4) * unit(random));
        v = (scaled + 0.5) / Pow10(n);
        for (int k = ulps(random); k != 0; k += k < 0 ? 1 : -1) v = std::nextafter(v, k < 0 ? 0.0 : 1e300);
        break;
      }
      case 2:  // on a binary grid, where halves are exact
        v = std::floor(std::pow(10.0, exponent(random) / 3 + 3)) + ticks(random) / 4096.0;
        break;
      case 3:  // a result rounded to a few decimals, as calculations make them
        v = std::round(std::pow(10.0, exponent(random) / 3 + 2) * 1000) / 1000;
        break;
      default: {  // any double at all
        const std::uint64_t b = bits(random);
        std::memcpy(&v, &b, sizeof v);
        break;
      }
    }
    if (i % 3 == 0) v = -v;
    failures += ExpectSameTexts(v);
    if (failures >= 10) FAIL() << "more mismatches not shown";
  }
}

// Reading a text gives the general parser's verdict and, where it is a
// number, its value to the last bit.
void ExpectSameReading(const std::string& text) {
  double expected = -1, got = -2;
  const bool number = TryStrToFloatLongWay(text, expected);
  ASSERT_EQ(TryStrToFloat(text, got), number) << "\"" << text << "\"";
  if (!number) {
    ASSERT_EQ(got, -2) << "\"" << text << "\": a refused text leaves the value as it was";
    ASSERT_THROW(StrToFloat(text), ConversionError) << "\"" << text << "\"";
    return;
  }
  ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "\"" << text << "\": " << got << " vs " << expected;
  const double strict = StrToFloat(text);
  ASSERT_EQ(std::memcmp(&strict, &expected, sizeof strict), 0) << "\"" << text << "\"";
  const double input = InputToFloat(text);
  ASSERT_EQ(std::memcmp(&input, &expected, sizeof input), 0) << "\"" << text << "\"";
}

TEST(NumberShortcuts, ReadingTakesTheGeneralParsersVerdictAndValue) {
  for (const char* text :
       {"", " ", "-", "+", ".", "-.", "1.", ".5", "-.5", "+1", "+-1", "--1", "1e5", "1E5", "1e", "1e+", "1.5e-3",
        "12e", "1,5", "1 5", " 1 ", "  -0.25  ", "\t1", "1\t", "0x10", "nan", "inf", "1.2.3", "1..2", "-0", "-0.0",
        "000000000000000001.5", "123456789012345", "1234567890123456", "12345678901234567890", "0.000000000000001",
        "0.0000000000000001", "9007199254740993", "900719925474099.3", "99999999999999.95", "1e400", "-1e400",
        "1e-400", "0e-400", "4.9e-324", "2.5e-324", "1.7976931348623157e308", "1.7976931348623159e308", "1.005",
        "2.675", "0.1", "0.3", "-12.50", "1000", "3.14159265358979", "0.123456789012345"})
    ExpectSameReading(text);

  // Texts of the program's own numbers, and of digits, points, signs,
  // exponents, blanks and stray characters in any order.
  std::mt19937_64 random(3637);
  std::uniform_real_distribution<double> exponent(-8, 16);
  std::uniform_int_distribution<int> length(0, 20), precision(1, 15), decimals(0, kMaxDecimals), pick(0, 99);
  for (int i = 0; i < 20000; ++i) {
    const double v = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
    ExpectSameReading(FormatFixed(v, precision(random), decimals(random)));
    ExpectSameReading(FormatGeneral(v));
  }
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) {
      const int c = pick(random);
      text += c < 70 ? static_cast<char>('0' + c % 10)
              : c < 80 ? '.'
              : c < 85 ? '-'
              : c < 88 ? '+'
              : c < 92 ? ' '
              : c < 95 ? 'e'
              : c < 97 ? ','
              : c < 98 ? 'E'
                       : '\t';
    }
    ExpectSameReading(text);
  }
}

// The number a fixed text reads as is StrToFloat of the text, to the bit (a
// rounding to zero reads as +0), for values on and beside the halves between
// the last decimals, where a scaled product rounds on its own, and beyond the
// magnitudes where the decimals are the coarser rounding; TryShownFixed gives
// the same number, and false where ShownFixed throws.
TEST(NumberShortcuts, AShownFixedNumberIsItsTextRead) {
  const struct {
    int precision, decimals;
  } formats[] = {{15, 0}, {15, 2}, {10, 2}, {15, 3}, {6, 1}, {15, 15}};
  for (const auto& f : formats) {
    auto expectAsText = [&](double value) {
      const double text = StrToFloat(FormatFixed(value, f.precision, f.decimals));
      const double shown = ShownFixed(value, f.precision, f.decimals);
      EXPECT_EQ(shown, text) << FormatGeneral(value) << " F(" << f.precision << ", " << f.decimals << ")";
      EXPECT_EQ(std::signbit(shown), std::signbit(text)) << FormatGeneral(value);
      double tried = NAN;
      EXPECT_TRUE(TryShownFixed(value, f.precision, f.decimals, tried)) << FormatGeneral(value);
      EXPECT_EQ(tried, text) << FormatGeneral(value) << " F(" << f.precision << ", " << f.decimals << ")";
      EXPECT_EQ(std::signbit(tried), std::signbit(text)) << FormatGeneral(value);
    };
    for (double v : {0.0, -0.0, -0.001, -0.005, 0.005, 1.005, 0.285, 2.675, 1.115, 123.455, -123.455, 8.345, 0.5, -0.5,
                     2.5, 1e-300, -1e-300, 4.99999999999e12, 5e12, 5.000000000001e12, -7.5e12, 1.2345678901234567e15,
                     3e20})
      expectAsText(v);
    const double unit = std::pow(10.0, -f.decimals);
    for (int k = -3000; k <= 3000; ++k) {
      const double half = (k + 0.5) * unit;
      for (double v = std::nextafter(half, -1e9), n = 0; n < 5; ++n, v = std::nextafter(v, 1e9)) expectAsText(v);
      for (double m : {1.0, 1e3, 1e6, 1e9}) expectAsText(half * m);
    }
    for (double v : {NAN, INFINITY, -INFINITY}) {
      EXPECT_THROW(ShownFixed(v, f.precision, f.decimals), ConversionError);
      double tried = 0;
      EXPECT_FALSE(TryShownFixed(v, f.precision, f.decimals, tried)) << v;
    }
  }
}

// The number a general text reads as is its long-way text read by the
// general parser, to the bit (zero reads as +0): on and beside the halves of
// the fifteenth digit, across the magnitudes where the text changes form,
// for very large and very small values, and for random doubles. A value that
// is not finite has no number.
TEST(NumberShortcuts, AShownGeneralNumberIsItsTextRead) {
  int failures = 0;
  auto expectAsText = [&failures](double value) {
    if (failures >= 5) return;
    double text = 0;
    ASSERT_TRUE(TryStrToFloatLongWay(FormatGeneralLongWay(value), text)) << FormatGeneralLongWay(value);
    const double shown = ShownGeneral(value);
    if (std::memcmp(&shown, &text, sizeof text) != 0) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << value << " shows " << FormatGeneralLongWay(value) << ", read as " << text
                    << ", ShownGeneral " << shown;
    }
  };
  for (double v : {0.0, -0.0, 0.1 + 0.2, 1.0 / 3, -2.0 / 3, 1e-5, 9.999999999999999e-6, 1e-6, 123456789012345.6,
                   99999999999999.99, 999999999999999.0, 1e15, 1e16, 1e20, -1e20, 1e-300, 5e-324, DBL_MAX, -DBL_MAX,
                   DBL_MIN, 0.1234567890123455, 0.99999999999999995, 1.0000000000000005})
    expectAsText(v);
  // The halves of the fifteenth digit, at magnitudes from 1e-6 to 1e16.
  for (int e = -6; e <= 16; ++e) {
    for (std::uint64_t m : {100000000000000ULL, 123456789012345ULL, 500000000000000ULL, 999999999999999ULL}) {
      const double half = (static_cast<double>(m) + 0.5) * Pow10(e - 14);
      for (double v = std::nextafter(half, 0.0), n = 0; n < 3; ++n, v = std::nextafter(v, 1e300)) {
        expectAsText(v);
        expectAsText(-v);
      }
    }
  }
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) expectAsText(v);
    // The magnitudes results have.
    expectAsText(std::ldexp(static_cast<double>(random() >> 11), -53) * Pow10(static_cast<int>(random() % 14) - 4));
  }
  for (double v : {NAN, INFINITY, -INFINITY}) EXPECT_TRUE(std::isnan(ShownGeneral(v))) << v;
}

// The fixed text of a general text's number, made without the general text
// where no rounding boundary lies close, is the one made of that number: on
// and beside the halves of the shown decimal, where the two part, for the
// decimals the rows use.
TEST(NumberShortcuts, TheFixedTextOfAGeneralTextsNumberIsMadeOfThatNumber) {
  int failures = 0;
  auto expectSame = [&failures](double value, int decimals) {
    if (failures >= 5) return;
    std::string text = "|";
    AppendFixedOfGeneral(text, value, 10, decimals);
    const std::string expected = "|" + FormatFixedLongWay(ShownGeneral(value), 10, decimals);
    if (text != expected) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << value << " F(10, " << decimals << "): " << text << ", expected " << expected;
    }
  };
  for (int n : {0, 2, 3, 4}) {
    const double unit = Pow10(-n);
    for (int k = -2000; k <= 2000; ++k) {
      for (double m : {1.0, 1e3, 1e5}) {
        const double half = (k + 0.5) * unit * m;
        double v = half;
        for (int i = 0; i < 8; ++i) v = std::nextafter(v, -1e300);
        for (int i = 0; i < 17; ++i, v = std::nextafter(v, 1e300)) expectSame(v, n);
      }
    }
  }
  for (double v : {0.0, -0.0, 0.1 + 0.2, 1e-300, 1e20, 4.9999999999999e9, double{NAN}, double{INFINITY}}) expectSame(v, 2);
}

}  // namespace
}  // namespace vk
