// The port pile code calculator's optimisation page: 100 diameters x 40 depths x
// 500 strengths.
#include "bench/optimisation_run.h"
#include "calc/jts167/gkzj1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GKZJ1& f) {
  SetRange(f, 0, "1000", "1990", "10");    // d
  SetRange(f, 1, "1.0d", "4.9d", "0.1d");  // depth
  SetRange(f, 2, "10", "59.9", "0.1");     // frk
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GKZJ1>(TwoMillionRanges);

}  // namespace
