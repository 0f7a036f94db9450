// The Guangdong foundation code calculator's sheets: the table row in every
// display precision, the pile block's variants by mode and section, and the
// files the sheets are saved to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/gd_foundation/gdjc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"

namespace {

using vk::TZKW_FRM_GDJC1;
namespace col = vk::layered_columns;

// Each test drives a fresh form through CalculatorDriver and reads its two sheets through xls(),
// doc() and block().
class Gdjc1SheetsTest : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GDJC1> {};

// The fields of the default pile before its resistances.
std::string Lead(int pile) {
  // The pile number has no hyphen or padding here, and 0.79 m² and 3.14 m are π·0.5² and π·1.0 for
  // the default 1000 mm diameter.
  return "   ZH" + std::to_string(pile) +
         "      圆  桩     1000        -         -         -       0.79      3.14      1.00   ";
}

TEST_F(Gdjc1SheetsTest, TheFirstPileFillsBothSheets) {
  compute();
  ASSERT_EQ(xls().size(), 10u);
  // 58 + 14 + 78 = 150 columns, the six wide characters of the title counting two each.
  EXPECT_EQ(xls()[0], std::string(58, '=') + " 嵌岩桩计算书 " + std::string(78, '='));
  EXPECT_EQ(xls()[3],
            " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)    μ(m)     hr(m)    Rra(kN)  "
            "占百分比   Rpa(kN)  占百分比   Ra(kN)   合规判定 ");
  // 2638.94 + 6597.34 = 9236.28 kN, printed in units as 2639, 6597 and 9236; 2638.94 / 9236.28 =
  // 28.57%, shown as 29%.
  EXPECT_EQ(xls()[5], Lead(1) + "    2639      29%       6597      71%       9236     合规   ");
  EXPECT_EQ(xls()[7], " 注: 采用《建筑地基基础设计规范》(DBJ 15-31-2016)公式计算");
  EXPECT_EQ(xls()[9], "计算时间：2026/12/12 9:05:07");
  // The second heading line counts μ as one column, as it is written.
  for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u, 8u}) EXPECT_EQ(vk::DisplayWidth(xls()[i]), 150) << i;

  const auto b = block();
  EXPECT_EQ(b[1], "1.基桩编号: ZH1");
  EXPECT_EQ(b.back(), "计算时间：2026/12/12 9:05:07");
  for (const char* line : {
           "      桩身截面类型:                      圆桩",
           "      桩身直径d:                         1000 mm",
           "      岩石强度取值:  岩样天然湿度单轴抗压强度",
           "      层   hri(m)   程    度  frk(MPa)",
           "       1    1.00     较完整    25.00  ",
           "      钻冲孔桩折减系数:                  0.70",
           "          Rpa=C1.frp.Ap         (10.2.4-4)",
           "       1    1.00    25.00     0.34     0.03  ",
           "       1    0.34     0.03    9236.28  6597.34",
           "      层    (kN)   Rria(kN)  Rria/Ra 程    度",
           "       1   2638.94  2638.94  28.57%   较软岩 ",
           "  4.4 持力岩层总端阻力特征值Rpa：     6597.34 kN",
           "      桩侧岩层总摩阻力占百分比:        28.57%",
           "  4.6 计算结果合规性判定:                合规",
           "        hr(m)    Rpa(kN)   Rra(kN)   力(kN)  ",
           "        1.00      6597      2639      9236   ",
           "        9236       71%       29%      合规   ",
       })
    EXPECT_TRUE(has(line)) << line;

  // A second pile keeps one footer and one time line, at the end.
  type(f.cbe_dd, "1200");
  // The new row goes in before the footer, so the sheet grows by one line and still ends with a
  // single note and time line.
  compute();
  EXPECT_EQ(xls().size(), 11u);
  EXPECT_TRUE(xls()[6].starts_with("   ZH2   "));
  EXPECT_EQ(std::count(doc().begin(), doc().end(), "计算时间：2026/12/12 9:05:07"), 1);
  EXPECT_EQ(block()[1], "1.基桩编号: ZH2");
}

// Each precision() call computes another pile, so pile tracks the number in the row's lead.
TEST_F(Gdjc1SheetsTest, TheTableRowIs150ColumnsInEveryPrecision) {
  struct Case {
    int item;
    std::string tail;
  };
  // Tens and hundreds drop the lower digits instead of rounding: 2638.94 becomes 2630 and 2600,
  // 9236.28 becomes 9230 and 9200.
  const Case cases[] = {
      {vk::kTwoDecimals, "  2638.94   28.57%    6597.34   71.43%    9236.28    合规   "},
      {vk::kOneDecimal, "   2638.9    28.6%     6597.3    71.4%     9236.3    合规   "},
      {vk::kUnits, "    2639      29%       6597      71%       9236     合规   "},
      {vk::kTens, "    2630      29%       6590      71%       9230     合规   "},
      {vk::kHundreds, "    2600      29%       6500      71%       9200     合规   "},
  };
  int pile = 0;
  for (const Case& c : cases) {
    precision(c.item);
    ++pile;
    // The pile row is the fifth line from the end, above the lines that close the table.
    const std::string& row = xls()[xls().size() - 5];
    EXPECT_EQ(row, Lead(pile) + c.tail) << c.item;
    EXPECT_EQ(vk::DisplayWidth(row), 150) << c.item;
  }
}

// Item 2 of the section list is entered as a rectangle with sides a and b, yet the results and the
// table call it a square.
TEST_F(Gdjc1SheetsTest, ASquarePileIsARectangleOnInputAndASquareInTheResults) {
  choose(f.cbb_jmlx, 2);
  compute();
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      方  桩       -         -       1000      1000   ")) << xls()[5];
  EXPECT_TRUE(has("      桩身截面类型:                    矩形桩"));
  EXPECT_TRUE(has("  4.1 桩身截面类型:                      方桩"));
  EXPECT_TRUE(has("      矩形长边尺寸a:                     1000 mm"));
  EXPECT_TRUE(has("      编    号  类    型    a(mm)     b(mm)  "));
  EXPECT_TRUE(has("        ZH1      方  桩     1000      1000   "));
}

// With typed resistances, 840 kPa × π × 1.00 m gives 2638.94 kN of side resistance and 8400 kPa ×
// π/4 gives 6597.34 kN of tip resistance; both coefficient columns print '-'.
TEST_F(Gdjc1SheetsTest, TypedResistancesPrintTheirValuesAndNoCoefficients) {
  choose(f.cbb_qiangduzhi, 0);
  // Read whole by the calculation (blanks around it allowed), and printed as
  // the number it was read as.
  f.dispatch([&] {
    // The edit is made and announced inside dispatch, so the form handles it as it would a user's
    // edit.
    f.StringGrid_QB2.setCell(col::kEnd, 0, " 8400 ");
    f.StringGrid_QB2.onCellEdited(col::kEnd, 0);
  });
  compute();
  for (const char* line : {
           "          岩  嵌岩层厚  指定侧阻  指定端阻",
           "          层   hri(m)   qra(kPa)  qpa(kPa)",
           "           1    1.00      840.00   8400.00",
           "          Rra=μp.hr.qra        (10.2.5-1)",
           "          Rpa=qpa.Ap            (10.2.5-2)",
           "       1    1.00    25.00       -        -   ",
           "       1      -        -     9236.28  6597.34",
           "       1   2638.94  2638.94  28.57%      -   ",
       })
    EXPECT_TRUE(has(line)) << line;
  // In this mode the drilled-pile factor is not printed at all.
  EXPECT_FALSE(has("      钻冲孔桩折减系数:                  0.70"));
}

// Typed coefficients 0.50 and 0.04 against an automatic C1 of 0.336 are printed in their own
// table, and the verdict becomes 超规.
TEST_F(Gdjc1SheetsTest, TheLargerModePrintsTheTypedCoefficients) {
  choose(f.cbb_chezhuxishu, 2);
  choose(f.cbb_wanzhengchengdu, 1);
  compute();
  for (const char* line : {
           "      端阻侧阻系数:  自动插值与人工指定取大值",
           "      自动插值依据:            岩体完整性指数",
           "      层   hri(m)   性 指 数  frk(MPa)",
           "       1    1.00      0.75     25.00  ",
           "      层  系数 C1   系数 C2           ",
           "       1    0.50      0.04            ",
       })
    EXPECT_TRUE(has(line)) << line;
  EXPECT_TRUE(has("  4.6 计算结果合规性判定:                超规"));
}

// A layer's cells print as the calculation leaves them in the grid: an empty
// depth or coefficient as the "0.00" it was taken as, a typed number in the
// input table as read, and the strength in the resistance table as typed.
TEST_F(Gdjc1SheetsTest, ALayerPrintsItsCellsAsTheCalculationLeavesThem) {
  choose(f.cbb_chezhuxishu, 0);
  choose(f.cbb_yanchengshu, 1);
  // Row 1 of the grid is the second layer; it appears as layer 2 in the sheet.
  auto second = [&](int column, const std::string& text) {
    f.dispatch([&] {
      f.StringGrid_QB2.setCell(column, 1, text);
      f.StringGrid_QB2.onCellEdited(column, 1);
    });
  };
  second(col::kLr, "");
  second(col::kFrk, " 30 ");
  second(col::kTypedC1, "");
  second(col::kTypedC2, " 0.05 ");
  compute();
  // The empty depth is written back into the grid as 0.00, and the sheet prints that value.
  EXPECT_EQ(f.StringGrid_QB2.cell(col::kLr, 1), "0.00");
  EXPECT_TRUE(has("       2    0.00       30     0.00     0.05  "));
  EXPECT_TRUE(has("       2    0.00      30        -        -   "));
  EXPECT_TRUE(has("       2    0.00     0.05    3141.59     0.00"));
}

// View then Save writes the text sheet; PageBook then Save writes the table sheet.
TEST_F(Gdjc1SheetsTest, SavedSheetsAreTheSheetsByteForByte) {
  compute();
  click(f.cbt_View);
  click(f.cbt_Save);
  click(f.cbt_PageBook);
  click(f.cbt_Save);
  const auto& text = platform.documents.file("嵌岩桩计算书(依据DBJ15-31-2016)_文本.txt");
  const auto& table = platform.documents.file("嵌岩桩计算书(依据DBJ15-31-2016)_表格.txt");
  std::string expectedTable;
  // The lines are joined with CRLF between them and none after the last, so the table file ends
  // without a line end.
  for (std::size_t i = 0; i < xls().size(); ++i) expectedTable += (i ? "\r\n" : "") + xls()[i];
  EXPECT_EQ(table.bytes, expectedTable);
  EXPECT_EQ(table.lines[5], Lead(1) + "    2639      29%       6597      71%       9236     合规   ");
  EXPECT_TRUE(text.bytes.starts_with("================== 嵌岩桩计算书 ==================\r\n1.基桩编号: ZH1\r\n"));
  EXPECT_TRUE(text.bytes.ends_with("\r\n计算时间：2026/12/12 9:05:07"));
}

}  // namespace
