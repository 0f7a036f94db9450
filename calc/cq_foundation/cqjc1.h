#pragma once
// Calculator of the Chongqing building foundation code DBJ 50-047-2016:
// circular piles by rock strength (ζr of JGJ 94, K = 2), or circular,
// elliptical and rectangular piles by the tip bearing capacity fuk with the
// embedment capacity factor (K = 3); shaft strength Rc. No optimisation page.
#include "calc/common/bases/chongqing_form.h"

namespace vk::cq_foundation {

class TZKW_FRM_CQJC1 : public ChongqingSocketForm {
 public:
  static constexpr DesignCode kCode{"建筑地基基础设计规范", "DBJ 50-047-2016", "DBJ50-047-2016"};

  TZKW_FRM_CQJC1();

  // Strength mode and section type setup.
  void rdb_frkChange();
  void rdb_fukChange();
  void cbt_computeClick() override;

 private:
  void sectionTypeChanged(int item) override;
  void applyRockMode();
  void applyTipMode();
  // Empties the process list and fills it anew with the mode's processes.
  void refillProcesses();
};

}  // namespace vk::cq_foundation

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using cq_foundation::TZKW_FRM_CQJC1;
}  // namespace vk
