// The application shell driven as a user would: paging, about boxes,
// launching with the open-once guard, the Instructions page and "X".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/about_box.h"
#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "app/page_dots.h"
#include "app/shell_button.h"
#include "app/shell_service.h"
#include "app/shell_style.h"
#include "app/shell_texts.h"
#include "calc/common/controls/services.h"
#include "platform/qt_shell.h"
#include "tests/support/launch_check.h"

namespace {

class RecordingOpener final : public vk::UrlOpener {
 public:
  void open(const QString& url) override { urls.append(url); }
  QStringList urls;
};

// Stands in for a calculator window; counts how many of each kind were made.
// Its "©" button asks the shell for the calculator about box, as real
// calculators do.
class DummyCalculator : public QWidget {
 public:
  explicit DummyCalculator(const QString& className) {
    setObjectName(className);
    resize(320, 560);
    copyright = new QPushButton(QStringLiteral("©"), this);
    copyright->setObjectName(QStringLiteral("cbt_CopyRight"));
    copyright->setGeometry(10, 10, 30, 30);
    connect(copyright, &QPushButton::clicked, [] { vk::platform().shell->showCalculatorAbout(); });
    ++created[className];
  }
  QPushButton* copyright;
  static inline std::map<QString, int> created;
};

// Runs what the event loop would: queued calls, then deferred deletions.
void flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
  const QPointF local(pos);
  QMouseEvent event(type, local, QPointF(w->mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void click(QWidget* w, std::optional<QPoint> at = std::nullopt) {
  ASSERT_NE(w, nullptr);
  const QPoint pos = at.value_or(w->rect().center());
  sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton);
  sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

// A press, a move and a release on `w`, as the widget under a dragging finger
// sees them (it keeps the mouse from press to release).
void drag(QWidget* w, QPoint from, QPoint to) {
  sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
  sendMouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  sendMouse(w, QEvent::MouseMove, to, Qt::LeftButton);
  sendMouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void swipe(QWidget* w, int dx) {
  const QPoint centre = w->rect().center();
  drag(w, centre - QPoint(dx / 2, 0), centre + QPoint(dx / 2, 0));
}

void wheel(QWidget* w, int delta, Qt::MouseButtons buttons = Qt::NoButton) {
  const QPointF local(w->rect().center());
  QWheelEvent event(local, QPointF(w->mapToGlobal(local.toPoint())), QPoint(), QPoint(0, delta), buttons,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

bool isShown(const QWidget* w) { return w && w->isVisible(); }

bool hasTitleBarButtons(const QWidget* w) {
  return w->windowFlags().testAnyFlags(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowSystemMenuHint);
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DummyCalculator::created.clear();
    previousPlatform = vk::installPlatform({.shell = &calculatorAbout});
    vk::registerMethodChoosers(launcher);
    // Every registered calculator, by its class name, as a stand-in.
    for (const QString& className : vk::calculatorWindowNames()) {
      launcher.registerWindow(className, [className] { return new DummyCalculator(className); });
    }
    window = std::make_unique<vk::TZKW_FRM>(launcher, opener);
    window->show();
  }

  void TearDown() override {
    launcher.closeAll();
    window.reset();
    flush();
    vk::installPlatform(previousPlatform);
  }

  template <class T = QWidget>
  T* find(const char* name) const {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  QWidget* page(int index) const {
    static const char* const kLayers[] = {"Begin_FormLayer_Mid", "HY_FormLayer_Mid",      "DB_FormLayer_Mid",
                                          "GJ_FormLayer_Mid",    "Context_FormLayer_Mid", "About_FormLayer_Mid"};
    return find(kLayers[index]);
  }

  // The page whose content layer is on show, or -1 unless exactly one is.
  int shownPage() const {
    int shown = -1;
    for (int i = 0; i < 6; ++i) {
      if (!page(i)->isVisible()) continue;
      if (shown >= 0) return -1;
      shown = i;
    }
    return shown;
  }

  // The page whose content layer holds `w`, or -1.
  int pageOf(const QWidget* w) const {
    for (int i = 0; i < 6; ++i)
      if (page(i)->isAncestorOf(w)) return i;
    return -1;
  }

  void choosePage(int index) {
    vk::PageDots* dots = window->pageDots();
    click(dots, dots->dotRect(index).center());
    flush();
  }

  bool aboutShown() const { return isShown(window->mainAboutBox()); }

  vk::Launcher launcher;
  RecordingOpener opener;
  vk::CalculatorAboutService calculatorAbout{opener};
  vk::Platform previousPlatform;
  std::unique_ptr<vk::TZKW_FRM> window;
};

// ---- main window ----

TEST_F(ShellTest, StartsOnTheHomePageWithItsFrameAndNoAboutBox) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrik(V2022)"));
  EXPECT_EQ(window->size(), QSize(400, 740));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(hasTitleBarButtons(window.get()));
  EXPECT_EQ(window->pageDots()->currentIndex(), 0);
  EXPECT_EQ(shownPage(), 0);
  EXPECT_EQ(window->mainAboutBox(), nullptr);
  EXPECT_EQ(find<QLabel>("lb_ProgVer")->text(), QStringLiteral("TWB2022 (V1.2)"));
}

struct PagingCase {
  int from;
  int forward;   // page after a forward step
  int backward;  // page after a backward step
};

class ShellPaging : public ShellTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ShellPaging, WheelAndSwipeFollowTheTable) {
  const PagingCase c = GetParam();
  struct Input {
    const char* name;
    std::function<void(QWidget*)> act;
    bool forward;
  };
  const Input inputs[] = {
      {"wheel toward the user", [](QWidget* w) { wheel(w, -120); }, true},
      {"wheel away from the user", [](QWidget* w) { wheel(w, 120); }, false},
      {"wheel delta 0", [](QWidget* w) { wheel(w, 0); }, false},
      {"left swipe", [](QWidget* w) { swipe(w, -160); }, true},
      {"right swipe", [](QWidget* w) { swipe(w, 160); }, false},
  };
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.name);
    window->pageDots()->setCurrentIndex(c.from);
    flush();
    ASSERT_EQ(shownPage(), c.from);
    input.act(page(c.from));
    flush();
    const int expected = input.forward ? c.forward : c.backward;
    EXPECT_EQ(window->currentPage(), expected);
    EXPECT_EQ(shownPage(), expected);
    EXPECT_EQ(aboutShown(), expected == 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellPaging,
                         ::testing::Values(PagingCase{0, 1, 5}, PagingCase{1, 2, 0}, PagingCase{2, 4, 1},
                                           PagingCase{3, 3, 3}, PagingCase{4, 5, 2}, PagingCase{5, 0, 4}));

TEST_F(ShellTest, WheelOverTheMatrixPagesInsteadOfScrollingIt) {
  choosePage(4);
  click(find("bt_jishutiaojian"));
  auto* matrix = find<QTableWidget>("strg_shiyongfanwei");
  ASSERT_TRUE(matrix->isVisible());

  wheel(matrix->viewport(), -120);
  EXPECT_EQ(shownPage(), 5);
  EXPECT_EQ(matrix->verticalScrollBar()->value(), 0);

  choosePage(4);
  wheel(matrix->viewport(), 120);
  EXPECT_EQ(shownPage(), 2);
  EXPECT_EQ(matrix->verticalScrollBar()->value(), 0);

  // With a mouse button held the turn belongs to the control alone.
  choosePage(4);
  wheel(matrix->viewport(), -120, Qt::LeftButton);
  EXPECT_EQ(shownPage(), 4);
  EXPECT_GT(matrix->verticalScrollBar()->value(), 0);
}

TEST_F(ShellTest, SwipeOverALaunchButtonPagesWithoutLaunching) {
  choosePage(1);
  auto* button = find("bt_HY_GBZJ");
  drag(button, {300, 29}, {120, 35});
  flush();
  EXPECT_EQ(shownPage(), 2);
  EXPECT_EQ(launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ0")), nullptr);
  EXPECT_FALSE(static_cast<QAbstractButton*>(button)->isDown());

  // Too short, or too steep, to be a swipe: the page stays.
  choosePage(1);
  drag(page(1), {200, 500}, {150, 500});
  drag(page(1), {200, 400}, {100, 550});
  EXPECT_EQ(shownPage(), 1);
  // A short drag that ends on the button is an ordinary click.
  drag(button, {200, 29}, {180, 29});
  EXPECT_NE(launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ0")), nullptr);
}

TEST_F(ShellTest, CloseButtonEndsTheProgramWithEveryWindow) {
  int ended = 0;
  QObject::connect(window.get(), &vk::TZKW_FRM::programEnded, [&ended] { ++ended; });
  choosePage(2);
  click(find("bt_DB_CQZJ"));
  QPointer<QWidget> chooser = launcher.openWindow(QStringLiteral("TZKW_FRM_CQZJ0"));
  ASSERT_NE(chooser, nullptr);
  click(chooser->findChild<QWidget*>(QStringLiteral("cbt_Gongshi2")));
  QPointer<QWidget> calculator = launcher.openWindow(QStringLiteral("TZKW_FRM_CQZJ2"));
  ASSERT_NE(calculator, nullptr);
  choosePage(5);
  calculatorAbout.showCalculatorAbout();
  ASSERT_TRUE(aboutShown());
  ASSERT_TRUE(isShown(calculatorAbout.box()));

  click(find("bt_Close"));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->mainAboutBox(), nullptr);
  EXPECT_FALSE(isShown(calculatorAbout.box()));
  EXPECT_EQ(launcher.openWindow(QStringLiteral("TZKW_FRM_CQZJ0")), nullptr);
  EXPECT_EQ(launcher.openWindow(QStringLiteral("TZKW_FRM_CQZJ2")), nullptr);
  flush();
  EXPECT_EQ(chooser, nullptr);
  EXPECT_EQ(calculator, nullptr);
}

// ---- about boxes ----

TEST_F(ShellTest, AboutPageShowsTheMainAboutBoxUntilAPressElsewhere) {
  choosePage(5);
  vk::TZKW_FRM_CopyRight* box = window->mainAboutBox();
  ASSERT_TRUE(isShown(box));
  EXPECT_TRUE(box->findChild<QWidget*>(QStringLiteral("lb_yingshi"))->isHidden());

  // A press inside the box keeps it.
  click(box->findChild<QWidget*>(QStringLiteral("lB_copyright")));
  flush();
  EXPECT_TRUE(isShown(box));

  // A press in the main window hides it, though the About page stays.
  click(find("lb2_shi2"));
  flush();
  EXPECT_FALSE(isShown(box));
  EXPECT_EQ(shownPage(), 5);
  choosePage(5);
  EXPECT_FALSE(isShown(box));

  // Only choosing the About page anew brings it back, the same box.
  choosePage(0);
  choosePage(5);
  EXPECT_EQ(window->mainAboutBox(), box);
  EXPECT_TRUE(isShown(box));
  choosePage(4);
  EXPECT_FALSE(isShown(box));
}

TEST_F(ShellTest, CalculatorAboutBoxIsSharedAndToggledByPressesOnItsButton) {
  QWidget* first = launcher.launch(QStringLiteral("TZKW_FRM_GBJC1"));
  QWidget* second = launcher.launch(QStringLiteral("TZKW_FRM_TQJC1"));
  auto* firstButton = static_cast<DummyCalculator*>(first)->copyright;
  auto* secondButton = static_cast<DummyCalculator*>(second)->copyright;

  click(firstButton);
  flush();
  vk::TZKW_CZL_FRM_CopyRight* box = calculatorAbout.box();
  ASSERT_TRUE(isShown(box));

  // Pressing "©" while the box is up counts as a press in another window.
  click(secondButton);
  flush();
  EXPECT_FALSE(isShown(box));
  click(secondButton);
  flush();
  EXPECT_TRUE(isShown(box));
  EXPECT_EQ(calculatorAbout.box(), box);

  // Closing a calculator leaves the box to the others.
  first->close();
  flush();
  box->hide();
  click(secondButton);
  flush();
  EXPECT_EQ(calculatorAbout.box(), box);
  EXPECT_TRUE(isShown(box));
}

// Escape closes an about box from the keyboard: pressed in the window that
// showed it, which keeps the keys, or in the box itself. The About page
// stays chosen.
TEST_F(ShellTest, EscapeClosesAnAboutBox) {
  QWidget* calculator = launcher.launch(QStringLiteral("TZKW_FRM_GBJC1"));
  calculator->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));
  QPushButton* copyright = static_cast<DummyCalculator*>(calculator)->copyright;
  for (bool inTheBox : {false, true}) {
    SCOPED_TRACE(inTheBox ? "Escape in the box" : "Escape in the calculator");
    click(copyright);
    flush();
    QWidget* box = calculatorAbout.box();
    ASSERT_TRUE(isShown(box));
    QTest::keyClick(inTheBox ? box : static_cast<QWidget*>(copyright), Qt::Key_Escape);
    flush();
    EXPECT_FALSE(isShown(box));
  }

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  choosePage(5);
  ASSERT_TRUE(aboutShown());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  flush();
  EXPECT_FALSE(aboutShown());
  EXPECT_EQ(shownPage(), 5);
}

// A click into another window of the program activates that window first;
// when the click is quick, the press and release are handled before the event
// loop turns again. What the click shows stays shown.
TEST_F(ShellTest, AQuickClickIntoAnotherWindowShowsItsAboutBox) {
  QWidget* calculator = launcher.launch(QStringLiteral("TZKW_FRM_GBJC1"));
  auto activate = [](QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  };
  // The About page dot clicked while the calculator is the active window
  // (the box was shown and hidden once before).
  choosePage(5);
  choosePage(0);
  ASSERT_FALSE(aboutShown());
  activate(calculator);
  window->activateWindow();
  QCoreApplication::processEvents();  // the activation arrives with the click
  ASSERT_EQ(QApplication::activeWindow(), window.get());
  vk::PageDots* dots = window->pageDots();
  click(dots, dots->dotRect(5).center());
  flush();
  EXPECT_TRUE(aboutShown());

  // The calculator's "©" clicked while the main window is the active one.
  choosePage(0);
  activate(window.get());
  calculator->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), calculator);
  click(static_cast<DummyCalculator*>(calculator)->copyright);
  flush();
  EXPECT_TRUE(isShown(calculatorAbout.box()));
}

TEST_F(ShellTest, AboutBoxesDifferInNameUpdateButtonAndPrivacyLabel) {
  choosePage(5);
  calculatorAbout.showCalculatorAbout();
  const QWidget* main = window->mainAboutBox();
  const QWidget* calc = calculatorAbout.box();
  for (const QWidget* box : {main, calc}) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("关于"));
    EXPECT_EQ(box->size(), QSize(260, 330));
    EXPECT_EQ(box->parentWidget(), nullptr);
  }
  EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("lb_mokuaiming"))->text(), QStringLiteral("Vendrik"));
  EXPECT_EQ(calc->findChild<QLabel*>(QStringLiteral("lb_mokuaiming"))->text(), QStringLiteral("嵌岩桩承载力计算"));
  EXPECT_TRUE(main->findChild<QWidget*>(QStringLiteral("cbt_update"))->isVisible());
  EXPECT_FALSE(calc->findChild<QWidget*>(QStringLiteral("cbt_update"))->isVisible());
  EXPECT_EQ(calc->findChild<QWidget*>(QStringLiteral("lb_yingshi")), nullptr);
}

TEST_F(ShellTest, AboutBoxLinksGoToTheUrlOpener) {
  choosePage(5);
  QWidget* box = window->mainAboutBox();
  const struct {
    const char* control;
    QString url;  // empty: the control opens nothing
  } cases[] = {
      {"lb_wangzhi", QString::fromLatin1(vk::links::kWebSite)},
      {"lb_lianxiUr", QStringLiteral("mailto:") + QString::fromLatin1(vk::links::kEmail)},
      {"lb_danwei", QString::fromLatin1(vk::links::kOrganisationSite)},
      {"cbt_update", QString::fromLatin1(vk::links::kDownload)},
      {"lb_yingshi", QString()},
      {"lb_wangzhilb", QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    opener.urls.clear();
    click(box->findChild<QWidget*>(QString::fromLatin1(c.control)));
    EXPECT_EQ(opener.urls, c.url.isEmpty() ? QStringList() : QStringList{c.url});
  }
}

TEST_F(ShellTest, AboutBoxLinksReactToThePointer) {
  calculatorAbout.showCalculatorAbout();
  QWidget* box = calculatorAbout.box();
  auto label = [box](const char* name) { return box->findChild<QLabel*>(QString::fromLatin1(name)); };
  auto enter = [](QLabel* l) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(l->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(l, &e);
  };
  auto leave = [](QLabel* l) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(l, &e);
  };
  auto looksHovered = [](QLabel* l) {
    return l->font().bold() && l->font().underline() &&
           l->palette().color(QPalette::WindowText) == vk::argb(vk::colors::kRed);
  };
  auto looksPlain = [](QLabel* l, quint32 color) {
    return !l->font().bold() && !l->font().underline() &&
           l->palette().color(QPalette::WindowText) == vk::argb(color);
  };

  for (const char* name : {"lb_wangzhi", "lb_lianxiUr"}) {
    SCOPED_TRACE(name);
    const QString text = label(name)->text();
    enter(label(name));
    EXPECT_TRUE(looksHovered(label(name)));
    leave(label(name));
    EXPECT_TRUE(looksPlain(label(name), vk::colors::kBlue));
    EXPECT_EQ(label(name)->text(), text);
  }

  QLabel* organisation = label("lb_danwei");
  EXPECT_EQ(organisation->text(), vk::AboutBox::organisationLine(false));
  enter(organisation);
  EXPECT_EQ(organisation->text(), QString::fromLatin1(vk::links::kOrganisationSite));
  EXPECT_TRUE(looksHovered(organisation));
  leave(organisation);
  EXPECT_EQ(organisation->text(), vk::AboutBox::organisationLine(true));
  EXPECT_TRUE(organisation->text().startsWith(QLatin1Char('(')));
  EXPECT_TRUE(looksPlain(organisation, vk::colors::kBlack));
}

// ---- launching ----

// Every launch button and every method button, walked from the program's
// tables (tests/support/launch_check.h).
class ShellLaunch : public ShellTest, public ::testing::WithParamInterface<vk::test::LaunchPath> {};

TEST_P(ShellLaunch, ButtonOpensItsWindowOnceAndAFreshOneAfterClosing) {
  const vk::test::LaunchPath& c = GetParam();
  const QString& opens = c.opens;
  QWidget* holder = window.get();
  if (!c.chooser.isEmpty()) {
    holder = launcher.launch(c.chooser);
    ASSERT_NE(holder, nullptr);
  }
  auto* button = holder->findChild<QWidget*>(c.button);
  ASSERT_NE(button, nullptr);
  if (c.chooser.isEmpty()) {
    const int shownOn = pageOf(button);
    ASSERT_GE(shownOn, 0) << "on no page";
    choosePage(shownOn);
  }
  // Visible windows of the kind: a chooser's form is named after its class
  // without the leading "T", the stand-in calculators after the class.
  const auto windowsOfKind = [&opens] {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && (w->objectName() == opens || w->objectName() == opens.mid(1))) ++count;
    }
    return count;
  };

  click(button);
  QWidget* first = launcher.openWindow(opens);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->parentWidget(), nullptr);
  EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));

  click(button);
  flush();
  EXPECT_EQ(launcher.openWindow(opens), first);
  EXPECT_EQ(windowsOfKind(), 1);

  // The window manager closes it, or its own exit button does.
  QPointer<QWidget> gone = first;
  first->close();
  EXPECT_EQ(launcher.openWindow(opens), nullptr);
  flush();
  EXPECT_EQ(gone, nullptr);

  click(button);
  QWidget* second = launcher.openWindow(opens);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(windowsOfKind(), 1);
  if (DummyCalculator::created.count(opens)) {
    EXPECT_EQ(DummyCalculator::created[opens], 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellLaunch, ::testing::ValuesIn(vk::test::EveryLaunchButton()),
                         vk::test::LaunchPathName{});

// Where `w` lies in its window, and the first of its parents up to `top` that
// cuts some of it off (nullptr when it lies whole within them all).
QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
const QWidget* parentCuttingOff(const QWidget* w, const QWidget* top) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (!inWindow(p).contains(inWindow(w))) return p;
    if (p == top) break;
  }
  return nullptr;
}

// Each launch or method button lies whole on its page (or in its chooser),
// clear of every other button there, so that each can be seen and pressed.
TEST_F(ShellTest, LaunchButtonsLieWholeOnTheirPageAndClearOfEachOther) {
  const auto at = [](const QWidget* w) { return ::testing::PrintToString(inWindow(w)); };
  for (const vk::test::LaunchPath& p : vk::test::EveryLaunchButton()) {
    SCOPED_TRACE(::testing::PrintToString(p));
    if (!p.chooser.isEmpty()) launcher.launch(p.chooser);
    QWidget* holder = p.chooser.isEmpty() ? window.get() : launcher.openWindow(p.chooser);
    ASSERT_NE(holder, nullptr);
    auto* button = holder->findChild<QAbstractButton*>(p.button);
    ASSERT_NE(button, nullptr);
    const int pageNo = pageOf(button);
    ASSERT_TRUE(!p.chooser.isEmpty() || pageNo >= 0) << "on no page";
    const QWidget* area = p.chooser.isEmpty() ? page(pageNo) : holder;
    const QWidget* cut = parentCuttingOff(button, area);
    EXPECT_TRUE(cut == nullptr) << p.button.toStdString() << " at " << at(button) << " leaves "
                            << (cut ? cut->objectName().toStdString() + " at " + at(cut) : std::string());
    for (const QAbstractButton* other : area->findChildren<QAbstractButton*>()) {
      if (other == button || other->isHidden()) continue;
      EXPECT_FALSE(inWindow(other).intersects(inWindow(button)))
          << p.button.toStdString() << " at " << at(button) << " overlaps " << other->objectName().toStdString()
          << " at " << at(other);
    }
  }
}

// A launcher page names its kind of code in a tall label down its left side
// ("行业标准", "地方标准"); every launch button of the page stands beside it,
// so one added below the last has the label lengthened with it.
TEST_F(ShellTest, EveryLaunchButtonStandsBesideItsPagesSideLabel) {
  const auto at = [](const QWidget* w) { return ::testing::PrintToString(inWindow(w)); };
  for (const vk::test::LaunchPath& p : vk::test::EveryLaunchButton()) {
    if (!p.chooser.isEmpty()) continue;
    SCOPED_TRACE(::testing::PrintToString(p));
    auto* button = window->findChild<QAbstractButton*>(p.button);
    ASSERT_NE(button, nullptr);
    const int pageNo = pageOf(button);
    ASSERT_GE(pageNo, 0);
    const QRect b = inWindow(button);
    std::string left;
    bool beside = false;
    for (const QAbstractButton* label : page(pageNo)->findChildren<QAbstractButton*>()) {
      const QRect l = inWindow(label);
      if (label->isHidden() || l.right() >= b.left()) continue;
      left += " " + label->objectName().toStdString() + " at " + at(label);
      beside = beside || (l.top() <= b.top() && l.bottom() >= b.bottom());
    }
    EXPECT_TRUE(beside) << p.button.toStdString() << " at " << at(button) << " stands beside no side label; left of it:"
                        << (left.empty() ? std::string(" nothing") : left);
  }
}

TEST_F(ShellTest, ChooserStaysOpenAndClosingItLeavesTheCalculatorOpen) {
  choosePage(1);
  click(find("bt_HY_GBZJ"));
  QWidget* chooser = launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ0"));
  ASSERT_NE(chooser, nullptr);
  click(chooser->findChild<QWidget*>(QStringLiteral("cbt_Gongshi1")));
  QWidget* calculator = launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ1"));
  ASSERT_NE(calculator, nullptr);
  EXPECT_TRUE(chooser->isVisible());

  click(chooser->findChild<QWidget*>(QStringLiteral("cbt_guanbi")));
  flush();
  EXPECT_EQ(launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ0")), nullptr);
  EXPECT_EQ(launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ1")), calculator);

  click(find("bt_HY_GBZJ"));
  QWidget* again = launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ0"));
  ASSERT_NE(again, nullptr);
  click(again->findChild<QWidget*>(QStringLiteral("cbt_Gongshi1")));
  EXPECT_EQ(launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ1")), calculator);
  EXPECT_EQ(DummyCalculator::created[QStringLiteral("TZKW_FRM_GBZJ1")], 1);
}

TEST_F(ShellTest, ChoosersHaveTheirFramesAndCentreOnTheScreen) {
  const struct {
    const char* windowClass;
    const char* title;
    int height;
  } cases[] = {
      {"TZKW_FRM_GBZJ0", "嵌岩桩承载力计算(JGJ94-2008)", 480},
      {"TZKW_FRM_CQZJ0", "嵌岩桩承载力计算 (DBJ50-200-2014)", 370},
      {"TZKW_FRM_GZZJ0", "嵌岩桩承载力计算(DBJ52/T088-2018)", 422},
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Every chooser a launch button opens has its frame here.
  for (const QString& opened : vk::test::EveryChooser())
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                            [&opened](const auto& c) { return opened == QLatin1String(c.windowClass); }))
        << opened.toStdString() << " has no frame to compare with";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windowClass);
    QWidget* chooser = launcher.launch(QString::fromLatin1(c.windowClass));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(chooser->size(), QSize(230, c.height));
    EXPECT_EQ(chooser->minimumSize(), chooser->maximumSize());
    EXPECT_FALSE(hasTitleBarButtons(chooser));
    // Placed before the window system adds its border, so allow for that.
    EXPECT_LE(std::abs(chooser->frameGeometry().center().x() - screen.center().x()), 3);
  }
}

TEST_F(ShellTest, AChooserStepsAsideFromTheCalculatorItOpens) {
  // A calculator opens centred, where it would cover the smaller chooser;
  // the chooser's other methods must stay within reach. Every method of
  // every chooser, with every other method of its chooser.
  const std::vector<vk::test::LaunchPath> buttons = vk::test::EveryLaunchButton();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  int methods = 0;
  for (const vk::test::LaunchPath& c : buttons) {
    if (c.chooser.isEmpty()) continue;
    SCOPED_TRACE(::testing::PrintToString(c));
    QWidget* chooser = launcher.launch(c.chooser);
    ASSERT_NE(chooser, nullptr);
    click(chooser->findChild<QWidget*>(c.button));
    flush();
    QWidget* calculator = launcher.openWindow(c.opens);
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(chooser->frameGeometry().intersects(calculator->frameGeometry()));
    EXPECT_TRUE(screen.contains(chooser->frameGeometry()));
    // The calculator itself stays where it opened, in the middle.
    EXPECT_LE(std::abs(calculator->frameGeometry().center().x() - screen.center().x()), 3);

    // So each other method is there to be pressed.
    for (const vk::test::LaunchPath& other : buttons) {
      if (other.chooser != c.chooser || other.button == c.button) continue;
      auto* next = chooser->findChild<QWidget*>(other.button);
      ASSERT_NE(next, nullptr);
      const QPoint nextOnScreen = next->mapToGlobal(next->rect().center());
      EXPECT_FALSE(calculator->frameGeometry().contains(nextOnScreen)) << other.button.toStdString();
    }
    chooser->close();
    calculator->close();
    flush();
    ++methods;
  }
  EXPECT_GT(methods, 0);
}

TEST_F(ShellTest, UnregisteredWindowsAreNotLaunched) {
  vk::Launcher bare;
  EXPECT_EQ(bare.launch(QStringLiteral("TZKW_FRM_GBJC1")), nullptr);
  EXPECT_EQ(bare.openWindow(QStringLiteral("TZKW_FRM_GBJC1")), nullptr);

  vk::registerMethodChoosers(bare);
  vk::TZKW_FRM plain(bare, opener);
  const int before = static_cast<int>(QApplication::topLevelWidgets().size());
  click(plain.findChild<QWidget*>(QStringLiteral("bt_HY_GBJC")));
  EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), before);
  click(plain.findChild<QWidget*>(QStringLiteral("bt_HY_GBZJ")));
  QWidget* chooser = bare.openWindow(QStringLiteral("TZKW_FRM_GBZJ0"));
  ASSERT_NE(chooser, nullptr);
  click(chooser->findChild<QWidget*>(QStringLiteral("cbt_Gongshi1")));
  EXPECT_EQ(bare.openWindow(QStringLiteral("TZKW_FRM_GBZJ1")), nullptr);
  bare.closeAll();
}

// ---- Instructions page ----

TEST_F(ShellTest, SideButtonsShowTheirSubPage) {
  const struct {
    const char* button;
    const char* subPage;
  } cases[] = {
      {"bt_jishutiaojian", "JiShutiaoJian_Form"},
      {"bt_shiyongshuoming", "ShiYongShuoMing_Form"},
      {"bt_LiShiGuiJi", "LiShiGuiJi_Form"},
      {"bt_chengxujianjie", "ChenXujianJie_Form"},
      {"bt_chengxujianjie", "ChenXujianJie_Form"},
  };
  choosePage(4);
  EXPECT_TRUE(find("ChenXujianJie_Form")->isVisible());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    click(find(c.button));
    for (const auto& other : cases) {
      EXPECT_EQ(find(other.subPage)->isVisible(), qstrcmp(other.subPage, c.subPage) == 0) << other.subPage;
      EXPECT_EQ(find<vk::ShellButton>(other.button)->textColor(),
                vk::argb(qstrcmp(other.button, c.button) == 0 ? vk::colors::kMidnightBlue : vk::colors::kGrey));
    }
  }
  // The sub-page chosen stays while other pages are shown.
  click(find("bt_LiShiGuiJi"));
  choosePage(0);
  choosePage(4);
  EXPECT_TRUE(find("LiShiGuiJi_Form")->isVisible());
}

TEST_F(ShellTest, LegendButtonsHighlightOneAtATimeAndShowItsHelp) {
  choosePage(4);
  click(find("bt_shiyongshuoming"));
  auto* help = find<QLabel>("Label20_gongnengTXT");
  auto helpFor = [](const char* button) {
    for (const auto& h : vk::texts::kHelpButtons)
      if (qstrcmp(h.button, button) == 0) return QString::fromUtf8(h.helpText);
    return QString();
  };
  auto expectHighlighted = [&](const char* highlighted, quint32 color) {
    for (const auto& h : vk::texts::kHelpButtons) {
      auto* b = find<vk::ShellButton>(h.button);
      const bool on = qstrcmp(h.button, highlighted) == 0;
      EXPECT_EQ(b->font().bold(), on) << h.button;
      EXPECT_EQ(b->textColor(), on ? vk::argb(color) : vk::argb(vk::colors::kGrey)) << h.button;
    }
    EXPECT_EQ(help->text(), helpFor(highlighted));
  };

  expectHighlighted("cbt_JS_TXT", vk::colors::kDarkBlue);
  click(find("cbt_YH_TXT"));
  expectHighlighted("cbt_YH_TXT", vk::colors::kRed);
  click(find("cbt_JD_TXT"));
  expectHighlighted("cbt_JD_TXT", vk::colors::kDarkBlue);
  click(find("cbt_JD_TXT"));
  expectHighlighted("cbt_JD_TXT", vk::colors::kDarkBlue);
  EXPECT_TRUE(help->text().contains(QLatin1Char('\r')));
}

TEST_F(ShellTest, ReferenceGridsCannotBeEdited) {
  for (const char* name : {"strg_shiyongfanwei", "strg_lishiguiji"}) {
    SCOPED_TRACE(name);
    auto* grid = find<QTableWidget>(name);
    const QString before = grid->item(0, 1)->text();
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    EXPECT_EQ(grid->indexWidget(grid->model()->index(0, 1)), nullptr);
    EXPECT_FALSE(grid->isPersistentEditorOpen(grid->item(0, 1)));
    EXPECT_EQ(grid->item(0, 1)->text(), before);
  }
}

TEST(ShellText, CarriageReturnsBreakLinesOnScreen) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"《建筑桩基技术规范》\r (JGJ 94-2008)", "《建筑桩基技术规范》\n (JGJ 94-2008)"},
      {"侧阻端阻综合计算\r\n(单层基岩)", "侧阻端阻综合计算\n(单层基岩)"},
      {"a\r\rb\n", "a\n\nb\n"},
      {"  leading blanks stay  ", "  leading blanks stay  "},
  };
  for (const auto& c : cases) EXPECT_EQ(vk::displayText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
}

}  // namespace
