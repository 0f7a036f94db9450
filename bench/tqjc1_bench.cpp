// The railway calculator's optimisation run at the default ranges and at
// about two million combinations over all four section types.
#include "bench/optimisation_run.h"
#include "calc/tb10093/tqjc1.h"

namespace {

using vk::TZKW_FRM_TQJC1;
using vk::bench::SetRange;

// Sizes: 10 circles, 40 ellipses, 25 rectangles, 10 squares (85); every size
// with 20 depths x 100 strengths of bored piles in 3 conditions (6,000 rows)
// and 100 strengths of driven piles in 2 conditions (200 rows): 527,000 rows.
// Four times the strengths would pass the limit, so the strengths step 0.25.
void TwoMillionRanges(TZKW_FRM_TQJC1& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "500", "800", "100");     // c
  SetRange(f, 3, "2000", "2400", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 7, "10", "34.75", "0.25");   // R
  SetRange(f, 8, "1", "2", "1");           // bored and driven
  SetRange(f, 9, "1", "3", "1");           // condition
}

void BM_Tqjc1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_TQJC1>(state); }
BENCHMARK(BM_Tqjc1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Tqjc1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_TQJC1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Tqjc1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
