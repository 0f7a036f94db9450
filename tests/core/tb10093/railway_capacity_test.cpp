// The railway capacity on plain values: the coefficient table with its
// shallow-socket reduction, the formulas in their written order, and both
// sheets line by line.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/sections.h"
#include "calc/tb10093/railway_sheets.h"
#include "tests/support/sheet_columns.h"

namespace {

using vk::tb10093::Installation;
using vk::tb10093::RailwayCoefficientsFor;

// One expected row: installation, condition index, socket depth h in millimetres, and the C1 and
// C2 the lookup must return.
struct CoefficientCase {
  Installation method;
  int condition;
  double h;
  double c1, c2;
};

// Each row is checked on its own. Driven piles take C1 from the condition alone, and C2 stays zero
// at any depth. Bored piles deeper than 500 take the table pair. At 500 or less they keep 0.7 of
// C1 and drop C2, so condition 1 at h 500 gives 0.4·0.7 = 0.28 and 0.
TEST(RailwayCoefficients, TableAndShallowSocketReduction) {
  const CoefficientCase cases[] = {
      {Installation::Driven, 0, 0, 0.45, 0},
      {Installation::Driven, 1, 0, 0.30, 0},
      {Installation::Driven, 1, 3000, 0.30, 0},  // a driven pile knows no socket
      {Installation::Bored, 0, 1000, 0.5, 0.04},
      {Installation::Bored, 1, 1000, 0.4, 0.03},
      {Installation::Bored, 2, 1000, 0.3, 0.02},
      {Installation::Bored, 1, 501, 0.4, 0.03},
      {Installation::Bored, 0, 500, 0.5 * 0.7, 0},  // 500 itself is shallow
      {Installation::Bored, 1, 500, 0.4 * 0.7, 0},
      {Installation::Bored, 2, 0, 0.3 * 0.7, 0},
  };
  for (const auto& c : cases) {
    const auto k = RailwayCoefficientsFor(c.method, c.condition, c.h);
    // C1 is compared within a few ulps because the reduced values are products such as 0.4·0.7. C2
    // is compared exactly, since it is either a table constant or zero. The streamed method,
    // condition and h name the failing row.
    EXPECT_DOUBLE_EQ(k.c1, c.c1) << static_cast<int>(c.method) << " " << c.condition << " " << c.h;
    EXPECT_EQ(k.c2, c.c2) << static_cast<int>(c.method) << " " << c.condition << " " << c.h;
  }
  // The reduced C1 is also checked as text, 6 wide with 2 decimals, so the product shows as 0.28
  // on the sheet.
  EXPECT_EQ(vk::FormatFixed(RailwayCoefficientsFor(Installation::Bored, 1, 500).c1, 6, 2), "0.28");
}

// Diameter 1000 gives A = π·500² = 785398.16 mm² and U = π·1000 = 3141.59 mm. With R 25 MPa, the
// end term is 25·0.4·785398.16 / 1000 = 7853.98 kN. The side term is 25·0.03·3141.59·1000 / 1000 =
// 2356.19 kN. Their sum is 10210.18 kN, and the end share is 7853.98 / 10210.18 = 76.92%.
TEST(RailwayCapacity, DefaultBoredCircle) {
  const vk::Section s{vk::SectionType::Circular, 1000, 0};
  const double a = vk::SectionArea(s), u = vk::SectionPerimeter(s);
  const auto k = RailwayCoefficientsFor(Installation::Bored, 1, 1000);
  const auto c = vk::tb10093::RailwayCapacityOf(25, k, a, u, 1000);
  EXPECT_EQ(vk::FormatFixed(a, 10, 2), "785398.16");
  EXPECT_EQ(vk::FormatFixed(u, 10, 2), "3141.59");
  EXPECT_EQ(vk::FormatFixed(c.pp, 7, 2), "7853.98");
  EXPECT_EQ(vk::FormatFixed(c.ps, 7, 2), "2356.19");
  EXPECT_EQ(vk::FormatFixed(c.p, 7, 2), "10210.18");
  EXPECT_EQ(vk::FormatFixed(c.share, 7, 2), "76.92");
  // At units precision the force prints as 10210, and the share is rounded to 77, not truncated to
  // 76.
  EXPECT_EQ(vk::tb10093::RailwayForceText(c.p, vk::kUnits), "10210");
  EXPECT_EQ(vk::tb10093::RailwaySharePrecisionText(c.share, vk::kUnits), "77");
}

TEST(RailwayCapacity, ProductsRunInTheWrittenOrder) {
  // R·C1 first, then ·A: (18·0.3)·1.8e6 lands just below 9720 kN, and the
  // tens display truncates it; 18·(0.3·1.8e6) would give exactly 9720.
  const auto c = vk::tb10093::RailwayCapacityOf(18, {0.3, 0}, 1.8e6, 5600, 0);
  // The exact double is pinned so that reordering the products inside RailwayCapacityOf fails here
  // rather than only in the display.
  EXPECT_EQ(c.pp, 9719.999999999998);
  EXPECT_EQ(c.p, c.pp);
  // With C2 zero the side term is zero, so the end share is exactly 100.
  EXPECT_EQ(c.share, 100);
  // Tens precision turns the value just under 9720 into 9710, while units precision prints 9720.
  EXPECT_EQ(vk::tb10093::RailwayForceText(c.p, vk::kTens), "9710");
  EXPECT_EQ(vk::tb10093::RailwayForceText(c.p, vk::kUnits), "9720");
}

// With R 0 both terms and P are zero, so the share comes out non-finite rather than as a number.
TEST(RailwayCapacity, ZeroStrengthHasNoShare) {
  const auto c = vk::tb10093::RailwayCapacityOf(0, {0.4, 0.03}, 785398.16, 3141.59, 1000);
  EXPECT_EQ(c.p, 0);
  EXPECT_FALSE(std::isfinite(c.share));
  // Precisions 0 to 4 all print a dash, and so does the side share, because 100 minus a non-finite
  // share stays non-finite.
  for (int precision = 0; precision < 5; ++precision) {
    EXPECT_EQ(vk::tb10093::RailwaySharePrecisionText(c.share, precision), "-");
    EXPECT_EQ(vk::tb10093::RailwaySharePrecisionText(100 - c.share, precision), "-");
  }
}

TEST(RailwayCapacity, SharesTruncateInTheFieldsOnlyWhereTheDisplayTruncates) {
  // The tens and hundreds items round the share in the sheets (77); the
  // result field truncates it (76), which the calculator does itself.
  EXPECT_EQ(vk::tb10093::RailwaySharePrecisionText(76.92, vk::kTens), "77");
  EXPECT_EQ(vk::tb10093::RailwaySharePrecisionText(76.92, vk::kHundreds), "77");
  // One decimal keeps the digit: 76.92 shows as 76.9.
  EXPECT_EQ(vk::tb10093::RailwaySharePrecisionText(76.92, vk::kOneDecimal), "76.9");
}

// The default pile: circle d 1000, "1.0d", bored, "一般", R 25.
vk::tb10093::RailwayPile DefaultPile(int precision) {
  // The pile is built as the sheets expect it. Area, perimeter, coefficients and capacity are
  // computed here and stored, and RailwaySheetLines prints the stored values. Any test that
  // changes r, k, area or h must recompute capacity itself.
  vk::tb10093::RailwayPile p;
  p.type = vk::SectionType::Circular;
  p.ddText = "1000";
  p.tyzdText = "0";
  // The depth text is a multiple of d, flagged by depthMultiple, while h holds the matching
  // millimetres (1.0·1000). The sheet prints that depth as 1.000 m.
  p.hrText = "1.0d";
  p.method = Installation::Bored;
  p.condition = 1;
  p.methodItem = "钻(挖)孔灌注桩、管柱";
  p.conditionItem = "一般";
  p.r = 25;
  const vk::Section s{vk::SectionType::Circular, 1000, 0};
  p.area = vk::SectionArea(s);
  p.perimeter = vk::SectionPerimeter(s);
  p.h = 1000;
  p.depthMultiple = true;
  p.k = RailwayCoefficientsFor(Installation::Bored, 1, 1000);
  p.capacity = vk::tb10093::RailwayCapacityOf(p.r, p.k, p.area, p.perimeter, p.h);
  p.rockClass = "较软岩";
  // Precision selects only the summary and table display. The section 4 lines keep two decimals,
  // as the tens test shows.
  p.precision = precision;
  return p;
}

using vk::PadCentre;
using vk::PadLeft;
using vk::Spaces;

// The second argument numbers the pile, so 1 prints ZH1. Under 2.1 the whole block must match line
// for line, including 2.3 printed before 2.2 and the area shown as 0.79 m^2.
TEST(RailwaySheets, DefaultPileAtTwoDecimals) {
  const auto lines = vk::tb10093::RailwaySheetLines(DefaultPile(vk::kTwoDecimals), 1);
  const std::string rule = "      ---------------------------------------";
  const std::vector<std::string> block = {
      "================== 嵌岩桩计算书 ==================",
      "1.基桩编号: ZH1",
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                      圆桩",
      "      桩身直径d:                         1000 mm",
      "      桩身嵌岩深度h:                     1.0d",
      "  2.3 基桩成桩工艺:      钻(挖)孔灌注桩、管柱",
      "  2.2 基岩参数",
      "      岩石单轴抗压强度R:                25.00 MPa",
      "      岩石层破碎程度和清底情况:          一般",
      "3.采用规范及公式",
      "  3.1 采用规范:",
      "               《铁路桥涵地基和基础设计规范》",
      "                      (TB 10093-2017)",
      "  3.2 规范公式:",
      "      支承于岩石层上与嵌入岩石层内的钻(挖)孔 ",
      "      灌注桩、管柱",
      "                [P]=R(C1A+C2Uh)    (6.2.2-4) ",
      "4.承载力计算",
      "  4.1 桩身截面类型:                        圆桩",
      "      桩身直径d:                           1000 mm",
      "      桩身截面面积A:                       0.79 m^2",
      "      桩身截面周长U:                       3.14 m",
      "  4.2 岩石坚硬程度:                      较软岩",
      "  4.3 端阻系数C1(C):                       0.40",
      "      端阻力Pp:                         7853.98 kN",
      "  4.4 侧阻系数C2:                          0.03",
      "      自新鲜岩石面算起的嵌入深度:         1.000 m",
      "      侧阻力Ps:                         2356.19 kN",
      "  4.5 桩及管柱的容许承载力[P]          10210.18 kN",
      "      端阻力所占比例:                    76.92%",
      "      侧阻力所占比例:                    23.08%",
      "5.基桩主要数据汇总",
      rule,
      "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      "      编    号  类    型    d(mm)     c(mm)  ",
      rule,
      "        ZH1      圆  桩     1000        -    ",
      rule,
      "      嵌岩深度  岩石强度  端 阻 力  侧 阻 力 ",
      "        h(m)     R(MPa)    Pp(kN)    Ps(kN)  ",
      rule,
      "        1.000     25.00    7853.98   2356.19 ",
      rule,
      "      容许承载  端 阻 力  侧 阻 力  岩石坚硬 ",
      "       [P](kN)  占百分比  占百分比  程    度 ",
      rule,
      "      10210.18   76.92%    23.08%    较软岩  ",
      rule,
      "==================================================",
  };
  // The sizes are asserted first so the loop below never indexes past either vector.
  ASSERT_EQ(lines.block.size(), block.size());
  for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(lines.block[i], block[i]) << "line " << i + 1;

  // Each unused shape cell, here c, a and b for a circle, is a centred dash in 8 columns plus 2
  // spaces.
  const std::string dash = PadCentre("-", 8) + Spaces(2);
  const std::string row = "   ZH1     " + PadCentre("圆  桩", 8) + Spaces(2) + "  1000" + Spaces(4) + dash + dash + dash +
                          "  0.79    " + "  3.14    " + "钻(挖)孔  " + "  1.0d    " + "  25.00   " + PadCentre("一  般", 8) +
                          Spaces(2) + "  0.40    " + " 7853.98  " + " 76.92%   " + "  0.03    " + " 2356.19  " +
                          " 23.08%   " + "10210.18 ";
  EXPECT_EQ(lines.tableRow, row);
  // The row is 11 columns for the number, seventeen 10-column cells and 9 for the capacity, which
  // gives the 190 checked.
  EXPECT_EQ(vk::DisplayWidth(lines.tableRow), 190);
}

// Each column of the table sheet is read under its headings; the depth is
// the text as typed, a multiple of d or millimetres.
TEST(RailwaySheets, TableHeadingsNameTheValuesUnderThem) {
  using vk::test::HeadedValue;
  const auto header = vk::tb10093::RailwayTableHeader();
  ASSERT_EQ(header.size(), 5u);
  auto columns = [&](const vk::tb10093::RailwayPile& p) {
    return vk::test::HeadedValues(header[2], header[3], vk::tb10093::RailwaySheetLines(p, 1).tableRow, 1);
  };
  EXPECT_EQ(columns(DefaultPile(vk::kTwoDecimals)),
            (std::vector<HeadedValue>{{"基    桩", "编    号", "ZH1"},
                                      {"桩身截面", "类    型", "圆  桩"},
                                      {"桩身直径", "d(mm)", "1000"},
                                      {"椭圆直段", "c(mm)", "-"},
                                      {"矩形长边", "a(mm)", "-"},
                                      {"矩形短边", "b(mm)", "-"},
                                      {"桩身面积", "A(m^2)", "0.79"},
                                      {"桩身周长", "U(m)", "3.14"},
                                      {"成    桩", "工    艺", "钻(挖)孔"},
                                      {"嵌岩深度", "h(mm)", "1.0d"},
                                      {"岩石强度", "R(MPa)", "25.00"},
                                      {"岩石层及", "清底情况", "一  般"},
                                      {"端阻系数", "C1(C)", "0.40"},
                                      {"端 阻 力", "Pp(kN)", "7853.98"},
                                      {"端 阻 力", "占百分比", "76.92%"},
                                      {"侧阻系数", "C2", "0.03"},
                                      {"侧 阻 力", "Ps(kN)", "2356.19"},
                                      {"侧 阻 力", "占百分比", "23.08%"},
                                      {"容许承载", "[P](kN)", "10210.18"}}));
  // In millimetre mode the depth column, entry 9, shows the typed text unchanged.
  auto millimetres = DefaultPile(vk::kUnits);
  millimetres.hrText = "1500";
  millimetres.depthMultiple = false;
  EXPECT_EQ(columns(millimetres).at(9), (HeadedValue{"嵌岩深度", "h(mm)", "1500"}));
}

// Section 2 value lines fill 45 columns before their unit, section 4 lines
// 47, the summary rows 45: a miscounted label shifts the whole column.
TEST(RailwaySheets, ColumnsLineUpForEveryShapeAndMethod) {
  // dd and tyzd are the two dimension texts. The square repeats 1000 in both.
  struct Shape {
    vk::SectionType type;
    const char *dd, *tyzd;
  };
  const Shape shapes[] = {{vk::SectionType::Circular, "1000", "0"},
                          {vk::SectionType::Elliptical, "1200", "500"},
                          {vk::SectionType::Rectangular, "1500", "1200"},
                          {vk::SectionType::Square, "1000", "1000"}};
  // Four shapes, two methods and five precisions give forty sheets, each with pile number 12.
  for (const auto& shape : shapes) {
    for (Installation m : {Installation::Driven, Installation::Bored}) {
      for (int precision = 0; precision < 5; ++precision) {
        auto p = DefaultPile(precision);
        p.type = shape.type;
        p.ddText = shape.dd;
        p.tyzdText = shape.tyzd;
        p.method = m;
        p.condition = 1;
        p.depthMultiple = false;
        p.hrText = "1500";
        p.methodItem = m == Installation::Driven ? "打入桩、震动下沉桩(管柱)" : "钻(挖)孔灌注桩、管柱";
        p.conditionItem = m == Installation::Driven ? "有严重裂缝的风(易)化岩石" : "一般";
        const auto lines = vk::tb10093::RailwaySheetLines(p, 12);
        const std::string where = std::string(vk::SectionWord(shape.type)) + " " + std::to_string(static_cast<int>(m)) +
                                  " " + std::to_string(precision);
        EXPECT_EQ(vk::DisplayWidth(lines.tableRow), 190) << where;
        // These flags track which part of the block a line falls in, switched by the exact heading
        // lines.
        bool inSection2 = false, inSection4 = false, summary = false;
        for (const auto& line : lines.block) {
          if (line == "  2.1 基桩参数") inSection2 = true;
          if (line == "3.采用规范及公式") inSection2 = false;
          if (line == "4.承载力计算") inSection4 = true;
          if (line == "5.基桩主要数据汇总") {
            inSection4 = false;
            summary = true;
          }
          std::string body = line;
          for (const char* unit : {" mm", " MPa", " m^2", " kN", " m", "%"})
            if (body.size() > std::string(unit).size() && body.ends_with(unit)) {
              body.resize(body.size() - std::string(unit).size());
              break;
            }
          // The subheadings are skipped because they carry no value to align.
          if (inSection2 && line != "  2.1 基桩参数" && line != "  2.2 基岩参数") {
            EXPECT_EQ(vk::DisplayWidth(body), 45) << where << ": " << line;
          }
          if (inSection4 && line != "4.承载力计算") {
            // Percent lines lose only the one-column sign, so their bodies measure 46. With the
            // sign they still end at column 47.
            EXPECT_EQ(vk::DisplayWidth(body), line.ends_with("%") ? 46 : 47) << where << ": " << line;
          }
          // Data rows start with eight spaces and heading rows with their first label character.
          // Rule lines and the closing line of equals signs are left out.
          if (summary && (line.starts_with("        ") || line.starts_with("      基") || line.starts_with("      编") ||
              line.starts_with("      嵌") || line.starts_with("      容"))) {
            EXPECT_EQ(vk::DisplayWidth(line), 45) << where << ": " << line;
          }
        }
      }
    }
  }
  for (const auto& h : vk::tb10093::RailwayTableHeader()) EXPECT_EQ(vk::DisplayWidth(h), 190) << h;
  for (const auto& h : vk::tb10093::RailwayTableFooter())
    if (!h.starts_with("注")) {
      EXPECT_EQ(vk::DisplayWidth(h), 190);
    }
}

// A square section reads 矩形桩 in section 2 but 方桩 in 4.1. A driven pile shows 支承于岩石层上 as its depth
// and uses formula 6.2.2-3. With h 0, C2 is 0.00 and the side force and share are zero.
TEST(RailwaySheets, DrivenPileAndSquareWords) {
  auto p = DefaultPile(vk::kUnits);
  p.type = vk::SectionType::Square;
  p.ddText = p.tyzdText = "1000";
  p.method = Installation::Driven;
  p.condition = 0;
  p.methodItem = "打入桩、震动下沉桩(管柱)";
  p.conditionItem = "匀质无裂缝的岩石";
  p.h = 0;
  p.k = RailwayCoefficientsFor(Installation::Driven, 0, 0);
  // The area and perimeter are set directly: 1e6 mm² and 4000 mm show as 1.00 and 4.00 in the
  // table. Capacity is recomputed afterwards because k and h have changed.
  p.area = 1e6;
  p.perimeter = 4000;
  p.capacity = vk::tb10093::RailwayCapacityOf(p.r, p.k, p.area, p.perimeter, p.h);
  const auto lines = vk::tb10093::RailwaySheetLines(p, 3);
  const auto& b = lines.block;
  auto has = [&](const std::string& line) { return std::find(b.begin(), b.end(), line) != b.end(); };
  EXPECT_TRUE(has("      桩身截面类型:                    矩形桩"));
  EXPECT_TRUE(has("  4.1 桩身截面类型:                        方桩"));
  EXPECT_TRUE(has("      桩身嵌岩深度h:           支承于岩石层上"));
  EXPECT_TRUE(has("      岩石情况:              匀质无裂缝的岩石"));
  EXPECT_TRUE(has("                [P]=CRA            (6.2.2-3) "));
  EXPECT_TRUE(has("  4.4 侧阻系数C2:                          0.00"));
  EXPECT_TRUE(has("      自新鲜岩石面算起的嵌入深度:         0.000 m"));
  EXPECT_TRUE(has("      侧阻力Ps:                            0.00 kN"));
  EXPECT_TRUE(has("      侧阻力所占比例:                     0.00%"));
  EXPECT_TRUE(has("        ZH3      方  桩     1000      1000   "));
  // 0.45 · 25 · 1e6 / 1000 = 11250 kN, all of it end resistance.
  EXPECT_TRUE(has("        0.000     25.00     11250       0    "));
  EXPECT_TRUE(has("        11250     100%       0%      较软岩  "));
  const std::string dash = PadCentre("-", 8) + Spaces(2);
  // In the table row the method is shortened to 打入震沉 and the condition to 匀质完整. At units precision
  // the shares are whole percents, while C1, C2, A and U keep two decimals.
  EXPECT_EQ(lines.tableRow, "   ZH3     " + PadCentre("方  桩", 8) + Spaces(2) + dash + dash + "  1000    " +
                                "  1000    " + "  1.00    " + "  4.00    " + "打入震沉  " + "  0.00    " +
                                "  25.00   " + "匀质完整  " + "  0.45    " + "  11250   " + "  100%    " +
                                "  0.00    " + "      0   " + "    0%    " + "  11250  ");
}

// At tens precision, 7853.98 shows as 7850, 2356.19 as 2350 and 10210.18 as 10210. The shares
// 76.92 and 23.08 are rounded to 77 and 23. C2 still shows 0.03.
TEST(RailwaySheets, TensTruncateForcesAndRoundShares) {
  const auto lines = vk::tb10093::RailwaySheetLines(DefaultPile(vk::kTens), 1);
  const auto& b = lines.block;
  auto has = [&](const std::string& line) { return std::find(b.begin(), b.end(), line) != b.end(); };
  // Section 4 keeps its two decimals whatever the display.
  EXPECT_TRUE(has("      端阻力Pp:                         7853.98 kN"));
  EXPECT_TRUE(has("  4.5 桩及管柱的容许承载力[P]          10210.18 kN"));
  EXPECT_TRUE(has("        1.000     25.00     7850      2350   "));
  EXPECT_TRUE(has("        10210      77%       23%     较软岩  "));
  EXPECT_TRUE(lines.tableRow.ends_with("   7850" + Spaces(3) + "   77%" + Spaces(4) + "  0.03" + Spaces(4) + "   2350" +
                                       Spaces(3) + "   23%" + Spaces(4) + "  10210" + Spaces(2)));
}

// With R 0 and an empty rock class, the class label is followed only by its 28-space padding, and
// both share lines show a dash.
TEST(RailwaySheets, NoStrengthLeavesClassAndSharesEmpty) {
  auto p = DefaultPile(vk::kTwoDecimals);
  p.r = 0;
  p.rockClass = "";
  p.capacity = vk::tb10093::RailwayCapacityOf(0, p.k, p.area, p.perimeter, p.h);
  const auto lines = vk::tb10093::RailwaySheetLines(p, 1);
  const auto& b = lines.block;
  auto has = [&](const std::string& line) { return std::find(b.begin(), b.end(), line) != b.end(); };
  EXPECT_TRUE(has("  4.2 岩石坚硬程度:" + Spaces(28)));
  EXPECT_TRUE(has("      端阻力所占比例:                        -"));
  // The last summary row shows [P] as 0.00, dashes for both shares, and eight blank columns for
  // the rock class.
  EXPECT_TRUE(has(Spaces(6) + "  0.00  " + Spaces(2) + "    -   " + Spaces(2) + "    -   " + Spaces(2) + Spaces(8) + " "));
  // The non-finite share must never reach the table as text, and the row must keep its full 190
  // width.
  EXPECT_EQ(lines.tableRow.find("nan"), std::string::npos);
  EXPECT_EQ(vk::DisplayWidth(lines.tableRow), 190);
}

}  // namespace
