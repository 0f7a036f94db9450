// The Guizhou socket resistance on plain values: the integrity-graded ζ table
// with its Kv blend and its limits, the process table with the C40 rule, the
// geometry of the three sections and the fractured-rock depth rules.
#include <gtest/gtest.h>

#include "calc/common/numbers/number.h"
#include "calc/gz_pile/socket_resistance.h"

namespace {

using vk::gz_pile::GzIntegrity;
using vk::Section;
using vk::SectionType;

struct ZetaCase {
  const char* what;
  double r, frk;
  GzIntegrity integrity;
  double kv;
  double zeta;
};

class GzSocketZetaTest : public ::testing::TestWithParam<ZetaCase> {};

TEST_P(GzSocketZetaTest, ReadsTheIntegrityGradedTable) {
  const ZetaCase& c = GetParam();
  EXPECT_NEAR(vk::gz_pile::SocketCoefficientGZ(c.r, c.frk, c.integrity, c.kv), c.zeta, 1e-12);
}

constexpr auto kIntact = GzIntegrity::Intact, kFair = GzIntegrity::FairlyIntact, kFractured = GzIntegrity::Fractured,
               kByIndex = GzIntegrity::FracturedByIndex;

INSTANTIATE_TEST_SUITE_P(
    Table, GzSocketZetaTest,
    ::testing::Values(
        // Between soft and hard rock the two columns are joined in frk: 0.92 and 0.72 at frk 25.
        ZetaCase{"defaults", 1.0, 25, kFair, 0, 0.92 + (0.72 - 0.92) / 15 * 10},
        // The index blends 较完整 (1.08, full at 0.55) and 较破碎 (0.60, full at 0.35).
        ZetaCase{"soft index", 2.0, 10, kByIndex, 0.45, 0.84},
        ZetaCase{"index 0.35 is the fractured column", 2.0, 10, kByIndex, 0.35, 0.60},
        ZetaCase{"index 0.55 is the fairly intact column", 2.0, 10, kByIndex, 0.55, 1.08},
        ZetaCase{"hard between rows 4 and 5", 2.345, 40, kIntact, 0, 0.90 + 0.05 * 0.69},
        ZetaCase{"row 0", 0, 10, kIntact, 0, 0.60},
        ZetaCase{"row 0 fractured", 0, 40, kFractured, 0, 0.00},
        // Soft rock reads to r = 6 (rows 12 and 13), then holds row 6.0.
        ZetaCase{"soft at 6", 6.0, 10, kIntact, 0, 1.63},
        ZetaCase{"soft beyond", 7.0, 10, kIntact, 0, 1.63},
        ZetaCase{"soft beyond, fairly intact", 7.0, 5, kFair, 0, 1.45},
        ZetaCase{"soft beyond, index", 7.0, 10, kByIndex, 0.45, 1.08},
        ZetaCase{"soft between rows, fractured", 5.25, 15, kFractured, 0, 0.71},
        // Hard rock reads to r = 4 and holds row 4.0.
        ZetaCase{"hard at 4", 4.0, 40, kIntact, 0, 1.04},
        ZetaCase{"hard beyond", 5.0, 31, kFair, 0, 0.92},
        ZetaCase{"hard beyond, index", 5.0, 60, kByIndex, 0.45, 0.72},
        // Between soft and hard the limit is 4 too, with row 4.0 joined in frk.
        ZetaCase{"middle at 4", 4.0, 20, kFair, 0, 1.31 + (0.92 - 1.31) / 15 * 5},
        ZetaCase{"middle beyond", 5.0, 20, kIntact, 0, 1.48 + (1.04 - 1.48) / 15 * 5},
        ZetaCase{"middle beyond, index", 5.0, 20, kByIndex, 0.45, (1.31 + 0.71) / 2 + (0.72 - 1.01) / 15 * 5},
        // Inside the table the index blends each side at x first, then joins them in frk.
        ZetaCase{"middle index", 1.0, 30, kByIndex, 0.35, 0.40},
        ZetaCase{"frk 15 is soft", 1.0, 15, kFair, 0, 0.92},
        ZetaCase{"frk 30 is the middle band's hard end", 1.0, 30, kFair, 0, 0.72}),
    [](const auto& param) {
      std::string n;
      for (const char ch : std::string(param.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(GzSocketZetaTest, DoesNotJumpAtTheTableLimits) {
  for (const GzIntegrity i : {kIntact, kFair, kFractured, kByIndex}) {
    for (const double frk : {10.0, 20.0, 40.0}) {
      const double limit = frk <= 15 ? 6 : 4;
      EXPECT_NEAR(vk::gz_pile::SocketCoefficientGZ(limit, frk, i, 0.4), vk::gz_pile::SocketCoefficientGZ(limit + 1e-9, frk, i, 0.4),
                  1e-8)
          << "frk " << frk << " integrity " << static_cast<int>(i);
    }
  }
}

TEST(GzSocketProcessTest, FactorAndPsiCByProcessAndGrade) {
  struct Case {
    int process, grade;
    double factor, psiC;
  } cases[] = {
      {0, 0, 1.15, 0.80}, {0, 2, 1.15, 0.80}, {0, 3, 1.15, 0.60},  // C40 and up: 0.60 whatever the process
      {1, 1, 1.0, 0.60},  {2, 1, 1.15, 0.60}, {3, 7, 1.0, 0.60},
      {-1, 1, 0, 0},      {4, 1, 0, 0},       {-1, 5, 0, 0.60},  // no process: nothing, but the grade rule holds
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(vk::gz_pile::ProcessFactorGZ(c.process), c.factor) << c.process;
    EXPECT_DOUBLE_EQ(vk::gz_pile::ProcessPsiCGZ(c.process, c.grade), c.psiC) << c.process << "/" << c.grade;
  }
  EXPECT_STREQ(vk::gz_pile::kProcessesGZ[3].item, "水下浇筑混凝土");
  EXPECT_STREQ(vk::gz_pile::kProcessesGZ[3].tableWord, "水下浇筑");
}

// The worked piles: inputs through the geometry and the resistance, read as the fields show them.
struct PileCase {
  const char* what;
  Section section;
  double hr, frk;
  GzIntegrity integrity;
  double kv;
  int process, grade;
  const char *deq, *r, *zetaR, *ra, *rc, *ap;
};

class GzSocketPileTest : public ::testing::TestWithParam<PileCase> {};

TEST_P(GzSocketPileTest, GivesTheFieldsOfTheWorkedPiles) {
  const PileCase& c = GetParam();
  const vk::gz_pile::GzSocketGeometry g = vk::gz_pile::SocketGeometryGZ(c.section, c.hr);
  const vk::gz_pile::GzSocketResult r = vk::gz_pile::SocketResistanceGZ(g, c.frk, c.integrity, c.kv, c.process, c.grade);
  EXPECT_EQ(vk::FormatFixed(g.deq, 7, 0), c.deq);
  EXPECT_EQ(vk::FormatFixed(g.r, 7, 2), c.r);
  EXPECT_EQ(vk::FormatFixed(r.zetaR, 7, 4), c.zetaR);
  EXPECT_EQ(vk::FormatFixed(r.ra, 7, 2), c.ra);
  EXPECT_EQ(vk::FormatFixed(r.rc, 7, 2), c.rc);
  EXPECT_EQ(vk::FormatFixed(g.ap, 10, 2), c.ap);
  EXPECT_DOUBLE_EQ(r.quk, r.qrk);
  EXPECT_DOUBLE_EQ(r.ra, r.qrk / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, GzSocketPileTest,
    ::testing::Values(
        PileCase{"defaults", {SectionType::Circular, 1000, 0}, 1000, 25, kFair, 0, 1, 1, "1000", "1.00", "0.7867",
                 "7723.08", "6738.72", "785398.16"},
        // C40 gives ψc 0.60 although dry drilling gives 0.80: 0.60 × 19.1 × Ap.
        PileCase{"index 0.45, dry, C40", {SectionType::Circular, 1200, 0}, 2400, 10, kByIndex, 0.45, 0, 3, "1200",
                 "2.00", "0.9660", "5462.60", "12960.95", "1130973.36"},
        PileCase{"ellipse", {SectionType::Elliptical, 1000, 500}, 3000, 40, kIntact, 0, 2, 7, "1279", "2.35",
                 "1.0747", "27627.78", "21209.07", "1285398.16"},
        PileCase{"rectangle", {SectionType::Rectangular, 1200, 1000}, 1000, 25, kFair, 0, 1, 1, "1236", "0.81",
                 "0.7536", "11303.43", "10296.00", "1200000.00"}),
    [](const auto& param) {
      std::string n;
      for (const char ch : std::string(param.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(GzSocketGeometryTest, DepthRatioOfEachSection) {
  // An ellipse checks hr/d as well as hr/deq; a rectangle only hr/deq.
  const auto ellipse = vk::gz_pile::SocketGeometryGZ({SectionType::Elliptical, 1000, 500}, 1200);
  EXPECT_DOUBLE_EQ(ellipse.rd, 1.2);
  EXPECT_NEAR(ellipse.r, 1200 / 1279.30, 1e-5);
  const auto rectangle = vk::gz_pile::SocketGeometryGZ({SectionType::Rectangular, 1200, 1000}, 1000);
  EXPECT_DOUBLE_EQ(rectangle.rd, rectangle.r);
  EXPECT_NEAR(rectangle.perimeter, 4400, 1e-9);
  // Another method changes deq and the ratio, never the real section's area.
  const auto byGyration = vk::gz_pile::SocketGeometryGZ({SectionType::Elliptical, 1000, 500}, 3000, 2);
  EXPECT_EQ(vk::FormatFixed(byGyration.deq, 7, 0), "1546");
  EXPECT_EQ(vk::FormatFixed(byGyration.r, 7, 2), "1.94");
  EXPECT_DOUBLE_EQ(byGyration.ap, ellipse.ap);
}

TEST(GzSocketFracturedTest, DepthRulesInFracturedRock) {
  using D = vk::gz_pile::GzFracturedDepth;
  struct Case {
    const char* what;
    Section s;
    double hr;
    D expected;
  } cases[] = {
      {"shallower than 1 m", {SectionType::Circular, 800, 0}, 900, D::ShallowerThan1m},
      {"zero depth", {SectionType::Circular, 1000, 0}, 0, D::ShallowerThan1m},
      {"circle below its diameter", {SectionType::Circular, 1500, 0}, 1200, D::ShallowerThanDiameter},
      {"circle at its diameter", {SectionType::Circular, 1000, 0}, 1000, D::Enough},
      {"ellipse below d", {SectionType::Elliptical, 1200, 500}, 1100, D::ShallowerThanDiameter},
      {"ellipse above d, below deq", {SectionType::Elliptical, 1000, 500}, 1200, D::ShallowerThanEquivalent},
      {"rectangle below deq", {SectionType::Rectangular, 1200, 1000}, 1100, D::ShallowerThanEquivalent},
      {"rectangle above deq", {SectionType::Rectangular, 1200, 1000}, 1300, D::Enough},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vk::gz_pile::FracturedDepthGZ(c.s.type, vk::gz_pile::SocketGeometryGZ(c.s, c.hr), c.hr), c.expected) << c.what;
}

}  // namespace
