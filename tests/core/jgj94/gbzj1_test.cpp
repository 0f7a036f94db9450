// The socket resistance calculator driven through its controls, as a user
// would: type, choose, press "计算", read the fields, the status label and the
// sheets, save.
#include <gtest/gtest.h>

#include "calc/common/numbers/text.h"
#include "calc/jgj94/gbzj1.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GBZJ1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBZJ1", {{
    {"cbe_dd", -1, 0, "桩身直径数据有错"},
    {"cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"edt_frk", -1, 0, "岩石单轴抗压强度值有错"},
}}};

class Gbzj1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GBZJ1> {};

// Every expected value here comes from the default inputs visible in kFirstTable: d 1000, hr 1.0d,
// frk 25, 泥浆护壁, C30. ζr is interpolated at 25 MPa between the soft column's 0.95 at 15 MPa and the
// hard column's 0.81 at 30 MPa, giving 0.95 − 0.14 × 10 / 15 = 0.8567. Ra 8410 is half of the
// 16821 shown as Qrk. Rc is ψc × fc × Ap, that is 0.70 × 14.3 MPa × 0.785 m² ≈ 7862.
TEST_F(Gbzj1Test, DefaultCalculation) {
  compute();
  EXPECT_EQ(f.edt_kesair.text(), "0.8567");
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_EQ(f.edt_rc.text(), "7862");
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_FALSE(f.img_Logo.visible());
  // Green marks results that were computed without clamping; the clamped cases below turn ζr and
  // Ra magenta instead.
  for (auto* e : {&f.edt_kesair, &f.edt_ra, &f.edt_rc}) EXPECT_EQ(e->fontColor(), colors::Green) << e->name();
  // "结果" replaces "计算", which is also disabled.
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_compute.enabled());
  // saveState behaves as two bits in the tests below: 1 means the text sheet is unsaved, 2 means
  // the table sheet is unsaved. So 3 means neither sheet has been saved since this pile was added.
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_Save.enabled());
  EXPECT_TRUE(f.cbt_sanchu.enabled());
}

// Each row types d, hr and frk as text and picks the cbb_czgy item by index. It then expects ζr's
// four-decimal text, whether the depth ratio was clamped, and the hardness label, which is only
// checked when nothing was clamped.
struct CoefficientCase {
  const char* what;
  const char* d;
  const char* hr;
  const char* frk;
  int process;
  const char* zetaR;
  bool clamped;
  const char* hardness;
};

class Gbzj1CoefficientTest : public Gbzj1Test, public ::testing::WithParamInterface<CoefficientCase> {};

// The inputs are typed in the same order a user would fill the form; compute() then runs the full
// calculation on them.
TEST_P(Gbzj1CoefficientTest, LooksUpTheSocketCoefficient) {
  const auto& c = GetParam();
  type(f.cbe_dd, c.d);
  type(f.cbe_hr, c.hr);
  type(f.edt_frk, c.frk);
  choose(f.cbb_czgy, c.process);
  compute();
  EXPECT_EQ(f.edt_kesair.text(), c.zetaR);
  // Clamping touches only ζr and Ra, which depend on hr/d. Rc comes from the section and concrete
  // alone, so it stays green in every case.
  const auto expected = c.clamped ? colors::Magenta : colors::Green;
  EXPECT_EQ(f.edt_kesair.fontColor(), expected);
  EXPECT_EQ(f.edt_ra.fontColor(), expected);
  EXPECT_EQ(f.edt_rc.fontColor(), colors::Green);
  if (c.clamped) {
    EXPECT_EQ(f.lb_shuoming.text(), "深径比超界，结果取边界值");
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  } else {
    EXPECT_EQ(f.lb_shuoming.text(), c.hardness);
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  }
  // boundaryFlag in the stored values must agree with the magenta display: 1 exactly when the
  // ratio was replaced by its limit.
  EXPECT_EQ(f.values().boundaryFlag, c.clamped ? 1 : 0);
}

// Process items 0 and 2 scale ζr by 1.2 against item 1: 1.70 becomes 2.04 for soft85dry, and the
// hard column's 1.04 at 4 d becomes 1.248 for hard45. In "millimetres" the depth is 1000 / 1100 =
// 0.909 of d; the soft and hard values at that ratio are then interpolated at 25 MPa, giving
// 0.8282.
INSTANTIATE_TEST_SUITE_P(
    Rules, Gbzj1CoefficientTest,
    ::testing::Values(
        // Band edges: 15 is soft alone, 30 is the bilinear band landing on the hard column, 30.01 hard.
        CoefficientCase{"soft15", "1000", "1.0d", "15", 1, "0.9500", false, "软岩"},
        CoefficientCase{"band30", "1000", "1.0d", "30", 1, "0.8100", false, "较软岩"},
        CoefficientCase{"hard3001", "1000", "1.0d", "30.01", 1, "0.8100", false, "较硬岩"},
        CoefficientCase{"soft5", "1000", "1.0d", "5", 1, "0.9500", false, "极软岩"},
        CoefficientCase{"hard61", "1000", "1.0d", "61", 1, "0.8100", false, "坚硬岩"},
        // The soft column reaches 8 d without a clamp; 8.5 d is clamped to 8 d.
        CoefficientCase{"soft8", "1000", "8.0d", "10", 1, "1.7000", false, "软岩"},
        CoefficientCase{"soft85", "1000", "8.5d", "10", 1, "1.7000", true, ""},
        CoefficientCase{"soft85dry", "1000", "8.5d", "10", 0, "2.0400", true, ""},
        // Above 15 MPa the limit is 4 d: 1.48 - 0.44 * 5 / 15.
        CoefficientCase{"band45", "1000", "4.5d", "20", 1, "1.3333", true, ""},
        CoefficientCase{"band4", "1000", "4.0d", "20", 1, "1.3333", false, "较软岩"},
        CoefficientCase{"hard45", "1000", "4.5d", "40", 2, "1.2480", true, ""},
        // No socket reads row 0.
        CoefficientCase{"zeroSoft", "1000", "0d", "10", 1, "0.6000", false, "软岩"},
        CoefficientCase{"zeroHard", "1000", "0", "40", 1, "0.4500", false, "较硬岩"},
        // Millimetres: 1000 / 1100 lies between rows 1 and 2.
        CoefficientCase{"millimetres", "1100", "1000", "25", 1, "0.8282", false, "较软岩"},
        // Anything after the letter is ignored.
        CoefficientCase{"trailing", "1000", "2.0d ", "10", 1, "1.1800", false, "软岩"}),
    [](const auto& param) { return std::string(param.param.what); });

using vk::test::SocketRefusal;

// Each SocketRefusal gives a name, the d, hr and frk texts, the expected message and the name of
// the control that must be blamed.
class Gbzj1AbortTest : public Gbzj1Test, public ::testing::WithParamInterface<SocketRefusal> {};

TEST_P(Gbzj1AbortTest, StopsAtTheFirstBadInput) {
  const SocketRefusal& c = GetParam();
  // enter() types the case's three inputs. Each typed change runs the form's reset, which is why
  // the result fields are filled only afterwards.
  enter(c);
  // Texts in the result fields after the input change reset, which clears
  // them: an aborted calculation leaves them as they were.
  for (vk::Edit* field : {&f.edt_kesair, &f.edt_ra, &f.edt_rc}) field->setText("old");
  compute();
  for (vk::Edit* field : {&f.edt_kesair, &f.edt_ra, &f.edt_rc}) EXPECT_EQ(field->text(), "old") << field->name();
  // The refusal is checked against the case's message and offending control. It also turns the
  // status label red, as the next line confirms.
  expectRefused(c.message, c.offending);
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  // No pile was appended, so saveState stays 0 and "结果" stays hidden.
  EXPECT_EQ(f.saveState, 0);
  EXPECT_FALSE(f.cbt_View.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Gbzj1AbortTest,
    ::testing::Values(SocketRefusal{"zeroD", "0", "1.0d", "25", "桩身直径数据有错", "cbe_dd"},
                      SocketRefusal{"textD", "abc", "1.0d", "25", "桩身直径数据有错", "cbe_dd"},
                      // d is checked first, so a bad depth behind it goes unreported.
                      SocketRefusal{"dFirst", "-1", "x", "0", "桩身直径数据有错", "cbe_dd"},
                      SocketRefusal{"upperD", "1000", "1.5D", "25", "嵌岩深度数据有错", "cbe_hr"},
                      SocketRefusal{"negativeMm", "1000", "-5", "25", "嵌岩深度数据有错", "cbe_hr"},
                      SocketRefusal{"negativeMultiple", "1000", "-1d", "25", "嵌岩深度数据有错", "cbe_hr"},
                      // A multiple whose depth is beyond every number would be clamped into a plausible capacity.
                      SocketRefusal{"endlessMultiple", "1000", "1e306d", "25", "嵌岩深度数据有错", "cbe_hr"},
                      SocketRefusal{"zeroFrk", "1000", "1.0d", "0", "岩石单轴抗压强度值有错", "edt_frk"},
                      SocketRefusal{"textFrk", "1000", "1.0d", "x", "岩石单轴抗压强度值有错", "edt_frk"}),
    vk::test::SocketRefusalName{});

// Typing "0" is not rejected while typing: the field stays black and the label stays empty. Only
// the check inside the calculation refuses a strength of zero.
TEST_F(Gbzj1Test, ZeroFrkPassesTheChangeCheckButNotTheCalculation) {
  type(f.edt_frk, "0");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Black);
  EXPECT_EQ(f.lb_shuoming.text(), "");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
}

// A multiple that is no number is no depth: refused by the depth's own
// check, as the same text without the letter is.
TEST_F(Gbzj1Test, UnreadableMultipleIsRefusedAsADepth) {
  // A bare letter, and decimal commas with or without the letter, are all refused with the depth
  // message, shown on the label rather than in an error dialog.
  for (const char* depth : {"d", "1,5d", "1,5"}) {
    type(f.cbe_hr, depth);
    compute();
    EXPECT_TRUE(platform.dialogs.errors.empty()) << depth;
    EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错") << depth;
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red) << depth;
    EXPECT_EQ(f.cbe_hr.fontColor(), colors::Red) << depth;
    EXPECT_EQ(f.edt_ra.text(), "") << depth;
    // The refused calculation must add no text sheet lines.
    EXPECT_TRUE(doc().empty()) << depth;
  }
}

// Which result fields each input change clears, and what it does to the status label.
TEST_F(Gbzj1Test, InputChangeClearsExactlyTheDependentResults) {
  // zeta, ra and rc state whether each result field is expected to be empty after the change.
  // Diameter and process clear all three; depth and strength clear only ζr and Ra; the concrete
  // grade clears only Rc.
  struct Case {
    std::function<void()> change;
    bool zeta, ra, rc;
  };
  const std::vector<Case> cases = {
      {[&] { f.cbe_dd.setText("1200"); }, true, true, true},
      {[&] { f.cbe_hr.setText("2.0d"); }, true, true, false},
      {[&] { f.edt_frk.setText("30"); }, true, true, false},
      {[&] { f.cbe_hnt.setItemIndex(3); }, false, false, true},
      {[&] { f.cbb_czgy.setItemIndex(0); }, true, true, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // The previous round's calculation hid and disabled "计算", so it is restored before compute()
    // presses it again.
    f.dispatch([&] { f.cbt_compute.setEnabled(true); f.cbt_compute.show(); });
    compute();
    ASSERT_EQ(f.edt_ra.text().empty(), false);
    // The change runs through dispatch like the other form events, so the form's change handlers
    // fire as they would for a user.
    f.dispatch(cases[i].change);
    EXPECT_EQ(f.edt_kesair.text().empty(), cases[i].zeta);
    EXPECT_EQ(f.edt_ra.text().empty(), cases[i].ra);
    EXPECT_EQ(f.edt_rc.text().empty(), cases[i].rc);
    // Any input change brings back an enabled "计算" and hides "结果".
    EXPECT_TRUE(f.cbt_compute.visible());
    EXPECT_TRUE(f.cbt_compute.enabled());
    EXPECT_FALSE(f.cbt_View.visible());
  }
}

// Each change check validates only its own input: an invalid text turns that control red and puts
// its message on the label.
TEST_F(Gbzj1Test, ChangeChecksAndTheStatusLabel) {
  type(f.cbe_dd, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Red);
  EXPECT_FALSE(f.img_Logo.visible());
  // Grade and process leave the message alone; the depth clears it but not the red diameter.
  choose(f.cbe_hnt, 0);
  choose(f.cbb_czgy, 2);
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  // A valid depth clears the label but leaves the diameter red, because its colour changes only
  // when the diameter itself is checked again.
  type(f.cbe_hr, "2.0d");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Red);
  type(f.edt_frk, "-1");
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Red);
  type(f.edt_frk, "abc");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Red);
  // Retyping a valid diameter restores black and empties the label.
  type(f.cbe_dd, "1200");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Black);
  EXPECT_EQ(f.lb_shuoming.text(), "");
}

// popbox_jingdu items 0 to 4 show Ra and Rc with two decimals, one decimal, whole numbers, tens
// and hundreds, in that order. ζr keeps four decimals whichever item is chosen.
TEST_F(Gbzj1Test, DisplayPrecisionOfRaAndRc) {
  struct Case {
    int item;
    const char* ra;
    const char* rc;
  };
  for (const Case c : {Case{0, "8410.31", "7861.84"}, Case{1, "8410.3", "7861.8"}, Case{2, "8410", "7862"},
                       Case{3, "8410", "7860"}, Case{4, "8400", "7800"}}) {
    SCOPED_TRACE(c.item);
    f.popbox_jingdu.setItemIndex(c.item);
    // Like the loop above, this brings back "计算" so that each precision gets a new calculation.
    f.dispatch([&] { f.cbt_compute.setEnabled(true); f.cbt_compute.show(); });
    compute();
    EXPECT_EQ(f.edt_ra.text(), c.ra);
    EXPECT_EQ(f.edt_rc.text(), c.rc);
    EXPECT_EQ(f.edt_kesair.text(), "0.8567");
  }
}

// Picking a precision while the pop-up is open recalculates and appends a pile, even after "计算"
// has been disabled.
TEST_F(Gbzj1Test, PrecisionPopupChoiceRecomputesAndAppendsAPile) {
  // Choosing while the pop-up is hidden does nothing.
  choose(f.popbox_jingdu, 0);
  EXPECT_EQ(f.pileCounter, 0);
  click(f.cbt_JingDu);
  EXPECT_TRUE(f.popbox_jingdu.visible());
  click(f.cbt_JingDu);
  EXPECT_FALSE(f.popbox_jingdu.visible());
  click(f.cbt_JingDu);
  choose(f.popbox_jingdu, 1);
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.edt_ra.text(), "8410.3");
  EXPECT_FALSE(f.popbox_jingdu.visible());
  EXPECT_TRUE(f.cbt_View.visible());
  // Again with "结果" showing and "计算" disabled: one more pile, in the new precision.
  click(f.cbt_JingDu);
  choose(f.popbox_jingdu, 2);
  EXPECT_EQ(f.pileCounter, 2);
  // Eleven lines are the ten of kFirstTable plus one more pile row. Row 5 keeps pile 1 at one
  // decimal (Qrk 16820.6), and row 6 shows pile 2 as a whole number (16821).
  ASSERT_EQ(xls().size(), 11u);
  EXPECT_NE(xls()[5].find("  16820.6  "), std::string::npos) << xls()[5];
  EXPECT_NE(xls()[6].find("  16821  "), std::string::npos) << xls()[6];
}

// In optimisation mode the button handler is called directly. It fills the result fields but
// appends no sheet lines, counts no pile, and leaves "计算" showing.
TEST_F(Gbzj1Test, OptimisationModeWritesFieldsButNoSheets) {
  click(f.cbt_YouHua);
  EXPECT_TRUE(f.optimising());
  EXPECT_TRUE(f.YouHuaFormLayer.visible());
  EXPECT_FALSE(f.MainFormLayer.visible());
  f.dispatch([&] { f.cbt_computeClick(); });
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_TRUE(doc().empty());
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.cbt_compute.visible());
  click(f.cbt_YHfanhui);
  EXPECT_FALSE(f.optimising());
  EXPECT_TRUE(f.MainFormLayer.visible());
}

// ---- sheets ----

const std::vector<std::string> kFirstTable = {
    "========================================================== 嵌岩桩计算书 ==========================================================",
    "----------------------------------------------------------------------------------------------------------------------------------",
    " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
    " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  ",
    "----------------------------------------------------------------------------------------------------------------------------------",
    "   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁    1.00     0.8567     16821      8410      C30      0.70       7862  ",
    "----------------------------------------------------------------------------------------------------------------------------------",
    "注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算",
    "==================================================================================================================================",
    "计算时间：2026/12/12 9:05:07",
};

// The text sheet's block for the default pile is the shared head, this method-specific middle, and
// the shared capacity and summary lines, joined in that order.
const std::vector<std::string> kFirstBlock = vk::test::Lines({
    vk::test::kDefaultPileHead,
    {
      "  2.3 基桩成桩工艺:              泥浆护壁成桩",
      "3.采用规范及公式",
      "  3.1 采用规范: 《建筑桩基技术规范》",
      "                   (JGJ 94-2008)",
      "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
      "                 Quk=Qsk+Qrk        (5.3.9-1)",
      "                 Qsk=μ∑qsik.li    (5.3.9-2)",
      "                 Qrk=ζr.frk.Ap     (5.3.9-3)",
      "                 N≤ψc.fc.Aps      (5.8.2-2)",
      "4.承载力计算",
      "  4.1 桩身直径d:                         1000 mm",
      "      桩身截面面积Ap(Aps):               0.79 m^2",
      "      桩身截面周长μ:                    3.14 m",
      "  4.2 岩石坚硬程度:                    较软岩",
    },
    vk::test::kDefaultPileCapacity,
    vk::test::kDefaultPileSummary,
});

// Every line except the time line is 130 display columns wide. The second header line and the note
// are narrower and are skipped.
TEST_F(Gbzj1Test, FirstPileSheetsLineByLine) {
  compute();
  EXPECT_EQ(xls(), kFirstTable);
  for (size_t i = 0; i < kFirstTable.size() - 1; ++i) {
    if (i == 3 || i == 7) continue;  // the second header line and the note are narrower
    EXPECT_EQ(vk::DisplayWidth(xls()[i]), 130) << i;
  }
  // The text sheet ends with the same time line as the table, appended after the pile's block.
  auto expectedDoc = kFirstBlock;
  expectedDoc.push_back("计算时间：2026/12/12 9:05:07");
  EXPECT_EQ(doc(), expectedDoc);
}

// A clamped pile adds one line after the hr/d line, stating the ratio actually used. That makes 49
// block lines plus the time line, giving 50 instead of the usual 49.
TEST_F(Gbzj1Test, ClampedPileAddsTheUsedRatioLine) {
  type(f.cbe_hr, "8.5d");
  type(f.edt_frk, "10");
  compute();
  ASSERT_EQ(doc().size(), 50u);
  EXPECT_EQ(doc()[24], "  4.3 嵌岩深径比hr/d:                    8.50");
  EXPECT_EQ(doc()[25], "      计算承载力采用的嵌岩深径比:        8.00");
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      圆  桩     1000      8.5d     10.00    泥浆护壁    8.50     1.7000"))
      << xls()[5];
}

// A depth typed without the letter is taken as millimetres and printed with "mm".
TEST_F(Gbzj1Test, MillimetreDepthCarriesItsUnitAndWideTextsShiftTheRow) {
  type(f.cbe_hr, "1500");
  type(f.cbe_dd, "12345.6");
  compute();
  EXPECT_EQ(doc()[6], "      桩身嵌岩深度hr:                    1500 mm");
  // Seven characters in a six-column field: written whole, the rest moves right by one.
  EXPECT_EQ(vk::DisplayWidth(xls()[5]), 131);
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      圆  桩   12345.6      1500")) << xls()[5];
}

// Each pile gets the next number (ZH2). Both sheets keep a single time line at the end, which is
// updated to the latest calculation's time.
TEST_F(Gbzj1Test, SecondPileAndDeleteLastPile) {
  compute();
  platform.clock.time = {2026, 12, 12, 10, 0, 0};
  type(f.cbe_dd, "1200");
  compute();
  ASSERT_EQ(xls().size(), 11u);
  EXPECT_TRUE(xls()[6].starts_with("   ZH2      圆  桩     1200")) << xls()[6];
  EXPECT_EQ(xls()[10], "计算时间：2026/12/12 10:00:00");
  // Two 48-line pile blocks plus one shared time line.
  ASSERT_EQ(doc().size(), 48u * 2 + 1);
  EXPECT_EQ(doc()[49], "1.基桩编号: ZH2");
  EXPECT_EQ(doc().back(), "计算时间：2026/12/12 10:00:00");

  // Save the text sheet, then delete pile 2: the save state stays.
  click(f.cbt_Save);
  EXPECT_EQ(f.saveState, 2);
  // Deleting the last pile removes its row and its block. Neither the save state nor the time line
  // is rolled back.
  click(f.cbt_sanchu);
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 2);
  auto table = kFirstTable;
  table.back() = "计算时间：2026/12/12 10:00:00";  // the time lines keep the later calculation's time
  EXPECT_EQ(xls(), table);
  auto block = kFirstBlock;
  block.push_back("计算时间：2026/12/12 10:00:00");
  EXPECT_EQ(doc(), block);
  EXPECT_TRUE(f.cbt_sanchu.enabled());

  // The last pile: everything goes, Save and "x" are disabled.
  click(f.cbt_sanchu);
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_EQ(f.saveState, 0);
  EXPECT_TRUE(xls().empty());
  EXPECT_TRUE(doc().empty());
  EXPECT_FALSE(f.cbt_Save.enabled());
  EXPECT_FALSE(f.cbt_sanchu.enabled());

  // The next calculation starts again at ZH1 with a new header.
  type(f.cbe_dd, "1000");
  platform.clock.time = {2026, 12, 12, 9, 5, 7};
  compute();
  EXPECT_EQ(xls(), kFirstTable);
}

// cbt_PageBook toggles between the text sheet and the table sheet ("2"). Save writes whichever
// sheet is showing and clears that sheet's bit in saveState, so Save stays enabled only while the
// showing sheet is unsaved.
TEST_F(Gbzj1Test, SaveStateThroughSavesAndSheetSwitches) {
  compute();
  click(f.cbt_View);
  EXPECT_TRUE(f.JieGuo_DocLayer.visible());
  EXPECT_FALSE(f.MainFormLayer.visible());
  click(f.cbt_Save);  // text sheet
  EXPECT_EQ(f.saveState, 2);
  EXPECT_FALSE(f.cbt_Save.enabled());
  click(f.cbt_PageBook);
  EXPECT_EQ(f.cbt_PageBook.text(), "2");
  EXPECT_TRUE(f.meo_jisuanjieguo_Xls.visible());
  EXPECT_FALSE(f.meo_jisuanjieguo_Doc.visible());
  EXPECT_TRUE(f.cbt_Save.enabled());
  click(f.cbt_Save);  // table sheet
  EXPECT_EQ(f.saveState, 0);
  EXPECT_FALSE(f.cbt_Save.enabled());
  click(f.cbt_PageBook);
  EXPECT_FALSE(f.cbt_Save.enabled());
  click(f.cbt_PageBook);
  EXPECT_FALSE(f.cbt_Save.enabled());
  // With only the table saved, the switch enables Save for the text sheet alone.
  click(f.cbt_Exit);
  type(f.edt_frk, "26");
  compute();
  click(f.cbt_View);
  EXPECT_EQ(f.cbt_PageBook.text(), "2");  // the switch kept its position
  click(f.cbt_Save);
  EXPECT_EQ(f.saveState, 1);
  click(f.cbt_PageBook);
  EXPECT_TRUE(f.cbt_Save.enabled());
  click(f.cbt_PageBook);
  EXPECT_FALSE(f.cbt_Save.enabled());
}

// The table file's lines are joined with CRLF and there is no line break after the last line. The
// text file has 49 lines with no empty line anywhere.
TEST_F(Gbzj1Test, SavedFilesByteForByte) {
  compute();
  click(f.cbt_View);
  click(f.cbt_Save);
  click(f.cbt_PageBook);
  click(f.cbt_Save);
  // Each sheet is written under its own fixed file name, regardless of the pile count.
  const auto& textFile = platform.documents.file("嵌岩桩计算书(依据JGJ94-2008)_文本.txt");
  const auto& tableFile = platform.documents.file("嵌岩桩计算书(依据JGJ94-2008)_表格.txt");
  std::string expectedTable;
  for (size_t i = 0; i < kFirstTable.size(); ++i) expectedTable += (i ? "\r\n" : "") + kFirstTable[i];
  EXPECT_EQ(tableFile.bytes, expectedTable);
  EXPECT_FALSE(tableFile.finalLineEnd);
  EXPECT_EQ(textFile.lines.size(), 49u);
  EXPECT_TRUE(textFile.bytes.ends_with("C30      7862   \r\n      ---------------------------------------\r\n"
                                       "==================================================\r\n"
                                       "计算时间：2026/12/12 9:05:07"));
  EXPECT_EQ(textFile.bytes.find("\r\n\r\n"), std::string::npos);
  // A successful save shows no message.
  EXPECT_TRUE(platform.dialogs.messages.empty());
}

TEST_F(Gbzj1Test, SaveWithoutPermissionWritesNothing) {
  compute();
  // When permission is refused, the message "无权存盘" appears, nothing is written, and both sheets
  // stay unsaved.
  platform.permissions.each = vk::PermissionStatus::Denied;
  click(f.cbt_Save);
  EXPECT_EQ(platform.dialogs.messages, std::vector<std::string>{"无权存盘"});
  EXPECT_TRUE(platform.documents.files.empty());
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_Save.enabled());
  // A platform that explains first: the rationale, then the answer.
  platform.dialogs.messages.clear();
  platform.permissions.each = vk::PermissionStatus::Granted;
  // With the explain flag set, the rationale message is shown before the request, and the granted
  // answer still lets the file be written.
  platform.permissions.explain = true;
  click(f.cbt_Save);
  EXPECT_EQ(platform.dialogs.messages, std::vector<std::string>{"需要存贮权限，否则计算结果不能存盘"});
  EXPECT_EQ(platform.documents.files.size(), 1u);
  // Two answers for one request is not a grant.
  platform.permissions.explain = false;
  // Two answers arriving for a single request are treated as a refusal, not a grant.
  platform.permissions.answers = std::vector<vk::PermissionStatus>{vk::PermissionStatus::Granted,
                                                                    vk::PermissionStatus::Granted};
  platform.dialogs.messages.clear();
  click(f.cbt_PageBook);
  click(f.cbt_Save);
  EXPECT_EQ(platform.dialogs.messages, std::vector<std::string>{"无权存盘"});
}

// A failed write reports the platform's error text and leaves saveState and Save untouched, so the
// user can press Save again.
TEST_F(Gbzj1Test, FailedWriteKeepsTheSaveStateForARetry) {
  compute();
  platform.documents.failure = "磁盘已满";
  click(f.cbt_Save);
  EXPECT_EQ(platform.dialogs.errors, std::vector<std::string>{"磁盘已满"});
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_Save.enabled());
}

TEST_F(Gbzj1Test, FontSizeTrackBarAndCopyrightAndExit) {
  EXPECT_EQ(f.tcb_meoFontSize.value(), 12);
  // The track bar's value sets the font size of both result memos together.
  f.dispatch([&] { f.tcb_meoFontSize.setValue(20); });
  EXPECT_EQ(f.meo_jisuanjieguo_Doc.fontSize(), 20);
  EXPECT_EQ(f.meo_jisuanjieguo_Xls.fontSize(), 20);
  click(f.cbt_CopyRight);
  EXPECT_EQ(platform.shell.calculatorAbouts, 1);
  click(f.cbt_tuichu);
  EXPECT_TRUE(f.closeRequested());
}

}  // namespace
