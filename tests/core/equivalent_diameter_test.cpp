// Equivalent diameters of elliptical and rectangular sections by the eight methods.
#include <gtest/gtest.h>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/equivalent_diameter.h"

namespace {

using vk::Section;
using vk::SectionType;

struct MethodCase {
  const char* what;
  Section section;
  std::array<const char*, 8> expected;  // A .. H, two decimals
};

class EquivalentDiameterTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(EquivalentDiameterTest, GivesEachMethodsDiameter) {
  const MethodCase& c = GetParam();
  for (int m = 0; m < 8; ++m)
    EXPECT_EQ(vk::FormatFixed(vk::EquivalentDiameter(c.section, m), 10, 2), c.expected[static_cast<std::size_t>(m)])
        << "method " << vk::kEquivalentMethodItems[static_cast<std::size_t>(m)];
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EquivalentDiameterTest,
    ::testing::Values(
        // G takes C, H takes D: the envelope picks the extreme of A..D, not of E, F.
        MethodCase{"ellipse", {SectionType::Elliptical, 1000, 500},
                   {"1279.30", "1318.31", "1545.63", "1062.86", "1500.00", "1000.00", "1545.63", "1062.86"}},
        // Here G takes B: the largest is not always the gyration one.
        MethodCase{"rectangle", {SectionType::Rectangular, 1200, 1000},
                   {"1236.08", "1400.56", "1385.64", "1154.70", "1200.00", "1000.00", "1400.56", "1154.70"}},
        MethodCase{"square", {SectionType::Square, 1000, 1000},
                   {"1128.38", "1273.24", "1154.70", "1154.70", "1000.00", "1000.00", "1273.24", "1128.38"}},
        // A circle is its own diameter whatever the method.
        MethodCase{"circle", {SectionType::Circular, 1200, 0},
                   {"1200.00", "1200.00", "1200.00", "1200.00", "1200.00", "1200.00", "1200.00", "1200.00"}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(EquivalentDiameterTest, ShortEllipseTendsToItsDiameter) {
  const Section s{SectionType::Elliptical, 1000, 1e-6};
  for (int m = 0; m < 8; ++m) EXPECT_NEAR(vk::EquivalentDiameter(s, m), 1000, 1e-3) << m;
}

}  // namespace
