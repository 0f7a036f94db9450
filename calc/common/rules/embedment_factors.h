#pragma once
// The embedment factor β of the Chongqing codes (the pile code DBJ 50-200 and
// the foundation code DBJ 50-047 print the same tables): the capacity of a
// pile tip embedded in rock grows with the socket depth ratio r (hr/d, or hr/b
// on a rectangle's short side) and, for non-circular sections, depends on the
// section ratio (c/d of an ellipse, b/a of a rectangle).
//
// The embedment capacity factor F multiplies the strength times the tip area:
//   r < 0.5        F = 1.0
//   0.5 <= r < 1   F = 1.2
//   r >= 1         F = 1.2·β   (β bilinear in the table; from r = 5 on the
//                               row r = 5 and the ratio used becomes 5)
#include <array>

namespace vk {

// The circular table at r = 1 .. 5.
extern const std::array<double, 5> kCircularEmbedment;
// The elliptical table: rows r = 1 .. 5, columns c/d = 0.2, 0.4 .. 2.0.
extern const std::array<std::array<double, 10>, 5> kEllipticalEmbedment;
// The rectangular table: rows r = 1 .. 5, columns b/a = 0.5, 0.6 .. 1.0.
extern const std::array<std::array<double, 6>, 5> kRectangularEmbedment;

struct EmbedmentFactor {
  double beta = 1;         // β; 1 below r = 1
  double factor = 1;       // F: 1.0, 1.2 or 1.2·β
  bool capped = false;     // r reached 5: the capacity rests on r = 5
  double usedRatio = 0;    // r, or 5 when capped
};

// The caller has checked r >= 0 and the section ratio's range
// (0.2 <= c/d <= 2.0, 0.5 <= b/a <= 1.0); there is no failure.
EmbedmentFactor CircularEmbedmentFactor(double ratio);
EmbedmentFactor EllipticalEmbedmentFactor(double ratio, double cOverD);
EmbedmentFactor RectangularEmbedmentFactor(double ratio, double bOverA);

// β alone, for r >= 1.
double CircularEmbedmentBeta(double ratio);
double EllipticalEmbedmentBeta(double ratio, double cOverD);
double RectangularEmbedmentBeta(double ratio, double bOverA);

// The slope condition factor α0 of a socket on the rock strength basis:
// with the slope condition met, 1.2 for frk up to 15 MPa and 1.1 above;
// 1.0 when it is not met.
double SlopeConditionFactor(double frk, bool conditionMet);

}  // namespace vk
