// The Chongqing soil friction calculator's optimisation page (the negative
// skin friction page recomputed for every combination), at the shared
// Chongqing ranges with the side resistance page recomputed as well.
#include "bench/cq_pile_ranges.h"
#include "calc/cq_pile/cqzj2.h"

namespace {

void TwoMillionRanges(vk::TZKW_FRM_CQZJ2& f) {
  vk::bench::CqTwoMillionRanges(f);
  vk::bench::SetRange(f, 13, "1", "", "");
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_CQZJ2>(TwoMillionRanges);

}  // namespace
