#pragma once
// What the round trips of the Guizhou socket pages share
// (tests/support/round_trip_check.h).
#include <string>
#include <vector>

#include "calc/gz_pile/socket_resistance.h"
#include "tests/support/round_trip_check.h"

namespace vk::test {

inline std::vector<std::string> GzProcesses() {
  std::vector<std::string> out;
  for (const PilingProcess& p : gz_pile::kProcessesGZ) out.emplace_back(p.tableWord);
  return out;
}

// Round sizes and strengths on odd halves with depths as multiples with two
// decimals, under the two integrity grades of whole rock (fractured rock
// takes a socket of an ellipse's length), then `rest`.
inline std::vector<RangeEdit> GzSocketRoundMultiples(const std::vector<RangeEdit>& rest) {
  return Joined(WithRoundSections({MultipleDepths(6),
                                   {7, "22.50", "27.50", "5.00"},
                                   {8, "1", "1", "1"},
                                   {9, "1", "2", "1"},
                                   {10, "0.45", "0.45", "0.30"},
                                   {11, "C40", "C40", "5"}}),
                rest);
}

// One round section of each type with depths in millimetres with a decimal,
// under both integrity bases and both grades, then `rest`.
inline std::vector<RangeEdit> GzSocketRoundMillimetres(const std::vector<RangeEdit>& rest) {
  return Joined(WithOneRoundSectionEach({MillimetreDepths(6),
                                         {7, "22.50", "22.50", "5.00"},
                                         {8, "1", "2", "1"},
                                         {9, "1", "3", "2"},
                                         {10, "0.45", "0.75", "0.30"},
                                         {11, "C40", "C45", "5"}}),
                rest);
}

// The ranges the Guizhou socket pages share, from the section sizes to the
// concrete grade, then `rest`.
inline std::vector<RangeEdit> GzSocketRanges(const std::vector<RangeEdit>& rest) {
  return Joined(WithSections({{6, "1.5d", "2.5d", "1.0d"},
                              {7, "35.00", "45.00", "10.00"},
                              {8, "1", "2", "1"},
                              {9, "1", "3", "1"},
                              {10, "0.46", "0.66", "0.20"},
                              {11, "C25", "C25", "5"}}),
                rest);
}

inline std::vector<Column> GzSocketColumns(Column method, Column last) {
  return {nullptr,
          SectionWord(),
          Text("cbe_dd"),
          SecondSize(),
          Text("edt_ra"),
          Text("edt_rc"),
          Text("cbe_hr"),
          Text("edt_frk"),
          NumberOrWord("cbe_yswzcd", "1", "2"),
          Text("cbe_yswzcd"),
          Word("cbb_czgy", GzProcesses()),
          std::move(method),
          Text("edt_ddeq"),
          Text("edt_sjbeq"),
          Text("edt_kesair"),
          Text("cbb_hnt"),
          InSheet(),
          std::move(last)};
}

}  // namespace vk::test
