#pragma once
// The buttons that open windows through the launcher, walked from the
// program's own tables (vk::everyLaunchButton) rather than listed here: a
// calculator that has its button is in every test that walks them, without a
// line of its own. And pressing them as a user does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "app/page_dots.h"
#include "app/shell_service.h"
#include "app/shell_texts.h"
#include "calc/common/ui/calculator_window.h"
#include "platform/qt_shell.h"

namespace vk {

// A button shows in a failure as what holds it, its name and what it opens.
inline void PrintTo(const LaunchPath& p, std::ostream* out) {
  *out << (p.chooser.isEmpty() ? std::string("main window") : p.chooser.toStdString()) << " "
       << p.button.toStdString() << " -> " << p.opens.toStdString();
}

}  // namespace vk

namespace vk::test {

class NoLinks final : public UrlOpener {
 public:
  void open(const QString&) override {}
};

using vk::LaunchPath;

inline std::vector<LaunchPath> EveryLaunchButton() { return everyLaunchButton(); }

// The method choosers that launch buttons open, in their order.
inline QStringList EveryChooser() {
  QStringList choosers;
  for (const LaunchPath& p : EveryLaunchButton())
    if (!p.chooser.isEmpty() && !choosers.contains(p.chooser)) choosers << p.chooser;
  return choosers;
}

// The launch button of the main window that opens `windowClass`.
inline QString LaunchButtonOf(const QString& windowClass) {
  for (const LaunchPath& p : EveryLaunchButton())
    if (p.chooser.isEmpty() && p.opens == windowClass) return p.button;
  return {};
}

// Names a test of a button after the window it opens.
struct LaunchPathName {
  std::string operator()(const ::testing::TestParamInfo<LaunchPath>& info) const {
    return info.param.opens.toStdString();
  }
};

// The page of `main` that shows `button`, found with the page dots as a user
// finds it; -1 when no page does. `main` is left on that page.
inline int ShowPageOf(TZKW_FRM& main, const QWidget* button) {
  PageDots* dots = main.pageDots();
  for (int page = 0; page < dots->count(); ++page) {
    QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(page).center());
    QCoreApplication::processEvents();
    if (button->isVisible()) return page;
  }
  return -1;
}

}  // namespace vk::test
