#pragma once
// The bounds of the input checks: most numeric inputs must be above 0 or at least 0.

namespace vk {

inline bool Positive(double v) { return v > 0; }
inline bool NotNegative(double v) { return v >= 0; }

}  // namespace vk
