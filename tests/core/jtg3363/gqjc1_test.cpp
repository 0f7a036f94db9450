// The highway bridge code calculator through its controls: the worked pile at
// several precisions, the soil grid and the layout it moves, the section
// handler, the coefficient modes with their columns and colours, the stops,
// and the sheets of one calculation.
#include <gtest/gtest.h>

#include <functional>

#include "calc/common/numbers/number.h"
#include "calc/jtg3363/gqjc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GQJC1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GQJC1", {{
    {"StringGrid_YC1", 1, 0, "第1层岩石嵌岩深度数据有错"},
    {"StringGrid_YC1", 2, 0, "第1层岩石风化程度未明确"},
    {"StringGrid_TC1", 1, 0, "第1层土厚度错"},
    {"StringGrid_TC1", 2, 0, "第1层土侧阻力错"},
}}};
namespace rc = vk::layered_columns;
namespace sc = vk::jtg3363::soil_columns;

class Gqjc1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GQJC1> {
 protected:
  vk::Grid& rock = f.StringGrid_YC1;
  vk::Grid& soil = f.StringGrid_TC1;

  std::vector<bool> shown(const vk::Grid& g) {
    std::vector<bool> v;
    for (int c = 0; c < g.columnCount(); ++c) v.push_back(g.column(c).visible);
    return v;
  }
};

TEST_F(Gqjc1Test, WorkedPileAtEveryPrecision) {
  auto typed = [](std::vector<std::string> row, std::size_t n) {
    row.resize(n);
    return row;
  };
  EXPECT_EQ(typed(rock.row(0), 8), (std::vector<std::string>{"1", "1.00", "中风化", "较完整", "0.75", "25.00", "0.50", "0.04"}));
  EXPECT_EQ(typed(soil.row(0), 3), (std::vector<std::string>{"1", "5.00", "200.00"}));
  compute();
  EXPECT_EQ(f.edt_ra.text(), "10367");
  EXPECT_EQ(f.edt_percent.text(), "68%");
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Green);
  EXPECT_TRUE(f.status.text().empty());
  EXPECT_EQ(rock.cell(rc::kC1, 0), "0.36");
  EXPECT_EQ(rock.cell(rc::kC2, 0), "0.03");
  EXPECT_EQ(rock.cell(rc::kEnd, 0), "9000");
  EXPECT_EQ(rock.cell(rc::kSide, 0), "750");
  EXPECT_EQ(rock.cell(rc::kShareText, 0), "22.73%");
  EXPECT_EQ(rock.cell(rc::kRemark, 0), "较软岩,岩体较完整");
  EXPECT_EQ(rock.cell(rc::kHardness, 0), "较软岩");
  EXPECT_EQ(vk::FormatFixed(vk::StrToFloat(rock.cell(rc::kTotal, 0)), 10, 2), "9424.78");
  EXPECT_EQ(vk::FormatFixed(vk::StrToFloat(rock.cell(rc::kTip, 0)), 10, 2), "7068.58");
  EXPECT_EQ(soil.cell(sc::kZetaS, 0), "0.6");
  EXPECT_EQ(vk::FormatFixed(vk::StrToFloat(soil.cell(sc::kRsik, 0)), 10, 2), "942.48");
  EXPECT_EQ(soil.cell(sc::kShareText, 0), "9.09%");
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_TRUE(f.cbt_View.visible());

  const struct {
    int item;
    const char *ra, *share;
  } cases[] = {{0, "10367.26", "68.18%"}, {1, "10367.3", "68.2%"}, {3, "10360", "68%"}, {4, "10300", "68%"}};
  for (const auto& c : cases) {
    precision(c.item);
    EXPECT_EQ(f.edt_ra.text(), c.ra) << c.item;
    EXPECT_EQ(f.edt_percent.text(), c.share) << c.item;
  }
  EXPECT_EQ(f.pileCounter, 5);
  EXPECT_EQ(f.meo_jisuanjieguo_Xls.count(), 5 + 5 + 4);

  // An edit of a grid cell clears the results and offers "计算" again.
  edit(soil, sc::kQik, 0, "");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  compute();
  EXPECT_EQ(f.edt_ra.text(), "9400");  // the empty cell reads 0: the socket alone, in hundreds
}

TEST_F(Gqjc1Test, SoilCountMovesTheRockGridAndKeepsRows) {
  choose(f.cbb_tuchengshu, 0);
  EXPECT_FALSE(soil.visible());
  EXPECT_FALSE(soil.enabled());
  EXPECT_EQ(rock.bounds(), (vk::Control::Bounds{8, 184, 352, 202}));
  choose(f.popbox_jingdu, 0);
  compute();
  EXPECT_EQ(f.edt_ra.text(), "9424.78");
  EXPECT_EQ(f.edt_percent.text(), "75.00%");

  choose(f.cbb_tuchengshu, 3);
  EXPECT_TRUE(soil.visible());
  EXPECT_EQ(rock.bounds(), (vk::Control::Bounds{8, 286, 352, 100}));
  ASSERT_EQ(soil.rowCount(), 3);
  edit(soil, sc::kLi, 2, "7.00");
  choose(f.cbb_tuchengshu, 1);
  ASSERT_EQ(soil.rowCount(), 1);
  choose(f.cbb_tuchengshu, 3);
  EXPECT_EQ(soil.cell(sc::kLi, 0), "5.00");
  EXPECT_EQ(soil.cell(sc::kQik, 0), "200.00");
  EXPECT_EQ(soil.cell(sc::kNumber, 1), "2");
  EXPECT_EQ(soil.cell(sc::kNumber, 2), "3");
  EXPECT_EQ(soil.cell(sc::kLi, 2), "");

  edit(soil, sc::kLi, 0, "-1");
  compute();
  EXPECT_EQ(f.status.text(), "第1层土厚度错");
  EXPECT_EQ(f.status.color(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.pileCounter, 1);
  // The rock layer was handled before the soil stopped the calculation.
  EXPECT_EQ(rock.cell(rc::kC1, 0), "0.36");
}

TEST_F(Gqjc1Test, SectionTypesAndTheirChecks) {
  choose(f.cbb_jmlx, 1);
  EXPECT_TRUE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "500");
  choose(f.cbb_jmlx, 2);
  EXPECT_EQ(f.lb_dd.text(), "矩形长边尺寸    a (mm)");
  EXPECT_EQ(f.lb_tyzd.text(), "矩形短边尺寸    b (mm)");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  type(f.cbe_tyzd, "-5");
  EXPECT_EQ(f.status.text(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Red);
  type(f.cbe_tyzd, "1200");
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  type(f.cbe_dd, "1500");
  type(f.cbe_tyzd, "1500");
  compute();
  EXPECT_EQ(f.pile().shownType, vk::SectionType::Square);
  EXPECT_NE(f.meo_jisuanjieguo_Doc.lines().end(),
            std::find(f.meo_jisuanjieguo_Doc.lines().begin(), f.meo_jisuanjieguo_Doc.lines().end(),
                      "  4.1 桩身截面类型:                      方桩"));

  choose(f.cbb_jmlx, 0);
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  type(f.cbe_dd, "abc");
  EXPECT_EQ(f.status.text(), "桩身直径数据有错");
  type(f.cbe_dd, "1000");
  type(f.cbe_tyzd, "xyz");  // a circle does not read it
  compute();
  EXPECT_EQ(f.edt_ra.text(), "10367");

  choose(f.cbb_jmlx, 1);
  type(f.cbe_tyzd, "0");
  compute();
  EXPECT_EQ(f.status.text(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.edt_ra.text(), "");
}

TEST_F(Gqjc1Test, ModesShowTheirColumnsAndJudge) {
  using V = std::vector<bool>;
  const bool o = true, _ = false;
  // Folded, automatic by grade: the layer, hi, weathering, grade, frk.
  EXPECT_EQ(shown(rock), (V{o, o, o, o, _, o, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}));
  choose(f.cbb_chezhuxishu, 0);
  EXPECT_EQ(shown(rock), (V{o, o, _, _, _, o, o, o, _, _, _, _, _, _, _, _, _, _, _, _, _, _}));
  EXPECT_FALSE(f.cbb_chazhiyiju.enabled());
  EXPECT_FALSE(f.ckb_zhuankongzhuang.enabled());
  EXPECT_EQ(f.lb_chezhuxishu.fontColor(), colors::Magenta);
  EXPECT_EQ(f.status.text(), "提示：指定的系数需自行确定其合理性");
  click(f.cbt_kuozhanbiaoge);
  EXPECT_EQ(f.cbt_kuozhanbiaoge.text(), "折叠");
  EXPECT_EQ(shown(rock), (V{o, o, _, _, _, o, o, o, o, o, o, o, o, o, o, o, o, o, o, _, _, _}));
  EXPECT_TRUE(soil.column(sc::kZetaS).visible);

  // Typed 0.38 is hinted; the result rests on typed values: magenta, "超规".
  edit(rock, rc::kTypedC1, 0, "0.38");
  compute();
  EXPECT_EQ(f.status.text(), "提示：第1层岩石端阻系数c1不在规范建议值0.4～0.6之内");
  EXPECT_EQ(f.status.color(), colors::Magenta);
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Magenta);
  EXPECT_EQ(rock.cell(rc::kAutoC1, 0), "0");
  EXPECT_EQ(rock.cell(rc::kRemark, 0), "");
  const std::string& row = f.meo_jisuanjieguo_Xls.line(5);
  EXPECT_EQ(row.substr(row.rfind("  超规   ")), "  超规   ");

  click(f.cbt_kuozhanbiaoge);
  EXPECT_EQ(shown(rock), (V{o, o, _, _, _, o, o, o, _, _, _, _, _, _, _, _, _, _, _, _, _, _}));
  EXPECT_FALSE(soil.column(sc::kZetaS).visible);

  // The larger of both by the index: typed cells survived the trip; the index hint.
  choose(f.cbb_chezhuxishu, 2);
  choose(f.cbb_chazhiyiju, 1);
  EXPECT_EQ(shown(rock), (V{o, o, o, _, o, o, o, o, _, _, _, _, _, _, _, _, _, _, _, _, _, _}));
  EXPECT_EQ(rock.cell(rc::kTypedC1, 0), "0.38");
  edit(rock, rc::kTypedC1, 0, "0.60");
  compute();
  EXPECT_EQ(f.status.text(), "提示 ： 根据完整性指数在规范发挥系数下限区间插值");
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Magenta);
  EXPECT_EQ(rock.cell(rc::kC1, 0), "0.6");

  // Back to automatic: black, empty, green results.
  choose(f.cbb_chezhuxishu, 1);
  EXPECT_EQ(f.status.text(), "");
  EXPECT_EQ(f.lb_chezhuxishu.fontColor(), colors::Black);
  compute();
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Green);
}

TEST_F(Gqjc1Test, LayerStops) {
  choose(f.cbb_yanchengshu, 1);
  ASSERT_EQ(rock.rowCount(), 2);
  EXPECT_EQ(rock.cell(rc::kLayer, 1), "2");
  const struct {
    int column;
    const char* text;
    const char* message;
  } cases[] = {
      {rc::kLr, "-0.5", "第2层岩石嵌岩深度<0"},
      {rc::kFrk, "", "第2层岩石单轴抗压强度值错"},
      {rc::kFrk, "1.5", "第2层岩石单轴抗压强度值小于2MPa"},
  };
  for (const auto& c : cases) {
    edit(rock, rc::kFrk, 1, "30");
    edit(rock, rc::kLr, 1, "1.0");
    edit(rock, c.column, 1, c.text);
    compute();
    EXPECT_EQ(f.status.text(), c.message);
    EXPECT_EQ(f.status.color(), colors::Red);
    EXPECT_EQ(f.edt_ra.text(), "");
  }
  // The grade of the second layer is empty: the first layer's cells stay written.
  edit(rock, rc::kFrk, 1, "30");
  compute();
  EXPECT_EQ(f.status.text(), "第2层岩体完整程度未明确");
  EXPECT_EQ(rock.cell(rc::kC1, 0), "0.36");
  EXPECT_EQ(rock.cell(rc::kC1, 1), "");

  // A total socket below 0.5 m: no rock side resistance, the black note.
  choose(f.cbb_yanchengshu, 0);
  edit(rock, rc::kLr, 0, "0.40");
  compute();
  EXPECT_EQ(f.status.text(), "桩身嵌岩深度<0.5m，不计嵌岩段侧阻力");
  EXPECT_EQ(f.status.color(), colors::Black);
  EXPECT_EQ(rock.cell(rc::kC1, 0), "0.27");
  EXPECT_EQ(rock.cell(rc::kC2, 0), "0");
}

// The two grids and the sheets after a few steps are the same whether or not
// anyone read the grids between them: what a calculation writes is there
// whenever a grid is read, and what came after it stays on top.
TEST(Gqjc1Grids, WhatTheGridsShowDoesNotDependOnWhenTheyAreRead) {
  using Window = TZKW_FRM_GQJC1;
  using Step = std::function<void(Window&)>;
  enum Which { kRock, kSoil };
  auto grid = [](Window& w, Which g) -> vk::Grid& { return g == kRock ? w.StringGrid_YC1 : w.StringGrid_TC1; };
  const Step compute = [](Window& w) { w.cbt_compute.click(); };
  auto typed = [grid](Which g, int column, int row, const char* text) -> Step {
    return [=](Window& w) {
      grid(w, g).setCell(column, row, text);
      grid(w, g).onCellEdited(column, row);
    };
  };
  auto layers = [](int n) -> Step { return [=](Window& w) { w.cbb_yanchengshu.setItemIndex(n - 1); }; };
  auto diameter = [](const char* d) -> Step { return [=](Window& w) { w.cbe_dd.setText(d); }; };
  // A calculation of two rock layers and one soil layer.
  const std::vector<Step> twoLayers = {layers(2), typed(kRock, rc::kLr, 1, "1.00"), typed(kRock, rc::kFrk, 1, "30"),
                                       typed(kRock, rc::kGrade, 1, "较完整"), compute};
  auto then = [](std::vector<Step> steps, std::initializer_list<Step> more) {
    steps.insert(steps.end(), more);
    return steps;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
    Which grid;
    int column, row;
    const char* shown;  // one cell afterwards, to see which calculation it shows
  } cases[] = {
      {"two calculations", then(twoLayers, {typed(kSoil, sc::kLi, 0, "7.00"), compute}), kSoil, sc::kRsik, 0,
       "1099.55742875643"},  // 7 m of soil
      {"a calculation, then one stopped at rock layer 2 (the soil stays)",
       then(twoLayers, {typed(kSoil, sc::kLi, 0, "7.00"), typed(kRock, rc::kGrade, 1, ""), compute}), kSoil, sc::kRsik,
       0, "785.398163397448"},  // the first, 5 m
      {"a calculation, then one stopped at rock layer 2 (its cells)",
       then(twoLayers, {typed(kRock, rc::kLr, 0, "2.00"), typed(kRock, rc::kGrade, 1, ""), compute}), kRock,
       rc::kLayerSide, 0, "4712.38898038469"},  // 2 m of layer 1
      {"a calculation, then one stopped by a soil layer", then(twoLayers, {typed(kSoil, sc::kLi, 0, "-1"), compute}),
       kSoil, sc::kRsik, 0, ""},
      {"a calculation, a typed length, then a section check that stops before the layers",
       then(twoLayers, {typed(kRock, rc::kLr, 0, "2.00"), diameter("0"), compute}), kRock, rc::kLayerSide, 0,
       "2356.19449019235"},  // the first, 1 m
      {"a calculation, then fewer rock layers", then(twoLayers, {layers(1)}), kRock, rc::kLayerSide, 0,
       "2356.19449019235"},
  };
  auto after = [grid](const std::vector<Step>& steps, bool readBetween) {
    vk::test::FakePlatform platform;
    Window w;
    std::vector<std::vector<std::string>> seen;
    auto read = [&] {
      seen.clear();
      for (Which g : {kRock, kSoil})
        for (int r = 0; r < grid(w, g).rowCount(); ++r) seen.push_back(grid(w, g).row(r));
    };
    for (const Step& step : steps) {
      w.dispatch([&] { step(w); });
      if (readBetween) read();
    }
    read();
    seen.push_back(w.meo_jisuanjieguo_Doc.lines());
    return std::make_pair(seen, grid(w, kRock).rowCount());
  };
  for (const auto& c : cases) {
    const auto [unread, rockRows] = after(c.steps, false);
    EXPECT_EQ(unread, after(c.steps, true).first) << c.what;
    const std::size_t row = static_cast<std::size_t>(c.grid == kRock ? c.row : rockRows + c.row);
    ASSERT_GT(unread.size(), row) << c.what;
    EXPECT_EQ(unread[row][static_cast<std::size_t>(c.column)], c.shown) << c.what;
  }
}

}  // namespace
