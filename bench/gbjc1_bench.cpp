// The national foundation code calculator's optimisation page: about two
// million combinations over all four section types and both strength modes.
#include "bench/optimisation_run.h"
#include "calc/gb50007/gbjc1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GBJC1& f) {
  vk::bench::WideSectionSizes(f);
  SetRange(f, 7, "1000", "6399", "1");      // qpa
  SetRange(f, 8, "10", "119", "1");         // frk
  SetRange(f, 11, "0.35", "1.00", "0.01");  // index
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GBJC1>(TwoMillionRanges);

}  // namespace
