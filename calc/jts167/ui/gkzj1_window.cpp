#include "calc/jts167/ui/gkzj1_window.h"

#include "ui_TZKW_FRM_GKZJ1.h"

namespace vk::ui {

TZKW_FRM_GKZJ1::TZKW_FRM_GKZJ1()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_GKZJ1>(), kNationalBlue), ui_(new Ui::TZKW_FRM_GKZJ1) {
  ui_->setupUi(this);
  bindForm();
}

TZKW_FRM_GKZJ1::~TZKW_FRM_GKZJ1() = default;

}  // namespace vk::ui
