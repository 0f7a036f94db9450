// The research calculator's sheets, line by line, for a circular pile in
// one layer and a rectangular pile in two layers beyond the depth limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/common/numbers/text.h"
#include "calc/jgj94/gbzj3.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/fakes.h"
#include "tests/support/sheet_columns.h"

namespace {

const std::vector<std::string> kCircleDoc = vk::test::Lines({
    vk::test::kCircleBlockOpening,
    {
      "      桩身混凝土强度等级:                 C30",
      "  2.2 基桩成桩工艺:              泥浆护壁成桩",
      "  2.3 基岩参数",
      "      嵌岩段岩层数:                         1",
      "      侧阻端阻系数:              程序自动插值",
      "      岩层参数:",
      "      ---------------------------------------",
      "      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻",
      "      层   lr(m)   frk(MPa) 系数ζs  系数ζp ",
      "      ---------------------------------------",
      "       1     1.00    25.00      -        -   ",
      "      ---------------------------------------",
      "  2.4 超规选项",
      "      侧阻力计算采用的嵌岩深度突破规范限值:否",
    },
    vk::test::kSplitResistanceFormulas,
    {
      "  4.1 桩身直径d(deq):                    1000 mm",
      "      桩身截面面积Ap(Aps):               0.79 m^2",
      "      桩身截面周长μ:                    3.14 m",
      "  4.2 岩层阻力计算",
      "      ---------------------------------------",
      "      岩  嵌岩深度 深 径 比 岩石强度 岩石强度",
      "      层  (插值用) (插值用) 层实际值 (插值用)",
      "      ---------------------------------------",
      "       1     1.00     1.00    25.00    25.00 ",
      "      ---------------------------------------",
      "      ---------------------------------------",
      "      岩  自动插值 自动插值 侧阻系数 端阻系数",
      "      层  侧阻系数 端阻系数  (插值)   (插值) ",
      "      ---------------------------------------",
      "       1   0.0533   0.6433   0.0533   0.6433 ",
      "      ---------------------------------------",
      "      ---------------------------------------",
      "      岩  侧阻力计 承载力计 总 阻 力 端 阻 力",
      "      层  算用 lr  算用 frk  Qrk(kN)  Qrp(kN)",
      "      ---------------------------------------",
      "       1     1.00    25.00  16820.61 12631.82",
      "      ---------------------------------------",
      "      ---------------------------------------",
      "      岩   ∑Qrsi  层侧阻力 侧阻比例 岩石坚硬",
      "      层    (kN)   Qrsi(kN) Qrsi/Qrk 程    度",
      "      ---------------------------------------",
      "       1   4188.79  4188.79  24.90%   较软岩 ",
      "      ---------------------------------------",
      "  4.3 嵌岩段总极限侧阻力标准值Qrs:    4188.79 kN",
      "      嵌岩段总极限端阻力标准值Qrp:   12631.82 kN",
      "  4.4 嵌岩段总极限阻力标准值Qrk:     16820.61 kN",
      "      嵌岩段总极限侧阻力占百分比:      24.90%",
      "      嵌岩段总极限端阻力占百分比:      75.10%",
      "  4.5 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.6 桩竖向极限承载力标准值Quk:     16820.61 kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:         8410.31 kN",
      "      竖向承载力特征值计算结果判定:      合规",
      "  4.7 基桩成桩工艺:              泥浆护壁成桩",
      "      基桩成桩工艺系数ψc:               0.70",
      "      桩身混凝土强度设计值fc:           14.30 MPa",
      "      桩身正截面受压承载力设计值Rc:   7861.84 kN",
      "  4.8 按规范综合系数法进行校核",
      "      持力层岩层:                       第1层",
      "      嵌岩深度hr:                        1.00 m",
      "      嵌岩深径比hr/d:                    1.00",
      "      嵌岩段侧阻和端阻综合系数ζr:     0.8567",
      "      嵌岩段总极限阻力标准值Qrkz:    16820.61 kN",
      "      综合系数法桩竖向承载力特征值:   8410.31 kN",
      "      综合系数法桩竖向承载力特征值判定:  合规",
      "      总极限阻力标准值相比Qrk/Qrkz:   100.00%",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      "      编    号  类    型    d(mm)     c(mm)  ",
      "      ---------------------------------------",
      "        ZH1      圆  桩     1000        -    ",
      "      ---------------------------------------",
      "      等效直径  等效直径  截面计算  嵌岩深度 ",
      "      算    法   deq(mm)  取值依据    hr(m)  ",
      "      ---------------------------------------",
      "          -       1000    原始截面    1.00   ",
      "      ---------------------------------------",
      "      极限侧阻  极限端阻  嵌岩阻力  桩承载力 ",
      "       Qrs(kN)   Qrp(kN)   Qrk(kN)   Ra(kN)  ",
      "      ---------------------------------------",
      "        4189      12632     16821     8410   ",
      "      ---------------------------------------",
      "      与综合系  桩承载力  桩混凝土  桩身强度 ",
      "      数法比率  结果判定  强度等级   Rc(kN)  ",
      "      ---------------------------------------",
      "       100.00%    合规       C30      7862   ",
      "      ---------------------------------------",
      "==================================================",
      "计算时间：2026/12/12 9:05:07",
    },
});

// Expected table sheet with one row per pile: five header lines, then the ZH1 row, then four
// footer lines. At this precision the resistances are whole numbers and the shares whole percents,
// so 24.90% becomes 25% and 75.10% becomes 75%.
const std::vector<std::string> kCircleXls = {
    "================================================================================================================= 嵌岩桩计算书 =================================================================================================================",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  等效直径  截面计算  嵌岩深度  成    桩  极限侧阻  极限侧阻  极限端阻  极限端阻  嵌岩阻力  桩承载力  综合计算  综合计算  两者比较  桩混凝土  工艺系数  桩身强度  计算结果 ",
    " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   算    法   deq(mm)  取值依据    hr(m)   工    艺   Qrs(kN)  占百分比   Qrp(kN)  占百分比   Qrk(kN)   Ra(kN)   Qrkz(kN)   Raz(kN)   Ra/Raz   强度等级    ψc      Rc(kN)   合规判定 ",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    "   ZH1      圆  桩     1000        -         -         -         -       1000    原始截面    1.00    泥浆护壁     4189      25%      12632      75%      16821      8410     16821      8410     100%       C30      0.70       7862     合规   ",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算",
    "================================================================================================================================================================================================================================================",
    "计算时间：2026/12/12 9:05:07",
};

// The second pile: its block follows the first one's.
const std::vector<std::string> kRectangleDoc = vk::test::Lines({
    {
      "================== 嵌岩桩计算书 ==================",
      "1.基桩编号: ZH2",
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                    矩形桩",
      "      矩形长边尺寸a:                     1200 mm",
      "      矩形短边尺寸b:                      800 mm",
      "      非圆桩等效直径算法:  取四倍最大回转半径",
      "      非圆桩截面面积周长:    按虚拟圆截面计算",
      "      桩身混凝土强度等级:                 C30",
      "  2.2 基桩成桩工艺:              泥浆护壁成桩",
      "  2.3 基岩参数",
      "      嵌岩段岩层数:                         2",
      "      侧阻端阻系数:              程序自动插值",
      "      岩石强度取值:",
      "      ①定侧阻端阻系数:  最下层(桩端)岩石强度",
      "      ②计算嵌岩段阻力:      各层岩石自身强度",
      "      嵌岩深度取值:",
      "      ①定各岩层深径比:    各岩层嵌岩长度总和",
      "      ②嵌岩长度起算点:      最下层(桩端)岩石",
      "      自动插值采用的嵌岩深度突破规范限值:  是",
      "      嵌岩深度突破规范限值时端阻系数折减:0.50",
      "      岩层参数:",
      "      ---------------------------------------",
      "      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻",
      "      层   lr(m)   frk(MPa) 系数ζs  系数ζp ",
      "      ---------------------------------------",
      "       1     1.00    25.00      -        -   ",
      "       2        6       40      -        -   ",
      "      ---------------------------------------",
      "  2.4 超规选项",
      "      侧阻力计算采用的嵌岩深度突破规范限值:是",
      "      突破限值时端阻系数进行折减:          是",
      "      折减系数:                          0.50",
    },
    vk::test::kSplitResistanceFormulas,
    {
      "  4.1 取四倍最大回转半径的等效直径deq:   1386 mm",
      "      非圆桩虚拟圆截面面积Ap(Aps):       1.51 m^2",
      "      非圆桩虚拟圆截面周长μ:            4.35 m",
      "  4.2 岩层阻力计算",
      "      ---------------------------------------",
      "      岩  嵌岩深度 深 径 比 岩石强度 岩石强度",
      "      层  (插值用) (插值用) 桩端岩层 (插值用)",
      "      ---------------------------------------",
      "       1     7.00     5.05    40.00    40.00 ",
      "       2     7.00     5.05    40.00    40.00 ",
      "      ---------------------------------------",
      "      ---------------------------------------",
      "      岩  自动插值 自动插值 侧阻系数 端阻系数",
      "      层  侧阻系数 端阻系数  (插值)   (插值) ",
      "      ---------------------------------------",
      "       1   0.0400   0.2000   0.0400   0.2000 ",
      "       2   0.0400   0.2000   0.0400   0.2000 ",
      "      ---------------------------------------",
      "      ---------------------------------------",
      "      岩  侧阻力计 承载力计 总 阻 力 端 阻 力",
      "      层  算用 lr  算用 frk  Qrk(kN)  Qrp(kN)",
      "      ---------------------------------------",
      "       1     1.00    25.00      -        -   ",
      "       2     6.00    40.00  58206.77 12063.72",
      "      ---------------------------------------",
      "      ---------------------------------------",
      "      岩   ∑Qrsi  层侧阻力 侧阻比例 岩石坚硬",
      "      层    (kN)   Qrsi(kN) Qrsi/Qrk 程    度",
      "      ---------------------------------------",
      "       1   4353.12  4353.12   7.48%   较软岩 ",
      "       2  46143.06 41789.94  71.80%   较硬岩 ",
      "      ---------------------------------------",
      "  4.3 嵌岩段总极限侧阻力标准值Qrs:   46143.06 kN",
      "      嵌岩段总极限端阻力标准值Qrp:   12063.72 kN",
      "  4.4 嵌岩段总极限阻力标准值Qrk:     58206.77 kN",
      "      嵌岩段总极限侧阻力占百分比:      79.27%",
      "      嵌岩段总极限端阻力占百分比:      20.73%",
      "  4.5 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.6 桩竖向极限承载力标准值Quk:     58206.77 kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:        29103.39 kN",
      "      竖向承载力特征值计算结果判定:      超规",
      "  4.7 基桩成桩工艺:              泥浆护壁成桩",
      "      基桩成桩工艺系数ψc:               0.70",
      "      桩身混凝土强度设计值fc:           14.30 MPa",
      "      桩身正截面受压承载力设计值Rc:  15094.72 kN",
      "  4.8 按规范综合系数法进行校核",
      "      持力层岩层:                       第2层",
      "      嵌岩深度hr:                        6.00 m",
      "      嵌岩深径比hr/deq:                  4.33",
      "      计算承载力采用的嵌岩深径比:        4.00",
      "      嵌岩段侧阻和端阻综合系数ζr:     1.0400",
      "      嵌岩段总极限阻力标准值Qrkz:    62731.32 kN",
      "      综合系数法桩竖向承载力特征值:  31365.66 kN",
      "      综合系数法桩竖向承载力特征值判定:  超规",
      "      总极限阻力标准值相比Qrk/Qrkz:    92.79%",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  矩形长边  矩形短边 ",
      "      编    号  类    型    a(mm)     b(mm)  ",
      "      ---------------------------------------",
      "        ZH2      矩形桩     1200       800   ",
      "      ---------------------------------------",
      "      等效直径  等效直径  截面计算  嵌岩深度 ",
      "      算    法   deq(mm)  取值依据    hr(m)  ",
      "      ---------------------------------------",
      "      回转imax    1386    虚拟圆形    7.00   ",
      "      ---------------------------------------",
      "      极限侧阻  极限端阻  嵌岩阻力  桩承载力 ",
      "       Qrs(kN)   Qrp(kN)   Qrk(kN)   Ra(kN)  ",
      "      ---------------------------------------",
      "       46143.1   12063.7   58206.8   29103.4  ",
      "      ---------------------------------------",
      "      与综合系  桩承载力  桩混凝土  桩身强度 ",
      "      数法比率  结果判定  强度等级   Rc(kN)  ",
      "      ---------------------------------------",
      "       92.79%     超规       C30     15094.7 ",
      "      ---------------------------------------",
      "==================================================",
      "计算时间：2026/12/12 9:05:07",
    },
});

// The ZH1 row stays exactly as in kCircleXls and the ZH2 row is appended in one decimal, for
// example Qrs 46143.06 as 46143.1 and its share 79.27% as 79.3%. The rectangle's d and c columns
// hold "-", and a and b hold 1200 and 800 even though 800 was typed first.
const std::vector<std::string> kRectangleXls = {
    "================================================================================================================= 嵌岩桩计算书 =================================================================================================================",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  等效直径  截面计算  嵌岩深度  成    桩  极限侧阻  极限侧阻  极限端阻  极限端阻  嵌岩阻力  桩承载力  综合计算  综合计算  两者比较  桩混凝土  工艺系数  桩身强度  计算结果 ",
    " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   算    法   deq(mm)  取值依据    hr(m)   工    艺   Qrs(kN)  占百分比   Qrp(kN)  占百分比   Qrk(kN)   Ra(kN)   Qrkz(kN)   Raz(kN)   Ra/Raz   强度等级    ψc      Rc(kN)   合规判定 ",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    "   ZH1      圆  桩     1000        -         -         -         -       1000    原始截面    1.00    泥浆护壁     4189      25%      12632      75%      16821      8410     16821      8410     100%       C30      0.70       7862     合规   ",
    "   ZH2      矩形桩       -         -       1200       800    回转imax    1386    虚拟圆形    7.00    泥浆护壁   46143.1    79.3%    12063.7    20.7%    58206.8   29103.4   62731.3   31365.7    92.8%      C30      0.70     15094.7    超规   ",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算",
    "================================================================================================================================================================================================================================================",
    "计算时间：2026/12/12 9:05:07",
};

// Every case starts from one computed pile, ZH1, so each expected sheet and every offset below
// counts from that pile's block.
class Gbzj3SheetsTest : public ::testing::Test, public vk::test::CalculatorDriver<vk::TZKW_FRM_GBZJ3> {
 protected:
  // The agreement click comes before compute, because the other file shows that only agreeing
  // hides the warning panel and shows the calculator.
  void SetUp() override {
    click(f.alert.cbt_tongyi);
    // This first calculation writes the ZH1 block and row; each later compute appends one more
    // pile after it.
    compute();
  }
  // A rectangle typed short side first, the largest radius of gyration and
  // the virtual circle, two layers beyond the limit with the box and a
  // halved tip coefficient, one decimal.
  void rectangle() {
    // The precision is chosen before compute, so the whole ZH2 block is written with it. Item 1
    // gives the one-decimal values such as 46143.1 and 15094.7.
    choose(f.popbox_jingdu, 1);
    // Item 2 is the section type that the sheet prints as 矩形桩.
    choose(f.cbb_jmlx, 2);
    // cbe_dd gets the short side and cbe_tyzd the long one. The sheets still show a = 1200 and b =
    // 800, since the calculation swaps them so the long side comes first.
    type(f.cbe_dd, "800");
    type(f.cbe_tyzd, "1200");
    // Item 2 takes four times the largest radius of gyration. For 1200 × 800 that is imax = 1200 /
    // √12 = 346.4 mm, and 4 · 346.4 gives deq 1386.
    choose(f.cbb_deqcheck, 2);
    choose(f.cbb_JmApU, 1);
    // Item 1 means two layers, since item index = layer count − 1.
    choose(f.cbb_yanchengshu, 1);
    // Row 1 of the grid is layer 2, with column 1 for lr and column 2 for frk. Set this way, the
    // input table repeats the raw "6" and "40", while the resistance table prints 6.00 and 40.00.
    // The depth used for interpolation becomes 1 + 6 = 7.00 m, and 7 / 1.386 gives the ratio 5.05.
    f.dispatch([&] {
      f.StringGrid_GBZJ3.setCell(1, 1, "6");
      f.StringGrid_GBZJ3.setCell(2, 1, "40");
    });
    // The tip-reduction box is enabled only while this box is ticked, and the factor field only
    // after both are ticked, so the order of these three calls matters.
    tick(f.ckb_chaoguifan, true);
    tick(f.ckb_duanzhuzhejian, true);
    type(f.cbe_duanzhuzhejian, "0.50");
    // Computing ZH2: for the combined check hr/deq = 6 / 1.386 = 4.33 is capped to 4.00, and Qrk /
    // Qrkz = 58206.77 / 62731.32 = 92.79%.
    compute();
  }
};

// Compares the lines of actual from index `from` on with expected, one by one. The size is
// asserted first so the loop never reads past actual. If from exceeds actual.size(), the unsigned
// difference wraps and that assertion fails too.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected, std::size_t from = 0) {
  ASSERT_EQ(actual.size() - from, expected.size());
  // The streamed index counts from the start of actual, so a failure names the line's place in the
  // whole sheet.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[from + i], expected[i]) << "line " << from + i;
}

// Nothing is changed after SetUp: both sheets must equal the single-pile expectations exactly,
// including the time line.
TEST_F(Gbzj3SheetsTest, CircularPileInOneLayer) {
  ExpectLines(doc(), kCircleDoc);
  ExpectLines(xls(), kCircleXls);
}

TEST_F(Gbzj3SheetsTest, RectangularPileInTwoLayers) {
  rectangle();
  // The first pile's block stays, without its time line.
  ExpectLines(doc(), kRectangleDoc, kCircleDoc.size() - 1);
  // The table is compared whole, so the ZH1 row must be left untouched by the second calculation.
  ExpectLines(xls(), kRectangleXls);
}

TEST_F(Gbzj3SheetsTest, EveryTableRowIs240ColumnsWhateverThePrecision) {
  rectangle();
  // Choosing a precision while the pop-up is open computes once more.
  for (int item : {0, 2, 3, 4}) {
    precision(item);
  }
  // Rows 5 to 10 hold the piles: ZH1, ZH2 and one row for each of the four precisions.
  const auto& lines = xls();
  // Header, 6 piles, footer.
  ASSERT_EQ(lines.size(), 5u + 6u + 4u);
  // Only pile rows are measured, with display width rather than byte size, since each row mixes
  // Chinese text and digits.
  for (std::size_t r = 5; r < 11; ++r) EXPECT_EQ(vk::DisplayWidth(lines[r]), 240) << lines[r];
}

TEST_F(Gbzj3SheetsTest, TypedCoefficientsInTwoLayers) {
  // Two layers; the setRow below fills row 1, the second layer, with layer number, lr, frk, typed
  // ζs and an empty typed ζp.
  choose(f.cbb_yanchengshu, 1);
  f.dispatch([&] { f.StringGrid_GBZJ3.setRow(1, {"2", "2.00", "40", "0.0200", ""}); });
  // Item 0 is the typed-coefficient source, printed as 人工指定系数.
  choose(f.cbb_chezhuxishu, 0);
  compute();
  // The block starts at ZH1's time-line index, where the new pile's block begins, so the has
  // lookups see only the second pile.
  const std::vector<std::string> block(doc().begin() + static_cast<long>(kCircleDoc.size()) - 1, doc().end());
  auto has = [&](const std::string& line) { return std::find(block.begin(), block.end(), line) != block.end(); };
  EXPECT_TRUE(has("      侧阻端阻系数:              人工指定系数"));
  EXPECT_TRUE(has("      计算嵌岩段阻力:        各层岩石自身强度"));
  // In typed mode the strength-choice heading is not printed, though two layers are present.
  EXPECT_FALSE(has("      岩石强度取值:"));
  // An empty typed cell is written as a zero coefficient.
  EXPECT_TRUE(has("       2     2.00       40   0.0200   0.0000 "));
  EXPECT_TRUE(has("      层  侧阻系数 端阻系数  (指定)   (指定) "));
  // Layer 1, never typed here, still prints 0.0100 and 0.5000 in its typed columns.
  EXPECT_TRUE(has("       1      -        -     0.0100   0.5000 "));
  EXPECT_TRUE(has("       2      -        -     0.0200   0.0000 "));
  // No beyond-code options section is written, because typed coefficients untick and disable the
  // beyond-code box.
  EXPECT_FALSE(has("  2.4 超规选项"));
  // The verdict is 超规 even though no beyond-code option is set.
  EXPECT_TRUE(has("      竖向承载力特征值计算结果判定:      超规"));
}

TEST_F(Gbzj3SheetsTest, DeletingTheLastPileRemovesItsWholeBlock) {
  rectangle();
  // Deleting the last pile must restore both sheets to the one-pile state, including the ZH1 time
  // line that the second block had replaced.
  click(f.cbt_sanchu);
  ExpectLines(doc(), kCircleDoc);
  ExpectLines(xls(), kCircleXls);
}

// A heading names the value beneath it, with its unit. A pile of one layer
// 2.01 m long: the socket length Σlr stands in metres under the summary's
// heading as under the table sheet's, and as line 4.8 gives it; the combined
// check's resistance Qrkz is a total (side and tip), as line 4.4's Qrk is,
// which this pile within its limit equals.
TEST_F(Gbzj3SheetsTest, HeadingsNameTheValuesBeneathThem) {
  // Column 1, row 0 is layer 1's lr. At 2.01 m with d 1000, the depth ratio stays within its
  // limit, so Qrkz must equal Qrk.
  edit(f.StringGrid_GBZJ3, 1, 0, "2.01");
  compute();
  const std::vector<std::string>& table = xls();
  const std::vector<std::string> block(doc().begin() + static_cast<long>(kCircleDoc.size()) - 1, doc().end());
  // lines is a reference member, so each case reads block or table in place; both are locals that
  // outlive the loop.
  const struct {
    const char* what;
    const std::vector<std::string>& lines;
    std::string heading;  // the heading line
    std::string word;     // its heading of the value
    std::size_t below;    // lines from the heading line down to the value's
    std::string value;
  } cases[] = {
      {"summary", block, "      算    法   deq(mm)  取值依据    hr(m)  ", "hr(m)", 2, "2.01"},
      {"table sheet", table, kCircleXls[3], "hr(m)", 3, "2.01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto at = std::find(c.lines.begin(), c.lines.end(), c.heading);
    // A missing heading is recorded and skipped rather than asserted, so the other case still
    // runs.
    if (at == c.lines.end()) {
      ADD_FAILURE() << "no heading line \"" << c.heading << "\"";
      continue;
    }
    const std::vector<vk::test::LineWord> words = vk::test::LineWords(c.heading);
    // The heading's own word locates the column; TextUnder must then give exactly the value found
    // in that column of the value line.
    const auto word = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == c.word; });
    ASSERT_NE(word, words.end());
    // Checked before the dereference below, so a short sheet fails the assertion instead of
    // reading past its end.
    ASSERT_LT(static_cast<std::size_t>(at - c.lines.begin()) + c.below, c.lines.size());
    EXPECT_EQ(vk::test::TextUnder(*word, *(at + static_cast<long>(c.below))), c.value);
  }
  auto has = [&](const std::string& line) { return std::find(block.begin(), block.end(), line) != block.end(); };
  EXPECT_TRUE(has("      嵌岩深度hr:                        2.01 m"));
  // The label of Qrkz names the total, which is this pile's Qrk, not its side part Qrs.
  const auto numberOf = [&](std::string_view label) {
    const auto line = std::find_if(block.begin(), block.end(), [&](const auto& l) { return l.starts_with(label); });
    if (line == block.end()) return std::string();
    const std::vector<vk::test::LineWord> words = vk::test::LineWords(*line);
    return words.size() < 2 ? std::string() : words[words.size() - 2].text;  // the number before "kN"
  };
  const std::string qrk = numberOf("  4.4 嵌岩段总极限阻力标准值Qrk:");
  // Without this, a missing Qrk line would let the next comparison pass with two empty strings.
  ASSERT_FALSE(qrk.empty());
  EXPECT_EQ(numberOf("      嵌岩段总极限阻力标准值Qrkz:"), qrk);
  // Qrs is the side part alone, 4188.79 for the default pile, so it must differ from the total.
  EXPECT_NE(numberOf("  4.3 嵌岩段总极限侧阻力标准值Qrs:"), qrk);
  // No label that names Qrkz as a side resistance may appear; numberOf gives "" exactly when no
  // line starts with it.
  EXPECT_EQ(numberOf("      嵌岩段总极限侧阻力标准值Qrkz:"), "");
}

}  // namespace
