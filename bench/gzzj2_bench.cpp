// The Guizhou layered rock calculator's optimisation page: 150 section sizes
// x 20 depths x 33 strengths x 2 weathering grades x (3 grades + 7 indices)
// = 1,980,000.
#include "bench/optimisation_run.h"
#include "calc/gz_pile/gzzj2.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GZZJ2& f) {
  vk::bench::WideSectionSizes(f);
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");   // depth
  SetRange(f, 7, "10", "42", "1");          // frk
  SetRange(f, 10, "1", "3", "1");           // grades
  SetRange(f, 11, "0.40", "1.00", "0.10");  // indices
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GZZJ2>(TwoMillionRanges);

}  // namespace
