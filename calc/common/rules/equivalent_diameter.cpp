/*
 * Computes the diameter of the circle that stands in for a non-circular section.
 * EquivalentDiameter returns a circle's d unchanged and turns a method index outside 0..7 into 0.
 * ByMethod then picks the formula. The two envelope methods call ByMethod again for methods A to D
 * and keep one of the four. An ellipse has closed formulas in d and c. Any other section goes
 * through a() and b().
 */
#include "calc/common/rules/equivalent_diameter.h"

#include <cmath>

#include "calc/common/rules/socket_rules.h"

namespace vk {

namespace {

constexpr double kPiD = static_cast<double>(kPi);

// Four times the radius of gyration about the axis along the long dimension
// (largest) and across it (smallest).
double MaxGyrationDiameter(const Section& s) {
  // For a rectangle the radius of gyration about an axis is side/√12, so four times it is
  // 2·side/√3. a() is the dimension LongSide takes, so this gives the largest.
  if (s.type != SectionType::Elliptical) return 2 * s.a() / std::sqrt(3.0);
  const double d = s.d, c = s.c;
  const double a0 = CircleArea(d);
  return d * std::sqrt(((1 + 4 * c * c / (d * d) + 32 * c / (3 * kPiD * d)) * a0 + 4 * c * c * c / (3 * d)) /
                       (a0 + c * d));
}

double MinGyrationDiameter(const Section& s) {
  if (s.type != SectionType::Elliptical) return 2 * s.b() / std::sqrt(3.0);
  const double d = s.d, c = s.c;
  return d * std::sqrt((16 * c / 3 + kPiD * d) / (kPiD * d + 4 * c));
}

double ByMethod(const Section& s, EquivalentMethod m) {
  const bool ellipse = s.type == SectionType::Elliptical;
  switch (m) {
    case EquivalentMethod::EqualArea:
      // A circle of area A has diameter √(4A/π).
      return std::sqrt(4 * SectionArea(s) / kPiD);
    case EquivalentMethod::EqualPerimeter:
      return SectionPerimeter(s) / kPiD;
    case EquivalentMethod::MaxGyration:
      return MaxGyrationDiameter(s);
    case EquivalentMethod::MinGyration:
      return MinGyrationDiameter(s);
    case EquivalentMethod::LongSide:
      // An ellipse's long dimension is d + c and its short one is d, matching the max and min
      // gyration formulas above.
      return ellipse ? s.d + s.c : s.a();
    case EquivalentMethod::ShortSide:
      return ellipse ? s.d : s.b();
    case EquivalentMethod::MaxOfFour:
    case EquivalentMethod::MinOfFour: {
      // From A, B, C, D in this order, replaced only by a strictly larger (smaller) one.
      const bool largest = m == EquivalentMethod::MaxOfFour;
      double best = ByMethod(s, EquivalentMethod::EqualArea);
      for (EquivalentMethod next :
           {EquivalentMethod::EqualPerimeter, EquivalentMethod::MaxGyration, EquivalentMethod::MinGyration}) {
        const double v = ByMethod(s, next);
        if (largest ? v > best : v < best) best = v;
      }
      return best;
    }
  }
  // Reached only for a value outside the enumerators. EquivalentDiameter's range check keeps that
  // from happening through the public call.
  return ByMethod(s, EquivalentMethod::EqualArea);
}

}  // namespace

double EquivalentDiameter(const Section& s, int method) {
  if (s.circular()) return s.d;
  if (method < 0 || method > 7) method = 0;
  return ByMethod(s, static_cast<EquivalentMethod>(method));
}

}  // namespace vk
