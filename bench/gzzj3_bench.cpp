// The Guizhou equivalent diameter calculator's optimisation page: about two
// million combinations over the section types, processes and the eight
// equivalent diameter methods.
#include "bench/optimisation_run.h"
#include "calc/gz_pile/gzzj3.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GZZJ3& f) {
  SetRange(f, 1, "1000", "1500", "100");   // d
  SetRange(f, 2, "400", "600", "200");     // c
  SetRange(f, 3, "2000", "2200", "100");   // a
  SetRange(f, 4, "1500", "1600", "100");   // b
  SetRange(f, 5, "1000", "1500", "100");   // side
  SetRange(f, 6, "1.0d", "2.1d", "0.1d");  // depth
  SetRange(f, 7, "35", "44", "1");         // frk
  SetRange(f, 9, "1", "3", "1");           // integrity grade
  SetRange(f, 10, "0.36", "0.96", "0.1");  // integrity index
  SetRange(f, 12, "1", "4", "1");          // process
  SetRange(f, 13, "1", "8", "1");          // equivalent diameter method
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GZZJ3>(TwoMillionRanges);

}  // namespace
