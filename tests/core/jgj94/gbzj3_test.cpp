// The research calculator driven through its controls: the warning panel,
// the section and layer inputs, the layered calculation with its verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "calc/common/numbers/number.h"

#include "calc/jgj94/gbzj3.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GBZJ3;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBZJ3", {{
    {"cbe_duanzhuzhejian", -1, 0, "端阻折减系数有错", {"ckb_chaoguifan", "ckb_duanzhuzhejian"}},
    {"StringGrid_GBZJ3", 1, 0, "第1层岩石嵌岩深度数据有错"},
}}};
namespace col = vk::layer_columns;

// Drives a window that has been agreed to.
struct Gbzj3Driver : vk::test::CalculatorDriver<TZKW_FRM_GBZJ3> {
  Gbzj3Driver() { click(f.alert.cbt_tongyi); }

  // A user's edit of a layer cell; `layer` counts from 1.
  void cell(int column, int layer, const std::string& text) {
    f.dispatch([&] {
      f.StringGrid_GBZJ3.setCell(column, layer - 1, text);
      f.StringGrid_GBZJ3.onCellEdited(column, layer - 1);
    });
  }
  std::string grid(int column, int layer) const { return f.StringGrid_GBZJ3.cell(column, layer - 1); }
  void layers(const std::vector<std::pair<std::string, std::string>>& lrFrk) {
    choose(f.cbb_yanchengshu, static_cast<int>(lrFrk.size()) - 1);
    for (std::size_t i = 0; i < lrFrk.size(); ++i) {
      cell(col::kLr, static_cast<int>(i) + 1, lrFrk[i].first);
      cell(col::kFrk, static_cast<int>(i) + 1, lrFrk[i].second);
    }
  }
};

class Gbzj3Test : public ::testing::Test, public Gbzj3Driver {};

TEST(Gbzj3WarningPanelTest, OpensOnThePanelAndOnlyAgreementShowsTheCalculator) {
  vk::test::FakePlatform platform;
  TZKW_FRM_GBZJ3 f;
  EXPECT_TRUE(f.alert.AlertLayer.visible());
  for (vk::Control* page : {static_cast<vk::Control*>(&f.MainFormLayer), static_cast<vk::Control*>(&f.JieGuo_DocLayer),
                            static_cast<vk::Control*>(&f.YouHuaFormLayer)})
    EXPECT_FALSE(page->visible()) << page->name();
  ASSERT_EQ(f.alert.options().size(), 12u);
  EXPECT_EQ(f.alert.options()[0]->text(), "1、非圆形截面桩（椭圆桩、矩形桩）");
  EXPECT_EQ(f.alert.options()[11]->text(), "9、指定系数与自动插值结果比选");

  f.dispatch([&] { f.alert.cbt_tongyi.click(); });
  EXPECT_FALSE(f.alert.AlertLayer.visible());
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_TRUE(f.img_Logo.visible());
  EXPECT_FALSE(f.lb_shuoming.visible());
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.closeRequested());

  TZKW_FRM_GBZJ3 second;
  second.dispatch([&] { second.alert.cbt_butongyi.click(); });
  EXPECT_TRUE(second.closeRequested());
}

// ---- Worked examples ----

struct Example {
  const char* what;
  std::function<void(Gbzj3Driver&)> setup;
  const char* ra;
  const char* raz;
  const char* share;
  const char* verdict;
  vk::Color color;
  std::vector<const char*> sideLengths;  // column 12, top layer first
};

class Gbzj3Examples : public Gbzj3Test, public ::testing::WithParamInterface<Example> {};

TEST_P(Gbzj3Examples, ComputesTheWorkedExample) {
  const Example& e = GetParam();
  e.setup(*this);
  compute();
  EXPECT_EQ(f.edt_ra.text(), e.ra);
  EXPECT_EQ(f.edt_RaZW.text(), e.raz);
  EXPECT_EQ(f.edt_percent.text(), e.share);
  EXPECT_EQ(f.values().judgement.text(), std::string(e.verdict));
  EXPECT_EQ(f.edt_ra.fontColor(), e.color);
  EXPECT_EQ(f.edt_Quk.fontColor(), e.color);
  EXPECT_EQ(f.edt_percent.fontColor(), e.color);
  EXPECT_EQ(f.edt_Rc.text(), "7862");
  for (std::size_t i = 0; i < e.sideLengths.size(); ++i)
    EXPECT_EQ(grid(col::kSideLength, static_cast<int>(i) + 1), e.sideLengths[i]) << "layer " << i + 1;
  EXPECT_EQ(f.pileCounter, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Research, Gbzj3Examples,
    ::testing::Values(
        // λ = 1 in the middle band: the split adds up to the combined method.
        Example{"oneLayer", [](Gbzj3Driver&) {}, "8410", "8410", "75%", "合规", colors::Green, {"1.00"}},
        // λ = 5 > 4: coefficients at the limit, side length capped at 4·deq.
        Example{"capped", [](Gbzj3Driver& d) { d.cell(col::kLr, 1, "5.00"); }, "11650", "11650", "41%", "合规",
                colors::Green, {"4"}},
        // The box lifts the cap: five quarters of the side resistance, beyond the code.
        Example{"boxTicked",
                [](Gbzj3Driver& d) {
                  d.cell(col::kLr, 1, "5.00");
                  d.tick(d.f.ckb_chaoguifan, true);
                },
                "13368", "11650", "36%", "超规", colors::Red, {"5.00"}},
        Example{"tipHalved",
                [](Gbzj3Driver& d) {
                  d.cell(col::kLr, 1, "5.00");
                  d.tick(d.f.ckb_chaoguifan, true);
                  d.tick(d.f.ckb_duanzhuzhejian, true);
                  d.type(d.f.cbe_duanzhuzhejian, "0.50");
                },
                "10979", "11650", "22%", "超规", colors::Red, {"5.00"}},
        // Soft top layer within its limit, hard bottom layer beyond it: the cap
        // of 4 m shared from the bottom leaves 1 m to the top layer, and both
        // layers' resistances use those lengths.
        Example{"twoLayers",
                [](Gbzj3Driver& d) {
                  d.layers({{"3.00", "10"}, {"3.00", "40"}});
                  d.choose(d.f.cbb_qiangduzhi, 2);
                },
                "14530", "15708", "43%", "超规", colors::Red, {"1", "3.00"}},
        // Typed coefficients: one layer is magenta, several red.
        Example{"typedOne", [](Gbzj3Driver& d) { d.choose(d.f.cbb_chezhuxishu, 0); }, "5301", "8410", "93%", "超规",
                colors::Magenta, {"1.00"}},
        Example{"typedTwo",
                [](Gbzj3Driver& d) {
                  d.layers({{"1.00", "25"}, {"1.00", "25"}});
                  d.cell(col::kTypedZs, 2, "0.0100");
                  d.cell(col::kTypedZp, 2, "0.5000");
                  d.choose(d.f.cbb_chezhuxishu, 0);
                },
                "5694", "9752", "86%", "超规", colors::Red, {"1.00", "1.00"}}),
    [](const auto& p) { return std::string(p.param.what); });

// The side length cap is settled before any layer's resistance: the top
// layer, left with 1 m of the 4 m cap, resists over 1 m and not over the
// 3 m it was typed with.
TEST_F(Gbzj3Test, CappedSideLengthIsTheOneEveryResistanceUses) {
  layers({{"3.00", "10"}, {"3.00", "40"}});
  choose(f.cbb_qiangduzhi, 2);
  compute();
  auto fixed2 = [&](int column, int layer) { return vk::FormatFixed(vk::StrToFloat(grid(column, layer)), 10, 2); };
  EXPECT_EQ(grid(col::kSideLength, 1), "1");
  EXPECT_EQ(fixed2(col::kQrs, 1), "1413.72");
  EXPECT_EQ(fixed2(col::kQrs, 2), "15079.64");
  EXPECT_EQ(fixed2(col::kQrp, 2), "12566.37");
  EXPECT_EQ(fixed2(col::kQrk, 2), "29059.73");
  EXPECT_EQ(vk::FormatFixed(vk::StrToFloat(grid(col::kZsUsed, 1)), 10, 4), "0.0450");  // (1.63 - 0.55) / 24
  EXPECT_EQ(grid(col::kShareText, 1), "4.86%");
  const auto& lines = doc();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "      总极限阻力标准值相比Qrk/Qrkz:    92.50%"), lines.end());
  // The resistance table prints the length used.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "       1     1.00    10.00      -        -   "), lines.end());
}

// Two layers of 10 and 40 MPa, the resistances computed with the weakest
// strength (10): the tip resistance takes the bottom layer's resistance
// strength fr = 10, while the combined-coefficient check is the code's own
// and takes the bottom layer's own frk = 40 (d 1000, Ap = 0.785398 m²).
TEST_F(Gbzj3Test, TipResistanceAndCombinedCheckTakeTheirOwnStrengths) {
  layers({{"1.00", "10"}, {"1.00", "40"}});
  choose(f.cbb_qiangduquzhi_czljs, 3);
  compute();
  auto fixed2 = [&](int column, int layer) { return vk::FormatFixed(vk::StrToFloat(grid(column, layer)), 10, 2); };
  ASSERT_EQ(grid(col::kFr, 2), "10");
  // Coefficients from the bottom strength 40 at hr/d 2: ζp 0.50.
  EXPECT_EQ(fixed2(col::kQrp, 2), "3926.99");  // 0.50 · 10 · 785.398
  // The bottom group is the 40 MPa layer alone, hr/d 1: ζr 0.81.
  EXPECT_EQ(f.edt_kersair.text(), "0.8100");
  EXPECT_EQ(f.edt_RaZW.text(), "12723");  // 0.81 · 40 · 785.398 / 2
}

// Under "十位取整" and "百位取整" the tip share drops its decimals; it is
// never rounded up.
TEST_F(Gbzj3Test, TipShareIsTruncatedUnderTensAndHundreds) {
  const auto precision = [&](int item) {
    click(f.cbt_JingDu);
    choose(f.popbox_jingdu, item);
  };
  cell(col::kLr, 1, "0.50");
  precision(0);
  ASSERT_EQ(f.edt_percent.text(), "85.71%");
  for (int item : {3, 4}) {
    precision(item);
    EXPECT_EQ(f.edt_percent.text(), "85%") << item;
  }
  precision(2);
  EXPECT_EQ(f.edt_percent.text(), "86%");
}

// A single layer beyond its depth ratio limit takes the coefficients at the
// limit, which counts as going beyond the code: with typed coefficients that
// lose the comparison (modes 2 and 3, so only the limit is counted) the
// result is magenta, never green.
TEST_F(Gbzj3Test, ASingleLayerBeyondItsLimitIsBeyondTheCodeInTheComparingModes) {
  struct Case {
    int mode;
    const char* typedZs;  // never chosen by the mode
    const char* typedZp;
  };
  cell(col::kLr, 1, "5.00");
  for (const Case& c : {Case{2, "0", "0"}, Case{3, "1.0000", "9.0000"}}) {
    cell(col::kTypedZs, 1, c.typedZs);
    cell(col::kTypedZp, 1, c.typedZp);
    choose(f.cbb_chezhuxishu, c.mode);
    compute();
    EXPECT_NE(grid(col::kZpUsed, 1), c.typedZp) << c.mode;
    EXPECT_EQ(f.values().judgement.text(), std::string("超规")) << c.mode;
    EXPECT_EQ(f.edt_ra.fontColor(), colors::Magenta) << c.mode;
    EXPECT_EQ(f.edt_percent.fontColor(), colors::Magenta) << c.mode;
  }
  // Within the limit the same choices are compliant.
  cell(col::kLr, 1, "2.00");
  compute();
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Green);
}

// ---- The pile group ----

TEST_F(Gbzj3Test, SectionTypeChangeRelabelsAndEnablesTheFields) {
  struct Case {
    int item;
    const char* dLabel;
    const char* cLabel;
    const char* cText;
    std::size_t cItems;
    bool nonCircular;
    const char* message;
    vk::Color labelColor;
  };
  const Case cases[] = {
      {1, "桩  身   直   径    d (mm)", "椭圆直段长度    c (mm)", "500", 12, true, "规范不支持椭圆桩，结果仅供研究",
       colors::Red},
      {2, "矩形长边尺寸    a (mm)", "矩形短边尺寸    b (mm)", "1000", 11, true, "规范不支持矩形桩，结果仅供研究",
       colors::Red},
      {0, "桩  身   直   径    d (mm)", "椭圆直段长度    c (mm)", "0", 12, false, "", colors::Black},
  };
  type(f.cbe_dd, "1500");
  choose(f.cbb_deqcheck, 3);
  for (const Case& c : cases) {
    compute();
    choose(f.cbb_jmlx, c.item);
    SCOPED_TRACE(c.item);
    EXPECT_EQ(f.lb_dd.text(), c.dLabel);
    EXPECT_EQ(f.lb_tyzd.text(), c.cLabel);
    EXPECT_EQ(f.cbe_tyzd.text(), c.cText);
    EXPECT_EQ(f.cbe_tyzd.items().size(), c.cItems);
    EXPECT_EQ(f.cbe_dd.text(), "1500");
    for (vk::Control* e : {static_cast<vk::Control*>(&f.cbe_tyzd), static_cast<vk::Control*>(&f.lb_tyzd),
                           static_cast<vk::Control*>(&f.cbb_deqcheck), static_cast<vk::Control*>(&f.cbb_JmApU)})
      EXPECT_EQ(e->enabled(), c.nonCircular) << e->name();
    EXPECT_EQ(f.lb_shuoming.text(), c.message);
    EXPECT_EQ(f.lb_shuoming.fontColor(), c.labelColor);
    EXPECT_TRUE(f.lb_shuoming.visible());
    for (vk::Label* l : {&f.lb_jmlx, &f.lb_deqcheck, &f.lb_jmApU}) EXPECT_EQ(l->fontColor(), c.labelColor) << l->name();
    for (vk::Edit* e : {&f.edt_ddeq, &f.edt_Quk, &f.edt_ra, &f.edt_percent, &f.edt_RaZW, &f.edt_Rc})
      EXPECT_EQ(e->text(), "") << e->name();
    EXPECT_TRUE(f.cbt_compute.visible());
    EXPECT_FALSE(f.cbt_View.visible());
  }
  // Back on a circle the method stays chosen (disabled) and the basis returns to the real section.
  EXPECT_EQ(f.cbb_deqcheck.itemIndex(), 3);
  EXPECT_EQ(f.cbb_JmApU.itemIndex(), 0);
}

// Which result fields an input change clears.
struct ResetCase {
  const char* what;
  std::function<void(Gbzj3Driver&)> change;
  std::array<bool, 6> cleared;  // deq, Qrk, Ra, share, Raz, Rc
};

class Gbzj3ResetTest : public Gbzj3Test, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Gbzj3ResetTest, ClearsTheDependentResults) {
  const ResetCase& c = GetParam();
  choose(f.cbb_jmlx, 1);
  compute();
  c.change(*this);
  const vk::Edit* fields[] = {&f.edt_ddeq, &f.edt_Quk, &f.edt_ra, &f.edt_percent, &f.edt_RaZW, &f.edt_Rc};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(fields[i]->text().empty(), c.cleared[i]) << fields[i]->name();
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_TRUE(f.cbt_compute.enabled());
  EXPECT_FALSE(f.cbt_View.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Gbzj3ResetTest,
    ::testing::Values(
        ResetCase{"diameter", [](Gbzj3Driver& d) { d.type(d.f.cbe_dd, "1200"); }, {1, 1, 1, 1, 1, 1}},
        ResetCase{"straight", [](Gbzj3Driver& d) { d.type(d.f.cbe_tyzd, "600"); }, {1, 1, 1, 1, 1, 1}},
        ResetCase{"grade", [](Gbzj3Driver& d) { d.choose(d.f.cbb_hnt, 3); }, {0, 0, 0, 0, 0, 1}},
        ResetCase{"process", [](Gbzj3Driver& d) { d.choose(d.f.cbb_czgy, 0); }, {0, 1, 1, 1, 1, 1}},
        // The method and the basis change the section the shaft strength uses: Rc goes too.
        ResetCase{"method", [](Gbzj3Driver& d) { d.choose(d.f.cbb_deqcheck, 2); }, {1, 1, 1, 1, 1, 1}},
        ResetCase{"basis", [](Gbzj3Driver& d) { d.choose(d.f.cbb_JmApU, 1); }, {1, 1, 1, 1, 1, 1}},
        ResetCase{"beyondBox", [](Gbzj3Driver& d) { d.tick(d.f.ckb_chaoguifan, true); }, {0, 1, 1, 1, 1, 0}},
        ResetCase{"factor",
                  [](Gbzj3Driver& d) {
                    d.tick(d.f.ckb_chaoguifan, true);
                    d.tick(d.f.ckb_duanzhuzhejian, true);
                    d.f.edt_RaZW.setText("kept");
                    d.type(d.f.cbe_duanzhuzhejian, "0.30");
                  },
                  {0, 1, 1, 1, 0, 0}},
        ResetCase{"layerCount", [](Gbzj3Driver& d) { d.choose(d.f.cbb_yanchengshu, 1); }, {0, 1, 1, 1, 1, 0}},
        ResetCase{"layerCell", [](Gbzj3Driver& d) { d.cell(col::kLr, 1, "2.00"); }, {0, 1, 1, 1, 1, 0}},
        ResetCase{"source", [](Gbzj3Driver& d) { d.choose(d.f.cbb_chezhuxishu, 2); }, {0, 1, 1, 1, 1, 0}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(Gbzj3Test, BeyondCodeBoxesEnableEachOther) {
  EXPECT_TRUE(f.ckb_chaoguifan.enabled());
  EXPECT_FALSE(f.ckb_duanzhuzhejian.enabled());
  EXPECT_FALSE(f.cbe_duanzhuzhejian.enabled());
  tick(f.ckb_chaoguifan, true);
  EXPECT_EQ(f.lb_shuoming.text(), "超规选项，谨慎抉择，结果仅供研究");
  EXPECT_TRUE(f.ckb_duanzhuzhejian.enabled());
  EXPECT_FALSE(f.cbe_duanzhuzhejian.enabled());
  tick(f.ckb_duanzhuzhejian, true);
  EXPECT_TRUE(f.cbe_duanzhuzhejian.enabled());
  tick(f.ckb_chaoguifan, false);
  EXPECT_FALSE(f.ckb_duanzhuzhejian.checked());
  EXPECT_FALSE(f.ckb_duanzhuzhejian.enabled());
  EXPECT_FALSE(f.cbe_duanzhuzhejian.enabled());
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  // The typed coefficients take the box away as well.
  tick(f.ckb_chaoguifan, true);
  choose(f.cbb_chezhuxishu, 0);
  EXPECT_FALSE(f.ckb_chaoguifan.checked());
  EXPECT_FALSE(f.ckb_chaoguifan.enabled());
  EXPECT_EQ(f.lb_shuoming.text(), "提示：指定的系数需自行确定其合理性");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
}

TEST_F(Gbzj3Test, TipReductionFactorMustLieBetweenZeroAndOne) {
  tick(f.ckb_chaoguifan, true);
  tick(f.ckb_duanzhuzhejian, true);
  type(f.cbe_duanzhuzhejian, "1.5");
  EXPECT_EQ(f.lb_shuoming.text(), "端阻折减系数有错");
  EXPECT_EQ(f.cbe_duanzhuzhejian.fontColor(), colors::Red);
  // The calculation refuses the factor too, and writes nothing.
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "端阻折减系数有错");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.pileCounter, 0);
  for (const char* ok : {"1.00", "0.00"}) {
    type(f.cbe_duanzhuzhejian, ok);
    EXPECT_EQ(f.lb_shuoming.text(), "超规选项，谨慎抉择，结果仅供研究") << ok;
  }
  compute();
  EXPECT_EQ(f.pileCounter, 1);
  // A refused factor leaves the results on show.
  const std::string ra = f.edt_ra.text();
  type(f.cbe_duanzhuzhejian, "-0.1");
  EXPECT_EQ(f.lb_shuoming.text(), "端阻折减系数有错");
  EXPECT_EQ(f.edt_ra.text(), ra);
  EXPECT_TRUE(f.cbt_View.visible());
}

TEST_F(Gbzj3Test, RectangleIsCalculatedWithItsLongSideFirst) {
  choose(f.cbb_jmlx, 2);
  type(f.cbe_dd, "800");
  type(f.cbe_tyzd, "1200");
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_tyzd.text(), "800");
  EXPECT_EQ(f.edt_ddeq.text(), "1106");
  EXPECT_EQ(f.beyondCodeFlag, 1);
  for (vk::Edit* e : {&f.edt_ddeq, &f.edt_Quk, &f.edt_ra, &f.edt_percent, &f.edt_RaZW})
    EXPECT_EQ(e->fontColor(), colors::Red) << e->name();
  EXPECT_EQ(f.edt_Rc.fontColor(), colors::Green);
}

TEST_F(Gbzj3Test, SectionChecksAbortOnTheirField) {
  struct Case {
    int type;
    const char* d;
    const char* c;
    const char* message;
    const char* field;
  };
  const Case cases[] = {
      {0, "0", "0", "桩身直径数据有错", "cbe_dd"},
      // The change handler accepts c = 0; the calculation does not.
      {1, "1000", "0", "椭圆直段长度数据有错", "cbe_tyzd"},
      {2, "-5", "800", "矩形长边尺寸数据有错", "cbe_dd"},
      {2, "1000", "abc", "矩形短边尺寸数据有错", "cbe_tyzd"},
  };
  for (const Case& c : cases) {
    choose(f.cbb_jmlx, c.type);
    type(f.cbe_dd, c.d);
    type(f.cbe_tyzd, c.c);
    compute();
    EXPECT_EQ(f.lb_shuoming.text(), c.message);
    EXPECT_EQ(f.find(c.field)->fontColor(), colors::Red) << c.message;
    EXPECT_EQ(f.pileCounter, 0);
  }
}

TEST_F(Gbzj3Test, LayerChecksNameTheLayer) {
  struct Case {
    const char* what;
    int column;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"negative depth", col::kLr, "-1", "第2层岩石嵌岩深度<0"},
      {"empty strength", col::kFrk, "", "第2层岩石单轴抗压强度值错"},
      {"negative side", col::kTypedZs, "-0.01", "第2层岩石人工指定的侧阻系数小于0"},
      {"negative tip", col::kTypedZp, "-0.5", "第2层岩石人工指定的端阻系数小于0"},
  };
  for (const Case& c : cases) {
    TZKW_FRM_GBZJ3 w;
    w.dispatch([&] {
      w.alert.cbt_tongyi.click();
      w.cbb_yanchengshu.setItemIndex(1);
      w.StringGrid_GBZJ3.setRow(1, {"2", "1.00", "30", "0.01", "0.5"});
      w.StringGrid_GBZJ3.setCell(c.column, 1, c.text);
    });
    w.dispatch([&] { w.cbt_compute.click(); });
    EXPECT_EQ(w.lb_shuoming.text(), c.message) << c.what;
    EXPECT_EQ(w.lb_shuoming.fontColor(), colors::Red) << c.what;
    EXPECT_EQ(w.lb_YHxingxi.text(), "") << c.what;
    EXPECT_EQ(w.edt_ra.text(), "") << c.what;
    EXPECT_EQ(w.pileCounter, 0) << c.what;
  }
}

TEST_F(Gbzj3Test, EmptySocketLengthCountsAsZero) {
  choose(f.cbb_yanchengshu, 1);
  cell(col::kFrk, 2, "25");
  compute();
  EXPECT_EQ(grid(col::kLr, 2), "0.00");
  EXPECT_EQ(grid(col::kQrs, 2), "0");
  EXPECT_EQ(f.pileCounter, 1);
}

TEST_F(Gbzj3Test, WithoutAnyResistanceNoShareIsWrittenFromZeroOverZero) {
  choose(f.cbb_chezhuxishu, 0);
  cell(col::kTypedZs, 1, "0");
  cell(col::kTypedZp, 1, "0");
  compute();
  EXPECT_EQ(f.edt_ra.text(), "0");
  EXPECT_EQ(f.edt_percent.text(), "-");
  EXPECT_EQ(grid(col::kShareText, 1), "-");
  for (const auto* sheet : {&xls(), &doc()})
    for (const std::string& line : *sheet) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
}

// ---- The rock group ----

TEST_F(Gbzj3Test, LayerCountNumbersTheRowsAndOffersTheChoices) {
  choose(f.cbb_yanchengshu, 2);
  EXPECT_EQ(f.StringGrid_GBZJ3.rowCount(), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid(col::kLayer, r), std::to_string(r));
  EXPECT_EQ(f.lb_shuoming.text(), "提示：规范不支持多层基岩嵌岩桩计算，计算结果仅供研究");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  EXPECT_EQ(f.lb_yanchengshu.fontColor(), colors::Red);
  for (vk::ComboBox* c : {&f.cbb_qiangduzhi, &f.cbb_qiangduquzhi_czljs, &f.cbb_qianyanshengdu,
                          &f.cbb_qianyanshengdu_czljs})
    EXPECT_TRUE(c->enabled()) << c->name();
  choose(f.cbb_qiangduzhi, 3);
  EXPECT_EQ(f.lb_shuoming.text(), "提示：规范未明确支持多层不同强度基岩嵌岩桩深径比计算，计算结果仅供研究");
  choose(f.cbb_yanchengshu, 0);
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.lb_yanchengshu.fontColor(), colors::Black);
  for (vk::ComboBox* c : {&f.cbb_qiangduzhi, &f.cbb_qiangduquzhi_czljs, &f.cbb_qianyanshengdu,
                          &f.cbb_qianyanshengdu_czljs})
    EXPECT_FALSE(c->enabled()) << c->name();
  // With one layer a strength choice gives no hint.
  choose(f.cbb_qiangduquzhi_czljs, 0);
  EXPECT_EQ(f.lb_shuoming.text(), "");
}

TEST_F(Gbzj3Test, ExpandFoldAndModeChangeShowTheirColumns) {
  auto shown = [&] {
    std::string s;
    for (int c = 0; c < col::kCount; ++c) s += f.StringGrid_GBZJ3.column(c).visible ? '1' : '.';
    return s;
  };
  EXPECT_EQ(shown(), "111..................");
  // Only the typed columns take an editor.
  for (int c = 0; c < col::kCount; ++c)
    EXPECT_EQ(f.StringGrid_GBZJ3.cellEditable(c, 0), c >= col::kLr && c <= col::kTypedZp) << c;
  click(f.cbt_kuozhanbiaoge);
  EXPECT_EQ(f.cbt_kuozhanbiaoge.text(), "折叠");
  EXPECT_EQ(shown(), "111..1111111111111111");
  // A mode change in the expanded view touches only its own columns.
  choose(f.cbb_chezhuxishu, 0);
  EXPECT_EQ(shown(), "11111.....11111111111");
  choose(f.cbb_chezhuxishu, 1);
  EXPECT_EQ(shown(), "111.......11111111111");
  click(f.cbt_kuozhanbiaoge);
  EXPECT_EQ(f.cbt_kuozhanbiaoge.text(), "展开");
  EXPECT_EQ(shown(), "111..................");
  choose(f.cbb_chezhuxishu, 3);
  click(f.cbt_kuozhanbiaoge);
  EXPECT_EQ(shown(), "111111111111111111111");
}

TEST_F(Gbzj3Test, StrengthChoicesFillTheirColumns) {
  layers({{"1.00", "30"}, {"1.00", "10"}, {"1.00", "40"}});
  choose(f.cbb_qiangduquzhi_czljs, 3);
  compute();
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid(col::kFr, r), "10");
  choose(f.cbb_qiangduquzhi_czljs, 4);
  compute();
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid(col::kFr, r), "40");
  EXPECT_EQ(grid(col::kRemark, 1), "较软岩");
  EXPECT_EQ(grid(col::kRemark, 2), "软岩");
  EXPECT_EQ(grid(col::kQrk, 1), "");
  EXPECT_NE(grid(col::kQrk, 3), "");
}

TEST_F(Gbzj3Test, EqualLayersAreCompliantOnlyWithACommonDepthRatio) {
  layers({{"1.00", "25"}, {"1.00", "25"}, {"1.00", "25"}});
  struct Case {
    int depthChoice;
    const char* verdict;
    vk::Color color;
  };
  for (const Case& c : {Case{0, "合规", colors::Green}, Case{1, "超规", colors::Red}, Case{2, "合规", colors::Green}}) {
    choose(f.cbb_qianyanshengdu, c.depthChoice);
    compute();
    EXPECT_EQ(f.values().judgement.text(), std::string(c.verdict)) << c.depthChoice;
    EXPECT_EQ(f.edt_ra.fontColor(), c.color) << c.depthChoice;
  }
}

TEST_F(Gbzj3Test, CapFromTheTopLeavesTheLowerLayersWithoutLength) {
  layers({{"3.00", "40"}, {"3.00", "40"}});
  choose(f.cbb_qianyanshengdu_czljs, 1);
  compute();
  EXPECT_EQ(grid(col::kSideLength, 1), "3.00");
  EXPECT_EQ(grid(col::kSideLength, 2), "1");
  // Equal layers count nothing for the cap: compliant.
  EXPECT_EQ(f.values().judgement.text(), std::string("合规"));
}

// A window that calculates again and again (as an optimisation run does)
// shows after each change what a window shows that calculated only the
// input before and then this one (a calculation the checks end leaves the
// fields of the one before it): nothing of the earlier calculations
// lingers, also where only a text changed and not its number, or a layer's
// strength moved a rule's result.
TEST(Gbzj3RecalculationTest, EachCalculationShowsWhatAFreshWindowShows) {
  using Step = std::function<void(Gbzj3Driver&)>;
  const std::vector<std::pair<const char*, Step>> steps = {
      {"first", [](Gbzj3Driver&) {}},
      {"strength written otherwise", [](Gbzj3Driver& d) { d.cell(col::kFrk, 1, "25"); }},
      {"length written otherwise", [](Gbzj3Driver& d) { d.cell(col::kLr, 1, "1"); }},
      {"strength no number", [](Gbzj3Driver& d) { d.cell(col::kFrk, 1, "abc"); }},
      {"strength again", [](Gbzj3Driver& d) { d.cell(col::kFrk, 1, "30.00"); }},
      {"process", [](Gbzj3Driver& d) { d.choose(d.f.cbb_czgy, 2); }},
      {"two layers", [](Gbzj3Driver& d) { d.layers({{"1.00", "30.00"}, {"2.00", "12"}}); }},
      {"smallest strength", [](Gbzj3Driver& d) { d.choose(d.f.cbb_qiangduzhi, 3); }},
      {"lower layer weaker", [](Gbzj3Driver& d) { d.cell(col::kFrk, 2, "8"); }},
      {"upper layer longer", [](Gbzj3Driver& d) { d.cell(col::kLr, 1, "6.00"); }},
      {"weighted mean", [](Gbzj3Driver& d) { d.choose(d.f.cbb_qiangduquzhi_czljs, 6); }},
      {"typed coefficients", [](Gbzj3Driver& d) { d.choose(d.f.cbb_chezhuxishu, 0); }},
      {"typed side written otherwise", [](Gbzj3Driver& d) { d.cell(col::kTypedZs, 1, "0.010"); }},
      {"typed side", [](Gbzj3Driver& d) { d.cell(col::kTypedZs, 1, "0.03"); }},
      {"larger of both", [](Gbzj3Driver& d) { d.choose(d.f.cbb_chezhuxishu, 2); }},
      {"elliptical", [](Gbzj3Driver& d) { d.choose(d.f.cbb_jmlx, 1); }},
      {"by perimeter", [](Gbzj3Driver& d) { d.choose(d.f.cbb_deqcheck, 1); }},
  };
  auto shown = [](const Gbzj3Driver& d) {
    std::vector<std::string> texts;
    const vk::Grid& g = d.f.StringGrid_GBZJ3;
    for (int r = 0; r < g.rowCount(); ++r)
      for (int c = 0; c < g.columnCount(); ++c) texts.push_back(g.cell(c, r));
    for (const vk::Edit* e : {&d.f.edt_ddeq, &d.f.edt_ra, &d.f.edt_percent, &d.f.edt_RaZW, &d.f.edt_Rc, &d.f.edt_Quk,
                              &d.f.edt_kersair})
      texts.push_back(e->text());
    texts.push_back(d.f.status.text());
    return texts;
  };
  Gbzj3Driver again;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(steps[k].first);
    steps[k].second(again);
    again.compute();
    Gbzj3Driver fresh;
    for (std::size_t i = 0; i < k; ++i) steps[i].second(fresh);
    fresh.compute();
    steps[k].second(fresh);
    fresh.compute();
    EXPECT_EQ(shown(again), shown(fresh));
  }
}

// A calculation after another leaves in the layer grid exactly what it
// leaves in a window that never calculated: a check that ends it midway
// leaves only the cells written before the check, and the rows above the
// bottom layer hold no Qrk or Qrp of an earlier single layer.
TEST(Gbzj3RecalculationTest, TheGridHoldsNothingOfTheCalculationBefore) {
  struct Case {
    const char* what;
    int column;
    const char* text;  // into layer 2
  };
  const Case cases[] = {
      {"both layers calculated", col::kFrk, "30"},
      {"negative depth", col::kLr, "-1"},
      {"strength no number", col::kFrk, "abc"},
      {"negative typed side", col::kTypedZs, "-0.01"},
      {"negative typed tip", col::kTypedZp, "-0.5"},
  };
  auto twoLayers = [](Gbzj3Driver& d, const Case& c) {
    d.layers({{"1.00", "30.00"}, {"2.00", "12"}});
    d.cell(c.column, 2, c.text);
  };
  auto cells = [](const Gbzj3Driver& d) {
    std::vector<std::string> texts;
    const vk::Grid& g = d.f.StringGrid_GBZJ3;
    for (int r = 0; r < g.rowCount(); ++r)
      for (int c = 0; c < g.columnCount(); ++c) texts.push_back(g.cell(c, r));
    return texts;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gbzj3Driver again;
    again.compute();  // one layer, every derived cell of it written
    again.choose(again.f.cbb_qiangduzhi, 2);
    again.compute();
    twoLayers(again, c);
    again.compute();
    Gbzj3Driver fresh;
    fresh.choose(fresh.f.cbb_qiangduzhi, 2);
    twoLayers(fresh, c);
    fresh.compute();
    EXPECT_EQ(cells(again), cells(fresh));
    EXPECT_EQ(again.f.status.text(), fresh.f.status.text());
  }
}

// Each display precision shows the result fields as a window shows them that
// calculated the same pile with that precision chosen from the start, also
// after the window showed them with other precisions.
TEST(Gbzj3RecalculationTest, EachPrecisionShowsWhatItShowsFromTheStart) {
  auto precision = [](Gbzj3Driver& d, int item) {
    d.click(d.f.cbt_JingDu);
    d.choose(d.f.popbox_jingdu, item);
  };
  auto fields = [](const Gbzj3Driver& d) {
    std::vector<std::string> texts;
    for (const vk::Edit* e : {&d.f.edt_ddeq, &d.f.edt_ra, &d.f.edt_percent, &d.f.edt_RaZW, &d.f.edt_Rc, &d.f.edt_Quk,
                              &d.f.edt_kersair})
      texts.push_back(e->text());
    return texts;
  };
  Gbzj3Driver again;
  again.cell(col::kLr, 1, "2.35");
  again.compute();
  for (int item : {1, 2, 3, 4, 0, 3}) {
    SCOPED_TRACE(item);
    precision(again, item);
    Gbzj3Driver fresh;
    fresh.cell(col::kLr, 1, "2.35");
    precision(fresh, item);
    fresh.compute();
    EXPECT_EQ(fields(again), fields(fresh));
  }
}

}  // namespace
