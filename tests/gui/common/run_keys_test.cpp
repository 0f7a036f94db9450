// A run of the optimisation page started from the keyboard, in every window
// that has the page: "计算" is disabled as the run ends, and the keys stay on
// the page with the run's rows. A second Return, pressed to run again or
// because the run seemed slow, leaves the page where it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "tests/support/registered_window_fixture.h"

namespace {

using RunKeysTest = vk::test::RegisteredWindowTest;

QWidget* focused() { return QApplication::focusWidget(); }

TEST_P(RunKeysTest, TwoReturnsOnComputeLeaveTheKeysOnThePageWithTheRows) {
  auto* star = window->findChild<QPushButton*>("cbt_YouHua");
  if (!star || !star->isVisible()) GTEST_SKIP() << "no optimisation page";
  QTest::mouseClick(star, Qt::LeftButton);
  auto* page = window->findChild<QWidget*>("YouHuaFormLayer");
  auto* run = window->findChild<QPushButton*>("cbt_YHcompute");
  auto* back = window->findChild<QPushButton*>("cbt_YHfanhui");
  auto* status = window->findChild<QLabel*>("lb_YHxingxi");
  auto* rows = window->findChild<QTableView*>("Grid2_Youhuajieguo");
  ASSERT_TRUE(page && run && back && status && rows);
  ASSERT_TRUE(page->isVisible());
  ASSERT_EQ(back->text(), QStringLiteral("返回"));

  // Shift+Tab from the ranges, where the page puts the keys, back to "计算".
  for (int press = 0; press < 60 && focused() && focused() != run; ++press)
    QTest::keyClick(focused(), Qt::Key_Backtab);
  ASSERT_EQ(focused(), run);
  QTest::keyClick(run, Qt::Key_Return);
  ASSERT_TRUE(status->text().startsWith(QStringLiteral("计算完成，桩数："))) << status->text().toStdString();
  const QString ended = status->text();
  EXPECT_FALSE(run->isEnabled());

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press == 1 ? "after the run" : "after a second Return");
    QWidget* keys = focused();
    ASSERT_NE(keys, nullptr);
    EXPECT_NE(keys, back);
    EXPECT_TRUE(page->isAncestorOf(keys)) << keys->objectName().toStdString();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>("MainFormLayer")->isVisible());
    // The run's rows, as it left them.
    EXPECT_TRUE(rows->isVisible());
    EXPECT_EQ(status->text(), ended);
    if (press == 1) QTest::keyClick(keys, Qt::Key_Return);
  }
}

VK_FOR_EVERY_REGISTERED_WINDOW(RunKeysTest);

}  // namespace
