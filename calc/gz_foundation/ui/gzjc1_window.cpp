// The TZKW_FRM_GZJC1 window: its Designer form on the calculator, under the provincial codes' darker blue.
#include "calc/common/ui/window_registry.h"
#include "calc/gz_foundation/gzjc1.h"
#include "ui_TZKW_FRM_GZJC1.h"

namespace vk::gz_foundation {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GZJC1, Ui::TZKW_FRM_GZJC1>(ui::CalculatorWindow::kProvincialBlue);
}  // namespace

}  // namespace vk::gz_foundation
