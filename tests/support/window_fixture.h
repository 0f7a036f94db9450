#pragma once
// A calculator's real window for offscreen tests: a temporary HOME whose
// Documents folder the saved files land in, fake dialogs and a fixed clock,
// and the few gestures a user makes (type, choose, click, click a header).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "app/calculator_windows.h"
#include "platform/qt_documents.h"
#include "tests/support/fakes.h"

namespace vk::test {

// Types into a line edit or an editable combo box and commits with Enter.
// Keys carry the ASCII characters; the others (Chinese words) arrive as an
// input method commits them.
inline void typeText(QWidget* edit, const QString& text) {
  auto* le = qobject_cast<QLineEdit*>(edit);
  if (!le) le = qobject_cast<QComboBox*>(edit)->lineEdit();
  le->setFocus();
  le->selectAll();
  QString keys;
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80) {
      keys += ch;
      continue;
    }
    QTest::keyClicks(le, keys);
    keys.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QString(ch));
    QCoreApplication::sendEvent(le, &commit);
  }
  QTest::keyClicks(le, keys);
  QTest::keyClick(le, Qt::Key_Return);
}

// Whether a line edit shows its whole text: the text's width in the field's
// own font fits in the room its frame and margins leave.
inline bool showsWholeText(QLineEdit* field) {
  const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
  const int room = field->width() - 2 * frame - 4;
  return QFontMetrics(field->font()).horizontalAdvance(field->text()) + 2 <= room;
}

// Edits grid cells as a user does: a double click on the cell at `row`,
// `column`, then the first text typed over what the cell held; each further
// text goes into the cell that Tab moves the editor to; Enter commits the last.
inline void typeIntoCells(QTableView* view, int row, int column, const QStringList& texts) {
  const QModelIndex at = view->model()->index(row, column);
  view->scrollTo(at);
  const QPoint centre = view->visualRect(at).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      QTest::keyClick(view->window()->focusWidget(), Qt::Key_Tab);
      QCoreApplication::processEvents();  // the next key comes after the loop has turned
    }
    QWidget* editor = view->window()->focusWidget();
    ASSERT_TRUE(editor && view->viewport()->isAncestorOf(editor)) << "no cell editor for " << texts[i].toStdString();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, texts[i]);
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
  ASSERT_NE(box, nullptr);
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

// The window of calculator `Calculator`, opened as the launcher opens it.
template <class Calculator>
class CalculatorWindowTest : public ::testing::Test {
 protected:
  using Window = ui::CalculatorWindowOf<Calculator>;

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    store = std::make_unique<QtDocumentStore>();
    fakes_.emplace(Platform{nullptr, &dialogs, store.get(), &clock, nullptr});
    window = createCalculatorWindow<Calculator>();
    ASSERT_NE(window, nullptr);
    window->show();
    // Active, so that the widgets typed into hold the keyboard focus as a user's do.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override {
    delete window;
    fakes_.reset();
    qputenv("HOME", oldHome_);
  }

  template <class T>
  T* w(const char* name) {
    auto* found = window->template findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Types into a line edit or an editable combo box and commits with Enter.
  void typeInto(QWidget* edit, const QString& text) { typeText(edit, text); }
  void choose(const char* combo, int item) {
    auto* cb = w<QComboBox>(combo);
    cb->setCurrentIndex(item);
    emit cb->activated(item);
  }
  void click(const char* name) { QTest::mouseClick(w<QPushButton>(name), Qt::LeftButton); }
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
  static QString cellText(QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
  }
  // The path of a saved result file.
  QString documentPath(const QString& fileName) const { return QDir(store->folder()).filePath(fileName); }
  // A picture of the window for a person to look at, never compared; only
  // when VENDRIK_SHOTS_DIR names a folder.
  void shoot(const char* file) {
    const QString dir = qEnvironmentVariable("VENDRIK_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(file));
  }

  QTemporaryDir home;  // the user's home while the test runs
  FakeDialogs dialogs;
  FakeClock clock;
  std::unique_ptr<QtDocumentStore> store;
  Window* window = nullptr;

 private:
  QByteArray oldHome_;
  std::optional<ScopedPlatform> fakes_;
};

}  // namespace vk::test
