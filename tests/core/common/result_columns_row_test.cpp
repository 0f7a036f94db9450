// A page's result columns made from one declaration: the row written cell by
// cell in column order, and the file's heading pieces measured as the file is
// read, so that one that does not stand over its field is refused by its
// column's name.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/page/result_table.h"

namespace vk {
namespace {

struct Pile {
  double ra = 0, zeta = 0;
};
using C = OptimisationCombination;

ResultColumns<Pile> Columns(std::string zetaHeading) {
  return ResultColumns<Pile>(std::tuple{
      PageColumn{.id = 0, .shown = ResultColumn::Plain("桩编号", false),
                 .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
      PageColumn{.id = 1, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap2, "桩承载力 ", " Ra(kN)  ")}
          .writes([](const Pile& p, const C&) { return ResultRow::fixed(p.ra, 7, 0); }),
      PageColumn{.id = 2, .shown = ResultColumn::Plain("ζr", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "综合系数  ", std::move(zetaHeading))}
          .writes([](const Pile& p, const C&) { return ResultRow::fixed(p.zeta, 7, 4); }),
      PageColumn{.id = 3, .shown = ResultColumn::Plain("备注", true, 64)}},
      FileOrder{0, 2, 1});
}

TEST(ResultColumns, ARowHasEachColumnsCellInColumnOrder) {
  const ResultColumns<Pile> columns = Columns("  ζr     ");
  Form form{"F"};
  ResultTable table{&form, "t", {{"n"}, {"Ra"}, {"zeta"}, {"remark"}}};
  ResultRow row;
  for (const Pile& pile : {Pile{12345.6, 0.5}, Pile{-2.5, 1.23456}}) {
    row.clear();
    columns.writeRow(pile, C{}, row);
    table.addRow(row);
  }
  EXPECT_EQ(table.row(0), (std::vector<std::string>{"", "12346", "0.5000", ""}));
  EXPECT_EQ(table.row(1), (std::vector<std::string>{"", "-3", "1.2346", ""}));
}

// The hand-aligned headings stand over their fields where a CJK character
// and a Greek letter take two columns.
TEST(ResultColumns, AFileHeadingCountsCjkCharactersAndGreekLettersTwice) {
  struct Case {
    const char* heading;
    int width;
  };
  for (const Case& c : {Case{" Ra(kN)  ", 9}, Case{"桩身强度 ", 9}, Case{"  ζr     ", 10}, Case{"  ψc     ", 10},
                        Case{"   β     ", 10}, Case{"", 0}})
    EXPECT_EQ(HeadingWidth(c.heading), c.width) << c.heading;
}

TEST(ResultColumns, TheFileHeadingLinesAreThePiecesInTheFilesOrder) {
  OptimisationDescription d;
  Columns("  ζr     ").describe(d);
  EXPECT_EQ(d.file.headerLines, (std::vector<std::string>{" 基    桩  综合系数  桩承载力 ", " 编    号    ζr      Ra(kN)  "}));
  ASSERT_EQ(d.file.fields.size(), 3u);
  EXPECT_EQ(d.file.fields[1].column, 2);
  EXPECT_EQ(d.file.fields[2].column, 1);
  ASSERT_EQ(d.sortable.size(), 1u);
  EXPECT_EQ(d.sortable[0].column, 1);
}

TEST(ResultColumns, AHeadingThatDoesNotStandOverItsFieldIsRefusedByItsColumn) {
  for (const char* heading : {"  ζr    ", "  ζr      ", "   zr    "}) {
    OptimisationDescription d;
    try {
      Columns(heading).describe(d);
      ADD_FAILURE() << heading;
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("\"ζr\""), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vk
