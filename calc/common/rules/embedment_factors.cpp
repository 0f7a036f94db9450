#include "calc/common/rules/embedment_factors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/common/numbers/interpolation.h"

namespace vk {

const std::array<double, 5> kCircularEmbedment = {1.105, 1.21, 1.315, 1.42, 1.525};

// Rows 1 and 2 dip between c/d 0.4 and 0.6 in the printed table; kept as printed.
const std::array<std::array<double, 10>, 5> kEllipticalEmbedment = {{
    {1.094, 1.087, 1.090, 1.082, 1.075, 1.073, 1.071, 1.070, 1.068, 1.067},
    {1.188, 1.174, 1.180, 1.164, 1.151, 1.146, 1.142, 1.139, 1.137, 1.134},
    {1.282, 1.261, 1.246, 1.235, 1.226, 1.219, 1.214, 1.209, 1.205, 1.201},
    {1.376, 1.348, 1.328, 1.313, 1.302, 1.292, 1.285, 1.278, 1.273, 1.269},
    {1.471, 1.435, 1.410, 1.392, 1.377, 1.365, 1.356, 1.348, 1.341, 1.336},
}};

const std::array<std::array<double, 6>, 5> kRectangularEmbedment = {{
    {1.075, 1.08, 1.085, 1.09, 1.095, 1.1},
    {1.15, 1.16, 1.175, 1.18, 1.19, 1.2},
    {1.225, 1.24, 1.255, 1.27, 1.285, 1.3},
    {1.3, 1.32, 1.34, 1.36, 1.38, 1.4},
    {1.375, 1.4, 1.425, 1.45, 1.475, 1.5},
}};

namespace {

// The ladder's 1.2 is held in extended precision: F = 1.2·β is formed there
// and only then kept as a double, which decides the last bit of F and so
// whether a result truncated to tens or hundreds falls on a round number.
constexpr long double kLadderFactor = 1.2L;

// The whole part of `x` within [low, high]: clamped before it becomes an
// integer, so that a huge ratio is no overflow.
int ClampedIndex(double x, int low, int high) {
  return static_cast<int>(std::clamp(std::trunc(x), static_cast<double>(low), static_cast<double>(high)));
}

// A table of rows r = 1..5 whose columns stand for section ratios
// firstColumn·step, (firstColumn + 1)·step ... `lastColumn`·step.
template <std::size_t N>
double TableBeta(const std::array<std::array<double, N>, 5>& t, int firstColumn, double ratio, double sectionRatio,
                 double step) {
  const int lastColumn = firstColumn + static_cast<int>(N) - 1;
  const double y = sectionRatio / step;
  const int j = ClampedIndex(y, firstColumn, lastColumn);
  const auto col = static_cast<std::size_t>(j - firstColumn);
  // At the last column the next one carries weight 0: read the last one again
  // rather than past the table's end.
  const auto next = std::min(col + 1, N - 1);
  const double y1 = j, y2 = j + 1;
  if (ratio >= 5) return LinearInterp(y1, t[4][col], y2, t[4][next], y);
  const int i = ClampedIndex(ratio, 1, 4);
  const auto row = static_cast<std::size_t>(i - 1);
  return BilinearInterp(i, t[row][col], i + 1, t[row + 1][col], t[row][next], t[row + 1][next], y1, y2, ratio, y);
}

template <class BetaOf>
EmbedmentFactor Ladder(double ratio, BetaOf beta) {
  EmbedmentFactor e;
  e.usedRatio = ratio;
  if (ratio < 0.5) {
    e.factor = 1.0;
  } else if (ratio < 1) {
    e.factor = static_cast<double>(kLadderFactor);
  } else {
    e.beta = beta(ratio);
    e.factor = static_cast<double>(kLadderFactor * e.beta);
    if (ratio >= 5) {
      e.capped = true;
      e.usedRatio = 5;
    }
  }
  return e;
}

}  // namespace

double CircularEmbedmentBeta(double ratio) {
  if (ratio >= 5) return kCircularEmbedment[4];
  const int j = ClampedIndex(ratio, 1, 4);
  const auto k = static_cast<std::size_t>(j - 1);
  return LinearInterp(j, kCircularEmbedment[k], j + 1, kCircularEmbedment[k + 1], ratio);
}

double EllipticalEmbedmentBeta(double ratio, double cOverD) {
  return TableBeta(kEllipticalEmbedment, 1, ratio, cOverD, 0.2);
}

double RectangularEmbedmentBeta(double ratio, double bOverA) {
  return TableBeta(kRectangularEmbedment, 5, ratio, bOverA, 0.1);
}

EmbedmentFactor CircularEmbedmentFactor(double ratio) { return Ladder(ratio, CircularEmbedmentBeta); }

EmbedmentFactor EllipticalEmbedmentFactor(double ratio, double cOverD) {
  return Ladder(ratio, [cOverD](double r) { return EllipticalEmbedmentBeta(r, cOverD); });
}

EmbedmentFactor RectangularEmbedmentFactor(double ratio, double bOverA) {
  return Ladder(ratio, [bOverA](double r) { return RectangularEmbedmentBeta(r, bOverA); });
}

double SlopeConditionFactor(double frk, bool conditionMet) {
  if (!conditionMet) return 1.0;
  return frk <= 15 ? 1.2 : 1.1;
}

}  // namespace vk
