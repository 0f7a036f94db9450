// Every calculator window is reached as a user reaches it — a button of the
// main window, or a method button of the chooser one of those opens — and a
// second press finds the open window instead of opening another. The buttons
// are walked from the program's tables and the calculators from their list,
// so a calculator added to both is tested here without a line of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "calc/common/ui/calculator_window.h"
#include "calc/registry/calculators.h"
#include "tests/support/launch_check.h"

namespace {

using vk::test::LaunchPath;

// The buttons that open a calculator of the list.
std::vector<LaunchPath> CalculatorButtons() {
  std::vector<LaunchPath> paths;
  for (const LaunchPath& p : vk::test::EveryLaunchButton())
    if (vk::FindCalculator(p.opens.toStdString()) != nullptr) paths.push_back(p);
  return paths;
}

TEST(LaunchButtons, EveryCalculatorOfTheListHasOneButtonAndEveryButtonAWindow) {
  std::map<std::string, int> buttonsOf;
  for (const LaunchPath& p : vk::test::EveryLaunchButton()) {
    const bool calculator = vk::FindCalculator(p.opens.toStdString()) != nullptr;
    const bool chooser = !vk::chooserMethods(p.opens).empty();
    EXPECT_TRUE(calculator || chooser) << ::testing::PrintToString(p)
                                       << ": opens neither a calculator of the list nor a method chooser";
    ++buttonsOf[p.opens.toStdString()];
  }
  for (const vk::CalculatorEntry& c : vk::Calculators())
    EXPECT_EQ(buttonsOf[c.className], 1) << c.className << " is opened by that many buttons";
  // Each button that opens a calculator is pressed by the tests below.
  EXPECT_EQ(CalculatorButtons().size(), vk::Calculators().size());
}

class CalculatorLaunchTest : public ::testing::TestWithParam<LaunchPath> {
 protected:
  void SetUp() override {
    vk::registerMethodChoosers(launcher);
    vk::registerCalculatorWindows(launcher);
    main = std::make_unique<vk::TZKW_FRM>(launcher, links);
    main->show();
  }
  void TearDown() override {
    launcher.closeAll();
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Presses the main window's button `name` on the page that shows it.
  QAbstractButton* pressInMainWindow(const QString& name) {
    auto* button = main->findChild<QAbstractButton*>(name);
    EXPECT_NE(button, nullptr) << name.toStdString();
    if (!button) return nullptr;
    EXPECT_GE(vk::test::ShowPageOf(*main, button), 0) << name.toStdString() << " is on no page";
    QTest::mouseClick(button, Qt::LeftButton);
    return button;
  }

  vk::Launcher launcher;
  vk::test::NoLinks links;
  std::unique_ptr<vk::TZKW_FRM> main;
};

TEST_P(CalculatorLaunchTest, ItsButtonOpensTheCalculatorOnce) {
  const LaunchPath& p = GetParam();
  QAbstractButton* button = nullptr;
  if (p.chooser.isEmpty()) {
    button = pressInMainWindow(p.button);
  } else {
    ASSERT_NE(pressInMainWindow(vk::test::LaunchButtonOf(p.chooser)), nullptr);
    QWidget* chooser = launcher.openWindow(p.chooser);
    ASSERT_NE(chooser, nullptr) << "the launch button opens no " << p.chooser.toStdString();
    button = chooser->findChild<QAbstractButton*>(p.button);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), p.caption);

  // The calculator's real window, made from its form, titled as the list says.
  const vk::CalculatorEntry* entry = vk::FindCalculator(p.opens.toStdString());
  ASSERT_NE(entry, nullptr);
  QWidget* opened = launcher.openWindow(p.opens);
  ASSERT_NE(opened, nullptr);
  auto* window = dynamic_cast<vk::ui::CalculatorWindow*>(opened);
  ASSERT_NE(window, nullptr) << "not a calculator window";
  const vk::CalculatorForm& form = window->form();
  EXPECT_EQ(std::type_index(typeid(form)), entry->type);
  EXPECT_EQ(window->objectName(), p.opens);
  EXPECT_EQ(window->windowTitle(), QString::fromStdString(entry->caption));
  EXPECT_TRUE(window->isVisible());
  // A window with a warning panel opens on it.
  if (auto* warning = window->findChild<QWidget*>(QStringLiteral("AlertLayer"))) {
    EXPECT_FALSE(warning->isHidden());
  }

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(launcher.openWindow(p.opens), opened);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, CalculatorLaunchTest, ::testing::ValuesIn(CalculatorButtons()),
                         vk::test::LaunchPathName{});

// The method buttons' captions as the user reads them.
TEST(LaunchButtons, MethodButtonsCarryTheirCaptions) {
  const struct {
    const char* chooser;
    const char* button;
    const char* caption;
  } cases[] = {
      {"TZKW_FRM_CQZJ0", "cbt_Gongshi1", "不考虑土层摩阻力"},
      {"TZKW_FRM_CQZJ0", "cbt_Gongshi2", "考虑土层摩阻力"},
  };
  vk::Launcher launcher;
  vk::registerMethodChoosers(launcher);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    launcher.launch(QString::fromLatin1(c.chooser));
    QWidget* chooser = launcher.openWindow(QString::fromLatin1(c.chooser));
    ASSERT_NE(chooser, nullptr);
    auto* method = chooser->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->text(), QString::fromUtf8(c.caption));
  }
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
