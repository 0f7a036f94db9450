// The Chongqing socket resistance calculator's real window, driven as a user
// would: opened from its chooser, typed into, computed, saved, optimised.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/cq_pile/cqzj1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_CQZJ1",
                                                         {.form = {363, 736},
                                                          .stop = vk::test::RunStop{"单轴抗压强度", "0"},
                                                          .memoNarrowerThanItsLines = true,
    .grids = {vk::test::kRanges}}};

// Each test below gets a fresh window of this class from the fixture, so the three tests share no
// state.
class Cqzj1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_CQZJ1> {};

// As opened, with a circular section, the second size box and the ystj check box are both
// disabled.
TEST_F(Cqzj1WindowTest, EachSectionComputedAndBothSheetsSaved) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ50-200-2014)");
  EXPECT_EQ(window->size(), QSize(363, 736));
  EXPECT_FALSE(w<QComboBox>("cbe_tyzd")->isEnabled());
  EXPECT_FALSE(w<QCheckBox>("ckb_ystj")->isEnabled());
  shoot("cqzj1_circle.png");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "0.8567");
  EXPECT_EQ(text("edt_ra"), "8410");
  EXPECT_EQ(text("edt_rc"), "7862");
  EXPECT_EQ(w<QLabel>("lb_tiaowen")->text(), "单桩竖向承载力计算依据: 第 5.3.7 条");

  // Entry 1 of the section list enables the second size, filled with 500, and the ystj check box,
  // which is then ticked along with a socket depth of 2.0d.
  choose("cbb_jmlx", 1);
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "500");
  EXPECT_TRUE(w<QCheckBox>("ckb_ystj")->isEnabled());
  typeInto(w<QComboBox>("cbe_hr"), "2.0d");
  QTest::mouseClick(w<QCheckBox>("ckb_ystj"), Qt::LeftButton);
  shoot("cqzj1_ellipse.png");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "1.5536");
  EXPECT_EQ(text("edt_ra"), "16642");

  // Moving to the rectangle keeps ystj ticked. Clicking the fuk radio button then unticks it and
  // disables the frk field.
  choose("cbb_jmlx", 2);
  EXPECT_TRUE(w<QCheckBox>("ckb_ystj")->isChecked());
  typeInto(w<QComboBox>("cbe_dd"), "800");
  typeInto(w<QComboBox>("cbe_tyzd"), "1200");
  typeInto(w<QComboBox>("cbe_hr"), "2.0b");
  QTest::mouseClick(w<QRadioButton>("rdb_fuk"), Qt::LeftButton);
  EXPECT_FALSE(w<QCheckBox>("ckb_ystj")->isChecked());
  EXPECT_FALSE(w<QLineEdit>("edt_frk")->isEnabled());
  shoot("cqzj1_rectangle.png");
  click("cbt_compute");
  // The window swaps the typed 800 and 1200 so that cbe_dd holds the larger size.
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1200");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "800");
  EXPECT_EQ(text("edt_kesair"), "1.4040");

  click("cbt_View");
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  shoot("cqzj1_text_sheet.png");
  click("cbt_Save");
  click("cbt_PageBook");
  shoot("cqzj1_table_sheet.png");
  click("cbt_Save");
  EXPECT_FALSE(w<QPushButton>("cbt_Save")->isEnabled());
  const QByteArray table = saved("嵌岩桩计算书(依据DBJ50-200-2014)_表格.txt");
  // The saved table starts with a rule of 103 '=' characters, then its title.
  EXPECT_TRUE(table.startsWith(QByteArray(103, '=') + " 嵌岩桩计算书 "));
  EXPECT_TRUE(table.contains("\r\n   ZH3      矩形桩       -         -       1200       800  "));
  EXPECT_TRUE(table.endsWith("计算时间：2026/12/12 9:05:07"));
  EXPECT_TRUE(saved("嵌岩桩计算书(依据DBJ50-200-2014)_文本.txt").contains("1.基桩编号: ZH3\r\n"));
  EXPECT_TRUE(dialogs.errors.empty());
}

// A refused ellipse size shows the range message and red text and leaves Ra empty. A non-numeric
// frk shows its message as soon as it is typed, with no compute.
TEST_F(Cqzj1WindowTest, BadInputsAreShownInRed) {
  choose("cbb_jmlx", 1);
  typeInto(w<QComboBox>("cbe_tyzd"), "2500");
  click("cbt_compute");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "超出范围，限制条件0.2≤c/d≤2.0");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(text("edt_ra"), "");
  typeInto(w<QLineEdit>("edt_frk"), "x");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "岩石单轴抗压强度值有错");
}

// Optimisation runs over a grid of 360 piles named up to ZH-360. Clicking header 4 sorts it by Ra
// ascending and marks that header with ▲.
TEST_F(Cqzj1WindowTest, OptimisationRunSortTakeBackAndSave) {
  click("cbt_YouHua");
  EXPECT_FALSE(w<QWidget>("YouHuaFormLayer")->isHidden());
  click("cbt_YHcompute");
  auto* grid = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_EQ(grid->model()->rowCount(), 360);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：360 根");
  EXPECT_EQ(cellText(grid, 359, 0), "ZH-360");
  click("cbt_zhangkai");
  shoot("cqzj1_optimisation.png");
  clickHeader(grid, 4);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Ra升序排列完成");
  EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(), "Ra(kN)▲");
  click("cbt_YHsave");
  const QByteArray rawFile = saved("嵌岩桩优化计算原始结果(依据DBJ50-200-2014)_表格.txt");
  EXPECT_TRUE(rawFile.contains("\r\n  ZH-001   "));
  // Unlike the table sheet, the raw file ends with a line break after the time stamp.
  EXPECT_TRUE(rawFile.endsWith("计算时间：2026/12/12 9:05:07\r\n"));

  // The smallest Ra comes first; taking it back fills the input page.
  const QString section = cellText(grid, 0, 1);
  // After the sort, row 0 holds the smallest Ra, so its section and first size are read before the
  // double click takes that pile back to the input page.
  const QString da = cellText(grid, 0, 2);
  const QModelIndex first = grid->model()->index(0, 2);
  doubleClickCell(grid, first);
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  // The grid spells the circle "圆  桩" and the list spells it "圆桩", so the test checks that one is
  // circular exactly when the other is, rather than comparing the two texts.
  EXPECT_EQ(w<QComboBox>("cbb_jmlx")->currentText() == "圆桩", section == "圆  桩");
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), da);
  // Taking a pile back clears the earlier Ra and shows the compute button again.
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());
}

}  // namespace
