#pragma once
// The Qt window of a calculator: owns the plain calculator form, binds the
// Designer form's widgets to its controls, draws the background gradient and
// gives the sheets a font whose Chinese characters are two columns wide.
//
// A calculator needs no window class of its own: CalculatorWindowOf<C> is
// the window of calculator C, and MakeCalculatorWindow<C, Ui::C> lays its
// Designer form out on it. What only Qt can say (the gradient's colour, a
// touch on one widget) is the optional polish step.
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

#include "calc/common/calculator_form.h"
#include "calc/common/ui/binding.h"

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

 protected:
  CalculatorWindow(std::unique_ptr<CalculatorForm> form, QRgb gradientTop);
  ~CalculatorWindow() override;
  // Call after setupUi(this): binds the widgets and fixes the window's size.
  void bindForm();
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<CalculatorForm> form_;
  FormBinding* binding_ = nullptr;
  QColor top_;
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
