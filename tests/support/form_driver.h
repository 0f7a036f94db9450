#pragma once
// Works a window's named widgets as a user does — keys into the focused
// field, clicks on buttons and cells, arrow keys through lists — and reads
// back what the user sees. Nothing is written into a widget or a model
// behind the user's back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

namespace vk::test {

namespace detail {
// Sends `text` to a focused editor: ASCII characters as keys, the others
// (Chinese words) as an input method commits them.
inline void keysInto(QWidget* editor, const QString& text) {
  QString keys;
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80) {
      keys += ch;
      continue;
    }
    QTest::keyClicks(editor, keys);
    keys.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QString(ch));
    QCoreApplication::sendEvent(editor, &commit);
  }
  QTest::keyClicks(editor, keys);
}

// Steps a list that has the keyboard focus to item `item` with the arrow keys.
inline void stepTo(QComboBox* list, int item) {
  while (list->currentIndex() < item) {
    const int before = list->currentIndex();
    QTest::keyClick(list, Qt::Key_Down);
    if (list->currentIndex() == before) break;  // a disabled item or the end
  }
  while (list->currentIndex() > item) {
    const int before = list->currentIndex();
    QTest::keyClick(list, Qt::Key_Up);
    if (list->currentIndex() == before) break;
  }
}
}  // namespace detail

// Types into a line edit or an editable combo box over what it held and
// commits with Enter.
inline void typeText(QWidget* edit, const QString& text) {
  auto* le = qobject_cast<QLineEdit*>(edit);
  if (!le) le = qobject_cast<QComboBox*>(edit)->lineEdit();
  le->setFocus();
  le->selectAll();
  detail::keysInto(le, text);
  QTest::keyClick(le, Qt::Key_Return);
}

// Whether a line edit shows its whole text: the text's width in the field's
// own font fits in the room its frame and margins leave.
inline bool showsWholeText(QLineEdit* field) {
  const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
  const int room = field->width() - 2 * frame - 4;
  return QFontMetrics(field->font()).horizontalAdvance(field->text()) + 2 <= room;
}

// The editor the view opened for the cell at `centre`, if any.
inline QWidget* editorOver(QTableView* view, QPoint centre) {
  QWidget* focused = view->window()->focusWidget();
  if (focused && view->viewport()->isAncestorOf(focused)) return focused;
  for (QWidget* child : view->viewport()->findChildren<QWidget*>())
    if (child->isVisible() && child->geometry().contains(centre) &&
        (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)))
      return child;
  return nullptr;
}

// Clicks the cell at `row`, `column` (scrolled into sight) and double-clicks
// it, which opens its editor; the editor, or null.
inline QWidget* openCell(QTableView* view, int row, int column) {
  const QModelIndex at = view->model()->index(row, column);
  view->scrollTo(at);
  const QPoint centre = view->visualRect(at).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
  return editorOver(view, centre);
}

// Edits grid cells as a user does: a double click on the cell at `row`,
// `column`, then the first text typed over what the cell held; each further
// text goes into the cell that Tab moves the editor to; Enter commits the last.
// A cell that opens a pick list takes its text as the word to step to.
inline void typeIntoCells(QTableView* view, int row, int column, const QStringList& texts) {
  QWidget* editor = openCell(view, row, column);
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      QTest::keyClick(view->window()->focusWidget(), Qt::Key_Tab);
      QCoreApplication::processEvents();  // the next key comes after the loop has turned
      editor = view->window()->focusWidget();
      if (editor && !view->viewport()->isAncestorOf(editor)) editor = nullptr;
    }
    ASSERT_NE(editor, nullptr) << "no cell editor for " << texts[i].toStdString();
    if (auto* list = qobject_cast<QComboBox*>(editor); list && !list->isEditable()) {
      const int target = list->findText(texts[i]);
      ASSERT_GE(target, 0) << texts[i].toStdString();
      detail::stepTo(list, target);
      continue;
    }
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    detail::keysInto(editor, texts[i]);
  }
  QTest::keyClick(view->window()->focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits an Enter from its event loop
}

// Clicks a cell and opens its editor with F2, as a user does; the editor
// that lies over the cell, or none for a cell that takes no input.
inline QWidget* openCellEditor(QTableView* view, int row, int column) {
  view->scrollTo(view->model()->index(row, column));
  const QRect r = view->visualRect(view->model()->index(row, column));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  QTest::keyClick(view, Qt::Key_F2);
  for (QWidget* child : view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isVisible() && child->geometry().intersects(r)) return child;
  return nullptr;
}

// Picks the word `steps` items below the first of a pick-list cell.
inline void pickInCell(QTableView* view, int row, int column, int steps) {
  auto* box = qobject_cast<QComboBox*>(openCellEditor(view, row, column));
  ASSERT_NE(box, nullptr) << "no pick list at " << row << ", " << column;
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < steps; ++i) QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_Return);
  QCoreApplication::processEvents();
}

// The columns a grid shows: '1' shown, '.' hidden, one per column.
inline QString shownColumns(QTableView* view) {
  QString s;
  for (int c = 0; c < view->model()->columnCount(); ++c) s += view->isColumnHidden(c) ? '.' : '1';
  return s;
}

// The shared gestures on the named widgets below `root` (a window).
class FormDriver {
 public:
  explicit FormDriver(QWidget* root = nullptr) : root_(root) {}
  void setRoot(QWidget* root) { root_ = root; }

  template <class T>
  T* w(const char* name) const {
    auto* found = root_ ? root_->template findChild<T*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Types into a line edit or an editable combo box and commits with Enter.
  void typeInto(QWidget* edit, const QString& text) const { typeText(edit, text); }
  void type(const char* field, const QString& text) const { typeText(w<QWidget>(field), text); }

  // Chooses item `item` of a list as a user does from the keyboard: F4 drops
  // the list down, the arrow keys step to the item and Enter takes it. A list
  // the user cannot reach (hidden or disabled) is a failure, not a choice.
  void choose(const char* name, int item) const {
    auto* list = w<QComboBox>(name);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible() && list->isEnabled()) << name << " is out of the user's reach";
    ASSERT_TRUE(item >= 0 && item < list->count()) << name << " has no item " << item;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* shown = list->view();
    ASSERT_TRUE(shown->isVisible()) << name << " did not drop down";
    for (int guard = list->count(); shown->currentIndex().row() != item && guard >= 0; --guard)
      QTest::keyClick(shown, shown->currentIndex().row() < item ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(shown->currentIndex().row(), item) << name << " cannot step to item " << item;
    QPointer<QWidget> window = list->window();
    QPointer<QAbstractItemView> dropDown = shown;  // a choice may close the window and the list with it
    QTest::keyClick(shown, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The closed drop-down hands the keyboard back to its window, as a desktop does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dropDown || !dropDown->isVisible(); }, 1000))
        << name << " kept its drop-down open";
    QTest::qWait(1);
    if (window && window->isVisible() && !window->isActiveWindow()) {
      QApplication::setActiveWindow(window);
      EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 1000)) << name;
    }
  }
  // The same by the item's words.
  void choose(const char* name, const QString& item) const {
    auto* list = w<QComboBox>(name);
    ASSERT_NE(list, nullptr);
    const int at = list->findText(item);
    ASSERT_GE(at, 0) << name << " has no item " << item.toStdString();
    choose(name, at);
  }

  // Clicks a button; a check box or a radio button on its indicator.
  void click(const char* name) const {
    auto* button = w<QAbstractButton>(name);
    ASSERT_NE(button, nullptr);
    QPoint at = button->rect().center();
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
      QStyleOptionButton option;
      option.initFrom(button);
      const auto element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator
                                                            : QStyle::SE_RadioButtonIndicator;
      at = button->style()->subElementRect(element, &option, button).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
  }

  // A double click on a grid cell, scrolled into sight, after the click that makes it current.
  static void doubleClickCell(QTableView* view, const QModelIndex& at) {
    view->scrollTo(at);
    const QPoint centre = view->visualRect(at).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
  }

  // Typed grid cells (see typeIntoCells) of the grid named `grid`.
  void typeCells(const char* grid, int row, int column, const QStringList& texts) const {
    typeIntoCells(w<QTableView>(grid), row, column, texts);
  }
  void pick(const char* grid, int row, int column, int steps) const {
    pickInCell(w<QTableView>(grid), row, column, steps);
  }

  // What the user reads in a field, a list, a label or on a button.
  QString text(const char* name) const {
    QWidget* widget = w<QWidget>(name);
    if (auto* le = qobject_cast<QLineEdit*>(widget)) return le->text();
    if (auto* list = qobject_cast<QComboBox*>(widget)) return list->currentText();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    ADD_FAILURE() << name << " shows no text";
    return {};
  }
  // The colour a widget's text is drawn in: a field's text, a label's or a
  // button's caption.
  QColor colour(const char* name) const {
    QWidget* widget = w<QWidget>(name);
    const bool caption = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
    return widget->palette().color(caption ? QPalette::WindowText : QPalette::Text);
  }
  // The lines a sheet memo shows.
  std::vector<std::string> memoLines(const char* name) const {
    std::vector<std::string> lines;
    for (const QString& line : w<QPlainTextEdit>(name)->toPlainText().split(QLatin1Char('\n')))
      lines.push_back(line.toStdString());
    return lines;
  }
  // The heading a grid's header shows over logical column `column`.
  static QString headingText(QTableView* view, int column) {
    return view->horizontalHeader()->model()->headerData(column, Qt::Horizontal).toString();
  }
  static QString cellText(QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
  }
  QString cell(const char* grid, int row, int column) const {
    return cellText(w<QTableView>(grid), row, column);
  }

  // A click on the header section of logical column `logical`, wherever it is on screen.
  static void clickHeader(QTableView* view, int logical) {
    QHeaderView* h = view->horizontalHeader();
    const QPoint at(h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
  }
  // Drags the right edge of logical column `logical`'s header section by `by` pixels.
  static void dragColumnEdge(QTableView* view, int logical, int by) {
    QHeaderView* h = view->horizontalHeader();
    const int edge = h->sectionViewportPosition(logical) + h->sectionSize(logical) - 1;
    const int y = h->height() / 2;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + by, y), h->viewport()->mapToGlobal(QPointF(edge + by, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h->viewport(), &move);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(edge + by, y));
  }
  // Drags the header section of logical column `logical` by `by` pixels, as a
  // user moves a column.
  static void dragColumn(QTableView* view, int logical, int by) {
    QHeaderView* h = view->horizontalHeader();
    const QPoint from(h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2, h->height() / 2);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
      const QPointF at(from.x() + by * step / 4, from.y());
      QMouseEvent move(QEvent::MouseMove, at, h->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(h->viewport(), &move);
    }
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, from + QPoint(by, 0));
  }
 private:
  QWidget* root_;
};

}  // namespace vk::test
