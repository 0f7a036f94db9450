// The TZKW_FRM_TQJC1 window: its Designer form on the calculator, under the national codes' blue.
#include "calc/common/ui/window_registry.h"
#include "calc/tb10093/tqjc1.h"
#include "ui_TZKW_FRM_TQJC1.h"

namespace vk::tb10093 {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_TQJC1, Ui::TZKW_FRM_TQJC1>();
}  // namespace

}  // namespace vk::tb10093
