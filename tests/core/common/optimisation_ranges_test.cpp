// The diameter range of the shared optimisation page, run in every
// calculator that has one: the step rule (the last value stays below the
// maximum unless the step lands on it, a step of 0, a negative step or one
// beyond the span gives both ends, a reversed range its minimum only) holds
// whatever the other rows of the page are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/gz_pile/gzzj1.h"
#include "calc/jgj94/gbzj1.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jts167/gkzj1.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using Strings = std::vector<std::string>;

template <class Form>
using Page = vk::test::OptimisationPageTest<Form>;

// Every option row above `rows` down to its minimum.
template <class Form>
void Minimums(Page<Form>& p, int rows) {
  for (int r = 0; r < rows; ++r) p.edit(r, 2, p.ranges.cell(1, r));
}

// A calculator's diameter row and column, and how its other rows are held to one value.
struct Gbzj1 {
  static constexpr const char* kName = "Gbzj1";
  using Form = vk::TZKW_FRM_GBZJ1;
  static constexpr int kRow = 0, kColumn = 1;
  // d 1000, 1.0d, frk 30, C25, process 1.
  static void narrow(Page<Form>& p) {
    p.setRange(0, "1000", "1000", "500");
    p.setRange(1, "1.0d", "1.0d", "1.0d");
    p.setRange(2, "30", "30", "10");
    p.setRange(3, "C25", "C25", "5");
    p.setRange(4, "1", "1", "1");
  }
};
struct Gbzj2 {
  static constexpr const char* kName = "Gbzj2";
  using Form = vk::TZKW_FRM_GBZJ2;
  static constexpr int kRow = 0, kColumn = 1;
  static void narrow(Page<Form>& p) { Minimums(p, 5); }
};
struct Cqzj1 {
  static constexpr const char* kName = "Cqzj1";
  using Form = vk::TZKW_FRM_CQZJ1;
  static constexpr int kRow = 1, kColumn = 2;
  // Circles on basis 2: d, c, a, b, side 1000, "2.0d", frk and fuk 35, C25, process 1.
  static void narrow(Page<Form>& p) {
    p.setRange(0, "1", "1", "1");
    for (int r = 1; r <= 5; ++r) p.setRange(r, "1000", "1000", "500");
    p.setRange(6, "2.0d", "2.0d", "1.0d");
    p.setRange(7, "2", "2", "1");
    p.setRange(8, "35", "35", "5");
    p.setRange(9, "35", "35", "5");
    p.setRange(10, "C25", "C25", "5");
    p.setRange(11, "1", "1", "1");
  }
};
struct Cqzj2 {
  static constexpr const char* kName = "Cqzj2";
  using Form = vk::TZKW_FRM_CQZJ2;
  static constexpr int kRow = 1, kColumn = 2;
  static void narrow(Page<Form>& p) { Minimums(p, 12); }
};
struct Gzzj1 {
  static constexpr const char* kName = "Gzzj1";
  using Form = vk::TZKW_FRM_GZZJ1;
  static constexpr int kRow = 1, kColumn = 2;
  static void narrow(Page<Form>& p) { Minimums(p, 13); }
};
struct Gkzj1 {
  static constexpr const char* kName = "Gkzj1";
  using Form = vk::TZKW_FRM_GKZJ1;
  static constexpr int kRow = 0, kColumn = 1;
  static void narrow(Page<Form>& p) { Minimums(p, 3); }
};

template <class Calculator>
class DiameterRangeTest : public Page<typename Calculator::Form> {};

using Calculators = ::testing::Types<Gbzj1, Gbzj2, Cqzj1, Cqzj2, Gzzj1, Gkzj1>;
struct CalculatorName {
  template <class T>
  static std::string GetName(int) {
    return T::kName;
  }
};
TYPED_TEST_SUITE(DiameterRangeTest, Calculators, CalculatorName);

TYPED_TEST(DiameterRangeTest, TheStepRuleGivesTheDiameters) {
  struct Case {
    const char* what;
    const char* lo;
    const char* hi;
    const char* step;
    Strings diameters;
  };
  const Case cases[] = {
      {"step 400 ends at the maximum", "1000", "2000", "400", {"1000", "1400", "1800", "2000"}},
      {"step 300 stays below", "1000", "2000", "300", {"1000", "1300", "1600", "1900"}},
      {"step 0", "1000", "2000", "0", {"1000", "2000"}},
      {"negative step", "1000", "2000", "-100", {"1000", "2000"}},
      {"step beyond the span", "1000", "2000", "1500", {"1000", "2000"}},
      {"reversed", "2000", "1000", "500", {"2000"}},
  };
  TypeParam::narrow(*this);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    this->setRange(TypeParam::kRow, c.lo, c.hi, c.step);
    this->run();
    EXPECT_TRUE(this->platform.dialogs.errors.empty());
    EXPECT_EQ(this->columnOf(this->raw, TypeParam::kColumn), c.diameters);
    Strings numbers;
    for (size_t i = 1; i <= c.diameters.size(); ++i) numbers.push_back("ZH-" + std::to_string(i));
    EXPECT_EQ(this->columnOf(this->raw, 0), numbers);
  }
}

}  // namespace
