// A keyboard user sees at a glance which button Return presses. In every
// window (each calculator's pages, the research windows' warning panels, the
// method choosers and the main window's pages), each push
// button that Tab gives the keys to looks different from its plain self:
// pixels at least as many as its perimeter change by a contrast of 3:1 or
// more, all of them on its edge, and so do the buttons that the keys reach
// by paging keys or after a calculation started by Return. A mouse user sees
// the buttons as ever: a press that gives a button the keys changes none of
// its pixels by 3:1, and takes the mark from a button the keyboard left it on.
// A grid that Tab gives the keys to without a cell to mark wears the same
// mark, only the grid with the keys draws its selection strong, and after a
// run that Return starts the cell with the keys is the one that looks current.
// Read from the window's own picture of each button and grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "platform/qt_shell.h"
#include "tests/support/fakes.h"
#include "tests/support/registered_window_fixture.h"

namespace {

// ---- contrast, as the web's accessibility guidelines measure it ----

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double luminance(QRgb c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// From 1 (the same luminance) to 21 (black against white).
double contrast(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Contrast, RunsFromOneForEqualLuminanceToTwentyOneForBlackOnWhite) {
  EXPECT_NEAR(contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(contrast(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21.0, 1e-9);
  EXPECT_NEAR(contrast(qRgb(0x77, 0x77, 0x77), qRgb(0x77, 0x77, 0x77)), 1.0, 1e-9);
  // Mid grey on white, the guidelines' own example of just above 4.5:1.
  EXPECT_NEAR(contrast(qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255)), 4.54, 0.01);
}

// ---- what the user sees of a button ----

constexpr double kGlance = 3.0;

QWidget* focused() { return QApplication::focusWidget(); }

QAbstractButton* pushButton(QWidget* w) {
  if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) return static_cast<QAbstractButton*>(w);
  return nullptr;
}

std::string nameOf(const QWidget* w) {
  if (!w) return "nothing";
  const std::string name = w->objectName().toStdString();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return name + " \"" + b->text().toStdString() + "\"";
  return name.empty() ? std::string(w->metaObject()->className()) : name;
}

// The button's part of its window's picture.
QImage look(QWidget* button) {
  QWidget* window = button->window();
  const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
  return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// A grid as the screen shows it after `act`: its picture from before, with
// what it draws again on top. A screen keeps what a widget does not draw
// again, so a cell left out of the repaint keeps its old look, whatever the
// grid would draw there now.
QImage shownAfter(QTableView* grid, const std::function<void()>& act) {
  struct Repaints final : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } repaints;
  QCoreApplication::sendPostedEvents();
  QImage shown = look(grid);
  grid->viewport()->installEventFilter(&repaints);
  act();
  QCoreApplication::sendPostedEvents();
  grid->viewport()->removeEventFilter(&repaints);
  QPainter painter(&shown);
  painter.setClipRegion(repaints.region.translated(grid->viewport()->mapTo(grid, QPoint(0, 0))));
  painter.drawImage(0, 0, look(grid));
  return shown;
}

// The pixels of two looks of one button that differ by the contrast of a glance.
std::vector<QPoint> changedAtAGlance(const QImage& a, const QImage& b) {
  std::vector<QPoint> changed;
  if (a.size() != b.size()) return changed;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (contrast(a.pixel(x, y), b.pixel(x, y)) >= kGlance) changed.emplace_back(x, y);
  return changed;
}

// The mark of a button with the keys against its plain look: at least as
// many pixels as its perimeter change at a glance, and none of its middle
// row or column inside a 2 pixel edge (its caption stays as it is).
void expectMark(const QImage& plain, const QImage& marked, const std::string& what) {
  ASSERT_EQ(plain.size(), marked.size()) << what;
  const std::vector<QPoint> changed = changedAtAGlance(plain, marked);
  const int perimeter = 2 * (plain.width() + plain.height());
  EXPECT_GE(static_cast<int>(changed.size()), perimeter)
      << what << " (" << plain.width() << " x " << plain.height() << ") with the keys";
  constexpr int kEdge = 2;
  const int midX = plain.width() / 2;
  const int midY = plain.height() / 2;
  int inside = 0;
  for (const QPoint& p : changed) {
    const bool onMiddleRow = p.y() == midY && p.x() > kEdge && p.x() < plain.width() - 1 - kEdge;
    const bool onMiddleColumn = p.x() == midX && p.y() > kEdge && p.y() < plain.height() - 1 - kEdge;
    if (onMiddleRow || onMiddleColumn) ++inside;
  }
  EXPECT_EQ(inside, 0) << what << ": the mark reaches inside the button's edge";
}

// Whether two looks of a button differ nowhere at a glance.
void expectNoMark(const QImage& plain, const QImage& now, const std::string& what) {
  ASSERT_EQ(plain.size(), now.size()) << what;
  EXPECT_EQ(changedAtAGlance(plain, now).size(), 0u) << what;
}

// Every push button that Tab can give the keys to on `page` now.
std::set<QWidget*> reachableButtons(const QWidget* page) {
  std::set<QWidget*> buttons;
  for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
    if (pushButton(b) && b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus)) buttons.insert(b);
  return buttons;
}

// The looks of buttons without the keys, as last seen.
std::map<const QWidget*, QImage> plainLooks;

void rememberPlainLooks(const QWidget* page) {
  for (QWidget* b : reachableButtons(page))
    if (!b->hasFocus()) plainLooks[b] = look(b);
}

// The focused push button as the keys have it, against its look once Tab has
// taken them on; where Tab finds no other stop, against its look before.
void expectMarkUntilTabLeaves(const std::string& how) {
  auto* button = pushButton(focused());
  ASSERT_NE(button, nullptr) << how << ": the keys are on " << nameOf(focused());
  const QImage marked = look(button);
  QTest::keyClick(button, Qt::Key_Tab);
  if (!button->hasFocus()) plainLooks[button] = look(button);
  ASSERT_TRUE(plainLooks.count(button)) << how << ": " << nameOf(button) << " never seen without the keys";
  expectMark(plainLooks[button], marked, how + ": " + nameOf(button));
}

// Presses Tab into the focused widget until the keys have been round every
// stop and reach a push button a second time, checking the mark of each push
// button on the way; the buttons checked.
std::set<QWidget*> tabAround(const QWidget* page, const std::string& where) {
  rememberPlainLooks(page);
  std::set<QWidget*> checked;
  QTest::keyClick(focused(), Qt::Key_Tab);
  for (int press = 0; press < 600 && focused(); ++press) {
    QWidget* keys = focused();
    if (pushButton(keys)) {
      if (checked.count(keys)) break;
      checked.insert(keys);
      expectMarkUntilTabLeaves(where);
    } else {
      QTest::keyClick(keys, Qt::Key_Tab);
    }
  }
  return checked;
}

// Tab walks `page`, and every push button on it shows the mark in its turn.
void expectEveryButtonMarked(const QWidget* page, const std::string& where) {
  ASSERT_TRUE(page && page->isVisible()) << where;
  const std::set<QWidget*> expected = reachableButtons(page);
  ASSERT_FALSE(expected.empty()) << where;
  const std::set<QWidget*> checked = tabAround(page, where);
  for (QWidget* b : expected) EXPECT_TRUE(checked.count(b)) << where << ": Tab never reached " << nameOf(b);
}

// Presses Shift+Tab (or `key`) until `target` has the keys; whether it got
// them. From a page's first field, the buttons below come next by Shift+Tab.
bool tabTo(const QWidget* target, Qt::Key key = Qt::Key_Backtab) {
  for (int press = 0; press < 600 && focused() != target && focused(); ++press)
    QTest::keyClick(focused(), key);
  return focused() == target;
}

// The pointer away from every button of `window`, on its top left corner.
void restPointer(QWidget* window) { QTest::mouseMove(window, QPoint(1, 1)); }

// A press on `button` and a release just above it (no swipe of the main
// window's pages): the keys go to the button, which does nothing. The pointer
// then rests off the buttons, as it did before.
void pressAndSlideOff(QAbstractButton* button) {
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() / 2, -3));
  restPointer(button->window());
}

// A mouse user sees no mark: a press that gives `pressed` the keys changes
// none of its pixels at a glance, before or after Tab has given `tabbed`
// the mark, which the press takes away; and a click on `beside`, which takes
// no keys, takes it away from the button that keeps them.
void expectMouseShowsNoMark(QWidget* beside, QAbstractButton* tabbed, QAbstractButton* pressed) {
  ASSERT_TRUE(beside && tabbed && pressed && tabbed != pressed);
  QTest::mouseClick(beside, Qt::LeftButton);
  ASSERT_FALSE(pressed->hasFocus());
  const QImage plainPressed = look(pressed);
  pressAndSlideOff(pressed);
  ASSERT_TRUE(pressed->hasFocus());
  expectNoMark(plainPressed, look(pressed), nameOf(pressed) + " pressed with the mouse");
  const QImage plainTabbed = look(tabbed);

  ASSERT_TRUE(tabTo(tabbed));
  expectMark(plainTabbed, look(tabbed), nameOf(tabbed) + " reached by Shift+Tab");
  pressAndSlideOff(pressed);
  ASSERT_TRUE(pressed->hasFocus());
  expectNoMark(plainPressed, look(pressed), nameOf(pressed) + " pressed with the mouse after Tab");
  expectNoMark(plainTabbed, look(tabbed), nameOf(tabbed) + " after the mouse took the keys");

  ASSERT_TRUE(tabTo(tabbed));
  QTest::mouseClick(beside, Qt::LeftButton);
  ASSERT_TRUE(tabbed->hasFocus());
  expectNoMark(plainTabbed, look(tabbed), nameOf(tabbed) + " after a click beside it");
}

// ---- the calculator windows ----

class CalculatorFocusMark : public vk::test::RegisteredWindowTest {
 protected:
  void SetUp() override {
    plainLooks.clear();
    RegisteredWindowTest::SetUp();
    restPointer(window);
  }
  template <class T = QWidget>
  T* find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  // Return on the focused button, after Tab has taken the keys to `name`.
  void press(const char* name) {
    auto* button = find<QAbstractButton>(name);
    ASSERT_TRUE(button && button->isVisible()) << name;
    ASSERT_TRUE(tabTo(button)) << "Tab never reaches " << name << ", stays at " << nameOf(focused());
    QTest::keyClick(button, Qt::Key_Return);
  }
};

// The input page with "计算", "★" and "退出"; "结果", which takes the keys
// as Return computes; the result page, which takes them as Return opens it,
// with "返回"; the "★" page before and
// after a run that Return starts.
TEST_P(CalculatorFocusMark, TabMarksEveryButtonOfEveryPage) {
  expectEveryButtonMarked(find("MainFormLayer"), "input page");

  press("cbt_compute");
  ASSERT_TRUE(find("cbt_View")->isVisible());
  EXPECT_EQ(focused(), find("cbt_View"));
  expectMarkUntilTabLeaves("after Return on 计算");
  press("cbt_View");
  // The keys come with the page, marked where they are, not left on the
  // hidden "结果" behind it.
  ASSERT_TRUE(find("JieGuo_DocLayer")->isAncestorOf(focused())) << "the keys are on " << nameOf(focused());
  rememberPlainLooks(find("JieGuo_DocLayer"));
  expectMarkUntilTabLeaves("after Return on 结果");
  expectEveryButtonMarked(find("JieGuo_DocLayer"), "result page");
  press("cbt_Exit");
  ASSERT_TRUE(find("MainFormLayer")->isVisible());

  auto* star = find<QAbstractButton>("cbt_YouHua");
  if (!star || !star->isVisible()) return;
  press("cbt_YouHua");
  expectEveryButtonMarked(find("YouHuaFormLayer"), "★ page");
  press("cbt_YHcompute");
  ASSERT_FALSE(find("cbt_YHcompute")->isEnabled()) << "the run did not end";
  expectEveryButtonMarked(find("YouHuaFormLayer"), "★ page after a run");
}

// ---- the grids of the "★" page ----

// The colour most pixels inside `cell` (in `grid`'s viewport) have in `look`,
// a picture of the grid: the cell's background behind its text.
QRgb background(const QTableView* grid, const QImage& look, const QRect& cell) {
  const QRect inside =
      cell.translated(grid->viewport()->mapTo(grid, QPoint(0, 0))).adjusted(1, 1, -1, -1) & look.rect();
  std::map<QRgb, int> count;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++count[look.pixel(x, y)];
  QRgb most = 0;
  int seen = 0;
  for (const auto& [colour, n] : count)
    if (n > seen) {
      most = colour;
      seen = n;
    }
  return most;
}

bool holdsKeys(const QWidget* w) { return focused() && (focused() == w || w->isAncestorOf(focused())); }

// Only the place with the keys looks current: the range grid's selected cell
// is drawn in the strong selection colour while the grid has the keys and
// quieter, nearer its row's own background, once Shift+Tab has taken them
// to a button; back in the grid it is strong again.
TEST_P(CalculatorFocusMark, OnlyTheGridWithTheKeysDrawsItsSelectionStrong) {
  if (!find("cbt_YouHua") || !find("cbt_YouHua")->isVisible()) GTEST_SKIP() << "no ★ page";
  press("cbt_YouHua");
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  ASSERT_TRUE(ranges && ranges->isVisible());
  // The first range cell, picked by a click; Escape closes its editor and
  // leaves the keys on the grid with the cell selected.
  int column = 0;
  while (column < ranges->model()->columnCount() && !(ranges->model()->index(0, column).flags() & Qt::ItemIsEditable))
    ++column;
  ASSERT_LT(column, ranges->model()->columnCount());
  const QModelIndex cell = ranges->model()->index(0, column);
  QTest::mouseClick(ranges->viewport(), Qt::LeftButton, {}, ranges->visualRect(cell).center());
  QTest::keyClick(focused(), Qt::Key_Escape);
  ASSERT_EQ(focused(), ranges) << nameOf(focused());
  ASSERT_TRUE(ranges->selectionModel()->isSelected(cell));
  const QRect place = ranges->visualRect(cell);
  const QImage withKeys = look(ranges);
  const QRgb strong = background(ranges, withKeys, place);
  const QRgb row = background(ranges, withKeys, ranges->visualRect(ranges->model()->index(0, 0)));

  QTest::keyClick(ranges, Qt::Key_Backtab);
  ASSERT_FALSE(holdsKeys(ranges));
  ASSERT_TRUE(ranges->selectionModel()->isSelected(cell));
  const QRgb quiet = background(ranges, look(ranges), place);
  EXPECT_NE(QColor(quiet).name().toStdString(), QColor(strong).name().toStdString());
  EXPECT_LT(contrast(quiet, row), contrast(strong, row))
      << "with the keys " << QColor(strong).name().toStdString() << ", without " << QColor(quiet).name().toStdString()
      << ", the row " << QColor(row).name().toStdString();

  QTest::keyClick(focused(), Qt::Key_Tab);
  ASSERT_TRUE(holdsKeys(ranges)) << nameOf(focused());
  QTest::keyClick(focused(), Qt::Key_Escape);
  EXPECT_EQ(QColor(background(ranges, look(ranges), place)).name().toStdString(), QColor(strong).name().toStdString());
}

// The result grid before a run has no rows, so no cell to mark: Tab onto it
// frames it as a button is framed, and Tab away takes the frame with it.
TEST_P(CalculatorFocusMark, AnEmptyGridThatTabGivesTheKeysIsMarked) {
  if (!find("cbt_YouHua") || !find("cbt_YouHua")->isVisible()) GTEST_SKIP() << "no ★ page";
  press("cbt_YouHua");
  auto* results = find<QTableView>("Grid2_Youhuajieguo");
  ASSERT_TRUE(results && results->isVisible());
  ASSERT_EQ(results->model()->rowCount(), 0);
  const QImage plain = look(results);
  ASSERT_TRUE(tabTo(results)) << "Tab never reaches the result grid, stays at " << nameOf(focused());
  expectMark(plain, look(results), "the empty result grid");
  QTest::keyClick(results, Qt::Key_Tab);
  ASSERT_FALSE(holdsKeys(results));
  expectNoMark(plain, look(results), "the empty result grid after Tab");
}

// The grid's current cell against the cell below it, in a picture of the grid.
struct CurrentCell {
  QRgb colour;
  QRgb below;
  double contrast() const { return ::contrast(colour, below); }
  std::string describe() const {
    return "the current cell " + QColor(colour).name().toStdString() + " over the next row's " +
           QColor(below).name().toStdString();
  }
};

CurrentCell currentCellOf(const QTableView* grid) {
  const QModelIndex at = grid->currentIndex();
  const QImage picture = look(const_cast<QTableView*>(grid));
  return {background(grid, picture, grid->visualRect(at)),
          background(grid, picture, grid->visualRect(at.sibling(at.row() + 1, at.column())))};
}

// A run that Return starts leaves the keys on its rows, and the cell that has
// them is the one place of the page that looks current: at least 3:1 against
// the next row, and stronger than the range grid's selection, which the keys
// have left. So again after Tab away and Shift+Tab back.
TEST_P(CalculatorFocusMark, AfterARunByReturnTheCellWithTheKeysLooksCurrent) {
  if (!find("cbt_YouHua") || !find("cbt_YouHua")->isVisible()) GTEST_SKIP() << "no ★ page";
  press("cbt_YouHua");
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  auto* results = find<QTableView>("Grid2_Youhuajieguo");
  auto* run = find<QAbstractButton>("cbt_YHcompute");
  ASSERT_TRUE(ranges && results && run);
  ASSERT_TRUE(holdsKeys(ranges)) << "the ★ page gives the keys to " << nameOf(focused());
  // Through every range cell to "计算", as a user types the ranges in.
  ASSERT_TRUE(tabTo(run, Qt::Key_Tab)) << "Tab never reaches 计算, stays at " << nameOf(focused());
  QTest::keyClick(run, Qt::Key_Return);
  ASSERT_FALSE(run->isEnabled()) << "the run did not end";
  ASSERT_EQ(focused(), results) << nameOf(focused());
  ASSERT_TRUE(results->currentIndex().isValid());
  ASSERT_GE(results->model()->rowCount(), 2);

  // The range grid's selection, quiet without the keys, against its row.
  const QModelIndexList left = ranges->selectionModel()->selectedIndexes();
  ASSERT_FALSE(left.isEmpty()) << "Tab through the ranges left no cell selected";
  const QImage rangeLook = look(ranges);
  const QRgb quiet = background(ranges, rangeLook, ranges->visualRect(left.front()));
  const QRgb quietRow =
      background(ranges, rangeLook, ranges->visualRect(left.front().siblingAtColumn(ranges->horizontalHeader()->logicalIndex(0))));
  const double rangeContrast = contrast(quiet, quietRow);

  const auto expectCurrent = [&](const std::string& when) {
    const CurrentCell cell = currentCellOf(results);
    EXPECT_GE(cell.contrast(), kGlance) << when << ": " << cell.describe();
    EXPECT_GT(cell.contrast(), rangeContrast)
        << when << ": " << cell.describe() << ", the range grid's selection without the keys "
        << QColor(quiet).name().toStdString() << " on its row's " << QColor(quietRow).name().toStdString();
  };
  expectCurrent("after Return on 计算");

  QTest::keyClick(results, Qt::Key_Tab);
  ASSERT_FALSE(holdsKeys(results));
  const CurrentCell away = currentCellOf(results);
  EXPECT_LT(away.contrast(), kGlance) << "after Tab away: " << away.describe();
  QTest::keyClick(focused(), Qt::Key_Backtab);
  ASSERT_EQ(focused(), results) << nameOf(focused());
  expectCurrent("after Shift+Tab back");

  // Down selects the next row, as ever, and no cell of the row it leaves
  // stays marked on the screen, where only what changed is drawn again.
  ASSERT_GE(results->model()->rowCount(), 3);
  const QImage afterDown = shownAfter(results, [&] { QTest::keyClick(results, Qt::Key_Down); });
  ASSERT_EQ(results->currentIndex().row(), 1);
  for (int column = 0; column < results->model()->columnCount(); ++column) {
    const QRect place = results->visualRect(results->model()->index(0, column));
    if (results->isColumnHidden(column) || !results->viewport()->rect().intersects(place)) continue;
    const QRgb was = background(results, afterDown, place);
    const QRgb plain = background(results, afterDown, results->visualRect(results->model()->index(2, column)));
    EXPECT_LT(contrast(was, plain), kGlance)
        << "after Down, column " << column << " of the row left: " << QColor(was).name().toStdString()
        << " over the row below's " << QColor(plain).name().toStdString();
  }
}

// A run the mouse starts leaves its rows drawn as ever, with no cell marked:
// the mark is the keyboard's, as the buttons' frame is.
TEST_P(CalculatorFocusMark, AfterARunByTheMouseNoCellIsMarked) {
  if (!find("cbt_YouHua") || !find("cbt_YouHua")->isVisible()) GTEST_SKIP() << "no ★ page";
  QTest::mouseClick(find<QAbstractButton>("cbt_YouHua"), Qt::LeftButton);
  auto* results = find<QTableView>("Grid2_Youhuajieguo");
  auto* run = find<QAbstractButton>("cbt_YHcompute");
  ASSERT_TRUE(results && run && run->isVisible());
  QTest::mouseClick(run, Qt::LeftButton);
  ASSERT_FALSE(run->isEnabled()) << "the run did not end";
  ASSERT_EQ(focused(), results) << nameOf(focused());
  ASSERT_TRUE(results->currentIndex().isValid());
  ASSERT_GE(results->model()->rowCount(), 2);
  const CurrentCell cell = currentCellOf(results);
  EXPECT_LT(cell.contrast(), kGlance) << cell.describe();
}

TEST_P(CalculatorFocusMark, AMouseUserSeesNoMark) {
  expectMouseShowsNoMark(find("lb_cxm"), find<QAbstractButton>("cbt_compute"), find<QAbstractButton>("cbt_tuichu"));
}

VK_FOR_EVERY_REGISTERED_WINDOW(CalculatorFocusMark);

// ---- the warning panels of the research windows ----

class WarningPanelFocusMark : public vk::test::RegisteredWindowTest {
 protected:
  void SetUp() override {
    plainLooks.clear();
    RegisteredWindowTest::SetUp();
    restPointer(window);
  }
  bool passWarningPanel() const override { return false; }
};

TEST_P(WarningPanelFocusMark, TabMarksAgreeAndDisagree) {
  const QWidget* panel = window->findChild<QWidget*>(QStringLiteral("AlertLayer"));
  ASSERT_TRUE(panel && panel->isVisible());
  const std::set<QWidget*> buttons = reachableButtons(panel);
  std::set<std::string> names;
  for (QWidget* b : buttons) names.insert(b->objectName().toStdString());
  EXPECT_EQ(names, (std::set<std::string>{"cbt_tongyi", "cbt_butongyi"}));
  expectEveryButtonMarked(panel, "warning panel");
}

INSTANTIATE_TEST_SUITE_P(ResearchWindows, WarningPanelFocusMark,
                         ::testing::Values(QStringLiteral("TZKW_FRM_GBZJ3"), QStringLiteral("TZKW_FRM_GZZJ3")),
                         vk::test::WindowParamName{});

// ---- the method choosers ----

class ChooserFocusMark : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    plainLooks.clear();
    vk::registerMethodChoosers(launcher);
    chooser = launcher.launch(GetParam());
    ASSERT_NE(chooser, nullptr);
    chooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
    restPointer(chooser);
  }
  void TearDown() override {
    launcher.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  vk::test::FakePlatform fake;
  vk::Launcher launcher;
  QWidget* chooser = nullptr;
};

TEST_P(ChooserFocusMark, TabMarksEveryMethodAndExit) {
  const std::set<QWidget*> buttons = reachableButtons(chooser);
  EXPECT_EQ(buttons.size(), vk::chooserMethods(GetParam()).size() + 1);  // the methods and "退出"
  expectEveryButtonMarked(chooser, GetParam().toStdString());
}

TEST_P(ChooserFocusMark, AMouseUserSeesNoMark) {
  const auto methods = vk::chooserMethods(GetParam());
  ASSERT_GE(methods.size(), 2u);
  expectMouseShowsNoMark(chooser->findChild<QLabel*>(), chooser->findChild<QAbstractButton*>(QString::fromLatin1(methods[0].button)),
                         chooser->findChild<QAbstractButton*>(QString::fromLatin1(methods[1].button)));
}

INSTANTIATE_TEST_SUITE_P(EveryChooser, ChooserFocusMark,
                         ::testing::Values(QStringLiteral("TZKW_FRM_GBZJ0"), QStringLiteral("TZKW_FRM_CQZJ0"),
                                           QStringLiteral("TZKW_FRM_GZZJ0")),
                         vk::test::WindowParamName{});

// ---- the main window and the about box ----

class SilentOpener final : public vk::UrlOpener {
 public:
  void open(const QString&) override {}
};

class MainWindowFocusMark : public ::testing::Test {
 protected:
  void SetUp() override {
    plainLooks.clear();
    main = std::make_unique<vk::TZKW_FRM>(launcher, links);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    restPointer(main.get());
    rememberPlainLooks(main.get());
  }
  void TearDown() override {
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* page(const char* name) const { return main->findChild<QWidget*>(QString::fromLatin1(name)); }

  vk::test::FakePlatform fake;
  vk::Launcher launcher;  // nothing registered: a code button opens nothing
  SilentOpener links;
  std::unique_ptr<vk::TZKW_FRM> main;
};

// Each page in turn by PageDown, which hands the keys to the page's first
// button, and round the page by Tab: the code buttons, the legend and side
// buttons of the Instructions page, "X".
TEST_F(MainWindowFocusMark, PageDownAndTabMarkEveryButtonOfEveryPage) {
  const char* pages[] = {"Begin_FormLayer_Mid", "HY_FormLayer_Mid",      "DB_FormLayer_Mid",
                         "GJ_FormLayer_Mid",    "Context_FormLayer_Mid", "About_FormLayer_Mid"};
  auto* close = main->findChild<QWidget*>(QStringLiteral("bt_Close"));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(pages[i]);
    if (i > 0) {
      QTest::keyClick(focused(), Qt::Key_PageDown);
      ASSERT_EQ(main->currentPage(), i);
      if (page(pages[i])->isAncestorOf(focused())) expectMarkUntilTabLeaves("after PageDown");
    }
    const std::set<QWidget*> checked = tabAround(main.get(), pages[i]);
    for (QWidget* b : reachableButtons(page(pages[i])))
      EXPECT_TRUE(checked.count(b)) << "Tab never reached " << nameOf(b);
    EXPECT_TRUE(checked.count(close));
  }
}

TEST_F(MainWindowFocusMark, AMouseUserSeesNoMark) {
  QTest::keyClick(main.get(), Qt::Key_PageDown);
  expectMouseShowsNoMark(main->findChild<QWidget*>(QStringLiteral("lb_ProgName")), main->findChild<QAbstractButton*>(QStringLiteral("bt_Close")),
                         main->findChild<QAbstractButton*>(QStringLiteral("bt_HY_GBJC")));
}

}  // namespace
