// The highway bridge code sheets on plain values: the table row of the
// worked pile at two precisions, the frame, and the pile block's lines that
// change with the section, the coefficient mode, the soil and the shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/jtg3363/highway_sheets.h"

namespace {

using vk::CoefficientSource;
using vk::jtg3363::HighwayPile;

// The capacity tests' worked pile plus its display texts; only the precision varies.
HighwayPile WorkedPile(int precision) {
  HighwayPile p;
  p.inputs.section = {vk::SectionType::Circular, 1000, 0};
  p.inputs.rock = {{"1", "1.00", "中风化", "较完整", "0.75", "25.00", "0.50", "0.04"}};
  p.inputs.soil = {{"1", "5.00", "200.00"}};
  // The result is computed once here, so a test that changes inputs must recompute result, as the
  // later tests do.
  p.result = vk::jtg3363::HighwayCapacity(p.inputs);
  p.shownType = vk::SectionType::Circular;
  p.ddText = "1000";
  p.tyzdText = "0";
  p.soilCountText = "1";
  p.rockCountText = "1";
  p.modeText = "程序自动插值";
  p.basisText = "岩体完整程度";
  p.precision = precision;
  return p;
}

// Whole-line exact match; a line's position in the block is not checked.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(HighwaySheets, TableFrameAndWorkedRow) {
  // Width is measured with DisplayWidth, not string size, because the heads mix Chinese and ASCII.
  const auto header = vk::jtg3363::HighwayTableHeader();
  ASSERT_EQ(header.size(), 5u);
  EXPECT_EQ(header[0], std::string(88, '=') + " 嵌岩桩计算书 " + std::string(88, '='));
  EXPECT_EQ(header[1], std::string(190, '-'));
  EXPECT_EQ(vk::DisplayWidth(header[2]), 190);
  const auto footer = vk::jtg3363::HighwayTableFooter();
  ASSERT_EQ(footer.size(), 3u);
  EXPECT_EQ(footer[1], " 注: 采用《公路桥涵地基与基础设计规范》(JTG 3363-2019)公式计算");
  EXPECT_EQ(footer[2], std::string(190, '='));

  const struct {
    int precision;
    std::string row;
  } cases[] = {
      {vk::kTwoDecimals,
       "   ZH1      圆  桩     1000        -         -         -       0.79      3.14      1.00     2356.19   22.73%  "
       "  7068.58   68.18%    9424.78    5.00      942.48    9.09%   10367.26    合规   "},
      {vk::kUnits,
       "   ZH1      圆  桩     1000        -         -         -       0.79      3.14      1.00       2356      23%  "
       "     7069      68%       9425     5.00        942       9%      10367     合规   "},
      {vk::kTens,
       "   ZH1      圆  桩     1000        -         -         -       0.79      3.14      1.00       2350      23%  "
       "     7060      68%       9420     5.00        940       9%      10360     合规   "},
  };
  // kUnits rounds (7068.58 → 7069) while kTens drops to the ten below (7068.58 → 7060, 942.48 →
  // 940). Percentages become whole, while area, perimeter and soil thickness keep two decimals.
  for (const auto& c : cases) {
    const auto lines = vk::jtg3363::HighwaySheetLines(WorkedPile(c.precision), 1);
    EXPECT_EQ(lines.tableRow, c.row) << c.precision;
    // Every precision keeps the row exactly 190 wide.
    EXPECT_EQ(vk::DisplayWidth(lines.tableRow), 190) << c.precision;
  }
}

TEST(HighwaySheets, PileBlockOfTheWorkedPile) {
  // The number passed, 3, becomes the pile name ZH3.
  const auto b = vk::jtg3363::HighwaySheetLines(WorkedPile(vk::kTwoDecimals), 3).block;
  // Only the first 21 lines are pinned in order; the lines after are checked for presence only.
  const std::vector<std::string> head(b.begin(), b.begin() + 21);
  const std::vector<std::string> expected = {
      "================== 嵌岩桩计算书 ==================",
      "1.基桩编号: ZH3",
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                      圆桩",
      "      桩身直径d:                         1000 mm",
      "  2.3 岩土参数",
      "      ①覆盖层土层数n:                      1",
      "        土层参数:",
      "          ---------------------",
      "          土  土层厚度 土层侧阻",
      "          层    li(m)  qik(kPa)",
      "          ---------------------",
      "           1    5.00     200.00",
      "          ---------------------",
      "      ②嵌岩段岩层数m:                      1",
      "        侧阻端阻系数:            程序自动插值",
      "        自动插值依据:            岩体完整程度",
      "        岩层参数:",
      "      ---------------------------------------",
      "      岩  嵌岩厚度 岩石风化 岩体完整 岩石强度",
  };
  EXPECT_EQ(head, expected);
  for (const char* line : {
           "       1    1.00    中风化   较完整   25.00  ",
           "      基桩是否为钻孔桩：                   是",
           "       1    1.00    25.00     0.36     0.03  ",
           "       1    0.36     0.03    9424.78  7068.58",
           "       1   2356.19  2356.19  22.73%   较软岩 ",
           "       1    5.00     200.00  25.00     0.60  ",
           "       1    942.48   9.09%    942.48   9.09% ",
           "        ZH3      圆  桩     1000        -    ",
           "        1.00     7068.58   2356.19   942.48  ",
           "      10367.26   68.18%    22.73%     9.09%  ",
       })
    EXPECT_TRUE(Has(b, line)) << "[" << line << "]";
  // The block closes with a 50-wide rule of '='.
  EXPECT_EQ(b.back(), std::string(50, '='));

  // The totals name the tip resistance Rpa and the socket's total Rra, as the
  // layer table above them, the table sheet and the result file do.
  const auto totals = std::find(b.begin(), b.end(), "  4.4 嵌岩段端阻力Rpa：               7068.58 kN");
  ASSERT_NE(totals, b.end());
  const std::vector<std::string> expectedTotals = {
      "  4.4 嵌岩段端阻力Rpa：               7068.58 kN",
      "      嵌岩段侧阻力Rsa:                2356.19 kN",
      "  4.5 嵌岩段总阻力Rra:                9424.78 kN",
      "      嵌岩段端阻力占百分比:            68.18%",
      "      嵌岩段侧阻力占百分比:            22.73%",
      "  4.6 土的侧阻力Rsk:                   942.48 kN",
      "      土的侧阻力占百分比:               9.09%",
      "  4.7 桩轴向受压承载力特征值Ra:      10367.26 kN",
      "      计算结果合规性判定:                合规",
  };
  // Keeps the range below within the block.
  ASSERT_GE(b.end() - totals, static_cast<std::ptrdiff_t>(expectedTotals.size()));
  EXPECT_EQ(std::vector<std::string>(totals, totals + static_cast<std::ptrdiff_t>(expectedTotals.size())),
            expectedTotals);
}

TEST(HighwaySheets, ModesSectionsAndNoSoil) {
  // Manual mode, a square, no soil, an empty typed c1 printed as the 0 it was read as.
  HighwayPile p = WorkedPile(vk::kUnits);
  // Computed as a 1500×1500 rectangle but shown as a square: area 2.25 m², perimeter 6.00 m.
  p.inputs.section = {vk::SectionType::Rectangular, 1500, 1500};
  p.inputs.soil.clear();
  p.inputs.mode = CoefficientSource::Typed;
  p.inputs.rock[0].c1 = "";
  p.result = vk::jtg3363::HighwayCapacity(p.inputs);
  p.shownType = vk::SectionType::Square;
  p.ddText = p.tyzdText = "1500";
  p.soilCountText = "0";
  p.modeText = "人工指定系数";
  const auto lines = vk::jtg3363::HighwaySheetLines(p, 1);
  const auto& b = lines.block;
  // c1 read as 0: no tip; the side of 0.04 · 25 MPa over 1 m of a 6 m perimeter is all of Ra.
  EXPECT_EQ(lines.tableRow,
            "   ZH1      方  桩       -         -       1500      1500      2.25      6.00      1.00       6000     100%  "
            "        0       0%       6000     0.00          0       0%       6000     超规   ");
  // Part 2 prints the input section as rectangular, and part 4 prints the shown type as square.
  for (const char* line : {
           "      桩身截面类型:                    矩形桩",
           "  4.1 桩身截面类型:                      方桩",
           "      矩形长边尺寸a:                     1500 mm",
           "      ①覆盖层土层数n:                      0",
           "      岩  嵌岩厚度 岩石强度 指定端阻 指定侧阻",
           "       1    1.00    25.00     0.00     0.04   ",
           "       1    1.00    25.00       -        -   ",
           "      无覆盖土层，土层侧阻力Rsk:         0.00 kN",
           "      土的侧阻力占百分比:               0.00%",
           "      计算结果合规性判定:                超规",
           "      基    桩  桩身截面  矩形长边  矩形短边 ",
       })
    EXPECT_TRUE(Has(b, line)) << "[" << line << "]";
  // In typed mode the drilled question is left out; the larger mode below prints it.
  EXPECT_FALSE(Has(b, "      基桩是否为钻孔桩：                   是"));

  // The larger mode by the index: every typed row followed by its rule.
  HighwayPile q = WorkedPile(vk::kUnits);
  q.inputs.mode = CoefficientSource::Larger;
  q.inputs.basis = vk::jtg3363::HighwayBasis::Index;
  q.inputs.rock.push_back({"2", "2.00", "微风化", "", "0.85", "40.00", "0.70", "0.06"});
  // Layer 2 has an empty grade, which is allowed under the index basis. Typed 0.50/0.70 beat
  // automatic 0.45/0.60 here, so the verdict is 超规.
  q.inputs.drilled = false;
  q.result = vk::jtg3363::HighwayCapacity(q.inputs);
  q.modeText = "自动插值与人工指定取大值";
  q.basisText = "岩体完整性指数";
  const auto& qb = vk::jtg3363::HighwaySheetLines(q, 2).block;
  const std::string rule10 = "          ------------------------------";
  // The typed table is eight lines: two heads, a rule, each row followed by a rule, and then the
  // drilled answer.
  const auto at = std::find(qb.begin(), qb.end(), "          岩  岩石强度 指定端阻 指定侧阻");
  ASSERT_NE(at, qb.end());
  const std::vector<std::string> typed(at, at + 8);
  EXPECT_EQ(typed, (std::vector<std::string>{"          岩  岩石强度 指定端阻 指定侧阻", "          层  frk(MPa) 系数 c1  系数 c2 ",
                                             rule10, "           1   25.00     0.50     0.04   ", rule10,
                                             "           2   40.00     0.70     0.06   ", rule10,
                                             "       基桩是否为钻孔桩：                  否"}));
  // The index basis replaces the grade head with the integrity-index head.
  EXPECT_TRUE(Has(qb, "          层    hi(m)  程    度 性 指 数"));
  EXPECT_TRUE(Has(qb, "           2    2.00    微风化      0.85  "));
  EXPECT_TRUE(Has(qb, "      计算结果合规性判定:                超规"));
}

}  // namespace
