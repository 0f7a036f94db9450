#pragma once
// Socket resistance calculator of the Chongqing pile code DBJ 50-200-2014:
// circular, elliptical, rectangular and square piles by rock strength or by
// tip bearing capacity, without soil side resistance; with its optimisation page.
#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_columns.h"
#include "calc/cq_pile/cq_pile_form.h"

namespace vk::cq_pile {

class TZKW_FRM_CQZJ1 : public DeclaredColumnsRun<TZKW_FRM_CQZJ1, CqPileForm> {
  friend DeclaredColumnsRun<TZKW_FRM_CQZJ1, CqPileForm>;

 public:
  TZKW_FRM_CQZJ1();

 private:
  static const ResultColumns<TZKW_FRM_CQZJ1>& resultColumns();

 public:
  // The optimisation page: its rows, loops, columns and files for this calculator.
  static OptimisationDescription optimisationDescription(TZKW_FRM_CQZJ1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::cq_pile

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using cq_pile::TZKW_FRM_CQZJ1;
}  // namespace vk
