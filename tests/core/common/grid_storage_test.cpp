// What a cell of a grid users edit holds: any text at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/common/controls/form.h"

namespace {

using Strings = std::vector<std::string>;

TEST(GridStorage, ACellHoldsAnyTextWithoutMovingItsNeighbours) {
  const std::string texts[] = {
      "10\x1f" "20",                  // the unit separator, as pasted into a range cell
      "\x1f\x1f",                     // nothing but separators
      std::string("a\0b", 3),         // an embedded NUL
      "\x01\t\r\n\x7f",               // other control characters
      "中文\x1e\x1f",                 // multibyte text next to them
      std::string(127, 'x'),          // the longest length held in one byte
      std::string(128, 'y'),          // the shortest one that needs two
      std::string(20000, 'z') + "\x1f",
      "",
  };
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}});
  g.setRowCount(1);
  for (const std::string& text : texts) {
    g.setRow(0, {"left", "old", "right"});
    g.setCell(1, 0, text);
    EXPECT_EQ(g.row(0), (Strings{"left", text, "right"})) << text.size();
    EXPECT_EQ(g.cellView(1, 0), text);
    // And back to a short text: a long length shrinks again.
    g.setCells(0, {{1, "1"}, {2, text}});
    EXPECT_EQ(g.row(0), (Strings{"left", "1", text})) << text.size();
    g.clearCells(0, {2});
    EXPECT_EQ(g.row(0), (Strings{"left", "1", ""}));
    g.addRow({text, text, text});
    EXPECT_EQ(g.row(1), (Strings{text, text, text}));
    g.setRowCount(1);
  }
}

// An input grid rewritten for every combination of a run: every row keeps
// its own latest texts however often they change.
TEST(GridStorage, RowsKeepTheirTextsThroughMillionsOfBytesOfRewrites) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}});
  g.setRowCount(3);
  g.setRow(2, {"fixed", "row", "2"});
  for (int i = 0; i < 20000; ++i) {
    const std::string text(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
    g.setCell(1, 0, text);
    g.setCells(1, {{0, std::to_string(i)}, {2, text}});
    if (i % 997 == 0) g.clearCells(1, {2});
    ASSERT_EQ(g.cellView(1, 0), text) << i;
    ASSERT_EQ(g.cell(0, 1), std::to_string(i)) << i;
  }
  EXPECT_EQ(g.row(2), (Strings{"fixed", "row", "2"}));
  EXPECT_EQ(g.row(0), (Strings{"", std::string(19999 % 300, static_cast<char>('a' + 19999 % 26)), ""}));
}

// A grid edited cell by cell keeps every row; an emptied grid takes cells
// again, and a grid with more columns than before shows empty cells in them.
TEST(GridStorage, RowsEditedByCellLiveThroughNewColumns) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}});
  g.setRowCount(2);
  g.setCell(1, 0, "typed");
  g.setCells(1, {{0, "x"}, {2, "z"}});
  EXPECT_EQ(g.row(0), (Strings{"", "typed", ""}));
  EXPECT_EQ(g.row(1), (Strings{"x", "", "z"}));
  g.setCell(2, 0, "late");
  EXPECT_EQ(g.row(0), (Strings{"", "typed", "late"}));
  g.clearRows();
  g.setRowCount(1);
  g.setCell(0, 0, "again");
  EXPECT_EQ(g.row(0), (Strings{"again", "", ""}));
  g.setColumns({{"a"}, {"b"}, {"c"}, {"d"}});
  EXPECT_EQ(g.row(0), (Strings{"again", "", "", ""}));
  g.setCell(3, 0, "d");
  EXPECT_EQ(g.cellView(3, 0), "d");
}

}  // namespace
