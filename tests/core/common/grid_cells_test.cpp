// Writing and reading several cells of a grid row at once, and the numbers
// the cells read as.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <cmath>

#include "calc/common/controls/form.h"

namespace {

TEST(GridCells, SeveralCellsAreWrittenAndReadInOnePass) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}, {"d"}});
  g.setRowCount(2);
  g.setCell(1, 0, "x");  // a row short of cells
  g.setCells(0, {{3, "w"}, {0, "u"}, {3, "v"}, {7, "ignored"}});
  EXPECT_EQ(g.row(0), (std::vector<std::string>{"u", "x", "", "v"}));
  std::vector<std::string_view> cells;
  g.cellViews(0, cells);
  EXPECT_EQ(cells, (std::vector<std::string_view>{"u", "x", "", "v"}));
  g.clearCells(0, {0, 3});
  EXPECT_EQ(g.row(0), (std::vector<std::string>{"", "x", "", ""}));
  g.cellViews(1, cells);
  EXPECT_EQ(cells, (std::vector<std::string_view>{"", "", "", ""}));
  // A row that does not exist stays so.
  g.setCells(5, {{0, "z"}});
  g.cellViews(5, cells);
  EXPECT_EQ(cells.size(), 4u);
  EXPECT_EQ(g.rowCount(), 2);
}

// A cell's number is kept once read; whichever way the grid changes, the
// next read sees the cell as it is then.
TEST(GridCells, ACellsNumberFollowsEveryChange) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}});
  auto reset = [&g] {
    g.setRowCount(0);
    g.addRow({"1.5", "x"});
    g.addRow({"", "2"});
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    double a0, b0, a1, b1;  // NaN: a text that is no number
  };
  const double no = std::nan("");
  const Case cases[] = {
      {"nothing", [] {}, 1.5, no, 0, 2},
      {"setCell", [&g] { g.setCell(0, 0, " 3 "); }, 3, no, 0, 2},
      {"setCell on two cells", [&g] { g.setCell(1, 1, "6"); g.setCell(0, 1, "x"); }, 1.5, no, no, 6},
      {"setCell, read, setCell",
       [&g] {
         g.setCell(1, 1, "6");
         (void)g.number(1, 1);
         g.setCell(1, 1, "9");
       },
       1.5, no, 0, 9},
      {"setCells", [&g] { g.setCells(1, {{0, "4"}, {1, "5e1"}}); }, 1.5, no, 4, 50},
      {"clearCells", [&g] { g.clearCells(0, {0, 1}); }, 0, 0, 0, 2},
      {"setRow", [&g] { g.setRow(0, {"7", "8"}); }, 7, 8, 0, 2},
      {"permuteRows", [&g] { g.permuteRows({1, 0}); }, 0, 2, 1.5, no},
      {"setRowCount", [&g] { g.setRowCount(1); }, 1.5, no, 0, 0},
  };
  for (const Case& c : cases) {
    reset();
    // Read every cell first, so that a kept number would show if it went stale.
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 2; ++col) (void)g.number(col, r);
    c.apply();
    const double expected[2][2] = {{c.a0, c.b0}, {c.a1, c.b1}};
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 2; ++col) {
        const double e = expected[r][col];
        if (std::isnan(e))
          EXPECT_TRUE(std::isnan(g.number(col, r))) << c.change << " " << col << "," << r;
        else
          EXPECT_EQ(g.number(col, r), e) << c.change << " " << col << "," << r;
      }
  }
  // Outside the grid a cell reads as a blank one.
  EXPECT_EQ(g.number(0, 9), 0);
  EXPECT_EQ(g.number(5, 0), 0);
}

}  // namespace
