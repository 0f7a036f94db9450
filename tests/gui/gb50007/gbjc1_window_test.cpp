// The national foundation code calculator's real window, driven as a user
// would: opened from its launch button, typed into, its radio groups
// clicked, computed, its sheets saved, its optimisation run, sorted, taken
// back and saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "calc/gb50007/gbjc1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GBJC1",
                                                         {.form = {363, 676},
                                                          .stop = vk::test::RunStop{"承载力特征值", "0"},
                                                          .memoNarrowerThanItsLines = true,
    .grids = {vk::test::kRanges}}};

class Gbjc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBJC1> {};

// On opening, the qpa field and the typed-factor box are both disabled. They open only under the
// qpa mode and the typed-factor choice tried below.
TEST_F(Gbjc1WindowTest, ComputeInBothModesAndSaveTheSheets) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (GB50007-2011)");
  EXPECT_EQ(window->size(), QSize(363, 676));
  EXPECT_FALSE(w<QLineEdit>("edt_qpaSR")->isEnabled());
  EXPECT_FALSE(w<QComboBox>("cbe_rengongxishu")->isEnabled());

  // With the first values the factor is 0.2 and qpa is 7000. The same 35000 times 0.55 gives the
  // 19250 further down, so the qpa shown is the factor times that figure. Green marks an accepted
  // Ra, and after a compute the logo is hidden.
  click("cbt_compute");
  EXPECT_EQ(text("edt_Psair"), "0.2000");
  EXPECT_EQ(text("edt_qpaSC"), "7000");
  EXPECT_EQ(text("edt_ra"), "5498");
  EXPECT_EQ(colour("edt_ra"), QColor(0, 128, 0));
  EXPECT_EQ(text("lb_shuoming"), "较硬岩,岩体较完整");
  EXPECT_TRUE(w<QLabel>("img_Logo")->isHidden());

  // A grade word typed, and an index in the fractured band: magenta results and the hint.
  typeInto(w<QComboBox>("cbe_zhishu"), "完整");
  // A grade word typed in place of an index changes the hint before any compute, and computing
  // then gives the factor 0.5.
  EXPECT_EQ(text("lb_shuoming"), "完整岩体，折减系数可取0.5");
  click("cbt_compute");
  EXPECT_EQ(text("edt_Psair"), "0.5000");
  typeInto(w<QComboBox>("cbe_zhishu"), "0.45");
  // Any edit clears the last result at once, so the old Ra is not left beside changed inputs.
  EXPECT_EQ(text("edt_ra"), "");
  click("cbt_compute");
  EXPECT_EQ(text("edt_Psair"), "0.1500");
  EXPECT_EQ(text("lb_shuoming"), "提示 ： 不适用于较破碎岩体");
  // An index of 0.45 gives the factor 0.15 and the fractured-rock hint, and Ra turns magenta
  // instead of green.
  EXPECT_EQ(colour("edt_ra"), QColor(255, 0, 255));

  // The qpa mode takes the factor block away.
  click("rdb_qpa");
  EXPECT_TRUE(w<QRadioButton>("rdb_qpa")->isChecked());
  EXPECT_FALSE(w<QRadioButton>("rdb_frk")->isChecked());
  // The two radio groups are separate: choosing qpa leaves the index or typed-factor choice as it
  // was.
  EXPECT_TRUE(w<QRadioButton>("rdb_zhidongzhishu")->isChecked());  // the other group keeps its choice
  EXPECT_FALSE(w<QComboBox>("cbe_zhishu")->isEnabled());
  EXPECT_FALSE(w<QLineEdit>("edt_frk")->isEnabled());
  typeInto(w<QLineEdit>("edt_qpaSR"), "-1");
  // A negative qpa is refused as it is typed, before any compute.
  EXPECT_EQ(text("lb_shuoming"), "桩端岩石承载力特征值有错");
  typeInto(w<QLineEdit>("edt_qpaSR"), "3500");
  click("cbt_compute");
  // In qpa mode no factor is used, so its field shows a dash and is disabled. Halving qpa from
  // 7000 to 3500 halves Ra from 5498 to 2749.
  EXPECT_EQ(text("edt_Psair"), "-");
  EXPECT_FALSE(w<QLineEdit>("edt_Psair")->isEnabled());
  EXPECT_EQ(text("edt_ra"), "2749");
  shoot("gbjc1_input_qpa.png");

  // Back to frk with a typed factor.
  click("rdb_frk");
  click("rdb_rengongxishu");
  // Choosing the typed factor enables its box and disables the index box.
  EXPECT_TRUE(w<QComboBox>("cbe_rengongxishu")->isEnabled());
  EXPECT_FALSE(w<QComboBox>("cbe_zhishu")->isEnabled());
  typeInto(w<QComboBox>("cbe_rengongxishu"), "0.55");
  // 0.55 is accepted but draws a hint to check the factor.
  EXPECT_EQ(text("lb_shuoming"), "提示：请注意折减系数的合理性");
  click("cbt_compute");
  EXPECT_EQ(text("edt_qpaSC"), "19250");
  shoot("gbjc1_input.png");

  // View opens the sheet layer, and Save writes the text sheet. PageBook then turns to the table
  // sheet, and the second Save writes that one.
  click("cbt_View");
  EXPECT_TRUE(w<QWidget>("JieGuo_DocLayer")->isVisible());
  shoot("gbjc1_sheet_text.png");
  click("cbt_Save");
  click("cbt_PageBook");
  shoot("gbjc1_sheet_table.png");
  click("cbt_Save");
  QByteArray doc;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据GB50007-2011)_文本.txt", doc));
  // The text sheet uses CR LF line ends. It starts with the first pile and records the factor
  // typed for the last compute.
  EXPECT_TRUE(doc.startsWith("================== 嵌岩桩计算书 ==================\r\n1.基桩编号: ZH1\r\n"));
  EXPECT_TRUE(doc.contains("\r\n      人工指定的折减系数ψr:             0.55\r\n"));
  EXPECT_TRUE(doc.endsWith("==================================================\r\n计算时间：2026/12/12 9:05:07"));
  QByteArray xls;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据GB50007-2011)_表格.txt", xls));
  // Each compute adds a numbered pile to the table. The fourth compute, run in qpa mode, shows
  // dashes in its factor columns and ends with 3500 and 2749.
  EXPECT_TRUE(xls.contains("\r\n   ZH4      圆  桩     1000        -         -         -       0.79        -         -  "
                           "      3500      2749  \r\n"));
  // Both sheets end on the calculation-time line with no line break after it.
  EXPECT_TRUE(xls.endsWith("计算时间：2026/12/12 9:05:07"));
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Gbjc1WindowTest, SectionChooserRelabelsTheSizes) {
  // Choosing the second section enables the second size box and fills it with 500.
  choose("cbe_jmlx", 1);
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "500");
  EXPECT_TRUE(w<QComboBox>("cbe_tyzd")->isEnabled());
  choose("cbe_jmlx", 2);
  EXPECT_EQ(text("lb_dd"), "矩形长边尺寸 a (mm)");
  EXPECT_EQ(text("lb_tyzd"), "矩形短边尺寸 b (mm)");
  typeInto(w<QComboBox>("cbe_dd"), "1000");
  typeInto(w<QComboBox>("cbe_tyzd"), "1500");
  click("cbt_compute");
  // Compute puts the longer side in the first box: 1000 then 1500 typed come back as 1500 and
  // 1000.
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1500");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "1000");
  EXPECT_EQ(text("edt_ra"), "10500");
  // Back on the first section, the second size drops to 0 and is disabled, and the first label
  // names the diameter again.
  choose("cbe_jmlx", 0);
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "0");
  EXPECT_FALSE(w<QComboBox>("cbe_tyzd")->isEnabled());
  EXPECT_EQ(text("lb_dd"), "桩  身   直   径 d (mm)");
}

TEST_F(Gbjc1WindowTest, OptimisationRunSortsTakesBackAndSaves) {
  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  // The run over the first ranges gives 456 piles, numbered from ZH-001 and counted in the status
  // line. Only columns 0 to 4 show until the grid is expanded.
  ASSERT_EQ(raw->model()->rowCount(), 456);
  EXPECT_EQ(cellText(raw, 0, 0), "ZH-001");
  EXPECT_EQ(text("lb_YHxingxi"), "计算完成，桩数：456 根");
  for (int c = 0; c < 12; ++c) EXPECT_EQ(raw->isColumnHidden(c), c > 4) << c;

  // Two clicks on the Ra header sort it descending and mark the header with ▼. A click on any
  // header other than d or Ra is refused with a status message instead of sorting.
  clickHeader(raw, 4);
  clickHeader(raw, 4);
  EXPECT_EQ(text("lb_YHxingxi"), "Ra降序排列完成");
  EXPECT_EQ(raw->model()->headerData(4, Qt::Horizontal).toString(), "Ra(kN)▼");
  clickHeader(raw, 1);
  EXPECT_EQ(text("lb_YHxingxi"), "仅支持d、Ra排序");
  // Expanding shows the hidden columns, column 8 among them.
  click("cbt_zhangkai");
  EXPECT_FALSE(raw->isColumnHidden(8));
  shoot("gbjc1_optimisation.png");

  click("cbt_YHsave");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩优化计算原始结果(依据GB50007-2011)_表格.txt", bytes));
  const QList<QByteArray> lines = bytes.split('\n');
  // Split on LF, the file has ten more pieces than pile rows, and the sixth piece holds ZH-001.
  // Saving disables the save button.
  ASSERT_EQ(lines.size(), 456 + 10);
  EXPECT_TRUE(lines[5].startsWith("  ZH-001  "));
  EXPECT_FALSE(w<QPushButton>("cbt_YHsave")->isEnabled());

  // The largest Ra is a frk row; a double click takes it back.
  const QModelIndex first = raw->model()->index(0, 1);
  // Column 10 is checked first because the take-back below expects that row to put the window in
  // frk mode.
  ASSERT_EQ(cellText(raw, 0, 10), "2");
  // A double click returns to the input layer with frk, index and size filled from columns 5, 7
  // and 2 of that row. Computing again gives the row's own Ra from column 4.
  doubleClickCell(raw, first);
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_TRUE(w<QRadioButton>("rdb_frk")->isChecked());
  EXPECT_EQ(text("edt_frk"), cellText(raw, 0, 5));
  EXPECT_EQ(w<QComboBox>("cbe_zhishu")->currentText(), cellText(raw, 0, 7));
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), cellText(raw, 0, 2));
  click("cbt_compute");
  EXPECT_EQ(text("edt_ra"), cellText(raw, 0, 4));
}

}  // namespace
