#pragma once
// The socket resistance of DBJ 52/T088-2018 for a pile in one rock layer:
// the equivalent diameter and depth ratio of the section, the socket
// coefficient ζr from the code's integrity-graded table (with its blend in the
// integrity index Kv), the code's four piling processes with their factor and
// ψc, and Qrk, Ra and Rc. Plain values in, plain values out: the calculators
// of this code read and check their controls, then call these.
#include <array>

#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::gz_pile {

// How the rock mass integrity enters the table: one of the three grades, or an
// index Kv in the fractured band, blended between the 较完整 and 较破碎 columns.
enum class GzIntegrity : int { Intact = 0, FairlyIntact = 1, Fractured = 2, FracturedByIndex = 3 };

// One row of the table: soft rock (frk <= 15) and hard rock (frk > 30), each
// by integrity grade 完整, 较完整, 较破碎.
struct GzZetaRow {
  std::array<double, 3> soft, hard;
};
// Rows at hr/deq = 0, 0.5, ... 6.5; the last repeats 6.0 so that a ratio of
// exactly 6 still finds a row above it.
extern const std::array<GzZetaRow, 14> kZetaTableGZ;

// ζ before the process factor, for a depth ratio r >= 0 and frk > 0. Beyond
// the table (r > 6 soft, r > 4 otherwise) ζ stays at the last row's value;
// the ratio itself is never replaced. `kv` is read only for FracturedByIndex.
double SocketCoefficientGZ(double r, double frk, GzIntegrity integrity, double kv);

// The four piling processes of this code, in the order of the process list.
extern const std::array<PilingProcess, 4> kProcessesGZ;
// Factor and ψc of a process index; an index outside the list gives 0 for both.
double ProcessFactorGZ(int processIndex);
// ψc of the process, 0.60 from C40 up (grade index 3 and above) whatever the process.
double ProcessPsiCGZ(int processIndex, int gradeIndex);

// The section as the table sees it. Ap and μ are those of the real section.
struct GzSocketGeometry {
  double ap = 0;         // mm²
  double perimeter = 0;  // mm
  double deq = 0;        // d for a circle, else the method's equivalent diameter
  double r = 0;          // hr / deq: the ratio the table is entered with
  double rd = 0;         // hr / d for circles and ellipses, hr / deq for rectangles
};
// `method` is an equivalent diameter method (0: equal area, the code's own).
GzSocketGeometry SocketGeometryGZ(const Section& section, double hr, int method = 0);

// What the code asks of a socket in fractured rock.
enum class GzFracturedDepth {
  Enough,
  ShallowerThan1m,          // "较破碎岩体上嵌入深度小于1m"
  ShallowerThanDiameter,    // "较破碎岩体上嵌入深度小于1倍桩径"
  ShallowerThanEquivalent,  // a hint only: "提示：较破碎岩体上嵌入深度小于1倍折算直径"
};
GzFracturedDepth FracturedDepthGZ(SectionType type, const GzSocketGeometry& g, double hr);
inline bool IsFractured(GzIntegrity i) { return i == GzIntegrity::Fractured || i == GzIntegrity::FracturedByIndex; }

// Coefficient, process and results of a section whose inputs passed their checks.
struct GzSocketResult {
  double zeta = 0;           // from the table
  double processFactor = 0;  //
  double zetaR = 0;          // zeta × process factor
  double psiC = 0, fc = 0;   // fc in MPa
  double qrk = 0, quk = 0, ra = 0, rc = 0;  // kN
};
GzSocketResult SocketResistanceGZ(const GzSocketGeometry& g, double frk, GzIntegrity integrity, double kv,
                                  int processIndex, int gradeIndex);

}  // namespace vk::gz_pile
