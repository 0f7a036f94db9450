// The highway bridge code calculator's optimisation page, with the
// overburden: about two million combinations over all four section types.
#include "bench/optimisation_run.h"
#include "calc/jtg3363/gqjc1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_GQJC1& f) {
  vk::bench::WideSectionSizes(f);
  SetRange(f, 6, "1.0d", "1.9d", "0.1d");   // depth
  SetRange(f, 7, "10", "75", "1");          // frk
  SetRange(f, 10, "1", "5", "1");           // grade
  SetRange(f, 11, "0.40", "0.80", "0.10");  // index
  f.youHua.Grid1_Youhuaxuanxiang.setCell(1, 12, "1");  // with the overburden
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_GQJC1>(TwoMillionRanges);

}  // namespace
