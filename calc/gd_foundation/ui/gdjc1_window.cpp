// The TZKW_FRM_GDJC1 window: its Designer form on the calculator, under the provincial codes' darker blue.
#include "calc/common/ui/window_registry.h"
#include "calc/gd_foundation/gdjc1.h"
#include "ui_TZKW_FRM_GDJC1.h"

namespace vk::gd_foundation {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GDJC1, Ui::TZKW_FRM_GDJC1>(ui::CalculatorWindow::kProvincialBlue);
}  // namespace

}  // namespace vk::gd_foundation
