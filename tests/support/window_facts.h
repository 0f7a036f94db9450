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

#include "tests/support/calculator_data.h"

namespace vk::test {

// A range row of the optimisation page, and a text that the calculation of
// the first combination refuses when typed as the row's minimum and maximum.
struct RunStop {
  const char* row;  // the start of the row's "优化项"
  const char* value;
};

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

  static constexpr const char* kRegisteredAs =
      "window facts (vk::test::WindowFacts, tests/support/window_facts.h) in its window test "
      "tests/gui/<family>/<name>_window_test.cpp: at least its form's size, and the run its calculation stops "
      "where it has an optimisation page";
};

}  // namespace vk::test
