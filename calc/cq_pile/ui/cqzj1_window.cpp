#include "calc/cq_pile/ui/cqzj1_window.h"

#include "ui_TZKW_FRM_CQZJ1.h"

namespace vk::ui {

TZKW_FRM_CQZJ1::TZKW_FRM_CQZJ1()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_CQZJ1>(), kProvincialBlue), ui_(new Ui::TZKW_FRM_CQZJ1) {
  ui_->setupUi(this);
  bindForm();
}

TZKW_FRM_CQZJ1::~TZKW_FRM_CQZJ1() = default;

}  // namespace vk::ui
