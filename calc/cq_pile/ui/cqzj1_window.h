/*
 * Declares a window class that wraps the calculator form and owns its generated Designer form
 * through ui_.
 */
#pragma once
#include "calc/common/ui/calculator_window.h"
#include "calc/cq_pile/cqzj1.h"

namespace Ui {
class TZKW_FRM_CQZJ1;
}

namespace vk::ui {

// The Chongqing socket resistance calculator's window.
class TZKW_FRM_CQZJ1 : public CalculatorWindow {
  Q_OBJECT
 public:
  TZKW_FRM_CQZJ1();
  // Defined out of line so that ui_ can delete the forward-declared Ui type.
  ~TZKW_FRM_CQZJ1() override;
  vk::TZKW_FRM_CQZJ1& calculator() const { return static_cast<vk::TZKW_FRM_CQZJ1&>(form()); }

 private:
  std::unique_ptr<Ui::TZKW_FRM_CQZJ1> ui_;
};

}  // namespace vk::ui
