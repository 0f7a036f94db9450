#pragma once
// What the round trips of the JGJ 94 pages share
// (tests/support/round_trip_check.h).
#include <string>
#include <vector>

#include "tests/support/round_trip_check.h"

namespace vk::test {

// The five circular socket ranges of the JGJ 94 windows: 2,970 combinations
// over every process, depths as multiples and strengths on quarter steps.
inline std::vector<RangeEdit> Jgj94Ranges() { return std::vector<RangeEdit>{
    {0, "1000", "2000", "100"}, {1, "0.5d", "2.5d", "0.5d"}, {2, "5.00", "65.00", "7.5"}, {3, "C25", "C60", "35"},
    {4, "1", "3", "1"}}; }

// Round diameters and strengths on odd halves, whose results fall on exact
// halves of their shown digit, every row over two values at least: depths
// as multiples with two decimals over both grades (96 combinations), then
// in millimetres with a decimal (24).
inline std::vector<RangeEdit> Jgj94RoundMultiples() { return std::vector<RangeEdit>{
    {0, "1500", "2500", "1000"}, MultipleDepths(1), {2, "17.50", "32.50", "5"}, {3, "C40", "C45", "5"},
    {4, "1", "3", "1"}}; }
inline std::vector<RangeEdit> Jgj94RoundMillimetres() { return std::vector<RangeEdit>{
    {0, "1500", "2500", "1000"}, MillimetreDepths(1), {2, "17.50", "32.50", "15"}, {3, "C40", "C40", "5"},
    {4, "1", "3", "1"}}; }

// The columns of the JGJ 94 pages with the socket coefficient ζr, up to ψc.
inline std::vector<Column> ZetaRColumns() {
  return {nullptr,
          Text("cbe_dd"),
          Text("edt_ra"),
          Text("edt_rc"),
          Text("cbe_hr"),
          Text("edt_frk"),
          Text("cbe_hnt"),
          Word("cbb_czgy", ProcessWords()),
          DepthRatio("cbe_hr", "cbe_dd"),
          Text("edt_kesair"),
          Word("cbb_czgy", PsiC())};
}

}  // namespace vk::test
