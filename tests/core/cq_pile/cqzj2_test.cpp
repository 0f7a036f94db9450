// The Chongqing soil friction calculator driven through its controls as a
// user would: tick the soil switches, fill the soil pages, choose the
// section, press "计算", read the fields, the colours, the status label, the
// soil pages and the sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/cq_pile/cqzj2.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_CQZJ2;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_CQZJ2", {{
    {"Grid1_Zhengmozhulijisuan", 1, 0, "第1层土厚度错", {"ckb_zhengmozhuli"}},
    {"Grid1_Zhengmozhulijisuan", 2, 0, "第1层土侧阻力错", {"ckb_zhengmozhuli"}},
    {"Grid1_Fumozhulijisuan", 2, 0, "第1层层底标高数据有错", {"ckb_fumozhuli"}},
    {"Grid1_Fumozhulijisuan", 3, 0, "第1层土重度数据有错", {"ckb_fumozhuli"}},
    {"Grid1_Fumozhulijisuan", 4, 0, "第1层土负摩阻力系数数据有错", {"ckb_fumozhuli"}},
    {"Grid1_Fumozhulijisuan", 5, 0, "第1层土侧阻力值数据有错", {"ckb_fumozhuli"}},
}}};

class Cqzj2Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_CQZJ2> {
 public:
  vk::Grid& sideGrid = f.side.Grid1_Zhengmozhulijisuan;
  vk::Grid& dragGrid = f.downdrag.Grid1_Fumozhulijisuan;

  // Section item 0 circle d 1000, 1 ellipse d 1000 c 500, 2 square 1000.
  void section(int item) {
    choose(f.cbb_jmlx, item);
    if (item == 2) type(f.cbe_tyzd, "1000");
  }
  // One downdrag layer with a load p on its top, Eg = Ep = 0: the pile runs
  // along the whole layer and qsin never falls below qsik.
  void constantDowndrag(const char* qsik) {
    type(f.downdrag.cbe_Junbuhezai, "1000");
    type(f.downdrag.edt_Dimianbiaogao, "0");
    type(f.downdrag.edt_Zhuangdingbiaogao, "0");
    for (auto [c, text] : {std::pair{2, "-10"}, {3, "0"}, {4, "1"}, {5, qsik}}) edit(dragGrid, c, 0, text);
  }
  std::vector<std::string> outputs() {
    std::vector<std::string> out;
    for (vk::Edit* e : f.resultFields()) out.push_back(e->text());
    return out;
  }
};

TEST_F(Cqzj2Test, NewWindowAndBothSwitchesOff) {
  EXPECT_FALSE(f.downdrag.ckb_fumozhuli.checked());
  EXPECT_FALSE(f.side.ckb_zhengmozhuli.checked());
  EXPECT_FALSE(f.downdrag.cbt_fumozhuli.enabled());
  EXPECT_FALSE(f.side.cbt_zhengmozhuli.enabled());
  EXPECT_EQ(f.edt_Nkxianzhi.fontColor(), colors::OrangeRed);
  EXPECT_EQ(outputs(), (std::vector<std::string>{"", "", "", "", "", ""}));
  compute();
  // Ra as the socket resistance calculator computes it; Qgn 0, [Nk] = Ra, [N] = Rc.
  EXPECT_EQ(outputs(), (std::vector<std::string>{"0.8567", "8410", "7862", "0", "8410", "7862"}));
  EXPECT_EQ(f.edt_Nkxianzhi.fontColor(), colors::OrangeRed);
  EXPECT_EQ(f.edt_Nxianzhi.fontColor(), colors::OrangeRed);
  // The rock hardness word gives way to the load limit check.
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_TRUE(docHas("  2.4 桩侧土负摩阻力不考虑。"));
  EXPECT_TRUE(docHas("  2.5 桩侧土体侧阻力不考虑。"));
  EXPECT_TRUE(docHas("  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN"));
  EXPECT_TRUE(docHas("  4.7 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN"));
  EXPECT_TRUE(docHas("          0       8410      7862      正常   "));
}

// The perimeter of both pages follows the section type; the calculation
// runs the ticked pages itself and takes their totals.
struct SectionCase {
  int item;
  const char* mu;
  const char* qsk;
  const char* qgn;
};

class Cqzj2SectionTest : public Cqzj2Test, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(Cqzj2SectionTest, PagesComputeWithThePerimeterOfTheSection) {
  const SectionCase& c = GetParam();
  section(c.item);
  tick(f.side.ckb_zhengmozhuli, true);
  tick(f.downdrag.ckb_fumozhuli, true);
  compute();
  EXPECT_EQ(sideGrid.cell(3, 0), c.mu);
  EXPECT_EQ(dragGrid.cell(6, 0), c.mu);
  EXPECT_EQ(f.side.lb_Qsk.text(), std::string("Qsk=") + c.qsk + "kN");
  EXPECT_EQ(f.downdrag.lb_FQgn.text(), std::string("Qgn=") + c.qgn + "kN");
  EXPECT_FALSE(f.side.cbt_ZmzlComputer.enabled());
  EXPECT_FALSE(f.downdrag.cbt_FmzlComputer.enabled());
  EXPECT_EQ(f.values().result.qsk, vk::StrToFloat(c.qsk));
  EXPECT_EQ(f.soilValues().qgn, vk::StrToFloat(c.qgn));
}

INSTANTIATE_TEST_SUITE_P(Sections, Cqzj2SectionTest,
                         ::testing::Values(SectionCase{0, "3.14", "1256.64", "604.23"},
                                           SectionCase{1, "4.14", "1656.64", "796.56"},
                                           SectionCase{2, "4.00", "1600.00", "769.32"}));

TEST_F(Cqzj2Test, DefaultDowndragLayerTrace) {
  tick(f.downdrag.ckb_fumozhuli, true);
  compute();
  const std::vector<std::string> expected{
      "3.14", "9.70", "10.00", "164.90", "174.90", "92.45", "9.10",   "20.20",   "154.70", "174.90", "97.55",
      "6.06", "52.47", "6.06", "25.00",  "25.00",  "4.31",  "21.14",  "604.23",  "604.23", "100.00%"};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(dragGrid.cell(6 + static_cast<int>(i), 0), expected[i]) << i;
  EXPECT_EQ(dragGrid.cell(28, 0), "梯形+矩形");
  EXPECT_EQ(dragGrid.cell(29, 0), "本层有桩");
  // [Nk] = Min(Ra, 1.5Ra - Qgn) = Ra; [N] = Rc - 1.2Qgn.
  EXPECT_EQ(outputs(), (std::vector<std::string>{"0.8567", "8410", "7862", "604", "8410", "7137"}));
}

// A layer below 0 counts as 0 on the page, with its message there in red; a
// calculation that reads the page is refused with that message, shows no
// result and writes no sheet.
struct NegativeLayerCase {
  const char* what;
  int layers;
  int row, column;
  const char* typed;
  const char* message;
  const char* sum;  // the page's ∑Qsik of the last layer
};

class Cqzj2NegativeLayerTest : public Cqzj2Test, public ::testing::WithParamInterface<NegativeLayerCase> {};

TEST_P(Cqzj2NegativeLayerTest, CountsAsZeroAndRefusesTheCalculation) {
  const NegativeLayerCase& c = GetParam();
  tick(f.side.ckb_zhengmozhuli, true);
  choose(f.side.cbb_ZhengTuchengshu, c.layers - 1);
  for (int r = 1; r < c.layers; ++r) {
    edit(sideGrid, 1, r, "10");
    edit(sideGrid, 2, r, "40");
  }
  edit(sideGrid, c.column, c.row, c.typed);
  compute();
  EXPECT_EQ(sideGrid.cell(c.column, c.row), c.typed);
  EXPECT_EQ(sideGrid.cell(4, c.row), "0.00");
  EXPECT_EQ(sideGrid.cell(5, c.layers - 1), c.sum);
  EXPECT_EQ(f.side.lb_Qsk.text(), std::string("Qsk=") + c.sum + "kN");
  EXPECT_EQ(f.side.lb_ZMZxinxi.text(), c.message);
  EXPECT_EQ(f.side.lb_ZMZxinxi.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_shuoming.text(), c.message);
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_EQ(outputs(), (std::vector<std::string>{"", "", "", "", "", ""}));
  EXPECT_TRUE(doc().empty());
  EXPECT_EQ(f.pileCounter, 0);

  // Corrected, the same calculation goes through.
  edit(sideGrid, c.column, c.row, "10");
  compute();
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_EQ(f.side.lb_ZMZxinxi.text(), "");
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_NE(f.edt_ra.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Layers, Cqzj2NegativeLayerTest,
    ::testing::Values(
        // One layer alone: whatever its value below 0, the page's total is 0.
        NegativeLayerCase{"thickness", 1, 0, 1, "-1", "第1层土厚度错", "0.00"},
        NegativeLayerCase{"largeThickness", 1, 0, 1, "-5", "第1层土厚度错", "0.00"},
        NegativeLayerCase{"resistance", 1, 0, 2, "-40", "第1层土侧阻力错", "0.00"},
        // A layer below others: the sound ones are summed, π·10·40 each.
        NegativeLayerCase{"secondOfTwo", 2, 1, 1, "-2", "第2层土厚度错", "1256.64"},
        NegativeLayerCase{"firstOfThree", 3, 0, 2, "-0.01", "第1层土侧阻力错", "2513.27"}),
    [](const auto& param) { return std::string(param.param.what); });

// A negative qsik typed on the page also shows the input page's status label
// when the page's own "计算" finds it; that "计算" counts the layer as 0 and
// touches no result of the input page. A compute starts with an empty
// message line.
TEST_F(Cqzj2Test, ThePagesOwnComputeReportsANegativeLayerAndGoesOn) {
  tick(f.side.ckb_zhengmozhuli, true);
  edit(sideGrid, 2, 0, "-40");
  click(f.side.cbt_ZmzlComputer);
  EXPECT_EQ(f.side.lb_ZMZxinxi.text(), "第1层土侧阻力错");
  EXPECT_EQ(f.side.lb_Qsk.text(), "Qsk=0.00kN");
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_EQ(f.lb_shuoming.text(), "");
  edit(sideGrid, 2, 0, "40");
  click(f.side.cbt_ZmzlComputer);
  EXPECT_EQ(f.side.lb_ZMZxinxi.text(), "");
  EXPECT_EQ(f.side.lb_Qsk.text(), "Qsk=1256.64kN");
}

struct LimitCase {
  const char* what;
  const char* qsik;      // of the constant downdrag layer; empty: downdrag off
  const char* sideLi;    // a side layer's thickness; empty: side resistance off
  const char* verdict;
  const char* message;
  bool nkRed, nRed;
  const char* frk = "";  // the rock strength, where not as the window opens
};

class Cqzj2LimitTest : public Cqzj2Test, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Cqzj2LimitTest, LoadLimitColoursMessagesAndVerdict) {
  const LimitCase& c = GetParam();
  if (*c.qsik) {
    tick(f.downdrag.ckb_fumozhuli, true);
    constantDowndrag(c.qsik);
  }
  if (*c.sideLi) {
    tick(f.side.ckb_zhengmozhuli, true);
    edit(sideGrid, 1, 0, c.sideLi);
  }
  if (*c.frk) type(f.edt_frk, c.frk);
  compute();
  EXPECT_EQ(f.edt_Nkxianzhi.fontColor(), c.nkRed ? colors::Red : colors::OrangeRed);
  EXPECT_EQ(f.edt_Nxianzhi.fontColor(), c.nRed ? colors::Red : colors::OrangeRed);
  EXPECT_EQ(f.lb_shuoming.text(), c.message);
  if (*c.message) {
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  }
  EXPECT_STREQ(TZKW_FRM_CQZJ2::Verdict(f.soilValues().nk, f.soilValues().n), c.verdict);
  EXPECT_NE(doc()[doc().size() - 4].find(vk::PadCentre(c.verdict, 8)), std::string::npos) << doc()[doc().size() - 4];

  // A following calculation within the limits restores the colours.
  tick(f.downdrag.ckb_fumozhuli, false);
  tick(f.side.ckb_zhengmozhuli, false);
  compute();
  EXPECT_EQ(f.edt_Nkxianzhi.fontColor(), colors::OrangeRed);
  EXPECT_EQ(f.edt_Nxianzhi.fontColor(), colors::OrangeRed);
  EXPECT_EQ(f.lb_shuoming.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Cqzj2LimitTest,
    ::testing::Values(
        // π·10·222.817 = 7000.00: [Nk] = 1.5Ra − Qgn stays positive, [N] = Rc − 8400 does not.
        LimitCase{"designLimit", "222.817", "", "[N]异常", "下拉荷载太大，引发[N]<0异常", false, true},
        LimitCase{"both", "700", "", "异常", "下拉荷载太大，引发竖向荷载限值异常", true, true},
        // A soft rock's small Ra: π·10·95.493 = 3000.00 exceeds 1.5Ra, but not Rc / 1.2.
        LimitCase{"characteristicLimit", "95.493", "", "[Nk]异常", "下拉荷载太大，引发[Nk]<0异常", true, false, "5"},
        LimitCase{"withinBoth", "1", "", "正常", "", false, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(Cqzj2Test, SideResistanceRaisesRa) {
  tick(f.side.ckb_zhengmozhuli, true);
  compute();
  EXPECT_EQ(f.edt_ra.text(), "9039");  // (Qrk + 1256.64) / 2
  EXPECT_EQ(f.edt_Nkxianzhi.text(), "9039");
}

// Which results each input empties: those computed from it and those derived from them.
struct ResetCase {
  const char* what;
  std::function<void(Cqzj2Test&)> change;
  std::vector<std::string> after;
};

class Cqzj2ResetTest : public Cqzj2Test, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Cqzj2ResetTest, ChangeEmptiesItsDependentResults) {
  tick(f.downdrag.ckb_fumozhuli, true);
  compute();
  ASSERT_EQ(outputs(), (std::vector<std::string>{"0.8567", "8410", "7862", "604", "8410", "7137"}));
  GetParam().change(*this);
  EXPECT_EQ(outputs(), GetParam().after);
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, Cqzj2ResetTest,
    ::testing::Values(
        ResetCase{"depth", [](Cqzj2Test& w) { w.type(w.f.cbe_hr, "2.0d"); }, {"", "", "7862", "604", "", "7137"}},
        ResetCase{"frk", [](Cqzj2Test& w) { w.type(w.f.edt_frk, "30"); }, {"", "", "7862", "604", "", "7137"}},
        ResetCase{"grade", [](Cqzj2Test& w) { w.choose(w.f.cbb_hnt, 3); }, {"0.8567", "8410", "", "604", "8410", ""}},
        ResetCase{"process", [](Cqzj2Test& w) { w.choose(w.f.cbb_czgy, 0); }, {"", "", "", "604", "", ""}},
        ResetCase{"tipBasis", [](Cqzj2Test& w) { w.f.dispatch([&] { w.f.rdb_fuk.setChecked(true); }); },
                  {"", "", "", "604", "", ""}},
        ResetCase{"diameter", [](Cqzj2Test& w) { w.type(w.f.cbe_dd, "1200"); }, {"", "", "", "", "", ""}},
        ResetCase{"sectionType", [](Cqzj2Test& w) { w.choose(w.f.cbb_jmlx, 1); }, {"", "", "", "", "", ""}},
        ResetCase{"downdragSwitch", [](Cqzj2Test& w) { w.tick(w.f.downdrag.ckb_fumozhuli, false); },
                  {"0.8567", "8410", "7862", "", "", ""}},
        ResetCase{"sideSwitch", [](Cqzj2Test& w) { w.tick(w.f.side.ckb_zhengmozhuli, true); },
                  {"0.8567", "", "7862", "604", "", "7137"}},
        ResetCase{"sidePageBack",
                  [](Cqzj2Test& w) {
                    w.tick(w.f.side.ckb_zhengmozhuli, true);
                    w.click(w.f.side.cbt_zhengmozhuli);
                    w.click(w.f.side.cbt_Zmzlfanhui);
                  },
                  {"0.8567", "", "7862", "604", "", "7137"}},
        ResetCase{"downdragPageBack",
                  [](Cqzj2Test& w) {
                    w.click(w.f.downdrag.cbt_fumozhuli);
                    EXPECT_TRUE(w.f.downdrag.Fumozhuli_FormLayer.visible());
                    EXPECT_FALSE(w.f.MainFormLayer.visible());
                    w.click(w.f.downdrag.cbt_Fmzlfanhui);
                    EXPECT_TRUE(w.f.MainFormLayer.visible());
                  },
                  {"0.8567", "8410", "7862", "", "", ""}}),
    [](const auto& param) { return std::string(param.param.what); });

// A size or the section type changes the perimeter: both pages offer "计算"
// again, also for a text the diameter check refuses.
TEST_F(Cqzj2Test, SizeChangeInvalidatesBothPages) {
  tick(f.side.ckb_zhengmozhuli, true);
  tick(f.downdrag.ckb_fumozhuli, true);
  compute();
  ASSERT_NE(f.side.lb_Qsk.text(), "");
  type(f.cbe_dd, "x");
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.side.lb_Qsk.text(), "");
  EXPECT_EQ(f.downdrag.lb_FQgn.text(), "");
  EXPECT_TRUE(f.side.cbt_ZmzlComputer.enabled());
  EXPECT_TRUE(f.downdrag.cbt_FmzlComputer.enabled());
  type(f.cbe_dd, "1000");
  compute();
  for (int item : {1, 2, 0}) {
    click(f.side.cbt_ZmzlComputer);
    click(f.downdrag.cbt_FmzlComputer);
    choose(f.cbb_jmlx, item);
    EXPECT_EQ(f.side.lb_Qsk.text(), "") << item;
    EXPECT_EQ(f.downdrag.lb_FQgn.text(), "") << item;
    EXPECT_TRUE(f.side.cbt_ZmzlComputer.enabled()) << item;
    EXPECT_TRUE(f.downdrag.cbt_FmzlComputer.enabled()) << item;
  }
}

}  // namespace
