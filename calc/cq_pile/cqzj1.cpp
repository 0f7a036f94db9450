/*
 * Builds the socket resistance window and returns from its optimisation page.
 */
#include "calc/cq_pile/cqzj1.h"

namespace vk::cq_pile {

TZKW_FRM_CQZJ1::TZKW_FRM_CQZJ1() : DeclaredColumnsRun(SheetConfig("TZKW_FRM_CQZJ1")) {
  cbt_YHfanhui.onClick = [this] { backFromOptimisation(); };
}

}  // namespace vk::cq_pile
