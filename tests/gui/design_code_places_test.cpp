// Where Qt shows a calculator's design code: the window's caption and its
// code label as the window shows them (a label only its form writes among
// them), and the launcher's button that opens it, directly or through a
// chooser of methods whose button names no code and whose caption names the
// code of the calculators it opens. Each is held to the code
// the calculator's class declares, as the sheets and files are in the core
// tests (tests/core/design_code_test.cpp); the launcher's captions, with
// their hand-set line breaks and indents, are written in its own table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/registry/calculators.h"
#include "tests/support/code_places.h"
#include "tests/support/registered_window_fixture.h"

namespace {

using vk::test::CodeShown;

// A caption as one line, its breaks shown.
std::string OneLine(QString caption) {
  caption.replace(QStringLiteral("\r\n"), QStringLiteral(" ⏎ "));
  caption.replace(QLatin1Char('\r'), QStringLiteral(" ⏎ "));
  return caption.toStdString();
}

// The caption of the method chooser `windowClass` as the launcher opens it.
std::string ChooserCaption(const QString& windowClass) {
  vk::Launcher launcher;
  vk::registerMethodChoosers(launcher);
  QWidget* chooser = launcher.launch(windowClass);
  const std::string caption = chooser ? chooser->windowTitle().toStdString() : "(no window " + windowClass.toStdString() + ")";
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return caption;
}

class DesignCodePlaces : public vk::test::RegisteredWindowTest {};

TEST_P(DesignCodePlaces, ShowTheCodeTheCalculatorsClassDeclares) {
  const vk::CalculatorEntry* entry = vk::FindCalculator(GetParam().toStdString());
  ASSERT_NE(entry, nullptr);
  const vk::test::CodePlaces places(*entry);

  places.expect("the window's caption", {window->windowTitle().toStdString()}, CodeShown::Number);
  // One label, or the title's and the number's.
  std::string label;
  for (const char* name : {"lb_guifan", "lb_guifan1", "lb_guifan2"})
    if (const auto* shown = window->findChild<QLabel*>(QString::fromLatin1(name))) label += shown->text().toStdString();
  places.expect("the code label the window shows", {label});

  const std::vector<vk::LaunchPath> buttons = vk::everyLaunchButton();
  int opening = 0;
  for (const vk::LaunchPath& button : buttons) {
    if (button.opens != GetParam()) continue;
    ++opening;
    if (button.chooser.isEmpty()) {
      places.expect("the launcher's button " + button.button.toStdString(), {OneLine(button.caption)});
      continue;
    }
    places.expect("the method button " + button.button.toStdString() + " of " + button.chooser.toStdString(),
                  {OneLine(button.caption)}, CodeShown::NoOther);
    places.expect("the caption of " + button.chooser.toStdString(), {ChooserCaption(button.chooser)},
                  CodeShown::Number);
    for (const vk::LaunchPath& main : buttons)
      if (main.chooser.isEmpty() && main.opens == button.chooser)
        places.expect("the launcher's button " + main.button.toStdString() + " to " + button.chooser.toStdString(),
                      {OneLine(main.caption)});
  }
  EXPECT_GT(opening, 0) << GetParam().toStdString() << ": no button opens it";
}

VK_FOR_EVERY_REGISTERED_WINDOW(DesignCodePlaces);

}  // namespace
