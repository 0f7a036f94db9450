/*
 * Declares the split resistance calculator's window, which owns its generated form and returns its
 * calculator through form().
 */
#pragma once
#include "calc/common/ui/calculator_window.h"
#include "calc/jgj94/gbzj2.h"

namespace Ui {
// Only declared, so the generated header stays out.
class TZKW_FRM_GBZJ2;
}

namespace vk::ui {

// The split resistance calculator's window.
class TZKW_FRM_GBZJ2 : public CalculatorWindow {
  Q_OBJECT
 public:
  TZKW_FRM_GBZJ2();
  ~TZKW_FRM_GBZJ2() override;
  vk::TZKW_FRM_GBZJ2& calculator() const { return static_cast<vk::TZKW_FRM_GBZJ2&>(form()); }

 private:
  std::unique_ptr<Ui::TZKW_FRM_GBZJ2> ui_;
};

}  // namespace vk::ui
