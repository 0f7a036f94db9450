#include "calc/gz_pile/socket_resistance.h"

#include <cmath>

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/equivalent_diameter.h"

namespace vk::gz_pile {

namespace {

// The 较完整 and 较破碎 columns of the ζ tables, between which Kv blends.
constexpr int kFairlyIntact = 1, kFractured = 2;

// Where the table ends in the depth ratio, and the row that holds on beyond it.
constexpr double kSoftLimit = 6, kHardLimit = 4;
constexpr std::size_t kSoftLastRow = 12, kHardLastRow = 8;

// The index blend counts the 较完整 column fully at Kv = 0.55 and the 较破碎
// column fully at Kv = 0.35.
constexpr double kKvUpper = 0.55, kKvLower = 0.35;

using Column = std::array<double, 3> GzZetaRow::*;

// Column `c` of `side` at x = r / 0.5, linear between rows i and i + 1.
double AtRatio(Column side, int c, double x) {
  const double fi = std::trunc(x);
  const auto i = static_cast<std::size_t>(fi);
  const auto& t = kZetaTableGZ;
  const auto k = static_cast<std::size_t>(c);
  return LinearInterp(fi, (t[i].*side)[k], fi + 1, (t[i + 1].*side)[k], x);
}

// The 较完整 and 较破碎 columns of `side` at x, blended in Kv.
double BlendAtRatio(Column side, double x, double kv) {
  const double fi = std::trunc(x);
  const auto i = static_cast<std::size_t>(fi);
  const auto& t = kZetaTableGZ;
  return BilinearInterp(fi, (t[i].*side)[kFairlyIntact], fi + 1, (t[i + 1].*side)[kFairlyIntact],
                        (t[i].*side)[kFractured], (t[i + 1].*side)[kFractured], kKvUpper, kKvLower, x, kv);
}

// The same on one row only, beyond the table.
double BlendAtRow(Column side, std::size_t row, double kv) {
  const auto& t = kZetaTableGZ[row];
  return LinearInterp(kKvUpper, (t.*side)[kFairlyIntact], kKvLower, (t.*side)[kFractured], kv);
}

// ζ of one side of the table (soft or hard rock) at ratio r, held at `lastRow` beyond `limit`.
double OneSide(Column side, double r, double limit, std::size_t lastRow, GzIntegrity integrity, double kv) {
  if (integrity == GzIntegrity::FracturedByIndex)
    return r <= limit ? BlendAtRatio(side, r / 0.5, kv) : BlendAtRow(side, lastRow, kv);
  const int c = static_cast<int>(integrity);
  return r <= limit ? AtRatio(side, c, r / 0.5) : (kZetaTableGZ[lastRow].*side)[static_cast<std::size_t>(c)];
}

}  // namespace

const std::array<GzZetaRow, 14> kZetaTableGZ = {{
    {{0.60, 0.60, 0.00}, {0.45, 0.45, 0.00}},
    {{0.80, 0.80, 0.45}, {0.65, 0.65, 0.32}},
    {{0.95, 0.92, 0.55}, {0.81, 0.72, 0.40}},
    {{1.065, 1.00, 0.575}, {0.855, 0.755, 0.42}},
    {{1.18, 1.08, 0.60}, {0.90, 0.79, 0.44}},
    {{1.265, 1.14, 0.625}, {0.95, 0.83, 0.46}},
    {{1.35, 1.20, 0.65}, {1.00, 0.87, 0.48}},
    {{1.415, 1.255, 0.68}, {1.02, 0.895, 0.50}},
    {{1.48, 1.31, 0.71}, {1.04, 0.92, 0.52}},
    {{1.525, 1.355, 0.71}, {1.04, 0.92, 0.52}},
    {{1.57, 1.40, 0.71}, {1.04, 0.92, 0.52}},
    {{1.60, 1.425, 0.71}, {1.04, 0.92, 0.52}},
    {{1.63, 1.45, 0.71}, {1.04, 0.92, 0.52}},
    {{1.63, 1.45, 0.71}, {1.04, 0.92, 0.52}},
}};

double SocketCoefficientGZ(double r, double frk, GzIntegrity integrity, double kv) {
  constexpr Column soft = &GzZetaRow::soft, hard = &GzZetaRow::hard;
  if (frk <= 15) return OneSide(soft, r, kSoftLimit, kSoftLastRow, integrity, kv);
  if (frk > 30) return OneSide(hard, r, kHardLimit, kHardLastRow, integrity, kv);
  // Between soft and hard rock both sides are read to r = 4 and joined in frk.
  if (r <= kHardLimit && integrity != GzIntegrity::FracturedByIndex) {
    const double x = r / 0.5, fi = std::trunc(x);
    const auto i = static_cast<std::size_t>(fi);
    const auto c = static_cast<std::size_t>(integrity);
    const auto& t = kZetaTableGZ;
    return BilinearInterp(fi, t[i].soft[c], fi + 1, t[i + 1].soft[c], t[i].hard[c], t[i + 1].hard[c], 15, 30, x,
                          frk);
  }
  const double s = OneSide(soft, r, kHardLimit, kHardLastRow, integrity, kv);
  const double h = OneSide(hard, r, kHardLimit, kHardLastRow, integrity, kv);
  return LinearInterp(15, s, 30, h, frk);
}

const std::array<PilingProcess, 4> kProcessesGZ = {{
    {"干作业成桩(清底干净)", 1.15, 0.80, "干 作 业"},
    {"泥浆护壁成桩", 1.0, 0.60, "泥浆护壁"},
    {"泥浆护壁成桩后注浆", 1.15, 0.60, "后 注 浆"},
    {"水下浇筑混凝土", 1.0, 0.60, "水下浇筑"},
}};

namespace {
const PilingProcess* ProcessAt(int i) {
  return i >= 0 && i < static_cast<int>(kProcessesGZ.size()) ? &kProcessesGZ[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

double ProcessFactorGZ(int processIndex) {
  const PilingProcess* p = ProcessAt(processIndex);
  return p ? p->factor : 0;
}

double ProcessPsiCGZ(int processIndex, int gradeIndex) {
  constexpr int kC40 = 3;
  if (gradeIndex >= kC40) return 0.60;
  const PilingProcess* p = ProcessAt(processIndex);
  return p ? p->psiC : 0;
}

GzSocketGeometry SocketGeometryGZ(const Section& section, double hr, int method) {
  GzSocketGeometry g;
  g.ap = SectionArea(section);
  g.perimeter = SectionPerimeter(section);
  g.deq = EquivalentDiameter(section, method);
  g.r = hr / g.deq;
  const bool rectangle = section.type == SectionType::Rectangular || section.type == SectionType::Square;
  g.rd = rectangle ? g.r : hr / section.d;
  return g;
}

GzFracturedDepth FracturedDepthGZ(SectionType type, const GzSocketGeometry& g, double hr) {
  if (hr < 1000) return GzFracturedDepth::ShallowerThan1m;
  if ((type == SectionType::Circular && g.r < 1) || (type == SectionType::Elliptical && g.rd < 1))
    return GzFracturedDepth::ShallowerThanDiameter;
  if (type != SectionType::Circular && g.r < 1) return GzFracturedDepth::ShallowerThanEquivalent;
  return GzFracturedDepth::Enough;
}

GzSocketResult SocketResistanceGZ(const GzSocketGeometry& g, double frk, GzIntegrity integrity, double kv,
                                  int processIndex, int gradeIndex) {
  GzSocketResult r;
  r.zeta = SocketCoefficientGZ(g.r, frk, integrity, kv);
  r.processFactor = ProcessFactorGZ(processIndex);
  r.zetaR = r.processFactor * r.zeta;
  r.psiC = ProcessPsiCGZ(processIndex, gradeIndex);
  r.fc = ConcreteFc(gradeIndex);
  r.qrk = r.zetaR * frk * g.ap / 1000;
  r.quk = r.qrk;
  r.ra = r.quk / 2;
  r.rc = r.psiC * r.fc * g.ap / 1000;
  return r;
}

}  // namespace vk::gz_pile
