// The national foundation code calculator driven through its controls: the
// input handlers and their messages, the two radio groups, ψr by grade word,
// by integrity index (with the bounds of the four bands) or typed, the hints
// and colours, the section rules and the display precision.
#include <gtest/gtest.h>

#include "calc/gb50007/gbjc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GBJC1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBJC1", {{
    {"edt_frk", -1, 0, "岩石单轴抗压强度值有错"},
    {"edt_qpaSR", -1, 0, "桩端岩石承载力特征值有错", {"rdb_qpa"}},
    {"cbe_rengongxishu", -1, 0, "折减系数有错", {"rdb_rengongxishu"}},
}}};
using Strings = std::vector<std::string>;
using Colors = std::vector<vk::Color>;

// The three result fields are read together, in the order ψr, qpa, Ra.
class Gbjc1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GBJC1> {
 protected:
  Strings results() const { return {f.edt_Psair.text(), f.edt_qpaSC.text(), f.edt_ra.text()}; }
  Colors resultColors() const { return {f.edt_Psair.fontColor(), f.edt_qpaSC.fontColor(), f.edt_ra.fontColor()}; }
};

TEST_F(Gbjc1Test, WindowAsOpenedComputesTheDefaultPile) {
  EXPECT_TRUE(f.rdb_frk.checked());
  EXPECT_TRUE(f.rdb_zhidongzhishu.checked());
  EXPECT_FALSE(f.edt_qpaSR.enabled());
  EXPECT_FALSE(f.cbe_rengongxishu.enabled());
  // The straight-part field starts disabled because the default section is a circle.
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  compute();
  EXPECT_EQ(results(), (Strings{"0.2000", "7000", "5498"}));
  EXPECT_EQ(resultColors(), Colors(3, colors::Green));
  EXPECT_EQ(status(), "较硬岩,岩体较完整");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_TRUE(f.cbt_View.visible());
  // A successful compute swaps the compute button for View; changing an input swaps them back.
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 1);
  // The value 3 is only what this state is expected to be after one compute.
  EXPECT_EQ(f.saveState, 3);
}

TEST_F(Gbjc1Test, QpaModeDisablesTheFactorBlockAndUsesTheTypedValue) {
  compute();
  select(f.rdb_qpa);
  // A mode change clears all three results before anything is computed again.
  EXPECT_EQ(results(), (Strings{"", "", ""}));
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
  EXPECT_TRUE(f.edt_qpaSR.enabled());
  for (vk::Control* c : std::initializer_list<vk::Control*>{&f.edt_frk, &f.lb_zhejianxishu, &f.rdb_zhidongzhishu,
                                                            &f.rdb_rengongxishu, &f.cbe_zhishu, &f.cbe_rengongxishu})
    EXPECT_FALSE(c->enabled()) << c->name();
  compute();
  // ψr shows a dash in qpa mode, and Ra = 3500 × 0.7854 ≈ 2749.
  EXPECT_EQ(results(), (Strings{"-", "3500", "2749"}));
  EXPECT_FALSE(f.edt_Psair.enabled());
  EXPECT_EQ(resultColors(), Colors(3, colors::Green));
  EXPECT_EQ(status(), "");

  // A typed 0 passes the handler and is refused by the calculation.
  type(f.edt_qpaSR, "0");
  EXPECT_EQ(status(), "");
  type(f.edt_qpaSR, "-1");
  EXPECT_EQ(status(), "桩端岩石承载力特征值有错");
  EXPECT_EQ(f.edt_qpaSR.fontColor(), colors::Red);
  // The refused compute adds no pile, so the counter stays at the 2 from the two earlier
  // successful computes.
  type(f.edt_qpaSR, "0");
  compute();
  EXPECT_EQ(status(), "桩端岩石承载力特征值有错");
  EXPECT_EQ(results(), (Strings{"", "", ""}));
  EXPECT_EQ(f.pileCounter, 2);

  // Back to frk: the factor mode last chosen comes back with its field.
  select(f.rdb_frk);
  // Choosing the typed factor while in frk mode is remembered through the qpa round trip below.
  select(f.rdb_rengongxishu);
  select(f.rdb_qpa);
  select(f.rdb_frk);
  EXPECT_TRUE(f.rdb_rengongxishu.checked());
  EXPECT_TRUE(f.rdb_rengongxishu.enabled());
  EXPECT_TRUE(f.cbe_rengongxishu.enabled());
  EXPECT_FALSE(f.cbe_zhishu.enabled());
  EXPECT_FALSE(f.edt_qpaSR.enabled());
}

// The four bands of the integrity index, their 0.000001 strips and the words.
TEST_F(Gbjc1Test, IntegrityTextGivesTheFactorOrTheRefusal) {
  // Each case sets the psi field's text, the status message and the result colour. Between the
  // band edges ψr is interpolated: 0.65 lies halfway from 0.55 (0.2) to 0.75 (0.5), so it gives
  // 0.35. 0.45 lies between 0.35 (0.1) and 0.55 (0.2), so it gives 0.15. Values within 0.000001 of
  // an edge stay in the lower band's words.
  const struct {
    const char* text;
    const char* psi;  // "" when refused
    const char* message;
    vk::Color resultColor;
  } cases[] = {
      {"完整", "0.5000", "较硬岩,岩体完整", colors::Green},
      {"较完整", "0.2000", "较硬岩,岩体较完整", colors::Green},
      {"较破碎", "0.1000", "提示 ： 不适用于较破碎岩体", colors::Magenta},
      {"0.80", "0.5000", "较硬岩,岩体完整", colors::Green},
      {"1", "0.5000", "较硬岩,岩体完整", colors::Green},
      {"0.7500011", "0.5000", "较硬岩,岩体完整", colors::Green},
      {"0.75", "0.5000", "较硬岩,岩体较完整", colors::Green},
      {"0.7500005", "0.5000", "较硬岩,岩体较完整", colors::Green},
      {"0.65", "0.3500", "较硬岩,岩体较完整", colors::Green},
      {"0.5500011", "0.2000", "较硬岩,岩体较完整", colors::Green},
      {"0.55", "0.2000", "提示 ： 不适用于较破碎岩体", colors::Magenta},
      {"0.5500005", "0.2000", "提示 ： 不适用于较破碎岩体", colors::Magenta},
      {"0.45", "0.1500", "提示 ： 不适用于较破碎岩体", colors::Magenta},
      {"0.35", "0.1000", "提示 ： 不适用于较破碎岩体", colors::Magenta},
      {"0.3499995", "0.1000", "提示 ： 不适用于较破碎岩体", colors::Magenta},
      {"0.3499", "", "破碎、极破碎岩体不适用嵌岩桩", colors::Green},
      {"破碎", "", "破碎、极破碎岩体不适用嵌岩桩", colors::Green},
      {"极破碎", "", "破碎、极破碎岩体不适用嵌岩桩", colors::Green},
      {"1.01", "", "较硬岩,岩体完整性指数有错", colors::Green},
      {"0", "", "较硬岩,岩体完整性指数有错", colors::Green},
      {"-0.5", "", "较硬岩,岩体完整性指数有错", colors::Green},
  };
  for (const auto& c : cases) {
    type(f.cbe_zhishu, c.text);
    // The label is cleared first, so a refusal's abort text can only have come from this compute.
    f.lb_YHxingxi.setText({});
    compute();
    const bool refused = *c.psi == 0;
    EXPECT_EQ(f.edt_Psair.text(), c.psi) << c.text;
    EXPECT_EQ(status(), c.message) << c.text;
    if (refused) {
      EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red) << c.text;
      EXPECT_EQ(f.cbe_zhishu.fontColor(), colors::Red) << c.text;
      EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因") << c.text;
      EXPECT_EQ(f.edt_ra.text(), "") << c.text;
    } else {
      EXPECT_EQ(resultColors(), Colors(3, c.resultColor)) << c.text;
      // The index field turns magenta together with a magenta hint and stays black otherwise.
      EXPECT_EQ(f.cbe_zhishu.fontColor(), c.resultColor == colors::Green ? colors::Black : colors::Magenta) << c.text;
    }
  }
  // Every case in the table is handled without an error dialog, which sets these texts apart from
  // unreadable ones.
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

TEST_F(Gbjc1Test, IntegrityIndexResultsOfTheWorkedExamples) {
  const struct {
    const char* kv;
    Strings fields;
  } cases[] = {{"0.75", {"0.5000", "17500", "13744"}}, {"0.65", {"0.3500", "12250", "9621"}}};
  for (const auto& c : cases) {
    type(f.cbe_zhishu, c.kv);
    compute();
    // With 0.75, ψr is 0.5, so qpa = 17500 kPa and Ra = 17500 × 0.7854 ≈ 13744.
    EXPECT_EQ(results(), c.fields) << c.kv;
  }
}

// A text that is neither a grade word nor a number ends in the error box;
// the fields stay empty and no pile is added.
TEST_F(Gbjc1Test, UnreadableIntegrityTextEndsInTheErrorBox) {
  // A grade word with a space inside is not matched. Each unreadable text opens one error dialog,
  // so there are two in all.
  for (const char* text : {"完 整", "abc"}) {
    type(f.cbe_zhishu, text);
    compute();
    EXPECT_EQ(f.edt_ra.text(), "") << text;
    EXPECT_EQ(f.pileCounter, 0) << text;
  }
  EXPECT_EQ(platform.dialogs.errors.size(), 2u);
}

// The hints of the frk mode, with the factor typed or interpolated.
TEST_F(Gbjc1Test, HintsColourTheResultsAndNameTheReason) {
  const struct {
    const char* frk;
    const char* integrity;  // nullptr: ψr typed
    const char* factor;
    Strings fields;
    const char* message;
    vk::Color color;
  } cases[] = {
      {"20", "完整", nullptr, {"0.5000", "10000", "7854"}, "提示 ： 不适用于软质岩", colors::Magenta},
      {"20", "较破碎", nullptr, {"0.1000", "2000", "1571"}, "提示 ： 不适用于软质岩、较破碎岩体", colors::Magenta},
      {"20", nullptr, "0.6", {"0.6000", "12000", "9425"}, "提示：请注意折减系数的合理性", colors::Magenta},
      {"40", nullptr, "0.3", {"0.3000", "12000", "9425"}, "较硬岩", colors::Green},
      {"20", nullptr, "0.3", {"0.3000", "6000", "4712"}, "提示 ： 不适用于软质岩", colors::Magenta},
      {"0", "完整", nullptr, {"0.5000", "0", "0"}, "提示 ： 不适用于软质岩", colors::Magenta},
      {"70", nullptr, "", {"0.0000", "0", "0"}, "坚硬岩", colors::Green},
  };
  for (const auto& c : cases) {
    type(f.edt_frk, c.frk);
    if (c.integrity) {
      select(f.rdb_zhidongzhishu);
      type(f.cbe_zhishu, c.integrity);
    } else {
      select(f.rdb_rengongxishu);
      type(f.cbe_rengongxishu, c.factor);
    }
    compute();
    EXPECT_EQ(results(), c.fields) << c.frk << " " << (c.integrity ? c.integrity : c.factor);
    EXPECT_EQ(status(), c.message) << c.frk;
    // A green result goes with a black status label and a magenta result with a magenta label.
    EXPECT_EQ(f.lb_shuoming.fontColor(), c.color == colors::Green ? colors::Black : colors::Magenta) << c.frk;
    EXPECT_EQ(resultColors(), Colors(3, c.color)) << c.frk;
  }
}

TEST_F(Gbjc1Test, RefusedStrengthAndFactorStopTheCalculation) {
  // A strength that is not a number is refused as a negative one is.
  for (const char* frk : {"-5", "abc"}) {
    type(f.edt_frk, frk);
    EXPECT_EQ(status(), "岩石单轴抗压强度值有错") << frk;
    // The label is filled beforehand, so seeing it overwritten proves the refusal reached the
    // optimisation page's label.
    f.lb_YHxingxi.setText("上次的消息");
    compute();
    EXPECT_EQ(status(), "岩石单轴抗压强度值有错") << frk;
    EXPECT_EQ(f.edt_frk.fontColor(), colors::Red) << frk;
    EXPECT_EQ(results(), (Strings{"", "", ""})) << frk;
    EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因") << frk;
  }

  // A typed factor out of range leaves the optimisation page's label alone.
  type(f.edt_frk, "35");
  select(f.rdb_rengongxishu);
  type(f.cbe_rengongxishu, "1.2");
  f.lb_YHxingxi.setText("上次的消息");
  compute();
  EXPECT_EQ(status(), "折减系数有错");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(f.cbe_rengongxishu.fontColor(), colors::Red);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.lb_YHxingxi.text(), "上次的消息");
  // No compute in this test succeeds, so no pile is ever added.
  EXPECT_EQ(f.pileCounter, 0);
}

// The handlers only show messages; none of them stops anything.
TEST_F(Gbjc1Test, ChangeHandlersShowTheirMessages) {
  const struct {
    vk::Edit* field;
    const char* text;
    const char* message;
    vk::Color color;  // of the message and the field
  } cases[] = {
      {&f.edt_frk, "30", "提示：不适用于软质岩", colors::Magenta},
      {&f.edt_frk, "30.01", "", colors::Black},
      {&f.edt_frk, "0", "提示：不适用于软质岩", colors::Magenta},
      {&f.edt_frk, "x", "岩石单轴抗压强度值有错", colors::Red},
      {&f.cbe_rengongxishu, "0.5", "", colors::Black},
      {&f.cbe_rengongxishu, "0.55", "提示：请注意折减系数的合理性", colors::Magenta},
      {&f.cbe_rengongxishu, "1.2", "折减系数有错", colors::Red},
      {&f.cbe_rengongxishu, "-0.1", "折减系数有错", colors::Red},
      {&f.cbe_dd, "0", "桩身直径数据有错", colors::Red},
      {&f.cbe_dd, "1200", "", colors::Black},
      {&f.cbe_tyzd, "-1", "椭圆直段长度数据有错", colors::Red},
      {&f.cbe_tyzd, "0", "", colors::Black},
  };
  for (const auto& c : cases) {
    type(*c.field, c.text);
    EXPECT_EQ(status(), c.message) << c.field->name() << " " << c.text;
    EXPECT_EQ(c.field->fontColor(), c.color) << c.field->name() << " " << c.text;
    // The label colour is checked only when a message is shown.
    if (*c.message) {
      EXPECT_EQ(f.lb_shuoming.fontColor(), c.color) << c.text;
    }
  }
  // The grade words of the list give their guidance in black; other entries none.
  const struct {
    const char* text;
    const char* message;
  } guidance[] = {{"完整", "完整岩体，折减系数可取0.5"},
                  {"较破碎", "较破碎岩体，折减系数可取0.1～0.2"},
                  {"较完整", "较完整岩体，折减系数可取0.2～0.5"}};
  for (const auto& g : guidance) {
    type(f.cbe_zhishu, g.text);
    EXPECT_EQ(status(), g.message);
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  }
  type(f.cbe_zhishu, "0.60");
  // An index of 0.60 gives the same guidance as the word 较完整.
  EXPECT_EQ(status(), "较完整岩体，折减系数可取0.2～0.5");
}

TEST_F(Gbjc1Test, SectionChoiceRelabelsAndRefillsTheSecondSize) {
  choose(f.cbe_jmlx, 1);
  // Choosing the ellipse fills the straight part with 500, and its list has 12 entries starting at
  // 100.
  EXPECT_EQ(f.cbe_tyzd.text(), "500");
  EXPECT_TRUE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.items().front(), "100");
  EXPECT_EQ(f.cbe_tyzd.items().size(), 12u);
  choose(f.cbe_jmlx, 2);
  EXPECT_EQ(f.lb_dd.text(), "矩形长边尺寸 a (mm)");
  EXPECT_EQ(f.lb_tyzd.text(), "矩形短边尺寸 b (mm)");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.cbe_tyzd.items().size(), 11u);
  choose(f.cbe_jmlx, 0);
  EXPECT_EQ(f.lb_dd.text(), "桩  身   直   径 d (mm)");
  EXPECT_EQ(f.lb_tyzd.text(), "椭圆直段长度 c (mm)");
  // Going back to a circle resets the second size to 0 and disables it, but the list is not
  // replaced.
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_FALSE(f.lb_tyzd.enabled());
  // A circle keeps the rectangle's list.
  EXPECT_EQ(f.cbe_tyzd.items().front(), "1000");
}

TEST_F(Gbjc1Test, RectangleSidesAreOrderedAndSizesChecked) {
  choose(f.cbe_jmlx, 2);
  type(f.cbe_dd, "1000");
  type(f.cbe_tyzd, "1500");
  compute();
  // The longer side is moved into the first field, so 1500 × 1000 mm gives 1.5e6 mm², that is 1.5
  // m². Ra = 7000 × 1.5 = 10500.
  EXPECT_EQ(f.cbe_dd.text(), "1500");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_DOUBLE_EQ(f.pile().area, 1.5e6);
  EXPECT_EQ(f.edt_ra.text(), "10500");
  EXPECT_FALSE(f.pile().square);
  type(f.cbe_dd, "1200");
  type(f.cbe_tyzd, "1200");
  compute();
  // Equal sides mark the pile as square.
  EXPECT_TRUE(f.pile().square);

  const struct {
    int section;
    const char *d, *c, *message;
    vk::Edit* red;
  } refusals[] = {
      {1, "1000", "0", "椭圆直段长度数据有错", &f.cbe_tyzd},
      {0, "abc", "0", "桩身直径数据有错", &f.cbe_dd},
      {0, "1e200", "0", "桩身直径数据有错", &f.cbe_dd},
      {2, "0", "1000", "矩形长边尺寸数据有错", &f.cbe_dd},
      {2, "1000", "0", "矩形短边尺寸数据有错", &f.cbe_tyzd},
      {1, "1000", "1e300", "椭圆直段长度数据有错", &f.cbe_tyzd},
  };
  for (const auto& r : refusals) {
    choose(f.cbe_jmlx, r.section);
    type(f.cbe_dd, r.d);
    type(f.cbe_tyzd, r.c);
    compute();
    EXPECT_EQ(status(), r.message) << r.d << " " << r.c;
    EXPECT_EQ(r.red->fontColor(), colors::Red) << r.d;
    EXPECT_EQ(f.edt_ra.text(), "") << r.d;
  }
}

// No infinity reaches a field: a strength whose capacity overflows is refused.
TEST_F(Gbjc1Test, OverflowingCapacityIsRefusedByItsStrength) {
  type(f.edt_frk, "1e305");
  compute();
  EXPECT_EQ(status(), "岩石单轴抗压强度值有错");
  // Each refusal leaves all three results empty and names the input that caused it.
  EXPECT_EQ(results(), (Strings{"", "", ""}));
  select(f.rdb_qpa);
  type(f.edt_qpaSR, "1e303");
  compute();
  EXPECT_EQ(status(), "桩端岩石承载力特征值有错");
  EXPECT_EQ(f.edt_qpaSR.fontColor(), colors::Red);
  EXPECT_EQ(results(), (Strings{"", "", ""}));
}

TEST_F(Gbjc1Test, DisplayPrecisionFormatsQpaAndRa) {
  const struct {
    int item;
    const char *qpa, *ra;
  } cases[] = {{0, "7000.00", "5497.79"}, {1, "7000.0", "5497.8"}, {2, "7000", "5498"},
               {3, "7000", "5490"},       {4, "7000", "5400"}};
  for (const auto& c : cases) {
    precision(c.item);
    EXPECT_EQ(f.edt_qpaSC.text(), c.qpa) << c.item;
    EXPECT_EQ(f.edt_ra.text(), c.ra) << c.item;
    EXPECT_EQ(f.edt_Psair.text(), "0.2000") << c.item;
  }
  // The counter reaches 5 with no explicit compute, one for each of the five precision choices.
  EXPECT_EQ(f.pileCounter, 5);
}

}  // namespace
