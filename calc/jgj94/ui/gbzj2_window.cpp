/*
 * Builds the split resistance window on a new calculator: its Designer form is set up, then bound.
 */
#include "calc/jgj94/ui/gbzj2_window.h"

#include "ui_TZKW_FRM_GBZJ2.h"

namespace vk::ui {

TZKW_FRM_GBZJ2::TZKW_FRM_GBZJ2()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_GBZJ2>(), kNationalBlue), ui_(new Ui::TZKW_FRM_GBZJ2) {
  ui_->setupUi(this);
  bindForm();
}

TZKW_FRM_GBZJ2::~TZKW_FRM_GBZJ2() = default;

}  // namespace vk::ui
