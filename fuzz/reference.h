#pragma once
// Independent references the fuzz targets hold the program's number code to.
// They share nothing with calc/common/numbers/number.cpp: the grammar is checked
// here character by character, the value comes from the C library's strtod,
// and decimal rounding works on the exact expansion glibc's printf gives.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vk::fuzz {

// A blank is the space alone: a tab or another control character is never
// part of a number.
inline bool Blank(char c) { return c == ' '; }
inline bool Digit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix that is a decimal number: sign, digits with an
// optional point (a digit on at least one side), then an exponent only when
// digits follow the "e" and its sign. 0 when there is none.
inline std::size_t NumberPrefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t intStart = i;
  while (i < s.size() && Digit(s[i])) ++i;
  const bool intDigits = i > intStart;
  bool fracDigits = false;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    while (j < s.size() && Digit(s[j])) ++j;
    fracDigits = j > i + 1;
    if (intDigits || fracDigits) i = j;
  }
  if (!intDigits && !fracDigits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t k = j;
    while (k < s.size() && Digit(s[k])) ++k;
    if (k > j) i = k;
  }
  return i;
}

// A number text (NumberPrefix accepted it whole) read by strtod. False when
// the value is beyond a double: infinite, or a non-zero mantissa read as 0.
inline bool ReadNumber(std::string_view number, double& value) {
  const std::string s(number);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) std::abort();  // the grammar and strtod disagree
  if (std::isinf(v)) return false;
  if (v == 0) {
    for (char c : s) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') return false;
    }
  }
  value = v;
  return true;
}

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

// The strict conversion: the whole text, blanks around it allowed.
inline bool Strict(std::string_view text, double& value) {
  const std::string_view s = Trim(text);
  if (s.empty() || NumberPrefix(s) != s.size()) return false;
  return ReadNumber(s, value);
}

// An input's number: the whole text as Strict reads it, blanks alone as 0,
// and NaN (refused by every input check) for any other text.
inline double Input(std::string_view text) {
  if (Trim(text).empty()) return 0;
  double v = 0;
  return Strict(text, v) ? v : std::nan("");
}

// Whether `s` is well-formed UTF-8, as every text from a control is.
inline bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// The exact decimal expansion of a finite |value|: all its digits and the
// position of the decimal point in them (digits before it).
struct Decimal {
  std::string digits;
  int point = 0;
};

inline Decimal Exact(double value) {
  // Every double is a finite binary fraction, so 1074 decimals hold it
  // exactly; glibc prints the exact expansion.
  static char buf[1500];
  std::snprintf(buf, sizeof buf, "%.1074f", std::fabs(value));
  Decimal d;
  const char* dot = std::strchr(buf, '.');
  d.point = static_cast<int>(dot - buf);
  d.digits.assign(buf, static_cast<std::size_t>(dot - buf));
  d.digits += dot + 1;
  return d;
}

// Drops every digit after position `last` (which may lie before the first
// digit or after the last) and rounds half away from zero, or cuts toward zero.
inline void RoundAt(Decimal& d, int last, bool cut) {
  if (last < -1) {
    d.digits.assign(d.digits.size(), '0');
    return;
  }
  if (last + 1 >= static_cast<int>(d.digits.size())) return;
  const bool up = !cut && d.digits[static_cast<std::size_t>(last + 1)] >= '5';
  for (std::size_t i = static_cast<std::size_t>(last + 1); i < d.digits.size(); ++i) d.digits[i] = '0';
  if (!up) return;
  int i = last;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
  if (i >= 0) {
    ++d.digits[static_cast<std::size_t>(i)];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
  }
}

inline int FirstNonZero(const Decimal& d) {
  const auto p = d.digits.find_first_not_of('0');
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

inline char At(const Decimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// "d.dddE<exponent>" with `significant` digits, trailing zeros dropped.
inline std::string Scientific(const Decimal& d, int first, int significant, bool negative) {
  int end = first + significant;
  while (end > first + 1 && At(d, end - 1) == '0') --end;
  std::string out = negative ? "-" : "";
  out += At(d, first);
  if (end > first + 1) {
    out += '.';
    for (int i = first + 1; i < end; ++i) out += At(d, i);
  }
  return out + "E" + std::to_string(d.point - 1 - first);
}

inline bool ReadsBack(const std::string& text) {
  double v = 0;
  return Strict(text, v);
}

// F(p, n): half away from zero to the coarser of p significant digits and n
// decimals, exactly n decimals, scientific with p digits when the whole part
// has more than p; a value whose rounding would carry past the largest
// double is cut instead.
inline std::string FixedFormat(double value, int p, int n, bool cut = false) {
  p = p < 1 ? 1 : p;
  n = n < 0 ? 0 : n;
  Decimal d = Exact(value);
  int first = FirstNonZero(d);
  if (first >= 0) {
    const int bySignificant = first + p - 1, byDecimals = d.point - 1 + n;
    RoundAt(d, bySignificant < byDecimals ? bySignificant : byDecimals, cut);
    first = FirstNonZero(d);
  }
  if (first < 0) return n > 0 ? "0." + std::string(static_cast<std::size_t>(n), '0') : "0";
  const bool negative = std::signbit(value);
  const int whole = d.point - first > 0 ? d.point - first : 0;
  std::string out;
  if (whole > p) {
    out = Scientific(d, first, p, negative);
  } else {
    out = negative ? "-" : "";
    out += whole == 0 ? std::string("0")
                      : d.digits.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(whole));
    if (n > 0) {
      out += '.';
      for (int i = d.point; i < d.point + n; ++i) out += At(d, i);
    }
  }
  if (!cut && !ReadsBack(out)) return FixedFormat(value, p, n, true);
  return out;
}

// The general format: 15 significant digits half away from zero, no trailing
// zeros; scientific below 1e-5 or from 1e15 on (decided on the rounded value).
inline std::string GeneralFormat(double value, bool cut = false) {
  if (value == 0) return "0";
  Decimal d = Exact(value);
  int first = FirstNonZero(d);
  RoundAt(d, first + 14, cut);
  first = FirstNonZero(d);
  const int exponent = d.point - 1 - first;
  const bool negative = std::signbit(value);
  std::string out;
  if (exponent < -5 || exponent >= 15) {
    out = Scientific(d, first, 15, negative);
  } else {
    int end = first + 15;
    while (end > d.point && At(d, end - 1) == '0') --end;
    out = negative ? "-" : "";
    out += exponent < 0 ? std::string("0")
                        : d.digits.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(d.point - first));
    if (end > d.point) {
      out += '.';
      for (int i = d.point; i < end; ++i) out += At(d, i);
    }
  }
  if (!cut && !ReadsBack(out)) return GeneralFormat(value, true);
  return out;
}

}  // namespace vk::fuzz
