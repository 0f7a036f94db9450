// Writing and reading several cells of a grid row at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/common/form.h"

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

}  // namespace
