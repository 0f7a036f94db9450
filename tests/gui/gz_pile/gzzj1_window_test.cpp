// The Guizhou socket resistance calculator's real window, driven as a user
// would: opened from its chooser, typed into, computed, saved, optimised.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/gz_pile/gzzj1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GZZJ1",
                                                         {.form = {370, 764},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kRanges}}};

class Gzzj1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GZZJ1> {};

TEST_F(Gzzj1WindowTest, SectionsComputedAndBothSheetsSaved) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ52/T088-2018)");
  EXPECT_EQ(window->size(), QSize(370, 764));
  // The circle is the first section, so the second size box starts disabled.
  EXPECT_FALSE(w<QComboBox>("cbe_tyzd")->isEnabled());
  EXPECT_EQ(w<QComboBox>("cbe_yswzcd")->currentText(), "较完整");
  shoot("gzzj1_input.png");
  // With the first values the equivalent diameter is 1000 and the depth ratio 1.00. Compute hides
  // its own button, which shows again after the take-back further down.
  click("cbt_compute");
  EXPECT_EQ(text("edt_ddeq"), "1000");
  EXPECT_EQ(text("edt_sjbeq"), "1.00");
  EXPECT_EQ(text("edt_kesair"), "0.7867");
  EXPECT_EQ(text("edt_ra"), "7723");
  EXPECT_EQ(text("edt_rc"), "6739");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较软岩,岩体较完整");
  EXPECT_TRUE(w<QPushButton>("cbt_compute")->isHidden());
  shoot("gzzj1_computed.png");

  // An ellipse on an integrity index.
  choose("cbb_jmlx", 1);
  // The second section fills the second size with 500 and clears the result.
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "500");
  EXPECT_EQ(text("edt_ra"), "");
  typeInto(w<QComboBox>("cbe_hr"), "3000");
  typeInto(w<QLineEdit>("edt_frk"), "40");
  typeInto(w<QComboBox>("cbe_yswzcd"), "0.80");
  click("cbt_compute");
  // The ratio is depth over equivalent diameter: 3000 / 1279 ≈ 2.35.
  EXPECT_EQ(text("edt_ddeq"), "1279");
  EXPECT_EQ(text("edt_sjbeq"), "2.35");
  EXPECT_EQ(text("edt_kesair"), "0.9345");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较硬岩,岩体完整");

  // A rectangle typed short side first: the sides are exchanged on screen.
  choose("cbb_jmlx", 2);
  // The third section relabels the first size as the long side.
  EXPECT_EQ(w<QLabel>("lb_dd")->text(), "矩形长边尺寸    a (mm)");
  typeInto(w<QComboBox>("cbe_dd"), "1000");
  typeInto(w<QComboBox>("cbe_tyzd"), "1200");
  typeInto(w<QComboBox>("cbe_yswzcd"), "较完整");
  typeInto(w<QLineEdit>("edt_frk"), "25");
  click("cbt_compute");
  // The sides are exchanged so the long one comes first. The equivalent diameter is that of a
  // circle of equal area: √(4 · 1200 · 1000 / π) ≈ 1236.
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1200");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "1000");
  EXPECT_EQ(text("edt_ddeq"), "1236");

  click("cbt_View");
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  shoot("gzzj1_text_sheet.png");
  click("cbt_Save");
  click("cbt_PageBook");
  shoot("gzzj1_table_sheet.png");
  click("cbt_Save");
  EXPECT_FALSE(w<QPushButton>("cbt_Save")->isEnabled());
  const QByteArray table = saved("嵌岩桩计算书(依据DBJ52T088-2018)_表格.txt");
  // The table sheet opens with 83 '=' before its title. ZH1 is the first compute's circle row, and
  // ZH3 is the rectangle, with dashes in the circle's size columns.
  EXPECT_TRUE(table.startsWith(QByteArray(83, '=') + " 嵌岩桩计算书 "));
  EXPECT_TRUE(table.contains("\r\n   ZH1      圆  桩     1000        -         -         -       1000      1.0d     "
                             "25.00     较完整   泥浆护壁    1.00     0.7867     15446      7723      C30      0.60"
                             "       6739  \r\n"));
  EXPECT_TRUE(table.contains("\r\n   ZH3      矩形桩       -         -       1200      1000   "));
  EXPECT_TRUE(table.endsWith("计算时间：2026/12/12 9:05:07"));
  // The text sheet holds the third pile, the rectangle.
  EXPECT_TRUE(saved("嵌岩桩计算书(依据DBJ52T088-2018)_文本.txt").contains("1.基桩编号: ZH3\r\n"));
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Gzzj1WindowTest, BadInputsAreShownInRed) {
  // A 1200 depth under a 1500 pile on the third integrity entry is refused at compute, with the
  // depth box in red.
  typeInto(w<QComboBox>("cbe_dd"), "1500");
  typeInto(w<QComboBox>("cbe_hr"), "1200");
  choose("cbe_yswzcd", 2);
  click("cbt_compute");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较破碎岩体上嵌入深度小于1倍桩径");
  EXPECT_EQ(colour("cbe_hr"), QColor(255, 0, 0));
  EXPECT_EQ(text("edt_ra"), "");
  // Broken rock typed as a word is refused at compute, with the integrity box in red.
  typeInto(w<QComboBox>("cbe_yswzcd"), "破碎");
  click("cbt_compute");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "破碎、极破碎岩体不适用嵌岩桩");
  EXPECT_EQ(colour("cbe_yswzcd"), QColor(255, 0, 0));
  // Strength text that is not a number is refused as it is typed, without a compute.
  typeInto(w<QLineEdit>("edt_frk"), "abc");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "岩石单轴抗压强度值有错");
  shoot("gzzj1_refused.png");
}

TEST_F(Gzzj1WindowTest, OptimisationRunSortTakeBackAndSave) {
  click("cbt_YouHua");
  EXPECT_FALSE(w<QWidget>("YouHuaFormLayer")->isHidden());
  shoot("gzzj1_optimisation_ranges.png");
  click("cbt_YHcompute");
  auto* grid = w<QTableView>("Grid2_Youhuajieguo");
  // The first ranges give 3456 piles, the last numbered ZH-3456.
  ASSERT_EQ(grid->model()->rowCount(), 3456);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：3456 根");
  EXPECT_EQ(cellText(grid, 3455, 0), "ZH-3456");
  click("cbt_zhangkai");
  shoot("gzzj1_optimisation.png");
  // One click on column 5 sorts Rc ascending.
  clickHeader(grid, 5);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Rc升序排列完成");
  click("cbt_YHsave");
  // The raw file numbers piles with four digits. Unlike the sheets, it ends with CR LF after its
  // time line.
  const QByteArray rawFile = saved("嵌岩桩优化计算原始结果(依据DBJ52T088-2018)_表格.txt");
  EXPECT_TRUE(rawFile.contains("\r\n  ZH-0001   "));
  EXPECT_TRUE(rawFile.endsWith("计算时间：2026/12/12 9:05:07\r\n"));

  // The smallest Rc comes first; taking it back fills the input page.
  const QString section = cellText(grid, 0, 1);
  const QString da = cellText(grid, 0, 2);
  const QString integrity = cellText(grid, 0, 9);
  const QModelIndex first = grid->model()->index(0, 2);
  doubleClickCell(grid, first);
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  // The grid spaces the circle name as 圆  桩 while the section box says 圆桩, so only whether both
  // name the circle is compared.
  EXPECT_EQ(w<QComboBox>("cbb_jmlx")->currentText() == "圆桩", section == "圆  桩");
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), da);
  EXPECT_EQ(w<QComboBox>("cbe_yswzcd")->currentText(), integrity);
  // Take-back clears the result and shows compute again, so the row taken back still has to be
  // computed.
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());
}

}  // namespace
