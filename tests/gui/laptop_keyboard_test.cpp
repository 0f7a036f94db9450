// A laptop's screens (1366 x 700, 728, 600, 560 and 693 available) and a
// user who works from the keyboard: every calculator window and the main
// window keep what the user needs in view (the focused widget, the outcome of
// a calculation, a warning's heading, the main window's name, its page dots
// and "X"), Tab walks a whole page, and Return presses the focused button.
// Read from what the user sees: the part of a widget its window shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/page_dots.h"
#include "app/shell_style.h"
#include "app/shell_texts.h"
#include "calc/common/ui/calculator_window.h"
#include "tests/support/fakes.h"
#include "tests/support/form_driver.h"
#include "tests/support/launch_check.h"

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

QScreen* screenNamed(const std::string& name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name().toStdString() == name) return s;
  return nullptr;
}

// The part of `w` that its window shows: its rectangle clipped by each of
// its parents (a scroll area's viewport among them), in window coordinates.
QRect shownPart(const QWidget* w) {
  if (!w || !w->isVisible()) return {};
  const QWidget* window = w->window();
  QRect part(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    part &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  return part & window->rect();
}

// The part of `w` that its window can show at all, scrolled as need be:
// its rectangle clipped by its parents inside the scrolled content.
QRect showablePart(const QWidget* w) {
  const QWidget* window = w->window();
  const auto* scroller = window->findChild<QScrollArea*>();
  const QWidget* content = scroller ? scroller->widget() : window;
  QRect part(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
    part &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    if (p == content) break;
  }
  return part;
}

// Whether the user sees all of `w` that can be seen.
bool wholeInView(const QWidget* w) {
  return w && w->isVisible() && !shownPart(w).isEmpty() && shownPart(w) == showablePart(w);
}

// The height the window shows of its content at a time.
int viewHeight(const QWidget* window) {
  const auto* scroller = window->findChild<QScrollArea*>();
  return scroller && scroller->isVisible() ? scroller->viewport()->height() : window->height();
}

// Whether `a` and `b` fit into the view together, with a little room around.
bool fitTogether(const QWidget* a, const QWidget* b) {
  const QWidget* window = a->window();
  const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
  const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
  return std::max(ra.bottom(), rb.bottom()) - std::min(ra.top(), rb.top()) + 1 + 16 <= viewHeight(window);
}

// The scroll bar of a window lower than its screen, if it has one.
QScrollBar* scrollBarOf(QWidget* window) {
  auto* scroller = window->findChild<QScrollArea*>();
  return scroller && scroller->isVisible() ? scroller->verticalScrollBar() : nullptr;
}

// One turn of the wheel, toward the user (a negative `delta`) or away, over
// the middle of `bar`, as Qt delivers one from the window system: to the
// bar, then up through its parents until one takes it (or something
// watching it does).
void turnWheelOver(QScrollBar* bar, int delta) {
  const QPoint global = bar->mapToGlobal(bar->rect().center());
  for (QWidget* w = bar; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QPointF at = w->mapFromGlobal(QPointF(global));
    QWheelEvent wheel(at, QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    if (QApplication::sendEvent(w, &wheel) && wheel.isAccepted()) break;  // a handler that does not take it ignores it
  }
}

void turnWheelDownOver(QScrollBar* bar) { turnWheelOver(bar, -120); }

// Turns the wheel down over the window's scroll bar, as a user scrolls a
// window lower than its screen, until `target` is wholly in view; whether it is.
bool scrollDownTo(QWidget* window, const QWidget* target) {
  QScrollBar* bar = scrollBarOf(window);
  for (int turn = 0; bar && turn < 30 && !wholeInView(target); ++turn) turnWheelDownOver(bar);
  return wholeInView(target);
}

// Turns the wheel up over the window's scroll bar until its content shows its top.
void scrollUpToTheTop(QWidget* window) {
  QScrollBar* bar = scrollBarOf(window);
  for (int turn = 0; bar && turn < 30 && bar->value() > 0; ++turn) turnWheelOver(bar, 120);
  if (bar) {
    ASSERT_EQ(bar->value(), 0);
  }
}

std::string nameOf(const QWidget* w) {
  if (!w) return "nothing";
  // A list's typing field stands for the list.
  if (qobject_cast<const QComboBox*>(w->parentWidget())) w = w->parentWidget();
  if (w->objectName().isEmpty()) return std::string(w->metaObject()->className()) + " in " + nameOf(w->parentWidget());
  return w->objectName().toStdString();
}

QWidget* focused() { return QApplication::focusWidget(); }

// The field itself for a list whose typing field has the focus.
bool holdsFocus(const QWidget* field) {
  const QWidget* f = focused();
  return f && (f == field || field->isAncestorOf(f));
}

// ---- the calculators ----

using WindowOnScreen = std::tuple<QString, std::string>;

class LaptopCalculator : public ::testing::TestWithParam<WindowOnScreen> {
 protected:
  void SetUp() override {
    const QString name = std::get<0>(GetParam());
    const std::string& screenName = std::get<1>(GetParam());
    QScreen* screen = screenNamed(screenName);
    if (!screen) GTEST_SKIP() << "needs the " << screenName << " screen of the offscreen desktop";
    launcher.registerWindow(name, [name, screen]() -> QWidget* {
      QWidget* w = vk::createCalculatorWindow(name);
      if (w) w->setScreen(screen);
      return w;
    });
    window = launcher.launch(name);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(screen->availableGeometry().contains(window->frameGeometry()));
  }
  void TearDown() override {
    launcher.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <class T = QWidget>
  T* find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  // Past a research window's warning panel, as the keyboard answers it: Tab
  // to "我同意" where it does not have the keys yet, and Return.
  void agree() {
    auto* agreeButton = find<QPushButton>("cbt_tongyi");
    if (!agreeButton) return;
    if (!agreeButton->hasFocus()) {
      ASSERT_TRUE(tabTo(agreeButton, false)) << "Tab stays at " << nameOf(focused());
    }
    EXPECT_TRUE(wholeInView(agreeButton));
    QTest::keyClick(agreeButton, Qt::Key_Return);
    ASSERT_TRUE(find("MainFormLayer")->isVisible());
  }
  // Presses Shift+Tab (or Tab) until `target` has the focus; whether it got
  // it. Every widget the focus passes on the way is in view, a grid's cells
  // among them. Backwards, from the first field the buttons below come next.
  bool tabTo(const QWidget* target, bool backwards = true) {
    for (int press = 0; press < 120; ++press) {
      if (holdsFocus(target)) return true;
      QTest::keyClick(focused(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
      EXPECT_TRUE(wholeInView(focused())) << "Tab to " << nameOf(focused());
    }
    return holdsFocus(target);
  }

  vk::test::FakePlatform fake;
  vk::Launcher launcher;
  QWidget* window = nullptr;
};

TEST_P(LaptopCalculator, OpensWithItsFirstFieldAndComputeInView) {
  agree();
  QWidget* field = find("cbe_dd");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(holdsFocus(field)) << nameOf(focused());
  EXPECT_TRUE(wholeInView(field));
  auto* compute = find("cbt_compute");
  ASSERT_NE(compute, nullptr);
  // The window shows its top: "计算" with it where the height allows.
  if (fitTogether(find("lb_cxm"), compute)) {
    EXPECT_TRUE(wholeInView(compute));
  }
  // Tab and Shift+Tab move the focus about the page, each stop in view.
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (int press = 0; press < 30; ++press) {
      QTest::keyClick(focused(), key);
      EXPECT_TRUE(wholeInView(focused())) << "Tab to " << nameOf(focused());
    }
  }
}

// Tab walks the input page from the first field through every field and
// grid down to "计算", and Shift+Tab back: no grid keeps it.
TEST_P(LaptopCalculator, TabWalksFromTheFirstFieldToComputeAndBack) {
  agree();
  QWidget* field = find("cbe_dd");
  QWidget* compute = find("cbt_compute");
  ASSERT_TRUE(field && compute);
  ASSERT_TRUE(holdsFocus(field));
  EXPECT_TRUE(tabTo(compute, false)) << "Tab stays at " << nameOf(focused());
  EXPECT_TRUE(tabTo(field, true)) << "Shift+Tab stays at " << nameOf(focused());
}

TEST_P(LaptopCalculator, ReturnComputesAndTheOutcomeIsInView) {
  agree();
  QWidget* field = find("cbe_dd");
  auto* compute = find<QPushButton>("cbt_compute");
  auto* view = find<QPushButton>("cbt_View");
  auto* status = find<QLabel>("lb_shuoming");
  ASSERT_TRUE(field && compute && view && status);
  ASSERT_TRUE(holdsFocus(field));
  const QString opened = vk::test::FormDriver(window).text("cbe_dd");
  QSignalSpy computed(compute, &QAbstractButton::clicked);

  // A diameter of 0 is refused: the message and the field turned red show.
  QTest::keyClicks(focused(), QStringLiteral("0"));
  ASSERT_TRUE(tabTo(compute));
  QTest::keyClick(compute, Qt::Key_Return);
  ASSERT_EQ(computed.count(), 1);
  EXPECT_FALSE(status->text().isEmpty());
  EXPECT_EQ(status->palette().color(QPalette::WindowText), kRed);
  EXPECT_TRUE(wholeInView(status)) << status->text().toStdString();
  EXPECT_EQ(field->palette().color(QPalette::Text), kRed);
  if (fitTogether(field, status)) {
    EXPECT_TRUE(wholeInView(field));
  }
  EXPECT_TRUE(wholeInView(focused())) << nameOf(focused());

  // Mended, Return computes; "结果" takes the place and the focus of "计算".
  QTest::mouseClick(field, Qt::LeftButton);
  ASSERT_TRUE(holdsFocus(field));
  QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focused(), opened);
  ASSERT_TRUE(tabTo(compute));
  QTest::keyClick(compute, Qt::Key_Return);
  ASSERT_EQ(computed.count(), 2);
  ASSERT_TRUE(view->isVisible());
  EXPECT_EQ(nameOf(focused()), "cbt_View");
  EXPECT_TRUE(wholeInView(view));
  if (!status->text().isEmpty()) {
    EXPECT_TRUE(wholeInView(status));
  }

  // A second Return shows the result page, not the optimisation page.
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_TRUE(find("JieGuo_DocLayer")->isVisible());
  if (QWidget* optimisation = find("YouHuaFormLayer")) {
    EXPECT_FALSE(optimisation->isVisible());
  }
}

TEST_P(LaptopCalculator, BackFromARefusedRunTheRedFieldHasTheFocus) {
  auto* star = find<QPushButton>("cbt_YouHua");
  if (!star) GTEST_SKIP() << "no optimisation page";
  agree();
  ASSERT_TRUE(tabTo(star));
  QTest::keyClick(star, Qt::Key_Return);
  ASSERT_TRUE(find("YouHuaFormLayer")->isVisible());

  // The diameter's range from 0 to 0: the run stops at its first pile.
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  ASSERT_NE(ranges, nullptr);
  int row = 0;
  while (row < ranges->model()->rowCount() &&
         !ranges->model()->index(row, 0).data().toString().contains(QLatin1String("d(mm)")))
    ++row;
  ASSERT_LT(row, ranges->model()->rowCount());
  vk::test::typeIntoCells(ranges, row, 1, {QStringLiteral("0"), QStringLiteral("0")});
  QTest::mouseClick(find("cbt_YHcompute"), Qt::LeftButton);
  ASSERT_EQ(find<QLabel>("lb_YHxingxi")->text().toStdString(), "运行中止，主界面可查看中止位置、原因");

  QTest::mouseClick(find("cbt_YHfanhui"), Qt::LeftButton);
  ASSERT_TRUE(find("MainFormLayer")->isVisible());
  QWidget* field = find("cbe_dd");
  auto* status = find<QLabel>("lb_shuoming");
  EXPECT_EQ(field->palette().color(QPalette::Text), kRed);
  EXPECT_TRUE(holdsFocus(field)) << nameOf(focused());
  EXPECT_TRUE(wholeInView(field));
  EXPECT_EQ(status->palette().color(QPalette::WindowText), kRed);
  if (fitTogether(field, status)) {
    EXPECT_TRUE(wholeInView(status));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LaptopCalculator,
                         ::testing::Combine(::testing::ValuesIn(vk::calculatorWindowNames()),
                                            ::testing::Values("laptop", "short")),
                         [](const ::testing::TestParamInfo<WindowOnScreen>& p) {
                           return std::get<0>(p.param).toStdString() + "_" + std::get<1>(p.param);
                         });

// ---- the warning panel of the research windows ----

using LaptopWarningPanel = LaptopCalculator;

// Whether the user sees `w` from its top: all of it, or, where it is taller
// than the view, as much as the view holds.
bool inViewFromItsTop(const QWidget* w) {
  const QRect shown = shownPart(w);
  const QRect showable = showablePart(w);
  return !shown.isEmpty() && shown.top() == showable.top() &&
         (shown == showable || shown.height() == viewHeight(w->window()));
}

// The panel opens at its top: the red heading, the line that introduces the
// list and the list's first item show, whatever the height. What has the
// keys shows too; where "我同意" is out of view it does not have them, so a
// Return at once agrees to nothing: the user reaches it by Tab, which brings
// it into view, and agrees with Return.
TEST_P(LaptopWarningPanel, OpensAtItsTopAndAgreeingTakesReachingTheButton) {
  auto* heading = find<QLabel>("Label1");
  auto* intro = find<QLabel>("Label2");
  auto* firstItem = find<QLabel>("Label3");
  auto* agreeButton = find<QPushButton>("cbt_tongyi");
  ASSERT_TRUE(heading && intro && firstItem && agreeButton);
  ASSERT_EQ(heading->text(), QStringLiteral("警    示"));
  ASSERT_EQ(intro->text(), QStringLiteral("本模块存在以下超规选项："));
  ASSERT_TRUE(firstItem->text().startsWith(QStringLiteral("1、")));
  for (const QLabel* line : {heading, intro, firstItem})
    EXPECT_TRUE(wholeInView(line)) << line->text().toStdString() << ": of its " << line->height() << " px, "
                                   << shownPart(line).height() << " show";
  QWidget* keys = focused();
  ASSERT_NE(keys, nullptr);
  ASSERT_TRUE(find("AlertLayer")->isAncestorOf(keys) || keys == find("AlertLayer")) << nameOf(keys);
  EXPECT_TRUE(inViewFromItsTop(keys)) << nameOf(keys) << ": of its " << keys->height() << " px, "
                                      << shownPart(keys).height() << " show";
  if (!wholeInView(agreeButton)) {
    EXPECT_FALSE(agreeButton->hasFocus());
    QTest::keyClick(keys, Qt::Key_Return);
    ASSERT_TRUE(find("AlertLayer")->isVisible());
    EXPECT_TRUE(wholeInView(heading));
  }
  ASSERT_TRUE(tabTo(agreeButton, false)) << "Tab stays at " << nameOf(focused());
  EXPECT_TRUE(wholeInView(agreeButton));
  QTest::keyClick(agreeButton, Qt::Key_Return);
  EXPECT_TRUE(find("MainFormLayer")->isVisible());
  EXPECT_FALSE(find("AlertLayer")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ResearchWindows, LaptopWarningPanel,
                         ::testing::Combine(::testing::Values(QStringLiteral("TZKW_FRM_GBZJ3"),
                                                              QStringLiteral("TZKW_FRM_GZZJ3")),
                                            ::testing::Values("laptop", "taskbar", "short", "panel", "scaled")),
                         [](const ::testing::TestParamInfo<WindowOnScreen>& p) {
                           return std::get<0>(p.param).toStdString() + "_" + std::get<1>(p.param);
                         });

// ---- opening, the optimisation page's status line, Tab ----

// The screens of a laptop under a common task bar and of a low one.
using LaptopWindow = LaptopCalculator;

// A window opens showing its top: the heading, and the section type that
// decides which sizes apply, show whole with the focused field; so does the
// optimisation page, with its heading and the widget that has the keys.
TEST_P(LaptopWindow, OpensShowingItsTopWithTheSectionTypeAndTheFocusedField) {
  agree();
  QWidget* field = find("cbe_dd");
  ASSERT_TRUE(field && holdsFocus(field)) << nameOf(focused());
  EXPECT_TRUE(wholeInView(field));
  auto* heading = find<QLabel>("lb_cxm");
  ASSERT_NE(heading, nullptr);
  ASSERT_EQ(heading->text(), QStringLiteral("嵌岩桩承载力计算"));
  std::vector<const QWidget*> top{heading};
  // The section type's caption and its list, where the window has one.
  if (QWidget* caption = find("lb_jmlx")) {
    EXPECT_EQ(find<QLabel>("lb_jmlx")->text(), QStringLiteral("桩身截面类型"));
    top.push_back(caption);
    for (const char* list : {"cbb_jmlx", "cbe_jmlx"})
      if (QWidget* w = find(list); w && w->isVisible()) top.push_back(w);
    EXPECT_EQ(top.size(), 3u) << "no list beside the section type";
  }
  for (const QWidget* w : top) {
    ASSERT_TRUE(fitTogether(w, field)) << nameOf(w);
    EXPECT_TRUE(wholeInView(w)) << nameOf(w) << ": of its " << w->height() << " px, " << shownPart(w).height()
                                << " show";
  }

  auto* star = find<QPushButton>("cbt_YouHua");
  if (!star || !star->isVisible()) return;
  ASSERT_TRUE(tabTo(star));
  QTest::keyClick(star, Qt::Key_Return);
  ASSERT_TRUE(find("YouHuaFormLayer")->isVisible());
  auto* title = find<QLabel>("lb_youhuabiaoti");
  ASSERT_EQ(title->text(), QStringLiteral("嵌岩桩优化设计"));
  ASSERT_NE(focused(), nullptr);
  EXPECT_TRUE(find("YouHuaFormLayer")->isAncestorOf(focused())) << nameOf(focused());
  EXPECT_TRUE(wholeInView(focused())) << nameOf(focused());
  if (fitTogether(title, focused())) {
    EXPECT_TRUE(wholeInView(title)) << "of the heading's " << title->height() << " px, "
                                    << shownPart(title).height() << " show";
  }
}

// Whatever writes the optimisation page's status line under its buttons (a
// run refused for its size, stopped by a refusal or ended, a save, a
// screening, a sort), the line comes into view, also when the user had
// scrolled up to the ranges before.
TEST_P(LaptopWindow, TheOptimisationStatusLineComesIntoViewWheneverItIsWritten) {
  auto* star = find<QPushButton>("cbt_YouHua");
  if (!star || !star->isVisible()) GTEST_SKIP() << "no optimisation page";
  agree();
  ASSERT_TRUE(tabTo(star));
  QTest::keyClick(star, Qt::Key_Return);
  ASSERT_TRUE(find("YouHuaFormLayer")->isVisible());
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  auto* status = find<QLabel>("lb_YHxingxi");
  auto* run = find<QPushButton>("cbt_YHcompute");
  auto* screen = find<QPushButton>("cbt_YHsaixuan");
  auto* save = find<QPushButton>("cbt_YHsave");
  ASSERT_TRUE(ranges && status && run && screen && save);
  int row = 0;
  while (row < ranges->model()->rowCount() &&
         !ranges->model()->index(row, 0).data().toString().contains(QLatin1String("d(mm)")))
    ++row;
  ASSERT_LT(row, ranges->model()->rowCount());
  QStringList diameters;
  for (int column = 1; column <= 3; ++column) diameters << ranges->model()->index(row, column).data().toString();

  // The user scrolls up to the ranges, Tabs to the button, which comes into
  // view above the line, and presses Return.
  const auto pressAfterScrollingUp = [&](QPushButton* button) {
    scrollUpToTheTop(window);
    if (holdsFocus(button)) QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_TRUE(tabTo(button)) << "Shift+Tab stays at " << nameOf(focused());
    ASSERT_TRUE(wholeInView(button));
    QTest::keyClick(button, Qt::Key_Return);
  };
  const auto expectLineInView = [&](const char* event, const char* begins) {
    EXPECT_TRUE(status->text().startsWith(QString::fromUtf8(begins)))
        << event << ": " << status->text().toStdString();
    EXPECT_TRUE(wholeInView(status)) << event << ": of the line's " << status->height() << " px, "
                                     << shownPart(status).height() << " show";
  };

  vk::test::typeIntoCells(ranges, row, 1, {QStringLiteral("100"), QStringLiteral("100000000"), QStringLiteral("1")});
  pressAfterScrollingUp(run);
  expectLineInView("refused", "组合数过多(");

  vk::test::typeIntoCells(ranges, row, 1, {QStringLiteral("0"), QStringLiteral("0")});
  pressAfterScrollingUp(run);
  expectLineInView("stopped", "运行中止");
  EXPECT_EQ(status->palette().color(QPalette::WindowText), kRed);

  vk::test::typeIntoCells(ranges, row, 1, diameters);
  pressAfterScrollingUp(run);
  expectLineInView("ended", "计算完成，桩数：");

  // Saved: the raw rows are in the file, and the line still says what the run made.
  pressAfterScrollingUp(save);
  EXPECT_EQ(fake.documents.order.size(), 1u);
  expectLineInView("saved", "计算完成，桩数：");

  pressAfterScrollingUp(screen);
  expectLineInView("screened", "");
  EXPECT_FALSE(status->text().isEmpty());

  // A header of the grid on show, clicked where the user sees it.
  auto* screened = find<QTableView>("Grid3_Youhuasaixuan");
  auto* shown = screened->isVisible() ? screened : find<QTableView>("Grid2_Youhuajieguo");
  const QString before = status->text();
  scrollUpToTheTop(window);
  ASSERT_TRUE(wholeInView(shown->horizontalHeader()) || scrollDownTo(window, shown->horizontalHeader()));
  vk::test::FormDriver::clickHeader(shown, 1);
  EXPECT_NE(status->text(), before);
  expectLineInView("sorted", "");
}

// Tab and Shift+Tab stop at fields and buttons, never at the scroll area
// that carries the pages of a window lower than its screen.
TEST_P(LaptopWindow, TabNeverStopsAtTheScrollArea) {
  agree();
  auto* scroller = window->findChild<QScrollArea*>();
  if (!scroller || !scroller->isVisible()) GTEST_SKIP() << "the window fits its screen";
  // Round the whole page and back, from its first field.
  QWidget* first = focused();
  ASSERT_NE(first, nullptr);
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    int press = 0;
    do {
      QTest::keyClick(focused(), key);
      ++press;
      ASSERT_NE(focused(), nullptr);
      ASSERT_FALSE(focused() == scroller || focused() == scroller->viewport() || focused() == scroller->widget())
          << "after " << press << " presses";
    } while (focused() != first && press < 400);
    EXPECT_EQ(focused(), first) << "no way round the page, at " << nameOf(focused());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LaptopWindow,
                         ::testing::Combine(::testing::ValuesIn(vk::calculatorWindowNames()),
                                            ::testing::Values("taskbar", "short")),
                         [](const ::testing::TestParamInfo<WindowOnScreen>& p) {
                           return std::get<0>(p.param).toStdString() + "_" + std::get<1>(p.param);
                         });

// ---- the main window ----

class LaptopMainWindow : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    QScreen* screen = screenNamed(GetParam());
    if (!screen) GTEST_SKIP() << "needs the " << GetParam() << " screen of the offscreen desktop";
    for (const auto& button : vk::texts::kLaunchButtons) {
      const QString className = QString::fromLatin1(button.windowClass);
      launcher.registerWindow(className, [this, className]() -> QWidget* {
        launched << className;
        return nullptr;
      });
    }
    window = std::make_unique<vk::TZKW_FRM>(launcher, links);
    window->setScreen(screen);
    vk::centreOnScreen(window.get());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    area = screen->availableGeometry();
  }
  template <class T = QWidget>
  T* find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  // Where the keys go: the focused widget, or the window itself.
  QWidget* keys() const { return focused() ? focused() : window.get(); }

  vk::Launcher launcher;
  vk::test::NoLinks links;
  std::unique_ptr<vk::TZKW_FRM> window;
  QStringList launched;
  QRect area;
};

TEST_P(LaptopMainWindow, FitsTheScreenAndKeepsDotsAndCloseWithinReach) {
  EXPECT_TRUE(area.contains(window->frameGeometry()));
  EXPECT_LT(window->height(), 740);
  auto* close = find("bt_Close");
  vk::PageDots* dots = window->pageDots();
  // Tab reaches "X", and with it the dots come into view.
  for (int press = 0; press < 20 && focused() != close; ++press) QTest::keyClick(keys(), Qt::Key_Tab);
  ASSERT_EQ(focused(), close);
  EXPECT_TRUE(wholeInView(close));
  EXPECT_TRUE(wholeInView(dots));
  // A dot takes the user to the Tools page.
  QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(3).center());
  EXPECT_EQ(window->currentPage(), 3);
}

// It opens showing its top: the gold name and the version whole. The dots
// and "X" at its bottom come into view as the user scrolls down, and a turn
// too many over the scroll bar, at its end, keeps the page.
TEST_P(LaptopMainWindow, OpensShowingItsNameAndScrollsToTheDotsAndClose) {
  auto* name = find<QLabel>("lb_ProgName");
  auto* version = find<QLabel>("lb_ProgVer");
  ASSERT_TRUE(name && version);
  EXPECT_EQ(name->text(), QStringLiteral("Vendrik"));
  EXPECT_TRUE(wholeInView(name)) << "of the name's " << name->height() << " px, " << shownPart(name).height()
                                 << " show";
  EXPECT_TRUE(wholeInView(version));
  EXPECT_TRUE(scrollDownTo(window.get(), window->pageDots()));
  EXPECT_TRUE(wholeInView(find("bt_Close")));
  QScrollBar* bar = scrollBarOf(window.get());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->value(), bar->maximum());
  turnWheelDownOver(bar);
  EXPECT_EQ(window->currentPage(), 0);
}

// Scrolled down to the dots, the user clicks one dot after another where
// each was seen at first: every click pages, and the dots and "X" stay put.
TEST_P(LaptopMainWindow, ADotClickedLeavesTheDotsWhereTheyWere) {
  vk::PageDots* dots = window->pageDots();
  auto* close = find("bt_Close");
  ASSERT_TRUE(scrollDownTo(window.get(), dots));
  const QRect dotsOnScreen(dots->mapToGlobal(QPoint(0, 0)), dots->size());
  std::vector<QPoint> seenAt;
  for (int i = 0; i < dots->count(); ++i) seenAt.push_back(dots->mapToGlobal(dots->dotRect(i).center()));
  for (int page : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(page);
    QWidget* under = window->childAt(window->mapFromGlobal(seenAt[page]));
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(seenAt[page]));
    EXPECT_EQ(window->currentPage(), page) << "the click went to " << nameOf(under);
    EXPECT_EQ(QRect(dots->mapToGlobal(QPoint(0, 0)), dots->size()), dotsOnScreen);
    EXPECT_TRUE(wholeInView(dots));
    EXPECT_TRUE(wholeInView(close));
  }
}

TEST_P(LaptopMainWindow, TheKeyboardPagesAndPressesEveryLaunchButton) {
  const struct {
    Qt::Key key;
    int page;
  } steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_PageDown, 4},
               {Qt::Key_Left, 3},     {Qt::Key_PageUp, 2}, {Qt::Key_Left, 1}};
  for (const auto& step : steps) {
    QTest::keyClick(keys(), step.key);
    ASSERT_EQ(window->currentPage(), step.page) << QKeySequence(step.key).toString().toStdString();
  }
  // Page 1, then page 2: Tab stops at every launch button, each in view,
  // and Return on it presses it.
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    if (page == 2) QTest::keyClick(keys(), Qt::Key_Right);
    ASSERT_EQ(window->currentPage(), page);
    std::set<std::string> reached;
    for (int press = 0; press < 30; ++press) {
      QTest::keyClick(keys(), Qt::Key_Tab);
      if (!focused()) continue;
      EXPECT_TRUE(wholeInView(focused())) << nameOf(focused());
      reached.insert(nameOf(focused()));
    }
    for (const auto& button : vk::texts::kLaunchButtons) {
      QWidget* b = find(button.button);
      if (!b->isVisible()) continue;
      EXPECT_TRUE(reached.count(button.button)) << button.button;
      for (int press = 0; press < 30 && focused() != b; ++press) QTest::keyClick(keys(), Qt::Key_Tab);
      ASSERT_EQ(focused(), b);
      launched.clear();
      QTest::keyClick(b, Qt::Key_Return);
      EXPECT_EQ(launched, QStringList{QString::fromLatin1(button.windowClass)}) << button.button;
    }
    EXPECT_TRUE(reached.count("bt_Close"));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LaptopMainWindow, ::testing::Values("laptop", "taskbar", "short"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
