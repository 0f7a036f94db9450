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

// A column rewritten in appended rows (the pile numbers of a run): texts of
// the old length and of others, in any order, and rows another grid shows
// keep what it shows.
TEST(GridStorage, AColumnRewrittenInAppendedRowsTakesEveryText) {
  vk::Form form("F");
  vk::Grid raw(&form, "raw", {{"n"}, {"v"}});
  vk::Grid shown(&form, "shown", {{"n"}, {"v"}});
  for (const char* row : {"1\x1f" "a", "2\x1f" "b", "3\x1f" "c", "4\x1f" "d"}) raw.addPackedRow(row);
  shown.showRowsOf(raw, {3, 0});
  const std::string texts[] = {"9", "8", "ZH-3", "7"};  // the third does not fit where "3" stood
  raw.setColumnCells(0, [&](int r) { return std::string_view(texts[r]); });
  EXPECT_EQ(raw.row(0), (Strings{"9", "a"}));
  EXPECT_EQ(raw.row(1), (Strings{"8", "b"}));
  EXPECT_EQ(raw.row(2), (Strings{"ZH-3", "c"}));
  EXPECT_EQ(raw.row(3), (Strings{"7", "d"}));
  EXPECT_EQ(shown.row(0), (Strings{"4", "d"}));
  EXPECT_EQ(shown.row(1), (Strings{"1", "a"}));
  // Once the rows are this grid's alone, and every text fits.
  shown.clearRows();
  raw.setColumnCells(1, [](int r) { return std::string_view(r % 2 ? "y" : "x"); });
  EXPECT_EQ(raw.row(2), (Strings{"ZH-3", "x"}));
  EXPECT_EQ(raw.row(3), (Strings{"7", "y"}));
  // The first rows fit, a later one does not.
  const std::string later[] = {"5", "6", "ZH-33", "8"};
  raw.setColumnCells(0, [&](int r) { return std::string_view(later[r]); });
  EXPECT_EQ(raw.row(0), (Strings{"5", "x"}));
  EXPECT_EQ(raw.row(1), (Strings{"6", "y"}));
  EXPECT_EQ(raw.row(2), (Strings{"ZH-33", "x"}));
  EXPECT_EQ(raw.row(3), (Strings{"8", "y"}));
}

TEST(GridStorage, RowsJoinedBySeparatorsArriveAsTheirCells) {
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}});
  g.addPackedRow("ZH-1\x1f" "1000\x1f" "8412");
  g.addPackedRow("ZH-2");
  EXPECT_EQ(g.row(0), (Strings{"ZH-1", "1000", "8412"}));
  EXPECT_EQ(g.row(1), (Strings{"ZH-2", "", ""}));
}

// Appended rows keep each cell's length in the row itself, in fewer bits
// for short cells: texts on both sides of each length boundary, in even and
// odd columns, read back the same whichever way the row was made.
TEST(GridStorage, AppendedRowsHoldCellsOfEveryLength) {
  const std::size_t lengths[] = {0, 1, 14, 15, 16, 127, 128, 20000};
  vk::Form form("F");
  vk::Grid g(&form, "g", {{"a"}, {"b"}, {"c"}, {"d"}});
  for (const std::size_t n : lengths) {
    const std::string text(n, static_cast<char>('a' + n % 26));
    const Strings cells = {"x", text, text, ""};
    vk::Grid::RowCells made;
    for (const std::string& cell : cells) made.appendCell(cell);
    g.clearRows();
    g.addStoredRow(made);
    g.addStoredRow(made);
    g.addPackedRow("x\x1f" + text + "\x1f" + text);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(g.row(r), cells) << n << " row " << r;
      EXPECT_EQ(g.cellView(2, r), text) << n;
      EXPECT_EQ(g.cellView(3, r), "") << n;
      std::vector<std::string_view> views;
      g.cellViews(r, views);
      EXPECT_EQ(std::string(views[1]), text) << n;
      EXPECT_EQ(g.packedRow(r), g.packedRow(0)) << n;
    }
    // Edits of such rows: a cell made longer, a column rewritten in place
    // with texts of the same length and then with longer ones.
    g.setCell(0, 1, text + "!");
    EXPECT_EQ(g.row(1), (Strings{text + "!", text, text, ""})) << n;
    const std::string same(n, '=');
    g.setColumnCells(2, [&](int) { return std::string_view(same); });
    EXPECT_EQ(g.row(0), (Strings{"x", text, same, ""})) << n;
    const std::string longer = same + "++";
    g.setColumnCells(2, [&](int) { return std::string_view(longer); });
    EXPECT_EQ(g.row(2), (Strings{"x", text, longer, ""})) << n;
    EXPECT_EQ(g.row(1), (Strings{text + "!", text, longer, ""})) << n;
  }
}

// A column rewritten with texts of another length in wide rows: a long cell
// anywhere in the row, before or after the column, among the first sixteen
// cells or after them, or none at all.
TEST(GridStorage, AColumnRewrittenInWideRowsKeepsEveryOtherCell) {
  constexpr int kColumns = 20;
  std::vector<vk::Grid::Column> columns(kColumns);
  for (const int rewritten : {0, 3, 17}) {
    for (const int longAt : {-1, 0, 2, 9, 15, 16, 19}) {
      if (longAt == rewritten) continue;
      vk::Form form("F");
      vk::Grid g(&form, "g", columns);
      Strings cells;
      for (int c = 0; c < kColumns; ++c) cells.push_back(c == longAt ? std::string(40, 'L') : std::to_string(c * 7));
      vk::Grid::RowCells made;
      for (const std::string& cell : cells) made.appendCell(cell);
      g.addStoredRow(made);
      g.addStoredRow(made);
      g.setColumnCells(rewritten, [](int r) { return std::string_view(r == 0 ? "ZH-01" : "ZH-02"); });
      for (int r = 0; r < 2; ++r) {
        Strings expected = cells;
        expected[static_cast<std::size_t>(rewritten)] = r == 0 ? "ZH-01" : "ZH-02";
        EXPECT_EQ(g.row(r), expected) << "column " << rewritten << ", long cell " << longAt;
      }
    }
  }
}

// Rows appended with room to spare grow into it where they stand, and only
// by as much as they kept: the rows stored after them stay whole, however
// the rows were ordered since, and a row without the room is stored anew.
TEST(GridStorage, AColumnGrowsIntoTheRoomItsRowsKept) {
  constexpr int kColumns = 6;
  std::vector<vk::Grid::Column> columns(kColumns);
  for (const int longAt : {-1, 1, 5}) {
    for (const bool reordered : {false, true}) {
      vk::Form form("F");
      vk::Grid g(&form, "g", columns);
      std::vector<Strings> rows;
      for (int r = 0; r < 12; ++r) {
        Strings cells;
        cells.push_back(std::to_string(r + 1));
        for (int c = 1; c < kColumns; ++c) cells.push_back(c == longAt ? std::string(20 + r, 'L') : std::to_string(r * c));
        vk::Grid::RowCells made;
        for (const std::string& cell : cells) made.appendCell(cell);
        // Rows 3 and 7 keep a byte too few for "ZH-0004" and "ZH-0008".
        const std::size_t spare = 7 - cells[0].size() - (r == 3 || r == 7 ? 1 : 0);
        g.addStoredRow(made, vk::colors::Default, spare);
        rows.push_back(cells);
      }
      if (reordered) {
        std::vector<int> order = {11, 0, 10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
        g.permuteRows(order);
        std::vector<Strings> moved;
        for (int i : order) moved.push_back(rows[static_cast<std::size_t>(i)]);
        rows = moved;
      }
      auto pileNumber = [&](int r) {
        static std::string text;
        text = "ZH-" + std::string(4 - rows[static_cast<std::size_t>(r)][0].size(), '0') + rows[static_cast<std::size_t>(r)][0];
        return std::string_view(text);
      };
      std::vector<std::string> numbers;
      for (int r = 0; r < 12; ++r) numbers.emplace_back(pileNumber(r));
      g.setColumnCells(0, [&](int r) { return std::string_view(numbers[static_cast<std::size_t>(r)]); });
      for (int r = 0; r < 12; ++r) {
        Strings expected = rows[static_cast<std::size_t>(r)];
        expected[0] = numbers[static_cast<std::size_t>(r)];
        ASSERT_EQ(g.row(r), expected) << "row " << r << ", long cell " << longAt << (reordered ? ", reordered" : "");
      }
      // The room is used up: a longer number still reaches every row.
      g.setColumnCells(0, [&](int r) { return std::string_view(r % 2 ? "ZH-000001" : "x"); });
      for (int r = 0; r < 12; ++r) {
        Strings expected = rows[static_cast<std::size_t>(r)];
        expected[0] = r % 2 ? "ZH-000001" : "x";
        ASSERT_EQ(g.row(r), expected) << "row " << r;
      }
    }
  }
}

// Rows keep their colours however many different ones a grid is given, and
// through sorts and screenings.
// A column that names its words keeps each of them in a stored row as one
// byte; every way of reading or rewriting the rows shows the word itself.
TEST(GridStorage, AWordColumnShowsItsWordsWhereverItsRowsGo) {
  const Strings words = {"圆  桩", "椭圆桩", "-"};
  std::vector<vk::Grid::Column> columns = {{"n"}, {"kind"}, {"x"}};
  columns[1].words = words;
  vk::Form form("F");
  vk::Grid g(&form, "g", columns);
  // Rows as a run makes them: a word, a text that is no word (and one that
  // is, typed out), an ASCII text of one byte.
  const Strings second = {"1", "1", "2", "0", "-"};
  const Strings shown = {"椭圆桩", "矩形桩", "-", "圆  桩", "-"};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    vk::Grid::RowCells made;
    made.appendCell(std::to_string(i));
    if (i == 1 || i == 4)
      made.appendCell(shown[i]);
    else
      made.appendCell(std::string(1, vk::Grid::WordByte(static_cast<std::size_t>(std::stoi(second[i])))));
    made.appendCell("x" + std::to_string(i));
    g.addStoredRow(made, vk::colors::Default, 3);
  }
  auto kinds = [](const vk::Grid& grid) {
    Strings out;
    std::vector<std::string_view> views;
    for (int r = 0; r < grid.rowCount(); ++r) {
      grid.cellViews(r, views);
      EXPECT_EQ(views[1], grid.cellView(1, r));
      EXPECT_EQ(grid.row(r)[1], grid.cellView(1, r));
      out.emplace_back(grid.cellView(1, r));
    }
    return out;
  };
  EXPECT_EQ(kinds(g), shown);
  EXPECT_LT(g.packedRow(0).size(), g.packedRow(1).size());

  // Cells of other columns rewritten: one by one, and a whole column that
  // grows into the room its rows kept.
  g.setCell(2, 0, "a much longer text than before");
  g.setColumnCells(0, [](int r) { return r % 2 ? std::string_view("ZH-01") : std::string_view("7"); });
  EXPECT_EQ(kinds(g), shown);
  EXPECT_EQ(g.row(0), (Strings{"7", "椭圆桩", "a much longer text than before"}));

  // Sorted, and shown by grids with the same words and without them.
  g.permuteRows({4, 3, 2, 1, 0});
  const Strings reversed(shown.rbegin(), shown.rend());
  EXPECT_EQ(kinds(g), reversed);
  vk::Grid same(&form, "same", columns);
  vk::Grid plain(&form, "plain", {{"n"}, {"kind"}, {"x"}});
  same.showRowsOf(g, {1, 4});
  plain.showRowsOf(g, {1, 4});
  EXPECT_EQ(kinds(same), (Strings{"圆  桩", "椭圆桩"}));
  EXPECT_EQ(kinds(plain), (Strings{"圆  桩", "椭圆桩"}));

  // A word column written over keeps what it is given.
  g.setCell(1, 0, "矩形桩");
  g.setCells(1, {{1, "圆  桩"}});
  EXPECT_EQ(g.cellView(1, 0), "矩形桩");
  EXPECT_EQ(g.cellView(1, 1), "圆  桩");

  // Columns set again with other words: the rows keep their texts.
  columns[1].words = {"-", "圆  桩"};
  g.setColumns(columns);
  EXPECT_EQ(kinds(g), (Strings{"矩形桩", "圆  桩", "-", "矩形桩", "椭圆桩"}));
  EXPECT_EQ(kinds(same), (Strings{"圆  桩", "椭圆桩"}));
}

TEST(GridStorage, RowsKeepTheirColoursPastAFewHundredOfThem) {
  vk::Form form("F");
  vk::Grid raw(&form, "raw", {{"n"}});
  vk::Grid shown(&form, "shown", {{"n"}});
  const auto colour = [](int r) { return 0xFF000000u + static_cast<vk::Color>(r % 300) * 97u; };
  for (int r = 0; r < 600; ++r) raw.addPackedRow(std::to_string(r), r < 200 ? colour(r) : vk::colors::Default);
  for (int r = 200; r < 600; ++r) raw.setRowColor(r, colour(r));
  std::vector<int> reversed;
  for (int r = 599; r >= 0; --r) reversed.push_back(r);
  shown.showRowsOf(raw, reversed);
  raw.permuteRows(reversed);
  for (int r = 0; r < 600; ++r) {
    ASSERT_EQ(raw.rowColor(r), colour(599 - r)) << r;
    ASSERT_EQ(shown.rowColor(r), colour(599 - r)) << r;
    ASSERT_EQ(raw.cell(0, r), std::to_string(599 - r));
  }
  raw.setRowCount(700);
  EXPECT_EQ(raw.rowColor(650), vk::colors::Default);
  EXPECT_THROW(raw.rowColor(700), std::out_of_range);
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
