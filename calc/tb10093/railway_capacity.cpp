/*
 * Looks up the TB 10093 coefficients for an installation and rock condition. It then turns them,
 * with R, A, U and h, into the end, side and total capacity in kN and the end share.
 */
#include "calc/tb10093/railway_capacity.h"

#include <array>
#include <cmath>

#include "calc/common/numbers/number.h"

namespace vk::tb10093 {

namespace {
// Table 6.2.2 of TB 10093-2017 by installation and rock condition.
constexpr std::array<RailwayCoefficients, 2> kDriven = {{{0.45, 0}, {0.30, 0}}};
constexpr std::array<RailwayCoefficients, 3> kBored = {{{0.5, 0.04}, {0.4, 0.03}, {0.3, 0.02}}};
// A socket this shallow counts as resting on rock.
constexpr double kShallowSocket = 500;
}  // namespace

RailwayCoefficients RailwayCoefficientsFor(Installation method, int condition, double h) {
  if (condition < 0) return {};
  const auto i = static_cast<std::size_t>(condition);
  if (method == Installation::Driven) return i < kDriven.size() ? kDriven[i] : RailwayCoefficients{};
  if (i >= kBored.size()) return {};
  RailwayCoefficients k = kBored[i];
  // For example, bored with condition 0 and h 400 gives C1 0.5·0.7 ≈ 0.35 and C2 0; an h of
  // exactly 500 is reduced too.
  if (h <= kShallowSocket) {
    k.c1 = k.c1 * 0.7;
    k.c2 = 0;
  }
  return k;
}

RailwayCapacity RailwayCapacityOf(double r, const RailwayCoefficients& k, double a, double u, double h) {
  RailwayCapacity c;
  // MPa·mm² is N, so dividing by 1000 gives kN.
  c.pp = r * k.c1 * a / 1000;
  c.ps = r * k.c2 * u * h / 1000;
  c.p = c.pp + c.ps;
  c.share = c.p != 0 ? c.pp / c.p * 100 : std::nan("");
  return c;
}

std::string RailwayShareText(double percent, int decimals) {
  return std::isfinite(percent) ? FormatFixed(percent, 7, decimals) : "-";
}

}  // namespace vk::tb10093
