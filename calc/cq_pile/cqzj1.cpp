#include "calc/cq_pile/cqzj1.h"

namespace vk {

TZKW_FRM_CQZJ1::TZKW_FRM_CQZJ1() : DeclaredColumnsRun(SheetConfig("TZKW_FRM_CQZJ1")) {
  cbt_YHfanhui.onClick = [this] { backFromOptimisation(); };
}

}  // namespace vk
