// The highway bridge code calculator's real window, driven as a user would:
// opened from its launch button, its soil and rock layer grids typed into,
// computed and saved; its optimisation run, sorted, saved and taken back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "calc/jtg3363/gqjc1.h"
#include "tests/support/sheet_columns.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GQJC1",
                                                         {.form = {380, 800},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {{"StringGrid_TC1", {}, {}, "cbt_kuozhanbiaoge", "StringGrid_YC1"}, {"StringGrid_YC1", {}, {}, "StringGrid_TC1", "edt_ra"}, vk::test::kRanges}}};

class Gqjc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GQJC1> {
 protected:
  QTableView* grid(const char* name) { return w<QTableView>(name); }
};

TEST_F(Gqjc1WindowTest, SoilAndRockLayersTypedAndComputed) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JTG3363-2019)");
  EXPECT_EQ(window->size(), QSize(380, 800));
  QTableView* soil = grid("StringGrid_TC1");
  QTableView* rock = grid("StringGrid_YC1");

  // The worked pile as the window opens.
  click("cbt_compute");
  EXPECT_EQ(text("edt_ra"), "10367");
  EXPECT_EQ(text("edt_percent"), "68%");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(0, 128, 0));
  click("cbt_View");
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  click("cbt_Exit");

  // No soil: the rock grid takes the soil grid's place.
  choose("cbb_tuchengshu", 0);
  EXPECT_TRUE(soil->isHidden());
  EXPECT_EQ(rock->geometry(), QRect(8, 184, 352, 202));
  choose("cbb_tuchengshu", 2);
  EXPECT_FALSE(soil->isHidden());
  EXPECT_EQ(rock->geometry(), QRect(8, 286, 352, 100));
  ASSERT_EQ(soil->model()->rowCount(), 2);
  EXPECT_EQ(cellText(soil, 1, 0), "2");
  typeCells("StringGrid_TC1", 1, 1, {"3.00"});
  typeCells("StringGrid_TC1", 1, 2, {"100"});
  EXPECT_EQ(text("edt_ra"), "");

  // A second rock layer, 2 m of slightly weathered intact rock of 45 MPa.
  choose("cbb_yanchengshu", 1);
  ASSERT_EQ(rock->model()->rowCount(), 2);
  typeCells("StringGrid_YC1", 1, 1, {"2.00"});
  typeCells("StringGrid_YC1", 1, 2, {"微风化"});
  typeCells("StringGrid_YC1", 1, 3, {"完整"});
  typeCells("StringGrid_YC1", 1, 5, {"45"});
  EXPECT_EQ(cellText(rock, 1, 5), "45");
  EXPECT_EQ(cellText(rock, 1, 1), "2.00");
  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(w<QPushButton>("cbt_kuozhanbiaoge")->text(), "折叠");
  EXPECT_FALSE(rock->isColumnHidden(15));
  EXPECT_FALSE(soil->isColumnHidden(5));
  EXPECT_TRUE(rock->isColumnHidden(19));
  click("cbt_compute");
  // Socket 2356.19 + 11309.73 + 16964.60; soil 0.35·π·(5·200 + 3·100)/2.
  EXPECT_EQ(text("edt_ra"), "31345");
  EXPECT_EQ(cellText(rock, 1, 8), "0.48");
  EXPECT_EQ(cellText(rock, 0, 12), "");
  EXPECT_EQ(cellText(rock, 1, 18), "较硬岩,岩体完整");
  EXPECT_EQ(cellText(soil, 1, 6), "0.53%");
  EXPECT_TRUE(dialogs.errors.empty());
  shoot("gqjc1_input_page.png");

  // The typed coefficients, off the recommended range: magenta and "超规".
  choose("cbb_chezhuxishu", 0);
  EXPECT_FALSE(rock->isColumnHidden(6));
  EXPECT_TRUE(rock->isColumnHidden(2));
  EXPECT_FALSE(w<QCheckBox>("ckb_zhuankongzhuang")->isEnabled());
  typeCells("StringGrid_YC1", 0, 6, {"0.7"});
  click("cbt_compute");
  // The second layer's empty typed cells read 0: its hint is the last one shown.
  EXPECT_EQ(text("lb_shuoming"), "提示：第2层岩石侧阻系数c2不在规范建议值0.03～0.05之内");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(255, 0, 255));
  click("cbt_View");
  click("cbt_PageBook");
  click("cbt_Save");
  QByteArray xls;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据JTG3363-2019)_表格.txt", xls));
  EXPECT_TRUE(xls.contains("   ZH1      圆  桩     1000  "));
  EXPECT_TRUE(xls.contains("超规   \r\n"));
  EXPECT_TRUE(xls.endsWith("计算时间：2026/12/12 9:05:07"));
}

// The rock grid's socket total and tip, as a user reads them beside the
// sheets: each heading names the number under it as the sheets name it.
TEST_F(Gqjc1WindowTest, RockGridNamesTheSocketTotalAndTheTipAsTheSheetsDo) {
  // A 2500 x 1500 rectangle on the default soil layer, in three rock layers.
  choose("cbb_jmlx", 2);
  type("cbe_dd", "2500");
  type("cbe_tyzd", "1500");
  choose("cbb_yanchengshu", 2);
  typeCells("StringGrid_YC1", 1, 1, {"2.00"});
  typeCells("StringGrid_YC1", 1, 2, {"微风化"});
  typeCells("StringGrid_YC1", 1, 3, {"完整"});
  typeCells("StringGrid_YC1", 1, 5, {"45"});
  typeCells("StringGrid_YC1", 2, 1, {"1.50"});
  typeCells("StringGrid_YC1", 2, 2, {"微风化"});
  typeCells("StringGrid_YC1", 2, 3, {"较完整"});
  typeCells("StringGrid_YC1", 2, 5, {"30"});
  click("cbt_kuozhanbiaoge");
  // Two decimals, as the sheets print the layers' resistances; the choice computes.
  click("cbt_JingDu");
  choose("popbox_jingdu", "两位小数");
  ASSERT_TRUE(dialogs.errors.empty());
  QTableView* rock = grid("StringGrid_YC1");
  const std::vector<std::string> table = memoLines("meo_jisuanjieguo_Xls"), doc = memoLines("meo_jisuanjieguo_Doc");

  struct Case {
    int column;
    const char* name;  // the value's name in the sheets
    const char* line;  // the text sheet's line of it
  };
  for (const Case& c : {Case{12, "Rra", "  4.5 嵌岩段总阻力Rra:"}, Case{13, "Rpa", "  4.4 嵌岩段端阻力Rpa："}}) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(rock->isColumnHidden(c.column));
    const std::string shown = headingText(rock, c.column).remove(' ').toStdString();
    EXPECT_EQ(shown, std::string(c.name) + "(kN)");
    // The totals stand on the bottom layer's row, the sheets give them with two decimals.
    const std::string value = QString::number(cellText(rock, 2, c.column).toDouble(), 'f', 2).toStdString();
    EXPECT_EQ(vk::test::TextUnder(table, shown, "   ZH1 "), value);
    const auto at = std::find_if(doc.begin(), doc.end(), [&](const std::string& l) { return l.starts_with(c.line); });
    ASSERT_NE(at, doc.end());
    const std::vector<std::string> words = vk::test::HeadingWords(at->substr(std::string_view(c.line).size()));
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), value);
  }
  shoot("gqjc1_rock_grid_totals.png");
}

TEST_F(Gqjc1WindowTest, OptimisationRunSortsSavesAndTakesBack) {
  click("cbt_YouHua");
  EXPECT_FALSE(w<QWidget>("YouHuaFormLayer")->isHidden());
  click("cbt_YHcompute");
  QTableView* raw = grid("Grid2_Youhuajieguo");
  ASSERT_EQ(raw->model()->rowCount(), 2304);
  EXPECT_EQ(text("lb_YHxingxi"), "计算完成，桩数：2304 根");
  EXPECT_EQ(cellText(raw, 0, 0), "ZH-0001");
  for (int c = 0; c < 20; ++c) EXPECT_EQ(raw->isColumnHidden(c), c > 4) << c;

  clickHeader(raw, 4);
  EXPECT_EQ(text("lb_YHxingxi"), "Ra升序排列完成");
  EXPECT_EQ(raw->model()->headerData(4, Qt::Horizontal).toString(), "Ra(kN)▲");
  clickHeader(raw, 3);
  EXPECT_EQ(text("lb_YHxingxi"), "仅支持d、Ra排序");
  click("cbt_zhangkai");
  EXPECT_FALSE(raw->isColumnHidden(19));
  raw->scrollTo(raw->model()->index(0, 0));
  shoot("gqjc1_optimisation_page.png");

  click("cbt_YHsave");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩优化计算原始结果(依据JTG3363-2019)_表格.txt", bytes));
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(lines.size(), 2304 + 11);
  EXPECT_TRUE(lines[5].startsWith("  ZH-0001  "));
  EXPECT_FALSE(w<QPushButton>("cbt_YHsave")->isEnabled());

  // The smallest Ra after the sort, taken back with a double click.
  const QString section = cellText(raw, 0, 1), da = cellText(raw, 0, 2), hr = cellText(raw, 0, 5);
  const QModelIndex first = raw->model()->index(0, 1);
  doubleClickCell(raw, first);
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), da);
  EXPECT_EQ(cell("StringGrid_YC1", 0, 1), hr);
  EXPECT_EQ(w<QComboBox>("cbb_tuchengshu")->currentIndex(), 0);
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());
  const int item = section == "圆  桩" ? 0 : section == "椭圆桩" ? 1 : 2;
  EXPECT_EQ(w<QComboBox>("cbb_jmlx")->currentIndex(), item);
}

}  // namespace
