// A caption is written in two places: in its window's Designer form and in
// the program, which writes every bound label, button and group box from its
// control (FormBinding) and the shell's captions from its own tables as the
// window opens. A caption changed in a form alone would never show. So every
// form is laid out alone, without the program, and its texts compared with
// what its window shows as it opens: where the form gives a text, the window
// shows that text. A form may leave a text empty for the program to write.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/about_box.h"
#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/method_chooser.h"
#include "tests/support/launch_check.h"
#include "tests/support/registered_window_fixture.h"
#include "ui_shell_about_box.h"
#include "ui_shell_chooser_cqzj0.h"
#include "ui_shell_chooser_gbzj0.h"
#include "ui_shell_chooser_gzzj0.h"
#include "ui_shell_main_window.h"

namespace {

// The text a widget shows as its caption or contents: a label's, a button's
// (push, radio, tick box), a group box's title, a field's text. nullopt for
// any other widget.
std::optional<QString> ShownText(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  return std::nullopt;
}

// A form cannot hold a carriage return (uic drops it), so a line break
// compares as a break, whether the program writes CR LF, a lone CR or LF.
QString Breaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Fails once for every widget of `form` (the Designer form `formName` laid
// out alone) whose text is not what the widget of the same object name in
// `window` shows, naming the form, the widget and both texts. A text the
// form leaves empty is the program's to write (an input's first value, a
// status line, a code's reference table caption).
void ExpectTheFormsTextsShown(const std::string& formName, const QWidget& form, const QWidget& window) {
  int compared = 0;
  for (const QWidget* designed : form.findChildren<QWidget*>()) {
    const std::optional<QString> designedText = ShownText(designed);
    if (!designedText || designedText->isEmpty() || designed->objectName().isEmpty()) continue;
    const auto* shown = window.findChild<QWidget*>(designed->objectName());
    // A widget the window removes shows nothing (the calculators' about box
    // has no privacy label).
    if (shown == nullptr) continue;
    const std::optional<QString> shownText = ShownText(shown);
    ++compared;
    if (shownText && Breaks(*shownText) == Breaks(*designedText)) continue;
    ADD_FAILURE() << formName << " " << designed->objectName().toStdString() << ": the form says \""
                  << designedText->toStdString() << "\", the window shows \""
                  << shownText.value_or(QString()).toStdString() << "\"";
  }
  EXPECT_GT(compared, 0) << formName;
}

// Every calculator window as it opens, before anything is pressed (a
// research window on its warning panel).
class CalculatorFormTexts : public vk::test::RegisteredWindowTest {
 protected:
  bool passWarningPanel() const override { return false; }
};

TEST_P(CalculatorFormTexts, AreTheTextsTheWindowShowsAsItOpens) {
  const std::unique_ptr<QWidget> form = vk::calculatorFormAlone(GetParam());
  ASSERT_NE(form, nullptr);
  ExpectTheFormsTextsShown(GetParam().toStdString(), *form, *window);
}

VK_FOR_EVERY_REGISTERED_WINDOW(CalculatorFormTexts);

// The launcher's own windows, each made as the program makes it, beside its
// form laid out alone.
struct ShellWindow {
  std::string form;
  std::function<std::unique_ptr<QWidget>(vk::Launcher&, vk::UrlOpener&)> make;
  std::function<void(QWidget*)> layOut;
};

template <class Window, class UiForm>
ShellWindow Chooser(const char* windowClass) {
  return {windowClass, [](vk::Launcher& launcher, vk::UrlOpener&) { return std::make_unique<Window>(launcher); },
          [](QWidget* w) { UiForm().setupUi(w); }};
}

template <class Window>
ShellWindow AboutBoxOf(const char* name) {
  return {name, [](vk::Launcher&, vk::UrlOpener& links) { return std::make_unique<Window>(links); },
          [](QWidget* w) { Ui::AboutBox().setupUi(w); }};
}

std::vector<ShellWindow> ShellWindows() {
  return {
      {"TZKW_FRM",
       [](vk::Launcher& launcher, vk::UrlOpener& links) { return std::make_unique<vk::TZKW_FRM>(launcher, links); },
       [](QWidget* w) { Ui::TZKW_FRM().setupUi(w); }},
      Chooser<vk::TZKW_FRM_GBZJ0, Ui::TZKW_FRM_GBZJ0>("TZKW_FRM_GBZJ0"),
      Chooser<vk::TZKW_FRM_CQZJ0, Ui::TZKW_FRM_CQZJ0>("TZKW_FRM_CQZJ0"),
      Chooser<vk::TZKW_FRM_GZZJ0, Ui::TZKW_FRM_GZZJ0>("TZKW_FRM_GZZJ0"),
      AboutBoxOf<vk::TZKW_FRM_CopyRight>("TZKW_FRM_CopyRight"),
      AboutBoxOf<vk::TZKW_CZL_FRM_CopyRight>("TZKW_CZL_FRM_CopyRight"),
  };
}

TEST(ShellFormTexts, AreTheTextsEachWindowShowsAsItOpens) {
  vk::Launcher launcher;
  vk::test::NoLinks links;
  for (const ShellWindow& shell : ShellWindows()) {
    SCOPED_TRACE(shell.form);
    const std::unique_ptr<QWidget> window = shell.make(launcher, links);
    window->show();
    QWidget form;
    shell.layOut(&form);
    ExpectTheFormsTextsShown(shell.form, form, *window);
  }
}

// A window's caption names its code, which the program makes from the code
// its calculators declare; a caption in a form would be a second copy of it,
// left behind when the code changes. The calculators' forms hold none, nor
// do the choosers'.
TEST(FormCaptions, AreLeftToTheCodeTheCalculatorsDeclare) {
  for (const ShellWindow& shell : ShellWindows()) {
    if (vk::chooserMethods(QString::fromStdString(shell.form)).empty()) continue;
    QWidget form;
    shell.layOut(&form);
    EXPECT_EQ(form.windowTitle().toStdString(), "") << shell.form << "'s form holds a caption of its own";
  }
  for (const QString& name : vk::calculatorWindowNames()) {
    const std::unique_ptr<QWidget> form = vk::calculatorFormAlone(name);
    ASSERT_NE(form, nullptr) << name.toStdString();
    EXPECT_EQ(form->windowTitle().toStdString(), "") << name.toStdString() << "'s form holds a caption of its own";
  }
}

// A chooser a launch button opens is one of those compared above.
TEST(ShellFormTexts, CoverEveryChooser) {
  std::set<std::string> compared;
  for (const ShellWindow& shell : ShellWindows()) compared.insert(shell.form);
  for (const QString& chooser : vk::test::EveryChooser())
    EXPECT_TRUE(compared.count(chooser.toStdString())) << chooser.toStdString();
}

}  // namespace
