// The optimisation run of the Chongqing soil friction calculator at the
// default ranges (the negative skin friction page recomputed for every
// combination) and at about two million combinations over all four section
// types with both soil pages recomputed.
#include "bench/optimisation_run.h"
#include "calc/cq_pile/cqzj2.h"

namespace {

using vk::TZKW_FRM_CQZJ2;
using vk::bench::SetRange;

// 240,000 circles, 960,000 ellipses, 600,000 rectangles and 120,000 squares.
void TwoMillionRanges(TZKW_FRM_CQZJ2& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "400", "1800", "200");    // c
  SetRange(f, 3, "2000", "2900", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 8, "10", "159", "1");        // frk
  SetRange(f, 9, "10", "159", "1");        // fuk
  SetRange(f, 11, "1", "3", "1");          // process
  SetRange(f, 13, "1", "", "");            // side resistance page as well
}

void BM_Cqzj2RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_CQZJ2>(state); }
BENCHMARK(BM_Cqzj2RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Cqzj2RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_CQZJ2>(state, TwoMillionRanges);
}
BENCHMARK(BM_Cqzj2RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
