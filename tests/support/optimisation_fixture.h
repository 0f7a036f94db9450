#pragma once
// A calculator's optimisation page in the control layer, opened with "★":
// its range cells edited as the grid's editor commits them, its buttons
// pressed.
#include <gtest/gtest.h>

#include <functional>

#include "calc/common/optimisation.h"
#include "tests/support/fakes.h"

namespace vk::test {

template <class Calculator>
class OptimisationPageTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  Calculator f;
  OptimisationPage& page = f.youHua;
  Grid& ranges = page.Grid1_Youhuaxuanxiang;
  Grid& raw = page.Grid2_Youhuajieguo;
  Grid& screened = page.Grid3_Youhuasaixuan;

  void SetUp() override { run([&] { f.cbt_YouHua.click(); }); }
  void run(const std::function<void()>& event) { f.dispatch(event); }
  // Minimum and maximum (and the step when given) of range row `row`.
  void range(int row, const char* minimum, const char* maximum, const char* step = nullptr) {
    run([&] {
      ranges.setCell(1, row, minimum);
      ranges.setCell(2, row, maximum);
      if (step) ranges.setCell(3, row, step);
      ranges.onCellEdited(1, row);
    });
  }
  // The page's "计算".
  void start() { run([&] { page.cbt_YHcompute.click(); }); }
};

}  // namespace vk::test
