// The Guizhou socket calculator's optimisation page: two million
// combinations over all four section types and the processes.
#include "bench/optimisation_run.h"
#include "calc/gz_pile/gzzj1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GZZJ1& f) {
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

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GZZJ1>(TwoMillionRanges);

}  // namespace
