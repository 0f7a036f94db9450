#pragma once
// Number texts: the one notation the program reads and writes ("." as the
// decimal separator, no group separator, whatever the machine's locale).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vk {

// A text that had to be a number and was not. The message names the text.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The powers of ten the number code scales by: 10^0 … 10^22, each exact as
// a double, and 10^0 … 10^19, every one a 64-bit whole number holds.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t kWholePowersOfTen[] = {1ULL,
                                                      10ULL,
                                                      100ULL,
                                                      1000ULL,
                                                      10000ULL,
                                                      100000ULL,
                                                      1000000ULL,
                                                      10000000ULL,
                                                      100000000ULL,
                                                      1000000000ULL,
                                                      10000000000ULL,
                                                      100000000000ULL,
                                                      1000000000000ULL,
                                                      10000000000000ULL,
                                                      100000000000000ULL,
                                                      1000000000000000ULL,
                                                      10000000000000000ULL,
                                                      100000000000000000ULL,
                                                      1000000000000000000ULL,
                                                      10000000000000000000ULL};

// F(p, n): round half away from zero, on the exact binary value, to whichever
// is coarser of p significant digits and n decimals, and write exactly n
// decimals. A value whose integer part has more than p digits is written in
// scientific form with p significant digits ("1.234568E8"). A result that
// rounds to zero carries no minus sign.
std::string FormatFixed(double value, int precision, int decimals);

// The general format: at most 15 significant digits (half away from zero),
// no trailing zeros, no decimal point for whole numbers ("1000", "0.3", "1200.5").
// Scientific form below 1e-5 or with more than 15 integer digits.
std::string FormatGeneral(double value);

// The same texts appended to `out`, for code that builds rows of them.
void AppendFixed(std::string& out, double value, int precision, int decimals);
void AppendGeneral(std::string& out, double value);

// The same texts written straight into a buffer: at `out`, which has room
// for kNumberRoom bytes (any of which may be written), for most values,
// returning the text's end; nullptr for a value whose text takes the long
// way, which FormatFixed or FormatGeneral then makes.
inline constexpr std::size_t kNumberRoom = 64;
char* WriteFixed(char* out, double value, int precision, int decimals);
char* WriteGeneral(char* out, double value);

// Copies `n` bytes: most texts here are a few bytes, for which a call to
// memcpy costs more than the copy. (GCC sees the word reads of the longer
// cases on a short array the caller passes, in branches its size rules out.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
inline void CopyShortText(char* out, const char* in, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, in, 8);
    std::memcpy(&tail, in + n - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t head, tail;
    std::memcpy(&head, in, 4);
    std::memcpy(&tail, in + n - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + n - 4, &tail, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
  } else {
    std::memcpy(out, in, n);
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// `text` becomes the general format of `value`, in the room it has.
inline void SetGeneral(std::string& text, double value) {
  text.clear();
  AppendGeneral(text, value);
}

// Whether F(p, n) is the same text for every number within `error` of
// `value`: no rounding boundary lies that close, and the number is small
// enough for n decimals to be the coarser rounding. False for a value that
// is not finite. Code that knows a number only to within `error` of the
// one it must format uses it to skip making the exact one.
inline bool FixedStable(double value, int precision, int decimals, double error) {
  if (decimals < 0 || precision < decimals || precision > 15 || !(error >= 0)) return false;
  // Below half of 10^(p-n), n decimals are the coarser rounding, before and
  // after it, and the text keeps its plain form (and a scaled value has an
  // exact whole part). Not so for a value that is not finite.
  const double magnitude = std::fabs(value);
  if (!(magnitude + error < kPowersOfTen[precision - decimals] / 2)) return false;
  // Rounding is half away from zero: only the halves between whole numbers
  // of the scaled value are boundaries. The product is within a rounding of
  // the exact one.
  const double scale = kPowersOfTen[decimals];
  const double scaled = magnitude * scale;
  const double fraction = scaled - static_cast<double>(static_cast<std::int64_t>(scaled));
  const double slack = error * scale * (1 + 1e-15) + scaled * 1e-15;
  return std::fabs(fraction - 0.5) > slack;
}

// The number the text FormatFixed(value, precision, decimals) reads as, as
// StrToFloat reads it (a text of zero reads as +0), worked out without the
// text where no rounding boundary lies close. Throws as StrToFloat does.
double ShownFixed(double value, int precision, int decimals);
// The same without throwing: false where the text is no number (a value
// beyond the largest double once rounded, or not finite).
bool TryShownFixed(double value, int precision, int decimals, double& shown);

// The number the text FormatGeneral(value) reads as (a text of zero reads
// as +0), worked out without the text for most values; NaN for a value that
// is not finite, whose text ("NAN", "INF") is no number, as an input reads
// it. A grid cell that holds a computed number in the general format shows
// this number.
double ShownGeneral(double value);
// FormatFixed(ShownGeneral(value), precision, decimals) appended to `out`,
// for a grid cell's number shown with fewer decimals. A general text holds
// 15 significant digits, half a unit of the 15th at most off the value
// (5e-15 of it), and reading it back adds half a unit in the last place of a
// double (1.2e-16): the shown number lies within 1e-14 of the value
// relatively, so wherever FixedStable says no rounding boundary of F(p, n)
// lies that close, the value's own text is the shown number's, and neither
// the general text nor its number is made.
void AppendFixedOfGeneral(std::string& out, double value, int precision, int decimals);
// The number whose F(p, n) AppendFixedOfGeneral writes: the value itself
// where that gives the same text, else ShownGeneral(value).
double FixedOfGeneralNumber(double value, int precision, int decimals);

// Display precision items of the "≈" pop-up.
enum PrecisionItem : int { kTwoDecimals = 0, kOneDecimal = 1, kUnits = 2, kTens = 3, kHundreds = 4 };
inline constexpr const char* kPrecisionItems[] = {"两位小数", "一位小数", "个位取整", "十位取整", "百位取整"};
// Items 0..2: F(p, 2 / 1 / 0). Items 3 and 4: the value truncated toward zero
// to tens or hundreds, then F(p, 0). Result fields use p = 7, sheets p = 10.
std::string FormatByPrecision(double value, int item, int precision = 7);
// The number and decimals that text is the fixed text of:
// FormatByPrecision(v, item, p) is FormatFixed(n.value, p,
// n.decimals) for n = ByPrecision(v, item), so ShownFixed(n.value, p,
// n.decimals) is the number the field shows.
struct FixedNumber {
  double value = 0;
  int decimals = 0;
};
FixedNumber ByPrecision(double value, int item);
// A share in percent as a result field shows it, "%" included: 2, 1 or 0
// decimals under items 0..2, the whole part (truncated) under items 3 and 4;
// "-" for a share without a value (a zero divisor).
std::string ShareByPrecision(double percent, int item);
// A share in percent with `decimals` decimals in at most `precision` digits
// and its "%"; "-" alone for a share without a value (a zero divisor).
std::string PercentText(double percent, int precision, int decimals);

// `text` without the blanks around it, which every conversion here skips:
// a typed number's text as sheets and result rows print it. A calculation
// trims every input it reads, so the call costs what its two tests cost.
inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Strict conversion: the whole text (blanks around it allowed) must be a
// decimal number with optional sign, fraction and exponent; otherwise, or when
// the value is out of a double's range, throws ConversionError. A blank is
// the space character alone: a tab or any other control character is never
// part of a number.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);

// An input's number, as every calculation reads a typed number: the whole
// text (blanks around it allowed) as a finite decimal number, and a text of
// blanks alone as 0. Anything else -- a second number, a unit, a comma as
// decimal separator, "nan", "inf", a control character, a number beyond a
// double -- reads as NaN, which no input check lets through (Carried,
// Positive and NotNegative are false for it): the input's own check refuses
// it with its own message, as it refuses a value out of range.
double InputToFloat(std::string_view text);

// The ConversionError of a text that had to be read and was not: the message
// names the whole text as typed, then `what` ("不是有效的数字").
[[noreturn]] void ThrowConversionError(std::string_view text, const char* what);

// Strict integer conversion for integer cells (blanks around allowed).
long long StrToInt(std::string_view text);

// The same texts and numbers made the long way: from the value's full
// decimal expansion, and by the general parser, with none of the shortcuts
// FormatFixed, FormatGeneral, the Append functions and TryStrToFloat take
// for most values. Each shortcut gives these very bytes and bits; the
// number tests hold it to that.
std::string FormatFixedLongWay(double value, int precision, int decimals);
std::string FormatGeneralLongWay(double value);
bool TryStrToFloatLongWay(std::string_view text, double& value);

// How many decimal digits n has (0 has one): its bit width times log10(2)
// is the count or one less.
inline int DigitCount(std::uint64_t n) {
  n |= 1;  // 0 has the one digit of 1
  const int bits = 64 - std::countl_zero(n);
  const int guess = (bits * 1233) >> 12;
  return guess + (n >= kWholePowersOfTen[guess] ? 1 : 0);
}

}  // namespace vk
