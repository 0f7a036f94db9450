// The TZKW_FRM_GKZJ1 window: its Designer form on the calculator, under the national codes' blue.
#include "calc/common/ui/window_registry.h"
#include "calc/jts167/gkzj1.h"
#include "ui_TZKW_FRM_GKZJ1.h"

namespace vk::jts167 {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GKZJ1, Ui::TZKW_FRM_GKZJ1>();
}  // namespace

}  // namespace vk::jts167
