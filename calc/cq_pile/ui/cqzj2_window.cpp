// The TZKW_FRM_CQZJ2 window: its Designer form on the calculator, under the provincial codes' darker blue.
#include "calc/common/ui/window_registry.h"
#include "calc/cq_pile/cqzj2.h"
#include "ui_TZKW_FRM_CQZJ2.h"

namespace vk::cq_pile {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_CQZJ2, Ui::TZKW_FRM_CQZJ2>(ui::CalculatorWindow::kProvincialBlue);
}  // namespace

}  // namespace vk::cq_pile
