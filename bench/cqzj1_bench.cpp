// The optimisation run of the Chongqing socket resistance calculator at the
// default ranges and at about two million combinations over all four section types.
#include "bench/optimisation_run.h"
#include "calc/cq_pile/cqzj1.h"

namespace {

using vk::TZKW_FRM_CQZJ1;
using vk::bench::SetRange;

// 240,000 circles, 960,000 ellipses, 600,000 rectangles and 120,000 squares.
void TwoMillionRanges(TZKW_FRM_CQZJ1& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "400", "1800", "200");    // c
  SetRange(f, 3, "2000", "2900", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 8, "10", "159", "1");        // frk
  SetRange(f, 9, "10", "159", "1");        // fuk
  SetRange(f, 11, "1", "3", "1");          // process
}

void BM_Cqzj1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_CQZJ1>(state); }
BENCHMARK(BM_Cqzj1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Cqzj1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_CQZJ1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Cqzj1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
