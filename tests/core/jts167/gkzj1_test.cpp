// The port pile code calculator driven through its controls: type, tick,
// press "计算", read the fields, labels, colours and sheets.
#include <gtest/gtest.h>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/jts167/gkzj1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"
#include "tests/support/sheet_columns.h"

namespace {

using vk::TZKW_FRM_GKZJ1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GKZJ1", {{
    {"cbe_dd", -1, 0, "桩身直径数据有错"},
    {"cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"edt_frk", -1, 0, "岩石单轴抗压强度有错"},
    {"cbe_Gamacr", -1, 0, "嵌岩段抗力分项系数有错"},
    {"cbe_zhongfenghua", -1, 0, "中风化岩石折减系数有错", {"ckb_zhongfenghua"}},
}}};

// Drives one TZKW_FRM_GKZJ1 through its controls. The inputs are d 1000, hr 1.0d, frk 25, factor
// 0.70 and γcR 1.80 unless a test types others.
class Gkzj1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GKZJ1> {
 protected:
  // Control changes go through f.dispatch, so that the form's change handlers run as they would on
  // user input.
  void tick(bool on) { f.dispatch([&] { f.ckb_zhongfenghua.setChecked(on); }); }
  void precision(int item) { f.dispatch([&] { f.popbox_jingdu.setItemIndex(item); }); }
  // Choosing a precision from the open pop-up recomputes, as the user does after a calculation.
  void recomputeAt(int item) {
    f.dispatch([&] { f.cbt_JingDu.click(); });
    precision(item);
  }
  // The two coefficients, the three resistances and the design value, in the order the tests
  // compare them.
  std::vector<std::string> results() const {
    return {f.edt_kesais.text(), f.edt_kesaip.text(), f.edt_Qrs.text(),
            f.edt_Qrp.text(),    f.edt_Qrk.text(),    f.edt_ra.text()};
  }
};

// Worked default: Qcs = π·1 m·0.0490·25000 kPa·1 m ≈ 3848.45, and Qcp = 0.5040·25000·0.7854 ≈
// 9896.02. Qck is 13744.47, and 13744.47/1.80 ≈ 7635.82, shown as 7636. A successful calculation
// adds one pile to the sheets and swaps the compute button for the view button.
TEST_F(Gkzj1Test, DefaultCalculation) {
  compute();
  EXPECT_EQ(results(), (std::vector<std::string>{"0.0490", "0.5040", "3848", "9896", "13744", "7636"}));
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qcs(kN) [ 28% ]");
  EXPECT_EQ(f.lb_Qrp.text(), "端阻力Qcp(kN) [ 72% ]");
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Green);
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_Save.enabled());
  EXPECT_TRUE(f.cbt_sanchu.enabled());
}

// At kTens, 3848.45 becomes 3840 and 7635.82 becomes 7630, truncated, not rounded to 7640. The
// share label still rounds to 28%. Recomputing at two decimals adds a second pile and shows
// 72.00%.
TEST_F(Gkzj1Test, TruncatedPrecisionsTruncateForcesButRoundShares) {
  precision(vk::kTens);
  compute();
  EXPECT_EQ(f.edt_Qrs.text(), "3840");
  EXPECT_EQ(f.edt_ra.text(), "7630");
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qcs(kN) [ 28% ]");
  recomputeAt(vk::kTwoDecimals);
  EXPECT_EQ(f.pileCounter, 2);
  EXPECT_EQ(f.edt_Qrs.text(), "3848.45");
  EXPECT_EQ(f.edt_ra.text(), "7635.82");
  EXPECT_EQ(f.lb_Qrp.text(), "端阻力Qcp(kN) [ 72.00% ]");
}

// Unreduced coefficients by depth ratio. A ratio above 5 is capped and takes the values of 5. A
// ratio below 1 is shallow and gets zero coefficients.
TEST(Gkzj1Coefficients, ByDepthRatio) {
  struct Case {
    double ratio;
    bool shallow, capped;
    double zetaS, zetaP;
  } cases[] = {
      {1.0, false, false, 0.070, 0.72}, {2.5, false, false, 0.0945, 0.45}, {5.0, false, false, 0.070, 0.12},
      {6.0, false, true, 0.07, 0.12},   {0.9, true, false, 0, 0},          {0.5, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = vk::jts167::PortCoefficients(c.ratio);
    EXPECT_EQ(r.shallow, c.shallow) << c.ratio;
    EXPECT_EQ(r.capped, c.capped) << c.ratio;
    EXPECT_NEAR(r.zetaS, c.zetaS, 1e-12) << c.ratio;
    EXPECT_NEAR(r.zetaP, c.zetaP, 1e-12) << c.ratio;
  }
}

// At 6.0d, the side resistance uses 5 diameters: π·1·0.049·25000·5 ≈ 19242.
TEST_F(Gkzj1Test, DepthBeyondFiveDiametersCountsFiveOnTheSide) {
  type(f.cbe_hr, "6.0d");
  compute();
  // ζs 0.07·0.7, side length 5000 mm.
  EXPECT_EQ(f.edt_kesais.text(), "0.0490");
  EXPECT_EQ(f.edt_Qrs.text(), "19242");
  EXPECT_NE(std::find(doc().begin(), doc().end(), "      计算承载力采用的嵌岩深径比:        5.00"), doc().end());
  EXPECT_NE(std::find(doc().begin(), doc().end(), "  4.4 嵌岩段侧阻力计算采用嵌岩深度:      5000 mm"), doc().end());
}

// One refused input set. The defaults are the valid default pile, and field names the control
// expected to turn red.
struct Refusal {
  const char* what;
  const char* d = "1000";
  const char* hr = "1.0d";
  const char* frk = "25";
  const char* factor = "0.70";
  const char* gamma = "1.80";
  const char* message;
  const char* field;  // "" when no field turns red
};

class Gkzj1RefusalTest : public Gkzj1Test, public ::testing::WithParamInterface<Refusal> {};

// One good pile comes first, so the test can check that a refusal adds no pile, changes no sheet
// line, clears the design value and shows the compute button again.
TEST_P(Gkzj1RefusalTest, AbortsWithTheMessageAndLeavesTheSheets) {
  const Refusal& c = GetParam();
  compute();  // one good pile first
  const auto sheet = xls();
  type(f.cbe_dd, c.d);
  type(f.cbe_hr, c.hr);
  type(f.edt_frk, c.frk);
  type(f.cbe_zhongfenghua, c.factor);
  type(f.cbe_Gamacr, c.gamma);
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), c.message);
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  if (*c.field) {
    EXPECT_EQ(f.findAs<vk::Control>(c.field)->fontColor(), colors::Red);
  }
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(xls(), sheet);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gkzj1RefusalTest,
    ::testing::Values(
        Refusal{"zero d", "0", "1.0d", "25", "0.70", "1.80", "桩身直径数据有错", "cbe_dd"},
        Refusal{"text d", "abc", "1.0d", "25", "0.70", "1.80", "桩身直径数据有错", "cbe_dd"},
        // An area that overflows is refused as the size that caused it.
        Refusal{"huge d", "1e200", "1.0d", "25", "0.70", "1.80", "桩身直径数据有错", "cbe_dd"},
        Refusal{"negative depth", "1000", "-1", "25", "0.70", "1.80", "嵌岩深度数据有错", "cbe_hr"},
        Refusal{"negative multiple", "1000", "-1.0d", "25", "0.70", "1.80", "嵌岩深度数据有错", "cbe_hr"},
        Refusal{"empty depth", "1000", "", "25", "0.70", "1.80", "嵌岩深度数据有错", "cbe_hr"},
        Refusal{"zero frk", "1000", "1.0d", "0", "0.70", "1.80", "岩石单轴抗压强度有错", "edt_frk"},
        Refusal{"frk overflows", "1000", "1.0d", "1e308", "0.70", "1.80", "岩石单轴抗压强度有错", "edt_frk"},
        Refusal{"short socket", "1000", "900", "25", "0.70", "1.80", "嵌岩深度小于1倍桩径", ""},
        Refusal{"half diameter", "1000", "0.5d", "25", "0.70", "1.80", "嵌岩深度小于1倍桩径", ""},
        Refusal{"factor above 1", "1000", "1.0d", "25", "1.01", "1.80", "中风化岩石折减系数有错", "cbe_zhongfenghua"},
        Refusal{"factor below 0", "1000", "1.0d", "25", "-0.1", "1.80", "中风化岩石折减系数有错", "cbe_zhongfenghua"},
        Refusal{"gamma 1", "1000", "1.0d", "25", "0.70", "1.00", "嵌岩段抗力分项系数有错", "cbe_Gamacr"}),
    [](const auto& param) {
      // Test parameter names may hold only letters, digits and underscores, so spaces in a case's
      // name become underscores.
      std::string n = param.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// Hints colour the label and the field magenta but still compute and count the pile. A frk of 8 is
// below the 10 MPa hint threshold. A γcR of 1.6 still divides Qk.
TEST_F(Gkzj1Test, HintsDoNotStopTheCalculation) {
  type(f.edt_frk, "8");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "提示：frk<10MPa,宜按灌注桩计算");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Magenta);
  EXPECT_EQ(f.pileCounter, 1);

  type(f.edt_frk, "10");
  type(f.cbe_Gamacr, "1.6");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "提示：γcR规范值为1.7～1.8");
  EXPECT_EQ(f.cbe_Gamacr.fontColor(), colors::Magenta);
  // A frk of exactly 10 no longer triggers the frk hint, so that field returns to black.
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Black);
  EXPECT_NEAR(f.values().qcd, f.values().qck / 1.6, 1e-9);
}

// Unticking disables the factor and ignores it, so the unreduced 0.0700 and 0.7200 are used even
// with an invalid 7. Re-ticking keeps the typed text.
TEST_F(Gkzj1Test, UntickedReductionIgnoresTheFactor) {
  tick(false);
  EXPECT_FALSE(f.cbe_zhongfenghua.enabled());
  type(f.cbe_zhongfenghua, "7");
  compute();
  EXPECT_EQ(f.edt_kesais.text(), "0.0700");
  EXPECT_EQ(f.edt_kesaip.text(), "0.7200");
  EXPECT_EQ(f.pileCounter, 1);
  tick(true);
  EXPECT_TRUE(f.cbe_zhongfenghua.enabled());
  EXPECT_EQ(f.cbe_zhongfenghua.text(), "7");
}

// A zero factor zeroes both coefficients, so Qck is 0. The shares show "-" instead of a ratio of
// 0/0.
TEST_F(Gkzj1Test, ZeroFactorGivesNoShares) {
  type(f.cbe_zhongfenghua, "0");
  compute();
  EXPECT_EQ(f.edt_Qrk.text(), "0");
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qcs(kN) [ - ]");
  EXPECT_EQ(f.lb_Qrp.text(), "端阻力Qcp(kN) [ - ]");
  for (const auto& line : doc()) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  EXPECT_NE(std::find(doc().begin(), doc().end(), "      嵌岩段总极限端阻力所占比例:          -"), doc().end());
}

// An invalid frk clears the resistances and the design value but keeps the coefficients. A frk of
// 0 clears the message here, although a calculation with 0 is refused.
TEST_F(Gkzj1Test, ChangeHandlersClearWhatDependsOnTheirInput) {
  compute();
  type(f.edt_frk, "-1");
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  // The coefficients depend on the depth ratio alone.
  EXPECT_EQ(results(), (std::vector<std::string>{"0.0490", "0.5040", "", "", "", ""}));
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qcs(kN)");
  type(f.edt_frk, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Black);

  type(f.edt_frk, "25");
  compute();
  struct GammaCase {
    const char* text;
    const char* message;
    vk::Color color;
  } gammas[] = {{"1.69", "提示：γcR规范值为1.7～1.8", colors::Magenta},
                {"1.699", "", colors::Black},
                {"1.00", "嵌岩段抗力分项系数有错", colors::Red},
                {"0.9", "嵌岩段抗力分项系数有错", colors::Red},
                {"x", "嵌岩段抗力分项系数有错", colors::Red},
                {"1.80", "", colors::Black}};
  for (const auto& g : gammas) {
    type(f.cbe_Gamacr, g.text);
    EXPECT_EQ(f.lb_shuoming.text(), g.message) << g.text;
    EXPECT_EQ(f.cbe_Gamacr.fontColor(), g.color) << g.text;
    // Only Qcd depends on γcR; the shares stay in their labels.
    EXPECT_EQ(results(), (std::vector<std::string>{"0.0490", "0.5040", "3848", "9896", "13744", ""})) << g.text;
    EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qcs(kN) [ 28% ]");
  }

  // Any change to the factor clears ζs. 0 and 1.00 are accepted, while values just outside that
  // range are reported.
  struct FactorCase {
    const char* text;
    bool ok;
  } factors[] = {{"1.00", true}, {"0", true}, {"1.01", false}, {"-0.1", false}};
  for (const auto& c : factors) {
    type(f.cbe_zhongfenghua, c.text);
    EXPECT_EQ(f.lb_shuoming.text(), c.ok ? "" : "中风化岩石折减系数有错") << c.text;
    EXPECT_EQ(f.edt_kesais.text(), "");
  }

  type(f.cbe_dd, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  type(f.cbe_dd, "1200");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_TRUE(f.lb_shuoming.visible());
  // After an error is cleared, the message label stays shown in place of the logo.
  EXPECT_FALSE(f.img_Logo.visible());
}

// The same pile as a whole-number row and as a two-decimal row. Both must be 170 display columns
// wide, so the wider numbers share the same column widths.
TEST_F(Gkzj1Test, TableRowsAtTwoPrecisions) {
  compute();
  recomputeAt(vk::kTwoDecimals);
  ASSERT_EQ(f.pileCounter, 2);
  const std::string inputs = "   ZH1      圆  桩     1000      1.0d     25.00       是       0.70      1.00     0.0490   ";
  EXPECT_EQ(xls()[5], inputs + "   3848      28%     0.5040      9896      72%      13744     1.80       7636  ");
  EXPECT_EQ(xls()[6], "   ZH2      圆  桩     1000      1.0d     25.00       是       0.70      1.00     0.0490   " +
                          std::string(" 3848.45   28.00%    0.5040    9896.02   72.00%   13744.47    1.80     7635.82 "));
  for (int i : {5, 6}) EXPECT_EQ(vk::DisplayWidth(xls()[static_cast<size_t>(i)]), 170) << i;
  EXPECT_EQ(xls()[0], std::string(83, '=') + " 嵌岩桩计算书 " + std::string(73, '='));
  EXPECT_EQ(xls()[8], " 注: 采用《港口工程桩基规范》(JTS 167-4-2012)公式计算");
}

TEST_F(Gkzj1Test, TextBlockOfTheDefaultPile) {
  compute();
  const std::vector<std::string> expected = vk::test::Lines({
      vk::test::kCircleBlockOpening,
      {
        "      桩身嵌岩深度hr:                    1.0d",
        "  2.2 基岩参数",
        "      岩石单轴抗压强度标准值frk:        25.00 MPa",
        "      嵌入中等风化岩石:                    是",
        "      岩石侧阻端阻计算系数折减:          0.70",
        "  2.3 分项系数",
        "      单桩轴向承载力抗力分项系数γcR:    1.80",
        "3.采用规范及公式",
        "  3.1 采用规范:",
        "                    《港口工程桩基规范》",
        "                      (JTS 167-4-2012)",
        "  3.2 规范公式:",
        "                Qd=Qk/γR              (4.2.2)",
        "               Qcd=U1∑ζfi.qfi.li/γcs",
        "         +(U2ζs.frk.hr+ζp.frk.A)/γcR",
        "                                     (4.2.4-4)",
        "4.承载力计算",
        "  4.1 桩身直径d:                         1000 mm",
        "      桩身截面面积A:                     0.79 m^2",
        "      桩身截面周长U2:                    3.14 m",
        "  4.2 岩石坚硬程度:                    较软岩",
        "  4.3 嵌岩深径比hr/d:                    1.00",
        "  4.4 嵌岩段侧阻力计算采用嵌岩深度:      1000 mm",
        "      嵌岩段侧阻力系数ζs:             0.0490",
        "      嵌岩段总极限侧阻力标准值Qcs:    3848.45 kN",
        "  4.5 嵌岩段端阻力系数ζp:             0.5040",
        "      嵌岩段总极限端阻力标准值Qcp:    9896.02 kN",
        "  4.6 嵌岩段总极限阻力标准值Qck:     13744.47 kN",
        "      嵌岩段总极限侧阻力所占比例:      28.00%",
        "      嵌岩段总极限端阻力所占比例:      72.00%",
        "  4.7 覆盖层桩周极限侧阻力(不考虑)：     0.00 kN",
        "  4.8 单桩轴向极限承载力标准值Qk:    13744.47 kN",
        "      单桩轴向承载力抗力分项系数γcR:    1.80",
        "      单桩轴向承载力设计值Qcd:        7635.82 kN",
        "5.基桩主要数据汇总",
        "      ---------------------------------------",
        "      基    桩  桩身截面  桩身直径  嵌岩深度 ",
        "      编    号  类    型    d(mm)    hr(mm)  ",
        "      ---------------------------------------",
        "        ZH1      圆  桩     1000      1.0d   ",
        "      ---------------------------------------",
        "      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ",
        "      frk(MPa)   Qcs(kN)   Qcp(kN)   Qck(kN) ",
        "      ---------------------------------------",
        "        25.00     3848      9896      13744  ",
        "      ---------------------------------------",
        "      桩承载力  极限侧阻  极限端阻  岩石坚硬 ",
        "       Qcd(kN)  占百分比  占百分比  程    度 ",
        "      ---------------------------------------",
        "        7636       28%       72%     较软岩  ",
        "      ---------------------------------------",
        "==================================================",
      },
  });
  // The block is the expected lines plus one final time line, whose value depends on the clock.
  ASSERT_EQ(doc().size(), expected.size() + 1);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(doc()[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(doc().back().rfind("计算时间：", 0), 0u);
}

// Each value of the summary is read under its own heading: the second share
// is the tip's, and Qcd is the design value the window's field names.
TEST_F(Gkzj1Test, SummaryHeadingsNameTheValuesUnderThem) {
  using vk::test::HeadedValue;
  compute();
  const auto b = block();
  // Each band: its two heading lines, a rule, its row.
  auto band = [&](const std::string& heading1) {
    const auto at = std::find(b.begin(), b.end(), heading1);
    EXPECT_NE(at, b.end()) << heading1;
    if (at == b.end() || b.end() - at < 4) return std::vector<HeadedValue>{};
    return vk::test::HeadedValues(at[0], at[1], at[3], 6);
  };
  EXPECT_EQ(band("      岩石强度  极限侧阻  极限端阻  嵌岩阻力 "),
            (std::vector<HeadedValue>{{"岩石强度", "frk(MPa)", "25.00"},
                                      {"极限侧阻", "Qcs(kN)", "3848"},
                                      {"极限端阻", "Qcp(kN)", "9896"},
                                      {"嵌岩阻力", "Qck(kN)", "13744"}}));
  EXPECT_EQ(band("      桩承载力  极限侧阻  极限端阻  岩石坚硬 "),
            (std::vector<HeadedValue>{{"桩承载力", "Qcd(kN)", "7636"},
                                      {"极限侧阻", "占百分比", "28%"},
                                      {"极限端阻", "占百分比", "72%"},
                                      {"岩石坚硬", "程    度", "较软岩"}}));
  EXPECT_TRUE(has("      嵌岩段总极限端阻力所占比例:      72.00%"));
  EXPECT_TRUE(has("      单桩轴向承载力设计值Qcd:        7635.82 kN"));
}

// A depth of 3000 mm with d 1000 gives a ratio of 3.00. Unticked, the factor shows 1.00 and ζs is
// the unreduced 0.0930.
TEST_F(Gkzj1Test, MillimetreDepthAndUntickedReductionInTheSheets) {
  type(f.cbe_hr, "3000");
  tick(false);
  compute();
  EXPECT_EQ(doc()[6], "      桩身嵌岩深度hr:                    3000 mm");
  EXPECT_EQ(doc()[9], "      嵌入中等风化岩石:                    否");
  EXPECT_EQ(doc()[10], "      岩石侧阻端阻计算系数折减:          1.00");
  EXPECT_EQ(doc()[27], "  4.3 嵌岩深径比hr/d:                    3.00");
  EXPECT_EQ(xls()[5].rfind("   ZH1      圆  桩     1000      3000     25.00       否       1.00      3.00     0.0930", 0), 0u);
}

}  // namespace
