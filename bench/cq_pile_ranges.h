#pragma once
// The ranges both Chongqing pile calculators are timed at: about two million
// combinations, 240,000 circles, 960,000 ellipses, 600,000 rectangles and
// 120,000 squares.
#include "bench/optimisation_run.h"

namespace vk::bench {

template <class Calculator>
void CqTwoMillionRanges(Calculator& f) {
  WideSectionSizes(f);
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 8, "10", "159", "1");        // frk
  SetRange(f, 9, "10", "159", "1");        // fuk
  SetRange(f, 11, "1", "3", "1");          // process
}

}  // namespace vk::bench
