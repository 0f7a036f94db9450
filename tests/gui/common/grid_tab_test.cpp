// Tab through the grids a user types into, in every window: inside a grid
// Tab and Shift+Tab go from cell to cell; from its last cell Tab leaves it
// for the window's next control and Shift+Tab from its first cell for the
// previous one, whether or not the cell's editor is open, and what was typed
// into the cell stays there. Coming back, the grid starts where Tab left it.
// At every step the row's name shows beside the cell wherever both fit
// across the grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/form_driver.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_facts.h"

namespace {

using vk::test::GridCase;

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

// Whether the user sees the name of the current cell's row (the grid's first
// shown column) in `grid`'s view, wherever the two cells fit across it
// together: "" if so (or if they do not fit), else where the name is.
std::string rowNameUnseen(const QTableView* grid) {
  const QModelIndex at = grid->currentIndex();
  const QHeaderView* h = grid->horizontalHeader();
  int first = 0;
  while (first < h->count() && grid->isColumnHidden(h->logicalIndex(first))) ++first;
  const QRect name = grid->visualRect(at.siblingAtColumn(h->logicalIndex(first)));
  const QRect cell = grid->visualRect(at);
  const QRect view = grid->viewport()->rect();
  if (std::max(name.right(), cell.right()) - std::min(name.left(), cell.left()) + 1 > view.width()) return "";
  if (view.contains(name)) return "";
  return "the row's name from x " + std::to_string(name.left()) + " to " + std::to_string(name.right()) +
         " beside a view " + std::to_string(view.width()) + " px wide, the cell from " +
         std::to_string(cell.left()) + " to " + std::to_string(cell.right());
}

class GridTab : public vk::test::RegisteredWindowTest, public vk::test::FormDriver {
 protected:
  void SetUp() override {
    const vk::test::WindowFacts* facts = vk::test::DataOf<vk::test::WindowFacts>(GetParam().toStdString());
    ASSERT_NE(facts, nullptr);
    entry = facts;
    vk::test::RegisteredWindowTest::SetUp();
    setRoot(window);
  }
  const vk::test::WindowFacts* entry = nullptr;  // its grids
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

// Tab from the first cell through every cell and out, Shift+Tab back in and
// through every cell to the first: the row's name stays in view beside the
// cell the keys are in (a range grid's "优化项" beside the range typed).
TEST_P(GridTab, TabKeepsTheRowNameInViewBesideTheCell) {
  for (const GridCase& c : entry->grids) {
    SCOPED_TRACE(c.grid);
    for (const char* name : c.opens) click(name);
    auto* grid = w<QTableView>(c.grid);
    ASSERT_TRUE(grid && grid->isVisible());
    const std::vector<QModelIndex> cells = editableCells(grid);
    ASSERT_GE(cells.size(), 2u);
    clickCell(grid, cells.front());
    ASSERT_EQ(keysAt(grid), cellName(cells.front()));
    EXPECT_EQ(rowNameUnseen(grid), "") << "at " << cellName(cells.front());
    for (size_t k = 1; k < cells.size(); ++k) {
      press(Qt::Key_Tab);
      ASSERT_EQ(keysAt(grid), cellName(cells[k]));
      EXPECT_EQ(rowNameUnseen(grid), "") << "Tab to " << cellName(cells[k]);
    }
    press(Qt::Key_Tab);
    ASSERT_EQ(nameOf(focused()), c.after);
    for (size_t k = cells.size(); k-- > 0;) {
      press(Qt::Key_Backtab);
      ASSERT_EQ(keysAt(grid), cellName(cells[k]));
      EXPECT_EQ(rowNameUnseen(grid), "") << "Shift+Tab to " << cellName(cells[k]);
    }
    for (const char* name : c.closes) click(name);
  }
}

VK_FOR_EVERY_REGISTERED_WINDOW(GridTab);

}  // namespace
