#include "calc/jgj94/split_coefficients.h"

#include <cmath>

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk::jgj94 {

const std::array<ZetaRow, 18> kSideZetaTableJGJ94 = {{
    {0, 0},          {0.052, 0.050},   {0.056, 0.052}, {0.056, 0.051}, {0.056, 0.050},   {0.055, 0.0475},
    {0.054, 0.045},  {0.0525, 0.0425}, {0.051, 0.040}, {0.0495, 0.040}, {0.048, 0.040},  {0.0465, 0.040},
    {0.045, 0.040},  {0.0435, 0.040},  {0.042, 0.040}, {0.041, 0.040},  {0.040, 0.040},  {0.040, 0.040},
}};

const std::array<ZetaRow, 18> kTipZetaTableJGJ94 = {{
    {0.60, 0.45},  {0.70, 0.55},  {0.73, 0.60}, {0.73, 0.55},  {0.73, 0.50}, {0.715, 0.48},
    {0.70, 0.46},  {0.68, 0.43},  {0.66, 0.40}, {0.635, 0.40}, {0.61, 0.40}, {0.58, 0.40},
    {0.55, 0.40},  {0.515, 0.40}, {0.48, 0.40}, {0.45, 0.40},  {0.42, 0.40}, {0.42, 0.40},
}};

namespace {

// One table at the ratio: the interpolation inside the table, the boundary
// value beyond it. The boundary values are the table's own rows at the
// limit (soft row 8 d, hard row 4 d), the band between them in frk.
double Lookup(const std::array<ZetaRow, 18>& t, double ratio, double frk) {
  // The row index is taken only once the ratio is known to lie in the table.
  const double u = ratio / 0.5;
  const double fi = std::trunc(u);
  auto row = [fi] { return static_cast<size_t>(fi); };
  if (frk <= 15) {
    if (ratio <= 8) return LinearInterp(fi, t[row()].soft, fi + 1, t[row() + 1].soft, u);
    return t[16].soft;
  }
  if (frk <= 30) {
    if (ratio <= 4) {
      const size_t i = row();
      return BilinearInterp(fi, t[i].soft, fi + 1, t[i + 1].soft, t[i].hard, t[i + 1].hard, 15, 30, u, frk);
    }
    return LinearInterp(15, t[8].soft, 30, t[8].hard, frk);
  }
  if (ratio <= 4) return LinearInterp(fi, t[row()].hard, fi + 1, t[row() + 1].hard, u);
  return t[8].hard;
}

}  // namespace

SplitCoefficients SplitCoefficientsJGJ94(double ratio, double frk) {
  const SocketCoefficient combined = SocketCoefficientJGJ94(ratio, frk);
  SplitCoefficients r;
  r.zetaR = combined.zeta;
  r.clamped = combined.clamped;
  r.limit = combined.limit;
  r.zetaS = Lookup(kSideZetaTableJGJ94, ratio, frk);
  r.zetaP = Lookup(kTipZetaTableJGJ94, ratio, frk);
  return r;
}

double DerivedSideCoefficient(double zetaR, double zetaP, double hrUsed, double d) {
  if (!(hrUsed > 0)) return 0;
  return (zetaR - zetaP) / (4 * hrUsed / d);
}

CombinedCheck CheckAgainstCombined(double qrk, double zetaR, double frk, double ap) {
  CombinedCheck c;
  c.qrkz = zetaR * frk * ap / 1000;
  c.raz = c.qrkz / 2;
  c.ratio = qrk / c.qrkz * 100;
  return c;
}

}  // namespace vk::jgj94
