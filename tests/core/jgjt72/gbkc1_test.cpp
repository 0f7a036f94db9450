// The investigation standard calculator driven through its controls as a
// user would: type, choose, edit layer cells, press "计算", read the fields,
// the grid, the status label and the sheets.
#include "calc/jgjt72/gbkc1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "calc/common/numbers/number.h"

#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GBKC1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBKC1", {{
    {"cbe_duanzhuxishu", -1, 0, "极限端阻力调整系数有错", {"ckb_duanzhuxishu"}},
    {"StringGrid_KC1", 1, 0, "第1层岩石嵌岩深度数据有错"},
}}};
namespace col = vk::jgjt72::kc1_columns;

class Gbkc1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GBKC1> {
 protected:
  void tick(bool on) { f.dispatch([&] { f.ckb_duanzhuxishu.setChecked(on); }); }
  // A committed edit of a cell of layer `layer` (from 1).
  void cell(int column, int layer, const std::string& text) {
    f.dispatch([&] {
      f.StringGrid_KC1.setCell(column, layer - 1, text);
      f.StringGrid_KC1.onCellEdited(column, layer - 1);
    });
  }
  std::string grid(int column, int layer) const { return f.StringGrid_KC1.cell(column, layer - 1); }
  std::vector<bool> shownColumns() const {
    std::vector<bool> v;
    for (int c = 0; c < col::kCount; ++c) v.push_back(f.StringGrid_KC1.column(c).visible);
    return v;
  }
  static std::vector<bool> Columns(std::initializer_list<int> shown) {
    std::vector<bool> v(col::kCount, false);
    for (int c : shown) v[static_cast<std::size_t>(c)] = true;
    return v;
  }
  // The lines of the last pile block of the text sheet, its closing rule included.
  std::vector<std::string> lastBlock() const {
    auto start = std::find(doc().rbegin(), doc().rend(), "================== 嵌岩桩计算书 ==================");
    return {start.base() - 1, doc().end() - 1};
  }
};

TEST_F(Gbkc1Test, DefaultCalculation) {
  compute();
  const auto& v = f.values();
  EXPECT_EQ(vk::FormatFixed(v.qsr, 15, 2), "3351.03");
  EXPECT_EQ(vk::FormatFixed(v.qpr, 15, 2), "10733.77");
  EXPECT_EQ(vk::FormatFixed(v.qu, 15, 2), "14084.81");
  EXPECT_EQ(vk::FormatFixed(v.ra, 15, 2), "7042.40");
  EXPECT_EQ(f.edt_Quk.text(), "14085");
  EXPECT_EQ(f.edt_ra.text(), "7042");
  EXPECT_EQ(f.edt_percent.text(), "76%");
  for (const vk::Edit* e : {&f.edt_Quk, &f.edt_ra, &f.edt_percent}) EXPECT_EQ(e->fontColor(), colors::Green);
  EXPECT_STREQ(v.judgement.text(), "合规");
  // The derived cells of the layer.
  EXPECT_EQ(grid(col::kQprDerived, 1), "13666.6666666667");
  EXPECT_EQ(grid(col::kQsirUsed, 1), "1066.66666666667");
  EXPECT_EQ(grid(col::kShareText, 1), "23.79%");
  EXPECT_EQ(grid(col::kNote, 1), "较软岩");
  EXPECT_EQ(grid(col::kHardness, 1), "较软岩");
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
}

TEST_F(Gbkc1Test, DisplayPrecisions) {
  const struct {
    int item;
    const char *qu, *ra, *share;
  } cases[] = {{0, "14084.81", "7042.40", "76.21%"},
               {1, "14084.8", "7042.4", "76.2%"},
               {2, "14085", "7042", "76%"},
               {3, "14080", "7040", "76%"},
               {4, "14000", "7000", "76%"}};
  for (const auto& c : cases) {
    precision(c.item);
    EXPECT_EQ(f.edt_Quk.text(), c.qu) << c.item;
    EXPECT_EQ(f.edt_ra.text(), c.ra) << c.item;
    EXPECT_EQ(f.edt_percent.text(), c.share) << c.item;
  }
  EXPECT_EQ(f.pileCounter, 5);
  // Under "十位取整" the table row truncates the forces to tens in 7 columns and rounds the shares.
  precision(3);
  EXPECT_EQ(xls()[xls().size() - 5],
            "   ZH6      圆  桩     1000        -         -         -       0.79      3.14      1.00       3350      24%"
            "      10730      76%      14080      7040     合规   ");
  const auto block = lastBlock();
  EXPECT_NE(std::find(block.begin(), block.end(), "  4.3 嵌岩段总极限侧阻力Qsr:          3351.03 kN"), block.end());
}

TEST_F(Gbkc1Test, RectangleKeepsItsLongSideFirst) {
  choose(f.cbb_jmlx, 2);
  EXPECT_EQ(f.lb_dd.text(), "矩形长边尺寸 a (mm)");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_TRUE(f.cbe_tyzd.enabled());
  type(f.cbe_tyzd, "1500");
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1500");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  // u = 5000 mm, Ap = 1.5 m²: Qsir 5333.33, Qpr 20500.
  EXPECT_EQ(vk::FormatFixed(f.values().qu, 15, 2), "25833.33");
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      矩形桩       -         -       1500      1000      1.50      5.00  "));

  type(f.cbe_tyzd, "1500");
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1500");
  EXPECT_EQ(f.cbe_tyzd.text(), "1500");
  EXPECT_TRUE(xls()[6].starts_with("   ZH2      方  桩       -         -       1500      1500      2.25  "));

  choose(f.cbb_jmlx, 0);
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_EQ(f.lb_dd.text(), "桩  身   直   径 d (mm)");
}

TEST_F(Gbkc1Test, SectionChecksStopInOrder) {
  const struct {
    int type;
    const char *d, *c, *message;
    bool ddRed;
  } cases[] = {
      {0, "0", "0", "桩身直径数据有错", true},
      {1, "1000", "0", "椭圆直段长度数据有错", false},
      {2, "-1", "0", "矩形长边尺寸数据有错", true},
      {2, "1000", "0", "矩形短边尺寸数据有错", false},
  };
  for (const auto& c : cases) {
    TZKW_FRM_GBKC1 w;
    w.dispatch([&] {
      w.cbb_jmlx.setItemIndex(c.type);
      w.cbe_dd.setText(c.d);
      w.cbe_tyzd.setText(c.c);
    });
    w.dispatch([&] { w.cbt_compute.click(); });
    EXPECT_EQ(w.lb_shuoming.text(), c.message);
    EXPECT_EQ((c.ddRed ? w.cbe_dd : w.cbe_tyzd).fontColor(), colors::Red) << c.message;
    EXPECT_EQ(w.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
    EXPECT_EQ(w.edt_Quk.text(), "");
    EXPECT_EQ(w.pileCounter, 0);
  }
}

TEST_F(Gbkc1Test, LayersAndTheirChecks) {
  choose(f.cbb_yanchengshu, 2);
  ASSERT_EQ(f.StringGrid_KC1.rowCount(), 3);
  EXPECT_EQ(grid(col::kLayer, 3), "3");
  EXPECT_EQ(grid(col::kLr, 2), "");
  // Empty strength of layer 2 stops the calculation there; layer 1 keeps its cells.
  compute();
  EXPECT_EQ(status(), "岩石单轴抗压强度值错");
  EXPECT_NE(grid(col::kQsir, 1), "");
  EXPECT_EQ(f.edt_ra.text(), "");

  // A negative length anywhere is found before any resistance.
  cell(col::kLr, 3, "-0.5");
  compute();
  EXPECT_EQ(status(), "第3层岩石嵌岩深度<0");
  EXPECT_EQ(grid(col::kQsir, 1), "");

  // Typed resistances: empty cells are zero lengths and resistances.
  cell(col::kLr, 3, "0.5");
  choose(f.cbb_chezhuduanzhuquzhi, 0);
  EXPECT_EQ(status(), "提示：指定的值需自行确定其合理性");
  compute();
  EXPECT_EQ(f.edt_ra.text(), "1257");  // layer 1 side 800 kPa · π m² / 2, no tip
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Magenta);
  EXPECT_EQ(grid(col::kHardness, 2), "-");
  EXPECT_EQ(grid(col::kQu, 1), "");
  EXPECT_EQ(grid(col::kQu, 3), grid(col::kSumQsir, 3));
  cell(col::kTypedQsir, 2, "-1");
  compute();
  EXPECT_EQ(status(), "第2层岩石侧阻qsrk<0");
}

TEST_F(Gbkc1Test, BeyondCodeBasesAndTheVerdictColours) {
  // Unlock the basis chooser with a double click on its label.
  f.dispatch([&] { f.lb_chazhiyiju.dblClick(); });
  EXPECT_TRUE(f.cbb_chazhiyiju.enabled());
  choose(f.cbb_chazhiyiju, 2);
  EXPECT_EQ(f.lb_chazhiyiju.fontColor(), colors::Red);
  EXPECT_EQ(shownColumns(), Columns({col::kLayer, col::kLr, col::kWeathering, col::kKv}));
  cell(col::kKv, 1, "0.20");
  compute();
  EXPECT_EQ(grid(col::kQprDerived, 1), "6428.57142857143");
  EXPECT_EQ(grid(col::kNote, 1), "中风化，岩体破碎");
  EXPECT_EQ(grid(col::kHardness, 1), "软岩");
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Red);
  EXPECT_EQ(f.values().judgement.text(), std::string("超规"));
  cell(col::kKv, 1, "1.2");
  compute();
  EXPECT_EQ(status(), "第1层岩体完整性指数有错");

  // Back to frk, larger of both: a typed value equal to the derived one wins and is counted.
  choose(f.cbb_chazhiyiju, 0);
  choose(f.cbb_chezhuduanzhuquzhi, 2);
  cell(col::kTypedQsir, 1, "0");
  cell(col::kFrk, 1, "15");
  compute();
  EXPECT_EQ(grid(col::kQprUsed, 1), "9000");
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Magenta);
  EXPECT_EQ(f.values().beyondCodeCount, 1);
  EXPECT_EQ(f.values().judgement.text(), std::string("超规"));
  cell(col::kTypedQpr, 1, "8999");
  compute();
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Green);
  // Typed values are checked in this mode as well.
  cell(col::kTypedQpr, 1, "-1");
  compute();
  EXPECT_EQ(status(), "第1层岩石端阻qpk<0");
}

TEST_F(Gbkc1Test, HardRockAndTheEndResistanceFactor) {
  cell(col::kFrk, 1, "80");
  compute();
  EXPECT_EQ(status(), "坚硬岩按较硬岩上限取值");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(grid(col::kQprDerived, 1), "32000");
  EXPECT_EQ(f.edt_ra.fontColor(), colors::Green);

  tick(true);
  EXPECT_TRUE(f.cbe_duanzhuxishu.enabled());
  compute();
  EXPECT_EQ(status(), "坚硬岩按较硬岩上限取值");
  EXPECT_EQ(grid(col::kQprDerived, 1), "35200");
  EXPECT_EQ(grid(col::kQsirDerived, 1), "2000");

  type(f.cbe_duanzhuxishu, "1.3");
  EXPECT_EQ(status(), "提示：极限端阻力调整系数规范建议1.1~1.2");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  compute();
  EXPECT_EQ(status(), "提示：极限端阻力调整系数规范建议1.1~1.2");
  EXPECT_EQ(grid(col::kQprDerived, 1), "41600");

  // The change handler refuses without touching the optimisation page; the calculation aborts.
  f.lb_YHxingxi.setText("");
  type(f.cbe_duanzhuxishu, "-1");
  EXPECT_EQ(status(), "极限端阻力调整系数有错");
  EXPECT_EQ(f.cbe_duanzhuxishu.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "");
  compute();
  EXPECT_EQ(status(), "极限端阻力调整系数有错");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.edt_ra.text(), "");
}

TEST_F(Gbkc1Test, ZeroLengthsAndZeroCapacity) {
  cell(col::kLr, 1, "0");
  compute();
  EXPECT_EQ(vk::FormatFixed(f.values().qsr, 15, 2), "0.00");
  EXPECT_EQ(f.values().qu, f.values().qpr);
  EXPECT_EQ(grid(col::kShareText, 1), "0.00%");
  EXPECT_EQ(f.edt_percent.text(), "100%");

  // No capacity at all: no share, but an orderly calculation.
  choose(f.cbb_chezhuduanzhuquzhi, 0);
  cell(col::kTypedQpr, 1, "0");
  compute();
  EXPECT_EQ(f.edt_Quk.text(), "0");
  EXPECT_EQ(f.edt_percent.text(), "-");
  EXPECT_EQ(grid(col::kShareText, 1), "-");
  EXPECT_EQ(grid(col::kShareBar, 1), "-");
  for (const std::string& line : doc()) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
  }
}

TEST_F(Gbkc1Test, ColumnsBySourceBasisAndFold) {
  EXPECT_EQ(shownColumns(), Columns({0, 1, 5}));
  choose(f.cbb_chezhuduanzhuquzhi, 0);
  EXPECT_EQ(shownColumns(), Columns({0, 1, 6, 7}));
  EXPECT_FALSE(f.lb_chazhiyiju.enabled());
  EXPECT_FALSE(f.ckb_duanzhuxishu.enabled());
  click(f.cbt_kuozhanbiaoge);
  EXPECT_EQ(f.cbt_kuozhanbiaoge.text(), "折叠");
  EXPECT_EQ(shownColumns(), Columns({0, 1, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  // A double click on the label does nothing while it is disabled.
  f.dispatch([&] { f.lb_chazhiyiju.dblClick(); });
  EXPECT_FALSE(f.cbb_chazhiyiju.enabled());
  choose(f.cbb_chezhuduanzhuquzhi, 1);
  EXPECT_EQ(shownColumns(), Columns({0, 1, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_TRUE(f.lb_chazhiyiju.enabled());
  EXPECT_FALSE(f.cbb_chazhiyiju.enabled());
  f.dispatch([&] { f.lb_chazhiyiju.dblClick(); });
  EXPECT_TRUE(f.cbb_chazhiyiju.enabled());
  f.dispatch([&] { f.lb_chazhiyiju.dblClick(); });
  EXPECT_FALSE(f.cbb_chazhiyiju.enabled());
  click(f.cbt_kuozhanbiaoge);
  choose(f.cbb_chezhuduanzhuquzhi, 3);
  EXPECT_EQ(shownColumns(), Columns({0, 1, 5, 6, 7}));
  EXPECT_EQ(f.lb_chezhuduanzhuquzhi.fontColor(), colors::Magenta);
  f.dispatch([&] { f.lb_chazhiyiju.dblClick(); });
  choose(f.cbb_chazhiyiju, 1);
  EXPECT_EQ(shownColumns(), Columns({0, 1, 2, 3, 6, 7}));
  EXPECT_FALSE(f.StringGrid_KC1.column(col::kHardness).visible);
}

// The layer grid and the sheets after a few steps are the same whether or not
// anyone read the grid between them: what a calculation writes is there
// whenever the grid is read, and what came after it stays on top.
TEST(Gbkc1Grid, WhatTheGridShowsDoesNotDependOnWhenItIsRead) {
  using Step = std::function<void(TZKW_FRM_GBKC1&)>;
  const Step compute = [](TZKW_FRM_GBKC1& w) { w.cbt_compute.click(); };
  auto typed = [](int column, int layer, const char* text) -> Step {
    return [=](TZKW_FRM_GBKC1& w) {
      w.StringGrid_KC1.setCell(column, layer - 1, text);
      w.StringGrid_KC1.onCellEdited(column, layer - 1);
    };
  };
  auto layers = [](int n) -> Step { return [=](TZKW_FRM_GBKC1& w) { w.cbb_yanchengshu.setItemIndex(n - 1); }; };
  auto diameter = [](const char* d) -> Step { return [=](TZKW_FRM_GBKC1& w) { w.cbe_dd.setText(d); }; };
  const struct {
    const char* what;
    std::vector<Step> steps;
    int column, layer;
    const char* shown;  // one cell afterwards, to see which calculation it shows
  } cases[] = {
      {"two calculations",
       {compute, typed(col::kLr, 1, "2.00"), compute},
       col::kQsir, 1, "6702.06432765823"},  // the second, 2 m of frk 25
      {"a calculation, then one stopped at layer 2",
       {layers(2), typed(col::kLr, 2, "1.00"), typed(col::kFrk, 2, "30"), compute, typed(col::kLr, 1, "2.00"),
        typed(col::kFrk, 2, ""), compute},
       col::kQsir, 1, "6702.06432765823"},
      {"a calculation, then one stopped at layer 2 (its cells)",
       {layers(2), typed(col::kLr, 2, "1.00"), typed(col::kFrk, 2, "30"), compute, typed(col::kFrk, 2, ""), compute},
       col::kQsir, 2, ""},
      {"a calculation, a typed length, then a section check that stops before the layers",
       {compute, typed(col::kLr, 1, "2.00"), diameter("0"), compute},
       col::kQsir, 1, "3351.03216382911"},  // the first, 1 m
      {"a calculation, then fewer layers",
       {layers(3), typed(col::kLr, 2, "1.00"), typed(col::kFrk, 2, "30"), typed(col::kLr, 3, "1.00"),
        typed(col::kFrk, 3, "40"), compute, layers(2)},
       col::kSumQsir, 2, "7120.94334813687"},  // layers 1 and 2 of the three
  };
  auto after = [](const std::vector<Step>& steps, bool readBetween) {
    vk::test::FakePlatform platform;
    TZKW_FRM_GBKC1 w;
    std::vector<std::vector<std::string>> seen;
    auto read = [&] {
      seen.clear();
      for (int r = 0; r < w.StringGrid_KC1.rowCount(); ++r) seen.push_back(w.StringGrid_KC1.row(r));
    };
    for (const Step& step : steps) {
      w.dispatch([&] { step(w); });
      if (readBetween) read();
    }
    read();
    seen.push_back(w.meo_jisuanjieguo_Doc.lines());
    return seen;
  };
  for (const auto& c : cases) {
    const auto unread = after(c.steps, false);
    EXPECT_EQ(unread, after(c.steps, true)) << c.what;
    ASSERT_GT(unread.size(), static_cast<std::size_t>(c.layer)) << c.what;
    EXPECT_EQ(unread[static_cast<std::size_t>(c.layer - 1)][static_cast<std::size_t>(c.column)], c.shown) << c.what;
  }
}

}  // namespace
