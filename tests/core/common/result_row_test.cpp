// The writers a calculation fills a result row with: each cell shows the
// text of its number format, between its neighbours, whatever the writer
// before it wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/numbers/number.h"
#include "calc/common/page/result_table.h"

namespace vk {
namespace {

using Cell = ResultRow::Cell;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct WriterCase {
  const char* what;
  Cell cell;
  const char* shown;
};

// Each case's cell in the middle of a row of three, so that a writer that
// spills into its neighbours or leaves a cell open shows.
void ExpectShown(const std::vector<WriterCase>& cases) {
  Form form{"F"};
  ResultTable table{&form, "t", {{"before"}, {"cell"}, {"after"}}};
  ResultRow row;
  for (const WriterCase& c : cases) {
    row.clear();
    row << row.word("左") << c.cell << row.typed("x");
    table.addRow(row);
  }
  for (int r = 0; r < table.rowCount(); ++r) {
    const WriterCase& c = cases[static_cast<std::size_t>(r)];
    EXPECT_EQ(table.cellView(0, r), "左") << c.what;
    EXPECT_EQ(table.cellView(1, r), c.shown) << c.what;
    EXPECT_EQ(table.cellView(2, r), "x") << c.what;
  }
}

TEST(ResultRowWriters, FixedRoundsHalfAwayFromZeroOnTheValueHeld) {
  const ResultRow row;
  ExpectShown({
      {"a tie at the last decimal, exact in binary", row.fixed(0.125, 10, 2), "0.13"},
      {"a negative tie", row.fixed(-0.125, 10, 2), "-0.13"},
      {"a tie at the units", row.fixed(2.5, 10, 0), "3"},
      {"a negative tie at the units", row.fixed(-2.5, 10, 0), "-3"},
      {"1.005 is held just below the tie", row.fixed(1.005, 10, 2), "1.00"},
      {"negative zero", row.fixed(-0.0, 10, 2), "0.00"},
      {"a negative value that rounds to zero", row.fixed(-0.004, 10, 2), "0.00"},
      {"very small", row.fixed(1e-300, 15, 3), "0.000"},
      {"p significant digits are the coarser rounding", row.fixed(123456.789, 7, 2), "123456.80"},
      {"beyond p integer digits: scientific", row.fixed(123456789.0, 7, 0), "1.234568E8"},
      {"very large", row.fixed(1e20, 10, 2), "1E20"},
      {"not a number", row.fixed(kNaN, 10, 2), "NAN"},
  });
}

TEST(ResultRowWriters, ByPrecisionShowsWhatTheResultFieldShows) {
  const ResultRow row;
  ExpectShown({
      {"two decimals", row.byPrecision(1234.565, kTwoDecimals), "1234.57"},
      {"one decimal, a tie exact in binary", row.byPrecision(1234.25, kOneDecimal), "1234.3"},
      {"units, a tie", row.byPrecision(2.5, kUnits), "3"},
      {"tens truncate toward zero", row.byPrecision(1239.9, kTens), "1230"},
      {"negative tens truncate toward zero", row.byPrecision(-1239.9, kTens), "-1230"},
      {"hundreds", row.byPrecision(1299.0, kHundreds), "1200"},
      {"hundreds of a small value: zero, unsigned", row.byPrecision(-99.0, kHundreds), "0"},
      {"negative zero", row.byPrecision(-0.0, kTwoDecimals), "0.00"},
      {"beyond seven digits: scientific", row.byPrecision(123456789.0, kUnits), "1.234568E8"},
      {"ten digits on the sheets", row.byPrecision(123456789.0, kUnits, 10), "123456789"},
  });
}

TEST(ResultRowWriters, PercentIsWholeOrADashWithoutAValue) {
  const ResultRow row;
  const double zero = 0;
  ExpectShown({
      {"a tie", row.percent(12.5, 10), "13%"},
      {"just below a tie", row.percent(std::nextafter(12.5, 0.0), 10), "12%"},
      {"a negative share that rounds to zero", row.percent(-0.4, 10), "0%"},
      {"negative zero", row.percent(-0.0, 10), "0%"},
      {"rounds up to a hundred", row.percent(99.5, 10), "100%"},
      {"very small", row.percent(1e-300, 15), "0%"},
      {"very large", row.percent(1e20, 10), "1E20%"},
      {"a share of a zero total", row.percent(100 * 3.0 / zero, 10), "-"},
      {"nothing of a zero total", row.percent(100 * zero / zero, 10), "-"},
      {"minus infinity", row.percent(-kInf, 15), "-"},
      {"not a number", row.percent(kNaN, 15), "-"},
  });
}

TEST(ResultRowWriters, GeneralWholeAndTexts) {
  const ResultRow row;
  ExpectShown({
      {"a whole number", row.general(1000), "1000"},
      {"fifteen digits", row.general(0.1 + 0.2), "0.3"},
      {"a fraction", row.general(1200.5), "1200.5"},
      {"negative zero", row.general(-0.0), "0"},
      {"very small", row.general(1e-6), "1E-6"},
      {"very large", row.general(1e16), "1E16"},
      {"a grid cell's number with fewer decimals", row.fixedOfGeneral(0.1 + 0.2, 10, 4), "0.3000"},
      {"a cell's number that sits on a tie", row.fixedOfGeneral(0.12499999999999999, 10, 2), "0.13"},
      {"a cell's number of negative zero", row.fixedOfGeneral(-0.0, 10, 2), "0.00"},
      {"a cell without a number", row.fixedOfGeneral(kInf, 10, 2), "NAN"},
      {"a whole", row.whole(2), "2"},
      {"a negative whole", row.whole(-12), "-12"},
      {"the largest whole", row.whole(std::numeric_limits<long long>::max()), "9223372036854775807"},
      {"a word beyond ASCII", row.word("合规"), "合规"},
      {"the same word again", row.word("合规"), "合规"},
      {"a typed text", row.typed(" 1.0d"), " 1.0d"},
      {"a blank", row.blank(), ""},
  });
}

// A column that shows "-" or a number chooses between two writers; the row
// then holds exactly the cells written, in their order.
TEST(ResultRowWriters, AColumnChoosesItsWriter) {
  Form form{"F"};
  ResultTable table{&form, "t", {{"a"}, {"b"}, {"c"}}};
  ResultRow row;
  for (const bool shares : {true, false}) {
    row.clear();
    row << (shares ? row.percent(25, 10) : row.word("-")) << (shares ? row.word("-") : row.fixed(2, 10, 1))
        << row.blank();
    table.addRow(row);
  }
  EXPECT_EQ(table.row(0), (std::vector<std::string>{"25%", "-", ""}));
  EXPECT_EQ(table.row(1), (std::vector<std::string>{"-", "2.0", ""}));
}

// A row's cells are written in place one after the other, in room the row
// keeps from row to row: a row far longer than the ones before it keeps
// every cell whole, and a short row after it shows nothing of it.
TEST(ResultRowWriters, ALongRowKeepsEveryCellAndTheNextRowNothingOfIt) {
  constexpr int kCells = 120;
  std::vector<Table::Column> columns(kCells);
  Form form{"F"};
  ResultTable table{&form, "t", columns};
  ResultRow row;
  std::vector<std::string> expected;
  row << row.fixed(1.5, 10, 2);
  expected.push_back("1.50");
  table.addRow(row);
  row.clear();
  expected.clear();
  for (int i = 0; i < kCells; ++i) {
    switch (i % 4) {
      case 0: {
        const std::string text = std::string(37 + i, 'a' + static_cast<char>(i % 26));
        row << row.typed(text);
        expected.push_back(text);
        break;
      }
      case 1:
        row << row.fixed(1e20 + i, 10, 2);  // the long way: scientific
        expected.push_back("1E20");
        break;
      case 2:
        row << row.general(i + 0.25);
        expected.push_back(std::to_string(i) + ".25");
        break;
      default:
        row << row.percent(i, 10);
        expected.push_back(std::to_string(i) + "%");
    }
  }
  table.addRow(row);
  row.clear();
  row << row.whole(7) << row.word("合规");
  table.addRow(row);
  EXPECT_EQ(table.row(0)[0], "1.50");
  EXPECT_EQ(table.row(1), expected);
  std::vector<std::string> shortRow(kCells);
  shortRow[0] = "7";
  shortRow[1] = "合规";
  EXPECT_EQ(table.row(2), shortRow);
}

// A cell whose text is too long for the length in its head byte, a number
// with a unit beyond ASCII (which the table keeps as a word like any such
// text), and cells past the table's columns, which are dropped, words and
// long texts among them.
TEST(ResultRowWriters, LongCellsUnitsAndCellsPastTheColumns) {
  Form form{"F"};
  ResultTable table{&form, "t", {{"a"}, {"b"}, {"c"}}};
  ResultRow row;
  const std::string longNumber = FormatFixed(1e200, 300, 2);
  ASSERT_GT(longNumber.size(), 200u);
  const std::string longText(300, 'z');
  for (int i = 0; i < 3; ++i) {
    row.clear();
    row << row.fixed(1e200, 300, 2) << row.fixed(2.5 + i, 10, 1, "倍") << row.word(i == 1 ? "超规" : "合规")
        << row.word("合规") << row.typed(longText) << row.word("超规");
    table.addRow(row);
  }
  row.clear();
  row << row.typed(longText) << row.word("合规") << row.fixed(3, 10, 0, "d");
  table.addRow(row);
  EXPECT_EQ(table.row(0), (std::vector<std::string>{longNumber, "2.5倍", "合规"}));
  EXPECT_EQ(table.row(1), (std::vector<std::string>{longNumber, "3.5倍", "超规"}));
  EXPECT_EQ(table.row(2), (std::vector<std::string>{longNumber, "4.5倍", "合规"}));
  EXPECT_EQ(table.row(3), (std::vector<std::string>{longText, "合规", "3d"}));
}

}  // namespace
}  // namespace vk
