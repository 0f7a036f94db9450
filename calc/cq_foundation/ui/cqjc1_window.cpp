// The TZKW_FRM_CQJC1 window: its Designer form on the calculator, under the provincial codes' darker blue.
#include "calc/common/ui/window_registry.h"
#include "calc/cq_foundation/cqjc1.h"
#include "ui_TZKW_FRM_CQJC1.h"

namespace vk::cq_foundation {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_CQJC1, Ui::TZKW_FRM_CQJC1>(ui::CalculatorWindow::kProvincialBlue);
}  // namespace

}  // namespace vk::cq_foundation
