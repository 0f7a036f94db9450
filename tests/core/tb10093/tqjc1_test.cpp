// The railway calculator driven through its controls as a user would: type,
// choose, press "计算", read the fields, the status label and the sheets.
// Controls are found by their window names, as the window binds them.
#include <gtest/gtest.h>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/tb10093/tqjc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_TQJC1;
namespace colors = vk::colors;

// No input is checked by its own message in hostile_input_test.cpp, which
// types every hostile text into every input all the same.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_TQJC1", {}};

// Each helper looks its control up by window name on every call, so nothing is held between
// dispatches. `type` and `choose` route the setter through `f.dispatch`, so the field's change
// handler runs as it would for a user's edit.
class Tqjc1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_TQJC1> {
 protected:
  vk::Edit& edit(const char* name) { return *f.findAs<vk::Edit>(name); }
  vk::ComboBox& combo(const char* name) { return *f.findAs<vk::ComboBox>(name); }
  vk::ComboEdit& comboEdit(const char* name) { return *f.findAs<vk::ComboEdit>(name); }
  vk::Label& label(const char* name) { return *f.findAs<vk::Label>(name); }
  const std::string& text(const char* name) { return edit(name).text(); }

  void type(const char* name, const std::string& t) { f.dispatch([&] { edit(name).setText(t); }); }
  void choose(const char* name, int i) { f.dispatch([&] { combo(name).setItemIndex(i); }); }
};

// The default pile works out as follows, with Pp = C1·R·A and Ps = C2·R·U·h. For d 1000, R 25 and
// "一般", Pp = 0.4·25·785398.16/1000 = 7853.98 and Ps = 0.03·25·3141.59·1000/1000 = 2356.19. Their
// unrounded sum 10210.18 shows as 10210, and 7853.98/10210.18 gives the 77% share.
TEST_F(Tqjc1Test, DefaultCalculation) {
  compute();
  EXPECT_EQ(text("edt_Pr"), "7854");
  EXPECT_EQ(text("edt_ra"), "10210");
  EXPECT_EQ(text("edt_percent"), "77%");
  EXPECT_DOUBLE_EQ(f.values().k.c1, 0.4);
  EXPECT_DOUBLE_EQ(f.values().k.c2, 0.03);
  EXPECT_EQ(vk::FormatFixed(f.values().capacity.ps, 7, 2), "2356.19");
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_EQ(label("lb_guifan2").text(), "容许承载力计算公式：6.2.2-4");
  for (const char* name : {"edt_Pr", "edt_ra", "edt_percent"}) EXPECT_EQ(edit(name).fontColor(), colors::Green);
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(docHas("  4.5 桩及管柱的容许承载力[P]          10210.18 kN"));
  EXPECT_EQ(doc().back(), "计算时间：2026/12/12 9:05:07");
  // The pile row is at index 5, so five lines come before it. One pile row follows, then four
  // trailing lines, and the note is at index 7 among them.
  ASSERT_EQ(xls().size(), 5u + 1 + 4);
  EXPECT_TRUE(xls()[5].starts_with("   ZH1   "));
  EXPECT_EQ(xls()[7], "注: 采用《铁路桥涵地基和基础设计规范》(TB 10093-2017)公式计算");
}

// The tens truncate each field separately: Pp 7853.98 becomes 7850 and [P] 10210.18 becomes 10210.
// The share is then taken from the truncated values, 7850/10210 = 76.9%, and truncated to 76%. The
// units display shows 77%, while the tens and hundreds show 76%.
TEST_F(Tqjc1Test, FieldsFollowTheDisplayPrecision) {
  struct Case {
    int item;
    const char *pp, *p, *share;
  };
  // The tens and hundreds truncate Pp and [P] separately, and the share to a whole percent.
  const Case cases[] = {{vk::kTwoDecimals, "7853.98", "10210.18", "76.92%"},
                        {vk::kOneDecimal, "7854.0", "10210.2", "76.9%"},
                        {vk::kUnits, "7854", "10210", "77%"},
                        {vk::kTens, "7850", "10210", "76%"},
                        {vk::kHundreds, "7800", "10200", "76%"}};
  // `precision` both applies the choice and computes, which is why five choices leave five piles.
  for (const auto& c : cases) {
    precision(c.item);
    EXPECT_EQ(text("edt_Pr"), c.pp) << c.item;
    EXPECT_EQ(text("edt_ra"), c.p) << c.item;
    EXPECT_EQ(text("edt_percent"), c.share) << c.item;
  }
  // Each choice computed and appended a pile.
  EXPECT_EQ(f.pileCounter, 5);
  EXPECT_FALSE(f.popbox_jingdu.visible());
}

// With d 1000, both "500" and "0.5d" are a 500 mm socket. A socket of 500 mm or less, including 0,
// takes C1 at 0.7 of 0.4 and drops C2. One millimetre more, at 501, keeps the full coefficients.
TEST_F(Tqjc1Test, ShallowSocketReduction) {
  struct Case {
    const char* depth;
    double c1, c2;
  };
  const Case cases[] = {{"500", 0.4 * 0.7, 0}, {"501", 0.4, 0.03}, {"0.5d", 0.4 * 0.7, 0}, {"0", 0.4 * 0.7, 0}};
  for (const auto& c : cases) {
    type("cbe_hr", c.depth);
    compute();
    // The product 0.4·0.7 is not exact in binary, so C1 needs a tolerant comparison. C2 is
    // compared exactly.
    EXPECT_DOUBLE_EQ(f.values().k.c1, c.c1) << c.depth;
    EXPECT_EQ(f.values().k.c2, c.c2) << c.depth;
    // With no side coefficient, Ps is exactly 0 and the end bearing carries the whole [P].
    if (c.c2 == 0) {
      EXPECT_EQ(f.values().capacity.ps, 0) << c.depth;
      EXPECT_EQ(text("edt_percent"), "100%") << c.depth;
    }
  }
}

// Choosing the driven installation swaps the condition list to its two rock states, widens and
// moves the combo, and disables the depth field. The depth field keeps its text even though it is
// disabled.
TEST_F(Tqjc1Test, DrivenPileIgnoresTheDepthButStillReadsIt) {
  choose("cbb_czgy", 0);
  EXPECT_EQ(label("lb_ysjqdqk").text(), "岩石状况");
  EXPECT_EQ(combo("cbb_ysjqdqk").items(), (std::vector<std::string>{"匀质无裂缝的岩石", "有严重裂缝的风(易)化岩石"}));
  EXPECT_EQ(combo("cbb_ysjqdqk").itemIndex(), 0);
  EXPECT_EQ(combo("cbb_ysjqdqk").bounds()->x, 130);
  EXPECT_EQ(combo("cbb_ysjqdqk").bounds()->width, 230);
  EXPECT_FALSE(edit("cbe_hr").enabled());
  EXPECT_EQ(text("cbe_hr"), "1.0d");
  EXPECT_EQ(label("lb_guifan2").text(), "容许承载力计算公式：6.2.2-3");
  // Pp = 0.45·25·785398.16/1000 = 8835.73, shown as 8836. With Ps 0, [P] equals Pp and the stored
  // depth is 0.
  compute();
  // 0.45 · 25 · 785398.16 / 1000
  EXPECT_EQ(text("edt_Pr"), "8836");
  EXPECT_EQ(text("edt_ra"), "8836");
  EXPECT_EQ(text("edt_percent"), "100%");
  EXPECT_EQ(f.values().capacity.ps, 0);
  EXPECT_EQ(f.pile().h, 0);
  EXPECT_TRUE(docHas("      桩身嵌岩深度h:           支承于岩石层上"));

  // The disabled depth field is still checked: a negative depth stops a driven pile too.
  f.dispatch([&] { edit("cbe_hr").setText("-1"); });
  // Setting "-1" directly on the disabled field still reaches the depth check, so a driven pile is
  // refused for it too.
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  EXPECT_EQ(text("edt_ra"), "");

  // Back to a bored pile: its three conditions with "一般", the depth open again.
  choose("cbb_czgy", 1);
  EXPECT_EQ(label("lb_ysjqdqk").text(), "岩石层破碎程度和清底情况");
  EXPECT_EQ(combo("cbb_ysjqdqk").items(), (std::vector<std::string>{"良好", "一般", "较差"}));
  EXPECT_EQ(combo("cbb_ysjqdqk").itemIndex(), 1);
  EXPECT_EQ(combo("cbb_ysjqdqk").bounds()->x, 272);
  EXPECT_EQ(combo("cbb_ysjqdqk").bounds()->width, 88);
  EXPECT_TRUE(edit("cbe_hr").enabled());
}

// The text sheet names the installation and the rock condition as their
// choosers list them, whichever was chosen before.
TEST_F(Tqjc1Test, SheetNamesTheChosenInstallationAndCondition) {
  struct Case {
    int installation, condition;
    const char *method, *rock;
  };
  // Cases alternate installations and revisit pairs, so each chooser is set while the other
  // installation's list was showing before.
  const Case cases[] = {
      {0, 0, "  2.3 基桩成桩工艺:  打入桩、震动下沉桩(管柱)", "      岩石情况:              匀质无裂缝的岩石"},
      {0, 1, "  2.3 基桩成桩工艺:  打入桩、震动下沉桩(管柱)", "      岩石情况:      有严重裂缝的风(易)化岩石"},
      {1, 0, "  2.3 基桩成桩工艺:      钻(挖)孔灌注桩、管柱", "      岩石层破碎程度和清底情况:          良好"},
      {1, 2, "  2.3 基桩成桩工艺:      钻(挖)孔灌注桩、管柱", "      岩石层破碎程度和清底情况:          较差"},
      {0, 1, "  2.3 基桩成桩工艺:  打入桩、震动下沉桩(管柱)", "      岩石情况:      有严重裂缝的风(易)化岩石"},
      {1, 1, "  2.3 基桩成桩工艺:      钻(挖)孔灌注桩、管柱", "      岩石层破碎程度和清底情况:          一般"},
  };
  for (const Case& c : cases) {
    choose("cbb_czgy", c.installation);
    choose("cbb_ysjqdqk", c.condition);
    // The counter must rise by exactly one, which proves this compute was not refused before the
    // sheet lines are searched.
    const int piles = f.pileCounter;
    compute();
    ASSERT_EQ(f.pileCounter, piles + 1) << c.method << c.rock;
    EXPECT_TRUE(has(c.method)) << c.method << c.rock;
    EXPECT_TRUE(has(c.rock)) << c.method << c.rock;
  }
}

// The ellipse enables its straight length with 500. Switching to the rectangle replaces the typed
// 2000 mm depth with "1.0b" and relabels both size fields. Going back to the circle disables the
// second size at 0 and resets the depth to "1.0d".
TEST_F(Tqjc1Test, SectionChangesRelabelAndRefill) {
  choose("cbb_jmlx", 1);
  EXPECT_TRUE(edit("cbe_tyzd").enabled());
  EXPECT_EQ(text("cbe_tyzd"), "500");
  EXPECT_EQ(comboEdit("cbe_tyzd").items().front(), "100");
  type("cbe_hr", "2000");
  choose("cbb_jmlx", 2);
  EXPECT_EQ(label("lb_dd").text(), "矩形长边尺寸    a (mm)");
  EXPECT_EQ(label("lb_tyzd").text(), "矩形短边尺寸    b (mm)");
  EXPECT_EQ(text("cbe_tyzd"), "1000");
  EXPECT_EQ(text("cbe_hr"), "1.0b");
  EXPECT_EQ(comboEdit("cbe_hr").items()[6], "4.0b");
  EXPECT_EQ(text("cbe_dd"), "1000");
  choose("cbb_jmlx", 0);
  EXPECT_FALSE(edit("cbe_tyzd").enabled());
  EXPECT_EQ(text("cbe_tyzd"), "0");
  EXPECT_EQ(text("cbe_hr"), "1.0d");
}

// The sizes are typed with the short side first, and compute swaps them so the long side shows in
// the first field. The depth multiple "1.0b" is then taken from the short side, 1200 mm.
TEST_F(Tqjc1Test, RectangleKeepsItsLongSideFirst) {
  choose("cbb_jmlx", 2);
  type("cbe_dd", "1200");
  type("cbe_tyzd", "1500");
  compute();
  EXPECT_EQ(text("cbe_dd"), "1500");
  EXPECT_EQ(text("cbe_tyzd"), "1200");
  EXPECT_EQ(f.pile().type, vk::SectionType::Rectangular);
  // 1.0b is the short side: h = 1200 mm; A = 1.8e6 mm², U = 5400 mm.
  EXPECT_EQ(f.pile().h, 1200);
  EXPECT_EQ(f.pile().area, 1.8e6);
  EXPECT_EQ(f.pile().perimeter, 5400);
  // Pp = 25·0.4·1.8e6/1000 = 18000, Ps = 25·0.03·5400·1200/1000 = 4860
  EXPECT_EQ(text("edt_ra"), "22860");
  EXPECT_TRUE(docHas("      矩形长边尺寸a:                     1500 mm"));

  // Equal sides turn the rectangle into a square. The second pile's sheet row, ZH2, carries the
  // square's word.
  type("cbe_dd", "1000");
  type("cbe_tyzd", "1000");
  compute();
  EXPECT_EQ(f.pile().type, vk::SectionType::Square);
  EXPECT_TRUE(xls()[6].starts_with("   ZH2      方  桩"));
}

// The second size is already 1000 from the section switch. Pp = 0.3·18·1.8e6/1000 should come to
// exactly 9720. The product taken in written order lands a hair below that in floating point, so
// truncating to tens gives 9710.
TEST_F(Tqjc1Test, WrittenOrderShowsInTheTensDisplay) {
  // Driven on cracked rock: C 0.3; a 1800 × 1000 rectangle: A 1.8e6 mm².
  choose("cbb_czgy", 0);
  choose("cbb_ysjqdqk", 1);
  choose("cbb_jmlx", 2);
  type("cbe_dd", "1800");
  type("edt_frk", "18");
  precision(vk::kTens);
  EXPECT_EQ(text("edt_ra"), "9710");
  EXPECT_EQ(text("edt_Pr"), "9710");
}

// The case holds the section index, the four field texts, the expected message, and the name of
// the field that must turn red.
struct AbortCase {
  int section;
  const char *dd, *tyzd, *hr, *frk;
  const char* message;
  const char* field;
};

class Tqjc1AbortTest : public Tqjc1Test, public ::testing::WithParamInterface<AbortCase> {};

// Every refusal leaves [P] empty, appends no pile and no sheet line, and raises no dialog. The
// failure is reported only through the labels and the red field.
TEST_P(Tqjc1AbortTest, RefusesTheFirstBadInput) {
  const auto& c = GetParam();
  choose("cbb_jmlx", c.section);
  f.dispatch([&] {
    edit("cbe_dd").setText(c.dd);
    edit("cbe_tyzd").setText(c.tyzd);
    edit("cbe_hr").setText(c.hr);
    edit("edt_frk").setText(c.frk);
  });
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), c.message);
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(edit(c.field).fontColor(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(doc().empty());
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

// A multiple must use its section's letter: "1.5d" is refused on a rectangle and "1.5b" on a
// circle. The 1e200 rectangle case types its depth in millimetres, so only the short side fails.
INSTANTIATE_TEST_SUITE_P(
    Checks, Tqjc1AbortTest,
    ::testing::Values(AbortCase{0, "0", "0", "1.0d", "25", "桩身直径数据有错", "cbe_dd"},
                      AbortCase{0, "abc", "0", "1.0d", "25", "桩身直径数据有错", "cbe_dd"},
                      AbortCase{1, "1000", "0", "1.0d", "25", "椭圆直段长度数据有错", "cbe_tyzd"},
                      AbortCase{2, "0", "1000", "1.0b", "25", "矩形长边尺寸数据有错", "cbe_dd"},
                      AbortCase{2, "1000", "-5", "1.0b", "25", "矩形短边尺寸数据有错", "cbe_tyzd"},
                      AbortCase{2, "1500", "1000", "1.5d", "25", "嵌岩深度数据有错", "cbe_hr"},
                      AbortCase{0, "1000", "0", "1.5b", "25", "嵌岩深度数据有错", "cbe_hr"},
                      AbortCase{0, "1000", "0", "-0.5d", "25", "嵌岩深度数据有错", "cbe_hr"},
                      AbortCase{0, "1000", "0", "-1", "25", "嵌岩深度数据有错", "cbe_hr"},
                      // A negative strength is refused as its field's change handler refuses it.
                      AbortCase{0, "1000", "0", "1.0d", "-10", "岩石单轴抗压强度值有错", "edt_frk"},
                      // Sizes and strengths too large for a number are refused by their own checks.
                      AbortCase{0, "1e200", "0", "1.0d", "25", "桩身直径数据有错", "cbe_dd"},
                      AbortCase{2, "1000", "1e200", "1000", "25", "矩形短边尺寸数据有错", "cbe_tyzd"},
                      AbortCase{0, "1000", "0", "1e306", "25", "嵌岩深度数据有错", "cbe_hr"},
                      AbortCase{0, "1000", "0", "1.0d", "1e305", "岩石单轴抗压强度值有错", "edt_frk"}));

// The caption names the installation's formula once the calculation has
// chosen it; a check refused before that leaves the caption the window
// opened with.
TEST_F(Tqjc1Test, RefusedStrengthLeavesTheOpeningFormulaCaption) {
  // The strength check refuses before the installation's formula is chosen, so the caption still
  // lists both formulas.
  type("edt_frk", "-10");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(label("lb_guifan2").text(), "容许承载力计算公式：6.2.2-3、6.2.2-4");
  type("edt_frk", "25");
  compute();
  EXPECT_EQ(label("lb_guifan2").text(), "容许承载力计算公式：6.2.2-4");
}

// A multiple with no number before the letter is refused by the depth check itself, not by a
// conversion error dialog.
TEST_F(Tqjc1Test, MultipleThatIsNoNumberIsRefusedAsADepth) {
  for (const char* depth : {"xd", "d"}) {
    type("cbe_hr", depth);
    compute();
    EXPECT_TRUE(platform.dialogs.errors.empty()) << depth;
    EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错") << depth;
    EXPECT_EQ(edit("cbe_hr").fontColor(), colors::Red) << depth;
    EXPECT_EQ(text("edt_ra"), "");
  }
}

// The bound 5 belongs to the softest class, with 5.01 already "软岩". The value 60 is still "较硬岩"
// and 60.5 is "坚硬岩".
TEST_F(Tqjc1Test, RockClassBounds) {
  const std::pair<const char*, const char*> cases[] = {
      {"2", "极软岩"}, {"5", "极软岩"}, {"5.01", "软岩"}, {"15", "软岩"}, {"30", "较软岩"},
      {"60", "较硬岩"}, {"60.5", "坚硬岩"}};
  for (const auto& [r, word] : cases) {
    type("edt_frk", r);
    compute();
    EXPECT_EQ(f.lb_shuoming.text(), word) << r;
  }
}

// Zero passes the strength handler in black and computes [P] 0. The 0/0 share is shown as "-", and
// the sheet must contain no "nan" text from it.
TEST_F(Tqjc1Test, ZeroStrengthComputesWithoutShares) {
  type("edt_frk", "0");
  EXPECT_EQ(edit("edt_frk").fontColor(), colors::Black);
  compute();
  EXPECT_TRUE(platform.dialogs.errors.empty());
  EXPECT_EQ(text("edt_ra"), "0");
  EXPECT_EQ(text("edt_percent"), "-");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_TRUE(docHas("      端阻力所占比例:                        -"));
  for (const auto& line : doc()) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

// After a finished compute, a bad value typed into any of these fields marks it red and clears
// [P]. It also hides the view button and offers compute again. Restoring the old text clears the
// message and the red colour.
TEST_F(Tqjc1Test, ChangeHandlersMarkBadValuesAndOfferComputeAgain) {
  struct Case {
    const char *field, *value, *message;
  };
  const Case cases[] = {{"cbe_dd", "0", "桩身直径数据有错"},
                        {"cbe_dd", "x", "桩身直径数据有错"},
                        {"cbe_tyzd", "-1", "椭圆直段长度数据有错"},
                        {"edt_frk", "-1", "岩石单轴抗压强度值有错"}};
  for (const auto& c : cases) {
    compute();
    ASSERT_TRUE(f.cbt_View.visible());
    const std::string before = text(c.field);
    type(c.field, c.value);
    EXPECT_EQ(f.lb_shuoming.text(), c.message) << c.field;
    EXPECT_EQ(edit(c.field).fontColor(), colors::Red) << c.field;
    EXPECT_EQ(text("edt_ra"), "") << c.field;
    EXPECT_TRUE(f.cbt_compute.visible() && f.cbt_compute.enabled()) << c.field;
    EXPECT_FALSE(f.cbt_View.visible()) << c.field;
    type(c.field, before);
    EXPECT_EQ(f.lb_shuoming.text(), "") << c.field;
    EXPECT_EQ(edit(c.field).fontColor(), colors::Black) << c.field;
    EXPECT_FALSE(f.img_Logo.visible());
  }
  // Zero passes the straight length's and the strength's handlers.
  type("cbe_tyzd", "0");
  type("edt_frk", "0");
  EXPECT_EQ(f.lb_shuoming.text(), "");
}

}  // namespace
