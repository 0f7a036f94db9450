#pragma once
// What the tests over every calculator window need to know of a window that
// the window cannot tell them itself. Each window's own test
// (tests/gui/<family>/<name>_window_test.cpp) registers its facts, and a
// calculator of the list without them fails those tests, naming it:
//
//   const vk::test::Registered<vk::test::WindowFacts> kFacts{
//       "TZKW_FRM_GBZJ1", {.form = {331, 621}, .popupClosedByRefusal = true, .stop = vk::test::RunStop{"岩石强度", "0"}}};
#include <QSize>
#include <optional>
#include <vector>

#include "tests/support/calculator_data.h"

namespace vk::test {

// A range row of the optimisation page, and a text that the calculation of
// the first combination refuses when typed as the row's minimum and maximum.
struct RunStop {
  const char* row;  // the start of the row's "优化项"
  const char* value;
};

// A grid users type into, and how a user gets to it (grid_tab_test.cpp).
struct GridCase {
  const char* grid;
  std::vector<const char*> opens;   // clicked in turn to show its page
  std::vector<const char*> closes;  // clicked in turn to go back to the input page
  const char* before;               // where Shift+Tab goes from its first cell
  const char* after;                // where Tab goes from its last cell
};

// The optimisation page's range grid: before it, Shift+Tab wraps round the
// page to its last button; after it comes the result table.
inline const GridCase kRanges{"Grid1_Youhuaxuanxiang", {"cbt_YouHua"}, {}, "cbt_YHfanhui", "Grid2_Youhuajieguo"};
// The soil pages: the layer grid lies between the layer count and the
// button that widens the page.
inline const GridCase kSideSoil{"Grid1_Zhengmozhulijisuan",
                         {"ckb_zhengmozhuli", "cbt_zhengmozhuli"},
                         {"cbt_Zmzlfanhui"},
                         "cbb_ZhengTuchengshu",
                         "cbt_ZhengZhankai"};
inline const GridCase kNegativeSoil{"Grid1_Fumozhulijisuan",
                             {"ckb_fumozhuli", "cbt_fumozhuli"},
                             {"cbt_Fmzlfanhui"},
                             "edt_Zhuangdingbiaogao",
                             "cbt_fmzlzhankai"};
// The rock layer grids come after the tick boxes and the button that widens
// them, and before the results.
inline const GridCase kLayeredRock{"StringGrid_QB2", {}, {}, "ckb_ruanzhiyan", "edt_Quk"};

struct WindowFacts {
  // The size its form is laid out for (window_frame_test.cpp).
  QSize form;
  // It opens on the warning panel before the input page (window_frame_test.cpp).
  bool warningPanel = false;
  // Its calculation closes the display precision pop-up before its checks,
  // so that a refusal closes it too (precision_popup_test.cpp).
  bool popupClosedByRefusal = false;
  // With an optimisation page: a run that its calculation stops
  // (run_stopped_test.cpp); none without a page.
  std::optional<RunStop> stop = std::nullopt;
  // Its text sheet's memo, by its own layout, leaves less room beside its
  // vertical scroll bar than its widest value line needs at the default
  // size; without the scroll bar the line fits (sheet_and_grid_text_test.cpp).
  bool memoNarrowerThanItsLines = false;
  // Every grid of the window that the user types into (grid_tab_test.cpp).
  std::vector<GridCase> grids = {};

  static constexpr const char* kRegisteredAs =
      "window facts (vk::test::WindowFacts, tests/support/window_facts.h) in its window test "
      "tests/gui/<family>/<name>_window_test.cpp: at least its form's size, and the run its calculation stops "
      "where it has an optimisation page";
};

}  // namespace vk::test
