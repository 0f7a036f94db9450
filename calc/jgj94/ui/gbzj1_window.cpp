// The TZKW_FRM_GBZJ1 window: its Designer form on the calculator, under the national codes' blue.
#include "calc/common/ui/window_registry.h"
#include "calc/jgj94/gbzj1.h"
#include "ui_TZKW_FRM_GBZJ1.h"

namespace vk::jgj94 {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GBZJ1, Ui::TZKW_FRM_GBZJ1>();
}  // namespace

}  // namespace vk::jgj94
