/*
 * Straight-line and two-way table interpolation, each written as one fixed sequence of arithmetic
 * steps.
 */
#include "calc/common/numbers/interpolation.h"

namespace vk {

double LinearInterp(double x1, double y1, double x2, double y2, double x) {
  const double q = (y2 - y1) / (x2 - x1);
  return q * (x - x1) + y1;
}

double BilinearInterp(double x1, double f11, double x2, double f21, double f12, double f22,
                      double y1, double y2, double x, double y) {
  // a interpolates along x at row y1, and b does the same at row y2; the return line then blends a
  // toward b by y's position between y1 and y2.
  const double a = f11 + (f21 - f11) / (x2 - x1) * (x - x1);
  const double b = f12 + (f22 - f12) / (x2 - x1) * (x - x1);
  return a + (b - a) / (y2 - y1) * (y - y1);
}

}  // namespace vk
