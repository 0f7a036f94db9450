// The optimisation run of the Guizhou layered rock calculator at the default
// ranges and at about two million combinations over all four section types,
// both weathering grades and both integrity bases.
#include "bench/optimisation_run.h"
#include "calc/gz_pile/gzzj2.h"

namespace {

using vk::TZKW_FRM_GZZJ2;
using vk::bench::SetRange;

// 150 section sizes × 20 depths × 33 strengths × 2 weathering grades × (3 grades + 7 indices) = 1,980,000.
void TwoMillionRanges(TZKW_FRM_GZZJ2& f) {
  SetRange(f, 1, "1000", "1900", "100");    // d
  SetRange(f, 2, "400", "1800", "200");     // c
  SetRange(f, 3, "2000", "2900", "100");    // a
  SetRange(f, 4, "1500", "1900", "100");    // b
  SetRange(f, 5, "1000", "1900", "100");    // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");   // depth
  SetRange(f, 7, "10", "42", "1");          // frk
  SetRange(f, 10, "1", "3", "1");           // grades
  SetRange(f, 11, "0.40", "1.00", "0.10");  // indices
}

void BM_Gzzj2RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GZZJ2>(state); }
BENCHMARK(BM_Gzzj2RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gzzj2RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_GZZJ2>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gzzj2RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
