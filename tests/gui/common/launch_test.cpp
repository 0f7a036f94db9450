// Every calculator window is reached as a user reaches it — a method button
// of a code's chooser, or a button of the main window — and a second press
// finds the open window instead of opening another.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/common/ui/calculator_window.h"
#include "calc/cq_foundation/cqjc1.h"
#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/gb50007/gbjc1.h"
#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_foundation/gzjc1.h"
#include "calc/gz_pile/gzzj1.h"
#include "calc/gz_pile/gzzj3.h"
#include "calc/jgj94/gbzj1_1.h"
#include "calc/jgjt72/gbkc1.h"
#include "calc/jtg3363/gqjc1.h"
#include "calc/tb10093/tqjc1.h"
#include "tests/support/launch_check.h"

namespace {

template <class Calculator>
bool IsWindowOf(QWidget* window) {
  return dynamic_cast<vk::ui::CalculatorWindowOf<Calculator>*>(window) != nullptr;
}

struct ChooserCase {
  const char* chooser;
  const char* button;
  const char* caption;  // the button's words, where a test holds them
  const char* calculator;
  bool (*isWindow)(QWidget*);
  const char* shownLayer;  // a layer the window opens on, if any
};

class ChooserLaunchTest : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(ChooserLaunchTest, AMethodButtonOpensItsCalculatorOnce) {
  const ChooserCase& c = GetParam();
  vk::Launcher launcher;
  vk::registerMethodChoosers(launcher);
  vk::registerCalculatorWindows(launcher);
  QWidget* chooser = launcher.launch(c.chooser);
  ASSERT_NE(chooser, nullptr);
  auto* method = chooser->findChild<QPushButton*>(c.button);
  ASSERT_NE(method, nullptr);
  if (c.caption) {
    EXPECT_EQ(method->text(), QString::fromUtf8(c.caption));
  }
  QTest::mouseClick(method, Qt::LeftButton);
  QWidget* calc = launcher.openWindow(c.calculator);
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(c.isWindow(calc));
  if (c.shownLayer) {
    EXPECT_FALSE(calc->findChild<QWidget*>(c.shownLayer)->isHidden());
  }
  QTest::mouseClick(method, Qt::LeftButton);
  EXPECT_EQ(launcher.openWindow(c.calculator), calc);
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, ChooserLaunchTest,
    ::testing::Values(
        ChooserCase{"TZKW_FRM_CQZJ0", "cbt_Gongshi1", "不考虑土层摩阻力", "TZKW_FRM_CQZJ1",
                    &IsWindowOf<vk::TZKW_FRM_CQZJ1>, nullptr},
        ChooserCase{"TZKW_FRM_CQZJ0", "cbt_Gongshi2", "考虑土层摩阻力", "TZKW_FRM_CQZJ2",
                    &IsWindowOf<vk::TZKW_FRM_CQZJ2>, nullptr},
        ChooserCase{"TZKW_FRM_GZZJ0", "cbt_Gongshi1", nullptr, "TZKW_FRM_GZZJ1", &IsWindowOf<vk::TZKW_FRM_GZZJ1>,
                    nullptr},
        ChooserCase{"TZKW_FRM_GZZJ0", "cbt_Gongshi3", nullptr, "TZKW_FRM_GZZJ3", &IsWindowOf<vk::TZKW_FRM_GZZJ3>,
                    "AlertLayer"},
        ChooserCase{"TZKW_FRM_GBZJ0", "cbt_Gongshi1_1", nullptr, "TZKW_FRM_GBZJ1_1",
                    &IsWindowOf<vk::TZKW_FRM_GBZJ1_1>, nullptr}),
    [](const auto& p) { return std::string(p.param.calculator); });

struct MainButtonCase {
  const char* button;
  const char* calculator;
  int page;  // the main window's page that shows the button
  void (*expectOpenedOnce)(const char*, const char*, int);
};

class MainWindowLaunchTest : public ::testing::TestWithParam<MainButtonCase> {};

TEST_P(MainWindowLaunchTest, AMainWindowButtonOpensItsCalculatorOnce) {
  const MainButtonCase& c = GetParam();
  c.expectOpenedOnce(c.button, c.calculator, c.page);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowLaunchTest,
    ::testing::Values(
        MainButtonCase{"bt_DB_GZJC", "TZKW_FRM_GZJC1", 2, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_GZJC1>},
        MainButtonCase{"bt_HY_TQJC", "TZKW_FRM_TQJC1", 1, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_TQJC1>},
        MainButtonCase{"bt_DB_CQJC", "TZKW_FRM_CQJC1", 2, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_CQJC1>},
        MainButtonCase{"bt_HY_GBJC", "TZKW_FRM_GBJC1", 1, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_GBJC1>},
        MainButtonCase{"bt_HY_GQJC", "TZKW_FRM_GQJC1", 1, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_GQJC1>},
        MainButtonCase{"bt_DB_GDJC", "TZKW_FRM_GDJC1", 2, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_GDJC1>},
        MainButtonCase{"bt_HY_GBKC", "TZKW_FRM_GBKC1", 1, &vk::test::ExpectOpenedOnceFrom<vk::TZKW_FRM_GBKC1>}),
    [](const auto& p) { return std::string(p.param.calculator); });

}  // namespace
