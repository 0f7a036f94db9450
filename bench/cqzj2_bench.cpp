// The optimisation run of the Chongqing soil friction calculator at the
// default ranges (the negative skin friction page recomputed for every
// combination) and at about two million combinations over all four section
// types with both soil pages recomputed.
#include "bench/cq_pile_ranges.h"
#include "calc/cq_pile/cqzj2.h"

namespace {

using vk::TZKW_FRM_CQZJ2;

// The shared ranges with the side resistance page recomputed as well.
void TwoMillionRanges(TZKW_FRM_CQZJ2& f) {
  vk::bench::CqTwoMillionRanges(f);
  vk::bench::SetRange(f, 13, "1", "", "");
}

void BM_Cqzj2RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_CQZJ2>(state); }
BENCHMARK(BM_Cqzj2RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Cqzj2RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_CQZJ2>(state, TwoMillionRanges);
}
BENCHMARK(BM_Cqzj2RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
