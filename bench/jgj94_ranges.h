#pragma once
// The ranges the JGJ 94 socket calculators (socket resistance, net capacity,
// split resistance) are timed at: 100 diameters x 10 depths x 333 strengths
// x 2 grades x 3 processes = 1,998,000 combinations.
#include "bench/optimisation_run.h"

namespace vk::bench {

template <class Calculator>
void Jgj94TwoMillionRanges(Calculator& f) {
  SetRange(f, 0, "1000", "1990", "10");
  SetRange(f, 1, "1.0d", "1.9d", "0.1d");
  SetRange(f, 2, "10", "342", "1");
  SetRange(f, 3, "C25", "C30", "5");
  SetRange(f, 4, "1", "3", "1");
}

}  // namespace vk::bench
