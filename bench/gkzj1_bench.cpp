// The port pile code calculator's optimisation run at the default ranges and
// at two million combinations.
#include "bench/optimisation_run.h"
#include "calc/jts167/gkzj1.h"

namespace {

using vk::TZKW_FRM_GKZJ1;
using vk::bench::SetRange;

// 100 diameters x 40 depths x 500 strengths.
void TwoMillionRanges(TZKW_FRM_GKZJ1& f) {
  SetRange(f, 0, "1000", "1990", "10");    // d
  SetRange(f, 1, "1.0d", "4.9d", "0.1d");  // depth
  SetRange(f, 2, "10", "59.9", "0.1");     // frk
}

void BM_Gkzj1RunDefault(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GKZJ1>(state); }
BENCHMARK(BM_Gkzj1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gkzj1RunTwoMillion(benchmark::State& state) {
  vk::bench::RunOptimisation<TZKW_FRM_GKZJ1>(state, TwoMillionRanges);
}
BENCHMARK(BM_Gkzj1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
