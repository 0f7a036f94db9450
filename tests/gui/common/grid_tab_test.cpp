// Tab through the grids a user types into, in every window: inside a grid
// Tab and Shift+Tab go from cell to cell; from its last cell Tab leaves it
// for the window's next control and Shift+Tab from its first cell for the
// previous one, whether or not the cell's editor is open, and what was typed
// into the cell stays there. Coming back, the grid starts where Tab left it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "tests/support/form_driver.h"
#include "tests/support/registered_window_fixture.h"

namespace {

// A grid users type into, and how a user gets to it.
struct GridCase {
  const char* grid;
  std::vector<const char*> opens;   // clicked in turn to show its page
  std::vector<const char*> closes;  // clicked in turn to go back to the input page
  const char* before;               // where Shift+Tab goes from its first cell
  const char* after;                // where Tab goes from its last cell
};

struct WindowGrids {
  const char* window;
  std::vector<GridCase> grids;
};

// The optimisation page's range grid: before it, Shift+Tab wraps round the
// page to its last button; after it comes the result table.
const GridCase kRanges{"Grid1_Youhuaxuanxiang", {"cbt_YouHua"}, {}, "cbt_YHfanhui", "Grid2_Youhuajieguo"};
// The soil pages: the layer grid lies between the layer count and the
// button that widens the page.
const GridCase kSideSoil{"Grid1_Zhengmozhulijisuan",
                         {"ckb_zhengmozhuli", "cbt_zhengmozhuli"},
                         {"cbt_Zmzlfanhui"},
                         "cbb_ZhengTuchengshu",
                         "cbt_ZhengZhankai"};
const GridCase kNegativeSoil{"Grid1_Fumozhulijisuan",
                             {"ckb_fumozhuli", "cbt_fumozhuli"},
                             {"cbt_Fmzlfanhui"},
                             "edt_Zhuangdingbiaogao",
                             "cbt_fmzlzhankai"};
// The rock layer grids come after the tick boxes and the button that widens
// them, and before the results.
const GridCase kLayeredRock{"StringGrid_QB2", {}, {}, "ckb_ruanzhiyan", "edt_Quk"};

const WindowGrids kWindows[] = {
    {"TZKW_FRM_GBZJ1", {kRanges}},
    {"TZKW_FRM_GBZJ1_1", {kSideSoil, kNegativeSoil, kRanges}},
    {"TZKW_FRM_GBZJ2", {kRanges}},
    {"TZKW_FRM_GBZJ3", {{"StringGrid_GBZJ3", {}, {}, "cbt_kuozhanbiaoge", "edt_ddeq"}, kRanges}},
    {"TZKW_FRM_GBJC1", {kRanges}},
    {"TZKW_FRM_GBKC1", {{"StringGrid_KC1", {}, {}, "cbt_kuozhanbiaoge", "edt_Quk"}, kRanges}},
    {"TZKW_FRM_GQJC1",
     {{"StringGrid_TC1", {}, {}, "cbt_kuozhanbiaoge", "StringGrid_YC1"},
      {"StringGrid_YC1", {}, {}, "StringGrid_TC1", "edt_ra"},
      kRanges}},
    {"TZKW_FRM_TQJC1", {kRanges}},
    {"TZKW_FRM_GKZJ1", {kRanges}},
    {"TZKW_FRM_CQZJ1", {kRanges}},
    {"TZKW_FRM_CQZJ2", {kSideSoil, kNegativeSoil, kRanges}},
    {"TZKW_FRM_CQJC1", {}},
    {"TZKW_FRM_GZZJ1", {kRanges}},
    {"TZKW_FRM_GZZJ2", {kLayeredRock, kRanges}},
    {"TZKW_FRM_GZZJ3", {kRanges}},
    {"TZKW_FRM_GZJC1", {}},
    {"TZKW_FRM_GDJC1", {kLayeredRock, kRanges}},
};
constexpr const char* kWindowsTable = "kWindows of grid_tab_test.cpp";
constexpr const char* kWindowsEntry = "every grid of the window that the user types into";

TEST(GridTabTable, NamesOnlyRegisteredWindows) {
  vk::test::expectEntriesNameRegisteredWindows(kWindows, kWindowsTable);
}

QWidget* focused() { return QApplication::focusWidget(); }

std::string nameOf(const QWidget* w) {
  if (!w) return "nothing";
  // A list's typing field stands for the list.
  if (qobject_cast<const QComboBox*>(w->parentWidget())) w = w->parentWidget();
  if (w->objectName().isEmpty()) return std::string(w->metaObject()->className()) + " in " + nameOf(w->parentWidget());
  return w->objectName().toStdString();
}

// The cells of `grid` the user may edit, in the order the user reads them:
// rows top down, shown columns left to right.
std::vector<QModelIndex> editableCells(const QTableView* grid) {
  std::vector<QModelIndex> cells;
  const QAbstractItemModel* m = grid->model();
  const QHeaderView* h = grid->horizontalHeader();
  for (int r = 0; r < m->rowCount(); ++r) {
    if (grid->isRowHidden(r)) continue;
    for (int v = 0; v < m->columnCount(); ++v) {
      const int c = h->logicalIndex(v);
      if (!grid->isColumnHidden(c) && (m->index(r, c).flags() & Qt::ItemIsEditable)) cells.push_back(m->index(r, c));
    }
  }
  return cells;
}

// The cell editor the user sees open over a cell of `grid`, if any.
QWidget* openEditor(const QTableView* grid) {
  for (QWidget* child : grid->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isVisible() && (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child))) return child;
  return nullptr;
}

// "row,column" of the cell the user sees current in `grid` while it has the
// keys (its editor open over that cell, or the cell marked), or why not.
std::string keysAt(const QTableView* grid) {
  QWidget* f = focused();
  if (!f || (f != grid && !grid->isAncestorOf(f))) return "keys on " + nameOf(f);
  const QModelIndex at = grid->currentIndex();
  if (QWidget* editor = openEditor(grid); editor && !editor->geometry().intersects(grid->visualRect(at)))
    return "editor away from the current cell";
  return std::to_string(at.row()) + "," + std::to_string(at.column());
}

std::string cellName(const QModelIndex& at) { return std::to_string(at.row()) + "," + std::to_string(at.column()); }

// A click on a cell, as a user picks the cell to start from.
void clickCell(QTableView* grid, const QModelIndex& at) {
  grid->scrollTo(at);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
}

void press(Qt::Key key) {
  QTest::keyClick(focused(), key);
  QCoreApplication::processEvents();  // an editor moved on from the event loop
}

class GridTab : public vk::test::RegisteredWindowTest, public vk::test::FormDriver {
 protected:
  void SetUp() override {
    entry = vk::test::entryFor(kWindows, GetParam(), kWindowsTable, kWindowsEntry);
    ASSERT_NE(entry, nullptr);
    vk::test::RegisteredWindowTest::SetUp();
    setRoot(window);
  }
  const WindowGrids* entry = nullptr;
};

// Every grid of the window whose cells the user may edit has its case.
TEST_P(GridTab, EveryGridTypedIntoIsInTheTable) {
  QSet<QString> editable, listed;
  for (QTableView* grid : window->findChildren<QTableView*>())
    if (!editableCells(grid).empty()) editable << grid->objectName();
  for (const GridCase& c : entry->grids) listed << QString::fromLatin1(c.grid);
  EXPECT_EQ(editable, listed);
}

TEST_P(GridTab, TabLeavesEveryGridAtItsEndsAndMovesFromCellToCellInside) {
  for (const GridCase& c : entry->grids) {
    SCOPED_TRACE(c.grid);
    for (const char* name : c.opens) click(name);
    auto* grid = w<QTableView>(c.grid);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const std::vector<QModelIndex> cells = editableCells(grid);
    ASSERT_GE(cells.size(), 2u);
    const QModelIndex first = cells.front(), second = cells[1], last = cells.back();

    // From the first cell Shift+Tab goes to the control before the grid, and
    // Tab comes back to the first cell; the next Tab moves a cell on.
    clickCell(grid, first);
    ASSERT_EQ(keysAt(grid), cellName(first));
    press(Qt::Key_Backtab);
    EXPECT_EQ(nameOf(focused()), c.before);
    EXPECT_EQ(openEditor(grid), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(keysAt(grid), cellName(first));
    press(Qt::Key_Tab);
    EXPECT_EQ(keysAt(grid), cellName(second));

    // From the last cell Tab goes to the control after the grid, and
    // Shift+Tab comes back to the last cell.
    clickCell(grid, last);
    ASSERT_EQ(keysAt(grid), cellName(last));
    press(Qt::Key_Tab);
    EXPECT_EQ(nameOf(focused()), c.after);
    press(Qt::Key_Backtab);
    EXPECT_EQ(keysAt(grid), cellName(last));

    // The same with the cell's editor open and a number typed: the grid is
    // left, and the cell shows the number.
    QWidget* editor = vk::test::openCell(grid, last.row(), last.column());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("12"));
    press(Qt::Key_Tab);
    EXPECT_EQ(nameOf(focused()), c.after);
    EXPECT_EQ(openEditor(grid), nullptr);
    EXPECT_EQ(cellText(grid, last.row(), last.column()).toDouble(), 12.0)
        << cellText(grid, last.row(), last.column()).toStdString();
    editor = vk::test::openCell(grid, first.row(), first.column());
    ASSERT_NE(editor, nullptr);
    press(Qt::Key_Backtab);
    EXPECT_EQ(nameOf(focused()), c.before);
    EXPECT_EQ(openEditor(grid), nullptr);

    for (const char* name : c.closes) click(name);
  }
}

VK_FOR_EVERY_REGISTERED_WINDOW(GridTab);

}  // namespace
