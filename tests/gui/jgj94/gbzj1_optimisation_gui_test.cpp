// The socket resistance calculator's optimisation page in the real window:
// "★", "计算", "筛选", a header click, "存盘", as a user would.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "calc/common/numbers/text.h"
#include "calc/common/ui/grid_model.h"
#include "calc/jgj94/gbzj1.h"
#include "platform/qt_documents.h"
#include "tests/support/window_fixture.h"

namespace {

class Gbzj1OptimisationWindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

TEST_F(Gbzj1OptimisationWindowTest, RunScreenSortAndSave) {
  click("cbt_YouHua");
  EXPECT_FALSE(w<QWidget>("YouHuaFormLayer")->isHidden());
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  auto* screened = w<QTableView>("Grid3_Youhuasaixuan");
  EXPECT_EQ(ranges->model()->rowCount(), 8);
  EXPECT_EQ(cellText(ranges, 1, 1), "1.0d");
  EXPECT_TRUE(screened->isHidden());
  EXPECT_FALSE(w<QPushButton>("cbt_YHsaixuan")->isEnabled());

  click("cbt_YHcompute");
  EXPECT_EQ(raw->model()->rowCount(), 162);
  EXPECT_EQ(cellText(raw, 0, 0), "ZH-001");
  EXPECT_EQ(cellText(raw, 161, 0), "ZH-162");
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：162 根");
  EXPECT_FALSE(w<QPushButton>("cbt_YHcompute")->isEnabled());
  EXPECT_TRUE(raw->isColumnHidden(4));

  // An edit of a range cell offers "计算" again.
  vk::test::typeIntoCells(ranges, 0, 3, {"1000"});
  EXPECT_EQ(cellText(ranges, 0, 3), "1000");
  EXPECT_TRUE(w<QPushButton>("cbt_YHcompute")->isEnabled());

  // Ra 0..0 and Rc 7000..9000, typed cell after cell.
  vk::test::typeIntoCells(ranges, 6, 1, {"0", "0"});
  vk::test::typeIntoCells(ranges, 7, 1, {"7000", "9000"});
  EXPECT_EQ(cellText(ranges, 7, 2), "9000");
  click("cbt_YHsaixuan");
  EXPECT_TRUE(raw->isHidden());
  EXPECT_FALSE(screened->isHidden());
  const int kept = screened->model()->rowCount();
  EXPECT_EQ(kept, window->calculator().youHua.Grid3_Youhuasaixuan.rowCount());
  ASSERT_GT(kept, 2);

  // The user moved the Ra column to the front; its header still sorts Ra.
  screened->horizontalHeader()->moveSection(2, 0);
  clickHeader(screened, 2);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Ra升序排列完成");
  for (int r = 1; r < kept; ++r) EXPECT_LE(cellText(screened, r - 1, 2).toDouble(), cellText(screened, r, 2).toDouble()) << r;
  EXPECT_TRUE(screened->model()->headerData(2, Qt::Horizontal).toString().endsWith("▲"));

  click("cbt_YHsave");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩优化计算筛选结果(依据JGJ94-2008)_表格.txt", bytes));
  // Renumbered by position, zero-padded to the digit count of the saved rows.
  const std::string first = "ZH-" + std::string(std::to_string(kept).size() - 1, '0') + "1";
  EXPECT_TRUE(bytes.contains(("\r\n " + vk::PadCentre(first, 8) + "  ").c_str())) << first;
  EXPECT_TRUE(bytes.endsWith("计算时间：2026/12/12 9:05:07\r\n"));
  EXPECT_FALSE(w<QPushButton>("cbt_YHsave")->isEnabled());
  EXPECT_TRUE(dialogs.errors.empty());

  click("cbt_zhangkai");
  EXPECT_FALSE(screened->isColumnHidden(4));
  EXPECT_EQ(w<QPushButton>("cbt_zhangkai")->text(), "折叠");
}

// A committed cell keeps the view's current cell, so Tab opens the next
// cell's editor and what is typed next lands there.
TEST_F(Gbzj1OptimisationWindowTest, TabMovesTheEditorToTheNextRangeCell) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  vk::test::typeIntoCells(ranges, 0, 1, {"1200", "1800", "600"});
  EXPECT_EQ(cellText(ranges, 0, 1), "1200");
  EXPECT_EQ(cellText(ranges, 0, 2), "1800");
  EXPECT_EQ(cellText(ranges, 0, 3), "600");
  EXPECT_EQ(ranges->currentIndex(), ranges->model()->index(0, 3));
  click("cbt_YHcompute");
  // d 1200 and 1800 (the default 1000 … 2000 by 500 gives three diameters, 162 rows).
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_EQ(raw->model()->rowCount(), 162 / 3 * 2);
  EXPECT_EQ(cellText(raw, 0, 1), "1200");
  EXPECT_EQ(cellText(raw, 107, 1), "1800");
}

// The widths a user drags stay through sorts, screenings and runs, and a
// sorting header click shows the top row's cell of its column selected.
TEST_F(Gbzj1OptimisationWindowTest, UserColumnWidthsStayAndAHeaderClickSelectsTheTopRow) {
  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  auto* screened = w<QTableView>("Grid3_Youhuasaixuan");
  const int wide = raw->columnWidth(1) + 40;
  dragColumnEdge(raw, 1, 40);
  ASSERT_EQ(raw->columnWidth(1), wide);

  clickHeader(raw, 2);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Ra升序排列完成");
  EXPECT_EQ(raw->columnWidth(1), wide);
  EXPECT_EQ(raw->currentIndex(), raw->model()->index(0, 2));
  EXPECT_TRUE(raw->selectionModel()->isSelected(raw->model()->index(0, 2)));
  clickHeader(raw, 0);  // not sortable: the window's reply, and still the top row
  EXPECT_EQ(raw->currentIndex(), raw->model()->index(0, 0));
  EXPECT_TRUE(raw->selectionModel()->isSelected(raw->model()->index(0, 0)));

  vk::test::typeIntoCells(ranges, 0, 3, {"1000"});
  click("cbt_YHcompute");
  EXPECT_EQ(raw->model()->rowCount(), 162 / 3 * 2);
  EXPECT_EQ(raw->columnWidth(1), wide);

  vk::test::typeIntoCells(ranges, 7, 1, {"7000", "9000"});
  click("cbt_YHsaixuan");
  ASSERT_FALSE(screened->isHidden());
  const int screenedWide = screened->columnWidth(3) + 30;
  dragColumnEdge(screened, 3, 30);
  clickHeader(screened, 3);
  EXPECT_EQ(screened->columnWidth(3), screenedWide);
  EXPECT_EQ(raw->columnWidth(1), wide);
}

// A header cut off at the grid's right edge sorts where it was clicked and
// stays there: a second click on the same spot turns that column round
// instead of sorting the column that a scroll would have moved under it.
TEST_F(Gbzj1OptimisationWindowTest, ASecondClickOnAHeaderCutOffAtTheEdgeTurnsTheSameColumn) {
  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  QHeaderView* h = raw->horizontalHeader();
  // The user widens the d column until only the left half of Rc shows.
  const int edge = raw->viewport()->width();
  const int rcRight = h->sectionViewportPosition(3) + h->sectionSize(3);
  dragColumnEdge(raw, 1, edge - rcRight + h->sectionSize(3) / 2);
  QCoreApplication::processEvents();
  const int rcLeft = h->sectionViewportPosition(3);
  ASSERT_LT(rcLeft, edge);
  ASSERT_GT(rcLeft + h->sectionSize(3), edge);
  const QPoint spot((rcLeft + edge) / 2, h->height() / 2);
  const int scrolled = raw->horizontalScrollBar()->value();

  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, spot);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Rc升序排列完成");
  EXPECT_EQ(raw->horizontalScrollBar()->value(), scrolled);
  EXPECT_EQ(h->logicalIndexAt(spot), 3);
  EXPECT_EQ(raw->currentIndex(), raw->model()->index(0, 3));

  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, spot);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Rc降序排列完成");
  const int rows = raw->model()->rowCount();
  for (int r = 1; r < rows; ++r) EXPECT_GE(cellText(raw, r - 1, 3).toDouble(), cellText(raw, r, 3).toDouble()) << r;
}

TEST_F(Gbzj1OptimisationWindowTest, DoubleClickTakesARowBack) {
  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  doubleClickCell(raw, raw->model()->index(1, 1));
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_TRUE(w<QWidget>("YouHuaFormLayer")->isHidden());
  EXPECT_EQ(window->calculator().cbb_czgy.itemIndex(), 1);
  EXPECT_FALSE(window->calculator().optimising());
}

TEST_F(Gbzj1OptimisationWindowTest, AMillionRowsOpenAndScrollAtOnce) {
  click("cbt_YouHua");
  vk::ResultTable& grid = window->calculator().youHua.Grid2_Youhuajieguo;
  constexpr int kRows = 1'000'000;
  grid.startRun(kRows, false);
  grid.reserveRows(kRows);
  for (int r = 0; r < kRows; ++r) grid.addRow({"", "1000", std::to_string(r % 9973), "8412"});
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  QElapsedTimer timer;
  timer.start();
  window->binding().refresh();
  QCoreApplication::processEvents();
  raw->scrollToBottom();
  QCoreApplication::processEvents();
  raw->verticalScrollBar()->setValue(raw->verticalScrollBar()->maximum() / 2);
  QCoreApplication::processEvents();
  // Measuring every row would take far longer than this.
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_EQ(raw->model()->rowCount(), kRows);
  EXPECT_EQ(raw->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

}  // namespace
