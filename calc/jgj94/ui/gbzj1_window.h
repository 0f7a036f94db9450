/*
 * Declares the socket resistance calculator's window, which owns its generated form and returns
 * its calculator through form().
 */
#pragma once
#include "calc/common/ui/calculator_window.h"
#include "calc/jgj94/gbzj1.h"

namespace Ui {
// Only declared, so the generated header stays out.
class TZKW_FRM_GBZJ1;
}

namespace vk::ui {

// The socket resistance calculator's window.
class TZKW_FRM_GBZJ1 : public CalculatorWindow {
  Q_OBJECT
 public:
  TZKW_FRM_GBZJ1();
  ~TZKW_FRM_GBZJ1() override;
  vk::TZKW_FRM_GBZJ1& calculator() const { return static_cast<vk::TZKW_FRM_GBZJ1&>(form()); }

 private:
  std::unique_ptr<Ui::TZKW_FRM_GBZJ1> ui_;
};

}  // namespace vk::ui
