// The Chongqing socket capacity on plain values: each section on each
// strength basis, the slope condition factor, the caps and Qsk in Ra.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/common/bases/chongqing_capacity.h"

namespace {

using vk::CqPileInput;
using vk::SectionType;
using vk::StrengthBasis;

// Rock sends the case's strength into frk and Tip sends it into fuk (see the ternary below), so
// one strength column serves both bases.
constexpr auto Rock = StrengthBasis::RockStrength;
constexpr auto Tip = StrengthBasis::TipBearing;

// Each case pairs inputs with the expected outputs. usedRatio is hr over d for round sections and
// hr over c for rectangles, after the cap: 3750 / 1500 = 2.5, while 6000 / 1000 = 6 is capped to 5
// with capped true.
struct CapacityCase {
  const char* what;
  SectionType section;
  StrengthBasis basis;
  double d, c, hr, strength;
  bool slope;
  int process;
  double factor, ra, rc, k;
  bool capped;
  double usedRatio;
};

class CqCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

// factor must match to 1e-9, ra and rc to 0.005 kN, and k and capped exactly. So a change in
// rounding inside the capacity shows up here as a failure.
TEST_P(CqCapacityTest, ComputesTheSocketAndTheShaft) {
  const CapacityCase& t = GetParam();
  CqPileInput in;
  in.section = t.section;
  in.basis = t.basis;
  in.d = t.d;
  in.c = t.c;
  in.hr = t.hr;
  (t.basis == Rock ? in.frk : in.fuk) = t.strength;
  in.slopeConditionMet = t.slope;
  in.processIndex = t.process;
  // The grade stays fixed, so rc depends only on the section and its sizes. For the rectangle 2000
  // × 1500, rc = 0.9 × 14.3 × 3000 = 38610 kN, with the area of 3 000 000 mm² taken in thousands.
  in.gradeIndex = 1;  // C30
  const vk::CqPileResult r = vk::CqPileCapacity(in);
  EXPECT_NEAR(r.factor, t.factor, 1e-9) << t.what;
  EXPECT_NEAR(r.ra, t.ra, 0.005) << t.what;
  EXPECT_NEAR(r.rc, t.rc, 0.005) << t.what;
  EXPECT_EQ(r.k, t.k) << t.what;
  EXPECT_EQ(r.capped, t.capped) << t.what;
  EXPECT_DOUBLE_EQ(r.usedRatio, t.usedRatio) << t.what;
}

// ζr of frk 25 and 20 MPa, between the columns of 15 and 30 MPa: 0.95 to
// 0.81 and 1.48 to 1.04 (interpolated by hand).
const double kZeta25 = 0.856666666667;
const double kZeta20 = 1.333333333333;

// The cases show ra = factor × strength × area / k. For the defaults, 0.856667 × 25 × 785398 mm² /
// 2 = 8410.3 kN, and for the square, 1.32 × 25 × 10⁶ / 3 = 11000. Only circles on frk expect k 2.
// A ticked slope box multiplies the factor by 1.1 above 15 MPa and by 1.2 at 15 or below, and the
// tip basis ignores the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, CqCapacityTest,
    ::testing::Values(
        CapacityCase{"circle, defaults", SectionType::Circular, Rock, 1000, 0, 1000, 25, false, 1, kZeta25, 8410.31,
                     7861.84, 2, false, 1},
        CapacityCase{"circle, hard column row 5, dry process", SectionType::Circular, Rock, 1000, 0, 2500, 40, false,
                     0, 1.14, 17907.078, 10108.074, 2, false, 2.5},
        CapacityCase{"circle, between columns at 4d", SectionType::Circular, Rock, 1000, 0, 4000, 20, false, 1,
                     kZeta20, 10471.976, 7861.836, 2, false, 4},
        CapacityCase{"circle, 5d capped at 4", SectionType::Circular, Rock, 1000, 0, 5000, 20, false, 1, kZeta20,
                     10471.976, 7861.836, 2, true, 4},
        CapacityCase{"circle, soft rock 9d capped at 8", SectionType::Circular, Rock, 1000, 0, 9000, 15, false, 1,
                     1.70, 10013.827, 7861.836, 2, true, 8},
        CapacityCase{"circle, tip bearing 0.3d", SectionType::Circular, Tip, 1000, 0, 300, 24, false, 0, 1.0,
                     6283.185, 10108.07, 3, false, 0.3},
        CapacityCase{"circle, tip bearing 1d", SectionType::Circular, Tip, 1000, 0, 1000, 24, false, 0, 1.326,
                     8331.50, 10108.07, 3, false, 1},
        CapacityCase{"circle, tip bearing 7d", SectionType::Circular, Tip, 1000, 0, 7000, 24, false, 0, 1.83,
                     11498.229, 10108.07, 3, true, 5},
        CapacityCase{"ellipse, slope box clear", SectionType::Elliptical, Rock, 1000, 500, 2000, 25, false, 0,
                     1.2 * 1.177, 15129.136, 16543.074, 3, false, 2},
        CapacityCase{"ellipse, slope box ticked, frk above 15", SectionType::Elliptical, Rock, 1000, 500, 2000, 25,
                     true, 0, 1.1 * 1.2 * 1.177, 16642.050,
                     16543.074, 3, false, 2},
        CapacityCase{"ellipse, slope box ticked, frk 12", SectionType::Elliptical, Rock, 1000, 500, 2000, 12, true, 0,
                     1.2 * 1.2 * 1.177, 8714.383, 16543.074, 3,
                     false, 2},
        CapacityCase{"ellipse, tip bearing ignores the slope box", SectionType::Elliptical, Tip, 1000, 500, 1000, 24,
                     true, 0, 1.2 * 1.0885, 13431.897, 16543.07, 3, false, 1},
        CapacityCase{"square 1.0b", SectionType::Rectangular, Rock, 1000, 1000, 1000, 25, false, 0, 1.32, 11000,
                     12870, 3, false, 1},
        CapacityCase{"rectangle 2.5b", SectionType::Rectangular, Rock, 2000, 1500, 3750, 30, false, 0, 1.464, 43920,
                     0.9 * 14.3 * 3000, 3, false, 2.5},
        CapacityCase{"rectangle 6000 mm capped at 5", SectionType::Rectangular, Rock, 2000, 1000, 6000, 30, false, 0,
                     1.65, 33000, 0.9 * 14.3 * 2000, 3, true, 5},
        CapacityCase{"rectangle, slope box at 15 MPa", SectionType::Rectangular, Rock, 1000, 1000, 1000, 15, true, 0,
                     1.2 * 1.32, 1.2 * 1.32 * 15 * 1000 / 3, 12870, 3, false, 1},
        CapacityCase{"rectangle, slope box at 15.01 MPa", SectionType::Rectangular, Rock, 1000, 1000, 1000, 15.01,
                     true, 0, 1.1 * 1.32, 1.1 * 1.32 * 15.01 * 1000 / 3, 12870, 3, false, 1}));

// The defaults of CqPileInput supply the section and basis here. The expected ra halves quk, which
// matches the k of 2 that the circle-on-frk cases expect.
TEST(CqCapacitySoilTest, QskJoinsQrkInRa) {
  CqPileInput in;
  in.d = 1000;
  in.hr = 1000;
  in.frk = 25;
  in.processIndex = 1;
  in.qsk = 1000;
  const vk::CqPileResult r = vk::CqPileCapacity(in);
  EXPECT_NEAR(r.quk, r.qrk + 1000, 1e-9);
  EXPECT_NEAR(r.ra, (r.qrk + 1000) / 2, 1e-9);
}

}  // namespace
