// The railway calculator's real window, driven as a user would: opened from
// its launch button, typed into, computed at every display precision, its
// choosers changed, its optimisation run, sorted and saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "calc/tb10093/tqjc1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_TQJC1",
                                                         {.form = {380, 700},
                                                          .stop = vk::test::RunStop{"嵌岩深度", "-1.0d"},
                                                          .memoNarrowerThanItsLines = true,
    .grids = {vk::test::kRanges}}};

// Drives the TB10093 window through the shared window fixture; each test gets the window already
// open, and `click`, `choose`, `typeInto`, `text` and `saved` reach its widgets by object name.
class Tqjc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_TQJC1> {
 protected:
  // Chooses a display precision from the "≈" pop-up, which computes again.
  void precision(int item) {
    // The pop-up is opened before an item is chosen; the loop below also expects it to be hidden
    // again once the choice is made.
    click("cbt_JingDu");
    choose("popbox_jingdu", item);
  }
};

TEST_F(Tqjc1WindowTest, TypeComputeAtEveryPrecisionAndSaveBothSheets) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (TB10093-2017)");
  EXPECT_EQ(window->size(), QSize(380, 700));

  // A partial value is refused as it is committed, and the results go.
  click("cbt_compute");
  // The window's starting inputs already compute, so there is an Ra to lose when the diameter is
  // spoiled.
  EXPECT_EQ(text("edt_ra"), "10210");
  // A lone "-" cannot be read as a diameter: the message appears, Ra is cleared and "计算" stays
  // offered.
  typeInto(w<QComboBox>("cbe_dd"), "-");
  EXPECT_EQ(text("lb_shuoming"), "桩身直径数据有错");
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());
  // A valid diameter clears the message again.
  typeInto(w<QComboBox>("cbe_dd"), "1200");
  EXPECT_EQ(text("lb_shuoming"), "");
  typeInto(w<QLineEdit>("edt_frk"), "30");

  // d 1200, 1.0d, R 30: Pp 13571.68, Ps 4071.50, [P] 17643.18, share 76.92 %.
  const struct {
    // Index into the "≈" pop-up, then the expected Pp, [P] and Pp share at that precision; e.g.
    // share 13571.68 / 17643.18 = 76.92 %, shown as 76.9 % or 77 % at coarser items.
    int item;
    const char *pp, *p, *share;
  } cases[] = {{0, "13571.68", "17643.18", "76.92%"},
               {1, "13571.7", "17643.2", "76.9%"},
               {2, "13572", "17643", "77%"},
               {3, "13570", "17640", "76%"},
               {4, "13500", "17600", "76%"}};
  // Each choice recomputes, so no click on "计算" is needed between cases.
  for (const auto& c : cases) {
    precision(c.item);
    EXPECT_EQ(text("edt_Pr"), c.pp) << c.item;
    EXPECT_EQ(text("edt_ra"), c.p) << c.item;
    EXPECT_EQ(text("edt_percent"), c.share) << c.item;
    EXPECT_TRUE(w<QComboBox>("popbox_jingdu")->isHidden());
  }
  // With R 30 the status line names the rock class rather than an error.
  EXPECT_EQ(text("lb_shuoming"), "较软岩");

  // The text sheet is saved first, then "cbt_PageBook" switches to the table sheet and saves that
  // too.
  click("cbt_View");
  EXPECT_TRUE(w<QWidget>("JieGuo_DocLayer")->isVisible());
  click("cbt_Save");
  click("cbt_PageBook");
  click("cbt_Save");
  QByteArray doc;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据TB10093-2017)_文本.txt", doc));
  // Both sheets use CRLF line ends, and the last line has no line end after it.
  EXPECT_TRUE(doc.startsWith("================== 嵌岩桩计算书 ==================\r\n1.基桩编号: ZH1\r\n"));
  EXPECT_TRUE(doc.contains("\r\n      桩身直径d:                         1200 mm\r\n"));
  EXPECT_TRUE(doc.contains("1.基桩编号: ZH5\r\n"));
  EXPECT_TRUE(doc.endsWith("==================================================\r\n计算时间：2026/12/12 9:05:07"));
  QByteArray xls;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据TB10093-2017)_表格.txt", xls));
  // The fourth pile, computed under "个位取整": whole-number results in their narrower fields.
  const std::string row = "   ZH4      圆  桩     1200        -         -         -       1.13      3.77    钻(挖)孔    1.0d  "
                          "    30.00    一  般     0.40      13572      77%      0.03       4072      23%      17643  ";
  // CRLF on both sides makes this match one whole line of the table sheet.
  EXPECT_TRUE(xls.contains(QByteArray::fromStdString("\r\n" + row + "\r\n")));
  EXPECT_TRUE(xls.endsWith("计算时间：2026/12/12 9:05:07"));
  EXPECT_TRUE(dialogs.errors.empty());
}

// The construction chooser moves and widens the condition chooser and relabels it; the section
// chooser relabels the size fields.
TEST_F(Tqjc1WindowTest, ChoosersRelabelAndMoveTheConditionChooser) {
  auto* condition = w<QComboBox>("cbb_ysjqdqk");
  EXPECT_EQ(text("lb_ysjqdqk"), "岩石层情况");
  EXPECT_EQ(condition->currentText(), "一般");
  EXPECT_EQ(condition->geometry(), QRect(272, 68, 88, 32));
  EXPECT_EQ(text("lb_guifan2"), "容许承载力计算公式：6.2.2-3、6.2.2-4");

  // Item 0 fixes the embedment at 1.0d and disables it, and leaves one formula; the run then
  // reports a 100 % share.
  choose("cbb_czgy", 0);
  EXPECT_EQ(text("lb_ysjqdqk"), "岩石状况");
  EXPECT_EQ(condition->geometry(), QRect(130, 68, 230, 32));
  EXPECT_EQ(condition->currentText(), "匀质无裂缝的岩石");
  EXPECT_FALSE(w<QComboBox>("cbe_hr")->isEnabled());
  EXPECT_EQ(w<QComboBox>("cbe_hr")->currentText(), "1.0d");
  EXPECT_EQ(text("lb_guifan2"), "容许承载力计算公式：6.2.2-3");
  click("cbt_compute");
  EXPECT_EQ(text("edt_percent"), "100%");

  // A rectangular section enables the second size field, switches embedment to 1.0b, and clears
  // the shown results.
  choose("cbb_jmlx", 2);
  EXPECT_EQ(text("lb_dd"), "矩形长边尺寸    a (mm)");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "1000");
  EXPECT_TRUE(w<QComboBox>("cbe_tyzd")->isEnabled());
  EXPECT_EQ(w<QComboBox>("cbe_hr")->currentText(), "1.0b");
  EXPECT_EQ(text("edt_ra"), "");

  // Item 1 puts the condition chooser back at x 272, width 88.
  choose("cbb_czgy", 1);
  EXPECT_EQ(condition->geometry(), QRect(272, 68, 88, 32));
  EXPECT_EQ(condition->currentText(), "一般");
  EXPECT_TRUE(w<QComboBox>("cbe_hr")->isEnabled());
  typeInto(w<QComboBox>("cbe_dd"), "1200");
  typeInto(w<QComboBox>("cbe_tyzd"), "1500");
  // 1200 × 1500 is typed short side first; computing swaps them so the long side is in "cbe_dd".
  click("cbt_compute");
  // The calculation keeps the long side first, in the fields too.
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1500");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "1200");
  EXPECT_EQ(text("edt_ra"), "22860");
}

TEST_F(Tqjc1WindowTest, OptimisationRunSortsTakesBackAndSaves) {
  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  // The default ranges give 384 piles; only the first five columns are shown.
  ASSERT_EQ(raw->model()->rowCount(), 384);
  EXPECT_EQ(cellText(raw, 0, 0), "ZH-001");
  EXPECT_EQ(text("lb_YHxingxi"), "计算完成，桩数：384 根");
  for (int c = 0; c < 17; ++c) EXPECT_EQ(raw->isColumnHidden(c), c > 4) << c;

  // Clicking header 4 sorts [P] ascending and marks the header with ▲; the other headers except d
  // are refused with a message.
  clickHeader(raw, 4);
  EXPECT_EQ(text("lb_YHxingxi"), "[P]升序排列完成");
  EXPECT_EQ(raw->model()->headerData(4, Qt::Horizontal).toString(), "[P](kN)▲");
  clickHeader(raw, 1);
  EXPECT_EQ(text("lb_YHxingxi"), "仅支持d、[P]排序");

  click("cbt_YHsave");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩优化计算原始结果(依据TB10093-2017)_表格.txt", bytes));
  const QList<QByteArray> lines = bytes.split('\n');
  // Ten lines besides the 384 pile rows; the first pile row is at index 5.
  ASSERT_EQ(lines.size(), 384 + 10);
  EXPECT_TRUE(lines[5].startsWith("  ZH-001  "));
  // Saving disables the button until there is something new to save.
  EXPECT_FALSE(w<QPushButton>("cbt_YHsave")->isEnabled());

  // The smallest [P] after the sort is a driven pile; a double click takes it back.
  const QModelIndex first = raw->model()->index(0, 1);
  EXPECT_EQ(cellText(raw, 0, 7), "打入震沉");
  // The double click returns to the input page, filled from that row: driven construction,
  // embedment 0, and the row's rock strength.
  doubleClickCell(raw, first);
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_EQ(w<QComboBox>("cbb_czgy")->currentIndex(), 0);
  EXPECT_EQ(w<QComboBox>("cbe_hr")->currentText(), "0");
  EXPECT_EQ(text("edt_frk"), cellText(raw, 0, 6));
}

}  // namespace
