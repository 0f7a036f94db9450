#pragma once
// The Qt window of a calculator: owns the plain calculator form, binds the
// Designer form's widgets to its controls, draws the background gradient and
// gives the sheets a font whose Chinese characters are two columns wide.
//
// A calculator needs no window class of its own: CalculatorWindowOf<C> is
// the window of calculator C, and MakeCalculatorWindow<C, Ui::C> lays its
// Designer form out on it. What only Qt can say (the gradient's colour, a
// touch on one widget) is the optional polish step.
//
// The window keeps its form's size where the screen has room for it. On a
// screen too low for it the window is as high as the screen allows and its
// pages scroll (ScreenFit), so the buttons at the bottom stay within reach.
//
// Whenever the input page (or a warning panel shown before it) comes into
// view, the keyboard focus goes to its first field, so typing fills it (to
// the field a refusal turned red, when there is one, which shows with the
// message that says why). A warning panel too low to show its heading with
// "我同意" opens at its heading and keeps the keys itself, until Tab takes
// them to the button. A page that comes into view, the optimisation page
// too, shows its top with its heading, and scrolls only as far as it must to
// show the widget that has the keys. After "计算" the page scrolls to the
// outcome: the status label and the field turned red; after a run, a
// screening, a sort or a save of the optimisation page, to its status line.
// When the focused button hides or is disabled, the focus goes to the button
// that takes its place, or else to the result rows its page shows (after a
// run), or else to the first field of its page: never on to a button beside
// it that would leave the page.
#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "calc/common/ui/binding.h"
#include "calc/common/ui/screen_fit.h"
#include "calc/common/window/calculator_form.h"


namespace vk::ui {

class CalculatorWindow : public QWidget {
  Q_OBJECT
 public:
  // Deep sky blue for the national and sector codes, dodger blue for the provincial ones.
  static constexpr QRgb kNationalBlue = 0xFF00BFFF;
  static constexpr QRgb kProvincialBlue = 0xFF1E90FF;

  CalculatorForm& form() const { return *form_; }
  FormBinding& binding() const { return *binding_; }

  // The monospace font used for the sheets: SimHei where installed, otherwise
  // a CJK monospace font whose ideographs are exactly two Latin columns wide.
  static QString sheetFontFamily();

  // Fits the window to the available area of the screen it is on (ScreenFit).
  // Runs when the window is made, when it is shown and whenever it moves to
  // another screen.
  void fitToScreen();
  // Fits the window to its screen before it first shows.
  void setVisible(bool visible) override;
  // The scroll area around the pages, once the window has needed one.
  QScrollArea* scrollArea() const { return fit_ ? fit_->scrollArea() : nullptr; }

 protected:
  CalculatorWindow(std::unique_ptr<CalculatorForm> form, QRgb gradientTop);
  ~CalculatorWindow() override;
  // Call after setupUi(this): binds the widgets and fixes the window's size.
  void bindForm();
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the keyboard focus to the first field of `page` (the first button
  // where it has no field).
  static void focusFirstField(QWidget* page);
  // Gives `field` the focus with its text selected, as Tab into it would.
  static void focusField(QWidget* field);
  // The input fields of the input page that a refusal turned red.
  std::vector<QWidget*> redFields() const;
  void pageShown(QWidget* page);
  // Scrolls to the status label named `statusLabel` after a click that wrote it.
  void showOutcome(const char* statusLabel);
  void refocusFallenButton();

  std::unique_ptr<CalculatorForm> form_;
  FormBinding* binding_ = nullptr;
  QColor top_;
  ScreenFit* fit_ = nullptr;
  std::vector<QPointer<QWidget>> focusPages_;
  QPointer<QWidget> optimisationPage_;
  // The button the focus last left, during the event now handled.
  QPointer<QWidget> leaving_;
  // The focused button that just hid, and where it was.
  QPointer<QWidget> fallenParent_;
  QRect fallenPlace_;
};

// Qt-only touches a window may need after its form is bound.
using WindowPolish = std::function<void(CalculatorWindow&)>;

// The window of calculator `Calculator` (a CalculatorForm with a default
// constructor).
template <class Calculator>
class CalculatorWindowOf final : public CalculatorWindow {
 public:
  // `setupUi` lays the Designer form out on the window.
  CalculatorWindowOf(const std::function<void(QWidget*)>& setupUi, QRgb gradientTop, const WindowPolish& polish = {})
      : CalculatorWindow(std::make_unique<Calculator>(), gradientTop) {
    setupUi(this);
    bindForm();
    if (polish) polish(*this);
  }
  Calculator& calculator() const { return static_cast<Calculator&>(form()); }
};

// A new window of `Calculator` laid out by the uic class `UiForm`.
template <class Calculator, class UiForm>
CalculatorWindowOf<Calculator>* MakeCalculatorWindow(QRgb gradientTop = CalculatorWindow::kNationalBlue,
                                                      const WindowPolish& polish = {}) {
  return new CalculatorWindowOf<Calculator>([](QWidget* w) { UiForm().setupUi(w); }, gradientTop, polish);
}

}  // namespace vk::ui
