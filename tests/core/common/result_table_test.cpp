// The table an optimisation run fills: sorted and screened by the numbers its
// cells show, its words and pile numbers shown wherever its rows go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/page/result_table.h"

namespace {

using Strings = std::vector<std::string>;

// Columns: pile number, a word, a number, a percent.
constexpr int kNumber = 0, kWord = 1, kValue = 2, kShare = 3;

struct Table {
  vk::Form form{"F"};
  vk::ResultTable t{&form, "t", {{"No"}, {"word"}, {"value"}, {"share"}}};
  Table() { t.setPileNumberColumn(kNumber); }
  Strings column(int c) const {
    Strings out;
    for (int r = 0; r < t.rowCount(); ++r) out.push_back(t.cell(c, r));
    return out;
  }
};

// Rows shown by their value column and the number each run gave them.
struct SortCase {
  const char* what;
  Strings values;
  int column;
  Strings ascending;  // values after one sort
  Strings numbers;    // the pile numbers in that order
};

TEST(ResultTable, SortsByTheShownNumberKeepingTiesInTheirOrder) {
  const SortCase cases[] = {
      {"equal numbers keep their order", {"2", "2", "1"}, kValue, {"1", "2", "2"}, {"ZH-3", "ZH-1", "ZH-2"}},
      {"equal as numbers, not as texts", {"2.0", "10", "2", "02"}, kValue, {"2.0", "2", "02", "10"},
       {"ZH-1", "ZH-3", "ZH-4", "ZH-2"}},
      {"\"-\" below every number, in its order",
       {"5", "-", "-0.5", "-", "-1e300"},
       kValue,
       {"-", "-", "-1e300", "-0.5", "5"},
       {"ZH-2", "ZH-4", "ZH-5", "ZH-3", "ZH-1"}},
      {"a percent column by the number before \"%\"", {"50%", "9%", "100%", "9.0%"}, kShare,
       {"9%", "9.0%", "50%", "100%"}, {"ZH-2", "ZH-4", "ZH-1", "ZH-3"}},
  };
  for (const SortCase& c : cases) {
    Table f;
    f.t.startRun(c.values.size(), false);
    for (const std::string& v : c.values) {
      if (c.column == kValue) f.t.addRow({"", "圆  桩", v, "1%"});
      else f.t.addRow({"", "圆  桩", "1", v});
    }
    f.t.sortAscending(c.column, c.column == kShare);
    EXPECT_EQ(f.column(c.column), c.ascending) << c.what;
    EXPECT_EQ(f.column(kNumber), c.numbers) << c.what;
    // Turned round: the reverse order, ties included.
    f.t.reverseRows();
    Strings reversed(c.ascending.rbegin(), c.ascending.rend());
    EXPECT_EQ(f.column(c.column), reversed) << c.what;
  }
}

TEST(ResultTable, ScreeningKeepsRowsWithinEveryIntervalInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<vk::ResultTable::Interval> intervals;
    Strings kept;  // pile numbers
  };
  using I = vk::ResultTable::Interval;
  const Case cases[] = {
      {"both ends included", {I{kValue, false, 10, 30, false}}, {"ZH-1", "ZH-3", "ZH-5"}},
      {"\"-\" fails an interval that bounds", {I{kValue, false, 0, 1e15, false}}, {"ZH-1", "ZH-2", "ZH-3", "ZH-5"}},
      {"\"-\" passes one that does not", {I{kValue, false, 0, 1e15, true}}, {"ZH-1", "ZH-2", "ZH-3", "ZH-4", "ZH-5"}},
      {"every interval counts", {I{kValue, false, 10, 30, false}, I{kShare, true, 50, 60, false}}, {"ZH-3"}},
      {"none kept", {I{kValue, false, 31, 39, false}}, {}},
  };
  for (const Case& c : cases) {
    Table raw;
    raw.t.startRun(5, false);
    raw.t.addRow({"", "合规", "10", "40%"});
    raw.t.addRow({"", "超规", "40", "50%"});
    raw.t.addRow({"", "合规", "30", "60%"});
    raw.t.addRow({"", "超规", "-", "-"});
    raw.t.addRow({"", "合规", "20.0", "61%"});
    Table screened;
    screened.t.showRowsOf(raw.t, raw.t.rowsWithin(c.intervals));
    EXPECT_EQ(screened.column(kNumber), c.kept) << c.what;
    for (int r = 0; r < screened.t.rowCount(); ++r) {
      const int at = std::stoi(screened.t.cell(kNumber, r).substr(3)) - 1;
      EXPECT_EQ(screened.t.row(r), raw.t.row(at)) << c.what;
    }
  }
}

// A sort or screening keeps the numbers it read: rows added since, another
// run's rows and the same column read as a percent are read afresh.
TEST(ResultTable, SortsAndScreeningsAfterRowsAreAddedSeeTheNewRows) {
  using I = vk::ResultTable::Interval;
  Table f;
  f.t.startRun(5, false);
  for (const char* v : {"3", "1", "2"}) f.t.addRow({"", "w", v, std::string(v) + "0%"});
  f.t.sortAscending(kValue, false);
  EXPECT_EQ(f.column(kValue), (Strings{"1", "2", "3"}));
  f.t.addRow({"", "w", "0", "5%"});
  f.t.addRow({"", "w", "-", "-"});
  f.t.sortAscending(kValue, false);
  EXPECT_EQ(f.column(kValue), (Strings{"-", "0", "1", "2", "3"}));
  f.t.sortAscending(kShare, true);
  EXPECT_EQ(f.column(kShare), (Strings{"-", "5%", "10%", "20%", "30%"}));
  Table screened;
  screened.t.showRowsOf(f.t, f.t.rowsWithin({I{kValue, false, 0, 1, false}}));
  EXPECT_EQ(screened.column(kNumber), (Strings{"ZH-4", "ZH-2"}));
  f.t.startRun(2, false);
  f.t.addRow({"", "w", "5", "1%"});
  f.t.addRow({"", "w", "4", "1%"});
  f.t.sortAscending(kValue, false);
  EXPECT_EQ(f.column(kValue), (Strings{"4", "5"}));
  EXPECT_EQ(f.t.rowsWithin({I{kValue, false, 4.5, 9, false}}), (std::vector<int>{1}));
  EXPECT_EQ(screened.column(kValue), (Strings{"0", "1"}));
}

// Texts beyond ASCII are kept once per column by the table itself: many
// rows, more different texts than a column keeps, long ones, the same text in
// two columns, and ASCII texts beside them.
TEST(ResultTable, WordsShowTheirTextsWhereverTheirRowsGo) {
  Table f;
  vk::ResultTable& t = f.t;
  t.startRun(3000, false);
  std::vector<Strings> made;
  for (int r = 0; r < 3000; ++r) {
    std::string word;
    if (r % 3 == 0) word = "圆  桩";
    else if (r % 3 == 1) word = "后 注 浆";
    else word = "词" + std::to_string(r % 400);  // 400 different words: more than a column keeps
    if (r % 97 == 0) word = std::string(40, 'x') + "超长文字";
    if (r % 101 == 0) word = "-";
    const std::string share = r % 5 == 0 ? "圆  桩" : std::to_string(r % 7) + "%";
    made.push_back({"", word, std::to_string(r % 11), share});
    t.addRow({"", word, made.back()[2], share}, r % 2 ? vk::colors::Red : vk::colors::Default);
  }
  auto expected = [&](int at) {
    Strings row = made[static_cast<std::size_t>(at)];
    row[0] = "ZH-" + std::string(4 - std::to_string(at + 1).size(), '0') + std::to_string(at + 1);
    return row;
  };
  for (int r = 0; r < t.rowCount(); ++r) {
    ASSERT_EQ(t.row(r), expected(r)) << r;
    ASSERT_EQ(t.rowColor(r), r % 2 ? vk::colors::Red : vk::colors::Default) << r;
  }
  // Sorted, and some of them shown by another table: each row keeps its
  // cells, colour and pile number; a cell read alone reads as in its row.
  t.sortAscending(kValue, false);
  Table shown;
  shown.t.showRowsOf(t, {2999, 0, 1500});
  const Strings first = t.row(0), third = t.row(1500);
  std::vector<std::string_view> views;
  for (const vk::ResultTable* table : {&t, &shown.t}) {
    for (int r = 0; r < table->rowCount(); ++r) {
      const int at = std::stoi(table->cell(kNumber, r).substr(3)) - 1;
      ASSERT_EQ(table->row(r), expected(at)) << r;
      ASSERT_EQ(table->rowColor(r), at % 2 ? vk::colors::Red : vk::colors::Default) << r;
      table->cellViews(r, views);
      for (int c = 0; c < table->columnCount(); ++c)
        ASSERT_EQ(views[static_cast<std::size_t>(c)], table->cell(c, r)) << r << " " << c;
    }
  }
  // A new run empties the table; the rows shown elsewhere stay there.
  t.startRun(1, false);
  t.addRow({"", "新词", "1", "2%"});
  EXPECT_EQ(t.row(0), (Strings{"ZH-1", "新词", "1", "2%"}));
  EXPECT_EQ(shown.t.row(1), first);
  EXPECT_EQ(shown.t.row(2), third);
}

TEST(ResultTable, PileNumbersFollowTheRunIndexAndWhetherTheRunFinished) {
  struct Case {
    const char* what;
    std::uint64_t total;
    int rows;
    bool plainUntilFinished, finished;
    Strings first, last;  // the first two and the last pile number
  };
  const Case cases[] = {
      {"padded to the total from the start", 150, 12, false, false, {"ZH-001", "ZH-002"}, {"ZH-012"}},
      {"a finished run keeps them", 12, 12, false, true, {"ZH-01", "ZH-02"}, {"ZH-12"}},
      {"plain while the run lasts", 150, 12, true, false, {"1", "2"}, {"12"}},
      {"padded to the rows made once it finished", 150, 12, true, true, {"ZH-01", "ZH-02"}, {"ZH-12"}},
      {"nine rows take one digit", 9, 9, true, true, {"ZH-1", "ZH-2"}, {"ZH-9"}},
      {"a hundred and sixty-two take three", 162, 162, true, true, {"ZH-001", "ZH-002"}, {"ZH-162"}},
  };
  for (const Case& c : cases) {
    Table f;
    f.t.startRun(c.total, c.plainUntilFinished);
    for (int r = 0; r < c.rows; ++r) f.t.addRow({"", "x", std::to_string(c.rows - r), "1%"});
    if (c.finished) f.t.finishRun();
    const Strings numbers = f.column(kNumber);
    EXPECT_EQ(Strings(numbers.begin(), numbers.begin() + 2), c.first) << c.what;
    EXPECT_EQ(numbers.back(), c.last[0]) << c.what;
    // Sorted the other way round, each row keeps its number.
    f.t.sortAscending(kValue, false);
    EXPECT_EQ(f.t.cell(kNumber, 0), c.last[0]) << c.what;
    EXPECT_EQ(f.t.cell(kNumber, c.rows - 1), c.first[0]) << c.what;
  }
}

// Cells of every length on both sides of where a stored length needs more
// than one byte, any bytes in them, and colours past a few hundred: each row
// reads back as it was appended, also after a sort moved it.
TEST(ResultTable, RowsKeepCellsOfEveryLengthAndTheirColours) {
  const std::string texts[] = {
      "", "1", std::string(126, 'a'), std::string(127, 'b'), std::string(128, 'c'), std::string(20000, 'd'),
      std::string("a\0b", 3), "\x01\t\r\n\x7f", "\xC0",  // bytes the program never writes itself
      std::string(40, 'x') + "超长", "中" + std::string(200, 'y'),
  };
  Table f;
  const auto colour = [](int r) { return 0xFF000000u + static_cast<vk::Color>(r % 300) * 97u; };
  int r = 0;
  std::vector<Strings> made;
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      made.push_back({"", a, std::to_string(r), b});
      f.t.addRow({"", a, made.back()[2], b}, colour(r++));
    }
  for (int i = 0; i < 600 - r; ++i) f.t.addRow({"", "", std::to_string(r + i), ""}, colour(r + i));
  f.t.sortAscending(kValue, false);
  f.t.reverseRows();
  const int n = f.t.rowCount();
  for (int k = 0; k < n; ++k) {
    const int at = n - 1 - k;
    ASSERT_EQ(f.t.rowColor(k), colour(at)) << k;
    if (at >= static_cast<int>(made.size())) continue;
    const Strings& m = made[static_cast<std::size_t>(at)];
    ASSERT_EQ(f.t.cell(kWord, k), m[1]) << k;
    ASSERT_EQ(f.t.cell(kValue, k), m[2]) << k;
    ASSERT_EQ(f.t.cell(kShare, k), m[3]) << k;
  }
  EXPECT_THROW(f.t.rowColor(n), std::out_of_range);
  EXPECT_EQ(f.t.cell(kWord, n), "");
  EXPECT_EQ(f.t.cell(9, 0), "");
}

// A screened table shows some of the raw table's rows: sorting either one
// moves its own rows only, and a new run empties the raw table alone.
TEST(ResultTable, ATableShowingAnothersRowsChangesAlone) {
  Table raw, shown;
  raw.t.startRun(4, false);
  for (int i = 0; i < 4; ++i) raw.t.addRow({"", "r" + std::to_string(i), std::to_string(10 * i), "1%"});
  shown.t.showRowsOf(raw.t, {2, 0, 3});
  EXPECT_EQ(shown.column(kWord), (Strings{"r2", "r0", "r3"}));
  EXPECT_EQ(shown.column(kNumber), (Strings{"ZH-3", "ZH-1", "ZH-4"}));
  raw.t.reverseRows();
  EXPECT_EQ(raw.column(kWord), (Strings{"r3", "r2", "r1", "r0"}));
  EXPECT_EQ(shown.column(kWord), (Strings{"r2", "r0", "r3"}));
  shown.t.sortAscending(kValue, false);
  EXPECT_EQ(shown.column(kWord), (Strings{"r0", "r2", "r3"}));
  EXPECT_EQ(raw.column(kWord), (Strings{"r3", "r2", "r1", "r0"}));
  raw.t.startRun(1, true);
  raw.t.addRow({"", "new", "1", "1%"});
  EXPECT_EQ(raw.t.row(0), (Strings{"1", "new", "1", "1%"}));
  EXPECT_EQ(shown.column(kNumber), (Strings{"ZH-1", "ZH-3", "ZH-4"}));
  shown.t.showRowsOf(raw.t, {});
  EXPECT_EQ(shown.t.rowCount(), 0);
  EXPECT_EQ(raw.t.rowCount(), 1);
}

// A long run fills many of the table's largest blocks, the next one taken
// and made ready while rows are still written; the run may end, the table
// grow again, or a new run empty it at any point of that.
TEST(ResultTable, ALongRunKeepsEveryRowAcrossItsLargestBlocks) {
  // Rows of about 20 kB: a few thousand fill several blocks of 16 MB.
  const auto text = [](int r) { return std::string(20000 + r % 97, static_cast<char>('a' + r % 26)) + std::to_string(r); };
  Table f;
  f.t.startRun(4000, false);
  const auto add = [&](int from, int to) {
    for (int r = from; r < to; ++r) f.t.addRow({"", "", std::to_string(r), text(r)});
  };
  add(0, 3000);
  f.t.finishRun();
  add(3000, 4000);  // after the run, the table still takes rows
  ASSERT_EQ(f.t.rowCount(), 4000);
  for (int r = 0; r < 4000; ++r) {
    ASSERT_EQ(f.t.cell(kValue, r), std::to_string(r)) << r;
    ASSERT_EQ(f.t.cell(kShare, r), text(r)) << r;
  }
  // A new run empties the table while its next block may still be made ready.
  f.t.startRun(10, false);
  add(0, 10);
  EXPECT_EQ(f.t.rowCount(), 10);
  EXPECT_EQ(f.t.cell(kShare, 9), text(9));
}

}  // namespace
