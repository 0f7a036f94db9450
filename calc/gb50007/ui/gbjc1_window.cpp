// The TZKW_FRM_GBJC1 window: its Designer form on the calculator, under the national codes' blue.
#include "calc/common/ui/window_registry.h"
#include "calc/gb50007/gbjc1.h"
#include "ui_TZKW_FRM_GBJC1.h"

namespace vk::gb50007 {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GBJC1, Ui::TZKW_FRM_GBJC1>();
}  // namespace

}  // namespace vk::gb50007
