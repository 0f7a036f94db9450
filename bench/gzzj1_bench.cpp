// The optimisation run of the Guizhou socket resistance calculator: at the default ranges and at
// two million combinations over all four section types.
#include "bench/optimisation_run.h"
#include "calc/gz_pile/gzzj1.h"

namespace {

using vk::TZKW_FRM_GZZJ1;
using vk::bench::SetRange;

// 16,000 combinations per section size (20 depths, 10 strengths, 3 grades
// and 7 indices, 2 concrete grades, 4 processes) over 10 circles, 50
// ellipses, 55 rectangles and 10 squares: 2,000,000 rows.
void TwoMillionRanges(TZKW_FRM_GZZJ1& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "400", "1200", "200");    // c
  SetRange(f, 3, "2000", "3000", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 7, "35", "44", "1");         // frk
  SetRange(f, 10, "0.36", "0.96", "0.1");  // integrity index
  SetRange(f, 12, "1", "4", "1");          // process
}

void BM_Gzzj1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GZZJ1>(state); }
BENCHMARK(BM_Gzzj1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gzzj1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_GZZJ1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gzzj1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
