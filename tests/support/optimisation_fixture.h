#pragma once
// A calculator's optimisation page in the control layer, opened with "★":
// its range cells edited as the grid's editor commits them, its buttons
// pressed, its headers and rows clicked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "tests/support/fakes.h"

namespace vk::test {

// A result row as one text, its cells joined by U+001F: equal rows, equal texts.
inline std::string RowText(const ResultTable& table, int r) {
  std::string text;
  for (const std::string& cell : table.row(r)) text += cell + '\x1f';
  return text;
}

// Cell c of row r given a text that no run writes (one a take-back must
// cope with): the table is made again from its rows, in their order and
// colours.
inline void SetResultCell(ResultTable& table, int c, int r, const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<Color> colours;
  for (int i = 0; i < table.rowCount(); ++i) {
    rows.push_back(table.row(i));
    colours.push_back(table.rowColor(i));
  }
  rows.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)) = text;
  table.clearRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ResultTable::NewRow row;
    for (const std::string& cell : rows[i]) row << row.typed(cell);
    table.addRow(row, colours[i]);
  }
}

template <class Calculator>
class OptimisationPageTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  Calculator f;
  OptimisationPage& page = f.youHua;
  Grid& ranges = page.Grid1_Youhuaxuanxiang;
  ResultTable& raw = page.Grid2_Youhuajieguo;
  ResultTable& screened = page.Grid3_Youhuasaixuan;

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
  void header(Table& g, int column) { f.dispatch([&] { g.onHeaderClick(column); }); }
  void doubleClick(Table& g, int row, int column = 0) { f.dispatch([&] { g.onCellDblClick(column, row); }); }

  static std::vector<std::string> columnOf(const Table& g, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
  }
  std::string message() const { return f.lb_YHxingxi.text(); }
};

// The page of either Chongqing pile calculator: their first twelve range
// rows are alike.
template <class Calculator>
class ChongqingPilePageTest : public OptimisationPageTest<Calculator> {
 protected:
  enum ChongqingRow : int { kRowType, kRowD, kRowC, kRowA, kRowB, kRowSide, kRowDepth, kRowBasis, kRowFrk, kRowFuk,
                            kRowGrade, kRowProcess };
  // Every option row down to one value: d, c, a, b, side 1000, "2.0d",
  // frk and fuk 35, C25, process 1; section and basis as given.
  void singleValues(const char* section, const char* basis) {
    this->setRange(kRowType, section, section, "1");
    for (int r : {kRowD, kRowC, kRowA, kRowB, kRowSide}) this->setRange(r, "1000", "1000", "500");
    this->setRange(kRowDepth, "2.0d", "2.0d", "1.0d");
    this->setRange(kRowBasis, basis, basis, "1");
    this->setRange(kRowFrk, "35", "35", "5");
    this->setRange(kRowFuk, "35", "35", "5");
    this->setRange(kRowGrade, "C25", "C25", "5");
    this->setRange(kRowProcess, "1", "1", "1");
  }
};

// The page of either calculator of the 22-column rock layer grid. Their raw
// rows agree up to the socket depth: section 1, d|a 2, c|b 3, Ra 4, depth 5.
template <class Calculator>
class LayeredRockPageTest : public OptimisationPageTest<Calculator> {
 protected:
  // What the default run leaves: its first rectangle, 2000 by 1000, sunk a
  // multiple of its shorter side; the detail columns folded; and the input
  // page with one layer of rock strength and automatic coefficients, no
  // pile and no sheet.
  void expectWhatTheDefaultRunLeaves() {
    int r = 0;
    while (r < this->raw.rowCount() && this->raw.cell(1, r) != "矩形桩") ++r;
    ASSERT_LT(r, this->raw.rowCount()) << "no rectangle";
    EXPECT_EQ(this->raw.cell(2, r), "2000");
    EXPECT_EQ(this->raw.cell(3, r), "1000");
    EXPECT_EQ(this->raw.cell(5, r), "1.00");
    EXPECT_TRUE(this->raw.column(4).visible);
    EXPECT_FALSE(this->raw.column(5).visible);
    EXPECT_EQ(this->f.cbb_yanchengshu.itemIndex(), 0);
    EXPECT_EQ(this->f.cbb_qiangduzhi.itemIndex(), 1);
    EXPECT_EQ(this->f.cbb_chezhuxishu.itemIndex(), 1);
    EXPECT_EQ(this->f.pileCounter, 0);
    EXPECT_TRUE(this->f.meo_jisuanjieguo_Doc.lines().empty());
  }
};

}  // namespace vk::test
