// The optimisation run of the Chongqing socket resistance calculator through
// the real path (range grid, assignments, change handlers, section and basis
// handlers, the compute handler, row append): at the default ranges and at
// about two million combinations over all four section types.
#include "bench/optimisation_run.h"
#include "calc/cq_pile/cqzj1.h"

namespace {

using vk::bench::SetRange;

// 240,000 circles, 960,000 ellipses, 600,000 rectangles and 120,000 squares.
void TwoMillionRanges(vk::OptimisationPage& p) {
  vk::bench::SectionSizeRanges(p);
  SetRange(p, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(p, 8, "10", "159", "1");        // frk
  SetRange(p, 9, "10", "159", "1");        // fuk
  SetRange(p, 11, "1", "3", "1");          // process
}

void BM_Cqzj1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<vk::TZKW_FRM_CQZJ1>(state); }
BENCHMARK(BM_Cqzj1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Cqzj1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<vk::TZKW_FRM_CQZJ1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Cqzj1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
