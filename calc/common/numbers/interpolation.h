#pragma once
// Interpolation in the coefficient tables, in the arithmetic order the
// tabulated values were always computed in (results must match to the bit).

namespace vk {

// Straight line through (x1, y1), (x2, y2) at x: q = (y2 - y1) / (x2 - x1); q * (x - x1) + y1.
double LinearInterp(double x1, double y1, double x2, double y2, double x);
// f11 at (x1, y1), f21 at (x2, y1), f12 at (x1, y2), f22 at (x2, y2); x first, then y.
double BilinearInterp(double x1, double f11, double x2, double f21, double f12, double f22,
                      double y1, double y2, double x, double y);

}  // namespace vk
