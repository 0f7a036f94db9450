#pragma once
// The check every calculator window's test makes of its launch button: on
// the main window's page, two clicks open one window of the calculator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/page_dots.h"
#include "app/shell_service.h"
#include "calc/common/ui/calculator_window.h"
#include "platform/qt_shell.h"

namespace vk::test {

class NoLinks final : public UrlOpener {
 public:
  void open(const QString&) override {}
};

template <class Calculator>
void ExpectButtonOpensOnce(const char* button, const char* className, int page) {
  Launcher launcher;
  registerCalculatorWindows(launcher);
  NoLinks links;
  TZKW_FRM main(launcher, links);
  main.show();
  PageDots* dots = main.pageDots();
  QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(page).center());
  QCoreApplication::processEvents();
  auto* launch = main.findChild<QWidget*>(QString::fromUtf8(button));
  ASSERT_NE(launch, nullptr) << button;
  QTest::mouseClick(launch, Qt::LeftButton);
  QWidget* first = launcher.openWindow(QString::fromUtf8(className));
  ASSERT_NE(dynamic_cast<ui::CalculatorWindowOf<Calculator>*>(first), nullptr) << className;
  QTest::mouseClick(launch, Qt::LeftButton);
  EXPECT_EQ(launcher.openWindow(QString::fromUtf8(className)), first);
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vk::test
