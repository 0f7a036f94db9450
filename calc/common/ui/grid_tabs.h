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
//
// Wherever Tab moves the current cell, the row's name (the grid's first shown
// column) comes into view beside it when both fit across the view, so a user
// who types knows which input the cell is; a cell too far right for that
// shows alone. The mouse moves nothing: a click, the wheel and the scroll bar
// leave the view where the user put it.
//
// Only the grid that has the keys draws its selection in the strong colour
// of the current place; a grid without them draws it quieter (the
// platform's inactive selection, or a pale tint of the highlight where the
// platform draws both alike), so the selection stays readable without
// looking like where typing goes. A grid that has the keys with a current
// cell but nothing selected (its new rows after a run, or Tab into it)
// draws that cell, or its row where the grid selects rows, in the strong
// colour while the keyboard is in use, as the arrow keys would select it:
// the keys are never on a cell that looks like any other. A mouse user sees
// the selection as the clicks made it.
#include <QStyledItemDelegate>

class QTableView;

namespace vk::ui {

// Gives `view` that Tab. `editsCells`: whether the user may edit any of its
// cells at all (a result table of a million rows is never searched for one).
void TabThroughGrid(QTableView* view, bool editsCells);

// `option` of a cell of a grid (its `widget` and `index`) as it is drawn: the
// current cell of a grid with the keys as selected where nothing is, a
// selected cell of a grid that does not have the keys in the quieter colour.
void SelectionByKeys(QStyleOptionViewItem* option);

// The delegate of every grid column whose cells the user edits: its editors
// take Tab and Shift+Tab as above. It draws the grid's cells, their
// selection by the keys among them.
class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit GridCellDelegate(QTableView* view);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  QTableView* view_;
};

}  // namespace vk::ui
