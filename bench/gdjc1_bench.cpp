// The optimisation run of the Guangdong foundation code calculator at the
// default ranges and at about two million combinations over all four section
// types and both integrity bases.
#include "bench/optimisation_run.h"
#include "calc/gd_foundation/gdjc1.h"

namespace {

using vk::TZKW_FRM_GDJC1;
using vk::bench::SetRange;

// 150 section sizes × 20 depths × 44 strengths × (5 grades + 10 indices) = 1,980,000.
void TwoMillionRanges(TZKW_FRM_GDJC1& f) {
  SetRange(f, 1, "1000", "1900", "100");    // d
  SetRange(f, 2, "400", "1800", "200");     // c
  SetRange(f, 3, "2000", "2900", "100");    // a
  SetRange(f, 4, "1500", "1900", "100");    // b
  SetRange(f, 5, "1000", "1900", "100");    // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");   // depth
  SetRange(f, 7, "10", "53", "1");          // frk
  SetRange(f, 9, "1", "5", "1");            // grades
  SetRange(f, 10, "0.10", "1.00", "0.10");  // indices
}

void BM_Gdjc1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GDJC1>(state); }
BENCHMARK(BM_Gdjc1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gdjc1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_GDJC1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gdjc1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
