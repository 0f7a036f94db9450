// What a grid cell holds: any text at all, and a grid that shows another
// grid's rows keeps showing them whatever either grid does next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/common/form.h"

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

// A grid edited cell by cell and then given whole rows (a result grid that
// the user typed into before a run) keeps every row, and equal rows store
// equal bytes however they were made.
TEST(GridStorage, RowsEditedByCellAndRowsAppendedWholeLiveTogether) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}});
  g.setRowCount(2);
  g.setCell(1, 0, "typed");
  g.setCells(1, {{0, "x"}, {2, "z"}});
  const std::string typedRow(g.packedRow(0));
  g.addPackedRow("" "\x1f" "typed");
  g.addPackedRow("x\x1f\x1fz");
  EXPECT_EQ(g.rowCount(), 4);
  EXPECT_EQ(g.row(0), (Strings{"", "typed", ""}));
  EXPECT_EQ(g.row(1), (Strings{"x", "", "z"}));
  EXPECT_EQ(g.packedRow(2), typedRow);
  EXPECT_EQ(g.packedRow(3), g.packedRow(1));
  // Cells stay writable afterwards, and an emptied grid takes cells again.
  g.setCell(2, 0, "late");
  EXPECT_EQ(g.row(0), (Strings{"", "typed", "late"}));
  g.clearRows();
  g.setRowCount(1);
  g.setCell(0, 0, "again");
  EXPECT_EQ(g.row(0), (Strings{"again", "", ""}));
  // A grid with more columns than before shows empty cells in them.
  g.setColumns({{"a"}, {"b"}, {"c"}, {"d"}});
  EXPECT_EQ(g.row(0), (Strings{"again", "", "", ""}));
  g.setCell(3, 0, "d");
  EXPECT_EQ(g.cellView(3, 0), "d");
}

TEST(GridStorage, RowsJoinedBySeparatorsArriveAsTheirCells) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}});
  g.addPackedRow("ZH-1\x1f" "1000\x1f" "8412");
  g.addPackedRow("ZH-2");
  EXPECT_EQ(g.row(0), (Strings{"ZH-1", "1000", "8412"}));
  EXPECT_EQ(g.row(1), (Strings{"ZH-2", "", ""}));
}

class SharedRows : public ::testing::Test {
 protected:
  vk::Form form{"F"};
  vk::Grid raw{&form, "raw", {{"n"}, {"v"}}};
  vk::Grid shown{&form, "shown", {{"n"}, {"v"}}};

  void SetUp() override {
    for (int i = 0; i < 4; ++i) raw.addRow({"r" + std::to_string(i), std::to_string(10 * i)});
    raw.setRowColor(2, vk::colors::Red);
    shown.showRowsOf(raw, {2, 0, 3});
  }
  static Strings column(const vk::Grid& g, int c) {
    Strings out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
  }
};

TEST_F(SharedRows, ShowsTheChosenRowsWithTheirColours) {
  EXPECT_EQ(column(shown, 0), (Strings{"r2", "r0", "r3"}));
  EXPECT_EQ(shown.rowColor(0), vk::colors::Red);
  EXPECT_EQ(shown.rowColor(1), vk::colors::Default);
  EXPECT_EQ(shown.packedRow(0), raw.packedRow(2));
}

TEST_F(SharedRows, EitherGridChangesAloneAfterwards) {
  // Sorting either grid moves its own rows only.
  raw.permuteRows({3, 2, 1, 0});
  EXPECT_EQ(column(raw, 0), (Strings{"r3", "r2", "r1", "r0"}));
  EXPECT_EQ(column(shown, 0), (Strings{"r2", "r0", "r3"}));
  shown.permuteRows({2, 1, 0});
  EXPECT_EQ(column(shown, 0), (Strings{"r3", "r0", "r2"}));
  EXPECT_EQ(column(raw, 0), (Strings{"r3", "r2", "r1", "r0"}));
  // Edits stay in the grid edited.
  raw.setCell(1, 0, "x");
  shown.setCells(1, {{1, "y"}});
  EXPECT_EQ(column(raw, 1), (Strings{"x", "20", "10", "0"}));
  EXPECT_EQ(column(shown, 1), (Strings{"30", "y", "20"}));
  // A new run empties the raw grid; the screened rows stay until it is emptied too.
  raw.clearRows();
  raw.addRow({"new", "1"});
  EXPECT_EQ(column(shown, 0), (Strings{"r3", "r0", "r2"}));
  shown.clearRows();
  EXPECT_EQ(shown.rowCount(), 0);
  EXPECT_EQ(column(raw, 0), (Strings{"new"}));
}

TEST_F(SharedRows, ShowingNoRowsEmptiesTheGrid) {
  shown.showRowsOf(raw, {});
  EXPECT_EQ(shown.rowCount(), 0);
  shown.addRow({"own", "1"});
  EXPECT_EQ(raw.rowCount(), 4);
  EXPECT_EQ(column(shown, 0), (Strings{"own"}));
}

}  // namespace
