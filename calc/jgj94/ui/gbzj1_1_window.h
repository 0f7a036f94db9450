#pragma once
#include "calc/common/ui/calculator_window.h"
#include "calc/jgj94/gbzj1_1.h"

namespace Ui {
class TZKW_FRM_GBZJ1_1;
}

namespace vk::ui {

// The net capacity calculator's window, with its two soil pages.
class TZKW_FRM_GBZJ1_1 : public CalculatorWindow {
  Q_OBJECT
 public:
  TZKW_FRM_GBZJ1_1();
  ~TZKW_FRM_GBZJ1_1() override;
  vk::TZKW_FRM_GBZJ1_1& calculator() const { return static_cast<vk::TZKW_FRM_GBZJ1_1&>(form()); }

 private:
  std::unique_ptr<Ui::TZKW_FRM_GBZJ1_1> ui_;
};

}  // namespace vk::ui
