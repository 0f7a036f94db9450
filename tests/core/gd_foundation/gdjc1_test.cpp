// The Guangdong foundation code calculator driven through its controls: the
// layered calculation with its coefficients, notes and verdict, and the
// input handlers. What it does as the Guizhou layered rock calculator does
// (the checks, the sections, the grid's columns) is tested with it in
// layered_rock_form_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/gd_foundation/gdjc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GDJC1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GDJC1", {{
    {"cbe_zhuanchongkong", -1, 0, "钻冲孔桩折减系数有错"},
    {"StringGrid_QB2", 2, 0, "第1层岩石风化程度未明确"},
}}};
namespace col = vk::layered_columns;

class Gdjc1Test : public ::testing::Test, public vk::test::LayeredRockDriver<TZKW_FRM_GDJC1> {};

TEST_F(Gdjc1Test, TheDefaultPileIsTheWorkedExample) {
  compute();
  EXPECT_EQ(grid(col::kC1), "0.336");
  EXPECT_EQ(grid(col::kC2), "0.0336");
  EXPECT_EQ(grid(col::kAutoC1), "0.336");
  EXPECT_EQ(grid(col::kEnd), "8400");
  EXPECT_EQ(grid(col::kSide), "840");
  EXPECT_EQ(grid(col::kHardness), "较软岩");
  EXPECT_EQ(grid(col::kRemark), "较软岩,岩体较完整");
  EXPECT_EQ(vk::FormatFixed(f.values().ra, 10, 2), "9236.28");
  EXPECT_EQ(vk::FormatFixed(f.values().tip, 10, 2), "6597.34");
  EXPECT_EQ(vk::FormatFixed(f.values().sideSum, 10, 2), "2638.94");
  EXPECT_EQ(grid(col::kShareText), "28.57%");
  EXPECT_EQ(f.edt_Quk.text(), "6597");
  EXPECT_EQ(f.edt_ra.text(), "9236");
  EXPECT_EQ(f.edt_percent.text(), "71%");
  for (const vk::Edit* e : {&f.edt_Quk, &f.edt_ra, &f.edt_percent}) EXPECT_EQ(e->fontColor(), colors::Green);
  EXPECT_STREQ(f.values().judgement.text(), "合规");
  EXPECT_EQ(f.lb_guifan2.text(), "单桩竖向承载力特征值计算依据：第10.2.4条");
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_EQ(f.pileCounter, 1);
}

// Coefficients of one layer without reductions, by the grade or the index.
TEST_F(Gdjc1Test, CoefficientsByGradeAndIndexBands) {
  tick(f.ckb_dixiashui, false);
  tick(f.ckb_ruanzhiyan, false);
  struct Case {
    int basis;
    const char* cell;
    const char *c1, *c2, *remark;
  };
  const Case cases[] = {
      {0, "完整", "0.6", "0.06", "较软岩,岩体完整"},
      {0, "较破碎", "0.5", "0.05", "较软岩,岩体较破碎"},
      {0, "极破碎", "0.4", "0.04", "较软岩,岩体极破碎"},
      {1, "0.65", "0.55", "0.055", "较软岩,岩体较完整"},
      {1, "0.75", "0.6", "0.06", "较软岩,岩体较完整"},
      {1, "0.7500011", "0.6", "0.06", "较软岩,岩体完整"},
      {1, "0.45", "0.45", "0.045", "较软岩,岩体较破碎"},
      // The lower bound of 较破碎 is 0.35001.
      {1, "0.3500015", "0.4", "0.04", "较软岩,岩体破碎"},
      {1, "0.3500005", "0.4", "0.04", "较软岩,岩体破碎"},
      {1, "0.35", "0.4", "0.04", "较软岩,岩体破碎"},
      {1, "0.1", "0.4", "0.04", "较软岩,岩体极破碎"},
  };
  for (const Case& c : cases) {
    choose(f.cbb_wanzhengchengdu, c.basis);
    cell(c.basis == 0 ? col::kGrade : col::kKv, 1, c.cell);
    compute();
    EXPECT_EQ(grid(col::kC1), c.c1) << c.cell;
    EXPECT_EQ(grid(col::kC2), c.c2) << c.cell;
    EXPECT_EQ(grid(col::kRemark), c.remark) << c.cell;
  }
}

TEST_F(Gdjc1Test, ReductionsFollowTheBoxesAndTheHardness) {
  struct Case {
    const char* frk;
    bool drilled, soft;
    const char* c1;
  };
  // The soft-rock factor holds for 软岩 and 较软岩 only.
  const Case cases[] = {{"25", true, true, "0.336"}, {"35", true, true, "0.42"}, {"10", false, true, "0.48"},
                        {"4", false, true, "0.6"},   {"25", false, false, "0.6"}};
  for (const Case& c : cases) {
    cell(col::kFrk, 1, c.frk);
    tick(f.ckb_dixiashui, c.drilled);
    tick(f.ckb_ruanzhiyan, c.soft);
    compute();
    EXPECT_EQ(grid(col::kC1), c.c1) << c.frk << c.drilled << c.soft;
  }
}

TEST_F(Gdjc1Test, AShallowSocketCountsNoSideResistance) {
  cell(col::kLr, 1, "0.49");
  compute();
  EXPECT_EQ(grid(col::kC2), "0");
  EXPECT_EQ(grid(col::kSide), "0");
  EXPECT_EQ(grid(col::kLayerSide), "0");
  EXPECT_EQ(status(), "桩身嵌岩深度<0.5m，不计侧阻力");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  cell(col::kLr, 1, "0.50");
  compute();
  EXPECT_EQ(grid(col::kSide), "840");
  EXPECT_EQ(status(), "");
}

TEST_F(Gdjc1Test, TypedAndAutomaticCoefficientsWithTheTieCountedAsTyped) {
  struct Case {
    int mode;
    const char *c1, *c2;
    const char *usedC1, *usedC2, *verdict, *status;
  };
  const Case cases[] = {
      // Larger: a tie takes the typed value and counts; a smaller typed C2 leaves the automatic one.
      {2, "0.336", "0.03", "0.336", "0.0336", "超规", "提示：第1层岩石侧阻系数C2不在规范建议值0.04～0.06之内"},
      {2, "", "", "0.336", "0.0336", "合规", "提示：第1层岩石侧阻系数C2不在规范建议值0.04～0.06之内"},
      {2, "0.5", "0.05", "0.5", "0.05", "超规", ""},
      // Smaller: empty cells read 0 and are taken.
      {3, "", "", "0", "0", "超规", "提示：第1层岩石侧阻系数C2不在规范建议值0.04～0.06之内"},
      {3, "0.5", "0.05", "0.336", "0.0336", "合规", ""},
      // Manual: always beyond the code.
      {0, "0.5", "0.05", "0.5", "0.05", "超规", ""},
      {0, "0.7", "0.05", "0.7", "0.05", "超规", "提示：第1层岩石端阻系数C1不在规范建议值0.4～0.6之内"},
  };
  for (const Case& c : cases) {
    choose(f.cbb_chezhuxishu, c.mode);
    cell(col::kTypedC1, 1, c.c1);
    cell(col::kTypedC2, 1, c.c2);
    compute();
    EXPECT_EQ(grid(col::kC1), c.usedC1) << c.mode << " " << c.c1;
    EXPECT_EQ(grid(col::kC2), c.usedC2) << c.mode << " " << c.c1;
    EXPECT_STREQ(f.values().judgement.text(), c.verdict) << c.mode << " " << c.c1;
    EXPECT_EQ(f.edt_ra.fontColor(), std::string(c.verdict) == "合规" ? colors::Green : colors::Red);
    EXPECT_EQ(status(), c.status) << c.mode << " " << c.c1;
  }
}

TEST_F(Gdjc1Test, ManualModeNotesEmptyCellsAndRefusesOutOfRange) {
  choose(f.cbb_chezhuxishu, 0);
  cell(col::kTypedC1, 1, "");
  compute();
  EXPECT_EQ(grid(col::kTypedC1), "0.00");
  EXPECT_EQ(status(), "第1层岩石端阻系数未输入，隐含取0.00");
  EXPECT_EQ(grid(col::kAutoC1), "0");
  cell(col::kTypedC1, 1, "1.2");
  compute();
  EXPECT_EQ(status(), "第1层岩石端阻系数C1有错");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(f.edt_ra.text(), "");
  cell(col::kTypedC1, 1, "0.5");
  cell(col::kTypedC2, 1, "-0.1");
  compute();
  EXPECT_EQ(status(), "第1层岩石侧阻系数C2有错");
}

// A check that refuses a lower layer leaves the rows above as the
// calculation left them: computed, with the empty length taken as 0, the
// clause it followed, and no shares; nothing of the calculation before it
// stays in the grid.
TEST_F(Gdjc1Test, ARefusedLowerLayerLeavesTheLayersAboveComputed) {
  compute();
  ASSERT_NE(grid(col::kShareText), "");
  choose(f.cbb_yanchengshu, 1);  // a second layer with nothing typed
  compute();
  EXPECT_EQ(status(), "岩石单轴抗压强度值错");
  EXPECT_EQ(grid(col::kLr, 2), "0.00");
  EXPECT_EQ(grid(col::kHardness), "较软岩");
  EXPECT_EQ(grid(col::kRemark), "较软岩,岩体较完整");
  EXPECT_NE(grid(col::kC1), "");
  EXPECT_NE(grid(col::kLayerSide), "");
  EXPECT_EQ(grid(col::kSideSum), grid(col::kLayerSide));
  EXPECT_EQ(f.lb_guifan2.text(), "单桩竖向承载力特征值计算依据：第10.2.4条");
  for (int c : {col::kTotal, col::kTip, col::kShareText, col::kShareBar}) EXPECT_EQ(grid(c), "") << c;
  for (int c : {col::kC1, col::kHardness, col::kRemark, col::kLayerSide}) EXPECT_EQ(grid(c, 2), "") << c;
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.pileCounter, 1);
}

TEST_F(Gdjc1Test, TypedResistancesTakeEmptyCellsAsZero) {
  choose(f.cbb_qiangduzhi, 0);
  EXPECT_EQ(f.lb_guifan2.text(), "单桩竖向承载力特征值计算依据：第10.2.5条");
  for (vk::Control* c : {static_cast<vk::Control*>(&f.cbb_chezhuxishu), static_cast<vk::Control*>(&f.ckb_dixiashui),
                         static_cast<vk::Control*>(&f.cbe_zhuanchongkong), static_cast<vk::Control*>(&f.ckb_ruanzhiyan)})
    EXPECT_FALSE(c->enabled()) << c->name();
  compute();
  EXPECT_EQ(f.edt_ra.text(), "9236");
  EXPECT_EQ(grid(col::kC1), "");
  EXPECT_EQ(grid(col::kHardness), "");
  cell(col::kEnd, 1, "");
  compute();
  EXPECT_EQ(grid(col::kEnd), "0.00");
  EXPECT_EQ(status(), "第1层岩石端阻未输入，隐含取0.00");
  EXPECT_EQ(f.edt_Quk.text(), "0");
  EXPECT_EQ(f.edt_ra.text(), "2639");
  cell(col::kSide, 1, "-5");
  compute();
  EXPECT_EQ(status(), "第1层岩石侧阻qsrk<0");
}

// The factor is an input like the others, read once and refused when it is no factor.
TEST_F(Gdjc1Test, TheDrilledPileFactorIsCheckedWhenTypedAndWhenRead) {
  compute();
  type(f.cbe_zhuanchongkong, "1.2");
  EXPECT_EQ(status(), "钻冲孔桩折减系数有错");
  EXPECT_EQ(f.cbe_zhuanchongkong.fontColor(), colors::Red);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  type(f.cbe_zhuanchongkong, "0.85");
  EXPECT_EQ(status(), "");
  EXPECT_EQ(f.cbe_zhuanchongkong.fontColor(), colors::Black);
  type(f.cbe_zhuanchongkong, "0.7x");
  EXPECT_EQ(status(), "钻冲孔桩折减系数有错");
  compute();
  EXPECT_EQ(status(), "钻冲孔桩折减系数有错");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.pileCounter, 1);
  // Without the box the factor reduces nothing, but is still checked.
  tick(f.ckb_dixiashui, false);
  EXPECT_FALSE(f.cbe_zhuanchongkong.enabled());
  compute();
  EXPECT_EQ(status(), "钻冲孔桩折减系数有错");
  type(f.cbe_zhuanchongkong, "0.9");
  compute();
  EXPECT_EQ(grid(col::kC1), "0.48");
}

TEST_F(Gdjc1Test, ModeChangesSetControlsAndHints) {
  choose(f.cbb_chezhuxishu, 0);
  EXPECT_EQ(status(), "提示：指定的系数需自行确定其合理性");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  EXPECT_EQ(f.lb_chezhuxishu.fontColor(), colors::Red);
  for (vk::Control* c : {static_cast<vk::Control*>(&f.cbb_wanzhengchengdu), static_cast<vk::Control*>(&f.ckb_dixiashui),
                         static_cast<vk::Control*>(&f.cbe_zhuanchongkong), static_cast<vk::Control*>(&f.ckb_ruanzhiyan)})
    EXPECT_FALSE(c->enabled()) << c->name();
  choose(f.cbb_chezhuxishu, 1);
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_EQ(f.lb_chezhuxishu.fontColor(), colors::Black);
  EXPECT_TRUE(f.cbe_zhuanchongkong.enabled());
  tick(f.ckb_dixiashui, false);
  EXPECT_FALSE(f.lb_zhuanchongkong.enabled());
  tick(f.ckb_dixiashui, true);
  EXPECT_TRUE(f.lb_zhuanchongkong.enabled());
}

}  // namespace
