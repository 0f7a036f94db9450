#include "calc/common/numbers/number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "calc/common/numbers/text.h"

namespace vk {

namespace {

// The exact decimal expansion of a non-negative finite double, as a digit
// string without the point. Every double is a dyadic rational, so its
// expansion terminates after as many decimals as it has fractional bits
// (at most 1074 for the smallest subnormal); rounding on these digits rounds
// the value the program really holds, not a shortest-repr approximation of it.
struct Digits {
  // "0." plus 1074 decimals is the longest expansion; one spare slot for a
  // carry that adds a leading digit.
  char d[1100];
  int len = 0;    // digits in d
  int point = 0;  // digits before the decimal point (at least 1)
};

// Whole numbers below 2^53 are their own exact expansion.
bool ExpandWhole(double a, Digits& x) {
  if (!(a < 9007199254740992.0) || a != std::floor(a)) return false;
  const auto result = std::to_chars(x.d, x.d + sizeof x.d, static_cast<std::uint64_t>(a));
  x.len = static_cast<int>(result.ptr - x.d);
  x.point = x.len;
  return true;
}

// Lays out the digits of first.rest × 10^exponent as Expand does: zeros
// before the first digit of a value below 1, zeros up to the point after the
// last digit of a large one (beyond the given digits only zeros are read).
void LayOut(Digits& x, int exponent, char first, const char* rest, int restLength) {
  int lead = 0;  // zeros between the point and the first digit, plus the integer zero
  if (exponent < 0) {
    lead = -exponent;
    std::memset(x.d, '0', static_cast<std::size_t>(lead));
    x.point = 1;
  } else {
    x.point = exponent + 1;
  }
  x.d[lead] = first;
  std::memcpy(x.d + lead + 1, rest, static_cast<std::size_t>(restLength));
  x.len = lead + 1 + restLength;
  if (x.point > x.len) {
    std::memset(x.d + x.len, '0', static_cast<std::size_t>(x.point - x.len));
    x.len = x.point;
  }
}

// The first 17 significant digits of the exact expansion, from a correctly
// rounded 20-digit one: rounding to nearest moves its 17th digit only when a
// carry runs through the last three, which then read "000"; those (and
// values that end there exactly) are left to the full expansion. The digits
// after the 17th are not exact, so callers may look at 17 digits at most.
bool ExpandSeventeen(double a, Digits& x) {
  char buf[40];
  const auto result = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 19);
  if (result.ec != std::errc()) return false;
  // d.ddddddddddddddddddde[+-]x
  if (buf[18] == '0' && buf[19] == '0' && buf[20] == '0') return false;
  int exponent = 0;
  std::from_chars(buf + 22 + (buf[22] == '+' ? 1 : 0), result.ptr, exponent);
  LayOut(x, exponent, buf[0], buf + 2, 19);
  return true;
}

// `significant`: how many significant digits the caller reads at most (the
// rounding digit included); up to 17 a short expansion serves.
void Expand(double a, Digits& x, int significant = 1100) {
  if (a == 0.0) {
    x.d[0] = '0';
    x.len = 1;
    x.point = 1;
    return;
  }
  if (ExpandWhole(a, x)) return;
  if (significant <= 17 && ExpandSeventeen(a, x)) return;
  int exponent = 0;
  std::frexp(a, &exponent);  // a = m * 2^exponent, 0.5 <= m < 1
  const int fractionalBits = std::clamp(53 - exponent, 0, 1074);
  const auto result =
      std::to_chars(x.d, x.d + sizeof x.d - 1, a, std::chars_format::fixed, fractionalBits);
  x.len = static_cast<int>(result.ptr - x.d);
  const auto* dot = static_cast<const char*>(std::memchr(x.d, '.', static_cast<std::size_t>(x.len)));
  if (dot == nullptr) {
    x.point = x.len;
    return;
  }
  x.point = static_cast<int>(dot - x.d);
  std::memmove(x.d + x.point, x.d + x.point + 1, static_cast<std::size_t>(x.len - x.point - 1));
  --x.len;
}

// 5^0 … 5^22: 10^k is 5^k · 2^k, and 5^22 is below 2^52.
constexpr std::uint64_t kPowersOfFive[] = {1ULL,
                                           5ULL,
                                           25ULL,
                                           125ULL,
                                           625ULL,
                                           3125ULL,
                                           15625ULL,
                                           78125ULL,
                                           390625ULL,
                                           1953125ULL,
                                           9765625ULL,
                                           48828125ULL,
                                           244140625ULL,
                                           1220703125ULL,
                                           6103515625ULL,
                                           30517578125ULL,
                                           152587890625ULL,
                                           762939453125ULL,
                                           3814697265625ULL,
                                           19073486328125ULL,
                                           95367431640625ULL,
                                           476837158203125ULL,
                                           2384185791015625ULL};

__extension__ typedef unsigned __int128 Wide;  // a product of two 64-bit numbers

// The magnitude `a` (finite, not negative) scaled by 10^shift (0 <= shift
// <= 22) and rounded half away from zero to a whole number, worked out
// exactly in integers: a is m · 2^e with m below 2^53, and 10^shift is
// 5^shift · 2^shift, so the product is m · 5^shift (below 2^105) times a
// power of two. Where that power is negative, the bits shifted out are the
// fraction, and the highest of them says whether it is at least one half.
// False when the whole number does not fit 64 bits.
inline bool ScaledWhole(double a, int shift, std::uint64_t& whole) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((1ULL << 52) - 1);
  int e = -1074;  // a subnormal's
  if (biased != 0) {
    m |= 1ULL << 52;
    e = biased - 1075;
  }
  const Wide product = static_cast<Wide>(m) * kPowersOfFive[shift];
  e += shift;
  if (e >= 0) {
    if (e >= 64 || (product >> (64 - e)) != 0) return false;
    whole = static_cast<std::uint64_t>(product) << e;
    return true;
  }
  if (e < -105) {  // the product is below 2^105, so less than half of 2^-e
    whole = 0;
    return true;
  }
  const Wide rounded = ((product >> (-e - 1)) + 1) >> 1;
  if ((rounded >> 64) != 0) return false;
  whole = static_cast<std::uint64_t>(rounded);
  return true;
}

// Writes exactly `count` digits of `v` (leading zeros included) so that
// they end at `end`, two at a time; in 32 bits once v fits.
void WriteDigits(char* end, std::uint64_t v, int count) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (; count >= 2 && v > 0xFFFFFFFFu; count -= 2) {
    end -= 2;
    std::memcpy(end, kPairs + (v % 100) * 2, 2);
    v /= 100;
  }
  auto w = static_cast<std::uint32_t>(v);
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kPairs + (w % 100) * 2, 2);
    w /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + w % 10);
}

// The eight digits of w (below 10^8, leading zeros included) as eight
// characters in one little-endian word, the first digit in its lowest byte:
// w is split into two halves of four digits, each half into two pairs and
// each pair into two digits, all side by side in the one 64-bit word.
inline std::uint64_t EightDigits(std::uint32_t w) {
  const std::uint64_t halves = (w / 10000) | (static_cast<std::uint64_t>(w % 10000) << 32);
  const std::uint64_t high = ((halves * 10486ULL) >> 20) & ((0x7FULL << 32) | 0x7FULL);  // each / 100
  const std::uint64_t pairs = ((halves - 100ULL * high) << 16) + high;
  std::uint64_t digits = ((pairs * 103ULL) >> 10) & ((0xFULL << 48) | (0xFULL << 32) | (0xFULL << 16) | 0xFULL);
  digits += (pairs - 10ULL * digits) << 8;
  return digits + 0x3030303030303030ULL;
}

// Stores a word of characters at p, its lowest byte first, in one go.
template <typename Word>
inline void StoreWord(char* p, Word w) {
  std::memcpy(p, &w, sizeof w);
}

// Writes `whole` / 10^decimals with exactly `decimals` decimals (at most 22)
// and at least one digit before the point at `p`, which has room for 48
// bytes; returns the end. Up to sixteen digits, the usual case, are made in
// one or two words of characters and stored whole, with zeros before them
// as the decimals need; the decimals are then stored again one place on,
// behind the point. Longer texts are written digit pair by digit pair.
char* WriteScaled(char* p, std::uint64_t whole, int decimals) {
  constexpr std::uint64_t kEight = 100000000ULL;
  const int count = std::max(DigitCount(whole), decimals + 1);  // digits written, at most 23
  const int integer = count - decimals;                          // of them before the point
  if constexpr (std::endian::native == std::endian::little) {
    if (count <= 8) {
      // The last `count` of the eight characters, moved to the low bytes.
      const std::uint64_t digits = EightDigits(static_cast<std::uint32_t>(whole)) >> (8 * (8 - count));
      StoreWord(p, digits);
      if (decimals == 0) return p + count;
      p[integer] = '.';
      StoreWord(p + integer + 1, digits >> (8 * integer));
      return p + count + 1;
    }
    if (count <= 16) {
      const Wide both = EightDigits(static_cast<std::uint32_t>(whole / kEight)) |
                        static_cast<Wide>(EightDigits(static_cast<std::uint32_t>(whole % kEight))) << 64;
      const Wide digits = both >> (8 * (16 - count));
      StoreWord(p, digits);
      if (decimals == 0) return p + count;
      p[integer] = '.';
      StoreWord(p + integer + 1, digits >> (8 * integer));
      return p + count + 1;
    }
  }
  if (decimals == 0) {
    WriteDigits(p + count, whole, count);
    return p + count;
  }
  // Below 2^64 a whole number has at most 20 digits: from 20 decimals on
  // they all lie behind the point.
  const std::uint64_t scale = decimals < 20 ? kWholePowersOfTen[decimals] : 0;
  WriteDigits(p + integer, scale != 0 ? whole / scale : 0, integer);
  p[integer] = '.';
  WriteDigits(p + count + 1, scale != 0 ? whole % scale : whole, decimals);
  return p + count + 1;
}

// The shortest digits that read back as `a` (a > 0, finite), laid out as
// Expand lays out its digits. They differ from the exact expansion by at
// most half a unit in the last place of the double.
bool ShortestDigits(double a, Digits& x) {
  // Below the smallest normal double the spacing of doubles no longer
  // shrinks with the value, so the shortest digits can stray from the exact
  // ones well within fifteen significant digits (5E-324 for 4.94...E-324).
  if (a < std::numeric_limits<double>::min()) return false;
  char buf[40];
  const auto result = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  if (result.ec != std::errc()) return false;
  // d[.ddd]e[+-]xx
  const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<std::size_t>(result.ptr - buf)));
  if (e == nullptr) return false;
  int exponent = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), result.ptr, exponent);
  if (exponent < -400 || exponent > 400) return false;
  LayOut(x, exponent, buf[0], buf + 2, e > buf + 2 ? static_cast<int>(e - (buf + 2)) : 0);
  return true;
}

// Whether rounding the shortest digits at index `last` (half away from zero,
// as RoundAt does) gives what rounding the exact value there gives. With at
// most 15 significant digits kept, the double's half unit is below 0.12 of a
// unit of the last kept digit, so the dropped digits decide unless they lie
// near one half.
bool ShortestRoundsLikeExact(const Digits& x, int first, int last) {
  if (last - first + 1 > 15) return false;
  int dropped = 0;  // the first three dropped digits
  for (int i = last + 1; i <= last + 3; ++i) dropped = dropped * 10 + (i >= 0 && i < x.len ? x.d[i] - '0' : 0);
  return dropped < 380 || dropped >= 620;
}

// Keeps the digits up to index `last` and rounds half away from zero on the
// magnitude: the exact expansion is available, so the first dropped digit
// alone decides (5 followed by anything, including nothing, rounds up).
// With `towardZero` the dropped digits are simply cut off.
void RoundAt(Digits& x, int last, bool towardZero = false) {
  if (last + 1 >= x.len) return;  // nothing to drop
  const bool up = !towardZero && x.d[last + 1] >= '5';
  x.len = last + 1;
  if (!up) return;
  int i = last;
  while (i >= 0 && x.d[i] == '9') x.d[i--] = '0';
  if (i >= 0) {
    ++x.d[i];
    return;
  }
  std::memmove(x.d + 1, x.d, static_cast<std::size_t>(x.len));
  x.d[0] = '1';
  ++x.len;
  ++x.point;
}

int FirstNonZero(const Digits& x) {
  for (int i = 0; i < x.len; ++i)
    if (x.d[i] != '0') return i;
  return -1;
}

char DigitAt(const Digits& x, int i) { return i < x.len ? x.d[i] : '0'; }

void AppendInt(std::string& out, int value) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

// "d[.ddd]E[-]x" with `significant` digits from the first non-zero one,
// trailing zeros of the mantissa removed.
std::string Scientific(const Digits& x, int first, int significant, bool negative) {
  int end = first + significant;
  while (end > first + 1 && DigitAt(x, end - 1) == '0') --end;
  std::string out;
  out.reserve(static_cast<std::size_t>(end - first) + 8);
  if (negative) out += '-';
  out += x.d[first];
  if (end > first + 1) {
    out += '.';
    for (int i = first + 1; i < end; ++i) out += DigitAt(x, i);
  }
  out += 'E';
  AppendInt(out, x.point - 1 - first);
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `text` that is a number: optional sign,
// digits with an optional "." fraction (at least one digit on either side),
// and an exponent only when digits follow the "e"/"E" and its sign.
// 0 when the text does not start with a number.
std::size_t ScanNumber(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < n && IsDigit(text[j])) ++j, ++digits;
    if (digits > 0) i = j;
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t k = j;
    while (k < n && IsDigit(text[k])) ++k;
    if (k > j) i = k;
  }
  return i;
}

// Converts a text that ScanNumber accepted whole. False when the value does
// not fit a double: too large, or a non-zero number that would read as 0.
bool ConvertNumber(std::string_view number, double& value) {
  // Plain decimals are read before this (PlainDecimal); what comes here has
  // an exponent, more than 15 digits or an "e" left unread after it, and
  // from_chars rounds as that does.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);  // from_chars takes only '-'
  double parsed = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
  if (std::isinf(parsed)) return false;
  if (parsed == 0.0) {
    // A non-zero mantissa that came out as 0 underflowed.
    for (char c : number) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') return false;
    }
  }
  value = parsed;
  return true;
}

// The code point of one well-formed UTF-8 sequence of two to four bytes.
char32_t CodePointOf(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  char32_t c = lead & (bytes.size() == 2 ? 0x1Fu : bytes.size() == 3 ? 0x0Fu : 0x07u);
  for (std::size_t k = 1; k < bytes.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3Fu);
  return c;
}

// The text as an error box quotes it: at most its first 40 characters (then
// "…"), and every character a reader cannot see named by its code, "\xNN"
// up to U+00FF, "\uNNNN" up to U+FFFF and "\UNNNNNNNN" beyond (a NUL "\x00",
// a no-break space "\xA0", a zero-width space "\u200B"), so that nothing
// after a control character is lost and a blank that is no space shows as
// what it is.
std::string QuotedText(std::string_view text) {
  constexpr int kMaxCharacters = 40;
  std::string out;
  int characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (characters == kMaxCharacters) {
      out += "…";
      break;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = lead < 0x80 ? 1 : lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // A character is copied whole only when all its bytes are there and
    // well formed; any other byte is named by its code like a control
    // character, so a broken sequence can neither swallow what follows it
    // (a NUL, say) nor make the message itself malformed.
    bool whole = len > 0 && len <= text.size() - i;
    for (std::size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) len = 1;
    static const char hex[] = "0123456789ABCDEF";
    if (!whole || lead < 0x20 || lead == 0x7F) {
      out += "\\x";
      out += hex[lead >> 4];
      out += hex[lead & 15];
    } else if (const char32_t c = len == 1 ? lead : CodePointOf(text.substr(i, len)); IsInvisibleCharacter(c)) {
      out += c <= 0xFF ? "\\x" : c <= 0xFFFF ? "\\u" : "\\U";
      const int digits = c <= 0xFF ? 2 : c <= 0xFFFF ? 4 : 8;
      for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(c >> shift) & 15];
    } else {
      out.append(text.substr(i, len));
    }
    i += len;
    ++characters;
  }
  return out;
}

[[noreturn]] void ThrowNotANumber(std::string_view text, const char* what) {
  std::string message = "\"";
  message += QuotedText(text);
  message += "\" ";
  message += what;
  throw ConversionError(message);
}

// Which way a text is made or read: with the shortcuts that serve most
// values, or the long way alone (the full decimal expansion, the general
// parser), which every shortcut must match byte for byte.
enum class Route { kShortcuts, kLongWay };

bool TryStrToFloatBy(std::string_view text, double& value, Route route);

// Whether a text written for a finite value would read back as a number: the
// rounding carry of a value near the largest double can pass it.
bool ReadsBack(const std::string& text, Route route) {
  double v = 0;
  return TryStrToFloatBy(text, v, route);
}

// The fixed format of most values, written at `p` (room for 64 bytes)
// without building a string; nullptr when the value needs the exact digits.
// The value is scaled to whole units of the last decimal and rounded there
// exactly. When that leaves at most p digits, n decimals are the coarser
// rounding: the value's digits from its first significant one down to the
// n-th decimal are no more than the rounded number's (a carry can only add
// one), so p significant digits reach at least as far. A value that rounds
// to 0 has its first significant digit beyond the n-th decimal.
inline char* FixedFast(char* p, double value, int precision, int decimals) {
  if (!std::isfinite(value) || precision < 1 || decimals < 0 || decimals > 22) return nullptr;
  std::uint64_t whole = 0;
  if (!ScaledWhole(std::fabs(value), decimals, whole)) return nullptr;
  // Any 64-bit number has fewer than 20 digits.
  if (precision < 20 && whole >= kWholePowersOfTen[precision]) return nullptr;
  if (value < 0 && whole != 0) *p++ = '-';
  return WriteScaled(p, whole, decimals);
}

// The 15 significant digits of the general format of a magnitude in
// [1e-5, 1e14), as a whole number of 15 digits
// and the power of ten it is scaled by (1 … 19): the magnitude is rounded
// there exactly. False when the rounding carries into a 16th digit, which
// the exact digits are left to.
inline bool GeneralScaled(double magnitude, std::uint64_t& whole, int& shift) {
  constexpr int kSignificant = 15;
  if (!(magnitude >= 1e-5 && magnitude < 1e14)) return false;
  int e = 0;  // magnitude in [10^e, 10^(e+1))
  if (magnitude >= 1) {
    e = DigitCount(static_cast<std::uint64_t>(magnitude)) - 1;
  } else {
    int below = 1;  // magnitude in [10^-below, 10^(1-below))
    while (magnitude * kPowersOfTen[below] < 1) ++below;
    e = -below;
  }
  shift = kSignificant - 1 - e;
  return ScaledWhole(magnitude, shift, whole) && whole >= 100000000000000ULL && whole < 1000000000000000ULL;
}

// The general format of most values, written at `p` (room for 64 bytes)
// without building a string; nullptr when the value needs the exact digits.
inline char* GeneralFast(char* p, double value) {
  if (!std::isfinite(value)) return nullptr;
  const double magnitude = std::fabs(value);
  if (magnitude < 1e15) {
    // A whole number of at most 15 digits is written as it is.
    const auto n = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(n) == magnitude) {
      if (value < 0 && n != 0) *p++ = '-';
      return WriteScaled(p, n, 0);
    }
  }
  std::uint64_t whole = 0;
  int shift = 0;
  if (GeneralScaled(magnitude, whole, shift)) {
    // Trailing zeros of the decimals go, in steps of 8, 4, 2 and 1 (at
    // most 14 of the 15 digits are zeros).
    int decimals = shift;
    if (decimals >= 8 && whole % 100000000 == 0) {
      whole /= 100000000;
      decimals -= 8;
    }
    if (decimals >= 4 && whole % 10000 == 0) {
      whole /= 10000;
      decimals -= 4;
    }
    if (decimals >= 2 && whole % 100 == 0) {
      whole /= 100;
      decimals -= 2;
    }
    if (decimals >= 1 && whole % 10 == 0) {
      whole /= 10;
      --decimals;
    }
    if (value < 0) *p++ = '-';
    return WriteScaled(p, whole, decimals);
  }
  return nullptr;
}

std::string FormatFixedRounded(double value, int precision, int decimals, bool towardZero, Route route) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::max(precision, 1);
  decimals = std::max(decimals, 0);
  const double magnitude = std::fabs(value);
  const bool shortcuts = route == Route::kShortcuts;
  if (!towardZero && shortcuts) {
    char buf[64];
    if (const char* end = FixedFast(buf, value, precision, decimals)) return std::string(buf, static_cast<std::size_t>(end - buf));
  }
  Digits x;
  int first = -1;
  // Whichever rounding keeps fewer digits: p significant or n decimals. The
  // shortest digits serve where they round as the exact ones do.
  if (!towardZero && shortcuts && magnitude != 0 && ShortestDigits(magnitude, x)) {
    first = FirstNonZero(x);
    const int last = std::min(first + precision - 1, x.point - 1 + decimals);
    if (!ShortestRoundsLikeExact(x, first, last)) first = -2;
  }
  if (first == -1 || first == -2) {
    Expand(magnitude, x, shortcuts ? precision + 1 : 1100);
    first = FirstNonZero(x);
  }
  if (first >= 0) {
    RoundAt(x, std::min(first + precision - 1, x.point - 1 + decimals), towardZero);
    first = FirstNonZero(x);
  }
  std::string out;
  if (first < 0) {  // rounds to zero, written unsigned
    out.reserve(static_cast<std::size_t>(decimals) + 2);
    out += '0';
    if (decimals > 0) {
      out += '.';
      out.append(static_cast<std::size_t>(decimals), '0');
    }
    return out;
  }
  const bool negative = value < 0;
  const int integerDigits = std::max(0, x.point - first);
  if (integerDigits > precision) return Scientific(x, first, precision, negative);
  out.reserve(static_cast<std::size_t>(std::max(integerDigits, 1) + decimals) + 2);
  if (negative) out += '-';
  if (integerDigits == 0)
    out += '0';
  else
    out.append(x.d + first, static_cast<std::size_t>(integerDigits));
  if (decimals > 0) {
    out += '.';
    for (int i = x.point; i < x.point + decimals; ++i) out += DigitAt(x, i);
  }
  return out;
}

std::string FormatGeneralRounded(double value, bool towardZero, Route route) {
  constexpr int kSignificant = 15;
  if (!std::isfinite(value)) return NonFinite(value);
  const bool shortcuts = route == Route::kShortcuts;
  if (shortcuts && (!towardZero || (std::fabs(value) < 1e15 && value == std::trunc(value)))) {
    char buf[64];
    if (const char* end = GeneralFast(buf, value)) return std::string(buf, static_cast<std::size_t>(end - buf));
  }
  Digits x;
  int first = -1;
  if (!towardZero && shortcuts && ShortestDigits(std::fabs(value), x)) {
    first = FirstNonZero(x);
    if (!ShortestRoundsLikeExact(x, first, first + kSignificant - 1)) first = -1;
  }
  if (first < 0) {
    Expand(std::fabs(value), x, shortcuts ? kSignificant + 1 : 1100);
    first = FirstNonZero(x);
  }
  if (first < 0) return "0";
  RoundAt(x, first + kSignificant - 1, towardZero);
  first = FirstNonZero(x);
  // The rounded value decides the notation: 9.999999999999999e-6 rounds to
  // 1e-5 and is written "0.00001".
  const int exponent = x.point - 1 - first;
  const bool negative = value < 0;
  if (exponent < -5 || exponent >= kSignificant) return Scientific(x, first, kSignificant, negative);
  int end = std::min(x.len, first + kSignificant);
  while (end > x.point && x.d[end - 1] == '0') --end;
  std::string out;
  out.reserve(static_cast<std::size_t>(end - std::min(first, x.point)) + 4);
  if (negative) out += '-';
  if (exponent < 0)
    out += '0';
  else
    out.append(x.d + first, static_cast<std::size_t>(x.point - first));
  if (end > x.point) {
    out += '.';
    out.append(x.d + x.point, static_cast<std::size_t>(end - x.point));
  }
  return out;
}

// Every number written reads back: a value whose rounding would carry past
// the largest double is cut instead of rounded. (The shortcuts never write
// such a value: their numbers stay below 2^64.)
std::string FixedText(double value, int precision, int decimals, Route route) {
  std::string text = FormatFixedRounded(value, precision, decimals, false, route);
  if (std::fabs(value) > 1e308 && std::isfinite(value) && !ReadsBack(text, route))
    text = FormatFixedRounded(value, precision, decimals, true, route);
  return text;
}

std::string GeneralText(double value, Route route) {
  std::string text = FormatGeneralRounded(value, false, route);
  if (std::fabs(value) > 1e308 && std::isfinite(value) && !ReadsBack(text, route))
    text = FormatGeneralRounded(value, true, route);
  return text;
}

}  // namespace

std::string FormatFixed(double value, int precision, int decimals) {
  char buf[64];
  if (const char* end = FixedFast(buf, value, precision, decimals)) return std::string(buf, static_cast<std::size_t>(end - buf));
  return FixedText(value, precision, decimals, Route::kShortcuts);
}

std::string FormatGeneral(double value) {
  char buf[64];
  if (const char* end = GeneralFast(buf, value)) return std::string(buf, static_cast<std::size_t>(end - buf));
  return GeneralText(value, Route::kShortcuts);
}

void AppendFixed(std::string& out, double value, int precision, int decimals) {
  char buf[64];
  if (const char* end = FixedFast(buf, value, precision, decimals)) {
    out.append(buf, static_cast<std::size_t>(end - buf));
  } else {
    out += FixedText(value, precision, decimals, Route::kShortcuts);
  }
}

char* WriteFixed(char* out, double value, int precision, int decimals) {
  return FixedFast(out, value, precision, decimals);
}

char* WriteGeneral(char* out, double value) { return GeneralFast(out, value); }

void AppendGeneral(std::string& out, double value) {
  char buf[64];
  if (const char* end = GeneralFast(buf, value)) {
    out.append(buf, static_cast<std::size_t>(end - buf));
  } else {
    out += GeneralText(value, Route::kShortcuts);
  }
}

std::string FormatFixedLongWay(double value, int precision, int decimals) {
  return FixedText(value, precision, decimals, Route::kLongWay);
}

std::string FormatGeneralLongWay(double value) { return GeneralText(value, Route::kLongWay); }

std::string ShareByPrecision(double percent, int item) {
  if (!std::isfinite(percent)) return "-";
  if (item >= kTens) return FormatFixed(std::trunc(percent), 7, 0) + "%";
  return FormatFixed(percent, 7, 2 - item) + "%";
}

std::string PercentText(double percent, int precision, int decimals) {
  if (!std::isfinite(percent)) return "-";
  return FormatFixed(percent, precision, decimals) + "%";
}

FixedNumber ByPrecision(double value, int item) {
  switch (item) {
    case kTwoDecimals:
      return {value, 2};
    case kOneDecimal:
      return {value, 1};
    case kTens:
      return {std::trunc(value / 10) * 10, 0};
    case kHundreds:
      return {std::trunc(value / 100) * 100, 0};
    case kUnits:
    default:  // the pop-up's default item
      return {value, 0};
  }
}

std::string FormatByPrecision(double value, int item, int precision) {
  const FixedNumber n = ByPrecision(value, item);
  return FormatFixed(n.value, precision, n.decimals);
}

namespace {

// The number at the start of `text` when it is a plain decimal, as most
// texts are ("-12.50", "0.336", "1000"): a sign, at most 15 digits with or
// without one point, no exponent after them. Returns its length, 0 for any
// other text (the general scanner decides those). The digits make a whole
// number exact in a double, and one division by an exact power of ten
// rounds correctly, as the general parser does.
std::size_t PlainDecimal(std::string_view text, double& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const char* const digitsStart = p;
  std::uint64_t whole = 0;
  unsigned d = 0;
  for (; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) whole = whole * 10 + d;
  const std::ptrdiff_t integerDigits = p - digitsStart;
  std::ptrdiff_t decimals = 0;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    for (; p != end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) whole = whole * 10 + d;
    decimals = p - fraction;
  }
  // Over 15 digits the whole number may have wrapped; it is not used then.
  const std::ptrdiff_t digits = integerDigits + decimals;
  if (digits == 0 || digits > 15 || (p < end && (*p == 'e' || *p == 'E'))) return 0;
  const double magnitude = static_cast<double>(whole) / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return static_cast<std::size_t>(p - text.data());
}

// A text without blanks around it, read as TryStrToFloat reads it. What
// PlainDecimal reads is left to it; it makes the value the general parser
// makes of the same text, and is much quicker.
inline bool ReadNumber(std::string_view number, double& value, Route route) {
  if (number.empty()) return false;
  double plain = 0.0;
  if (route == Route::kShortcuts && PlainDecimal(number, plain) == number.size()) {
    value = plain;
    return true;
  }
  if (ScanNumber(number) != number.size()) return false;
  return ConvertNumber(number, value);
}

bool TryStrToFloatBy(std::string_view text, double& value, Route route) {
  return ReadNumber(TrimBlanks(text), value, route);
}

}  // namespace

bool TryStrToFloat(std::string_view text, double& value) { return ReadNumber(TrimBlanks(text), value, Route::kShortcuts); }

bool TryStrToFloatLongWay(std::string_view text, double& value) {
  return ReadNumber(TrimBlanks(text), value, Route::kLongWay);
}

void ThrowConversionError(std::string_view text, const char* what) { ThrowNotANumber(text, what); }

double ShownFixed(double value, int precision, int decimals) {
  // Where the text is the same for every number near `value`, it is the
  // scaled value rounded half away from zero, a whole number below 2^53;
  // that over the power of ten is correctly rounded, as the text's reading.
  if (FixedStable(value, precision, decimals, 0)) {
    const double scale = kPowersOfTen[decimals];
    return std::round(value * scale) / scale + 0.0;
  }
  return StrToFloat(FormatFixed(value, precision, decimals));
}

bool TryShownFixed(double value, int precision, int decimals, double& shown) {
  if (FixedStable(value, precision, decimals, 0)) {
    shown = ShownFixed(value, precision, decimals);
    return true;
  }
  return TryStrToFloat(FormatFixed(value, precision, decimals), shown);
}

double ShownGeneral(double value) {
  // A whole number below 10^15 is its own text ("-0" is written "0").
  const double magnitude = std::fabs(value);
  if (magnitude < 1e15 && static_cast<double>(static_cast<std::uint64_t>(magnitude)) == magnitude) return value + 0.0;
  // Otherwise most texts are the 15 digits of `whole` with `shift` decimals
  // (fewer once their trailing zeros go, the same fraction). Both are exact
  // doubles, so the one division rounds correctly, as reading the text does.
  std::uint64_t whole = 0;
  int shift = 0;
  if (GeneralScaled(magnitude, whole, shift)) {
    const double shown = static_cast<double>(whole) / kPowersOfTen[shift];
    return value < 0 ? -shown : shown;
  }
  // The rest is read from its text. Every finite value's text reads back
  // (see GeneralText); "NAN" and "INF" are no number.
  double shown = 0.0;
  if (!TryStrToFloat(FormatGeneral(value), shown)) return std::numeric_limits<double>::quiet_NaN();
  return shown;
}

double FixedOfGeneralNumber(double value, int precision, int decimals) {
  return FixedStable(value, precision, decimals, 1e-14 * std::fabs(value)) ? value : ShownGeneral(value);
}

void AppendFixedOfGeneral(std::string& out, double value, int precision, int decimals) {
  AppendFixed(out, FixedOfGeneralNumber(value, precision, decimals), precision, decimals);
}

double StrToFloat(std::string_view text) {
  double value = 0.0;
  if (!TryStrToFloat(text, value)) ThrowNotANumber(text, "不是有效的数字");
  return value;
}

double InputToFloat(std::string_view text) {
  const std::string_view number = TrimBlanks(text);
  if (number.empty()) return 0.0;
  double value = 0.0;
  if (!ReadNumber(number, value, Route::kShortcuts)) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

long long StrToInt(std::string_view text) {
  std::string_view number = TrimBlanks(text);
  if (!number.empty() && number.front() == '+') {
    number.remove_prefix(1);
    if (!number.empty() && number.front() == '-') ThrowNotANumber(text, "不是有效的整数");
  }
  long long value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size())
    ThrowNotANumber(text, "不是有效的整数");
  return value;
}

}  // namespace vk
