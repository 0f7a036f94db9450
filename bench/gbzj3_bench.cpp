// The JGJ 94 research calculator's optimisation page (the 21-column rock
// layer grid written for every combination): about two million
// combinations over all four section types, the equivalent diameter methods
// and both area bases.
#include "bench/optimisation_run.h"
#include "calc/jgj94/gbzj3.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GBZJ3& f) {
  vk::bench::WideSectionSizes(f);
  SetRange(f, 6, "1.0d", "1.9d", "0.1d");  // depth
  SetRange(f, 7, "35", "48", "1");         // frk
  SetRange(f, 8, "C25", "C30", "5");       // concrete grade
  SetRange(f, 9, "1", "3", "1");           // process
  SetRange(f, 10, "1", "8", "1");          // equivalent diameter method
  SetRange(f, 11, "1", "2", "1");          // area basis
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GBZJ3>(TwoMillionRanges);

}  // namespace
