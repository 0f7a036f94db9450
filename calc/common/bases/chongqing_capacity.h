#pragma once
// The socket capacity of one pile by the Chongqing codes, on plain values
// whose checks have passed. The pile code DBJ 50-200-2014 and the foundation
// code DBJ 50-047-2016 compute the same (the foundation code takes the rock
// strength basis for circular piles only and so never the slope condition):
//  - circular pile, rock strength basis: Qrk = ζr·frk·Ap (ζr from the JGJ 94
//    socket coefficient table times the process factor), K = 2;
//  - any section, tip bearing basis: Qrk = F·fuk·Ap, K = 3;
//  - elliptical and rectangular piles, rock strength basis:
//    Qrk = α0·F·frk·Ap, K = 3 (α0 the slope condition factor).
// F is the embedment capacity factor of the section's table. Ra = (Qsk + Qrk)/K;
// the calculators without soil layers pass Qsk = 0. Rc = ψc·fc·Ap.
#include <string>

#include "calc/common/rules/sections.h"

namespace vk {

enum class StrengthBasis : int { RockStrength = 0, TipBearing = 1 };

struct CqPileInput {
  SectionType section = SectionType::Circular;  // Circular, Elliptical or Rectangular
  StrengthBasis basis = StrengthBasis::RockStrength;
  double d = 0;   // diameter d, or the long side a
  double c = 0;   // straight length c, or the short side b (0 for a circle)
  double hr = 0;  // socket depth, mm
  double frk = 0, fuk = 0;
  bool slopeConditionMet = false;  // the slope condition box
  int processIndex = 0;            // item of the process list
  int gradeIndex = 1;              // item of the grade list
  double qsk = 0;                  // soil side resistance, kN
};

struct CqPileResult {
  double ap = 0;            // mm²
  double perimeter = 0;     // mm
  double ratio = 0;         // hr/d (hr/b for a rectangle), as typed
  double usedRatio = 0;     // the ratio the capacity rests on
  bool capped = false;      // the ratio passed its table's limit
  double sectionRatio = 0;  // c/d or b/a; 0 for a circle
  double beta = 1;          // embedment factor β (tip bearing or non-circular)
  double alpha0 = 1;        // slope condition factor
  double factor = 0;        // ζr (circle, rock strength basis) or F (α0 included)
  std::string hardness;     // rock hardness class word, rock strength basis only
  double processFactor = 0, psiC = 0, fc = 0;
  double qrk = 0, qsk = 0, quk = 0, ra = 0, rc = 0;
  double k = 3;  // safety factor
};

// Whether the factor shown is ζr (circle on the rock strength basis) rather than F.
inline bool ShowsZetaR(SectionType s, StrengthBasis b) {
  return s == SectionType::Circular && b == StrengthBasis::RockStrength;
}

CqPileResult CqCircularPile(const CqPileInput& in);
CqPileResult CqEllipticalPile(const CqPileInput& in);
CqPileResult CqRectangularPile(const CqPileInput& in);
// By `in.section`.
CqPileResult CqPileCapacity(const CqPileInput& in);

// Section ratio checks of the non-circular sections, both bounds included.
inline bool EllipseRatioInRange(double cOverD) { return cOverD >= 0.2 && cOverD <= 2.0; }
inline bool RectangleRatioInRange(double bOverA) { return bOverA >= 0.5 && bOverA <= 1.0; }

}  // namespace vk
