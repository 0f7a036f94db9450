#include "calc/common/numbers/number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace vk {
namespace {

// ---- F(p, n) ----

struct FixedCase {
  double value;
  int precision;
  int decimals;
  const char* expected;
};

TEST(FormatFixed, RoundsOnExactValueToCoarserOfDigitsAndDecimals) {
  const FixedCase cases[] = {
      // half away from zero, on the value the double really holds
      {2.5, 7, 0, "3"},
      {-2.5, 7, 0, "-3"},
      {0.125, 7, 2, "0.13"},
      {-0.125, 7, 2, "-0.13"},
      {1.005, 7, 2, "1.00"},   // 1.00499999999999989...
      {2.675, 7, 2, "2.67"},   // 2.67499999999999982...
      {0.005, 7, 2, "0.01"},   // 0.00500000000000000010...
      // significant digits win when they are coarser; zeros fill the rest
      {12345.678, 7, 2, "12345.68"},
      {12345.678, 6, 2, "12345.70"},
      {123456.789, 7, 2, "123456.80"},
      {1234567.891, 7, 2, "1234568.00"},
      {0.0834, 7, 4, "0.0834"},
      {0.1234567891, 7, 10, "0.1234568000"},
      // carries that add a digit
      {0.999, 7, 2, "1.00"},
      {99.96, 7, 1, "100.0"},
      {9999999.4, 7, 0, "9999999"},
      // zero and values that round to zero carry no sign
      {0.0, 7, 2, "0.00"},
      {-0.0, 7, 0, "0"},
      {-0.004, 7, 2, "0.00"},
      {1e-300, 7, 2, "0.00"},
      {-5e-324, 7, 2, "0.00"},
      // more integer digits than p: scientific, mantissa without trailing zeros
      {123456789.0, 7, 2, "1.234568E8"},
      {-12345678.9, 7, 2, "-1.234568E7"},
      {1e10, 7, 0, "1E10"},
      {9999999.5, 7, 0, "1E7"},  // only after rounding does it need 8 digits
      {1.7976931348623157e308, 7, 2, "1.797693E308"},
      {123456789.0, 10, 2, "123456789.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " F(" << c.precision << ", " << c.decimals << ")");
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.expected);
  }
}

// Half away from zero at `decimals` on the exact decimal expansion of the
// double, written out digit by digit: the rule every fixed format follows.
std::string ExactFixed(double value, int decimals) {
  static char buf[1200];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1074);
  std::string digits(buf, r.ptr);
  const auto dot = digits.find('.');
  std::string kept = digits.substr(0, dot) + digits.substr(dot + 1, static_cast<std::size_t>(decimals));
  if (digits[dot + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0)
      ++kept[static_cast<std::size_t>(i)];
    else
      kept.insert(kept.begin(), '1');
  }
  const std::size_t integers = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = kept.substr(0, integers);
  while (out.size() > 1 && out[0] == '0') out.erase(0, 1);
  if (decimals > 0) out += "." + kept.substr(integers);
  if (value < 0 && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

TEST(FormatFixed, AgreesWithTheExactExpansionOnManyValues) {
  std::mt19937_64 random(20261212);
  std::uniform_real_distribution<double> exponent(-3, 10);  // 15 digits hold every decimal
  std::uniform_int_distribution<int> decimals(0, 4), ticks(0, 4096);
  for (int i = 0; i < 200000; ++i) {
    const int n = decimals(random);
    // Alternately any value and one on a binary grid, where ties are exact.
    double v = std::pow(10.0, exponent(random));
    if (i % 2) v = std::floor(v) + ticks(random) / 4096.0;
    if (i % 3 == 0) v = -v;
    ASSERT_EQ(FormatFixed(v, 15, n), ExactFixed(v, n)) << v << " " << n;
  }
  for (double v : {0.125, 2.5, -2.5, 1.005, 0.995, 99.995, 9.9999999999, 0.0049999999999999, 1234567.125}) {
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(FormatFixed(v, 15, n), ExactFixed(v, n)) << v << " " << n;
  }
}

// A number known only through its general text (15 significant digits)
// gives the same fixed text as the number itself wherever FixedStable says
// so; and it says so for nearly every number, but not at a half.
TEST(FixedStable, TheGeneralTextsNumberRoundsAsTheNumberWhereItSaysSo) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> exponent(-4, 9.6);  // below 10^(10-n)/2 for n decimals
  std::uniform_int_distribution<int> decimals(0, 4), ticks(0, 4096);
  int plain = 0, plainStable = 0;
  for (int i = 0; i < 300000; ++i) {
    const int n = decimals(random);
    double v = std::pow(10.0, exponent(random) - n);
    if (i % 2) v = std::floor(v) + ticks(random) / 4096.0;  // exact ties among them
    if (i % 3 == 0) v = -v;
    // Values just beside a half of the last decimal, where the shown text
    // can round the other way.
    if (i % 5 == 0) v = (std::floor(v * std::pow(10.0, n)) + 0.5) / std::pow(10.0, n) * (1 + (i % 7 - 3) * 1e-15);
    const bool isPlain = i % 2 == 0 && i % 5 != 0;
    plain += isPlain;
    if (!FixedStable(v, 10, n, 1e-14 * std::fabs(v))) continue;
    plainStable += isPlain;
    const double shown = InputToFloat(FormatGeneral(v));
    ASSERT_EQ(FormatFixed(shown, 10, n), FormatFixed(v, 10, n)) << v << " " << n;
  }
  EXPECT_GT(plainStable, plain * 99 / 100);
  struct Case {
    double value;
    int decimals;
    bool stable;
  };
  for (const Case& c : std::vector<Case>{{2.5, 0, false},
                                         {-2.5, 0, false},
                                         {0.125, 2, false},
                                         {2.4, 0, true},
                                         {-0.3, 0, true},
                                         {0.0, 2, true},
                                         {4999999999.0, 0, true},
                                         {5000000000.0, 0, false},  // ten digits and more: the form may change
                                         {std::nan(""), 0, false},
                                         {HUGE_VAL, 0, false}})
    EXPECT_EQ(FixedStable(c.value, 10, c.decimals, 1e-14 * std::fabs(c.value)), c.stable) << c.value;
  EXPECT_FALSE(FixedStable(2.4, 10, 0, 0.2));  // an error that reaches the half
  EXPECT_FALSE(FixedStable(2.4, 10, 0, -1));
}

// Short decimal texts, the fields' usual content, read as the general
// parser reads them, to the last bit.
TEST(StrToFloat, ShortDecimalsReadExactlyAsTheGeneralParserReadsThem) {
  std::mt19937_64 random(1212);
  std::uniform_int_distribution<int> length(1, 16), digit(0, 9), coin(0, 3);
  for (int i = 0; i < 200000; ++i) {
    std::string text = coin(random) == 0 ? "-" : "";
    const int n = length(random);
    const int point = coin(random) == 0 ? -1 : std::uniform_int_distribution<int>(0, n)(random);
    for (int k = 0; k < n; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(StrToFloat(text), expected) << text;
    ASSERT_EQ(InputToFloat(" " + text + " "), expected) << text;
  }
}

// ---- display precision items ----

struct PrecisionCase {
  double value;
  int precision;
  const char* expected[5];  // items 0..4
};

// FormatFixed's rule worked on the full decimal expansion of the double,
// for values whose whole part fits the significant digits.
std::string ExactFixed(double value, int precision, int decimals) {
  char buf[1200];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1074).ptr;
  std::string digits(buf, end);
  const auto dot = digits.find('.');
  std::string d = digits.substr(0, dot) + digits.substr(dot + 1);
  int point = static_cast<int>(dot);
  const auto first = static_cast<int>(d.find_first_not_of('0'));
  int last = std::min(first + precision - 1, point - 1 + decimals);
  if (d[static_cast<std::size_t>(last) + 1] >= '5') {
    int i = last;
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      d.insert(0, "1");
      ++point;
      ++last;
    } else {
      ++d[static_cast<std::size_t>(i)];
    }
  }
  d.resize(static_cast<std::size_t>(last) + 1);
  if (static_cast<int>(d.size()) < point + decimals) d.append(static_cast<std::size_t>(point + decimals) - d.size(), '0');
  std::string whole = d.substr(0, static_cast<std::size_t>(point));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  std::string out = whole;
  if (decimals > 0) out += "." + d.substr(static_cast<std::size_t>(point), static_cast<std::size_t>(decimals));
  if (value < 0 && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
  return out;
}

TEST(FormatFixed, AgreesWithTheFullExpansion) {
  std::mt19937_64 random(20261212);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> scale(-6, 9);
  const int precisions[] = {7, 10, 15};
  for (int i = 0; i < 200000; ++i) {
    double v = mantissa(random) * std::pow(10.0, scale(random));
    if (i % 5 == 0) v = std::round(v * 1000) / 1000;  // many values near a decimal, as results are
    if (i % 7 == 0) v = std::round(v * 200) / 200;    // and halves that are ties in binary
    const int p = precisions[i % 3];
    const int n = i % 4;
    if (std::fabs(v) >= std::pow(10.0, p)) continue;
    ASSERT_EQ(FormatFixed(v, p, n), ExactFixed(v, p, n)) << std::hexfloat << v << " " << p << " " << n;
  }
  // FormatGeneral keeps 15 significant digits of the same expansion.
  for (int i = 0; i < 50000; ++i) {
    const double v = mantissa(random) * std::pow(10.0, scale(random));
    if (std::fabs(v) < 1e-4) continue;
    const int whole = std::fabs(v) < 1 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    std::string fixed = ExactFixed(v, 15, 15 - whole + (whole == 0 ? 5 : 0));
    if (fixed.find('.') != std::string::npos) {
      fixed.erase(fixed.find_last_not_of('0') + 1);
      if (fixed.back() == '.') fixed.pop_back();
    }
    ASSERT_EQ(FormatGeneral(v), fixed) << std::hexfloat << v;
  }
}

TEST(FormatByPrecision, AllFiveItems) {
  const PrecisionCase cases[] = {
      {2.5, 7, {"2.50", "2.5", "3", "0", "0"}},
      {-2.5, 7, {"-2.50", "-2.5", "-3", "0", "0"}},  // truncation gives -0: no sign
      {129.99, 7, {"129.99", "130.0", "130", "120", "100"}},
      {-129.9, 7, {"-129.90", "-129.9", "-130", "-120", "-100"}},
      {12345.678, 7, {"12345.68", "12345.7", "12346", "12340", "12300"}},
      {12345.678, 6, {"12345.70", "12345.7", "12346", "12340", "12300"}},
      {123456.789, 7, {"123456.80", "123456.8", "123457", "123450", "123400"}},
      {1.005, 7, {"1.00", "1.0", "1", "0", "0"}},
      {0.0, 7, {"0.00", "0.0", "0", "0", "0"}},
      {0.125, 7, {"0.13", "0.1", "0", "0", "0"}},
      {123456789.0, 7, {"1.234568E8", "1.234568E8", "1.234568E8", "1.234568E8", "1.234567E8"}},
      {123456789.0, 10, {"123456789.00", "123456789.0", "123456789", "123456780", "123456700"}},
  };
  for (const auto& c : cases) {
    for (int item = 0; item < 5; ++item) {
      SCOPED_TRACE(::testing::Message() << c.value << " p=" << c.precision << " item " << item);
      EXPECT_EQ(FormatByPrecision(c.value, item, c.precision), c.expected[item]);
    }
  }
}

// ---- general format ----

struct GeneralCase {
  double value;
  const char* expected;
};

TEST(FormatGeneral, ShortestUpTo15Digits) {
  const GeneralCase cases[] = {
      {1000, "1000"},
      {1200.5, "1200.5"},
      {-1200.5, "-1200.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e-5, "0.00001"},
      {1.5e-7, "1.5E-7"},
      {-1.23e-6, "-1.23E-6"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e20, "1E20"},
      // Below the smallest normal double the digits still come from the
      // exact value, not from the shortest text that reads back.
      {4.9406564584124654e-324, "4.94065645841247E-324"},
      {1e-310, "9.99999999999997E-311"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value);
    EXPECT_EQ(FormatGeneral(c.value), c.expected);
  }
}

// Written into a string that held a longer or a shorter text before, every
// value gets exactly the text FormatGeneral makes: the common cases, those
// left to the exact digits, and the values that are no numbers.
TEST(FormatGeneral, SetIntoAStringGivesTheSameText) {
  const double values[] = {1000, -1200.5, 0.1 + 0.2, 1.0 / 3, 0.0, -0.0, 1e-5, 9.999999999999999e-6, 1.5e-7,
                           123456789012345.0, 99999999999999.99, 1e15, 1234567890123456.0, 1e20, 1e-310,
                           1.7976931348623157e308, -1.7976931348623157e308, HUGE_VAL, -HUGE_VAL, std::nan(""),
                           13195.123456789012, 0.0600000000000001, 2.5e-3};
  std::string out = "a text longer than any number the format writes";
  for (double v : values) {
    SCOPED_TRACE(::testing::Message() << v);
    SetGeneral(out, v);
    EXPECT_EQ(out, FormatGeneral(v));
  }
}

// ---- reading numbers ----

constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

struct ReadCase {
  std::string text;
  bool strictOk;
  double value;  // the strict result when strictOk
  double input;  // what an input reads: the value, 0 for blanks alone, NaN (refused) for anything else
};

// A text is a number only as a whole. An input reads the same number, and
// blanks alone as 0; whatever else it holds makes it NaN, which every
// input's check refuses.
TEST(NumberConversion, StrictAndInput) {
  const ReadCase cases[] = {
      {"1000", true, 1000, 1000},
      {" 25 ", true, 25, 25},
      {"1.5 ", true, 1.5, 1.5},
      {"  +2.5e-1  ", true, 0.25, 0.25},
      {"1e3", true, 1000, 1000},
      {"1E+3", true, 1000, 1000},
      {".5", true, 0.5, 0.5},
      {"5.", true, 5, 5},
      {"-.5", true, -0.5, -0.5},
      {"5.e1", true, 50, 50},
      {"0e999", true, 0, 0},
      {"1e-310", true, 1e-310, 1e-310},  // subnormal is still in range
      {"", false, 0, 0},
      {"   ", false, 0, 0},
      {"-5x", false, 0, kRefused},
      {"12,5", false, 0, kRefused},
      {"1 2", false, 0, kRefused},
      {"1.5 2", false, 0, kRefused},
      {"10kN", false, 0, kRefused},
      {"1e", false, 0, kRefused},  // an exponent counts only with digits
      {"1e+", false, 0, kRefused},
      {"1.5e3x", false, 0, kRefused},
      {"abc", false, 0, kRefused},
      {"-", false, 0, kRefused},
      {".", false, 0, kRefused},
      {"+-1", false, 0, kRefused},
      {"inf", false, 0, kRefused},
      {"-inf", false, 0, kRefused},
      {"Infinity", false, 0, kRefused},
      {"nan", false, 0, kRefused},
      {"NaN", false, 0, kRefused},
      {"0x10", false, 0, kRefused},
      {"1e400", false, 0, kRefused},
      {"1e99999", false, 0, kRefused},
      {"-1e400", false, 0, kRefused},
      {"1e-400", false, 0, kRefused},
      // Control characters are never blanks: not around a number, not in it.
      {"\t25", false, 0, kRefused},
      {"25\t", false, 0, kRefused},
      {"1000\n1000", false, 0, kRefused},
      {"1000\n", false, 0, kRefused},
      {"1000\r\n", false, 0, kRefused},
      {std::string("1000\0", 5), false, 0, kRefused},
      {std::string("\0", 1), false, 0, kRefused},
      {"\x7f""5", false, 0, kRefused},
      {"\u202E5", false, 0, kRefused},  // a bidirectional mark
      {"5\u2028", false, 0, kRefused},  // a line separator
      {"\u00A05", false, 0, kRefused},  // a no-break space is no blank either
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    double value = -99;
    EXPECT_EQ(TryStrToFloat(c.text, value), c.strictOk);
    if (c.strictOk) {
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(StrToFloat(c.text), c.value);
    } else {
      EXPECT_THROW(StrToFloat(c.text), ConversionError);
    }
    const double input = InputToFloat(c.text);
    if (std::isnan(c.input))
      EXPECT_TRUE(std::isnan(input)) << input;
    else
      EXPECT_EQ(input, c.input);
  }
}

TEST(NumberConversion, ErrorQuotesTheText) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"12,5", "\"12,5\" 不是有效的数字"},
      // What follows a NUL or another control character is still named.
      {std::string("1\0" "2", 3), "\"1\\x002\" 不是有效的数字"},
      {"10\x1f" "20", "\"10\\x1F20\" 不是有效的数字"},
      // A long paste is quoted by its first 40 characters, Chinese ones whole.
      {std::string(39, '9') + "桩桩桩", "\"" + std::string(39, '9') + "桩…\" 不是有效的数字"},
      // A broken multibyte sequence is named byte by byte and swallows
      // nothing after it.
      {std::string("1\xF0\0" "23", 5), "\"1\\xF0\\x0023\" 不是有效的数字"},
      {"1\xE6\xA1", "\"1\\xE6\\xA1\" 不是有效的数字"},
      // A character no reader can see is named by its code, whatever blank
      // or nothing it looks like.
      {"1200\u0085", "\"1200\\x85\" 不是有效的数字"},
      {"1200\u00A0", "\"1200\\xA0\" 不是有效的数字"},
      {"\u061C1200", "\"\\u061C1200\" 不是有效的数字"},
      {"12\u200B00\uFEFF", "\"12\\u200B00\\uFEFF\" 不是有效的数字"},
      {"12\u3000\u2060\u00AD\u202F", "\"12\\u3000\\u2060\\xAD\\u202F\" 不是有效的数字"},
      {"1\u2028\u202E2", "\"1\\u2028\\u202E2\" 不是有效的数字"},
      {"1\U000E0041", "\"1\\U000E0041\" 不是有效的数字"},
      // Visible characters beyond ASCII stay as they are.
      {"1200桩ψ²", "\"1200桩ψ²\" 不是有效的数字"},
  };
  for (const auto& c : cases) {
    try {
      StrToFloat(c.text);
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Whatever the program writes it can read back, also at the largest double,
// where rounding to the shown digits would carry past it.
TEST(NumberFormats, TheLargestNumbersReadBack) {
  for (double v : {DBL_MAX, -DBL_MAX, 1.7976931348623e308, 1e308, DBL_MIN, 5e-324}) {
    for (const std::string& text : {FormatGeneral(v), FormatFixed(v, 10, 0), FormatFixed(v, 7, 2), FormatFixed(v, 15, 2)}) {
      double back = 0;
      EXPECT_TRUE(vk::TryStrToFloat(text, back)) << text;
    }
  }
  EXPECT_EQ(FormatGeneral(DBL_MAX), "1.79769313486231E308");
  EXPECT_EQ(FormatFixed(DBL_MAX, 10, 0), "1.797693134E308");
  EXPECT_EQ(FormatGeneral(1e308), "1E308");
}

struct IntCase {
  const char* text;
  bool ok;
  long long value;
};

TEST(NumberConversion, StrictInteger) {
  const IntCase cases[] = {
      {"42", true, 42},
      {" -7 ", true, -7},
      {" -7\t", false, 0},
      {"+3", true, 3},
      {"-9223372036854775808", true, -9223372036854775807LL - 1},
      {"9223372036854775808", false, 0},
      {"1.5", false, 0},
      {"1e3", false, 0},
      {"+-1", false, 0},
      {"", false, 0},
      {"12a", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    if (c.ok) {
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      EXPECT_THROW(StrToInt(c.text), ConversionError);
    }
  }
}

// Pile numbers are padded to the digit count of the last one: every power of
// ten is where the count steps up.
TEST(NumberFormats, DigitCountStepsAtEveryPowerOfTen) {
  EXPECT_EQ(DigitCount(0), 1);
  std::uint64_t power = 1;
  for (int digits = 1; digits <= 19; ++digits, power *= 10) {
    EXPECT_EQ(DigitCount(power), digits) << power;
    EXPECT_EQ(DigitCount(power * 10 - 1), digits) << power;
  }
  EXPECT_EQ(DigitCount(UINT64_MAX), 20);
}

}  // namespace
}  // namespace vk
