#include "calc/common/ui/grid_tabs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>

#include "calc/common/ui/focus_mark.h"

namespace vk::ui {

namespace {

// +1 for Tab, -1 for Shift+Tab, 0 for any other key (Ctrl+Tab among them).
int tabStep(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  if (key->key() == Qt::Key_Backtab) return -1;
  if (key->key() == Qt::Key_Tab) return (key->modifiers() & Qt::ShiftModifier) ? -1 : 1;
  return 0;
}

// The next cell beyond `from` in the order the user sees (rows top down,
// shown columns left to right, or all of it backwards) that the user may
// edit; from the grid's start (its end, backwards) when `from` is no cell.
// An invalid index when there is none up to the grid's end.
QModelIndex editableCellBeyond(const QTableView* tv, const QModelIndex& from, bool backwards) {
  const QAbstractItemModel* m = tv->model();
  if (!m) return {};
  const QHeaderView* h = tv->horizontalHeader();
  const int columns = m->columnCount();
  const int rows = m->rowCount();
  int r = backwards ? rows - 1 : 0;
  int v = backwards ? columns : -1;
  if (from.isValid()) {
    r = from.row();
    v = h->visualIndex(from.column());
  }
  for (;;) {
    v += backwards ? -1 : 1;
    if (v >= columns) {
      v = 0;
      ++r;
    }
    if (v < 0) {
      v = columns - 1;
      --r;
    }
    if (r < 0 || r >= rows) return {};
    const int c = h->logicalIndex(v);
    if (tv->isColumnHidden(c) || tv->isRowHidden(r)) continue;
    const QModelIndex at = m->index(r, c);
    if (at.flags() & Qt::ItemIsEditable) return at;
  }
}

// The cell of `at`'s row in the grid's first shown column, which names the
// row (a range grid's "优化项", a layer grid's layer); invalid if none.
QModelIndex rowNameOf(const QTableView* tv, const QModelIndex& at) {
  const QHeaderView* h = tv->horizontalHeader();
  for (int v = 0; v < h->count(); ++v) {
    const int c = h->logicalIndex(v);
    if (!tv->isColumnHidden(c)) return at.siblingAtColumn(c);
  }
  return {};
}

// Scrolls `tv` to `at`, the cell Tab has just made current, with its row's
// name where the two fit across the view together (the columns between them
// included); else to `at` alone, as the view itself would.
void showWithRowName(QTableView* tv, const QModelIndex& at) {
  if (!at.isValid()) return;
  const QModelIndex name = rowNameOf(tv, at);
  if (name.isValid() && name != at) {
    const QRect n = tv->visualRect(name);
    const QRect c = tv->visualRect(at);
    if (std::max(n.right(), c.right()) - std::min(n.left(), c.left()) < tv->viewport()->width()) {
      tv->scrollTo(name);
      // The cells show whole; the view would scroll on for the grid line
      // right of the cell, and the name would go.
      if (tv->viewport()->rect().contains(tv->visualRect(at))) return;
    }
  }
  tv->scrollTo(at);
}

// Whether `w` is `view` or inside it (a cell editor).
bool within(const QWidget* view, const QWidget* w) { return w && (w == view || view->isAncestorOf(w)); }

// The share of the strong highlight in the quieter one; the rest is the
// cell's own background.
constexpr double kQuietShare = 0.3;

QColor mixed(const QColor& a, const QColor& b, double shareOfA) {
  const auto channel = [shareOfA](int x, int y) { return qRound(shareOfA * x + (1 - shareOfA) * y); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Whether `at` is a cell of the place that `view`, which has the keys, marks
// as theirs although nothing is selected: the current cell, or its row or
// column where the view selects whole rows or columns. Only while the
// keyboard is in use, whose keys would move from there; a view with a
// selection shows that.
bool whereTheKeysAre(const QAbstractItemView* view, const QModelIndex& at) {
  if (!view || !at.isValid() || !KeyboardInUse()) return false;
  const QModelIndex current = view->currentIndex();
  const QItemSelectionModel* selection = view->selectionModel();
  if (!current.isValid() || !selection || selection->hasSelection() || at.parent() != current.parent()) return false;
  switch (view->selectionBehavior()) {
    case QAbstractItemView::SelectRows:
      return at.row() == current.row();
    case QAbstractItemView::SelectColumns:
      return at.column() == current.column();
    case QAbstractItemView::SelectItems:
      break;
  }
  return at == current;
}

// Moves the keyboard focus from `view` to the window's next control (the
// previous one, backwards): with its Tab among cells off for the moment, the
// view passes Tab on as every other control does, in the window's order.
void leaveGrid(QTableView* view, bool backwards) {
  view->setTabKeyNavigation(false);
  QKeyEvent tab(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                backwards ? Qt::ShiftModifier : Qt::NoModifier);
  QCoreApplication::sendEvent(view, &tab);
  view->setTabKeyNavigation(true);
}

// Tab on the view itself, while no cell editor has the keys.
class GridTabs final : public QObject {
 public:
  GridTabs(QTableView* view, bool editsCells) : QObject(view), view_(view), editsCells_(editsCells) {
    view->setTabKeyNavigation(true);
    view->installEventFilter(this);
    // The selection is drawn as strong or quiet as the keys come or go,
    // also when they leave from a cell editor straight for another widget.
    connect(qApp, &QApplication::focusChanged, this, [view](QWidget* old, QWidget* now) {
      if (within(view, old) != within(view, now)) view->viewport()->update();
    });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int step = tabStep(static_cast<QKeyEvent*>(event));
      // Tab among cells is off only while leaveGrid passes this very Tab on.
      if (step == 0 || !view_->tabKeyNavigation()) return false;
      const QModelIndex beyond =
          editsCells_ ? editableCellBeyond(view_, view_->currentIndex(), step < 0) : QModelIndex();
      if (beyond.isValid()) {
        view_->setCurrentIndex(beyond);  // which opens its editor where a new current cell does
        showWithRowName(view_, beyond);
      } else {
        leaveGrid(view_, step < 0);
      }
      return true;
    }
    if (event->type() == QEvent::FocusIn && editsCells_) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
      const QModelIndex start = editableCellBeyond(view_, {}, reason == Qt::BacktabFocusReason);
      if (!start.isValid()) return false;
      if (start != view_->currentIndex()) {
        view_->setCurrentIndex(start);  // which opens its editor where a new current cell does
      } else if (view_->editTriggers() & QAbstractItemView::CurrentChanged) {
        view_->edit(start);
      }
      showWithRowName(view_, start);
    }
    return false;
  }

 private:
  QTableView* view_;
  bool editsCells_;
};

}  // namespace

void TabThroughGrid(QTableView* view, bool editsCells) { new GridTabs(view, editsCells); }

GridCellDelegate::GridCellDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {
  // Tab out of an editor into a cell that cannot be edited: the editor
  // opens in the next cell that can.
  connect(
      this, &QAbstractItemDelegate::closeEditor, view,
      [view](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
        if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) return;
        const QModelIndex at = view->currentIndex();
        if (!at.isValid() || (at.flags() & Qt::ItemIsEditable)) return;
        const QModelIndex next = editableCellBeyond(view, at, hint == QAbstractItemDelegate::EditPreviousItem);
        if (!next.isValid()) return;
        view->setCurrentIndex(next);
        // A grid that edits its current cell has opened the editor already.
        if (!(view->editTriggers() & QAbstractItemView::CurrentChanged)) view->edit(next);
        showWithRowName(view, next);
      },
      Qt::QueuedConnection);  // after the view has moved on
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (editor && event->type() == QEvent::KeyPress) {
    const int step = tabStep(static_cast<QKeyEvent*>(event));
    if (step != 0 && !editableCellBeyond(view_, view_->currentIndex(), step < 0).isValid()) {
      // The last cell (the first, backwards): what was typed goes in, and
      // the grid is left.
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      leaveGrid(view_, step < 0);
      return true;
    }
    if (step != 0) {
      // The view moves its current cell on as the editor closes.
      const bool taken = QStyledItemDelegate::eventFilter(object, event);
      showWithRowName(view_, view_->currentIndex());
      return taken;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  SelectionByKeys(option);
}

void SelectionByKeys(QStyleOptionViewItem* option) {
  const QWidget* view = option->widget;
  if (!view) return;
  const bool selected = option->state & QStyle::State_Selected;
  if (within(view, QApplication::focusWidget())) {
    if (!selected && whereTheKeysAre(qobject_cast<const QAbstractItemView*>(view), option->index))
      option->state |= QStyle::State_Selected;
    return;
  }
  if (!selected) return;
  // Drawn as in a window that is not active: the platform's own quiet colours.
  option->state &= ~QStyle::State_Active;
  QPalette& p = option->palette;
  if (p.color(QPalette::Inactive, QPalette::Highlight) != p.color(QPalette::Active, QPalette::Highlight)) return;
  // A platform that draws both alike: a pale tint of the highlight, and the
  // cell's own text colour on it.
  p.setColor(QPalette::Inactive, QPalette::Highlight,
             mixed(p.color(QPalette::Active, QPalette::Highlight), p.color(QPalette::Active, QPalette::Base), kQuietShare));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::Text));
}

}  // namespace vk::ui
