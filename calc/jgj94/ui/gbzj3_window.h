#pragma once
#include "calc/common/ui/calculator_window.h"
#include "calc/jgj94/gbzj3.h"

namespace Ui {
class TZKW_FRM_GBZJ3;
}

namespace vk::ui {

// The research calculator's window; it opens on its warning panel.
class TZKW_FRM_GBZJ3 : public CalculatorWindow {
  Q_OBJECT
 public:
  TZKW_FRM_GBZJ3();
  ~TZKW_FRM_GBZJ3() override;
  vk::TZKW_FRM_GBZJ3& calculator() const { return static_cast<vk::TZKW_FRM_GBZJ3&>(form()); }

 private:
  std::unique_ptr<Ui::TZKW_FRM_GBZJ3> ui_;
};

}  // namespace vk::ui
