// The optimisation run of the Guizhou research calculator: at the default
// ranges and at about two million combinations with all eight methods.
#include "bench/optimisation_run.h"
#include "calc/gz_pile/gzzj3.h"

namespace {

using vk::TZKW_FRM_GZZJ3;
using vk::bench::SetRange;

// 9,600 combinations per section size and method (12 depths, 10 strengths,
// 3 grades and 7 indices, 2 concrete grades, 4 processes) over 6 circles and,
// with 8 methods each, 12 ellipses, 6 rectangles and 6 squares: 1,900,800 rows.
void TwoMillionRanges(TZKW_FRM_GZZJ3& f) {
  SetRange(f, 1, "1000", "1500", "100");   // d
  SetRange(f, 2, "400", "600", "200");     // c
  SetRange(f, 3, "2000", "2200", "100");   // a
  SetRange(f, 4, "1500", "1600", "100");   // b
  SetRange(f, 5, "1000", "1500", "100");   // side
  SetRange(f, 6, "1.0d", "2.1d", "0.1d");  // depth
  SetRange(f, 7, "35", "44", "1");         // frk
  SetRange(f, 9, "1", "3", "1");           // integrity grade
  SetRange(f, 10, "0.36", "0.96", "0.1");  // integrity index
  SetRange(f, 12, "1", "4", "1");          // process
  SetRange(f, 13, "1", "8", "1");          // equivalent diameter method
}

void BM_Gzzj3RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GZZJ3>(state); }
BENCHMARK(BM_Gzzj3RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gzzj3RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_GZZJ3>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gzzj3RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
