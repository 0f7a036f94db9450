// The split resistance calculator driven through its controls: the side and
// tip split, the combined-coefficient check, the share labels, the pop-up
// that closes only after a pile is written, and both sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/common/numbers/text.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/split_coefficients.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GBZJ2;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBZJ2", {{
    {"cbe_dd", -1, 0, "桩身直径数据有错"},
    {"cbe_hr", -1, 0, "嵌岩深度数据有错"},
}}};

// Drives the calculator through its controls. results() lists the eight result edits in one fixed
// order (ζs, ζp, Qrs, Qrp, Qrk, Ra, combined Ra, Rc), and the cleared flags and colour checks
// below index this order.
class Gbzj2Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GBZJ2> {
 protected:
  std::vector<vk::Edit*> results() {
    return {&f.edt_kesais, &f.edt_kesaip, &f.edt_Qrs, &f.edt_Qrp, &f.edt_Qrk, &f.edt_ra, &f.edt_raZW, &f.edt_rc};
  }
};

// ---- coefficient tables ----

TEST(Gbzj2Coefficients, BoundaryValuesMatchTheTablesAtTheLimits) {
  // One table lookup: ratio hr/d and frk in, and the expected ζs, ζp, ζr, plus whether the ratio
  // was clamped to the last row.
  struct Case {
    double ratio, frk;
    double s, p, r;
    bool clamped;
  };
  // Beyond the last row the ratio clamps: 8 for soft rock at 10 MPa, 4 for hard rock at 40. At
  // ratio 0 ζs is 0 and ζp equals ζr. At 25 MPa the weight is (25 - 15) / (30 - 15) = 2/3 from the
  // soft column toward the hard one, e.g. 0.056 - 0.004 x 2/3.
  const Case cases[] = {
      {8.0, 10, 0.040, 0.42, 1.70, false},  // the soft column's last row, weight 0 on row 17
      {8.5, 10, 0.040, 0.42, 1.70, true},
      {4.0, 40, 0.040, 0.40, 1.04, false},
      {4.5, 40, 0.040, 0.40, 1.04, true},
      {4.5, 15.0001, 0.051, 0.66, 1.48, true},  // the band starts at the soft row 8
      {4.5, 30, 0.040, 0.40, 1.04, true},        // and ends at the hard one
      {0.0, 10, 0.0, 0.60, 0.60, false},
      {0.0, 40, 0.0, 0.45, 0.45, false},
      {1.0, 25, 0.056 - 0.004 * 2 / 3, 0.73 - 0.13 * 2 / 3, 0.95 - 0.14 * 2 / 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << "d, " << c.frk << " MPa");
    const auto k = vk::jgj94::SplitCoefficientsJGJ94(c.ratio, c.frk);
    EXPECT_NEAR(k.zetaS, c.s, 1e-5);
    EXPECT_NEAR(k.zetaP, c.p, 1e-4);
    EXPECT_NEAR(k.zetaR, c.r, 1e-4);
    EXPECT_EQ(k.clamped, c.clamped);
  }
  // Derived ζs is (ζr - ζp) / (4 x hr/d), which makes ζs·frk·π·d·hr + ζp·frk·Ap equal ζr·frk·Ap.
  // With hr 2000 and d 1000 that is 0.45 / 8 = 0.05625; with hr 0 it is 0 rather than a division
  // by zero.
  EXPECT_EQ(vk::jgj94::DerivedSideCoefficient(1.18, 0.73, 0, 1000), 0);
  EXPECT_DOUBLE_EQ(vk::jgj94::DerivedSideCoefficient(1.18, 0.73, 2000, 1000), (1.18 - 0.73) / 8);
}

TEST(Gbzj2Coefficients, ShareWithoutADivisorIsADash) {
  // A share of NaN (0 / 0) or infinity (x / 0) prints "-" instead of a number.
  EXPECT_EQ(vk::PercentText(75.1, 7, 2), "75.10%");
  EXPECT_EQ(vk::PercentText(std::nan(""), 7, 2), "-");  // 0 / 0
  EXPECT_EQ(vk::PercentText(HUGE_VAL, 10, 0), "-");    // x / 0
}

// ---- calculation ----

TEST_F(Gbzj2Test, DefaultCalculation) {
  // Defaults: d 1000, 1.0d, 25 MPa, mud-protected, C30, derived side coefficient and whole-unit
  // precision. The caption shows the rounded share [25%], while values() keeps 24.90.
  compute();
  const std::vector<std::string> expected = {"0.0533", "0.6433", "4189", "12632", "16821", "8410", "8410", "7862"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(results()[i]->text(), expected[i]) << results()[i]->name();
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qrs(kN)[25%]");
  EXPECT_EQ(f.lb_Qrp.text(), "端阻力Qrp(kN)[75%]");
  EXPECT_NEAR(f.values().sideShare, 24.90, 0.005);
  EXPECT_NEAR(f.values().tipShare, 75.10, 0.005);
  // The derived side coefficient makes the split equal the combined method.
  EXPECT_NEAR(f.values().qrk, f.values().qrkz, 1e-9);
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  for (auto* e : results())
    EXPECT_EQ(e->fontColor(), e == &f.edt_raZW ? colors::Blue : colors::Green) << e->name();
  // "结果" replaces "计算", which stays enabled.
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_TRUE(f.cbt_compute.enabled());
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_Save.enabled());
  EXPECT_TRUE(f.cbt_sanchu.enabled());
}

// One parameter set: the inputs typed, the items chosen, the expected texts and the text sheet's
// Qrk/Qrkz line.
struct SplitCase {
  const char* what;
  const char* hr;
  const char* frk;
  int process;
  int side;       // item of the side coefficient choice
  int precision;  // item of the display precision
  const char* zetaS;
  const char* zetaP;
  const char* qrs;
  const char* qrk;
  const char* ra;
  const char* raZW;
  bool clamped;
  const char* checkLine;  // the text sheet's Qrk/Qrkz line
};

class Gbzj2SplitTest : public Gbzj2Test, public ::testing::WithParamInterface<SplitCase> {};

// A clamped case turns every result except Rc magenta and writes one extra sheet line, the ratio
// actually used. That extra line is why the sheet has 68 lines instead of 67 and the check line
// moves from 47 to 48.
TEST_P(Gbzj2SplitTest, SplitsAndChecksTheSocketResistance) {
  const auto& c = GetParam();
  f.popbox_jingdu.setItemIndex(c.precision);
  type(f.cbe_hr, c.hr);
  type(f.edt_frk, c.frk);
  choose(f.cbb_czgy, c.process);
  choose(f.cbb_chezhuxishu, c.side);
  compute();
  EXPECT_EQ(f.edt_kesais.text(), c.zetaS);
  EXPECT_EQ(f.edt_kesaip.text(), c.zetaP);
  EXPECT_EQ(f.edt_Qrs.text(), c.qrs);
  EXPECT_EQ(f.edt_Qrk.text(), c.qrk);
  EXPECT_EQ(f.edt_ra.text(), c.ra);
  EXPECT_EQ(f.edt_raZW.text(), c.raZW);
  EXPECT_EQ(f.values().boundaryFlag, c.clamped ? 1 : 0);
  for (auto* e : results()) {
    const auto expected = e == &f.edt_rc ? colors::Green
                          : c.clamped    ? colors::Magenta
                          : e == &f.edt_raZW ? colors::Blue
                                             : colors::Green;
    EXPECT_EQ(e->fontColor(), expected) << e->name();
  }
  if (c.clamped) {
    EXPECT_EQ(f.lb_shuoming.text(), "深径比超界，结果取边界值");
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  }
  const bool clampLine = c.clamped;
  ASSERT_EQ(doc().size(), clampLine ? 68u : 67u);
  EXPECT_EQ(doc()[clampLine ? 48 : 47], std::string("      总极限阻力标准值百分比Qrk/Qrkz:") + c.checkLine);
}

// table2d: Qrk 9251.99 against Qrkz 9267.70 gives 99.83%. hard5d uses 4000 mm of the 5.0d socket:
// 0.048 x 40 x π x 1000 x 4000 N = 24127 kN. noSocketHardTable: 0.45 x 1.2 = 0.54 from process
// item 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gbzj2SplitTest,
    ::testing::Values(
        // Default pile: the table and the derived side coefficient agree at 1.0 d and 25 MPa.
        SplitCase{"defaultTable", "1.0d", "25", 1, 1, 0, "0.0533", "0.6433", "4188.79", "16820.61", "8410.31",
                  "8410.31", false, " 100.00%"},
        // 2.0 d in soft rock: derived (1.18 - 0.73) / 8 against the table's 0.056.
        SplitCase{"derived2d", "2.0d", "10", 1, 0, 0, "0.0562", "0.7300", "3534.29", "9267.70", "4633.85", "4633.85",
                  false, " 100.00%"},
        SplitCase{"table2d", "2.0d", "10", 1, 1, 0, "0.0560", "0.7300", "3518.58", "9251.99", "4626.00", "4633.85",
                  false, "  99.83%"},
        // Under tens Ra and the combined capacity truncate apart: 4626 to 4620, Qrkz / 20 to 4630.
        SplitCase{"table2dTens", "2.0d", "10", 1, 1, 3, "0.0560", "0.7300", "3510", "9250", "4620", "4630", false,
                  "  99.83%"},
        // Hard rock beyond 4 d, dry process (factor 1.2): clamped at 4 d.
        SplitCase{"hard5d", "5.0d", "40", 0, 0, 2, "0.0480", "0.4800", "24127", "39207", "19604", "19604", true,
                  " 100.00%"},
        SplitCase{"hard5dTable", "5.0d", "40", 0, 1, 2, "0.0480", "0.4800", "24127", "39207", "19604", "19604", true,
                  " 100.00%"},
        // Soft rock beyond 8 d.
        SplitCase{"soft9d", "9.0d", "10", 1, 0, 2, "0.0400", "0.4200", "10053", "13352", "6676", "6676", true,
                  " 100.00%"},
        SplitCase{"soft9dTable", "9.0d", "10", 1, 1, 2, "0.0400", "0.4200", "10053", "13352", "6676", "6676", true,
                  " 100.00%"},
        // The band beyond 4 d: each coefficient between its soft and hard row 8.
        SplitCase{"band45d", "4.5d", "20", 1, 0, 2, "0.0475", "0.5733", "11938", "20944", "10472", "10472", true,
                  " 100.00%"},
        SplitCase{"band45dTable", "4.5d", "20", 1, 1, 2, "0.0473", "0.5733", "11896", "20902", "10451", "10472", true,
                  "  99.80%"},
        // No socket: no side resistance from either source, the tip from row 0.
        SplitCase{"noSocket", "0d", "10", 1, 0, 0, "0.0000", "0.6000", "0.00", "4712.39", "2356.19", "2356.19", false,
                  " 100.00%"},
        SplitCase{"noSocketHardTable", "0", "40", 2, 1, 0, "0.0000", "0.5400", "0.00", "16964.60", "8482.30",
                  "8482.30", false, " 100.00%"}),
    [](const auto& param) { return std::string(param.param.what); });

// With no socket Qrs is 0 but Qrk keeps the tip term, so the shares are 0.00% and 100.00% rather
// than "-".
TEST_F(Gbzj2Test, NoSocketGivesAZeroSideShare) {
  type(f.cbe_hr, "0d");
  f.popbox_jingdu.setItemIndex(0);
  compute();
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qrs(kN)[0.00%]");
  EXPECT_EQ(f.lb_Qrp.text(), "端阻力Qrp(kN)[100.00%]");
}

TEST_F(Gbzj2Test, DisplayPrecisionOfFieldsAndShares) {
  struct Case {
    int item;
    std::vector<std::string> fields;  // Qrs, Qrp, Qrk, Ra, combined, Rc
    const char* side;
    const char* tip;
  };
  const Case cases[] = {
      {0, {"4188.79", "12631.82", "16820.61", "8410.31", "8410.31", "7861.84"}, "[24.90%]", "[75.10%]"},
      {1, {"4188.8", "12631.8", "16820.6", "8410.3", "8410.3", "7861.8"}, "[24.9%]", "[75.1%]"},
      {2, {"4189", "12632", "16821", "8410", "8410", "7862"}, "[25%]", "[75%]"},
      {3, {"4180", "12630", "16820", "8410", "8410", "7860"}, "[25%]", "[75%]"},
      {4, {"4100", "12600", "16800", "8400", "8400", "7800"}, "[25%]", "[75%]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    f.popbox_jingdu.setItemIndex(c.item);
    // A calculation hides the compute button, so each pass shows it again before computing.
    f.dispatch([&] { f.cbt_compute.show(); });
    compute();
    const std::vector<vk::Edit*> fields = {&f.edt_Qrs, &f.edt_Qrp, &f.edt_Qrk, &f.edt_ra, &f.edt_raZW, &f.edt_rc};
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->text(), c.fields[i]) << fields[i]->name();
    EXPECT_EQ(f.edt_kesais.text(), "0.0533");
    EXPECT_EQ(f.lb_Qrs.text(), std::string("侧阻力Qrs(kN)") + c.side);
    EXPECT_EQ(f.lb_Qrp.text(), std::string("端阻力Qrp(kN)") + c.tip);
  }
}

using vk::test::SocketRefusal;

class Gbzj2AbortTest : public Gbzj2Test, public ::testing::WithParamInterface<SocketRefusal> {};

// The pop-up opened before computing stays open on a refusal; the results stay empty and the
// caption has no share.
TEST_P(Gbzj2AbortTest, StopsAtTheFirstBadInputAndKeepsThePopUp) {
  const SocketRefusal& c = GetParam();
  enter(c);
  click(f.cbt_JingDu);
  compute();
  expectRefused(c.message, c.offending);
  for (auto* e : results()) EXPECT_EQ(e->text(), "") << e->name();
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qrs(kN)");
  EXPECT_TRUE(f.popbox_jingdu.visible());
}

// d is checked first, so -1 wins over the bad hr and frk. An upper-case D is refused. frk 0,
// accepted while typing, is refused here at compute time.
INSTANTIATE_TEST_SUITE_P(
    Checks, Gbzj2AbortTest,
    ::testing::Values(SocketRefusal{"zeroD", "0", "1.0d", "25", "桩身直径数据有错", "cbe_dd"},
                      SocketRefusal{"dFirst", "-1", "x", "0", "桩身直径数据有错", "cbe_dd"},
                      SocketRefusal{"upperD", "1000", "1.5D", "25", "嵌岩深度数据有错", "cbe_hr"},
                      SocketRefusal{"negativeMultiple", "1000", "-1d", "25", "嵌岩深度数据有错", "cbe_hr"},
                      SocketRefusal{"zeroFrk", "1000", "1.0d", "0", "岩石单轴抗压强度值有错", "edt_frk"}),
    vk::test::SocketRefusalName{});

// A bare "d" is refused through the status label and a red field, with no dialog and no sheet
// text.
TEST_F(Gbzj2Test, UnreadableMultipleIsRefusedAsADepth) {
  type(f.cbe_hr, "d");
  compute();
  EXPECT_TRUE(platform.dialogs.errors.empty());
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  EXPECT_EQ(f.cbe_hr.fontColor(), colors::Red);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(doc().empty());
}

// Computing from the optimisation page keeps the pop-up open and counts no pile. Choosing a
// precision while it is open computes, appends a pile and closes it; a choice while it is closed
// does nothing.
TEST_F(Gbzj2Test, PopUpClosesOnlyWhenASheetIsWritten) {
  // A calculation of the optimisation page writes no sheet and leaves the pop-up open.
  click(f.cbt_JingDu);
  click(f.cbt_YouHua);
  f.dispatch([&] { f.cbt_computeClick(); });
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_TRUE(f.popbox_jingdu.visible());
  EXPECT_EQ(f.pileCounter, 0);
  click(f.cbt_YHfanhui);
  // Choosing a precision with the pop-up open appends one pile and closes it.
  choose(f.popbox_jingdu, 1);
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.edt_ra.text(), "8410.3");
  EXPECT_FALSE(f.popbox_jingdu.visible());
  // Again, with "结果" on show: "计算" stayed enabled, so one more pile.
  click(f.cbt_JingDu);
  choose(f.popbox_jingdu, 2);
  EXPECT_EQ(f.pileCounter, 2);
  EXPECT_FALSE(f.popbox_jingdu.visible());
  // Choosing while it is closed does nothing.
  choose(f.popbox_jingdu, 0);
  EXPECT_EQ(f.pileCounter, 2);
}

// Which result fields each input change clears and what it writes into the share labels.
TEST_F(Gbzj2Test, InputChangeClearsExactlyTheDependentResults) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<bool> cleared;  // ζs, ζp, Qrs, Qrp, Qrk, Ra, combined, Rc
    // nullptr means the captions must keep the text they had before the change; the process and
    // side cases expect a caption with a space before Qrp.
    const char* tipCaption;
  };
  const std::vector<Case> cases = {
      {"d", [&] { f.cbe_dd.setText("1200"); }, {1, 1, 1, 1, 1, 1, 1, 1}, "端阻力Qrp(kN)"},
      {"hr", [&] { f.cbe_hr.setText("2.0d"); }, {1, 1, 1, 1, 1, 1, 1, 0}, "端阻力Qrp(kN)"},
      {"frk", [&] { f.edt_frk.setText("30"); }, {1, 1, 1, 1, 1, 1, 1, 0}, "端阻力Qrp(kN)"},
      {"grade", [&] { f.cbe_hnt.setItemIndex(3); }, {0, 0, 0, 0, 0, 0, 0, 1}, nullptr},
      {"process", [&] { f.cbb_czgy.setItemIndex(0); }, {1, 1, 1, 1, 1, 1, 1, 1}, "端阻力 Qrp(kN)"},
      {"side", [&] { f.cbb_chezhuxishu.setItemIndex(1); }, {1, 0, 1, 0, 1, 1, 0, 0}, "端阻力 Qrp(kN)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    compute();
    ASSERT_FALSE(f.edt_rc.text().empty());
    const std::string sideBefore = f.lb_Qrs.text();
    const std::string tipBefore = f.lb_Qrp.text();
    f.dispatch(c.change);
    for (size_t i = 0; i < c.cleared.size(); ++i)
      EXPECT_EQ(results()[i]->text().empty(), c.cleared[i]) << results()[i]->name();
    EXPECT_EQ(f.lb_Qrp.text(), c.tipCaption ? c.tipCaption : tipBefore);
    EXPECT_EQ(f.lb_Qrs.text(), c.tipCaption ? "侧阻力Qrs(kN)" : sideBefore);
    EXPECT_TRUE(f.cbt_compute.visible());
    EXPECT_TRUE(f.cbt_compute.enabled());
    EXPECT_FALSE(f.cbt_View.visible());
  }
}

// Change-time checks: d 0 is refused in red. Grade, process and side keep the message, while a
// valid depth clears it. frk -1 is refused, but 0 passes at this stage and is refused only when
// computing.
TEST_F(Gbzj2Test, ChangeChecksAndTheStatusLabel) {
  type(f.cbe_dd, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Red);
  // Grade, process and side coefficient leave the message alone; the depth clears it.
  choose(f.cbe_hnt, 0);
  choose(f.cbb_czgy, 2);
  choose(f.cbb_chezhuxishu, 1);
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  type(f.cbe_hr, "2.0d");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  type(f.edt_frk, "-1");
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Red);
  type(f.edt_frk, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Black);
}

// Entering and leaving the optimisation page keeps the table choice, and the compute that follows
// applies it: ζs is the table value times the process factor.
TEST_F(Gbzj2Test, SideChoiceSurvivesTheOptimisationPage) {
  choose(f.cbb_chezhuxishu, 1);
  click(f.cbt_YouHua);
  click(f.cbt_YHfanhui);
  compute();
  EXPECT_EQ(f.cbb_chezhuxishu.itemIndex(), 1);
  EXPECT_DOUBLE_EQ(f.values().zetaS, f.values().zetaSTable * f.values().processFactor);
}

// ---- sheets ----

const std::vector<std::string> kTableHeader = {
    "=================================================================================== 嵌岩桩计算书 ===================================================================================",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  侧阻系数  极限侧阻  极限侧阻  端阻系数  极限端阻  极限端阻  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
    " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζs      Qrs(kN)  占百分比   ζp      Qrp(kN)   占百分比   Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  ",
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
};
// The table sheet's closing lines; the time line comes from the fixture's clock.
const std::vector<std::string> kTableFooter = {
    "------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------",
    "注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算",
    "====================================================================================================================================================================================",
    "计算时间：2026/12/12 9:05:07",
};
// One pile in whole units; the ratio column carries four decimals here, against two in the
// optimisation grid.
const char* kUnitsRow =
    "   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁   1.0000    0.0533      4189      25%     0.6433     12632      75%      16821      8410      C30      0.70       7862  ";
const char* kTwoDecimalsRow =
    "   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁   1.0000    0.0533    4188.79   24.90%    0.6433   12631.82   75.10%   16820.61   8410.31     C30      0.70     7861.84 ";

// Line by line, so a failure names the line.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  EXPECT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i;
}

// A one-pile table sheet: header, the given row, footer.
std::vector<std::string> Table(const char* row) {
  auto t = kTableHeader;
  t.push_back(row);
  t.insert(t.end(), kTableFooter.begin(), kTableFooter.end());
  return t;
}

// The text sheet of one default pile, 66 lines. Section 4 keeps fixed two-decimal formats; only
// the summary rows, indices 58 and 63, follow the display precision.
const std::vector<std::string> kBlock = vk::test::Lines({
    vk::test::kDefaultPileHead,
    {
      "  2.3 基桩成桩工艺:              泥浆护壁成桩",
    },
    vk::test::kSplitResistanceFormulas,
    {
      "  4.1 桩身直径d:                         1000 mm",
      "      桩身截面面积Ap(Aps):               0.79 m^2",
      "      桩身截面周长μ:                    3.14 m",
      "  4.2 岩石坚硬程度:                    较软岩",
      "  4.3 嵌岩深径比hr/d:                    1.00",
      "  4.4 嵌岩段侧阻力计算采用嵌岩深度:      1000 mm",
      "      嵌岩段侧阻力系数ζs:             0.0533",
      "      嵌岩段总极限侧阻力标准值Qrs:    4188.79 kN",
      "  4.5 嵌岩段端阻力系数ζp:             0.6433",
      "      嵌岩段总极限端阻力标准值Qrp:   12631.82 kN",
      "  4.6 嵌岩段总极限阻力标准值Qrk:     16820.61 kN",
      "      嵌岩段总极限侧阻力所占比例:      24.90%",
      "      嵌岩段总极限端阻力所占比例:      75.10%",
      "  4.7 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.8 桩竖向极限承载力标准值Quk:     16820.61 kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:         8410.31 kN",
      "  4.9 基桩成桩工艺:              泥浆护壁成桩",
      "      基桩成桩工艺系数ψc:               0.70",
      "      桩身混凝土强度设计值fc:           14.30 MPa",
      "      桩身正截面受压承载力设计值Rc:   7861.84 kN",
      "  4.10按规范综合系数法进行校核",
      "      嵌岩段侧阻和端阻综合系数ζr:     0.8567",
      "      嵌岩段总极限阻力标准值Qrkz:    16820.61 kN",
      "      综合系数法桩竖向承载力特征值:   8410.31 kN",
      "      总极限阻力标准值百分比Qrk/Qrkz: 100.00%",
      "5.基桩主要数据汇总",
      "      ---------------------------------------",
      "      基    桩  桩身截面  桩身直径  嵌岩深度 ",
      "      编    号  类    型    d(mm)    hr(mm)  ",
      "      ---------------------------------------",
      "        ZH1      圆  桩     1000      1.0d   ",
      "      ---------------------------------------",
      "      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ",
      "      frk(MPa)   Qrs(kN)   Qrp(kN)   Qrk(kN) ",
      "      ---------------------------------------",
      "        25.00     4189      12632     16821  ",
      "      ---------------------------------------",
      "      桩承载力  桩混凝土  基桩成桩  桩身强度 ",
      "       Ra(kN)   强度等级  工艺系数   Rc(kN)  ",
      "      ---------------------------------------",
      "        8410       C30      0.70      7862   ",
      "      ---------------------------------------",
      "==================================================",
      "计算时间：2026/12/12 9:05:07",
    },
});

TEST_F(Gbzj2Test, FirstPileSheetsLineByLineInWholeUnits) {
  compute();
  ExpectLines(xls(), Table(kUnitsRow));
  for (size_t i : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(vk::DisplayWidth(xls()[i]), 180) << i;
  EXPECT_EQ(vk::DisplayWidth(xls()[3]), 177);
  ExpectLines(doc(), kBlock);
}

TEST_F(Gbzj2Test, FirstPileSheetsLineByLineInTwoDecimals) {
  f.popbox_jingdu.setItemIndex(0);
  compute();
  ExpectLines(xls(), Table(kTwoDecimalsRow));
  EXPECT_EQ(vk::DisplayWidth(xls()[5]), 180);
  // Sections 2 to 4 keep their fixed formats; only the summary rows follow the precision.
  auto block = kBlock;
  block[58] = "        25.00    4188.79  12631.82  16820.61 ";
  block[63] = "       8410.31     C30      0.70     7861.84 ";
  ExpectLines(doc(), block);
}

// The clamped pile writes the used ratio 4.00 after the typed 5.00 and a depth of 4000 mm,
// shifting later lines by one: Ra is at 39, and the summary row at 64 instead of 63.
TEST_F(Gbzj2Test, ClampedPileAddsTheUsedRatioAndKeepsTheTypedOne) {
  f.popbox_jingdu.setItemIndex(0);
  type(f.cbe_hr, "5.0d");
  type(f.edt_frk, "40");
  choose(f.cbb_czgy, 0);
  compute();
  ASSERT_EQ(doc().size(), 68u);
  EXPECT_EQ(doc()[26], "  4.3 嵌岩深径比hr/d:                    5.00");
  EXPECT_EQ(doc()[27], "      计算承载力采用的嵌岩深径比:        4.00");
  EXPECT_EQ(doc()[28], "  4.4 嵌岩段侧阻力计算采用嵌岩深度:      4000 mm");
  // A Ra of five integer digits keeps both decimals in line 40 and the summary.
  EXPECT_EQ(doc()[39], "      单桩竖向承载力特征值Ra:        19603.54 kN");
  EXPECT_EQ(doc()[64], "      19603.54     C30      0.90    10108.07 ");
  EXPECT_EQ(xls()[5],
            "   ZH1      圆  桩     1000      5.0d     40.00    干 作 业   5.0000    0.0480   24127.43   61.54%    "
            "0.4800   15079.64   38.46%   39207.08  19603.54     C30      0.90    10108.07 ");
}

// A depth typed in millimetres stays "1500" in both sheets, with a ratio of 1500 / 1000 = 1.5000.
TEST_F(Gbzj2Test, MillimetreDepthCarriesItsUnit) {
  type(f.cbe_hr, "1500");
  compute();
  EXPECT_EQ(doc()[6], "      桩身嵌岩深度hr:                    1500 mm");
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      圆  桩     1000      1500     25.00    泥浆护壁   1.5000")) << xls()[5];
}

// Piles: ZH1 from compute, ZH2 from the open pop-up. The second choice finds the pop-up closed,
// and ZH3 comes from showing compute again. The table then has 5 + 3 + 4 = 12 lines.
TEST_F(Gbzj2Test, RepeatedPileDiffersOnlyInNumberAndTimeAndDeletesCleanly) {
  compute();
  platform.clock.time = {2026, 12, 12, 10, 0, 0};
  click(f.cbt_JingDu);
  choose(f.popbox_jingdu, 1);
  choose(f.popbox_jingdu, 2);  // the pop-up closed after the first: no third pile
  f.dispatch([&] { f.cbt_compute.show(); });
  compute();
  ASSERT_EQ(f.pileCounter, 3);
  ASSERT_EQ(xls().size(), 12u);
  std::string third = kUnitsRow;
  // Characters 3 to 5 of the row hold the pile number.
  third.replace(3, 3, "ZH3");
  EXPECT_EQ(xls()[7], third);
  ASSERT_EQ(doc().size(), 66u * 3 + 1);
  for (size_t i = 0; i < 66; ++i) {
    if (i == 1) continue;
    const std::string expected =
        kBlock[i].starts_with("        ZH1") ? "        ZH3      圆  桩     1000      1.0d   " : kBlock[i];
    EXPECT_EQ(doc()[2 * 66 + i], expected) << i;
  }
  EXPECT_EQ(doc()[2 * 66 + 1], "1.基桩编号: ZH3");
  EXPECT_EQ(doc().back(), "计算时间：2026/12/12 10:00:00");

  // Two deletes remove ZH3 and ZH2, leaving ZH1 in both sheets, but the closing time keeps the
  // later clock.
  click(f.cbt_sanchu);
  click(f.cbt_sanchu);
  auto table = Table(kUnitsRow);
  table.back() = "计算时间：2026/12/12 10:00:00";
  ExpectLines(xls(), table);
  auto block = kBlock;
  block.back() = "计算时间：2026/12/12 10:00:00";
  ExpectLines(doc(), block);
}

// Both saved files equal their lines joined by CR LF with no line end after the last, unlike the
// optimisation result files. Saving resets saveState to 0 and disables the save button.
TEST_F(Gbzj2Test, SavedSheetFilesByteForByte) {
  compute();
  click(f.cbt_View);
  click(f.cbt_Save);
  click(f.cbt_PageBook);
  click(f.cbt_Save);
  auto join = [](const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\r\n" : "") + lines[i];
    return s;
  };
  EXPECT_EQ(platform.documents.file("嵌岩桩计算书(依据JGJ94-2008)_文本.txt").bytes, join(kBlock));
  EXPECT_EQ(platform.documents.file("嵌岩桩计算书(依据JGJ94-2008)_表格.txt").bytes, join(Table(kUnitsRow)));
  EXPECT_EQ(f.saveState, 0);
  EXPECT_FALSE(f.cbt_Save.enabled());
}

}  // namespace
