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

// What the default run of a calculator shows.
struct Run {
  int rows;
  bool expand;  // the detail columns are unfolded first
  int redRow;   // a row beyond the code
  int colourColumn;
  int verdictColumn;  // -1: the grid has no verdict column
  int topRow, topColumn;  // scrolled to the top of the view for the picture
  const char* shot;
};
struct Gbzj3 {
  using Form = vk::TZKW_FRM_GBZJ3;
  static constexpr Run kRun{1392, false, 48, 1, -1, 44, 0, "gbzj3_optimisation_page.png"};
};
// The first ellipse by perimeter is beyond the code.
struct Gzzj3 {
  using Form = vk::TZKW_FRM_GZZJ3;
  static constexpr Run kRun{2880, true, 256, 4, 17, 250, 17, "gzzj3_optimisation.png"};
};

template <class Calculator>
class BeyondCodeRowsTest : public vk::test::CalculatorWindowTest<typename Calculator::Form> {};

struct CalculatorName {
  template <class T>
  static std::string GetName(int i) {
    return i == 0 ? "Gbzj3" : "Gzzj3";
  }
};
using Calculators = ::testing::Types<Gbzj3, Gzzj3>;
TYPED_TEST_SUITE(BeyondCodeRowsTest, Calculators, CalculatorName);

TYPED_TEST(BeyondCodeRowsTest, OptimisationRowsBeyondTheCodeAreRed) {
  constexpr Run c = TypeParam::kRun;
  const QColor red(255, 0, 0);
  this->click("cbt_tongyi");
  this->click("cbt_YouHua");
  this->click("cbt_YHcompute");
  QTableView* grid = this->template w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_EQ(grid->model()->rowCount(), c.rows);
  EXPECT_EQ(this->text("lb_YHxingxi"), QString("计算完成，桩数：%1 根").arg(c.rows));
  if (c.expand) this->click("cbt_zhangkai");
  if (c.verdictColumn >= 0) {
    EXPECT_EQ(this->cellText(grid, c.redRow, c.verdictColumn), "超规");
  }
  auto colourAt = [grid](int row, int column) {
    return grid->model()->index(row, column).data(Qt::ForegroundRole).value<QColor>();
  };
  EXPECT_NE(colourAt(0, c.colourColumn), red);
  EXPECT_EQ(colourAt(c.redRow, c.colourColumn), red);
  QTest::qWait(10);
  grid->scrollTo(grid->model()->index(c.topRow, c.topColumn), QAbstractItemView::PositionAtTop);
  QTest::qWait(10);
  this->shoot(c.shot);
}

}  // namespace
