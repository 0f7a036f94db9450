// The TZKW_FRM_GBKC1 window: its Designer form on the calculator, under the national codes' blue.
#include "calc/common/ui/window_registry.h"
#include "calc/jgjt72/gbkc1.h"
#include "ui_TZKW_FRM_GBKC1.h"

namespace vk::jgjt72 {

namespace {
const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GBKC1, Ui::TZKW_FRM_GBKC1>();
}  // namespace

}  // namespace vk::jgjt72
