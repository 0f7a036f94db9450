#pragma once
// The Qt window of a calculator: owns the plain calculator form, binds the
// Designer form's widgets to its controls, draws the background gradient and
// gives the sheets a font whose Chinese characters are two columns wide.
#include <QColor>
#include <QWidget>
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

}  // namespace vk::ui
