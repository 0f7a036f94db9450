#pragma once
// Equivalent diameters of non-circular piles: the diameter of the circle
// that stands in for an elliptical or rectangular section when a code's
// tables are entered with a depth ratio, by one of eight methods.
#include <array>

#include "calc/common/rules/sections.h"

namespace vk {

enum class EquivalentMethod : int {
  EqualArea = 0,        // A: a circle of the same area
  EqualPerimeter = 1,   // B: a circle of the same perimeter
  MaxGyration = 2,      // C: four times the largest radius of gyration
  MinGyration = 3,      // D: four times the smallest radius of gyration
  LongSide = 4,         // E: the section's long dimension
  ShortSide = 5,        // F: the section's short dimension
  MaxOfFour = 6,        // G: the largest of A, B, C, D
  MinOfFour = 7,        // H: the smallest of A, B, C, D
};

// The items of the method lists, in method order.
inline constexpr std::array<const char*, 8> kEquivalentMethodItems = {
    "A-面积相等折算", "B-周长相等折算", "C-最大回转半径折算", "D-最小回转半径折算",
    "E-取截面长边尺寸", "F-取截面短边尺寸", "G-Max(A,B,C,D)",   "H-Min(A,B,C,D)"};

// The method's word in the sheets' tables and the optimisation grids.
inline constexpr std::array<const char*, 8> kEquivalentMethodWords = {
    "面积相等", "周长相等", "回转imax", "回转imin", "截面长边", "截面短边", "最大包络", "最小包络"};

// The equivalent diameter (mm) of a section by method 0..7. A circle is its
// own diameter whatever the method; a method index outside 0..7 gives the
// area-equivalent diameter. The real section's area and perimeter are used.
double EquivalentDiameter(const Section& s, int method);

}  // namespace vk
