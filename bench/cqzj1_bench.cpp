// The optimisation run of the Chongqing socket resistance calculator at the
// default ranges and at about two million combinations over all four section types.
#include "bench/cq_pile_ranges.h"
#include "calc/cq_pile/cqzj1.h"

namespace {

using vk::TZKW_FRM_CQZJ1;

void BM_Cqzj1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_CQZJ1>(state); }
BENCHMARK(BM_Cqzj1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Cqzj1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_CQZJ1>(state, vk::bench::CqTwoMillionRanges<TZKW_FRM_CQZJ1>);
}
BENCHMARK(BM_Cqzj1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
