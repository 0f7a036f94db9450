/*
 * Declares the Qt window of the TZKW_FRM_GKZJ1 calculator; it keeps its Designer form in ui_, and
 * calculator() casts form() back to that calculator.
 */
#pragma once
#include "calc/common/ui/calculator_window.h"
#include "calc/jts167/gkzj1.h"

namespace Ui {
class TZKW_FRM_GKZJ1;
}

namespace vk::ui {

// The port pile code calculator's window.
class TZKW_FRM_GKZJ1 : public CalculatorWindow {
  Q_OBJECT
 public:
  TZKW_FRM_GKZJ1();
  ~TZKW_FRM_GKZJ1() override;
  vk::TZKW_FRM_GKZJ1& calculator() const { return static_cast<vk::TZKW_FRM_GKZJ1&>(form()); }

 private:
  std::unique_ptr<Ui::TZKW_FRM_GKZJ1> ui_;
};

}  // namespace vk::ui
