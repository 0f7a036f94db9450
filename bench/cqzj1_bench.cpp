// The Chongqing socket resistance calculator's optimisation page.
#include "bench/cq_pile_ranges.h"
#include "calc/cq_pile/cqzj1.h"

namespace {
const bool registered =
    vk::bench::RegisterOptimisation<vk::TZKW_FRM_CQZJ1>(vk::bench::CqTwoMillionRanges<vk::TZKW_FRM_CQZJ1>);
}  // namespace
