#pragma once
// What the round trips of the two Chongqing pile pages share
// (tests/support/round_trip_check.h).
#include <string>
#include <vector>

#include "tests/support/round_trip_check.h"

namespace vk::test {

// The Chongqing pile pages: circles over both strength kinds (under frk
// every process), the other sections with the slope box ticked.
inline std::vector<RangeEdit> CqRanges() { return WithSections({{6, "2.0d", "3.0d", "1.0d"},
                                                       {7, "1", "2", "1"},
                                                       {8, "5.00", "45.00", "10.00"},
                                                       {9, "5.00", "45.00", "10.00"},
                                                       {10, "C25", "C30", "5"},
                                                       {11, "1", "3", "1"}}); }

// The runs against the sheets: every round section with depths as multiples
// with two decimals, then one of each with depths in millimetres with a
// decimal over both grades.
inline std::vector<RangeEdit> CqRoundMultiples() { return WithRoundSections({MultipleDepths(6),
                                                                   {7, "1", "2", "1"},
                                                                   {8, "22.50", "27.50", "5.00"},
                                                                   {9, "22.50", "22.50", "5.00"},
                                                                   {10, "C40", "C40", "5"},
                                                                   {11, "1", "3", "1"}}); }
inline std::vector<RangeEdit> CqRoundMillimetres() { return WithOneRoundSectionEach({MillimetreDepths(6),
                                                                           {7, "1", "2", "1"},
                                                                           {8, "22.50", "22.50", "5.00"},
                                                                           {9, "22.50", "27.50", "5.00"},
                                                                           {10, "C40", "C45", "5"},
                                                                           {11, "1", "3", "2"}}); }

inline std::vector<Column> CqColumns() {
  Source process = [](const Form& f) -> std::string {
    if (Ticked("rdb_fuk", "0", "1")(f) == "1") return "干 作 业";
    if (Named<ComboBox>(f, "cbb_jmlx").itemIndex() != 0) return "人工挖孔";
    return Word("cbb_czgy", ProcessWords())(f);
  };
  return {nullptr,
          SectionWord(),
          Text("cbe_dd"),
          SecondSize(),
          Text("edt_ra"),
          Text("edt_rc"),
          Text("cbe_hr"),
          Ticked("rdb_fuk", "1", "2"),
          IfTicked("rdb_fuk", Text("edt_fuk"), Text("edt_frk")),
          process,
          Text("edt_kesair"),
          Text("cbb_hnt")};
}

// Both Chongqing pile pages, with the slope box ticked.
struct CqRoundTrip : RoundTripDefaults {
  template <class Window>
  static void prepare(Window& f) {
    f.ckb_ystj.setChecked(true);
  }
  // The run puts the slope box back as it started: its change clears the results.
  template <class Window>
  static void afterRun(Window& f) {
    f.ckb_ystj.setChecked(false);
    f.ckb_ystj.setChecked(true);
  }
  static inline const std::vector<std::string> restoredByRun = {"ckb_ystj"};
  static inline const std::vector<RangeEdit> run = CqRanges();
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {CqRoundMultiples(), CqRoundMillimetres()};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {7, {"1", "2"}}, {9, {"干 作 业", "泥浆护壁", "后 注 浆", "人工挖孔"}}};
};

}  // namespace vk::test
