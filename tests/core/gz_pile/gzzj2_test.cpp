// The Guizhou layered rock calculator driven through its controls: the
// coefficients by weathering, hardness and integrity, the reductions, the
// typed and combined coefficient modes with their verdict, the notes of the
// layer grid, and the input handlers. What it does as the Guangdong
// foundation code calculator does (the checks, the sections, the grid's
// columns) is tested with it in layered_rock_form_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GZZJ2;
namespace colors = vk::colors;

// No input is checked by its own message in hostile_input_test.cpp, which
// types every hostile text into every input all the same.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GZZJ2", {}};
namespace col = vk::layered_columns;

using Gzzj2Driver = vk::test::LayeredRockDriver<TZKW_FRM_GZZJ2>;

class Gzzj2Test : public ::testing::Test, public Gzzj2Driver {};

TEST_F(Gzzj2Test, TheDefaultPileIsComputedLayerByLayer) {
  compute();
  // 中风化 较软岩 of 25 MPa, 较完整: the midpoints of the bounds interpolated
  // in frk, times 0.85 for the groundwater box.
  EXPECT_NEAR(number(col::kC1), (0.4 + 0.8 + 0.2 * 10 / 15) / 2 * 0.85, 1e-12);
  EXPECT_NEAR(number(col::kC2), (0.06 + 0.10 + 0.02 * 10 / 15) / 2 * 0.85, 1e-12);
  EXPECT_EQ(grid(col::kAutoC1), grid(col::kC1));
  EXPECT_EQ(grid(col::kHardness), "较软岩");
  EXPECT_EQ(grid(col::kRemark), "中风化较软岩,岩体较完整");
  EXPECT_EQ(vk::FormatFixed(number(col::kEnd), 10, 2), "14166.67");
  EXPECT_EQ(vk::FormatFixed(number(col::kSide), 10, 2), "1841.67");
  EXPECT_EQ(vk::FormatFixed(number(col::kTip), 10, 2), "11126.47");
  EXPECT_EQ(vk::FormatFixed(number(col::kLayerSide), 10, 2), "5785.77");
  EXPECT_EQ(vk::FormatFixed(number(col::kTotal), 10, 2), "16912.24");
  EXPECT_EQ(grid(col::kShareText), "34.21%");
  EXPECT_EQ(f.edt_Quk.text(), "16912");
  EXPECT_EQ(f.edt_ra.text(), "8456");
  EXPECT_EQ(f.edt_percent.text(), "66%");
  for (const vk::Edit* e : {&f.edt_Quk, &f.edt_ra, &f.edt_percent}) EXPECT_EQ(e->fontColor(), colors::Green);
  EXPECT_STREQ(f.values().judgement.text(), "合规");
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
}

// The automatic coefficients before the reductions, by the weathering grade,
// the hardness class that frk gives and the integrity grade or index.
TEST_F(Gzzj2Test, AutomaticCoefficientsByWeatheringHardnessAndIntegrity) {
  struct Case {
    const char* weathering;
    const char* frk;
    bool byIndex;
    const char* integrity;
    double c1, c2;
    const char* remark;
  };
  const Case cases[] = {
      {"中风化", "15", false, "完整", 0.8, 0.10, "中风化软岩,岩体完整"},
      {"微风化", "10", false, "较完整", 0.7, 0.09, "微风化软岩,岩体较完整"},
      // 较软岩 runs from the soft to the hard bounds: 19/30 at 20 MPa, the hard bounds at 30.
      {"中风化", "20", false, "较完整", 19.0 / 30, 0.25 / 3, "中风化较软岩,岩体较完整"},
      {"中风化", "30", false, "完整", 0.9, 0.11, "中风化较软岩,岩体完整"},
      {"微风化", "22.5", false, "较破碎", 0.6, 0.075, "微风化较软岩,岩体较破碎"},
      {"中风化", "30.5", false, "较破碎", 0.5, 0.07, "中风化较硬岩,岩体较破碎"},
      {"微风化", "61", false, "完整", 1.0, 0.12, "微风化坚硬岩,岩体完整"},
      // By the index: the bounds lie 0.000001 off the nominal limits.
      {"中风化", "35", true, "0.75", 0.9, 0.11, "中风化较硬岩,岩体较完整"},
      {"中风化", "35", true, "0.7500011", 0.9, 0.11, "中风化较硬岩,岩体完整"},
      {"中风化", "35", true, "0.65", 0.7, 0.09, "中风化较硬岩,岩体较完整"},
      {"中风化", "35", true, "0.55", 0.5, 0.07, "中风化较硬岩,岩体较破碎"},
      {"中风化", "35", true, "0.35", 0.5, 0.07, "中风化较硬岩,岩体较破碎"},
      // Bilinear in frk and Kv for 较软岩.
      {"中风化", "20", true, "0.65", (0.4 + 0.1 / 3 + 0.8 + 0.1 / 3) / 2, (0.06 + 0.01 / 3 + 0.10 + 0.01 / 3) / 2,
       "中风化较软岩,岩体较完整"},
  };
  for (const Case& c : cases) {
    layer(c.weathering, c.frk, c.byIndex, c.integrity);
    compute();
    const std::string what = std::string(c.weathering) + c.frk + c.integrity;
    ASSERT_EQ(status(), "") << what;
    EXPECT_NEAR(number(col::kAutoC1), c.c1, 1e-12) << what;
    EXPECT_NEAR(number(col::kAutoC2), c.c2, 1e-12) << what;
    EXPECT_EQ(grid(col::kC1), grid(col::kAutoC1)) << what;
    EXPECT_EQ(grid(col::kRemark), c.remark) << what;
  }
}

TEST_F(Gzzj2Test, ReductionsFollowTheBoxesAndTheHardness) {
  struct Case {
    const char* frk;
    bool groundwater, soft;
    double factor;
  };
  // The soft-rock factor holds for 软岩 and 较软岩 only.
  const Case cases[] = {{"35", true, true, 0.85}, {"25", true, true, 0.68}, {"10", false, true, 0.8},
                        {"25", false, false, 1.0}, {"70", false, true, 1.0}};
  for (const Case& c : cases) {
    layer("中风化", c.frk, false, "完整");
    tick(f.ckb_dixiashui, c.groundwater);
    tick(f.ckb_ruanzhiyan, c.soft);
    compute();
    const double upper = vk::InputToFloat(c.frk) > 30 ? 0.9 : vk::InputToFloat(c.frk) > 15 ? 0.8 + 0.1 * 10 / 15 : 0.8;
    EXPECT_NEAR(number(col::kC1), upper * c.factor, 1e-12) << c.frk << c.groundwater << c.soft;
    EXPECT_EQ(grid(col::kAutoC1), grid(col::kC1));
  }
}

TEST_F(Gzzj2Test, AShallowSocketCountsNoSideResistance) {
  cell(col::kLr, 1, "0.4");
  compute();
  EXPECT_EQ(grid(col::kC2), "0");
  EXPECT_EQ(grid(col::kSide), "0");
  EXPECT_EQ(grid(col::kLayerSide), "0");
  EXPECT_EQ(grid(col::kTotal), grid(col::kTip));
  EXPECT_EQ(status(), "桩身嵌岩深度<0.5m，不计侧阻力");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_EQ(f.edt_percent.text(), "100%");
  // Typed resistances: the typed qsrk stays and counts nothing.
  choose(f.cbb_qiangduzhi, 0);
  cell(col::kEnd, 1, "8000.00");
  cell(col::kSide, 1, "840.00");
  compute();
  EXPECT_EQ(grid(col::kSide), "840.00");
  EXPECT_EQ(grid(col::kLayerSide), "0");
  EXPECT_EQ(grid(col::kTotal), grid(col::kTip));
  EXPECT_EQ(status(), "桩身嵌岩深度<0.5m，不计侧阻力");
  // The limit is on the whole socket: two layers of 0.3 m count their sides.
  choose(f.cbb_yanchengshu, 1);
  cell(col::kLr, 1, "0.3");
  cell(col::kLr, 2, "0.3");
  cell(col::kEnd, 2, "8000");
  cell(col::kSide, 2, "840");
  compute();
  EXPECT_EQ(status(), "");
  EXPECT_NE(grid(col::kLayerSide, 1), "0");
  EXPECT_EQ(grid(col::kTotal, 1), "");
}

// The typed coefficient wins a tie in both combined modes and makes the
// result beyond the code; an empty cell reads 0.
TEST_F(Gzzj2Test, TypedAndAutomaticCoefficientsWithTheTieCountedAsTyped) {
  struct Case {
    int mode;
    const char *c1, *c2;
    const char *usedC1, *usedC2, *verdict;
  };
  // 中风化 较硬岩 完整: the automatic pair is 0.9 and 0.11.
  const Case cases[] = {
      {2, "0.9", "0.05", "0.9", "0.11", "超规"},
      {2, "0.5", "0.05", "0.9", "0.11", "合规"},
      {2, "0.95", "0.2", "0.95", "0.2", "超规"},
      {2, "", "", "0.9", "0.11", "合规"},
      {3, "0.9", "0.11", "0.9", "0.11", "超规"},
      {3, "0.95", "0.2", "0.9", "0.11", "合规"},
      {3, "", "", "0", "0", "超规"},
      {0, "0.5", "0.05", "0.5", "0.05", "超规"},
  };
  for (const Case& c : cases) {
    layer("中风化", "35", false, "完整");
    choose(f.cbb_chezhuxishu, c.mode);
    cell(col::kTypedC1, 1, c.c1);
    cell(col::kTypedC2, 1, c.c2);
    compute();
    const std::string what = std::to_string(c.mode) + " " + c.c1 + " " + c.c2;
    EXPECT_EQ(grid(col::kC1), c.usedC1) << what;
    EXPECT_EQ(grid(col::kC2), c.usedC2) << what;
    EXPECT_STREQ(f.values().judgement.text(), c.verdict) << what;
    const vk::Color colour = std::string(c.verdict) == "合规" ? colors::Green : colors::Magenta;
    for (const vk::Edit* e : {&f.edt_Quk, &f.edt_ra, &f.edt_percent}) EXPECT_EQ(e->fontColor(), colour) << what;
  }
  // The manual mode works out no automatic coefficients.
  EXPECT_EQ(grid(col::kAutoC1), "0");
  EXPECT_EQ(grid(col::kAutoC2), "0");
}

TEST_F(Gzzj2Test, EmptyCellsAreNotedAndTakenAsZero) {
  struct Case {
    int strength, source, column;
    const char* note;
  };
  const Case cases[] = {
      {1, 0, col::kTypedC1, "第1层岩石端阻系数未输入，隐含取0.00"},
      {1, 0, col::kTypedC2, "第1层岩石侧阻系数未输入，隐含取0.00"},
      {0, 1, col::kEnd, "第1层岩石端阻未输入，隐含取0.00"},
      {0, 1, col::kSide, "第1层岩石侧阻未输入，隐含取0.00"},
      {1, 1, col::kLr, "第1层岩石嵌岩深度未输入，隐含取0.00"},
  };
  for (const Case& c : cases) {
    Gzzj2Driver d;
    d.choose(d.f.cbb_qiangduzhi, c.strength);
    d.choose(d.f.cbb_chezhuxishu, c.source);
    d.cell(c.column, 1, "");
    d.compute();
    EXPECT_EQ(d.grid(c.column), "0.00") << c.note;
    EXPECT_TRUE(d.status() == c.note || d.status() == "桩身嵌岩深度<0.5m，不计侧阻力") << d.status();
    EXPECT_EQ(d.f.pileCounter, 1) << c.note;
  }
}

// A check that refuses a lower layer leaves the rows above as the
// calculation left them: computed, with the empty length taken as 0, and no
// shares; nothing of the calculation before it stays in the grid.
TEST_F(Gzzj2Test, ARefusedLowerLayerLeavesTheLayersAboveComputed) {
  compute();
  ASSERT_EQ(grid(col::kShareText), "34.21%");
  choose(f.cbb_yanchengshu, 1);  // a second layer with nothing typed
  compute();
  EXPECT_EQ(status(), "第2层岩石单轴抗压强度值错");
  EXPECT_EQ(grid(col::kLr, 2), "0.00");
  EXPECT_EQ(grid(col::kHardness), "较软岩");
  EXPECT_EQ(grid(col::kRemark), "中风化较软岩,岩体较完整");
  EXPECT_EQ(vk::FormatFixed(number(col::kEnd), 10, 2), "14166.67");
  EXPECT_EQ(vk::FormatFixed(number(col::kLayerSide), 10, 2), "5785.77");
  EXPECT_EQ(grid(col::kSideSum), grid(col::kLayerSide));
  for (int c : {col::kTotal, col::kTip, col::kShareText, col::kShareBar}) EXPECT_EQ(grid(c), "") << c;
  for (int c : {col::kC1, col::kHardness, col::kRemark, col::kLayerSide}) EXPECT_EQ(grid(c, 2), "") << c;
  EXPECT_EQ(f.edt_Quk.text(), "");
  EXPECT_EQ(f.pileCounter, 1);
}

TEST_F(Gzzj2Test, LayersBeyondTheCountAreNotRead) {
  choose(f.cbb_yanchengshu, 2);
  for (int k = 2; k <= 3; ++k) {
    cell(col::kLr, k, "1");
    cell(col::kWeathering, k, "中风化");
    cell(col::kGrade, k, "完整");
  }
  cell(col::kFrk, 2, "40");
  cell(col::kFrk, 3, "0");
  compute();
  EXPECT_EQ(status(), "第3层岩石单轴抗压强度值错");
  choose(f.cbb_yanchengshu, 1);
  compute();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(f.values().layers.size(), 2u);
  // The bottom row alone carries Quk and Qpk; the running sum adds the layers.
  EXPECT_EQ(grid(col::kTotal, 1), "");
  EXPECT_NE(grid(col::kTotal, 2), "");
  EXPECT_NEAR(number(col::kSideSum, 2), number(col::kLayerSide, 1) + number(col::kLayerSide, 2), 1e-9);
  EXPECT_NEAR(number(col::kTotal, 2), number(col::kTip, 2) + number(col::kSideSum, 2), 1e-9);
}

TEST_F(Gzzj2Test, SizeHandlersMarkBadValuesWithoutBlocking) {
  type(f.cbe_dd, "-1");
  EXPECT_EQ(status(), "桩身直径数据有错");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Red);
  type(f.cbe_dd, "1200");
  EXPECT_EQ(status(), "");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Black);
  // The handler accepts 0; the calculation refuses it for an ellipse only.
  type(f.cbe_tyzd, "0");
  EXPECT_EQ(status(), "");
  type(f.cbe_tyzd, "x");
  EXPECT_EQ(status(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Red);
  // A circle has no straight part, whatever its disabled field holds: d 1200 alone counts.
  compute();
  EXPECT_EQ(f.edt_ra.text(), "11483");
  EXPECT_EQ(f.pileCounter, 1);
}

TEST_F(Gzzj2Test, ModeChangesSetControlsAndHints) {
  choose(f.cbb_chezhuxishu, 0);
  EXPECT_EQ(status(), "提示：指定的系数需自行确定其合理性");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  EXPECT_EQ(f.lb_chezhuxishu.fontColor(), colors::Magenta);
  for (vk::Control* c : {static_cast<vk::Control*>(&f.cbb_wanzhengchengdu), static_cast<vk::Control*>(&f.lb_wanzhengchengdu),
                         static_cast<vk::Control*>(&f.ckb_dixiashui), static_cast<vk::Control*>(&f.ckb_ruanzhiyan)})
    EXPECT_FALSE(c->enabled()) << c->name();
  choose(f.cbb_chezhuxishu, 2);
  EXPECT_TRUE(f.cbb_wanzhengchengdu.enabled());
  EXPECT_TRUE(f.ckb_ruanzhiyan.enabled());
  choose(f.cbb_chezhuxishu, 1);
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_EQ(f.lb_chezhuxishu.fontColor(), colors::Black);
  choose(f.cbb_qiangduzhi, 0);
  for (vk::Control* c : {static_cast<vk::Control*>(&f.lb_chezhuxishu), static_cast<vk::Control*>(&f.cbb_chezhuxishu),
                         static_cast<vk::Control*>(&f.cbb_wanzhengchengdu), static_cast<vk::Control*>(&f.ckb_dixiashui),
                         static_cast<vk::Control*>(&f.ckb_ruanzhiyan)})
    EXPECT_FALSE(c->enabled()) << c->name();
  choose(f.cbb_qiangduzhi, 1);
  EXPECT_TRUE(f.cbb_chezhuxishu.enabled());
  EXPECT_TRUE(f.ckb_dixiashui.enabled());
}

TEST_F(Gzzj2Test, ResultsFollowTheDisplayPrecision) {
  struct Case {
    int item;
    const char *quk, *ra, *percent;
  };
  const Case cases[] = {{0, "16912.24", "8456.12", "65.79%"}, {1, "16912.2", "8456.1", "65.8%"},
                        {2, "16912", "8456", "66%"},          {3, "16910", "8450", "66%"},
                        {4, "16900", "8400", "66%"}};
  for (const Case& c : cases) {
    // The precision list computes the pile anew when an item is picked.
    click(f.cbt_JingDu);
    f.dispatch([&] { f.popbox_jingdu.setItemIndex(c.item); });
    EXPECT_EQ(f.edt_Quk.text(), c.quk) << c.item;
    EXPECT_EQ(f.edt_ra.text(), c.ra) << c.item;
    EXPECT_EQ(f.edt_percent.text(), c.percent) << c.item;
  }
}

}  // namespace
