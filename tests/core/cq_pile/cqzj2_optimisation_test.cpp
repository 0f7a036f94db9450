// The optimisation page of the Chongqing soil friction calculator, driven
// through its controls: the switch rows, the load limit columns, four
// screening intervals, seven sortable columns, the take-back of the switches
// and the result file with its soil appendix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/cq_pile/cqzj2.h"
#include "tests/core/cq_pile/cq_pile_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_CQZJ2;
using Strings = std::vector<std::string>;

enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kBasis, kFrk, kFuk, kGrade, kProcess, kDowndragRow, kSideRow,
                 kBlank, kScreenRa, kScreenRc, kScreenNk, kScreenN };
enum Col : int { cNo, cSection, cDa, cCb, cRa, cRc, cHr, cBasis, cStrength, cProcess, cFactor, cGrade, cQgn, cNk,
                 cNkPercent, cN, cNPercent, cRemark, cIdQgn, cIdFsk };

const char* const kRawFile = "嵌岩桩优化计算原始结果(依据DBJ50-200-2014)_表格.txt";

using Cqzj2OptimisationTest = vk::test::ChongqingPilePageTest<TZKW_FRM_CQZJ2>;

TEST_F(Cqzj2OptimisationTest, DefaultRunWithTheDowndragSwitchOnly) {
  ASSERT_EQ(ranges.rowCount(), 19);
  EXPECT_EQ(ranges.cell(0, kDowndragRow), "负摩阻力是否考虑");
  EXPECT_EQ(ranges.cell(1, kDowndragRow), "1");
  EXPECT_EQ(ranges.cell(1, kSideRow), "0");
  EXPECT_EQ(ranges.cell(0, kScreenN), "筛选 [N](kN)");
  EXPECT_EQ(raw.columnCount(), 20);
  run();
  ASSERT_EQ(raw.rowCount(), 360);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：360 根");
  EXPECT_EQ(raw.cell(cNo, 0), "ZH-001");
  EXPECT_EQ(raw.cell(cNo, 359), "ZH-360");
  EXPECT_EQ(columnOf(raw, cIdQgn), Strings(360, "1"));
  EXPECT_EQ(columnOf(raw, cIdFsk), Strings(360, "0"));
  EXPECT_TRUE(f.downdrag.ckb_fumozhuli.checked());
  EXPECT_EQ(f.side.lb_Qsk.text(), "");  // never computed
  // The first row: a circle d 1000 on frk 35, C25, process 1.
  EXPECT_EQ(raw.row(0), (Strings{"ZH-001", "圆  桩", "1000", "-", "14844", "8412", "2.0d", "1", "35.00", "干 作 业",
                                 "1.0800", "C25", "604", "14844", "100%", "7687", "91%", "", "1", "0"}));
  EXPECT_TRUE(f.optimising());
  EXPECT_EQ(f.pileCounter, 0);
}

TEST_F(Cqzj2OptimisationTest, SwitchRowsTickOrClearTheBoxesOnce) {
  singleValues("1", "1");
  edit(kDowndragRow, 1, "-1");
  edit(kSideRow, 1, "2");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_FALSE(f.downdrag.ckb_fumozhuli.checked());
  EXPECT_TRUE(f.side.ckb_zhengmozhuli.checked());
  // Without downdrag: Qgn 0, [Nk] = Ra, [N] = Rc, both ratios 100%.
  EXPECT_EQ(raw.cell(cQgn, 0), "0");
  EXPECT_EQ(raw.cell(cNk, 0), raw.cell(cRa, 0));
  EXPECT_EQ(raw.cell(cN, 0), raw.cell(cRc, 0));
  EXPECT_EQ(raw.cell(cNkPercent, 0), "100%");
  EXPECT_EQ(raw.cell(cNPercent, 0), "100%");
  EXPECT_EQ((Strings{raw.cell(cIdQgn, 0), raw.cell(cIdFsk, 0)}), (Strings{"0", "1"}));
  EXPECT_EQ(f.side.lb_Qsk.text(), "Qsk=1256.64kN");  // the page follows d = 1000 of the run
}

// A soil page that cannot compute with a typed number, or a side layer below
// 0, refuses the first combination: the run stops before any row with the
// page's message on the input page and on the page itself.
struct SoilRefusalCase {
  bool side;  // the side resistance page, else the downdrag page
  int column;
  const char* message;
  int layer = 1;  // the layer typed into, the page counting as many layers
  const char* typed = "1e400";
};
class Cqzj2SoilRefusalTest : public Cqzj2OptimisationTest, public ::testing::WithParamInterface<SoilRefusalCase> {};

TEST_P(Cqzj2SoilRefusalTest, ASoilPageRefusalStopsTheRun) {
  const SoilRefusalCase& c = GetParam();
  singleValues("1", "1");
  edit(kSideRow, 1, c.side ? "1" : "0");
  edit(kDowndragRow, 1, c.side ? "0" : "1");
  vk::ComboBox& layers = c.side ? f.side.cbb_ZhengTuchengshu : f.downdrag.cbb_Tuchengshu;
  run([&] { layers.setItemIndex(c.layer - 1); });
  edit(c.side ? f.side.Grid1_Zhengmozhulijisuan : f.downdrag.Grid1_Fumozhulijisuan, c.layer - 1, c.column, c.typed);
  run();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), vk::colors::Red);
  EXPECT_EQ(f.lb_shuoming.text(), c.message);
  EXPECT_EQ(f.lb_shuoming.fontColor(), vk::colors::Red);
  EXPECT_EQ((c.side ? f.side.lb_ZMZxinxi : f.downdrag.lb_FMZxinxi).text(), c.message);
  EXPECT_EQ(f.edt_Qgn.text(), "");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
}

INSTANTIATE_TEST_SUITE_P(Pages, Cqzj2SoilRefusalTest,
                         ::testing::Values(SoilRefusalCase{true, vk::SoilSidePage::kThickness, "第1层土厚度错"},
                                           SoilRefusalCase{false, vk::SoilDowndragPage::kGamma,
                                                           "第1层土重度数据有错"},
                                           // Past a first layer the page carries, the refused one's number.
                                           SoilRefusalCase{true, vk::SoilSidePage::kQsik, "第3层土侧阻力错", 3},
                                           SoilRefusalCase{false, vk::SoilDowndragPage::kXi,
                                                           "第3层土负摩阻力系数数据有错", 3},
                                           // Layers below 0, which the page counts as 0.
                                           SoilRefusalCase{true, vk::SoilSidePage::kThickness, "第1层土厚度错", 1, "-1"},
                                           SoilRefusalCase{true, vk::SoilSidePage::kQsik, "第2层土侧阻力错", 2, "-40"}));

// Seven sortable columns; the ratio columns sort on their numbers, not their texts.
TEST_F(Cqzj2OptimisationTest, HeaderSortOnLimitsAndRatios) {
  singleValues("1", "1");
  setRange(kD, "800", "2000", "600");  // Qgn grows with d, Rc even more
  run();
  ASSERT_EQ(raw.rowCount(), 3);
  EXPECT_EQ(columnOf(raw, cNPercent), (Strings{"89%", "94%", "96%"}));
  header(raw, cNPercent);
  header(raw, cNPercent);
  EXPECT_EQ(f.lb_YHxingxi.text(), "[N]/Rc降序排列完成");
  EXPECT_EQ(raw.column(cNPercent).header, "[N]/Rc▼");
  EXPECT_EQ(columnOf(raw, cNPercent), (Strings{"96%", "94%", "89%"}));
  header(raw, cNPercent);
  EXPECT_EQ(f.lb_YHxingxi.text(), "[N]/Rc升序排列完成");
  header(raw, cNk);
  EXPECT_EQ(f.lb_YHxingxi.text(), "[Nk]升序排列完成");
  EXPECT_EQ(raw.column(cNk).header, "[Nk](kN)▲");
  EXPECT_EQ(raw.column(cNPercent).header, "  [N]/Rc");
  header(raw, cQgn);
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra、Rc、[Nk]、[N]及比率排序");
}

// A capacity that the display precision shows as 0 leaves its ratio without
// a divisor: "-", sorted below every number.
TEST_F(Cqzj2OptimisationTest, RatioOfACapacityShownAsZero) {
  f.popbox_jingdu.setItemIndex(4);  // "百位取整"
  singleValues("1", "1");
  setRange(kD, "10", "1000", "990");
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(raw.cell(cRa, 0), "0");
  EXPECT_EQ(raw.cell(cNkPercent, 0), "-");
  EXPECT_EQ(raw.cell(cNPercent, 0), "-");
  header(raw, cNkPercent);
  header(raw, cNkPercent);
  EXPECT_EQ(f.lb_YHxingxi.text(), "[Nk]/Ra降序排列完成");
  EXPECT_EQ(columnOf(raw, cNkPercent), (Strings{"100%", "-"}));
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

TEST_F(Cqzj2OptimisationTest, ScreeningOnFourIntervals) {
  run();
  for (int r : {kScreenRa, kScreenRc, kScreenNk, kScreenN}) {
    edit(r, 1, "0");
    edit(r, 2, "0");
  }
  click(page.cbt_YHsaixuan);
  EXPECT_EQ(screened.rowCount(), 360);
  // An upper bound below the lower one is raised to it.
  edit(kScreenN, 1, "7687");
  edit(kScreenN, 2, "10");
  click(page.cbt_YHsaixuan);
  ASSERT_GE(screened.rowCount(), 1);
  EXPECT_EQ(columnOf(screened, cN), Strings(static_cast<std::size_t>(screened.rowCount()), "7687"));
  EXPECT_EQ(screened.cell(cIdQgn, 0), "1");
}

// A row taken back restores its switches and empties every result field.
TEST_F(Cqzj2OptimisationTest, TakeBackRestoresTheSwitches) {
  singleValues("1", "1");
  edit(kSideRow, 1, "1");
  run();
  click(f.cbt_YHfanhui);
  f.dispatch([&] {
    f.downdrag.ckb_fumozhuli.setChecked(false);
    f.side.ckb_zhengmozhuli.setChecked(false);
  });
  click(f.cbt_compute);
  ASSERT_NE(f.edt_Nxianzhi.text(), "");
  click(f.cbt_YouHua);
  doubleClick(raw, 0);
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_TRUE(f.downdrag.ckb_fumozhuli.checked());
  EXPECT_TRUE(f.side.ckb_zhengmozhuli.checked());
  EXPECT_TRUE(f.downdrag.cbt_fumozhuli.enabled());
  for (vk::Edit* e : f.resultFields()) EXPECT_EQ(e->text(), "") << e->name();
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
}

TEST_F(Cqzj2OptimisationTest, SavesTheRawGridWithTheSoilOfTheRun) {
  singleValues("1", "1");
  setRange(kType, "1", "4", "3");  // a circle and a square
  edit(kSideRow, 1, "1");
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  // A layer changed after the run is not the run's.
  edit(f.side.Grid1_Zhengmozhulijisuan, 0, 1, "5");
  click(page.cbt_YHsave);
  const std::string rule(210, '-');
  const std::string expected =
      std::string(93, '=') + " 嵌岩桩优化计算原始结果 " + std::string(93, '=') + "\r\n" + rule + "\r\n" +
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  单轴强度  极限强度  成    桩  "
      "综合系数  综合系数  桩承载力  桩混凝土  桩身强度  下拉荷载  荷载限值  荷载比率  荷载限值  荷载比率 \r\n"
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    hr(mm)   类    别  frk(MPa)  fuk(MPa)  工    艺  "
      "  ζr        β      Ra(kN)   强度等级   Rc(kN)    Qgn(kN)  [Nk](kN)   [Nk]/Ra   [N](kN)   [N]/Rc  \r\n" +
      rule + "\r\n" +
      "   ZH-1     圆  桩     1000        -         -         -       2.0d        1      35.00        -     干 作 业   "
      "1.0800       -       15472      C25       8412       604     15472      100%      7687       91%  \r\n"
      "   ZH-2     方  桩       -         -       1000      1000      2.0b        1      35.00        -     人工挖孔   "
      "   -      1.4400     17333      C25      10710       769     17333      100%      9787       91%  \r\n" +
      rule + "\r\n" + "注: 采用《建筑桩基础设计与施工验收规范》(DBJ 50-200-2014)公式计算\r\n" + std::string(210, '=') +
      "\r\n" + "计算时间：2026/12/12 9:05:07\r\n" + "\r\n" + std::string(65, '*') + "\r\n" +
      "*  附录：桩侧土体参数                                           *\r\n"
      "*    1、 桩侧土体负摩阻力参数                                   *\r\n"
      "*        -----------------------------------------------------  *\r\n"
      "*        土层    地面标高    桩顶标高       地面大面积荷载      *\r\n"
      "*        数 m      Eg(m)       Ep(m)             p(kPa)         *\r\n"
      "*        -----------------------------------------------------  *\r\n"
      "*          1      -0.300      -0.900             10.00          *\r\n"
      "*        -----------------------------------------------------  *\r\n"
      "*        土层    层底标高    土体重度    负摩阻力    土层侧阻   *\r\n"
      "*        序号      Ei(m)    γi(kN/m3)   系数ξni    qsik(kPa)  *\r\n"
      "*        -----------------------------------------------------  *\r\n"
      "*          1      -10.000      17.00       0.30        25.00    *\r\n"
      "*        -----------------------------------------------------  *\r\n"
      "*    2、 桩侧土体侧阻力参数                                     *\r\n"
      "*        -------------------------------------                  *\r\n"
      "*        土层    土层    土层厚度    土层侧阻                   *\r\n"
      "*        数 n    序号      li(m)     qsik(kPa)                  *\r\n"
      "*        -------------------------------------                  *\r\n"
      "*          1       1      10.000       40.00                    *\r\n"
      "*        -------------------------------------                  *\r\n" +
      std::string(65, '*') + "\r\n";
  ASSERT_TRUE(platform.documents.has(kRawFile));
  EXPECT_EQ(platform.documents.file(kRawFile).bytes, expected);
  EXPECT_FALSE(page.cbt_YHsave.enabled());
}

// Without both switches the appendix is the narrow box of three lines.
TEST_F(Cqzj2OptimisationTest, NarrowAppendixWithoutTheSoilPages) {
  singleValues("1", "1");
  edit(kDowndragRow, 1, "0");
  run();
  click(page.cbt_YHsave);
  const auto& lines = platform.documents.file(kRawFile).lines;
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(Strings(lines.end() - 5, lines.end()),
            (Strings{std::string(50, '*'), "*  附录：桩侧土体参数                            *",
                     "*    1、 桩侧土负摩阻力不考虑。                  *", "*    2、 桩侧土体侧阻力不考虑。                  *",
                     std::string(50, '*')}));
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_CQZJ2> : CqRoundTrip {
  static std::vector<Column> columns() {
    return Then(CqColumns(), {Text("edt_Qgn"), Text("edt_Nkxianzhi"), Share(Text("edt_Nkxianzhi"), Text("edt_ra"), 15),
                              Text("edt_Nxianzhi"), Share(Text("edt_Nxianzhi"), Text("edt_rc"), 15), Const(""),
                              Ticked("ckb_fumozhuli", "0", "1"), Ticked("ckb_zhengmozhuli", "0", "1")});
  }
  static inline const std::vector<std::array<int, 3>> shares = {{14, 13, 4}, {16, 15, 5}};
  // Negative skin friction, then the soil's side resistance.
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      Joined(CqRoundMultiples(), {{12, "1"}, {13, "0"}}), Joined(CqRoundMillimetres(), {{12, "0"}, {13, "1"}})};
  static inline const std::vector<FromShown> fromShown = {{14, "[Nk] over Ra as their fields show them, whole per cent"},
                                                          {16, "[N] over Rc as their fields show them, whole per cent"}};
};

}  // namespace vk::test

namespace {

const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_CQZJ2",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_CQZJ2>()};

}  // namespace
