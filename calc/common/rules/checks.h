#pragma once
// The bounds of the input checks: most numeric inputs must be above 0 or at
// least 0, and every one must be a number the calculations can carry.
#include <cmath>

namespace vk {

// Beyond these magnitudes a product or ratio of a handful of inputs (a
// strength times an area times a depth multiple, a depth over a diameter)
// overflows to infinity or underflows to nothing, and a result would read
// "INF" or "NAN". No pile has a size, strength or depth near them.
inline constexpr double kLargestInput = 1e50;
inline constexpr double kSmallestInput = 1e-50;

// 0, or a magnitude between the two bounds.
inline bool Carried(double v) {
  const double a = std::fabs(v);
  return a == 0 || (a >= kSmallestInput && a <= kLargestInput);
}
inline bool Positive(double v) { return v > 0 && Carried(v); }
inline bool NotNegative(double v) { return v >= 0 && Carried(v); }
// Whether a refused value may be told that it is below 0: only a number that
// is. A text that is no number, or a number beyond what a double holds
// ("1e999", "1e-400"), reads as NaN and is not below 0; neither is a positive
// number too large or too small to carry. Those are refused as wrong data.
inline bool BelowZero(double v) { return v < 0; }

}  // namespace vk
