// The highway bridge code calculator's optimisation run at the default
// ranges and at about two million combinations over all four section types,
// with the overburden soil taken in.
#include "bench/optimisation_run.h"
#include "calc/jtg3363/gqjc1.h"

namespace {

using vk::TZKW_FRM_GQJC1;
using vk::bench::SetRange;

// 150 section sizes (10 circles, 80 ellipses, 50 rectangles, 10 squares) ×
// 10 depths × 66 strengths × 2 weathering grades × (5 grades + 5 indices):
// 1,980,000 combinations.
void TwoMillionRanges(TZKW_FRM_GQJC1& f) {
  SetRange(f, 1, "1000", "1900", "100");    // d
  SetRange(f, 2, "400", "1800", "200");     // c
  SetRange(f, 3, "2000", "2900", "100");    // a
  SetRange(f, 4, "1500", "1900", "100");    // b
  SetRange(f, 5, "1000", "1900", "100");    // side
  SetRange(f, 6, "1.0d", "1.9d", "0.1d");   // depth
  SetRange(f, 7, "10", "75", "1");          // frk
  SetRange(f, 10, "1", "5", "1");           // grade
  SetRange(f, 11, "0.40", "0.80", "0.10");  // index
  f.youHua.Grid1_Youhuaxuanxiang.setCell(1, 12, "1");  // with the overburden
}

void BM_Gqjc1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GQJC1>(state); }
BENCHMARK(BM_Gqjc1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gqjc1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_GQJC1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gqjc1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
