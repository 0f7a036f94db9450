// The TZKW_FRM_GQJC1 window: its Designer form on the calculator, under the national codes' blue.
#include "calc/common/ui/window_registry.h"
#include "calc/jtg3363/gqjc1.h"
#include "ui_TZKW_FRM_GQJC1.h"

namespace vk::jtg3363 {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GQJC1, Ui::TZKW_FRM_GQJC1>();
}  // namespace

}  // namespace vk::jtg3363
