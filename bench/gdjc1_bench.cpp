// The Guangdong foundation code calculator's optimisation page: 150 section
// sizes x 20 depths x 44 strengths x (5 grades + 10 indices) = 1,980,000.
#include "bench/optimisation_run.h"
#include "calc/gd_foundation/gdjc1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GDJC1& f) {
  vk::bench::WideSectionSizes(f);
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");   // depth
  SetRange(f, 7, "10", "53", "1");          // frk
  SetRange(f, 9, "1", "5", "1");            // grades
  SetRange(f, 10, "0.10", "1.00", "0.10");  // indices
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GDJC1>(TwoMillionRanges);

}  // namespace
