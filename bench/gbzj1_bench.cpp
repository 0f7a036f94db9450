// The JGJ 94 socket resistance calculator's optimisation page.
#include "bench/jgj94_ranges.h"
#include "calc/jgj94/gbzj1.h"

namespace {
const bool registered =
    vk::bench::RegisterOptimisation<vk::TZKW_FRM_GBZJ1>(vk::bench::Jgj94TwoMillionRanges<vk::TZKW_FRM_GBZJ1>);
}  // namespace
