// The net capacity calculator driven through its controls: the socket
// resistance plus the side resistance page's Qsk, less the negative skin
// friction page's Qgn, each while its box is ticked; then its two sheets.
#include "calc/jgj94/gbzj1_1.h"

#include <gtest/gtest.h>

#include <optional>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/sheet_columns.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GBZJ1_1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBZJ1_1", {{
    {"cbe_dd", -1, 0, "桩身直径数据有错"},
    {"cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"Grid1_Zhengmozhulijisuan", 1, 0, "第1层土厚度错", {"ckb_zhengmozhuli"}},
    {"Grid1_Zhengmozhulijisuan", 2, 0, "第1层土侧阻力错", {"ckb_zhengmozhuli"}},
    {"Grid1_Fumozhulijisuan", 2, 0, "第1层层底标高数据有错", {"ckb_fumozhuli"}},
    {"Grid1_Fumozhulijisuan", 3, 0, "第1层土重度数据有错", {"ckb_fumozhuli"}},
    {"Grid1_Fumozhulijisuan", 4, 0, "第1层土负摩阻力系数数据有错", {"ckb_fumozhuli"}},
    {"Grid1_Fumozhulijisuan", 5, 0, "第1层土侧阻力值数据有错", {"ckb_fumozhuli"}},
    {"cbe_Junbuhezai", -1, 0, "地面大面积荷载p数据有错", {"ckb_fumozhuli"}},
    {"edt_Dimianbiaogao", -1, 0, "地面标高数据有错", {"ckb_fumozhuli"}},
    {"edt_Zhuangdingbiaogao", -1, 0, "桩顶标高数据有错", {"ckb_fumozhuli"}},
}}};

// One layer of the negative skin friction page with its ground inputs.
struct DowndragSetup {
  // Texts for the page's ground load, ground level and pile top, and for columns 2 to 5 of layer
  // row 0: bottom level, unit weight, coefficient and qsik.
  const char* load;
  const char* ground;
  const char* top;
  const char* bottom;
  const char* gamma;
  const char* xi;
  const char* qsik;
};
// A layer beside the whole pile whose friction stays at qsik: Qgn = π·10·qsik.
constexpr DowndragSetup kQgn2000{"200", "0", "0.5", "-10", "10", "1", "63.662"};
// The same layer with qsik scaled: π·10·286.479 ≈ 9000 kN and π·10·381.97 ≈ 12000 kN, just as
// π·10·63.662 ≈ 2000 kN above.
constexpr DowndragSetup kQgn9000{"300", "0", "0.5", "-10", "10", "1", "286.479"};
constexpr DowndragSetup kQgn12000{"400", "0", "0.5", "-10", "10", "1", "381.97"};
// The pile top at -20 lies below the layer bottom at -10, so no layer stands beside the pile and
// Qgn is 0.
constexpr DowndragSetup kNoPile{"10", "-0.3", "-20", "-10", "17", "0.3", "25"};

class Gbzj1_1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GBZJ1_1> {
 protected:
  // Both page boxes in one event.
  void tickPages(bool side, bool downdrag) {
    f.dispatch([&] {
      f.side.ckb_zhengmozhuli.setChecked(side);
      f.downdrag.ckb_fumozhuli.setChecked(downdrag);
    });
  }
  // Fills the downdrag page in one event: the three ground texts and columns 2 to 5 of row 0 in
  // the layer grid.
  void setDowndrag(const DowndragSetup& s) {
    f.dispatch([&] {
      auto& p = f.downdrag;
      p.cbe_Junbuhezai.setText(s.load);
      p.edt_Dimianbiaogao.setText(s.ground);
      p.edt_Zhuangdingbiaogao.setText(s.top);
      for (auto [c, t] : {std::pair{2, s.bottom}, {3, s.gamma}, {4, s.xi}, {5, s.qsik}})
        p.Grid1_Fumozhulijisuan.setCell(c, 0, t);
    });
  }
  // Shows and enables the compute button before computing, so a second calculation can run with
  // unchanged inputs.
  void recompute() {
    f.dispatch([&] {
      f.cbt_compute.setEnabled(true);
      f.cbt_compute.show();
    });
    compute();
  }
  // The pile block of the last pile, without the time line.
  std::vector<std::string> lastBlock() const {
    const auto& d = doc();
    // Starts at the block's closing '=' line, the one before the time line, and walks back until
    // the line above is the previous block's closing rule or the document's start is reached.
    size_t first = d.size() - 2;
    while (first > 0 && d[first - 1] != std::string(50, '=')) --first;
    // The range keeps the block's own closing rule and drops the time line.
    return {d.begin() + static_cast<long>(first), d.end() - 1};
  }
};

// One row of expectations: the inputs first (boxes, depth, precision item, optional downdrag
// page), then the six field texts, their colour flags and the status message.
struct NetCase {
  const char* what;
  bool side, downdrag;
  const char* hr;
  int precision;
  std::optional<DowndragSetup> setup;
  const char* zeta;
  const char* ra;
  const char* qgn;
  const char* raNet;
  const char* percent;
  const char* rc;
  bool socketMagenta, netMagenta;
  const char* status;
};

class Gbzj1_1NetTest : public Gbzj1_1Test, public ::testing::WithParamInterface<NetCase> {};

TEST_P(Gbzj1_1NetTest, ComputesTheNetCapacity) {
  const auto& c = GetParam();
  // Precision items as these cases use them: 0 gives two decimals, 2 gives units and 3 gives tens.
  f.popbox_jingdu.setItemIndex(c.precision);
  // The downdrag page is only refilled when the case has a setup; otherwise its defaults give Qgn
  // 604.
  if (c.setup) setDowndrag(*c.setup);
  type(f.cbe_hr, c.hr);
  tickPages(c.side, c.downdrag);
  compute();
  EXPECT_EQ(f.edt_kesair.text(), c.zeta);
  EXPECT_EQ(f.edt_ra.text(), c.ra);
  EXPECT_EQ(f.edt_Qgn.text(), c.qgn);
  EXPECT_EQ(f.edt_Rajin.text(), c.raNet);
  EXPECT_EQ(f.edt_RajinPercent.text(), c.percent);
  EXPECT_EQ(f.edt_rc.text(), c.rc);
  // Magenta marks ζr and Ra when the depth ratio was clamped, and Ra' and its share when Ra' is
  // negative; Qgn and Rc stay green.
  const auto socket = c.socketMagenta ? colors::Magenta : colors::Green;
  const auto net = c.netMagenta ? colors::Magenta : colors::Green;
  EXPECT_EQ(f.edt_kesair.fontColor(), socket);
  EXPECT_EQ(f.edt_ra.fontColor(), socket);
  EXPECT_EQ(f.edt_Rajin.fontColor(), net);
  EXPECT_EQ(f.edt_RajinPercent.fontColor(), net);
  EXPECT_EQ(f.edt_Qgn.fontColor(), colors::Green);
  EXPECT_EQ(f.edt_rc.fontColor(), colors::Green);
  EXPECT_EQ(f.lb_shuoming.text(), c.status);
  // The status line is black only when it shows the hardness word, and magenta for either warning.
  EXPECT_EQ(f.lb_shuoming.fontColor(), std::string(c.status) == "较软岩" ? colors::Black : colors::Magenta);
  EXPECT_EQ(f.pileCounter, 1);
}

constexpr const char* kClampMessage = "深径比超界，结果取边界值";
constexpr const char* kDowndragMessage = "下拉荷载太大，引发Ra‘<0异常";

// Ra is (Qrk + Qsk)/K: about 16821/2 ≈ 8410 alone, and (16821 + 1256.64)/2 ≈ 9039 with the side
// page. Ra' = Ra − Qgn: 9038.63 − 604.23 = 8434.40, or 93.32%. With the downdrag setups, 6410 is
// 76% of 8410, and 8410 − 9000 = −590 gives −7% and the Ra' warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gbzj1_1NetTest,
    ::testing::Values(
        NetCase{"socketOnly",
                false,
                false,
                "1.0d",
                2,
                {},
                "0.8567",
                "8410",
                "0",
                "8410",
                "100%",
                "7862",
                false,
                false,
                "较软岩"},
        NetCase{"sideOnly",
                true,
                false,
                "1.0d",
                2,
                {},
                "0.8567",
                "9039",
                "0",
                "9039",
                "100%",
                "7862",
                false,
                false,
                "较软岩"},
        NetCase{
            "both", true, true, "1.0d", 2, {}, "0.8567", "9039", "604", "8434", "93%", "7862", false, false, "较软岩"},
        NetCase{"bothTwoDecimals",
                true,
                true,
                "1.0d",
                0,
                {},
                "0.8567",
                "9038.63",
                "604.23",
                "8434.40",
                "93.32%",
                "7861.84",
                false,
                false,
                "较软岩"},
        NetCase{"clamped",
                false,
                false,
                "5.0d",
                2,
                {},
                "1.1867",
                "11650",
                "0",
                "11650",
                "100%",
                "7862",
                true,
                false,
                kClampMessage},
        NetCase{"downdrag2000", false, true, "1.0d", 2, kQgn2000, "0.8567", "8410", "2000", "6410", "76%", "7862",
                false, false, "较软岩"},
        // The share is never truncated to tens.
        NetCase{"downdrag2000Tens", false, true, "1.0d", 3, kQgn2000, "0.8567", "8410", "2000", "6410", "76%", "7860",
                false, false, "较软岩"},
        NetCase{"downdrag9000", false, true, "1.0d", 2, kQgn9000, "0.8567", "8410", "9000", "-590", "-7%", "7862",
                false, true, kDowndragMessage},
        NetCase{"downdragAndClamp", false, true, "5.0d", 2, kQgn12000, "1.1867", "11650", "12000", "-350", "-3%",
                "7862", true, true, kDowndragMessage},
        NetCase{"noLayerBesideThePile", false, true, "1.0d", 2, kNoPile, "0.8567", "8410", "0", "8410", "100%", "7862",
                false, false, "较软岩"}),
    [](const auto& param) { return std::string(param.param.what); });

// With both boxes ticked, a calculation fills each page's own result as its button would and
// disables that button. Qsk 1256.64 is π × 1 m × 10 m × 40 kPa from the default side layer.
TEST_F(Gbzj1_1Test, TickedPagesAreComputedAsTheirOwnButtonWould) {
  tickPages(true, true);
  compute();
  EXPECT_EQ(f.side.lb_Qsk.text(), "Qsk=1256.64kN");
  EXPECT_FALSE(f.side.cbt_ZmzlComputer.enabled());
  EXPECT_EQ(f.downdrag.lb_FQgn.text(), "Qgn=604.23kN");
  EXPECT_FALSE(f.downdrag.cbt_FmzlComputer.enabled());
  EXPECT_FALSE(f.side.Zhengmozhuli_FormLayer.visible());
  // values() carries the same numbers the labels show.
  EXPECT_EQ(f.values().qsk, 1256.64);
  EXPECT_EQ(f.values().qgn, 604.23);
}

// Unticked pages keep empty results, and the downdrag page keeps its compute button enabled.
TEST_F(Gbzj1_1Test, UntickedPagesAreLeftAlone) {
  compute();
  EXPECT_EQ(f.side.lb_Qsk.text(), "");
  EXPECT_EQ(f.side.Grid1_Zhengmozhulijisuan.cell(5, 0), "");
  EXPECT_EQ(f.downdrag.lb_FQgn.text(), "");
  EXPECT_TRUE(f.downdrag.cbt_FmzlComputer.enabled());
}

TEST_F(Gbzj1_1Test, SideSumOfZeroLeavesTheSocketAlone) {
  // qsik 0 on the only side layer makes Qsk 0, so Ra stays the socket-only 8410.
  f.dispatch([&] { f.side.Grid1_Zhengmozhulijisuan.setCell(2, 0, "0"); });
  tickPages(true, false);
  compute();
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_EQ(f.values().qsk, 0);
}

// The running-sum cell of a last layer without pile reads 0.00; the downdrag
// load is still the total of the layers above it.
TEST_F(Gbzj1_1Test, DowndragLoadIsThePageTotalWhenTheLastLayerHasNoPile) {
  // Two layers: the second copies the first but with bottom -8, above the first's -10, which the
  // page flags. Its running-sum cell in column 25 reads 0.00, yet Qgn stays 604 and Ra' is 8410 −
  // 604 = 7806.
  f.dispatch([&] {
    auto& p = f.downdrag;
    p.cbb_Tuchengshu.setItemIndex(1);
    for (int c = 2; c <= 5; ++c) p.Grid1_Fumozhulijisuan.setCell(c, 1, p.Grid1_Fumozhulijisuan.cell(c, 0));
    p.Grid1_Fumozhulijisuan.setCell(2, 1, "-8");
  });
  tickPages(false, true);
  compute();
  EXPECT_EQ(f.downdrag.Grid1_Fumozhulijisuan.cell(25, 1), "0.00");
  EXPECT_EQ(f.downdrag.lb_FMZxinxi.text(), "第2层层底标高高于上一层底标高");
  EXPECT_EQ(f.edt_Qgn.text(), "604");
  EXPECT_EQ(f.edt_Rajin.text(), "7806");
}

TEST_F(Gbzj1_1Test, FailedCheckComputesNeitherPage) {
  tickPages(true, true);
  // frk 0 passes the check on typing, but the compute check refuses it before either page is
  // computed.
  type(f.edt_frk, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "");  // 0 passes the change check
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.side.lb_Qsk.text(), "");
  EXPECT_EQ(f.downdrag.lb_FQgn.text(), "");
  // All six result fields stay empty, no sheet line is written and the counter stays 0.
  for (auto* e : {&f.edt_kesair, &f.edt_ra, &f.edt_Qgn, &f.edt_Rajin, &f.edt_RajinPercent, &f.edt_rc})
    EXPECT_EQ(e->text(), "") << e->name();
  EXPECT_TRUE(doc().empty());
  EXPECT_EQ(f.pileCounter, 0);
}

// A side layer below 0 counts as 0 on the page, whose row and message show
// it; the calculation that reads the page is refused with that message on
// the input page, shows no result and writes no sheet. Corrected, the layer
// counts again.
TEST_F(Gbzj1_1Test, ANegativeSideLayerRefusesTheCalculation) {
  // Each typed value goes through the page: open it, edit, return, then compute. A thickness as
  // small as -1e-9 is refused just like -1.
  const struct {
    int column;
    const char* typed;
    const char* message;
  } cases[] = {{1, "-1", "第1层土厚度错"}, {1, "-5", "第1层土厚度错"}, {2, "-40", "第1层土侧阻力错"},
               {1, "-1e-9", "第1层土厚度错"}};
  tickPages(true, false);
  vk::Grid& g = f.side.Grid1_Zhengmozhulijisuan;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The cell's current text is kept so the second half of the loop can restore it.
    const std::string sound = g.cell(c.column, 0);
    const int piles = f.pileCounter;
    const std::size_t lines = doc().size();
    click(f.side.cbt_zhengmozhuli);
    edit(g, c.column, 0, c.typed);
    click(f.side.cbt_Zmzlfanhui);
    compute();
    EXPECT_EQ(g.cell(c.column, 0), c.typed);
    // The refused layer counts 0.00 in column 4, and Qsk becomes 0.00.
    EXPECT_EQ(g.cell(4, 0), "0.00");
    EXPECT_EQ(f.side.lb_Qsk.text(), "Qsk=0.00kN");
    EXPECT_EQ(f.side.lb_ZMZxinxi.text(), c.message);
    EXPECT_EQ(f.side.lb_ZMZxinxi.fontColor(), colors::Red);
    EXPECT_EQ(f.lb_shuoming.text(), c.message);
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
    EXPECT_TRUE(f.lb_shuoming.visible());
    for (auto* e : {&f.edt_ra, &f.edt_Rajin, &f.edt_RajinPercent}) EXPECT_EQ(e->text(), "") << e->name();
    // Neither sheet grows, and the pile counter is unchanged.
    EXPECT_EQ(doc().size(), lines);
    EXPECT_EQ(f.pileCounter, piles);

    // Restoring the sound value clears the message and yields Ra 9039 with one more pile.
    click(f.side.cbt_zhengmozhuli);
    edit(g, c.column, 0, sound);
    click(f.side.cbt_Zmzlfanhui);
    compute();
    EXPECT_EQ(f.side.lb_ZMZxinxi.text(), "");
    EXPECT_EQ(f.edt_ra.text(), "9039");
    EXPECT_EQ(f.pileCounter, piles + 1);
  }
}

// Which result fields each change clears; the diameter also invalidates both pages.
TEST_F(Gbzj1_1Test, ChangesClearExactlyTheDependentResults) {
  // Each change is paired with the result fields it must empty; every other field must keep its
  // text.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<const vk::Edit*> cleared;
  };
  const std::vector<Case> cases = {
      {"diameter",
       [&] { f.cbe_dd.setText("1200"); },
       {&f.edt_kesair, &f.edt_ra, &f.edt_Qgn, &f.edt_Rajin, &f.edt_RajinPercent, &f.edt_rc}},
      {"depth", [&] { f.cbe_hr.setText("2.0d"); }, {&f.edt_kesair, &f.edt_ra, &f.edt_Rajin, &f.edt_RajinPercent}},
      {"frk", [&] { f.edt_frk.setText("30"); }, {&f.edt_kesair, &f.edt_ra, &f.edt_Rajin, &f.edt_RajinPercent}},
      {"process",
       [&] { f.cbb_czgy.setItemIndex(0); },
       {&f.edt_kesair, &f.edt_ra, &f.edt_Rajin, &f.edt_RajinPercent, &f.edt_rc}},
      {"grade", [&] { f.cbe_hnt.setItemIndex(3); }, {&f.edt_rc}},
      {"sideBox",
       [&] { f.side.ckb_zhengmozhuli.setChecked(!f.side.ckb_zhengmozhuli.checked()); },
       {&f.edt_ra, &f.edt_Rajin, &f.edt_RajinPercent}},
      {"sideReturn", [&] { f.side.cbt_Zmzlfanhui.click(); }, {&f.edt_ra, &f.edt_Rajin, &f.edt_RajinPercent}},
      {"downdragBox",
       [&] { f.downdrag.ckb_fumozhuli.setChecked(!f.downdrag.ckb_fumozhuli.checked()); },
       {&f.edt_Qgn, &f.edt_Rajin, &f.edt_RajinPercent}},
      {"downdragReturn", [&] { f.downdrag.cbt_Fmzlfanhui.click(); }, {&f.edt_Qgn, &f.edt_Rajin, &f.edt_RajinPercent}},
  };
  const std::vector<const vk::Edit*> all = {&f.edt_kesair, &f.edt_ra,           &f.edt_Qgn,
                                            &f.edt_Rajin,  &f.edt_RajinPercent, &f.edt_rc};
  // Both pages are ticked so their results exist and the diameter case can show them cleared.
  tickPages(true, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from fresh results, since the previous change cleared some of them.
    recompute();
    ASSERT_FALSE(f.edt_ra.text().empty());
    ASSERT_FALSE(f.side.lb_Qsk.text().empty());
    f.dispatch(c.change);
    for (const vk::Edit* e : all) {
      const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), e) != c.cleared.end();
      EXPECT_EQ(e->text().empty(), cleared) << e->name();
    }
    // Only the diameter change empties both pages' results and re-enables the side page's compute
    // button.
    const bool diameter = std::string(c.what) == "diameter";
    EXPECT_EQ(f.side.lb_Qsk.text().empty(), diameter);
    EXPECT_EQ(f.downdrag.lb_FQgn.text().empty(), diameter);
    EXPECT_EQ(f.side.cbt_ZmzlComputer.enabled(), diameter);
    // After any change, compute is offered again and the view button is hidden.
    EXPECT_TRUE(f.cbt_compute.visible());
    EXPECT_TRUE(f.cbt_compute.enabled());
    EXPECT_FALSE(f.cbt_View.visible());
  }
}

TEST_F(Gbzj1_1Test, PageButtonsFollowTheirBoxes) {
  // A page's button is enabled only while its box is ticked. Opening a page hides the main layer,
  // and the page's return button shows it again.
  EXPECT_FALSE(f.side.cbt_zhengmozhuli.enabled());
  EXPECT_FALSE(f.downdrag.cbt_fumozhuli.enabled());
  tickPages(true, false);
  EXPECT_TRUE(f.side.cbt_zhengmozhuli.enabled());
  EXPECT_FALSE(f.downdrag.cbt_fumozhuli.enabled());
  click(f.side.cbt_zhengmozhuli);
  EXPECT_FALSE(f.MainFormLayer.visible());
  EXPECT_TRUE(f.side.Zhengmozhuli_FormLayer.visible());
  click(f.side.cbt_Zmzlfanhui);
  EXPECT_TRUE(f.MainFormLayer.visible());
  tickPages(false, true);
  click(f.downdrag.cbt_fumozhuli);
  EXPECT_TRUE(f.downdrag.Fumozhuli_FormLayer.visible());
  EXPECT_FALSE(f.MainFormLayer.visible());
}

TEST_F(Gbzj1_1Test, OptimisationModeWritesFieldsButNoSheet) {
  // In optimisation mode a calculation fills the fields (9039 − 604 ≈ 8434) but writes neither
  // sheet and counts no pile.
  click(f.cbt_YouHua);
  tickPages(true, true);
  compute();
  EXPECT_EQ(f.edt_Rajin.text(), "8434");
  EXPECT_TRUE(doc().empty());
  EXPECT_TRUE(xls().empty());
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.cbt_compute.visible());
}

// ---- sheets ----

struct SheetCase {
  // m and n are the downdrag and side layer counts, set through item index count − 1; blockLines
  // is the expected length of the last block.
  const char* what;
  bool side, downdrag;
  int m, n;
  const char* hr;
  size_t blockLines;
};

class Gbzj1_1SheetTest : public Gbzj1_1Test, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(Gbzj1_1SheetTest, BlockHoldsTheSectionsOfTheUsedPages) {
  const auto& c = GetParam();
  f.dispatch([&] {
    f.downdrag.cbb_Tuchengshu.setItemIndex(c.m - 1);
    f.side.cbb_ZhengTuchengshu.setItemIndex(c.n - 1);
    f.cbe_hr.setText(c.hr);
  });
  tickPages(c.side, c.downdrag);
  compute();
  const auto block = lastBlock();
  EXPECT_EQ(block.size(), c.blockLines);
  // Each sentence for an unused page and each extra formula of the used downdrag page must appear
  // exactly once, as must the closing rule.
  auto count = [&](const std::string& line) { return std::count(block.begin(), block.end(), line); };
  EXPECT_EQ(count("  2.4 桩侧土负摩阻力不考虑。"), c.downdrag ? 0 : 1);
  EXPECT_EQ(count("  2.5 桩侧土体侧阻力不考虑。"), c.side ? 0 : 1);
  EXPECT_EQ(count("  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN"), c.side ? 0 : 1);
  EXPECT_EQ(count("  4.6 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN"), c.downdrag ? 0 : 1);
  EXPECT_EQ(count("                  Nk+Qgn≤Ra         (5.4.3-2)"), c.downdrag ? 1 : 0);
  EXPECT_EQ(count(std::string(50, '=')), 1);
  // Every table of layers is framed and as wide as its rule.
  for (const std::string& line : block)
    if (line.starts_with("       ") && line.size() > 7 && line[7] >= '1' && line[7] <= '9') {
      const int w = vk::DisplayWidth(line);
      EXPECT_TRUE(w == 47 || w == 48 || w == 28 || w == 38) << line;
    }
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(vk::DisplayWidth(xls()[i]), i == 3 ? 168 : 170) << i;
  EXPECT_EQ(vk::DisplayWidth(xls()[5]), 170);
}

// Line counts add up: 56 with no pages, one more when clamped, 19 more for the side page, 66 more
// for the downdrag page, and 141 for both. The last case adds one downdrag layer (10 lines, per
// the note) and two side layers, 6 lines more.
INSTANTIATE_TEST_SUITE_P(
    Sections, Gbzj1_1SheetTest,
    ::testing::Values(SheetCase{"neither", false, false, 1, 1, "1.0d", 56},
                      SheetCase{"neitherClamped", false, false, 1, 1, "5.0d", 57},
                      SheetCase{"sideOnly", true, false, 1, 1, "1.0d", 75},
                      SheetCase{"downdragOnly", false, true, 1, 1, "1.0d", 122},
                      SheetCase{"both", true, true, 1, 1, "1.0d", 141},
                      // Each further downdrag layer adds a line to the input table and to all nine tables.
                      SheetCase{"bothSeveralLayers", true, true, 2, 3, "1.0d", 157}),
    [](const auto& param) { return std::string(param.param.what); });

// Each stress of the downdrag tables stands under its own name, once: the
// default layer holds the pile top, so the stresses beside the pile (p) are
// not the layer's (s) at its top and on average.
TEST_F(Gbzj1_1Test, DowndragTablesNameEachStressBeneathItsHeading) {
  // Each heading word must have exactly one value two lines below it, found at the columns the
  // word occupies.
  tickPages(false, true);
  compute();
  const auto block = lastBlock();
  const struct {
    const char* word;
    const char* value;
  } cases[] = {
      {"△zi(m)", "9.70"},        {"σisu'(kPa)", "10.00"},  {"σris'(kPa)", "164.90"}, {"σisd'(kPa)", "174.90"},
      {"σisv'(kPa)", "92.45"},   {"li(m)", "9.10"},         {"σipu'(kPa)", "20.20"},  {"σrip'(kPa)", "154.70"},
      {"σipd'(kPa)", "174.90"},  {"σipv'(kPa)", "97.55"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::vector<std::string> under;
    // i + 2 < size keeps the line two below inside the block.
    for (std::size_t i = 0; i + 2 < block.size(); ++i)
      for (const vk::test::LineWord& w : vk::test::LineWords(block[i]))
        if (w.text == c.word) under.push_back(vk::test::TextUnder(w, block[i + 2]));
    EXPECT_EQ(under, std::vector<std::string>{c.value});
  }
}

TEST_F(Gbzj1_1Test, TableRowAndSummaryOfTheDefaultPile) {
  compute();
  // The default pile's wide row reads ζr 0.8567, then 16821, 0 and 16821, Ra 8410, Qgn 0, Ra'
  // 8410, and Rc 7862 with ψc 0.70.
  EXPECT_EQ(
      xls()[5],
      "   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁    1.00     0.8567     16821         0     16821 "
      "     8410         0      8410      C30      0.70       7862  ");
  const auto block = lastBlock();
  EXPECT_EQ(block[6], "      桩身嵌岩深度hr:                    1.0d");
  EXPECT_EQ(block[10], "  2.3 基桩成桩工艺:              泥浆护壁成桩");
  // Summary rows are counted from the end of the block, which ends with a rule and the closing '='
  // line.
  EXPECT_EQ(block[block.size() - 8], "        25.00     8410        0       8410   ");
  EXPECT_EQ(block[block.size() - 3], "        100%      正常       C30      7862   ");
}

TEST_F(Gbzj1_1Test, NegativeNetCapacityInTheSheets) {
  setDowndrag(kQgn12000);
  tickPages(false, true);
  f.popbox_jingdu.setItemIndex(3);  // "十位取整"
  f.dispatch([&] {
    // A millimetre depth and process 0, so the block prints "1500 mm" and the dry-process word.
    f.cbe_hr.setText("1500");
    f.cbb_czgy.setItemIndex(0);
  });
  compute();
  const auto block = lastBlock();
  EXPECT_EQ(block[6], "      桩身嵌岩深度hr:                    1500 mm");
  EXPECT_EQ(block[10], "  2.3 基桩成桩工艺:      干作业成桩(清底干净)");
  auto find = [&](std::string_view prefix) {
    for (const auto& l : block)
      if (l.starts_with(prefix)) return l;
    return std::string();
  };
  const auto& v = f.values();
  // The 12000 load must exceed Ra here for the checks below to test a negative value.
  ASSERT_LT(v.raNet, 0);
  // The block prints Ra' and its share with two decimals whatever the precision item.
  EXPECT_EQ(find("  4.7 单桩竖向净承载力特征值Ra':"),
            "  4.7 单桩竖向净承载力特征值Ra':   " + vk::PadLeft(vk::FormatFixed(v.raNet, 10, 2), 10) + " kN");
  EXPECT_EQ(find("      单桩净承载力特征值占比Ra'/Ra:"),
            "      单桩净承载力特征值占比Ra'/Ra:" + vk::PadLeft(vk::FormatFixed(v.raNetPercent, 10, 2), 9) + "%");
  // Tens in the table and the summary, the share untruncated with no decimals.
  const std::string share = vk::FormatFixed(v.raNetPercent, 10, 0) + "%";
  EXPECT_EQ(block[block.size() - 3], vk::Spaces(6) + vk::PadCentre(share, 8) + "  " + vk::PadCentre("异常", 8) + "  " +
                                         vk::PadCentre("C30", 8) + "  " +
                                         vk::PadCentre(vk::FormatByPrecision(v.rc, 3, 10), 8) + " ");
  // The negative value, rounded to tens, still fits the 170-column row.
  EXPECT_EQ(vk::DisplayWidth(xls()[5]), 170);
  EXPECT_NE(xls()[5].find(vk::FormatByPrecision(v.raNet, 3, 10)), std::string::npos);
}

TEST_F(Gbzj1_1Test, RowWidthInEveryPrecision) {
  tickPages(true, true);
  // Each of the five precision items computes again and appends a pile; the pile row is the fifth
  // line from the end of the wide sheet.
  for (int item = 0; item < 5; ++item) {
    f.popbox_jingdu.setItemIndex(item);
    recompute();
    EXPECT_EQ(vk::DisplayWidth(xls()[xls().size() - 5]), 170) << item;
  }
  EXPECT_EQ(f.pileCounter, 5);
}

TEST_F(Gbzj1_1Test, DeletingTheLastPileRemovesItsWholeBlock) {
  compute();
  const auto doc1 = doc();
  const auto xls1 = xls();
  tickPages(true, true);
  // A second pile with both pages ticked adds a longer block.
  recompute();
  ASSERT_EQ(f.pileCounter, 2);
  // Deleting returns both sheets exactly to their state after the first pile.
  click(f.cbt_sanchu);
  EXPECT_EQ(doc(), doc1);
  EXPECT_EQ(xls(), xls1);
}

// A ground load the sheet cannot read ends the calculation in the error box
// before either sheet changes.
TEST_F(Gbzj1_1Test, UnreadableGroundLoadLeavesBothSheetsAsTheyWere) {
  compute();
  const auto doc1 = doc();
  const auto xls1 = xls();
  // A comma in the load is typed before the box is ticked. The calculation refuses it with the
  // load's own message in red rather than an error dialog, and the first pile's sheets stay
  // unchanged.
  type(f.downdrag.cbe_Junbuhezai, "10,5");
  tickPages(false, true);
  recompute();
  // Not a number: the page refuses it with the load's own message.
  EXPECT_TRUE(platform.dialogs.errors.empty());
  EXPECT_EQ(f.lb_shuoming.text(), "地面大面积荷载p数据有错");
  EXPECT_EQ(f.downdrag.cbe_Junbuhezai.fontColor(), vk::colors::Red);
  EXPECT_EQ(doc(), doc1);
  EXPECT_EQ(xls(), xls1);
  EXPECT_EQ(f.pileCounter, 1);
}

}  // namespace
