// Both sheets of the Chongqing socket resistance calculator, line for line:
// one pile of each section on each basis, a capped ratio, the slope lines, a
// square named as such, and the two-decimal display precision.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/cq_pile/cqzj1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"

namespace {

class Cqzj1SheetsTest : public ::testing::Test, public vk::test::CalculatorDriver<vk::TZKW_FRM_CQZJ1> {
 protected:
  // Circle on frk; circle on fuk at 7d; ellipse on frk at 6d with the slope
  // box ticked; the default rectangle (a square); a rectangle typed short
  // side first, on fuk at two decimals.
  void fivePiles() {
    // ZH1 uses the window's defaults: a circle of d 1000 on frk 25 at hr 1.0d with 泥浆护壁. Its Qrk
    // of 16821 over K 2.00 gives Ra 8410.
    compute();
    // ZH2 is on the tip basis at 7.0d. That lies past the ratio cap, so the factor is the one
    // capped at 5.00, which is 1.8300.
    select(f.rdb_fuk);
    type(f.cbe_hr, "7.0d");
    compute();
    // frk is selected again before the ellipse is chosen, so the process list is rebuilt for frk
    // and the slope box can be ticked.
    select(f.rdb_frk);
    // Choosing the ellipse sets c to 500 and hr to 1.0d, so hr has to be typed after it.
    choose(f.cbb_jmlx, 1);
    type(f.cbe_hr, "6.0d");
    // ZH3 is at 6.0d, which the calculation caps to 5.00. The ticked box adds the slope formula
    // lines that are checked in its block.
    tick(f.ckb_ystj, true);
    compute();
    // ZH4 takes the rectangle's default 1000 by 1000 with hr reset to 1.0b. The tick stays, so at
    // frk 25 (above 15 MPa) β is 1.32 × 1.1 = 1.4520 and Ra is 1.452 × 25000 × 1.00 / 3 = 12100.
    choose(f.cbb_jmlx, 2);
    compute();
    // Item 0 of the precision list gives ZH5 its two decimals, as its row and its block show.
    choose(f.popbox_jingdu, 0);
    // Going to the tip basis clears the slope box, so ZH5 carries no slope factor.
    select(f.rdb_fuk);
    // The short side goes into cbe_dd on purpose. Compute swaps the sides so that a is 1200 and b
    // is 800.
    type(f.cbe_dd, "800");
    type(f.cbe_tyzd, "1200");
    // A plain number is read as millimetres, so hr/b = 2000 / 800 = 2.50.
    type(f.cbe_hr, "2000");
    compute();
  }
  // Returns one pile's text block, from the title line just above its "1.基桩编号: ZHn" line through
  // the next line of 50 '=' characters, both included. The pile must already be present in the
  // text sheet.
  std::vector<std::string> block(int pile) const {
    const auto& doc = f.meo_jisuanjieguo_Doc.lines();
    auto begin = std::find(doc.begin(), doc.end(), "1.基桩编号: ZH" + std::to_string(pile)) - 1;
    // The search starts after the title line, which also begins with '=' characters.
    auto end = std::find(begin + 1, doc.end(), std::string(50, '='));
    return {begin, end + 1};
  }
};

// Checks the wide table after five piles: one row per pile, with '-' in each column that the
// section or basis leaves unused.
TEST_F(Cqzj1SheetsTest, TableRowOfEachSectionAndBasis) {
  fivePiles();
  const std::vector<std::string> rows = {
      "   ZH1      圆  桩     1000        -         -         -       0.79      1.0d      25.00       -     泥浆护壁    1.00     0.8567       -         -         -       16821     2.00       8410      C30      0.70       7862  ",
      "   ZH2      圆  桩     1000        -         -         -       0.79      7.0d        -       24.00   干 作 业    7.00        -         -         -      1.8300     34495     3.00      11498      C30      0.90      10108  ",
      "   ZH3      椭圆桩     1000       500        -         -       1.29      6.0d      25.00       -     人工挖孔    6.00        -         -       0.50     1.8777     60340     3.00      20113      C30      0.90      16543  ",
      "   ZH4      方  桩       -         -       1000      1000      1.00      1.0b      25.00       -     人工挖孔      -         -       1.00      1.00     1.4520     36300     3.00      12100      C30      0.90      12870  ",
      "   ZH5      矩形桩       -         -       1200       800      0.96      2000        -       24.00   干 作 业      -         -       2.50      0.67     1.4520   33454.08    3.00    11151.36     C30      0.90    12355.20 "};
  const auto& xls = f.meo_jisuanjieguo_Xls.lines();
  // The table holds five header lines, then five pile rows, then four closing lines: a rule, the
  // note, one more line and the time.
  ASSERT_EQ(xls.size(), 5u + 5u + 4u);
  EXPECT_EQ(std::vector<std::string>(xls.begin() + 5, xls.begin() + 10), rows);
  EXPECT_EQ(xls[10], std::string(220, '-'));
  EXPECT_EQ(xls[11], " 注: 采用《建筑桩基础设计与施工验收规范》(DBJ 50-200-2014)公式计算");
  // Both sheets end with the same time line.
  EXPECT_EQ(xls[13], "计算时间：2026/12/12 9:05:07");
  EXPECT_EQ(f.meo_jisuanjieguo_Doc.lines().back(), "计算时间：2026/12/12 9:05:07");
  // The typed short side came back second.
  EXPECT_EQ(f.cbe_dd.text(), "1200");
}

// Checks the ellipse ZH3 block, which shows ratio 6.00 while using 5.00 and lists the four slope
// formulas because the box was ticked.
TEST_F(Cqzj1SheetsTest, TextBlockOfACappedEllipseWithTheSlopeLines) {
  fivePiles();
  const std::vector<std::string> expected = {
      "================== 嵌岩桩计算书 ==================",
      "1.基桩编号: ZH3",
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                    椭圆桩",
      "      桩身直径d:                         1000 mm",
      "      椭圆直段长度c:                      500 mm",
      "      桩身嵌岩深度hr:                    6.0d",
      "      桩身混凝土强度等级:                 C30",
      "  2.2 基岩参数",
      "      岩石单轴抗压强度标准值frk:        25.00 MPa",
      "      是否桩中心距边坡水平距离大于边坡高",
      "          度、位于斜坡上桩基嵌岩段桩边距",
      "          斜坡边最小水平距离不小于5m:      是",
      "  2.3 基桩成桩工艺:                  人工挖孔",
      "3.采用规范及公式",
      "  3.1 采用规范: ",
      "            《建筑桩基础设计与施工验收规范》",
      "                   (DBJ 50-200-2014)",
      "  3.2 规范公式: ",
      "               Ra=Quk/K               (5.2.2)",
      "              Quk=Qsk+Qrk             (5.3.4)",
      "              Qsk=μ∑ψsi.qsik.li    (5.3.6)",
      "       1、桩中心距边坡水平距离大于边坡高",
      "          度、位于斜坡上桩基嵌岩段桩边距",
      "          斜坡边最小水平距离不小于5m:   ",
      "          hr＜0.5d 或 0.5b 时",
      "              Qrk=α0.frk.Ap        (5.3.9-1)",
      "          hr≥0.5d 或 0.5b 时",
      "              Qrk=1.2α0.βfrk.Ap   (5.3.9-2)",
      "       2、嵌岩段岩石条件不满足第1款：   ",
      "          hr＜0.5d 或 0.5b 时",
      "              Qrk=frk.Ap            (5.3.9-3)",
      "          hr≥0.5d 或 0.5b 时",
      "              Qrk=1.2βfrk.Ap       (5.3.9-4)",
      "        1.2Qgn+γ0.N≤ψc.fc.A        (5.4.5)",
      "4.承载力计算",
      "  4.1 桩身截面类型:                    椭圆桩",
      "      桩身直径d:                         1000 mm",
      "      椭圆直段长度c:                      500 mm",
      "      桩身截面面积Ap(A):                 1.29 m^2",
      "      桩身截面周长μ:                    4.14 m",
      "  4.2 岩石单轴抗压强度标准值frk:        25.00 MPa",
      "      岩石坚硬程度:                    较软岩",
      "  4.3 嵌岩深径比hr/d:                    6.00",
      "      计算承载力采用的嵌岩深径比:        5.00",
      "      椭圆桩直段长度与直径之比c/d:       0.50",
      "      考虑嵌固力影响后承载力综合系数β:1.8777",
      "      嵌岩段总极限阻力标准值Qrk:     60339.80 kN",
      "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.5 桩竖向极限承载力标准值Quk:     60339.80 kN",
      "      安全系数K:                         3.00",
      "      单桩竖向承载力特征值Ra:        20113.27 kN",
      "  4.6 基桩成桩工艺:                  人工挖孔",
      "      基桩成桩工艺系数ψc:               0.90",
      "      桩身混凝土强度设计值fc:           14.30 MPa",
      "      桩身正截面受压承载力设计值Rc:  16543.07 kN",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      "      编    号  类    型    d(mm)     c(mm)  ",
      "      ---------------------------------------",
      "        ZH3      椭圆桩     1000       500   ",
      "      ---------------------------------------",
      "      嵌岩深度  岩石强度  桩承载力  桩身强度 ",
      "       hr(mm)   frk(MPa)   Ra(kN)    Rc(kN)  ",
      "      ---------------------------------------",
      "        6.0d      25.00     20113     16543  ",
      "      ---------------------------------------",
      "=================================================="};
  // Ra is 60339.80 / 3 = 20113.27. Rc is 0.90 × 14300 kPa × 1.2854 m² ≈ 16543.07 kN, where the
  // area is π·0.5² + 1.0 × 0.5.
  EXPECT_EQ(block(3), expected);
}

// The tip basis prints only the 5.3.8 formula pair and names the process by its long text. At two
// decimals the summary row carries Ra and Rc with their decimals.
TEST_F(Cqzj1SheetsTest, TextBlockOfARectangleOnTheTipBasisAtTwoDecimals) {
  fivePiles();
  const std::vector<std::string> expected = {
      "================== 嵌岩桩计算书 ==================",
      "1.基桩编号: ZH5",
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                    矩形桩",
      "      矩形长边尺寸a:                     1200 mm",
      "      矩形短边尺寸b:                      800 mm",
      "      桩身嵌岩深度hr:                    2000 mm",
      "      桩身混凝土强度等级:                 C30",
      "  2.2 基岩参数",
      "      桩端地基极限承载力标准值fuk:      24.00 MPa",
      "  2.3 基桩成桩工艺:      干作业成孔且清底干净",
      "3.采用规范及公式",
      "  3.1 采用规范: ",
      "            《建筑桩基础设计与施工验收规范》",
      "                   (DBJ 50-200-2014)",
      "  3.2 规范公式: ",
      "               Ra=Quk/K               (5.2.2)",
      "              Quk=Qsk+Qrk             (5.3.4)",
      "              Qsk=μ∑ψsi.qsik.li    (5.3.6)",
      "          hr＜0.5d 或 0.5b 时",
      "              Qrk=fuk.Ap            (5.3.8-1)",
      "          hr≥0.5d 或 0.5b 时",
      "              Qrk=1.2βfuk.Ap       (5.3.8-2)",
      "        1.2Qgn+γ0.N≤ψc.fc.A        (5.4.5)",
      "4.承载力计算",
      "  4.1 桩身截面类型:                    矩形桩",
      "      矩形长边尺寸a:                     1200 mm",
      "      矩形短边尺寸b:                      800 mm",
      "      桩身截面面积Ap(A):                 0.96 m^2",
      "      桩身截面周长μ:                    4.00 m",
      "  4.2 桩端地基极限承载力标准值fuk:      24.00 MPa",
      "  4.3 嵌岩深宽比hr/b:                    2.50",
      "      矩形桩短边尺寸与长边尺寸之比b/a:   0.67",
      "      考虑嵌固力影响后承载力综合系数β:1.4520",
      "      嵌岩段总极限阻力标准值Qrk:     33454.08 kN",
      "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.5 桩竖向极限承载力标准值Quk:     33454.08 kN",
      "      安全系数K:                         3.00",
      "      单桩竖向承载力特征值Ra:        11151.36 kN",
      "  4.6 基桩成桩工艺:      干作业成孔且清底干净",
      "      基桩成桩工艺系数ψc:               0.90",
      "      桩身混凝土强度设计值fc:           14.30 MPa",
      "      桩身正截面受压承载力设计值Rc:  12355.20 kN",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  矩形长边  矩形短边 ",
      "      编    号  类    型    a(mm)     b(mm)  ",
      "      ---------------------------------------",
      "        ZH5      矩形桩     1200       800   ",
      "      ---------------------------------------",
      "      嵌岩深度  极限强度  桩承载力  桩身强度 ",
      "       hr(mm)   fuk(MPa)   Ra(kN)    Rc(kN)  ",
      "      ---------------------------------------",
      "        2000      24.00   11151.36  12355.20 ",
      "      ---------------------------------------",
      "=================================================="};
  // Qrk is β·fuk·Ap = 1.4520 × 24000 × 0.96 = 33454.08 kN and Ra is 33454.08 / 3 = 11151.36. Rc is
  // 0.90 × 14300 × 0.96 = 12355.20.
  EXPECT_EQ(block(5), expected);
}

// A 1000 by 1000 rectangle keeps the rectangle name in the input part of its block but is called a
// square in the results part and in the summary row.
TEST_F(Cqzj1SheetsTest, SquareIsNamedInTheResultsOnly) {
  choose(f.cbb_jmlx, 2);
  compute();
  const auto b = block(1);
  // b[4] is the section line of part 2.1.
  EXPECT_EQ(b[4], "      桩身截面类型:                    矩形桩");
  EXPECT_NE(std::find(b.begin(), b.end(), "  4.1 桩身截面类型:                      方桩"), b.end());
  EXPECT_NE(std::find(b.begin(), b.end(), "        ZH1      方  桩     1000      1000   "), b.end());
}

// cbt_sanchu removes the latest pile from both sheets and from the counter, leaving them exactly
// as they were after the first compute.
TEST_F(Cqzj1SheetsTest, DeletingTheLastPileRestoresTheOneBefore) {
  compute();
  const auto xls1 = f.meo_jisuanjieguo_Xls.lines();
  const auto doc1 = f.meo_jisuanjieguo_Doc.lines();
  type(f.cbe_hr, "2.0d");
  compute();
  // With two piles the table has 5 header lines + 2 rows + 4 closing lines = 11.
  EXPECT_EQ(f.meo_jisuanjieguo_Xls.count(), 11);
  click(f.cbt_sanchu);
  EXPECT_EQ(f.meo_jisuanjieguo_Xls.lines(), xls1);
  EXPECT_EQ(f.meo_jisuanjieguo_Doc.lines(), doc1);
  EXPECT_EQ(f.pileCounter, 1);
}

// Precision item 4 truncates the shown capacities to hundreds and never rounds them up.
TEST_F(Cqzj1SheetsTest, HundredsInTheTableAndTheSummary) {
  choose(f.popbox_jingdu, 4);
  compute();
  const std::string row = f.meo_jisuanjieguo_Xls.line(5);
  // Qrk 16820.61, Ra 8410.31 and Rc 7861.84 truncated to hundreds.
  EXPECT_NE(row.find("   16800     2.00       8400      C30      0.70       7800  "), std::string::npos);
  const auto b = block(1);
  // The summary data row sits third from the end, above a rule and the closing '=' line.
  EXPECT_EQ(b[b.size() - 3], "        1.0d      25.00     8400      7800   ");
  EXPECT_EQ(f.edt_ra.text(), "8400");
  // The factor keeps its four decimals whatever precision is chosen.
  EXPECT_EQ(f.edt_kesair.text(), "0.8567");
}

}  // namespace
