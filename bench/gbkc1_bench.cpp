// The investigation standard calculator's optimisation page. Sizes: 10
// circles, 40 ellipses, 25 rectangles, 10 squares (85); every size with 20
// depths x 1,176 strengths: 1,999,200 rows.
#include "bench/optimisation_run.h"
#include "calc/jgjt72/gbkc1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GBKC1& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "500", "800", "100");     // c
  SetRange(f, 3, "2000", "2400", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 7, "5", "63.75", "0.05");    // frk
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GBKC1>(TwoMillionRanges);

}  // namespace
