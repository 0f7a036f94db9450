// The words of the sheets: rules, frames, aligned fields and the result width rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/common/window/sheet.h"

namespace {

namespace sheet = vk::sheet;

TEST(SheetVocabulary, TitledRulesAndFramesAreAsWideAsTheirTable) {
  for (int width : {50, 130, 170, 180, 240, 300}) {
    const std::string titled = sheet::TitledRule("嵌岩桩计算书", width);
    EXPECT_EQ(vk::DisplayWidth(titled), width) << width;
    EXPECT_EQ(titled.substr(0, 3), "===");
    const sheet::TableFrame frame{width, "嵌岩桩计算书", {" 基    桩", " 编    号"}, "注: 说明"};
    const auto header = frame.header();
    ASSERT_EQ(header.size(), 5u);
    EXPECT_EQ(header[0], titled);
    EXPECT_EQ(header[1], std::string(static_cast<std::size_t>(width), '-'));
    EXPECT_EQ(header[3], " 编    号");
    EXPECT_EQ(header[4], header[1]);
    EXPECT_EQ(frame.footer(),
              (std::vector<std::string>{header[1], "注: 说明", std::string(static_cast<std::size_t>(width), '=')}));
  }
  // The pile block's title line.
  EXPECT_EQ(sheet::TitledRule("嵌岩桩计算书", 50), "================== 嵌岩桩计算书 ==================");
  // A title off the middle keeps the table's width.
  const sheet::TableFrame offCentre{190, "嵌岩桩计算书", {}, "注", 73};
  EXPECT_EQ(offCentre.header()[0], std::string(73, '=') + " 嵌岩桩计算书 " + std::string(103, '='));
}

// Results with decimals take a column more and a blank fewer, so that the
// columns after them do not move.
TEST(SheetVocabulary, ResultFieldsFollowThePrecisionItem) {
  struct Case {
    int item;
    int width, gap;
  };
  const Case cases[] = {{vk::kTwoDecimals, 8, 2}, {vk::kOneDecimal, 8, 2}, {vk::kUnits, 7, 3},
                        {vk::kTens, 7, 3},        {vk::kHundreds, 7, 3}};
  for (const Case& k : cases) {
    EXPECT_EQ(sheet::ResultWidth(k.item), k.width);
    const sheet::Field f = sheet::ResultField("4205", k.item, 3);
    EXPECT_EQ(f.width, k.width);
    EXPECT_EQ(f.gap, k.gap);
    EXPECT_EQ(vk::DisplayWidth(sheet::Row({f, {"C30", 6, vk::FieldAlign::Right, 0}})), 6 + 4 + 6) << k.item;
  }
  EXPECT_EQ(sheet::ShareDecimals(vk::kTwoDecimals), 2);
  EXPECT_EQ(sheet::ShareDecimals(vk::kOneDecimal), 1);
  EXPECT_EQ(sheet::ShareDecimals(vk::kHundreds), 0);
}

TEST(SheetVocabulary, RowsAlignEachFieldAndValueLinesPadTheirValue) {
  using A = vk::FieldAlign;
  EXPECT_EQ(sheet::Row({{"ZH1", 6, A::Left, 2}, {"圆  桩", 8, A::Centre, 2}, {"1000", 6, A::Right, 4}, {"干 作 业", 8, A::AsIs, 1}},
                       3),
            "   ZH1      圆  桩     1000    干 作 业 ");
  // A text wider than its field pushes the rest of the line to the right.
  EXPECT_EQ(sheet::Row({{"12345.6", 6, A::Right, 1}, {"x", 2, A::Right, 0}}), "12345.6  x");
  EXPECT_EQ(sheet::ValueLine("  4.1 桩身直径d:", "1000", " mm"), "  4.1 桩身直径d:      1000 mm");
  EXPECT_EQ(sheet::ValueLine("  4.2 岩石坚硬程度:", "较硬岩", 12), "  4.2 岩石坚硬程度:      较硬岩");
  EXPECT_EQ(sheet::ValueLine("      占比:", "12.50", 9, "%"), "      占比:    12.50%");
}

// A line written field by field into blank room it makes beforehand: the
// line holds exactly the fields, however long, and nothing of a longer line
// written into the same string before.
TEST(SheetVocabulary, AFieldLineHoldsItsFieldsAndNothingElse) {
  using A = vk::FieldAlign;
  const std::string wide(700, 'x');  // longer than the room a line starts with
  struct Case {
    const char* what;
    int lead;
    std::vector<sheet::Field> fields;
    std::string line;
  };
  const Case cases[] = {
      {"no field", 2, {}, "  "},
      {"a negative lead", -3, {{"7", 3, A::Right, 1}}, "  7 "},
      {"centred, the odd blank before", 0, {{"ab", 5, A::Centre, 1}, {"c", 4, A::Centre, 0}}, "  ab    c "},
      {"as is, then left", 1, {{"干 作 业", 3, A::AsIs, 2}, {"d", 3, A::Left, 0}}, " 干 作 业  d  "},
      {"a wide field", 0, {{wide, 6, A::Right, 1}, {"e", 2, A::Right, 0}}, wide + "  e"},
      {"many fields past the room",
       1,
       std::vector<sheet::Field>(120, sheet::Field{"12.5", 6, A::Right, 4}),
       " " + vk::Repeat("  12.5    ", 120)},
  };
  std::string line(2000, '#');  // what an earlier, longer line left
  for (const Case& c : cases) {
    sheet::FieldLine out(line, c.lead);
    for (const sheet::Field& f : c.fields) out.field(f.text, f.width, f.align, f.gap);
    out.finish();
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_EQ(sheet::Row(c.fields, c.lead), c.line) << c.what;
  }
}

}  // namespace

// A share ends its number one column before the value column and adds "%";
// without a share (not finite) it is a dash alone ending where the number
// would. The number keeps as many digits as the sheet's precision allows.
TEST(PileSheetLines, AShareIsItsNumberAndPercentOrADashAlone) {
  struct Case {
    double percent;
    int precision;
    const char* value;  // what follows the label padded to column 35
  };
  const std::string label = "      比例:" + std::string(24, ' ');
  for (const Case& c : {Case{12.5, 10, "    12.50%"}, Case{123456.789, 10, "123456.79%"},
                        Case{123456.789, 7, "123456.80%"}, Case{std::nan(""), 10, "        -"},
                        Case{std::numeric_limits<double>::infinity(), 7, "        -"}})
    EXPECT_EQ(vk::sheet::ShareOrDash("      比例:", c.percent, c.precision), label + c.value) << c.percent;
  // The columns are the line's to name.
  EXPECT_EQ(vk::sheet::ShareOrDash("      比例:", 5, 10, {.label = 12, .valueEnd = 18}), "      比例:   5.00%");
}

// A table's heading lines are set by hand over its rows' fields; the table
// holds each against the fields' widths and the blanks after them (a Greek
// letter or "∑" as wide as a Chinese character) and refuses one that has
// slipped, naming the table, the column and the heading there.
TEST(PileSheetLines, ATableRefusesAHeadingOffItsFields) {
  namespace s = vk::sheet;
  const std::vector<s::TableLine> rows = s::LayerRows(2, s::kBlockTable, [](int r) {
    return std::vector<s::Field>{s::LayerNumber(std::to_string(r + 1)), s::Number("1.50", 3), s::Word("中风化", 1),
                                 s::Number("0.75", 3), s::Number("30.00", 2)};
  });
  const std::string heading1 = "      岩  嵌岩长度 岩石风化 岩体完整 岩石强度";
  const std::string heading2 = "      层   lri(m)  程    度 性 指 数 frk(MPa)";
  const std::vector<std::string> table = s::LayerTable(s::kBlockTable, {{{heading1, heading2}, rows}});
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table[1], heading1);
  EXPECT_EQ(table[4], "       1    1.50    中风化    0.75    30.00  ");
  // Sums and Greek letters take two columns, as in the sheet's font.
  const s::TableLine three = s::TableRow(s::kBlockTable, {s::LayerNumber("1"), s::Number("1", 3), s::Number("1", 3)});
  EXPECT_NO_THROW(s::CheckHeading("t", "      层    ∑lr   系数ζs  ", three));
  EXPECT_THROW(s::CheckHeading("t", "      层    ∑lr    系数ζs  ", three), std::logic_error);

  struct Case {
    std::string heading1, heading2;
    std::string column, piece;  // what the refusal names
  };
  const Case cases[] = {
      // A word pushed across a column's edge.
      {"      岩  嵌岩长度岩石风化  岩体完整 岩石强度", heading2, "column 2", "\"嵌岩长度岩石风化\""},
      // One blank too few pulls a word back over the column before.
      {heading1, "      层   lri(m) 程    度 性 指 数 frk(MPa)", "column 2", "\"lri(m) 程\""},
      // One blank too many pushes the last column past the line's end.
      {heading1, "      层   lri(m)   程    度 性 指 数 frk(MPa)", "column 5", "\"frk(MPa)\""},
      // The last field's blanks are the row's; its heading may leave them
      // off, but not reach short of the field.
      {heading1, "      层   lri(m)  程    度 性 指 数 frk(", "column 5", "\"frk(\""},
      // A heading line that does not keep the table's indent.
      {heading1, "     层   lri(m)  程    度 性 指 数 frk(MPa) ", "6 blanks", "\"     层"},
  };
  for (const Case& c : cases) {
    try {
      s::LayerTable(s::kBlockTable, {{{c.heading1, c.heading2}, rows}});
      ADD_FAILURE() << c.heading1 << " / " << c.heading2 << " was taken";
    } catch (const std::logic_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("\"岩  嵌岩长度"), std::string::npos) << what;
      EXPECT_NE(what.find(c.column), std::string::npos) << what;
      EXPECT_NE(what.find(c.piece), std::string::npos) << what;
    }
  }
  EXPECT_NO_THROW(s::LayerTable(s::kBlockTable, {{{heading1, "      层   lri(m)  程    度 性 指 数 frk(MPa"}, rows}}));
  // A band whose headings the sheet has always printed off its fields is left as it stands.
  EXPECT_NO_THROW(s::LayerTable(s::kBlockTable, {s::LooseHeadings({{cases[0].heading1, heading2}, rows})}));
  // The summary's bands are held against its cells alike.
  EXPECT_THROW(s::SummaryTable({{"      岩石强度  桩承载力 桩混凝土  桩身强度 ",
                                 "      frk(MPa)   Ra(kN)   强度等级   Rc(kN)  ",
                                 s::SummaryRow({"30.00", "4205", "C30", "9000"})}}),
               std::logic_error);
}
