// Result columns declared once: a row is written cell by cell from the
// declared writers, in column order; a result file's heading
// pieces stand over their fields, each measured as the file is read (every
// character beyond ASCII two columns, a Greek letter as much as an
// ideograph), and a piece of another width stops the page's description,
// naming its column.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/page/result_columns.h"

namespace vk {
namespace {

struct Page {
  double value = 0;
};

enum Column : int { kCoefficient, kForce };

OptimisationDescription Describe(const std::string& heading1, const std::string& heading2) {
  const ResultColumns<Page> columns(std::tuple{
      PageColumn{.id = kCoefficient, .shown = ResultColumn::Plain("ζs", true),
                 .file = FileCell::At(sheet::kRight7Gap3, heading1, heading2)},
      PageColumn{.id = kForce, .shown = ResultColumn::Plain("Qcs(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "极限侧阻  ", " Qcs(kN)  ")}},
      FileOrder{kForce, kCoefficient});
  OptimisationDescription d;
  columns.describe(d);
  return d;
}

// Cells of each kind between others, so that a cell written into its
// neighbour's place or left out shows.
TEST(ResultColumnsRow, EveryWriterWritesItsOwnCellInColumnOrder) {
  enum Cells : int { kBlank, kFixed, kPercent, kWord, kLast };
  const ResultColumns<Page> columns(std::tuple{
      PageColumn{.id = kBlank, .shown = ResultColumn::Plain("blank", false)},
      PageColumn{.id = kFixed, .shown = ResultColumn::Plain("fixed", false)}
          .writes([](const Page& p, const OptimisationCombination&) { return ResultRow::fixed(p.value, 15, 2); }),
      PageColumn{.id = kPercent, .shown = ResultColumn::Plain("percent", false)}
          .writes([](const Page& p, const OptimisationCombination&) { return ResultRow::percent(p.value, 10); }),
      PageColumn{.id = kWord, .shown = ResultColumn::Plain("word", false)}
          .writes([](const Page& p, const OptimisationCombination&) { return ResultRow::word(p.value > 0 ? "是" : "否"); }),
      PageColumn{.id = kLast, .shown = ResultColumn::Plain("remark", true)}});
  Form form{"F"};
  ResultTable table{&form, "t", {{"blank"}, {"fixed"}, {"percent"}, {"word"}, {"remark"}}};
  const OptimisationCombination c;
  for (double value : {12.345, -3.0}) {
    ResultRow row;
    columns.writeRow(Page{value}, c, row);
    table.addRow(row);
  }
  EXPECT_EQ(table.row(0), (std::vector<std::string>{"", "12.35", "12%", "是", ""}));
  EXPECT_EQ(table.row(1), (std::vector<std::string>{"", "-3.00", "-3%", "否", ""}));
}

TEST(HeadingWidth, CountsEveryCharacterBeyondAsciiTwice) {
  struct Case {
    const char* heading;
    int width;
  };
  for (const Case& c : {Case{"", 0}, Case{" Qcs(kN)  ", 10}, Case{"侧阻系数  ", 10}, Case{"  ζs     ", 10},
                        Case{"系数γcR  ", 10}, Case{"    ψr     ", 12}, Case{"占百分比", 8}})
    EXPECT_EQ(HeadingWidth(c.heading), c.width) << c.heading;
}

TEST(HeadingWidth, GreekHeadingsStandOverTheirFieldsInTheFilesOrder) {
  const OptimisationDescription d = Describe("侧阻系数  ", "  ζs     ");
  ASSERT_EQ(d.file.headerLines.size(), 2u);
  EXPECT_EQ(d.file.headerLines[0], " 极限侧阻  侧阻系数  ");
  EXPECT_EQ(d.file.headerLines[1], "  Qcs(kN)    ζs     ");
  ASSERT_EQ(d.file.fields.size(), 2u);
  EXPECT_EQ(d.file.fields[0].column, kForce);
  EXPECT_EQ(d.file.fields[1].column, kCoefficient);
}

TEST(HeadingWidth, AHeadingOfAnotherWidthNamesItsColumn) {
  for (const char* heading : {"  ζs    ", "  ζs      ", "  zs     "}) {
    try {
      Describe("侧阻系数  ", heading);
      ADD_FAILURE() << heading << " was taken";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("\"ζs\""), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vk
