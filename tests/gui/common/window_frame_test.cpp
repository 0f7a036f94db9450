// Every calculator window as it opens: where the keyboard focus is, how it
// fits a screen lower than its form, and Qt's own texts in Chinese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "calc/common/ui/calculator_window.h"
#include "platform/qt_dialogs.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_facts.h"

namespace {

// What a window's own form decides: its window test registers it.
using WindowCase = vk::test::WindowFacts;

// Every window's input page starts with the pile's diameter.
constexpr const char* kFirstField = "cbe_dd";

// Every window's test registers its facts, which this test and the others
// over every window read.
TEST(WindowFacts, EveryCalculatorRegistersItsOwn) { vk::test::ExpectAnEntryForEveryCalculator<WindowCase>(); }

// The text a field shows: a line edit's, or an editable list's.
QString shownText(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
  if (auto* list = qobject_cast<QComboBox*>(field)) return list->currentText();
  return {};
}

bool holdsFocus(QWidget* field) {
  QWidget* focused = QApplication::focusWidget();
  return focused && (focused == field || field->isAncestorOf(focused));
}

// The offscreen laptop screen that the tests' main sets up.
QScreen* laptopScreen() {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String("laptop")) return s;
  return nullptr;
}

class OpeningWindow : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    entry = vk::test::DataOf<WindowCase>(GetParam().toStdString());
    ASSERT_NE(entry, nullptr);
  }
  void TearDown() override {
    launcher.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Opens the window as its launch button does, on `screen` if given.
  QWidget* open(QScreen* screen = nullptr) {
    const QString name = GetParam();
    launcher.registerWindow(name, [name, screen]() -> QWidget* {
      QWidget* w = vk::createCalculatorWindow(name);
      if (w && screen) w->setScreen(screen);
      return w;
    });
    QWidget* window = launcher.launch(name);
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    return window;
  }
  template <class T = QWidget>
  T* find(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  vk::Launcher launcher;
  const WindowCase* entry = nullptr;
};

// ---- focus ----

using FocusOnOpening = OpeningWindow;

TEST_P(FocusOnOpening, TypingGoesIntoTheFirstField) {
  const WindowCase& c = *entry;
  QWidget* window = open();
  ASSERT_NE(window, nullptr);
  if (c.warningPanel) {
    // The panel asks first; the keyboard answers it.
    auto* agree = find<QPushButton>(window, "cbt_tongyi");
    ASSERT_NE(agree, nullptr);
    ASSERT_TRUE(agree->hasFocus());
    QTest::keyClick(agree, Qt::Key_Space);
    ASSERT_TRUE(find(window, "MainFormLayer")->isVisible());
  }
  QWidget* field = find(window, kFirstField);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(holdsFocus(field)) << "focus on "
                                 << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                                                 : "nothing");
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123"));
  EXPECT_EQ(shownText(field), QStringLiteral("123"));
}

VK_FOR_EVERY_REGISTERED_WINDOW(FocusOnOpening);

// ---- a screen lower than the window ----

using LowScreen = OpeningWindow;

// Turns the wheel over the window's left margin (labels, no lists) until
// `target` lies wholly in view; whether it does.
bool scrollIntoView(QWidget* window, QWidget* target) {
  const auto place = [&] { return QRect(target->mapTo(window, QPoint(0, 0)), target->size()); };
  for (int turn = 0; turn < 60 && !window->rect().contains(place()); ++turn) {
    const QPoint at(6, window->height() / 2);
    QWidget* under = window->childAt(at);
    if (!under) under = window;
    const int delta = place().top() < 0 ? 120 : -120;
    // As the window system delivers a turn: to the widget under the
    // pointer, then up through its parents until one takes it.
    for (QWidget* w = under; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      const QPointF there = w->mapFrom(window, at);
      QWheelEvent turnOfWheel(there, w->mapToGlobal(there), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
      turnOfWheel.ignore();
      QApplication::sendEvent(w, &turnOfWheel);
      if (turnOfWheel.isAccepted()) break;
    }
  }
  return window->rect().contains(place()) && window->childAt(place().center()) == target;
}

TEST_P(LowScreen, TheWindowFitsAndItsButtonsCanBeReached) {
  const WindowCase& c = *entry;
  QScreen* laptop = laptopScreen();
  if (!laptop) GTEST_SKIP() << "needs the laptop screen of the offscreen desktop";
  QWidget* window = open(laptop);
  ASSERT_NE(window, nullptr);
  const QRect area = laptop->availableGeometry();
  ASSERT_LT(area.height(), 740);
  EXPECT_TRUE(area.contains(window->frameGeometry())) << GetParam().toStdString();
  const int frame = window->frameGeometry().height() - window->height();
  if (c.form.height() + frame <= area.height()) {
    EXPECT_EQ(window->size(), c.form);
  } else {
    EXPECT_LT(window->height(), c.form.height());
    // The pages keep their form's width; the scroll bar comes beside them.
    EXPECT_GT(window->width(), c.form.width());
  }
  if (c.warningPanel) {
    auto* agree = find<QPushButton>(window, "cbt_tongyi");
    ASSERT_TRUE(scrollIntoView(window, agree));
    QTest::mouseClick(agree, Qt::LeftButton);
  }
  auto* compute = find<QPushButton>(window, "cbt_compute");
  auto* exit = find<QPushButton>(window, "cbt_tuichu");
  ASSERT_TRUE(compute && exit);
  EXPECT_TRUE(scrollIntoView(window, compute));
  ASSERT_TRUE(scrollIntoView(window, exit));
  QTest::mouseClick(exit, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(launcher.openWindow(GetParam()), nullptr);
}

VK_FOR_EVERY_REGISTERED_WINDOW(LowScreen);

// ---- Qt's own texts ----

TEST(QtTexts, EditMenuAndErrorBoxSpeakChinese) {
  vk::Launcher launcher;
  vk::registerCalculatorWindows(launcher);
  QWidget* window = launcher.launch(QStringLiteral("TZKW_FRM_GBZJ1"));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* field = window->findChild<QLineEdit*>(QStringLiteral("edt_frk"));
  ASSERT_NE(field, nullptr);

  // A right click on a field opens its edit menu.
  const QPoint at = field->rect().center();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
  QApplication::sendEvent(field, &rightClick);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items << a->text();
  menu->close();
  ASSERT_GE(items.size(), 4);
  EXPECT_TRUE(items[0].startsWith(QStringLiteral("撤消"))) << qPrintable(items.join(QLatin1Char('|')));
  EXPECT_FALSE(items.join(QLatin1Char('|')).contains(QLatin1String("Copy")));

  // The error box's button, read while the box waits for it.
  QString button;
  QTimer::singleShot(0, [&button] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (!box->buttons().isEmpty()) button = box->buttons().first()->text();
      box->accept();
    }
  });
  vk::QtDialogService().showError("桩身直径数据有错");
  EXPECT_EQ(button, QStringLiteral("确定"));

  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
