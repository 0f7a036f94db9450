// The investigation standard calculator's real window, driven as a user
// would: layers typed into the grid cell by cell, the basis unlocked by a double click on its label, computed, the
// sheets shown and saved, the optimisation run, sorted, saved and taken back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "app/calculator_windows.h"
#include "calc/jgjt72/gbkc1.h"
#include "tests/support/sheet_columns.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GBKC1",
                                                         {.form = {380, 800},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {{"StringGrid_KC1", {}, {}, "cbt_kuozhanbiaoge", "edt_Quk"}, vk::test::kRanges}}};

class Gbkc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBKC1> {
 protected:
  QTableView* layers() { return w<QTableView>("StringGrid_KC1"); }
};

TEST_F(Gbkc1WindowTest, ThreeLayersThroughTheGrid) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JGJ/T72-2017)");
  EXPECT_EQ(window->size(), QSize(380, 800));
  QTableView* grid = layers();
  EXPECT_EQ(grid->model()->rowCount(), 1);
  for (int c = 0; c < 20; ++c) EXPECT_EQ(grid->isColumnHidden(c), c != 0 && c != 1 && c != 5) << c;
  EXPECT_FALSE(w<QComboBox>("cbb_chazhiyiju")->isEnabled());
  EXPECT_FALSE(w<QComboBox>("cbe_duanzhuxishu")->isEnabled());

  click("cbt_compute");
  EXPECT_EQ(text("edt_Quk"), "14085");
  EXPECT_EQ(text("edt_ra"), "7042");
  EXPECT_EQ(text("edt_percent"), "76%");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(0, 0x80, 0));

  choose("cbb_yanchengshu", 2);
  ASSERT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(cellText(grid, 2, 0), "3");
  EXPECT_EQ(text("edt_ra"), "");
  // Tab goes from the length to the strength, the next column on show.
  vk::test::typeIntoCells(grid, 1, 1, {"1.20", "45"});
  vk::test::typeIntoCells(grid, 2, 1, {"0.80", "80"});
  EXPECT_EQ(cellText(grid, 1, 1), "1.20");
  EXPECT_EQ(cellText(grid, 2, 5), "80");

  // The factor box enables its field; a factor outside the advice is applied with a hint.
  QTest::mouseClick(w<QCheckBox>("ckb_duanzhuxishu"), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_TRUE(w<QComboBox>("cbe_duanzhuxishu")->isEnabled());
  typeInto(w<QComboBox>("cbe_duanzhuxishu"), "1.25");
  EXPECT_EQ(text("lb_shuoming"), "提示：极限端阻力调整系数规范建议1.1~1.2");

  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(w<QPushButton>("cbt_kuozhanbiaoge")->text(), "折叠");
  click("cbt_compute");
  EXPECT_EQ(cellText(grid, 2, 8), "40000");  // 32000 at the hard-rock cap, times 1.25
  EXPECT_EQ(cellText(grid, 0, 12), "");
  EXPECT_FALSE(cellText(grid, 2, 12).isEmpty());
  EXPECT_EQ(cellText(grid, 2, 18), "坚硬岩");
  EXPECT_FALSE(grid->isColumnHidden(17));
  EXPECT_TRUE(grid->isColumnHidden(19));
  EXPECT_EQ(text("edt_ra"), "22913");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(0, 0x80, 0));
  EXPECT_TRUE(dialogs.errors.empty());
  shoot("gbkc1_input_page_three_layers.png");

  click("cbt_View");
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  EXPECT_TRUE(w<QPlainTextEdit>("meo_jisuanjieguo_Doc")->toPlainText().contains("1.基桩编号: ZH2"));
  shoot("gbkc1_result_page.png");
  click("cbt_PageBook");
  shoot("gbkc1_result_page_table.png");
  click("cbt_Save");
  QByteArray xls;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据JGJT72-2017)_表格.txt", xls));
  EXPECT_TRUE(xls.contains("\r\n   ZH2      圆  桩     1000  "));
  EXPECT_TRUE(xls.endsWith("计算时间：2026/12/12 9:05:07"));
}

// The layer grid's tip resistance, as a user reads it beside the sheets: its
// heading names the number under it as the sheets do, the total being Qrk.
TEST_F(Gbkc1WindowTest, LayerGridNamesTheTipAsTheSheetsDo) {
  QTableView* grid = layers();
  choose("cbb_yanchengshu", 2);
  vk::test::typeIntoCells(grid, 1, 1, {"1.20", "45"});
  vk::test::typeIntoCells(grid, 2, 1, {"0.80", "30"});
  click("cbt_kuozhanbiaoge");
  // Two decimals, as the sheets print the layers' resistances; the choice computes.
  click("cbt_JingDu");
  choose("popbox_jingdu", "两位小数");
  ASSERT_TRUE(dialogs.errors.empty());
  ASSERT_FALSE(grid->isColumnHidden(13));
  const std::string shown = headingText(grid, 13).remove(' ').toStdString();
  EXPECT_EQ(shown, "Qpr(kN)");
  // The tip stands on the bottom layer's row; the sheets give it with two decimals.
  const std::string tip = QString::number(cellText(grid, 2, 13).toDouble(), 'f', 2).toStdString();
  const std::vector<std::string> table = memoLines("meo_jisuanjieguo_Xls"), doc = memoLines("meo_jisuanjieguo_Doc");
  EXPECT_EQ(vk::test::TextUnder(table, shown, "   ZH1 "), tip);
  // The text sheet's layer table heads the bottom layer's tip the same.
  EXPECT_EQ(vk::test::TextUnder(doc, shown, "       3 "), tip);
  // The sheets' Qrk, the total, is the grid's Qu beside it.
  EXPECT_NE(vk::test::TextUnder(table, "Qrk(kN)", "   ZH1 "), tip);
  EXPECT_EQ(vk::test::TextUnder(table, "Qrk(kN)", "   ZH1 "),
            QString::number(cellText(grid, 2, 12).toDouble(), 'f', 2).toStdString());
  shoot("gbkc1_layer_grid_tip.png");
}

TEST_F(Gbkc1WindowTest, DoubleClickOnTheBasisLabelUnlocksTheChooser) {
  auto* chooser = w<QComboBox>("cbb_chazhiyiju");
  auto* basisLabel = w<QLabel>("lb_chazhiyiju");
  QTest::mouseDClick(basisLabel, Qt::LeftButton);
  EXPECT_TRUE(chooser->isEnabled());
  choose("cbb_chazhiyiju", 2);
  EXPECT_EQ(basisLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QTableView* grid = layers();
  EXPECT_FALSE(grid->isColumnHidden(2));
  EXPECT_FALSE(grid->isColumnHidden(4));
  EXPECT_TRUE(grid->isColumnHidden(5));
  vk::test::typeIntoCells(grid, 0, 4, {"0.20"});
  click("cbt_compute");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(text("edt_percent"), "73%");

  // Slightly weathered rock picked from its list, with an index of intact rock.
  vk::test::pickInCell(grid, 0, 2, 0);
  EXPECT_EQ(cellText(grid, 0, 2), "微风化");
  vk::test::typeIntoCells(grid, 0, 4, {"0.80"});
  click("cbt_compute");
  EXPECT_EQ(text("edt_ra"), "15708");
  EXPECT_EQ(text("edt_percent"), "80%");

  // Typed resistances lock the label; a double click then does nothing.
  choose("cbb_chezhuduanzhuquzhi", 0);
  EXPECT_EQ(text("lb_shuoming"), "提示：指定的值需自行确定其合理性");
  EXPECT_FALSE(basisLabel->isEnabled());
  QTest::mouseDClick(basisLabel, Qt::LeftButton);
  EXPECT_FALSE(chooser->isEnabled());
  choose("cbb_chezhuduanzhuquzhi", 1);
  EXPECT_TRUE(basisLabel->isEnabled());
  EXPECT_FALSE(chooser->isEnabled());
  EXPECT_EQ(chooser->currentIndex(), 2);
}

TEST_F(Gbkc1WindowTest, OptimisationRunSortSaveAndTakeBack) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  EXPECT_EQ(ranges->model()->rowCount(), 10);
  EXPECT_EQ(cellText(ranges, 6, 1), "1.0d");
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_EQ(raw->model()->rowCount(), 144);
  EXPECT_EQ(text("lb_YHxingxi"), "计算完成，桩数：144 根");
  EXPECT_EQ(cellText(raw, 0, 0), "ZH-001");
  for (int c = 0; c < 13; ++c) EXPECT_EQ(raw->isColumnHidden(c), c > 4) << c;
  clickHeader(raw, 4);
  EXPECT_EQ(text("lb_YHxingxi"), "Ra升序排列完成");
  EXPECT_EQ(raw->model()->headerData(4, Qt::Horizontal).toString(), "Ra(kN)▲");
  click("cbt_zhangkai");
  EXPECT_FALSE(raw->isColumnHidden(11));
  shoot("gbkc1_optimisation_page.png");

  // A range edit through the grid offers "计算" again.
  EXPECT_FALSE(w<QPushButton>("cbt_YHcompute")->isEnabled());
  vk::test::typeIntoCells(ranges, 7, 2, {"45"});
  EXPECT_EQ(cellText(ranges, 7, 2), "45");
  EXPECT_TRUE(w<QPushButton>("cbt_YHcompute")->isEnabled());

  click("cbt_YHsave");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩优化计算原始结果(依据JGJT72-2017)_表格.txt", bytes));
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(lines.size(), 5 + 144 + 4 + 1);
  EXPECT_TRUE(lines[5].startsWith("  ZH-001   "));
  EXPECT_FALSE(w<QPushButton>("cbt_YHsave")->isEnabled());

  // The smallest Ra after the sort, taken back with a double click.
  const QModelIndex first = raw->model()->index(0, 1);
  const QString section = cellText(raw, 0, 1), size = cellText(raw, 0, 2), depth = cellText(raw, 0, 5);
  doubleClickCell(raw, first);
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), size);
  EXPECT_EQ(cellText(layers(), 0, 1), depth);
  EXPECT_EQ(section, "圆  桩");
  // Nothing is recomputed until the user asks; then the row's Ra comes back.
  EXPECT_EQ(text("edt_ra"), "");
  click("cbt_compute");
  EXPECT_EQ(text("edt_ra"), cellText(raw, 0, 4));
}

}  // namespace
