// The optimisation run of the national foundation code calculator at the
// default ranges and at about two million combinations over all four
// section types and both strength modes.
#include "bench/optimisation_run.h"
#include "calc/gb50007/gbjc1.h"

namespace {

using vk::bench::SetRange;

// 150 section sizes × (5,400 qpa values + 110 frk values × (3 grades + 66 indices)): 1,948,500 rows.
void TwoMillionRanges(vk::TZKW_FRM_GBJC1& f) {
  SetRange(f, 1, "1000", "1900", "100");    // d
  SetRange(f, 2, "400", "1800", "200");     // c
  SetRange(f, 3, "2000", "2900", "100");    // a
  SetRange(f, 4, "1500", "1900", "100");    // b
  SetRange(f, 5, "1000", "1900", "100");    // side
  SetRange(f, 7, "1000", "6399", "1");      // qpa
  SetRange(f, 8, "10", "119", "1");         // frk
  SetRange(f, 11, "0.35", "1.00", "0.01");  // index
}

void BM_Gbjc1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<vk::TZKW_FRM_GBJC1>(state); }
BENCHMARK(BM_Gbjc1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gbjc1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<vk::TZKW_FRM_GBJC1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gbjc1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
