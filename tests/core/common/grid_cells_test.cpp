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

// A writer that holds cells back: the grid asks it for them before anything
// can see them, once, and never for reads and writes of other columns.
TEST(GridCells, HeldCellsAreSettledBeforeAnythingSeesThem) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"typed"}, {"derived"}, {"more"}});
  g.setRowCount(2);
  int settled = 0;
  std::string kept = "late";
  g.settleHeldCells = [&] {
    ++settled;
    g.setCell(1, 0, kept);  // goes straight in: no settling within settling
  };
  struct Case {
    const char* what;
    std::function<void()> touch;
    bool settles;
  };
  const std::vector<Case> cases = {
      {"a read of a column not held", [&] { (void)g.cellView(0, 0); }, false},
      {"a write to a column not held", [&] { g.setCell(0, 1, "t"); }, false},
      {"a read of a held column", [&] { EXPECT_EQ(g.cell(1, 0), "late"); }, true},
      {"a whole row", [&] { EXPECT_EQ(g.row(0)[1], "late"); }, true},
      {"every cell of a row", [&] { std::vector<std::string_view> v; g.cellViews(0, v); }, true},
      {"another row count", [&] { g.setRowCount(3); }, true},
      {"rows reordered", [&] { g.permuteRows({1, 0, 2}); g.permuteRows({1, 0, 2}); }, true},
  };
  for (const Case& c : cases) {
    settled = 0;
    g.holdCells(std::uint64_t{1} << 1 | std::uint64_t{1} << 2);
    c.touch();
    c.touch();
    EXPECT_EQ(settled, c.settles ? 1 : 0) << c.what;
  }
  // Someone else's write to a held cell comes after what was held, and wins.
  g.holdCells(std::uint64_t{1} << 1);
  kept = "held";
  g.setCell(1, 0, "typed over");
  EXPECT_EQ(g.cell(1, 0), "typed over");
  // Holding again before anyone looked: only the last is written.
  g.holdCells(std::uint64_t{1} << 1);
  kept = "first";
  g.holdCells(std::uint64_t{1} << 1);
  kept = "second";
  settled = 0;
  EXPECT_EQ(g.cell(1, 0), "second");
  EXPECT_EQ(settled, 1);
}
