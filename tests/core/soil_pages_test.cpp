// The two soil pages on a small window of their own: a diameter box, an input
// page and the pages configured as the JGJ 94-2008 window configures them,
// or as a window that keeps the side page's message from one computation to
// the next.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/common/controls/form.h"
#include "calc/common/inputs/soil_downdrag_page.h"
#include "calc/common/inputs/soil_pages.h"
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/inputs/soil_side_page.h"
#include "calc/common/numbers/number.h"

namespace {

using vk::SoilDowndragPage;
using vk::SoilSidePage;
namespace colors = vk::colors;

// The window hosts both pages; each gets a perimeter callback and a callback that counts
// invalidations.
class SoilWindow : public vk::Form {
 public:
  // The page options are positional. For the side page, the second entry decides whether the
  // message label is emptied at each computation; false keeps it.
  explicit SoilWindow(bool clearMessage = true)
      : Form("SoilWindow"),
        side(*this, MainFormLayer, {[this] { return perimeter(); }, clearMessage, {}, [this] { ++invalidated; }, {}}),
        downdrag(*this, MainFormLayer, {[this] { return perimeter(); }, [this] { ++invalidated; }, {}}) {}
  // Members are built in declaration order, not initializer order, so MainFormLayer, cbe_dd and
  // invalidated are declared above the pages that use them and are ready first.
  vk::Layout MainFormLayer{this, "MainFormLayer"};
  vk::Edit cbe_dd{this, "cbe_dd", "1000"};
  int invalidated = 0;
  SoilSidePage side;
  SoilDowndragPage downdrag;

 private:
  // Perimeter in metres from a diameter in millimetres: 1000 gives π·1000/1000 ≈ 3.14. An empty
  // diameter reads as 0.
  double perimeter() const { return M_PI * vk::InputToFloat(cbe_dd.text()) / 1000; }
};

// ---- side resistance page ----

class SoilSideTest : public ::testing::Test {
 protected:
  std::unique_ptr<SoilWindow> w = std::make_unique<SoilWindow>();
  SoilSidePage& p() { return w->side; }
  vk::Grid& grid() { return w->side.Grid1_Zhengmozhulijisuan; }
  void layers(int n) {
    // Item index n − 1 selects n layers.
    w->dispatch([&] { p().cbb_ZhengTuchengshu.setItemIndex(n - 1); });
  }
  // A user's edit of a layer cell, committed.
  void edit(int c, int r, const std::string& text) {
    // Writes the cell and then fires the edit handler inside dispatch, the way a committed user
    // edit arrives.
    w->dispatch([&] {
      grid().setCell(c, r, text);
      grid().onCellEdited(c, r);
    });
  }
  void compute() {
    w->dispatch([&] { p().cbt_ZmzlComputer.click(); });
  }
  std::string cell(int c, int r) { return grid().cell(c, r); }
};

TEST_F(SoilSideTest, DefaultLayer) {
  // The default single layer is 10 m thick with qsik 40. Computing gives π·10·40 = 1256.64 for
  // both the layer and the running sum, and a 100% share.
  EXPECT_EQ(grid().row(0), (std::vector<std::string>{"1", "10.000", "40.00", "", "", "", "", "", ""}));
  EXPECT_FALSE(p().Zhengmozhuli_FormLayer.visible());
  EXPECT_FALSE(p().cbt_zhengmozhuli.enabled());
  compute();
  EXPECT_EQ(cell(3, 0), "3.14");
  EXPECT_EQ(cell(4, 0), "1256.64");
  EXPECT_EQ(cell(5, 0), "1256.64");
  EXPECT_EQ(cell(6, 0), "100.00%");
  EXPECT_NEAR(vk::StrToFloat(cell(7, 0)), 100.0, 0.001);
  EXPECT_EQ(cell(8, 0), "");
  EXPECT_EQ(p().lb_Qsk.text(), "Qsk=1256.64kN");
  // A finished computation disables the compute button until an input changes.
  EXPECT_FALSE(p().cbt_ZmzlComputer.enabled());
  EXPECT_EQ(p().lastRunningSum(), 1256.64);
  EXPECT_EQ(p().lb_ZMZxinxi.text(), "");
}

TEST_F(SoilSideTest, ShareOfARoundedLayerOverTheUnroundedSum) {
  // π·0.001·4 ≈ 0.0126 rounds to "0.01". The share 0.01 / 0.012566 = 79.58% divides the rounded
  // layer value by the unrounded sum, so it is not 100%.
  edit(1, 0, "0.001");
  edit(2, 0, "4");
  compute();
  EXPECT_EQ(cell(4, 0), "0.01");
  EXPECT_EQ(cell(6, 0), "79.58%");
  EXPECT_EQ(p().lb_Qsk.text(), "Qsk=0.01kN");
}

TEST_F(SoilSideTest, ShareIsADashWhenTheSumIsZero) {
  // A diameter of 0 makes the perimeter and the sum 0; the share then shows "-" instead of
  // dividing by zero.
  w->cbe_dd.setText("");  // an empty diameter reads as 0
  compute();
  EXPECT_EQ(cell(3, 0), "0.00");
  EXPECT_EQ(cell(6, 0), "-");
  EXPECT_EQ(cell(7, 0), "0");
  EXPECT_EQ(p().lb_Qsk.text(), "Qsk=0.00kN");
}

TEST_F(SoilSideTest, RunningSumAndSharesOverSeveralLayers) {
  layers(3);
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(0, 2), "3");
  const char* cells[3][2] = {{"2", "10"}, {"3", "20"}, {"", ""}};
  for (int r = 0; r < 3; ++r) {
    edit(1, r, cells[r][0]);
    edit(2, r, cells[r][1]);
  }
  // Rows 1 and 2 give π·2·10 and π·3·20; the empty third row adds 0, so shares are 62.83/251.33 =
  // 25% and 188.50/251.33 = 75%.
  compute();
  // π·20 and π·60: 62.83 and 188.50, empty and non-numeric cells count 0.
  EXPECT_EQ(cell(4, 0), "62.83");
  EXPECT_EQ(cell(5, 1), "251.33");
  EXPECT_EQ(cell(4, 2), "0.00");
  EXPECT_EQ(cell(5, 2), "251.33");
  EXPECT_EQ(cell(6, 0), "25.00%");
  EXPECT_EQ(cell(6, 1), "75.00%");
  EXPECT_EQ(cell(6, 2), "0.00%");
  EXPECT_EQ(p().lastRunningSum(), 251.33);
  // Lowering the count drops rows, so the next sum covers only layer 1.
  layers(1);
  EXPECT_EQ(grid().rowCount(), 1);
  compute();
  EXPECT_EQ(p().lastRunningSum(), 62.83);
}

struct NegativeCase {
  const char* what;
  std::vector<std::array<const char*, 2>> layers;  // li, qsik
  const char* message;
  const char* sum;
};

class SoilSideNegativeTest : public ::testing::TestWithParam<NegativeCase> {};

// Cells are set directly without edit events; the click still reads them. A bad layer adds nothing
// to the running sum, and the message names the last bad layer found.
TEST_P(SoilSideNegativeTest, ReportsTheLastBadLayerAndGoesOn) {
  const auto& c = GetParam();
  SoilWindow w;
  auto& g = w.side.Grid1_Zhengmozhulijisuan;
  w.side.cbb_ZhengTuchengshu.setItemIndex(static_cast<int>(c.layers.size()) - 1);
  for (size_t i = 0; i < c.layers.size(); ++i) {
    g.setCell(1, static_cast<int>(i), c.layers[i][0]);
    g.setCell(2, static_cast<int>(i), c.layers[i][1]);
  }
  w.dispatch([&] { w.side.cbt_ZmzlComputer.click(); });
  EXPECT_EQ(w.side.lb_ZMZxinxi.text(), c.message);
  EXPECT_EQ(w.side.lb_ZMZxinxi.fontColor(), colors::Red);
  EXPECT_EQ(g.cell(5, g.rowCount() - 1), c.sum);
  // The typed cells stay as typed.
  for (size_t i = 0; i < c.layers.size(); ++i) EXPECT_EQ(g.cell(1, static_cast<int>(i)), c.layers[i][0]);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SoilSideNegativeTest,
    ::testing::Values(
        // π·10·10 = 314.16 per sound layer.
        NegativeCase{"thickness", {{"10", "10"}, {"-2", "10"}}, "第2层土厚度错", "314.16"},
        NegativeCase{"resistance", {{"10", "-10"}, {"10", "10"}}, "第1层土侧阻力错", "314.16"},
        NegativeCase{"lastWins", {{"10", "-1"}, {"10", "10"}, {"-1", "10"}}, "第3层土厚度错", "314.16"},
        NegativeCase{"bothInOneLayer", {{"-1", "-1"}}, "第1层土侧阻力错", "0.00"},
        // A large negative value lowers nothing: the sound layers' sum stands.
        NegativeCase{"neverLowersTheSum", {{"10", "10"}, {"-1e6", "10"}, {"10", "-1e6"}}, "第3层土侧阻力错",
                     "314.16"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SoilSideTest, MessageLabelStartsEmptyOnEachComputationUnlessKept) {
  edit(1, 0, "-1");
  compute();
  EXPECT_EQ(p().lb_ZMZxinxi.text(), "第1层土厚度错");
  edit(1, 0, "1");
  compute();
  EXPECT_EQ(p().lb_ZMZxinxi.text(), "");

  // With clearMessage false, a sound second computation leaves the first one's message in place.
  // The click handler is called directly, without dispatch.
  SoilWindow keeping(false);
  keeping.side.Grid1_Zhengmozhulijisuan.setCell(1, 0, "-1");
  keeping.side.cbt_ZmzlComputerClick();
  keeping.side.Grid1_Zhengmozhulijisuan.setCell(1, 0, "1");
  keeping.side.cbt_ZmzlComputerClick();
  EXPECT_EQ(keeping.side.lb_ZMZxinxi.text(), "第1层土厚度错");
}

TEST_F(SoilSideTest, InputChangesInvalidateTheResult) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool invalidates;
  };
  const std::vector<Case> cases = {
      {"layerCount", [&] { p().cbb_ZhengTuchengshu.setItemIndex(1); }, true},
      {"thickness", [&] { grid().onCellEdited(1, 0); }, true},
      {"qsik", [&] { grid().onCellEdited(2, 0); }, true},
      {"layerNumber", [&] { grid().onCellEdited(0, 0); }, false},
      {"result", [&] { grid().onCellEdited(5, 0); }, false},
      {"diameter", [&] { p().perimeterChanged(); }, true},
  };
  // Each case computes, applies one change and checks that only input changes empty lb_Qsk and
  // re-enable the button. It then sets the count back to one layer so the next case starts the
  // same.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    compute();
    ASSERT_FALSE(p().cbt_ZmzlComputer.enabled());
    const std::string sum = cell(5, 0);
    w->dispatch(c.change);
    EXPECT_EQ(p().lb_Qsk.text().empty(), c.invalidates);
    EXPECT_EQ(p().cbt_ZmzlComputer.enabled(), c.invalidates);
    EXPECT_EQ(cell(5, 0), sum);  // computed cells keep their values
    w->dispatch([&] { p().cbb_ZhengTuchengshu.setItemIndex(0); });
  }
}

TEST_F(SoilSideTest, OnlyTheInputColumnsAreEditable) {
  // Only the thickness and qsik columns (1 and 2) accept edits.
  for (int c = 0; c < SoilSidePage::kColumnCount; ++c) EXPECT_EQ(grid().cellEditable(c, 0), c == 1 || c == 2) << c;
}

TEST_F(SoilSideTest, TickBoxPageButtonAndReturn) {
  // Ticking enables the page button and invalidates once. Opening the page swaps the visible layer
  // without computing, and returning or unticking invalidates again.
  w->dispatch([&] { p().ckb_zhengmozhuli.setChecked(true); });
  EXPECT_TRUE(p().cbt_zhengmozhuli.enabled());
  EXPECT_EQ(w->invalidated, 1);
  w->dispatch([&] { p().cbt_zhengmozhuli.click(); });
  EXPECT_FALSE(w->MainFormLayer.visible());
  EXPECT_TRUE(p().Zhengmozhuli_FormLayer.visible());
  EXPECT_EQ(p().lb_Qsk.text(), "");  // opening computes nothing
  w->dispatch([&] { p().cbt_Zmzlfanhui.click(); });
  EXPECT_TRUE(w->MainFormLayer.visible());
  EXPECT_FALSE(p().Zhengmozhuli_FormLayer.visible());
  EXPECT_EQ(w->invalidated, 2);  // leaving always invalidates
  w->dispatch([&] { p().ckb_zhengmozhuli.setChecked(false); });
  EXPECT_FALSE(p().cbt_zhengmozhuli.enabled());
  EXPECT_EQ(w->invalidated, 3);
}

TEST_F(SoilSideTest, ExpandAndFold) {
  auto visible = [&] {
    std::vector<bool> v;
    for (int c = 0; c < grid().columnCount(); ++c) v.push_back(grid().column(c).visible);
    return v;
  };
  // Folded shows only columns 0–2. Expanding shows all 9 and sets the button to "折叠"; folding back
  // restores "展开" and keeps the computed values.
  const std::vector<bool> folded = {true, true, true, false, false, false, false, false, false};
  EXPECT_EQ(visible(), folded);
  compute();
  w->dispatch([&] { p().cbt_ZhengZhankai.click(); });
  EXPECT_EQ(visible(), std::vector<bool>(9, true));
  EXPECT_EQ(p().cbt_ZhengZhankai.text(), "折叠");
  w->dispatch([&] { p().cbt_ZhengZhankai.click(); });
  EXPECT_EQ(visible(), folded);
  EXPECT_EQ(p().cbt_ZhengZhankai.text(), "展开");
  EXPECT_EQ(cell(5, 0), "1256.64");
}

// ---- negative skin friction page ----

class SoilDowndragTest : public ::testing::Test {
 protected:
  std::unique_ptr<SoilWindow> w = std::make_unique<SoilWindow>();
  SoilDowndragPage& p() { return w->downdrag; }
  vk::Grid& grid() { return w->downdrag.Grid1_Fumozhulijisuan; }
  void layers(const std::vector<std::array<const char*, 4>>& rows) {
    // The layer count is set first so the grid has the rows. The four values go into columns 2–5
    // directly, without edit events.
    p().cbb_Tuchengshu.setItemIndex(static_cast<int>(rows.size()) - 1);
    for (size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 4; ++c) grid().setCell(2 + c, static_cast<int>(r), rows[r][static_cast<size_t>(c)]);
  }
  void inputs(const char* load, const char* ground, const char* top) {
    p().cbe_Junbuhezai.setText(load);
    p().edt_Dimianbiaogao.setText(ground);
    p().edt_Zhuangdingbiaogao.setText(top);
  }
  void compute() {
    w->dispatch([&] { p().cbt_FmzlComputer.click(); });
  }
  std::string cell(int c, int r = 0) { return grid().cell(c, r); }
};

TEST_F(SoilDowndragTest, DefaultLayerTrace) {
  EXPECT_EQ(grid().row(0)[1], "新近填土");
  EXPECT_FALSE(grid().column(1).visible);
  compute();
  // The default layer is −10 / 17 / 0.3 / 25 with perimeter 3.14. Column 25 holds the running sum
  // 604.23, which also becomes the page total and the Qgn label.
  const std::vector<std::string> expected = {"1",      "新近填土", "-10.000", "17.00",  "0.30",   "25.00",  "3.14",
                                             "9.70",   "10.00",    "164.90",  "174.90", "92.45",  "9.10",   "20.20",
                                             "154.70", "174.90",   "97.55",   "6.06",   "52.47",  "6.06",   "25.00",
                                             "25.00",  "4.31",     "21.14",   "604.23", "604.23", "100.00%"};
  const auto row = grid().row(0);
  for (size_t c = 0; c < expected.size(); ++c) EXPECT_EQ(row[c], expected[c]) << "column " << c;
  EXPECT_NEAR(vk::StrToFloat(row[27]), 100.0, 0.01);
  EXPECT_EQ(row[28], "梯形+矩形");
  EXPECT_EQ(row[29], "本层有桩");
  EXPECT_EQ(p().lb_FQgn.text(), "Qgn=604.23kN");
  EXPECT_EQ(p().total(), 604.23);
  EXPECT_FALSE(p().cbt_FmzlComputer.enabled());
  EXPECT_EQ(p().lb_FMZxinxi.text(), "");
  EXPECT_EQ(p().cbe_Junbuhezai.fontColor(), colors::Black);
}

struct ShapeCase {
  const char* what;
  const char* load;
  const char* ground;
  const char* top;
  std::array<const char*, 4> layer;  // Ei, γ, ξn, qsik
  const char* shape;
  const char* qgin;
  const char* qmaxAt;
};

class SoilDowndragShapeTest : public SoilDowndragTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SoilDowndragShapeTest, NamesTheDistribution) {
  const auto& c = GetParam();
  inputs(c.load, c.ground, c.top);
  layers({c.layer});
  compute();
  // Column 28 names the distribution, 24 holds the layer's Qgin and 22 the depth of the maximum.
  // None of these inputs raises a message.
  EXPECT_EQ(cell(28), c.shape);
  EXPECT_EQ(cell(24), c.qgin);
  EXPECT_EQ(cell(22), c.qmaxAt);
  EXPECT_EQ(p().lb_FMZxinxi.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SoilDowndragShapeTest,
    ::testing::Values(
        // qsik at or below qsin at the top: qsik over the whole length 9.1 m.
        ShapeCase{"rectangle", "10", "-0.3", "-0.9", {"-10", "17", "0.3", "5"}, "矩形", "142.94", "0.00"},
        ShapeCase{"rectangleZero", "10", "-0.3", "-0.9", {"-10", "17", "0.3", "0"}, "矩形", "0.00", "0.00"},
        // qsik above qsin at the bottom: the maximum lies at the foot of the length.
        ShapeCase{"trapezoid", "10", "-0.3", "-0.9", {"-10", "17", "0.3", "60"}, "梯形", "836.64", "9.10"},
        ShapeCase{"triangleNoFriction", "10", "-0.3", "-0.9", {"-10", "17", "0", "25"}, "三角形", "0.00", "9.10"},
        // Pile top above the ground and no load: qsin grows from 0.
        ShapeCase{"triangleCapped", "0", "0", "0.5", {"-10", "10", "0.5", "25"}, "三角形+矩形", "589.05", "5.00"},
        // qsik reached exactly at the foot: the capped length is 0.
        ShapeCase{"trapezoidToTheFoot", "10", "0", "0", {"-2", "10", "0.5", "15"}, "梯形", "62.83", "2.00"},
        ShapeCase{"triangleToTheFoot", "0", "0", "1", {"-2", "10", "0.5", "10"}, "三角形", "31.42", "2.00"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SoilDowndragTest, LayersAboveThePileTopCarryNoLoad) {
  // The pile top at −3 lies below the first two layer bottoms (−1, −2). Those layers show "本层无桩",
  // zeros and dashes; the pile runs 3 m through layer 3 and 2 m through layer 4.
  inputs("0", "0", "-3");
  layers({{"-1", "18", "0.3", "20"}, {"-2", "18", "0.3", "20"}, {"-6", "18", "0.3", "20"}, {"-8", "18", "0.3", "20"}});
  compute();
  for (int r : {0, 1}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(29, r), "本层无桩");
    EXPECT_EQ(cell(12, r), "0.00");
    for (int c = 13; c <= 23; ++c) EXPECT_EQ(cell(c, r), "-") << c;
    EXPECT_EQ(cell(24, r), "0.00");
    EXPECT_EQ(cell(25, r), "0.00");
    EXPECT_EQ(cell(26, r), "0.00%");
    EXPECT_EQ(cell(28, r), "-");
  }
  // The pile begins 1 m below the top of layer 3 and runs through layer 4.
  EXPECT_EQ(cell(29, 2), "本层有桩");
  EXPECT_EQ(cell(12, 2), "3.00");
  EXPECT_EQ(cell(13, 2), "54.00");  // 36 above layer 3 plus 18·1
  EXPECT_EQ(cell(29, 3), "");
  EXPECT_EQ(cell(12, 3), "2.00");
  EXPECT_EQ(cell(13, 3), "108.00");
  // Layers 3 and 4 share the load.
  const double q3 = vk::StrToFloat(cell(24, 2)), q4 = vk::StrToFloat(cell(24, 3));
  // The running sum of the last layer equals q3 + q4 formatted, and the page total reads that same
  // cell.
  EXPECT_EQ(cell(25, 3), vk::FormatFixed(q3 + q4, 15, 2));
  EXPECT_EQ(p().total(), vk::StrToFloat(cell(25, 3)));
}

TEST_F(SoilDowndragTest, NoPileInAnyLayer) {
  // A pile top at −20 lies below every layer, so every share is "-" and the total is 0.
  inputs("10", "0", "-20");
  layers({{"-5", "18", "0.3", "20"}, {"-10", "18", "0.3", "20"}});
  compute();
  EXPECT_EQ(cell(26, 0), "-");
  EXPECT_EQ(cell(26, 1), "-");
  EXPECT_EQ(cell(27, 1), "0");
  EXPECT_EQ(p().lb_FQgn.text(), "Qgn=0.00kN");
  EXPECT_EQ(p().total(), 0);
}

struct MessageCase {
  const char* what;
  const char* load;
  std::array<const char*, 4> layer2;  // the second of two layers; the first is sound
  const char* message;
  int column;  // a cell showing the value used
  const char* used;
};

class SoilDowndragMessageTest : public SoilDowndragTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(SoilDowndragMessageTest, ReplacesAndReports) {
  const auto& c = GetParam();
  // Layer 1 is always sound. Column 8 is read on row 0 (the load case); the other columns are read
  // on row 1. The load box turns red only for the negative load.
  inputs(c.load, "0", "0");
  layers({{"-2", "10", "0.3", "20"}, c.layer2});
  compute();
  EXPECT_EQ(p().lb_FMZxinxi.text(), c.message);
  EXPECT_EQ(p().lb_FMZxinxi.fontColor(), colors::Red);
  EXPECT_EQ(cell(c.column, c.column == 8 ? 0 : 1), c.used);
  EXPECT_EQ(p().cbe_Junbuhezai.fontColor(), std::string(c.load) == "-5" ? colors::Red : colors::Black);
  // The typed cells stay as typed.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cell(2 + k, 1), c.layer2[static_cast<size_t>(k)]);
  EXPECT_FALSE(p().lb_FQgn.text().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SoilDowndragMessageTest,
    ::testing::Values(
        MessageCase{"load", "-5", {"-4", "10", "0.3", "20"}, "地面大面积荷载p<0,取0计算", 8, "0.00"},
        MessageCase{"elevation", "10", {"-1", "10", "0.3", "20"}, "第2层层底标高高于上一层底标高", 29, "本层无桩"},
        MessageCase{"unitWeight", "10", {"-4", "-10", "0.3", "20"}, "第2层土重度小于0,取0计算", 9, "0.00"},
        MessageCase{"negativeXi", "10", {"-4", "10", "-0.3", "20"}, "第2层土负摩阻力系数小于0,取0计算", 17, "0.00"},
        // Above 1 the coefficient is only questioned: 1.2 · 30 is used.
        MessageCase{"largeXi", "10", {"-4", "10", "1.2", "50"}, "请注意第2层土负摩阻力系数的合理性", 17, "36.00"},
        MessageCase{"qsik", "10", {"-4", "10", "0.3", "-20"}, "第2层土侧阻力值小于0,取0计算", 20, "0.00"},
        // The last message of the computation stays.
        MessageCase{"lastWins", "-5", {"-4", "-10", "-0.3", "20"}, "第2层土负摩阻力系数小于0,取0计算", 9, "0.00"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SoilDowndragTest, NextComputationStartsWithAnEmptyBlackLabel) {
  // The negative load turns the label red. The next computation starts it empty and black, and the
  // load box goes back to black.
  inputs("-5", "-0.3", "-0.9");
  compute();
  ASSERT_EQ(p().lb_FMZxinxi.fontColor(), colors::Red);
  w->dispatch([&] { p().cbe_Junbuhezai.setText("5"); });
  compute();
  EXPECT_EQ(p().lb_FMZxinxi.text(), "");
  EXPECT_EQ(p().lb_FMZxinxi.fontColor(), colors::Black);
  EXPECT_EQ(p().cbe_Junbuhezai.fontColor(), colors::Black);
}

// A last layer that counts as without pile holds 0.00 in its running-sum
// cell; the page total still covers the layers above.
TEST_F(SoilDowndragTest, TotalCoversAllLayersWhenTheLastHasNoPile) {
  // The second bottom, −8, lies above −10, so that layer holds 0.00, while the total still covers
  // layer 1's 604.23.
  layers({{"-10", "17", "0.3", "25"}, {"-8", "17", "0.3", "25"}});
  compute();
  EXPECT_EQ(cell(25, 1), "0.00");
  EXPECT_EQ(p().lb_FQgn.text(), "Qgn=604.23kN");
  EXPECT_EQ(p().total(), 604.23);
}

TEST_F(SoilDowndragTest, InputChangesInvalidateTheResult) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool invalidates;
  };
  const std::vector<Case> cases = {
      {"load", [&] { p().cbe_Junbuhezai.setText("20.00"); }, true},
      {"ground", [&] { p().edt_Dimianbiaogao.setText("-0.2"); }, true},
      {"pileTop", [&] { p().edt_Zhuangdingbiaogao.setText("-1"); }, true},
      {"layerCount", [&] { p().cbb_Tuchengshu.setItemIndex(2); }, true},
      {"bottom", [&] { grid().onCellEdited(2, 0); }, true},
      {"qsik", [&] { grid().onCellEdited(5, 0); }, true},
      {"computed", [&] { grid().onCellEdited(6, 0); }, false},
      {"diameter", [&] { p().perimeterChanged(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    compute();
    ASSERT_FALSE(p().cbt_FmzlComputer.enabled());
    w->dispatch(c.change);
    EXPECT_EQ(p().lb_FQgn.text().empty(), c.invalidates);
    EXPECT_EQ(p().cbt_FmzlComputer.enabled(), c.invalidates);
  }
  // Only the input columns 2–5 accept edits.
  for (int c = 0; c < SoilDowndragPage::kColumnCount; ++c) EXPECT_EQ(grid().cellEditable(c, 0), c >= 2 && c <= 5) << c;
}

TEST_F(SoilDowndragTest, ExpandAndFoldKeepTheNameColumnHidden) {
  auto shown = [&] {
    int n = 0;
    for (int c = 0; c < grid().columnCount(); ++c) n += grid().column(c).visible ? 1 : 0;
    return n;
  };
  // Folded shows 5 columns. Expanded shows 29 of them, because column 1, the layer name, stays
  // hidden in both views.
  EXPECT_EQ(shown(), 5);
  w->dispatch([&] { p().cbt_fmzlzhankai.click(); });
  EXPECT_EQ(shown(), 29);
  EXPECT_FALSE(grid().column(1).visible);
  w->dispatch([&] { p().cbt_fmzlzhankai.click(); });
  EXPECT_EQ(shown(), 5);
  EXPECT_TRUE(grid().column(2).visible);
  EXPECT_FALSE(grid().column(6).visible);
}

// The window's calculation computes a page whatever its "计算" says: a
// compute with nothing changed shows what the last one showed; a layer count
// lowered and raised again empties the rows it drops, so the next compute
// fills them anew.
TEST_F(SoilDowndragTest, ComputingAgainShowsTheSameResult) {
  inputs("-5", "-0.300", "-0.900");
  layers({{"-10.000", "17.00", "0.30", "25.00"}, {"", "", "", ""}});
  compute();
  const auto first = std::vector<std::vector<std::string>>{grid().row(0), grid().row(1)};
  const std::string message = p().lb_FMZxinxi.text();
  EXPECT_EQ(message, "第2层层底标高高于上一层底标高");
  // The label is overwritten and the handler is called directly, which computes even though the
  // button is disabled. The label comes back from row 0's column 25.
  w->dispatch([&] { p().lb_FQgn.setText("x"); });
  w->dispatch([&] { p().cbt_FmzlComputerClick(); });
  EXPECT_EQ((std::vector<std::vector<std::string>>{grid().row(0), grid().row(1)}), first);
  EXPECT_EQ(p().lb_FMZxinxi.text(), message);
  EXPECT_EQ(p().lb_FMZxinxi.fontColor(), colors::Red);
  EXPECT_EQ(p().cbe_Junbuhezai.fontColor(), colors::Red);
  EXPECT_EQ(p().lb_FQgn.text(), "Qgn=" + first[0][25] + "kN");

  // Dropping to one layer and back empties row 1's computed cells, so the next compute fills them
  // again.
  w->dispatch([&] { p().cbb_Tuchengshu.setItemIndex(0); });
  w->dispatch([&] { p().cbb_Tuchengshu.setItemIndex(1); });
  ASSERT_EQ(cell(7, 1), "");
  w->dispatch([&] { p().cbt_FmzlComputerClick(); });
  EXPECT_EQ(grid().row(1), first[1]);
}

// What the page computes as 0 the sheets and the appendix print as that 0,
// every other input as typed; a cell typed again prints anew.
TEST_F(SoilDowndragTest, SheetsAndAppendixPrintTheInputsComputedWith) {
  w->dispatch([&] { p().ckb_fumozhuli.setChecked(true); });
  // The negative load, γ −10 and ξn −0.3 print as 0.00. " 18 " prints trimmed, and "-0" qsik
  // prints as typed because it is not below 0.
  inputs("-0.001", "0", "0");
  layers({{"-4", "-10", "0.3", "20"}, {"-8", " 18 ", "-0.3", "-0"}});
  // The load line and the layer rows of the sheet, the load row and the
  // layer rows of the appendix.
  auto printed = [&] {
    // The sheet comes from calculate() and the appendix from a snapshot of both pages; only the
    // load line and the layer rows are compared.
    const std::vector<std::string> sheet = vk::soil_sheet::DowndragInputs(p().calculate());
    const std::vector<std::string> appendix =
        vk::soil_sheet::AppendixLines(vk::soil_sheet::TakeSnapshot(p(), w->side));
    return std::vector<std::string>{sheet[1], sheet[9], sheet[10], appendix[7], appendix[12], appendix[13]};
  };
  EXPECT_EQ(printed(), (std::vector<std::string>{
                           "      地面大面积荷载p:                   0.00 kPa",
                           "       1        -4     0.00      0.3         20 ",
                           "       2        -8      18      0.00         -0 ",
                           "*          2       0.000       0.000              0.00          *",
                           "*          1           -4       0.00        0.3           20    *",
                           "*          2           -8        18        0.00           -0    *",
                       }));
  // The page keeps what was typed.
  EXPECT_EQ(cell(3, 0), "-10");
  EXPECT_EQ(cell(4, 1), "-0.3");
  EXPECT_EQ(p().cbe_Junbuhezai.text(), "-0.001");

  w->dispatch([&] {
    // Retyping γ as 17 and committing the edit makes both printouts show 17.
    grid().setCell(3, 0, "17");
    grid().onCellEdited(3, 0);
  });
  const std::vector<std::string> again = printed();
  EXPECT_EQ(again[1], "       1        -4       17      0.3         20 ");
  EXPECT_EQ(again[4], "*          1           -4         17        0.3           20    *");
}

TEST_F(SoilSideTest, ComputingAgainShowsTheSameResult) {
  layers(2);
  edit(1, 1, "2");
  edit(2, 1, "-10");
  compute();
  const std::string total = p().lb_Qsk.text();
  EXPECT_EQ(p().lb_ZMZxinxi.text(), "第2层土侧阻力错");
  // The message label is cleared by hand; recomputing restores both the message and the same
  // total.
  w->dispatch([&] { p().lb_ZMZxinxi.setText({}); });
  w->dispatch([&] { p().cbt_ZmzlComputerClick(); });
  EXPECT_EQ(p().lb_ZMZxinxi.text(), "第2层土侧阻力错");
  EXPECT_EQ(p().lb_Qsk.text(), total);
  // A cell written without an edit event still counts.
  grid().setCell(2, 1, "10");
  w->dispatch([&] { p().cbt_ZmzlComputerClick(); });
  EXPECT_EQ(cell(4, 1), "62.83");
  EXPECT_EQ(p().lb_ZMZxinxi.text(), "");
}

}  // namespace
