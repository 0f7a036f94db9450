// The railway code calculator's optimisation page over all four section
// types, both pile kinds and the three conditions.
#include "bench/optimisation_run.h"
#include "calc/tb10093/tqjc1.h"

namespace {

using vk::bench::SetRange;

void TwoMillionRanges(vk::TZKW_FRM_TQJC1& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "500", "800", "100");     // c
  SetRange(f, 3, "2000", "2400", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 7, "10", "34.75", "0.25");   // R
  SetRange(f, 8, "1", "2", "1");           // bored and driven
  SetRange(f, 9, "1", "3", "1");           // condition
}

const bool registered = vk::bench::RegisterOptimisation<vk::TZKW_FRM_TQJC1>(TwoMillionRanges);

}  // namespace
