/*
 * Builds the research calculator's window on a new calculator: its Designer form is set up, then
 * bound.
 */
#include "calc/jgj94/ui/gbzj3_window.h"

#include "ui_TZKW_FRM_GBZJ3.h"

namespace vk::ui {

TZKW_FRM_GBZJ3::TZKW_FRM_GBZJ3()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_GBZJ3>(), kNationalBlue), ui_(new Ui::TZKW_FRM_GBZJ3) {
  ui_->setupUi(this);
  bindForm();
}

TZKW_FRM_GBZJ3::~TZKW_FRM_GBZJ3() = default;

}  // namespace vk::ui
