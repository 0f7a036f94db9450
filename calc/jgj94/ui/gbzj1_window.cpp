#include "calc/jgj94/ui/gbzj1_window.h"

#include "ui_TZKW_FRM_GBZJ1.h"

namespace vk::ui {

TZKW_FRM_GBZJ1::TZKW_FRM_GBZJ1()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_GBZJ1>(), kNationalBlue), ui_(new Ui::TZKW_FRM_GBZJ1) {
  ui_->setupUi(this);
  bindForm();
}

TZKW_FRM_GBZJ1::~TZKW_FRM_GBZJ1() = default;

}  // namespace vk::ui
