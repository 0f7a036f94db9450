// The TZKW_FRM_GZZJ1 window: its Designer form on the calculator, under the provincial codes' darker blue.
#include "calc/common/ui/window_registry.h"
#include "calc/gz_pile/gzzj1.h"
#include "ui_TZKW_FRM_GZZJ1.h"

namespace vk::gz_pile {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GZZJ1, Ui::TZKW_FRM_GZZJ1>(ui::CalculatorWindow::kProvincialBlue);
}  // namespace

}  // namespace vk::gz_pile
