#include "calc/cq_pile/cqzj1.h"

namespace vk {

TZKW_FRM_CQZJ1::TZKW_FRM_CQZJ1() : CqPileForm(SheetConfig("TZKW_FRM_CQZJ1")) {
  cbt_YHfanhui.onClick = [this] { backFromOptimisation(); };
}

void TZKW_FRM_CQZJ1::backFromOptimisation() {
  cbt_YHfanhuiClick();
  if (pileCounter == 0) {
    cbt_View.hide();
    cbt_compute.show();
    cbt_compute.setEnabled(true);
  } else {
    cbt_View.show();
    cbt_compute.hide();
  }
}

}  // namespace vk
