// The embedment factors of the Chongqing codes: the ladder 1.0 / 1.2 / 1.2·β,
// the three tables and their interpolation, the cap at r = 5, the last
// column of a table (c/d 2.0, b/a 1.0) and the slope condition factor.
#include <gtest/gtest.h>

#include "calc/common/rules/embedment_factors.h"

namespace {

// Checks the embedment factor lookups for circular, elliptical and rectangular sections against
// hand-worked values, and checks where the slope condition factor changes band. Each EmbedmentCase
// gives a shape, the depth ratio and section ratio passed to the lookup, and the expected beta,
// factor and cap flag. Lookup sends a case to the one function for its shape. The parameterised
// test compares all four fields of the result, expecting usedRatio to read 5.0 whenever the case
// is capped and the given ratio otherwise.
enum class Shape { Circle, Ellipse, Rectangle };

struct EmbedmentCase {
  const char* what;
  Shape shape;
  double ratio;         // hr/d or hr/b
  double sectionRatio;  // c/d or b/a
  double beta;
  double factor;
  bool capped;
};

// Chooses the lookup by shape; circles ignore sectionRatio, which is why every circle case passes
// 0. The final return is reached only for a shape value outside the three enumerators, and it
// yields a default-built factor.
vk::EmbedmentFactor Lookup(const EmbedmentCase& c) {
  switch (c.shape) {
    case Shape::Circle:
      return vk::CircularEmbedmentFactor(c.ratio);
    case Shape::Ellipse:
      return vk::EllipticalEmbedmentFactor(c.ratio, c.sectionRatio);
    case Shape::Rectangle:
      return vk::RectangularEmbedmentFactor(c.ratio, c.sectionRatio);
  }
  return {};
}

class EmbedmentFactorsTest : public ::testing::TestWithParam<EmbedmentCase> {};

TEST_P(EmbedmentFactorsTest, FollowsTheLadderAndTheTables) {
  const EmbedmentCase& c = GetParam();
  const vk::EmbedmentFactor e = Lookup(c);
  // The tight tolerance holds because each expected value is worked with the same products the
  // tables give, e.g. circle beta 1 + 0.105·2.5 = 1.2625 at r 2.5.
  EXPECT_NEAR(e.beta, c.beta, 1e-12) << c.what;
  EXPECT_NEAR(e.factor, c.factor, 1e-12) << c.what;
  EXPECT_EQ(e.capped, c.capped) << c.what;
  // usedRatio is compared exactly: a capped case at r 7.0 or 6.0 must report 5.0, while an
  // uncapped case reports its own ratio.
  EXPECT_EQ(e.usedRatio, c.capped ? 5.0 : c.ratio) << c.what;
}

// At r 2.5 each column lies halfway between its two neighbouring rows, so A_ = 1.174 + 0.087·0.5 =
// 1.2175 and B_ = 1.180 + 0.066·0.5 = 1.213; c/d 0.5 then lies halfway between these, giving
// 1.21525.
const double A_ = 1.174 + (1.261 - 1.174) * 0.5;  // ellipse r 2.5, column c/d 0.4
const double B_ = 1.180 + (1.246 - 1.180) * 0.5;  // ellipse r 2.5, column c/d 0.6

// The circle cases trace the ladder: below r 0.5 the factor is 1.0, from 0.5 up to 1 it is 1.2,
// and from 1 on it is 1.2·β with β = 1 + 0.105·r, so r 1 gives 1.326 and r 5 gives 1.525 and 1.83.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmbedmentFactorsTest,
    ::testing::Values(
        EmbedmentCase{"circle below half", Shape::Circle, 0.49, 0, 1, 1.0, false},
        EmbedmentCase{"circle at half", Shape::Circle, 0.5, 0, 1, 1.2, false},
        EmbedmentCase{"circle just below 1", Shape::Circle, 0.99, 0, 1, 1.2, false},
        EmbedmentCase{"circle at 1 jumps to 1.2·1.105", Shape::Circle, 1.0, 0, 1.105, 1.326, false},
        EmbedmentCase{"circle between rows", Shape::Circle, 2.5, 0, 1 + 0.105 * 2.5, 1.2 * (1 + 0.105 * 2.5), false},
        EmbedmentCase{"circle just below 5", Shape::Circle, 4.99, 0, 1 + 0.105 * 4.99, 1.2 * (1 + 0.105 * 4.99), false},
        EmbedmentCase{"circle at 5 is capped", Shape::Circle, 5.0, 0, 1.525, 1.83, true},
        EmbedmentCase{"circle beyond 5", Shape::Circle, 7.0, 0, 1.525, 1.83, true},
        EmbedmentCase{"ellipse zero depth", Shape::Ellipse, 0, 0.5, 1, 1.0, false},
        EmbedmentCase{"ellipse between columns", Shape::Ellipse, 2.0, 0.5, 1.177, 1.2 * 1.177, false},
        EmbedmentCase{"ellipse rows dip and rise: 0.4", Shape::Ellipse, 1.0, 0.4, 1.087, 1.2 * 1.087, false},
        EmbedmentCase{"ellipse rows dip and rise: 0.6", Shape::Ellipse, 1.0, 0.6, 1.090, 1.2 * 1.090, false},
        EmbedmentCase{"ellipse bilinear", Shape::Ellipse, 2.5, 0.5, A_ + (B_ - A_) * 0.5, 1.2 * (A_ + (B_ - A_) * 0.5),
                      false},
        EmbedmentCase{"ellipse first column", Shape::Ellipse, 1.0, 0.2, 1.094, 1.2 * 1.094, false},
        EmbedmentCase{"ellipse last column", Shape::Ellipse, 4.5, 2.0, (1.269 + 1.336) / 2, 1.2 * (1.269 + 1.336) / 2,
                      false},
        EmbedmentCase{"ellipse last column, row 5", Shape::Ellipse, 6.0, 2.0, 1.336, 1.2 * 1.336, true},
        EmbedmentCase{"ellipse row 5 between columns", Shape::Ellipse, 6.0, 0.5, 1.4225, 1.707, true},
        EmbedmentCase{"rectangle square, r 1", Shape::Rectangle, 1.0, 1.0, 1.1, 1.32, false},
        EmbedmentCase{"rectangle square, r 4", Shape::Rectangle, 4.0, 1.0, 1.4, 1.68, false},
        EmbedmentCase{"rectangle square, r 5", Shape::Rectangle, 5.0, 1.0, 1.5, 1.8, true},
        EmbedmentCase{"rectangle square, r 7.5", Shape::Rectangle, 7.5, 1.0, 1.5, 1.8, true},
        EmbedmentCase{"rectangle bilinear", Shape::Rectangle, 2.5, 0.75, 1.22, 1.464, false},
        EmbedmentCase{"rectangle first column", Shape::Rectangle, 1.0, 0.5, 1.075, 1.29, false},
        EmbedmentCase{"rectangle first column, row 5", Shape::Rectangle, 6.0, 0.5, 1.375, 1.65, true},
        EmbedmentCase{"rectangle uneven ratio", Shape::Rectangle, 1.5, 1000.0 / 1200, 1.1375, 1.365, false},
        EmbedmentCase{"rectangle row 5 between columns", Shape::Rectangle, 6.0, 1000.0 / 1500, 1.4 + 0.025 * (2.0 / 3),
                      1.2 * (1.4 + 0.025 * (2.0 / 3)), true}));

// Only the true branch depends on the strength: 12 and 15 give 1.2 and 15.01 gives 1.1. With
// false, 15 and 80 both give 1.0.
TEST(EmbedmentSlopeFactorTest, FifteenMegapascalsBelongToTheHigherFactor) {
  EXPECT_EQ(vk::SlopeConditionFactor(12, true), 1.2);
  EXPECT_EQ(vk::SlopeConditionFactor(15, true), 1.2);  // 15 MPa belongs to the softer band
  EXPECT_EQ(vk::SlopeConditionFactor(15.01, true), 1.1);
  EXPECT_EQ(vk::SlopeConditionFactor(15, false), 1.0);
  EXPECT_EQ(vk::SlopeConditionFactor(80, false), 1.0);
}

}  // namespace
