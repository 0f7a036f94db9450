#pragma once
// The open-once launch of a calculator window from the main window's button,
// pressed as a user presses it.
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

// Presses `button` on page `page` of the main window twice: the first press
// opens the window of `Calculator` named `className`, the second finds it open.
template <class Calculator>
void ExpectOpenedOnceFrom(const char* button, const char* className, int page = 1) {
  Launcher launcher;
  registerCalculatorWindows(launcher);
  NoLinks links;
  TZKW_FRM main(launcher, links);
  main.show();
  PageDots* dots = main.pageDots();
  QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(page).center());
  QCoreApplication::processEvents();
  auto* b = main.findChild<QWidget*>(QString::fromUtf8(button));
  ASSERT_NE(b, nullptr) << button;
  QTest::mouseClick(b, Qt::LeftButton);
  QWidget* first = launcher.openWindow(QString::fromUtf8(className));
  ASSERT_NE(dynamic_cast<ui::CalculatorWindowOf<Calculator>*>(first), nullptr) << className;
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(launcher.openWindow(QString::fromUtf8(className)), first);
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vk::test
