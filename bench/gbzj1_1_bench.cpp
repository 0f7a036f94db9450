// The JGJ 94 net capacity calculator's optimisation page (the soil pages
// recomputed for every combination).
#include "bench/jgj94_ranges.h"
#include "calc/jgj94/gbzj1_1.h"

namespace {
const bool registered =
    vk::bench::RegisterOptimisation<vk::TZKW_FRM_GBZJ1_1>(vk::bench::Jgj94TwoMillionRanges<vk::TZKW_FRM_GBZJ1_1>);
}  // namespace
