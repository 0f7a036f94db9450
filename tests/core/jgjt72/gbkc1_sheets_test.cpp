// Both sheets of the investigation standard calculator, line by line: the
// default one-layer pile and a three-layer pile on a beyond-code basis with
// typed values against derived ones and the end-resistance factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "calc/jgjt72/gbkc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/default_pile_sheet.h"

namespace {

namespace col = vk::jgjt72::kc1_columns;

// Each test starts from the form's defaults. The driver supplies compute, edit, tick and click.
// The fixture adds edits of layer cells and extraction of the last pile block from the text sheet.
class Gbkc1SheetsTest : public ::testing::Test, public vk::test::CalculatorDriver<vk::TZKW_FRM_GBKC1> {
 protected:
  // A user's edit of a layer cell; `layer` counts from 1.
  void cell(int column, int layer, const std::string& text) { edit(f.StringGrid_KC1, column, layer - 1, text); }
  // The last pile block, from its title to its closing rule.
  std::vector<std::string> lastBlock() const {
    const auto& doc = f.meo_jisuanjieguo_Doc.lines();
    // The search runs backwards, so a sheet holding several piles yields the title of the newest
    // one; start.base() - 1 turns the reverse iterator back into a forward one on that very title
    // line.
    auto start = std::find(doc.rbegin(), doc.rend(), "================== 嵌岩桩计算书 ==================");
    // The end stops one short of the document's end because the text sheet's last line is the
    // calculation time. For example, with 100 lines and the title at index 40, the block is
    // indices 40 to 98.
    return {start.base() - 1, doc.end() - 1};
  }
  static void ExpectLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    // A size mismatch stops the comparison here, before the loop could index past the shorter
    // vector.
    ASSERT_EQ(got.size(), want.size());
    // Each differing line is reported on its own with its index, so one wrong figure does not hide
    // the rest.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i;
  }
};

// Section 3 and the pile of section 4 up to the heading of the layer table,
// for the default circle.
const std::vector<std::string> kFormulasOfTheDefaultCircle = {
    "3.采用规范及公式",
    "  3.1 采用规范:",
    "                《高层建筑岩土工程勘察标准》",
    "                      (JGJ/T 72-2017)",
    "  3.2 规范公式:",
    "                        Ra=Qu/K      (8.3.9)",
    "             n             n                ",
    "      Qu=μs.∑qsis.li+μr.∑qsir.hri+qpr.Ap",
    "            i=1           i=1       (8.3.12)",
    "4.承载力计算",
    "  4.1 桩身截面类型:                      圆桩",
    "      桩身直径d:                         1000 mm",
    "      桩身截面面积Ap:                    0.79 m^2",
    "      桩身截面周长μr:                   3.14 m",
    "  4.2 岩层阻力计算",
    "      ---------------------------------------",
    "      岩  嵌岩长度 岩石强度 插值侧阻 插值端阻",
    "      层   hri(m)  frk(MPa) qsir(kPa)qpr(kPa)",
    "      ---------------------------------------",
};

// Default pile: circle d = 1000 mm, one layer hri 1.00 m, frk 25 MPa, automatic interpolation.
// Side 1066.67 kPa · π · 1 m · 1.00 m = 3351.03 kN, and tip 13666.67 kPa · 0.785 m² = 10733.77 kN.
// Together these give Qrk 14084.81, and with K = 2, Ra = 7042.40; the side share is 3351.03 /
// 14084.81 = 23.79%.
TEST_F(Gbkc1SheetsTest, OneLayerPile) {
  compute();
  const auto& xls = f.meo_jisuanjieguo_Xls.lines();
  // The table sheet rounds forces to whole kN and shares to whole percents, so 23.79% prints as
  // 24% and 10733.77 as 10734.
  ExpectLines(xls, {
      "========================================================== 嵌岩桩计算书 " + std::string(88, '='),
      std::string(160, '-'),
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩深度  极限侧阻  极限侧阻  "
      "极限端阻  极限端阻  嵌岩阻力  桩承载力  计算结果 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μr(m)     hr(m)    Qsr(kN)  占百分比  "
      " Qpr(kN)  占百分比   Qrk(kN)   Ra(kN)   合规判定 ",
      std::string(160, '-'),
      "   ZH1      圆  桩     1000        -         -         -       0.79      3.14      1.00       3351      24%  "
      "    10734      76%      14085      7042     合规   ",
      std::string(160, '-'),
      "注: 采用《高层建筑岩土工程勘察标准》(JGJ/T 72-2017)公式计算",
      std::string(160, '='),
      "计算时间：2026/12/12 9:05:07",
  });
  // The text sheet ends with the same time line as the table sheet, which is the line lastBlock
  // leaves out.
  EXPECT_EQ(f.meo_jisuanjieguo_Doc.lines().back(), "计算时间：2026/12/12 9:05:07");
  // With automatic interpolation, the interpolated and the computed resistances of the layer are
  // the same 1066.67 and 13666.67.
  ExpectLines(lastBlock(), vk::test::Lines({
    vk::test::kCircleBlockOpening,
    {
      "  2.2 基岩参数",
      "      嵌岩段岩层数:                         1",
      "      侧阻端阻取值:              程序自动插值",
      "      自动插值依据:      岩石单轴极限抗压强度",
      "      岩层参数:",
      "               ----------------------",
      "               岩  嵌岩长度  岩石强度",
      "               层   hri(m)   frk(MPa)",
      "               ----------------------",
      "                1    1.00     25.00  ",
      "               ----------------------",
      "       是否残渣厚度为 50～100mm的钻孔、冲孔灌",
      "                     注桩和无残渣挖孔桩:   是",
    },
    kFormulasOfTheDefaultCircle,
    {
      "       1    1.00    25.00    1066.67 13666.67",
      "      ---------------------------------------",
      "      岩  计算侧阻 计算端阻 总 阻 力 端 阻 力",
      "      层  qsir(kPa)qpr(kPa)  Qrk(kN)  Qpr(kN)",
      "      ---------------------------------------",
      "       1   1066.67 13666.67 14084.81 10733.77",
      "      ---------------------------------------",
      "      岩   ∑Qsir  层侧阻力 侧阻比例 岩石坚硬",
      "      层    (kN)   Qsir(kN) Qsir/Qrk 程    度",
      "      ---------------------------------------",
      "       1   3351.03  3351.03  23.79%   较软岩 ",
      "      ---------------------------------------",
      "  4.3 嵌岩段总极限侧阻力Qsr:          3351.03 kN",
      "      嵌岩段总极限端阻力Qpr:         10733.77 kN",
      "  4.4 嵌岩段总极限阻力Qrk:           14084.81 kN",
      "      嵌岩段总极限侧阻力占百分比:      23.79%",
      "      嵌岩段总极限端阻力占百分比:      76.21%",
      "  4.5 土的总极限侧阻力Qss(不考虑):       0.00 kN",
      "  4.6 桩竖向极限承载力Qu:            14084.81 kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:         7042.40 kN",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      "      编    号  类    型    d(mm)     c(mm)  ",
      "      ---------------------------------------",
      "        ZH1      圆  桩     1000        0    ",
      "      ---------------------------------------",
      "      嵌岩深度  极限侧阻  极限端阻  嵌岩阻力 ",
      "        hr(m)    Qsr(kN)   Qpr(kN)   Qrk(kN) ",
      "      ---------------------------------------",
      "        1.00      3351      10734     14085  ",
      "      ---------------------------------------",
      "      桩承载力  极限侧阻  极限端阻  计算结果 ",
      "       Ra(kN)   占百分比  占百分比  合规判定 ",
      "      ---------------------------------------",
      "        7042       24%       76%      合规   ",
      "      ---------------------------------------",
      "=================================================="
    },
  }));
}

TEST_F(Gbkc1SheetsTest, ThreeLayerPile) {
  // This first calculation records pile ZH1, so the one below becomes ZH2.
  compute();
  f.dispatch([&] {
    f.cbb_yanchengshu.setItemIndex(2);
    // The double click must come before the basis choice, since it is what enables the basis
    // chooser.
    f.lb_chazhiyiju.dblClick();
    f.cbb_chazhiyiju.setItemIndex(1);
    f.cbb_chezhuduanzhuquzhi.setItemIndex(2);
  });
  // Layer 1 keeps its default weathering 中风化 and its default typed 800 / 9000, as the sheet shows.
  cell(col::kLr, 1, "0.60");
  cell(col::kGrade, 1, "破碎");
  // Layers 2 and 3 each receive length, weathering, integrity grade, typed tip and typed side.
  for (const auto& [layer, lr, weathering, grade, qpr, qsir] :
       {std::tuple{2, "1.20", "微风化", "完整", "20000", "1000"}, std::tuple{3, "0.80", "微风化", "较破碎", "9500", "900"}}) {
    cell(col::kLr, layer, lr);
    cell(col::kWeathering, layer, weathering);
    cell(col::kGrade, layer, grade);
    cell(col::kTypedQpr, layer, qpr);
    cell(col::kTypedQsir, layer, qsir);
  }
  // The end factor applies only to interpolated tips, so the typed 20000 and 9500 stay unscaled.
  tick(f.ckb_duanzhuxishu, true);
  compute();
  const auto& xls = f.meo_jisuanjieguo_Xls.lines();
  // The sheet has five heading lines, one row for each of the two piles, and four closing lines
  // (rule, note, rule, time).
  ASSERT_EQ(xls.size(), 5u + 2 + 4);
  // Depth 2.60 is 0.60 + 1.20 + 0.80. The verdict is 超规 because of the beyond-code basis, although
  // the figures are in range.
  EXPECT_EQ(xls[6],
            "   ZH2      圆  桩     1000        -         -         -       0.79      3.14      2.60      11310      59%  "
            "     7775      41%      19085      9543     超规   ");
  // Pile rows follow each other with no rule between them; the rule comes only after the last row.
  EXPECT_EQ(xls[7], std::string(160, '-'));
  ExpectLines(lastBlock(), vk::test::Lines({
    {
      "================== 嵌岩桩计算书 ==================",
      "1.基桩编号: ZH2",
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                      圆桩",
      "      桩身直径d:                         1000 mm",
      "  2.2 基岩参数",
      "      嵌岩段岩层数:                         3",
      "      侧阻端阻取值:  自动插值与人工指定取大值",
      "      自动插值依据:",
      "              岩石风化程度+岩体完整程度(超规)",
      "      岩层参数:",
      "          --------------------------------",
      "          岩  嵌岩长度  岩石风化  岩体完整",
      "          层   hri(m)   程    度  程    度",
      "          --------------------------------",
      "           1    0.60     中风化     破碎  ",
      "           2    1.20     微风化     完整  ",
      "           3    0.80     微风化    较破碎 ",
      "          --------------------------------",
      "          岩  岩石强度  指定侧阻  指定端阻",
      "          层  frk(MPa)  qsir(kPa) qpr(kPa)",
      "          --------------------------------",
      "           1   (5～15]    800.00   9000.00",
      "          --------------------------------",
      "           2  (30～60]      1000     20000",
      "          --------------------------------",
      "           3  (15～30]       900      9500",
      "          --------------------------------",
      "       是否为残渣厚度小于50mm的钻孔、冲孔灌注",
      "                       桩和无残渣挖孔桩:   是",
      "      极限端阻力值调整系数:               1.1",
    },
    kFormulasOfTheDefaultCircle,
    {
      "       1    0.60    (5～15]   550.00  6600.00",
      "       2    1.20   (30～60]  2000.00 35200.00",
      "       3    0.80   (15～30]   800.00  9900.00",
      "      ---------------------------------------",
      "      岩  计算侧阻 计算端阻 总 阻 力 端 阻 力",
      "      层  qsir(kPa)qpr(kPa)  Qrk(kN)  Qpr(kN)",
      "      ---------------------------------------",
      "       1    800.00  9000.00     -        -   ",
      "       2   2000.00 35200.00     -        -   ",
      "       3    900.00  9900.00 19085.18  7775.44",
      "      ---------------------------------------",
      "      岩   ∑Qsir  层侧阻力 侧阻比例 岩石坚硬",
      "      层    (kN)   Qsir(kN) Qsir/Qrk 程    度",
      "      ---------------------------------------",
      "       1   1507.96  1507.96   7.90%    软岩  ",
      "       2   9047.79  7539.82  39.51%   较硬岩 ",
      "       3  11309.73  2261.95  11.85%   较硬岩 ",
      "      ---------------------------------------",
      "  4.3 嵌岩段总极限侧阻力Qsr:         11309.73 kN",
      "      嵌岩段总极限端阻力Qpr:          7775.44 kN",
      "  4.4 嵌岩段总极限阻力Qrk:           19085.18 kN",
      "      嵌岩段总极限侧阻力占百分比:      59.26%",
      "      嵌岩段总极限端阻力占百分比:      40.74%",
      "  4.5 土的总极限侧阻力Qss(不考虑):       0.00 kN",
      "  4.6 桩竖向极限承载力Qu:            19085.18 kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:         9542.59 kN",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      "      编    号  类    型    d(mm)     c(mm)  ",
      "      ---------------------------------------",
      "        ZH2      圆  桩     1000        0    ",
      "      ---------------------------------------",
      "      嵌岩深度  极限侧阻  极限端阻  嵌岩阻力 ",
      "        hr(m)    Qsr(kN)   Qpr(kN)   Qrk(kN) ",
      "      ---------------------------------------",
      "        2.60      11310     7775      19085  ",
      "      ---------------------------------------",
      "      桩承载力  极限侧阻  极限端阻  计算结果 ",
      "       Ra(kN)   占百分比  占百分比  合规判定 ",
      "      ---------------------------------------",
      "        9543       59%       41%      超规   ",
      "      ---------------------------------------",
      "=================================================="
    },
  }));

  // Deleting the last pile leaves the first one whole in both sheets.
  click(f.cbt_sanchu);
  // After deletion the sheet holds the five heading lines, the single ZH1 row and the four closing
  // lines.
  EXPECT_EQ(f.meo_jisuanjieguo_Xls.count(), 10);
  // The text sheet's last block is ZH1's again: its second line names the pile.
  EXPECT_EQ(lastBlock()[1], "1.基桩编号: ZH1");
}

}  // namespace
