#pragma once
// The socket resistance of JGJ 94-2008 split into a side part and a tip part
// (commentary of clause 5.3.9): the side coefficient ζs and the tip
// coefficient ζp, looked up by the same rule as the combined coefficient ζr,
// the side coefficient derived from ζr and ζp, and the check of a split
// capacity against the combined method.
#include <array>
#include <string>

#include "calc/common/rules/socket_rules.h"

namespace vk::jgj94 {

// Rows at hr/d = 0, 0.5, ... 8.5; the last row repeats the one before.
extern const std::array<ZetaRow, 18> kSideZetaTableJGJ94;  // ζs
extern const std::array<ZetaRow, 18> kTipZetaTableJGJ94;   // ζp

// The three coefficients of one socket, before the process factor.
struct SplitCoefficients {
  double zetaS = 0;      // side coefficient from the table
  double zetaP = 0;      // tip coefficient
  double zetaR = 0;      // combined coefficient
  bool clamped = false;  // the ratio was beyond the table; `limit` was used
  double limit = 0;      // the ratio used when clamped
};
// frk must be above 0 and ratio at least 0. Below 15 MPa the soft column
// holds up to hr/d = 8, above it up to 4; beyond the limit each coefficient
// takes its boundary value.
SplitCoefficients SplitCoefficientsJGJ94(double ratio, double frk);

// The side coefficient that makes the split add up to the combined method:
// (ζr - ζp) / (4·hr/d); 0 without a socket.
double DerivedSideCoefficient(double zetaR, double zetaP, double hrUsed, double d);

// Qrkz = ζr·frk·Ap of the combined method against a split total Qrk (kN).
struct CombinedCheck {
  double qrkz = 0;  // kN
  double raz = 0;   // Qrkz / 2
  double ratio = 0;  // Qrk / Qrkz · 100; not finite when Qrkz is 0
};
// zetaR after the process factor, frk in MPa, ap in mm².
CombinedCheck CheckAgainstCombined(double qrk, double zetaR, double frk, double ap);

}  // namespace vk::jgj94
