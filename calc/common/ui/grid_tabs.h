#pragma once
// Tab in a grid, the same in every window. Tab and Shift+Tab move among the
// cells the user may edit (rows top down, shown columns left to right), the
// cell editor with them, so what is typed next is never lost in a cell that
// takes no input. From the last of those cells Tab leaves the grid for the
// window's next control, and Shift+Tab from the first for the previous one,
// committing what the editor holds. Entered by Tab, a grid starts at its
// first cell to edit; entered by Shift+Tab, at its last. A grid without a
// cell to edit (a result or reference table) is a single stop of Tab: the
// arrow keys move through its cells.
#include <QStyledItemDelegate>

class QTableView;

namespace vk::ui {

// Gives `view` that Tab. `editsCells`: whether the user may edit any of its
// cells at all (a result table of a million rows is never searched for one).
void TabThroughGrid(QTableView* view, bool editsCells);

// The delegate of every grid column whose cells the user edits: its editors
// take Tab and Shift+Tab as above.
class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit GridCellDelegate(QTableView* view);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QTableView* view_;
};

}  // namespace vk::ui
