// The JGJ 94 split resistance calculator's optimisation page.
#include "bench/jgj94_ranges.h"
#include "calc/jgj94/gbzj2.h"

namespace {
const bool registered =
    vk::bench::RegisterOptimisation<vk::TZKW_FRM_GBZJ2>(vk::bench::Jgj94TwoMillionRanges<vk::TZKW_FRM_GBZJ2>);
}  // namespace
