// Every window the program opens carries the program's icon, so the task bar
// and the window switcher show the pile, not a generic picture: the main
// window and its about box, the method choosers, every registered
// calculator, and the calculators' about box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "app/page_dots.h"
#include "app/pictures.h"
#include "app/shell_service.h"
#include "platform/qt_shell.h"
#include "platform/qt_documents.h"
#include "tests/support/fakes.h"
#include "tests/support/launch_check.h"

namespace {

class NullOpener final : public vk::UrlOpener {
 public:
  void open(const QString&) override {}
};

QImage iconImage(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32); }

class ProgramIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    store.emplace();
    fakes.emplace(vk::Platform{nullptr, &dialogs, &*store, &clock, &shell});
    vk::installProgramIcon();  // as the program's start does
    vk::registerMethodChoosers(launcher);
    vk::registerCalculatorWindows(launcher);
  }
  void TearDown() override {
    launcher.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setWindowIcon(QIcon());
    fakes.reset();
    qputenv("HOME", oldHome);
  }
  static void click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  QTemporaryDir home;
  QByteArray oldHome;
  vk::test::FakeDialogs dialogs;
  vk::test::FakeClock clock;
  NullOpener links;
  vk::CalculatorAboutService shell{links};
  std::optional<vk::QtDocumentStore> store;
  std::optional<vk::test::ScopedPlatform> fakes;
  vk::Launcher launcher;
};

TEST_F(ProgramIcon, IsDrawnInEverySizeADesktopAsksFor) {
  const QIcon icon = vk::programIcon();
  for (const int size : {16, 32, 48, 256}) {
    const QImage image = iconImage(icon, size);
    ASSERT_EQ(image.size(), QSize(size, size));
    // Not a blank square: the pile's green and the rock's purple are in it.
    bool green = false, purple = false;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const QColor c = image.pixelColor(x, y);
        green = green || (c.green() > c.red() + 40 && c.green() > c.blue() + 40);
        purple = purple || (c.red() > c.green() + 30 && c.blue() > c.green() + 30);
      }
    EXPECT_TRUE(green && purple) << size;
  }
}

TEST_F(ProgramIcon, IsTheIconOfEveryWindowTheUserOpens) {
  vk::TZKW_FRM main(launcher, links);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // Every launch button, on the page that shows it, and every method of the choosers they open.
  vk::PageDots* dots = main.pageDots();
  for (const vk::test::LaunchPath& p : vk::test::EveryLaunchButton()) {
    QWidget* holder = p.chooser.isEmpty() ? &main : launcher.openWindow(p.chooser);
    ASSERT_NE(holder, nullptr) << p.chooser.toStdString();
    auto* button = holder->findChild<QAbstractButton*>(p.button);
    ASSERT_NE(button, nullptr) << ::testing::PrintToString(p);
    if (p.chooser.isEmpty()) {
      ASSERT_GE(vk::test::ShowPageOf(main, button), 0) << ::testing::PrintToString(p);
    }
    QTest::mouseClick(button, Qt::LeftButton);
  }
  for (const QString& calculator : vk::calculatorWindowNames())
    ASSERT_NE(launcher.openWindow(calculator), nullptr)
        << calculator.toStdString() << " is on the list of calculators, but no launch or method button opens it";

  // The about boxes are pop-ups that a click elsewhere closes: each is looked
  // at while it shows.
  QList<QPointer<QWidget>> seen;
  const auto look = [&seen] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && !seen.contains(window)) seen << window;
  };
  look();
  click(launcher.openWindow(QStringLiteral("TZKW_FRM_GBZJ1")), "cbt_CopyRight");
  look();
  QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(5).center());
  QCoreApplication::processEvents();
  look();

  const QImage program = iconImage(vk::programIcon(), 32);
  for (const QPointer<QWidget>& window : seen) {
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->windowIcon().isNull()) << window->objectName().toStdString();
    EXPECT_EQ(iconImage(window->windowIcon(), 32), program) << window->objectName().toStdString();
  }
  // The main window and its about box, the choosers, every calculator, the calculators' about box.
  EXPECT_EQ(seen.size(), 1 + 1 + vk::test::EveryChooser().size() + vk::calculatorWindowNames().size() + 1);
}

}  // namespace
