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

struct RangeRow {
  int row;
  const char* lo;
  const char* hi;
  const char* step;
};

// A calculator's diameter row and result column; its other option rows are
// held to one value: the first `Minimums` rows at their minimum, then the
// rows `narrowing` names as it names them.
template <class F, int Row, int Column, int Minimums>
struct Calculator {
  using Form = F;
  static constexpr int kRow = Row, kColumn = Column, kMinimums = Minimums;
  static std::vector<RangeRow> narrowing() { return {}; }
};
// d 1000, 1.0d, frk 30, C25, process 1.
struct Gbzj1 : Calculator<vk::TZKW_FRM_GBZJ1, 0, 1, 0> {
  static std::vector<RangeRow> narrowing() {
    return {{0, "1000", "1000", "500"}, {1, "1.0d", "1.0d", "1.0d"}, {2, "30", "30", "10"},
            {3, "C25", "C25", "5"}, {4, "1", "1", "1"}};
  }
};
// Circles on basis 2: d, c, a, b, side 1000, "2.0d", frk and fuk 35, C25, process 1.
struct Cqzj1 : Calculator<vk::TZKW_FRM_CQZJ1, 1, 2, 0> {
  static std::vector<RangeRow> narrowing() {
    return {{0, "1", "1", "1"},          {1, "1000", "1000", "500"}, {2, "1000", "1000", "500"},
            {3, "1000", "1000", "500"},  {4, "1000", "1000", "500"}, {5, "1000", "1000", "500"},
            {6, "2.0d", "2.0d", "1.0d"}, {7, "2", "2", "1"},         {8, "35", "35", "5"},
            {9, "35", "35", "5"},        {10, "C25", "C25", "5"},    {11, "1", "1", "1"}};
  }
};
using Gbzj2 = Calculator<vk::TZKW_FRM_GBZJ2, 0, 1, 5>;
using Cqzj2 = Calculator<vk::TZKW_FRM_CQZJ2, 1, 2, 12>;
using Gzzj1 = Calculator<vk::TZKW_FRM_GZZJ1, 1, 2, 13>;
using Gkzj1 = Calculator<vk::TZKW_FRM_GKZJ1, 0, 1, 3>;

template <class C>
class DiameterRangeTest : public Page<typename C::Form> {
 protected:
  void narrow() {
    for (int r = 0; r < C::kMinimums; ++r) this->edit(r, 2, this->ranges.cell(1, r));
    for (const RangeRow& e : C::narrowing()) this->setRange(e.row, e.lo, e.hi, e.step);
  }
};

using Calculators = ::testing::Types<Gbzj1, Gbzj2, Cqzj1, Cqzj2, Gzzj1, Gkzj1>;
struct CalculatorName {
  template <class T>
  static std::string GetName(int i) {
    static const char* const names[] = {"Gbzj1", "Gbzj2", "Cqzj1", "Cqzj2", "Gzzj1", "Gkzj1"};
    return names[i];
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
  this->narrow();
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
