// The research calculators mark an optimisation row whose pile lies beyond
// the code in red, in the real window after the default run; rows within the
// code keep the grid's colour.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <string>

#include "calc/gz_pile/gzzj3.h"
#include "calc/jgj94/gbzj3.h"
#include "tests/support/window_fixture.h"

namespace {

struct Gbzj3 {
  static constexpr const char* kName = "Gbzj3";
  using Form = vk::TZKW_FRM_GBZJ3;
  static constexpr int kRows = 1392;
  static constexpr bool kExpand = false;
  static constexpr int kRedRow = 48, kColourColumn = 1;
  static constexpr int kVerdictColumn = -1;  // the grid has no verdict column
  static constexpr int kTopRow = 44, kTopColumn = 0;
  static constexpr const char* kShot = "gbzj3_optimisation_page.png";
};
struct Gzzj3 {
  static constexpr const char* kName = "Gzzj3";
  using Form = vk::TZKW_FRM_GZZJ3;
  static constexpr int kRows = 2880;
  static constexpr bool kExpand = true;
  // The first ellipse by perimeter is beyond the code.
  static constexpr int kRedRow = 256, kColourColumn = 4;
  static constexpr int kVerdictColumn = 17;
  static constexpr int kTopRow = 250, kTopColumn = 17;
  static constexpr const char* kShot = "gzzj3_optimisation.png";
};

template <class Calculator>
class BeyondCodeRowsTest : public vk::test::CalculatorWindowTest<typename Calculator::Form> {};

struct CalculatorName {
  template <class T>
  static std::string GetName(int) {
    return T::kName;
  }
};
using Calculators = ::testing::Types<Gbzj3, Gzzj3>;
TYPED_TEST_SUITE(BeyondCodeRowsTest, Calculators, CalculatorName);

TYPED_TEST(BeyondCodeRowsTest, OptimisationRowsBeyondTheCodeAreRed) {
  using C = TypeParam;
  const QColor red(255, 0, 0);
  this->click("cbt_tongyi");
  this->click("cbt_YouHua");
  this->click("cbt_YHcompute");
  QTableView* grid = this->template w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_EQ(grid->model()->rowCount(), C::kRows);
  EXPECT_EQ(this->text("lb_YHxingxi"), QString("计算完成，桩数：%1 根").arg(C::kRows));
  if (C::kExpand) this->click("cbt_zhangkai");
  if (C::kVerdictColumn >= 0) EXPECT_EQ(this->cellText(grid, C::kRedRow, C::kVerdictColumn), "超规");
  auto colourAt = [grid](int row, int column) {
    return grid->model()->index(row, column).data(Qt::ForegroundRole).value<QColor>();
  };
  EXPECT_NE(colourAt(0, C::kColourColumn), red);
  EXPECT_EQ(colourAt(C::kRedRow, C::kColourColumn), red);
  QTest::qWait(10);
  grid->scrollTo(grid->model()->index(C::kTopRow, C::kTopColumn), QAbstractItemView::PositionAtTop);
  QTest::qWait(10);
  this->shoot(C::kShot);
}

}  // namespace
