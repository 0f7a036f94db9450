// The TZKW_FRM_CQZJ1 window: its Designer form on the calculator, under the provincial codes' darker blue.
#include "calc/common/ui/window_registry.h"
#include "calc/cq_pile/cqzj1.h"
#include "ui_TZKW_FRM_CQZJ1.h"

namespace vk::cq_pile {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_CQZJ1, Ui::TZKW_FRM_CQZJ1>(ui::CalculatorWindow::kProvincialBlue);
}  // namespace

}  // namespace vk::cq_pile
