// The Guangdong foundation code calculator's real window: three rock layers
// typed into the grid by keyboard and picked from the grade list, expanded
// and folded, computed and looked at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "calc/gd_foundation/gdjc1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GDJC1",
                                                         {.form = {370, 800},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kLayeredRock, vk::test::kRanges}}};

// The helpers all work on the one layer grid: they read its cells, open its editors and read its
// shown-columns pattern.
class Gdjc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GDJC1> {
 protected:
  QTableView* grid() { return w<QTableView>("StringGrid_QB2"); }
  QString cell(int row, int column) { return cellText(grid(), row, column); }
  QWidget* openEditor(int row, int column) { return vk::test::openCellEditor(grid(), row, column); }
  QString shownColumns() { return vk::test::shownColumns(grid()); }
};

TEST_F(Gdjc1WindowTest, ThreeLayersTypedPickedExpandedAndComputed) {
  namespace col = vk::layered_columns;
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ15-31-2016)");
  EXPECT_EQ(window->size(), QSize(370, 800));
  // The pattern is compared whole, and this folded pattern must come back exactly after expanding
  // and folding.
  EXPECT_EQ(shownColumns(), "11.1.1................");

  click("cbt_compute");
  EXPECT_EQ(text("edt_Quk"), "6597");
  EXPECT_EQ(text("edt_ra"), "9236");
  // With the single default layer, Quk is 6597 and Ra is 9236. The percent is their ratio: 6597 /
  // 9236 ≈ 0.714, shown as 71%.
  EXPECT_EQ(text("edt_percent"), "71%");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(0, 128, 0));

  // The third entry of the layer count gives three rows numbered from 1, and the change clears the
  // result.
  choose("cbb_yanchengshu", 2);
  ASSERT_EQ(grid()->model()->rowCount(), 3);
  EXPECT_EQ(cell(2, col::kLayer), "3");
  EXPECT_EQ(text("edt_ra"), "");
  // Layer 2: 1.50 m of 较破碎 rock of 20 MPa; layer 3: 2.00 m of 完整 rock of 40 MPa.
  typeCells("StringGrid_QB2", 1, col::kLr, {"1.50"});
  // Grades are picked by list index: 2 gives 较破碎 and 0 gives 完整, as checked below.
  pick("StringGrid_QB2", 1, col::kGrade, 2);
  typeCells("StringGrid_QB2", 1, col::kFrk, {"20"});
  typeCells("StringGrid_QB2", 2, col::kLr, {"2.00"});
  pick("StringGrid_QB2", 2, col::kGrade, 0);
  typeCells("StringGrid_QB2", 2, col::kFrk, {"40"});
  EXPECT_EQ(cell(1, col::kGrade), "较破碎");
  EXPECT_EQ(cell(2, col::kGrade), "完整");
  EXPECT_EQ(cell(2, col::kFrk), "40");
  // The layer number is no input.
  QWidget* numberEditor = openEditor(0, col::kLayer);
  EXPECT_EQ(qobject_cast<QLineEdit*>(numberEditor), nullptr);

  click("cbt_compute");
  // Layer 3 (较硬岩): qpa = 0.6 · 0.7 · 40 000 = 16 800 kPa, the tip of 0.785 m².
  EXPECT_EQ(cell(2, col::kEnd), "16800");
  // The tip is qpa times that area: 16800 × 0.7854 ≈ 13194.69. Quk shows it rounded to 13195, and
  // layer 2 has no total.
  EXPECT_EQ(cell(2, col::kTip), "13194.6891450771");
  EXPECT_TRUE(cell(1, col::kTotal).isEmpty());
  EXPECT_EQ(text("edt_Quk"), "13195");
  EXPECT_FALSE(text("edt_ra").isEmpty());
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "");
  EXPECT_TRUE(dialogs.errors.empty());
  shoot("gdjc1_input_three_layers_folded.png");

  // The expand button becomes the fold button and more columns show; the same button folds them
  // back.
  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(w<QPushButton>("cbt_kuozhanbiaoge")->text(), "折叠");
  EXPECT_EQ(shownColumns(), "11.1.1..11111111111...");
  // The waits and the scroll bring the share-bar column into view for the screenshot.
  QTest::qWait(10);
  grid()->scrollTo(grid()->model()->index(0, col::kShareBar));
  QTest::qWait(10);
  shoot("gdjc1_input_three_layers_expanded.png");
  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(shownColumns(), "11.1.1................");
}

TEST_F(Gdjc1WindowTest, TheFactorIsRefusedAsItIsCommitted) {
  click("cbt_compute");
  // A factor with a stray letter is refused as it is typed: the message shows, the result is
  // cleared and no error box opens.
  typeInto(w<QComboBox>("cbe_zhuanchongkong"), "0.7x");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "钻冲孔桩折减系数有错");
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_TRUE(dialogs.errors.empty());
  typeInto(w<QComboBox>("cbe_zhuanchongkong"), "0.80");
  click("cbt_compute");
  // With factor 0.80, Ra is 10556, against 9236 with the first values.
  EXPECT_EQ(text("edt_ra"), "10556");
  // The first strength entry switches to clause 10.2.5, disables the factor box and shows a
  // different set of grid columns.
  choose("cbb_qiangduzhi", 0);
  EXPECT_EQ(w<QLabel>("lb_guifan2")->text(), "单桩竖向承载力特征值计算依据：第10.2.5条");
  EXPECT_FALSE(w<QComboBox>("cbe_zhuanchongkong")->isEnabled());
  EXPECT_EQ(shownColumns(), "11........11..........");
  shoot("gdjc1_input_typed_resistances.png");
}

}  // namespace
