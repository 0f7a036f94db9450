#pragma once
// A calculator's optimisation page in the control layer, opened with "★":
// its range cells edited as the grid's editor commits them, its buttons
// pressed, its headers and rows clicked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

  void SetUp() override { click(f.cbt_YouHua); }
  void run(const std::function<void()>& event) { f.dispatch(event); }
  void click(Button& b) { f.dispatch([&] { b.click(); }); }

  // One cell of grid `g` edited as the view commits a user's edit.
  void edit(Grid& g, int row, int col, const std::string& text) {
    f.dispatch([&] {
      g.setCell(col, row, text);
      if (g.onCellEdited) g.onCellEdited(col, row);
    });
  }
  void edit(int row, int col, const std::string& text) { edit(ranges, row, col, text); }
  // Minimum, maximum and step of range row `row`, one committed edit each.
  void setRange(int row, const char* lo, const char* hi, const char* step) {
    edit(row, 1, lo);
    edit(row, 2, hi);
    edit(row, 3, step);
  }
  // Minimum and maximum (and the step when given) of range row `row` in one commit.
  void range(int row, const char* minimum, const char* maximum = nullptr, const char* step = nullptr) {
    run([&] {
      ranges.setCell(1, row, minimum);
      if (maximum) ranges.setCell(2, row, maximum);
      if (step) ranges.setCell(3, row, step);
      ranges.onCellEdited(1, row);
    });
  }

  // The page's "计算".
  void run() { click(page.cbt_YHcompute); }
  void start() { run(); }
  void header(Grid& g, int column) { f.dispatch([&] { g.onHeaderClick(column); }); }
  void doubleClick(Grid& g, int row, int column = 0) { f.dispatch([&] { g.onCellDblClick(column, row); }); }

  static std::vector<std::string> columnOf(const Grid& g, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
  }
  std::string message() const { return f.lb_YHxingxi.text(); }
};

}  // namespace vk::test
