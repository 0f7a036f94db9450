// The highway bridge code calculator's optimisation page: the default run,
// the checks of its rows, the overburden switch (also with no soil layer
// left), take-back, screening and sorting, and both files with and without
// the soil appendix of the run.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "calc/common/numbers/number.h"
#include "calc/jtg3363/gqjc1.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GQJC1;
namespace colors = vk::colors;
namespace rc = vk::layered_columns;
namespace sc = vk::jtg3363::soil_columns;

enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kWeathering, kBasis, kGrade, kIndex, kOverburden,
                 kScreen = 14 };
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kWeatheringCol, kBasisCol, kIntegrity, kC1, kC2,
                    kRsa, kRsaShare, kRpa, kRpaShare, kRra, kRsk, kRskShare, kRemark };

class Gqjc1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GQJC1> {
 protected:
  void save() { click(page.cbt_YHsave); }
  // A circle and an ellipse of 1500 mm in 1 m of medium-weathered, fairly intact rock of 35 MPa.
  void twoPiles() {
    range(kType, "1", "2");
    range(kD, "1500", "1500");
    range(kC, "500", "500");
    range(kDepth, "1000", "1000", "1000");
    range(kFrk, "35", "35");
    range(kWeathering, "2", "2");
    range(kBasis, "1", "1");
    range(kGrade, "2", "2");
  }
  const vk::test::MemoryDocumentStore::File& rawFile() {
    return platform.documents.file("嵌岩桩优化计算原始结果(依据JTG3363-2019)_表格.txt");
  }
  void runsEndingThreeWays(bool readBetween);
};

TEST_F(Gqjc1OptimisationTest, DefaultRun) {
  EXPECT_EQ(ranges.row(12), (std::vector<std::string>{"覆盖层是否考虑", "0", "", "", "不考虑0/考虑1"}));
  EXPECT_EQ(ranges.row(kScreen), (std::vector<std::string>{"筛选 Ra(kN)", "10000", "11000", "", "输入0不起控制作用"}));
  start();
  ASSERT_EQ(raw.rowCount(), 2304);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：2304 根");
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  std::map<std::string, int> perSection;
  for (int r = 0; r < raw.rowCount(); ++r) ++perSection[raw.cell(kSection, r)];
  EXPECT_EQ(perSection, (std::map<std::string, int>{{"圆  桩", 288}, {"椭圆桩", 864}, {"矩形桩", 864}, {"方  桩", 288}}));

  using Cells = std::vector<std::string>;
  // 0.6·0.8 and 0.05·0.8 on a drilled pile in slightly weathered rock.
  EXPECT_EQ(raw.row(0), (Cells{"ZH-0001", "圆  桩", "1000", "-", "17593", "1.00", "35.00", "微风化", "1", "完整", "0.480",
                               "0.040", "4398", "25%", "13195", "75%", "17593", "-", "-", ""}));
  // The index 0.40 lies in the fractured band: 0.425·0.8 and 0.0325·0.8.
  EXPECT_EQ(raw.row(3), (Cells{"ZH-0004", "圆  桩", "1000", "-", "12205", "1.00", "35.00", "微风化", "2", "0.40", "0.340",
                               "0.026", "2859", "23%", "9346", "77%", "12205", "-", "-", ""}));
  EXPECT_EQ(raw.row(2303), (Cells{"ZH-2304", "方  桩", "2000", "2000", "115200", "6.00", "40.00", "中风化", "2", "0.80",
                                  "0.360", "0.030", "57600", "50%", "57600", "50%", "115200", "-", "-", ""}));
  // The rock layer grid shows the last combination.
  EXPECT_EQ(f.StringGrid_YC1.cell(rc::kC1, 0), "0.36");
  EXPECT_EQ(f.StringGrid_YC1.cell(rc::kTotal, 0), "115200");
  EXPECT_EQ(f.StringGrid_YC1.cell(rc::kShareText, 0), "50.00%");
  // The run leaves one layer, automatic coefficients and no soil in the input page.
  EXPECT_EQ(f.cbb_chezhuxishu.itemIndex(), 1);
  EXPECT_EQ(f.cbb_tuchengshu.itemIndex(), 0);
}

TEST_F(Gqjc1OptimisationTest, RowChecksStopBeforeAnyCombination) {
  const struct {
    int row;
    const char *minimum, *maximum;
    const char* message;
  } cases[] = {
      {kC, "-5", "100", "椭圆直段不能为负值"},  // read although only circles are enumerated
      {kFrk, "35", "-1", "岩石单轴抗压强度不能为负值"},
      {kIndex, "0", "0.8", "岩体完整性指数不能为负值或0"},  // read although only grades are enumerated
      {kIndex, "0.4", "1.2", "岩体完整性指数不能大于1"},
      {kOverburden, "2", nullptr, "是否考虑覆盖层标记只能是0或1"},
  };
  for (const auto& c : cases) {
    TZKW_FRM_GQJC1 g;
    g.dispatch([&] { g.cbt_YouHua.click(); });
    vk::Grid& r = g.youHua.Grid1_Youhuaxuanxiang;
    g.dispatch([&] {
      r.setCell(1, kType, "1");
      r.setCell(2, kType, "1");
      r.setCell(1, kBasis, "1");
      r.setCell(2, kBasis, "1");
      r.setCell(1, c.row, c.minimum);
      if (c.maximum) r.setCell(2, c.row, c.maximum);
    });
    g.dispatch([&] { g.youHua.cbt_YHcompute.click(); });
    EXPECT_EQ(g.lb_YHxingxi.text(), c.message);
    EXPECT_EQ(g.lb_YHxingxi.fontColor(), colors::Red);
    EXPECT_EQ(g.youHua.Grid2_Youhuajieguo.rowCount(), 0);
    EXPECT_TRUE(g.youHua.cbt_YHcompute.enabled());
  }
}

TEST_F(Gqjc1OptimisationTest, SectionsDepthsAndClamps) {
  // Types 5 to 7 clamp to 4: squares only. Millimetre depths.
  range(kType, "5", "7");
  range(kSide, "1000", "1000");
  range(kDepth, "1000", "3000", "1000");
  range(kFrk, "35", "35");
  range(kWeathering, "1", "1");
  range(kBasis, "1", "1");
  range(kGrade, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(raw.cell(kSection, r), "方  桩");
  EXPECT_EQ(raw.cell(kHr, 0), "1.00");
  EXPECT_EQ(raw.cell(kHr, 2), "3.00");

  // Multiples of the short side of a rectangle; b not shorter than a is swapped.
  range(kType, "3", "3");
  range(kA, "3000", "3000");
  range(kB, "800", "800");
  range(kDepth, "1.5d", "2.5d", "0.5d");
  start();
  ASSERT_EQ(raw.rowCount(), 3);
  EXPECT_EQ(raw.cell(kHr, 0), "1.20");
  EXPECT_EQ(raw.cell(kHr, 1), "1.60");
  EXPECT_EQ(raw.cell(kHr, 2), "2.00");
  range(kA, "2000", "2000");
  range(kB, "2500", "3000", "500");
  range(kDepth, "1.0d", "1.0d");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(raw.cell(kDa, 0), "2500");
  EXPECT_EQ(raw.cell(kCb, 0), "2000");
  EXPECT_EQ(raw.cell(kDa, 1), "3000");
  EXPECT_EQ(raw.cell(kCb, 1), "2000");
}

TEST_F(Gqjc1OptimisationTest, OverburdenTakesTheGridsSoilLayers) {
  run([&] { f.cbt_YHfanhui.click(); });
  run([&] { f.cbb_tuchengshu.setItemIndex(3); });
  run([&] { f.cbb_tuchengshu.setItemIndex(0); });  // the three rows stay, hidden
  run([&] { f.cbt_YouHua.click(); });
  twoPiles();
  range(kOverburden, "1");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(f.cbb_tuchengshu.itemIndex(), 3);
  // Only the first soil row holds values: 0.5·ζs 0.45·4712.39·5·200/1000.
  EXPECT_EQ(raw.cell(kRsk, 0), "1060");
  // The three shares of a row add up to 100 as written: 17 + 79 + 4.
  EXPECT_EQ(raw.cell(kRsaShare, 0), "17%");
  EXPECT_EQ(raw.cell(kRpaShare, 0), "79%");
  EXPECT_EQ(raw.cell(kRskShare, 0), "4%");
  EXPECT_EQ(raw.cell(kRa, 0), "28274");

  // Taking a row back: the basis and the soil as the row says.
  run([&] { raw.onCellDblClick(1, 0); });
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbe_dd.text(), "1500");
  EXPECT_EQ(f.cbb_tuchengshu.itemIndex(), 3);
  EXPECT_EQ(f.StringGrid_YC1.cell(rc::kGrade, 0), "较完整");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
}

TEST_F(Gqjc1OptimisationTest, OverburdenWithNoSoilLayerLeft) {
  // Soil count 0 and a fold: the grid's rows are gone.
  run([&] { f.cbt_YHfanhui.click(); });
  run([&] { f.cbb_tuchengshu.setItemIndex(0); });
  run([&] { f.cbt_kuozhanbiaoge.click(); });
  run([&] { f.cbt_kuozhanbiaoge.click(); });
  ASSERT_EQ(f.StringGrid_TC1.rowCount(), 0);
  run([&] { f.cbt_YouHua.click(); });
  twoPiles();
  range(kOverburden, "1");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_TRUE(platform.dialogs.errors.empty());
  EXPECT_EQ(raw.cell(kRsk, 0), "0");
  EXPECT_EQ(raw.cell(kRskShare, 0), "0%");
  EXPECT_EQ(raw.cell(kRpaShare, 0), "82%");
  EXPECT_EQ(raw.cell(kRsaShare, 0), "18%");
  save();
  const auto& lines = rawFile().lines;
  ASSERT_GE(lines.size(), 9u);
  // The appendix box without a layer line.
  EXPECT_EQ(lines[lines.size() - 3], "*        -------------------------------------   *");
  EXPECT_EQ(lines[lines.size() - 4], "*        数 n    序号      li(m)      qik(kPa)   *");
}

// A row taken back after the user changed the input page: three layers,
// typed coefficients and the other basis give way to the row's one layer
// with automatic coefficients, and its integrity goes to the column its
// basis reads, the other column keeping what the user typed; computed, the
// window shows the row's Ra.
TEST_F(Gqjc1OptimisationTest, TakeBackRestoresTheLayerTheRowWasComputedWith) {
  twoPiles();
  range(kBasis, "1", "2");
  range(kIndex, "0.60", "0.60");
  start();
  // Circle by grade, circle by index, ellipse by grade, ellipse by index.
  ASSERT_EQ(raw.rowCount(), 4);
  const struct {
    int row;
    int basisItem, integrityColumn, otherColumn;
    const char *integrity, *otherText;
  } cases[] = {
      {0, 1, rc::kGrade, rc::kKv, "较完整", "0.55"},
      {3, 0, rc::kKv, rc::kGrade, "0.60", "破碎"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::vector<std::string> taken = raw.row(c.row);
    click(f.cbt_YHfanhui);
    run([&] {
      f.cbb_yanchengshu.setItemIndex(2);
      f.cbb_chezhuxishu.setItemIndex(0);
      f.cbb_chazhiyiju.setItemIndex(c.basisItem);
      f.StringGrid_YC1.setCell(c.otherColumn, 0, c.otherText);
      f.StringGrid_YC1.setCell(rc::kFrk, 0, "99.00");
    });
    ASSERT_EQ(f.StringGrid_YC1.rowCount(), 3);
    click(f.cbt_YouHua);
    run([&] { raw.onCellDblClick(1, c.row); });
    EXPECT_TRUE(f.MainFormLayer.visible());
    EXPECT_EQ(f.cbb_yanchengshu.itemIndex(), 0);
    EXPECT_EQ(f.StringGrid_YC1.rowCount(), 1);
    EXPECT_EQ(f.cbb_chezhuxishu.itemIndex(), 1);
    EXPECT_EQ(f.cbb_chazhiyiju.itemIndex(), 1 - c.basisItem);
    EXPECT_EQ(f.StringGrid_YC1.cell(rc::kLr, 0), taken[kHr]);
    EXPECT_EQ(f.StringGrid_YC1.cell(rc::kWeathering, 0), taken[kWeatheringCol]);
    EXPECT_EQ(f.StringGrid_YC1.cell(rc::kFrk, 0), taken[kFrkCol]);
    EXPECT_EQ(f.StringGrid_YC1.cell(c.integrityColumn, 0), c.integrity);
    EXPECT_EQ(f.StringGrid_YC1.cell(c.otherColumn, 0), c.otherText);
    click(f.cbt_compute);
    EXPECT_EQ(f.edt_ra.text(), taken[kRa]);
    click(f.cbt_YouHua);
  }
}

TEST_F(Gqjc1OptimisationTest, FilesByteForByte) {
  twoPiles();
  range(kOverburden, "1");
  start();
  save();
  const std::string rule(200, '-');
  const std::string expected =
      std::string(87, '=') + " 嵌岩桩优化计算原始结果 " + std::string(89, '=') + "\r\n" + rule + "\r\n" +
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  岩石风化  完整程度  端阻系数  侧阻系数  "
      "嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  嵌岩阻力  土侧阻力  土侧阻力  桩承载力 \r\n"
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  程    度  或 指 数     c1        c2  "
      "    Rsa(kN)  占百分比   Rpa(kN)  占百分比   Rra(kN)   Rsk(kN)  占百分比   Ra(kN)  \r\n" +
      rule + "\r\n" +
      "   ZH-1     圆  桩     1500        -         -         -       1.00     35.00     中风化    较完整     0.360     0.030  "
      "    4948      17%      22266      79%      27214      1060       4%      28274  \r\n"
      "   ZH-2     椭圆桩     1500       500        -         -       1.00     35.00     中风化    较完整     0.360     0.030  "
      "    5998      16%      31716      81%      37714      1285       3%      38999  \r\n" +
      rule + "\r\n" + " 注: 采用《公路桥涵地基与基础设计规范》(JTG 3363-2019)公式计算\r\n" + std::string(200, '=') +
      "\r\n计算时间：2026/12/12 9:05:07\r\n\r\n" + std::string(50, '*') + "\r\n" +
      "*  附录：桩侧土体侧阻力参数                      *\r\n"
      "*        -------------------------------------   *\r\n"
      "*        土层    土层    土层厚度    土层侧阻    *\r\n"
      "*        数 n    序号      li(m)      qik(kPa)   *\r\n"
      "*        -------------------------------------   *\r\n"
      "*          1       1        5.00      200.00     *\r\n"
      "*        -------------------------------------   *\r\n" +
      std::string(50, '*') + "\r\n";
  EXPECT_EQ(rawFile().bytes, expected);
  EXPECT_FALSE(page.cbt_YHsave.enabled());

  // The appendix is the run's: soil typed and a switch changed afterwards do not enter it.
  run([&] { f.StringGrid_TC1.setCell(sc::kLi, 0, "9.00"); });
  range(kOverburden, "0");
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kRa); });  // a sort offers "存盘" again
  save();
  EXPECT_NE(rawFile().bytes.find("*          1       1        5.00      200.00     *\r\n"), std::string::npos);

  // Left out: the soil fields are "-" centred, and no appendix after the empty line.
  range(kOverburden, "0");
  start();
  save();
  const std::string& bytes = rawFile().bytes;
  EXPECT_NE(bytes.find("      27214       -         -       27214  \r\n"), std::string::npos) << bytes;
  const std::string end = "\r\n计算时间：2026/12/12 9:05:07\r\n\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);

  // "01" takes the soil in for the run but describes no appendix.
  range(kOverburden, "01");
  start();
  save();
  EXPECT_EQ(raw.cell(kRsk, 0), "1909");  // the 9.00 m typed after the first run
  EXPECT_EQ(rawFile().bytes.find("附录"), std::string::npos);
}

// Run after run on the same page, each row's three shares are those of its
// own run and add up to 100 as written.
TEST_F(Gqjc1OptimisationTest, EachRunWritesTheSharesOfItsOwnRows) {
  twoPiles();
  range(kType, "1", "1");  // one row a run: every run's row has the same number
  const struct {
    const char *overburden, *li;
    std::vector<std::string> shares;  // rock side, tip, soil of the circle
  } runs[] = {
      {"1", "5.00", {"17%", "79%", "4%"}},  // Ra 28274 with 1060 of soil
      {"0", "5.00", {"18%", "82%", "-"}},   // Ra 27214
      {"1", "9.00", {"17%", "76%", "7%"}},  // Ra 29123 with 1909 of soil
  };
  for (const auto& r : runs) {
    run([&] { f.StringGrid_TC1.setCell(sc::kLi, 0, r.li); });
    range(kOverburden, r.overburden);
    start();
    ASSERT_EQ(raw.rowCount(), 1);
    EXPECT_EQ((std::vector<std::string>{raw.cell(kRsaShare, 0), raw.cell(kRpaShare, 0), raw.cell(kRskShare, 0)}),
              r.shares)
        << r.overburden << " " << r.li;
  }
}

// A run that stops in a section check leaves the rock layer grid with the
// derived cells of the combination before, as the input page computes them.
TEST_F(Gqjc1OptimisationTest, AStoppedRunShowsTheCombinationBeforeInTheGrid) {
  twoPiles();
  range(kC, "0", "0");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  ASSERT_EQ(f.lb_shuoming.text(), "椭圆直段长度数据有错");

  vk::test::FakePlatform other;
  TZKW_FRM_GQJC1 w;
  w.dispatch([&] {
    w.cbb_tuchengshu.setItemIndex(0);
    w.cbe_dd.setText("1500");
    w.StringGrid_YC1.setCell(rc::kFrk, 0, "35.00");
    w.cbt_compute.click();
  });
  EXPECT_EQ(f.StringGrid_YC1.row(0), w.StringGrid_YC1.row(0));
  EXPECT_EQ(vk::FormatFixed(vk::StrToFloat(f.StringGrid_YC1.cell(rc::kTotal, 0)), 15, 0), raw.cell(kRra, 0));
}

// With the overburden, run after run leaves both grids as the input page
// computing the combinations each run ended with leaves them: the last, the
// one before a section check stopped the run, or the one a layer check
// stopped (which writes no soil cells, and keeps the unit resistances);
// whether the grids are read after each run or only after the last.
void Gqjc1OptimisationTest::runsEndingThreeWays(bool readBetween) {
  const struct {
    const char* what;
    std::function<void()> ranges;
    const char* lr;  // of the circle of 1500 in 35 MPa rock under 5 m of soil the run ended with
    const char* message;
  } cases[] = {
      {"the last", [&] { range(kType, "1", "1"); }, "1.00", "计算完成，桩数：1 根"},
      {"the one before a section check", [&] { range(kC, "0", "0"); }, "1.00", "运行中止，主界面可查看中止位置、原因"},
      {"the one a layer check stopped",
       [&] {
         range(kType, "1", "1");
         range(kDepth, "-1000", "1000", "1000");
       },
       "-1.00", "运行中止，主界面可查看中止位置、原因"},
  };
  vk::test::FakePlatform other;
  TZKW_FRM_GQJC1 w;
  for (const auto& c : cases) {
    twoPiles();
    c.ranges();
    range(kOverburden, "1");
    start();
    ASSERT_EQ(message(), c.message) << c.what;
    w.dispatch([&] {
      w.cbe_dd.setText("1500");
      w.StringGrid_YC1.setCell(rc::kFrk, 0, "35.00");
      w.StringGrid_YC1.setCell(rc::kLr, 0, c.lr);
      w.StringGrid_YC1.onCellEdited(rc::kLr, 0);
    });
    w.dispatch([&] { w.cbt_compute.click(); });
    if (!readBetween) continue;
    EXPECT_EQ(f.StringGrid_YC1.row(0), w.StringGrid_YC1.row(0)) << c.what;
    EXPECT_EQ(f.StringGrid_TC1.row(0), w.StringGrid_TC1.row(0)) << c.what;
  }
  EXPECT_EQ(f.StringGrid_YC1.row(0), w.StringGrid_YC1.row(0));
  EXPECT_EQ(f.StringGrid_TC1.row(0), w.StringGrid_TC1.row(0));
  EXPECT_EQ(f.StringGrid_YC1.cell(rc::kC1, 0), "");
  EXPECT_EQ(f.StringGrid_TC1.cell(sc::kRsik, 0), "1060.28752058656");
}

// Whether the grids are read after each run, or only after the last.
class Gqjc1RunEndsTest : public Gqjc1OptimisationTest, public ::testing::WithParamInterface<bool> {};
TEST_P(Gqjc1RunEndsTest, BothGridsShowTheCombinationEachRunEndedWith) { runsEndingThreeWays(GetParam()); }
INSTANTIATE_TEST_SUITE_P(GridsRead, Gqjc1RunEndsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "AfterEachRun" : "AfterTheLast"; });

TEST_F(Gqjc1OptimisationTest, ScreenSortAndTheScreenedFile) {
  start();
  range(kScreen, "0", "0");
  run([&] { page.cbt_YHsaixuanClick(); });
  EXPECT_EQ(screened.rowCount(), 2304);
  // A maximum below the minimum is raised to it.
  int at12000 = 0;
  for (int r = 0; r < raw.rowCount(); ++r) at12000 += vk::StrToFloat(raw.cell(kRa, r)) == 12000;
  range(kScreen, "12000", "11000");
  run([&] { page.cbt_YHsaixuanClick(); });
  EXPECT_EQ(screened.rowCount(), at12000);
  range(kScreen, "10000", "11000");
  run([&] { page.cbt_YHsaixuanClick(); });
  ASSERT_GT(screened.rowCount(), 1);
  EXPECT_EQ(f.lb_YHxingxi.text(), "筛选完成，桩数：" + std::to_string(screened.rowCount()) + " 根");

  run([&] { page.Grid3_YouhuasaixuanHeaderClick(kCb); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra排序");
  run([&] { page.Grid3_YouhuasaixuanHeaderClick(kDa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "d升序排列完成");
  EXPECT_EQ(screened.column(kDa).header, "d|a(mm)▲");
  save();
  const auto& file = platform.documents.file("嵌岩桩优化计算筛选结果(依据JTG3363-2019)_表格.txt");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(screened.rowCount()) + 10);
  EXPECT_EQ(file.lines[0], std::string(87, '=') + " 嵌岩桩优化计算筛选结果 " + std::string(89, '='));
  EXPECT_EQ(file.lines[5].substr(0, 10), screened.rowCount() >= 10 ? "   ZH-01  " : "   ZH-1   ");
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GQJC1> : RoundTripDefaults {
  // With the overburden's soil layers: every share column has a value.
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "2.0d", "1.0d"},
                                                                  {7, "35.00", "45.00", "5.00"},
                                                                  {8, "1", "2", "1"},
                                                                  {9, "1", "2", "1"},
                                                                  {10, "1", "3", "1"},
                                                                  {11, "0.40", "0.80", "0.10"},
                                                                  {12, "1"}});
  // With the overburden, then without it.
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      WithRoundSections({MultipleDepths(6),
                         {7, "22.50", "22.50", "5.00"},
                         {8, "1", "2", "1"},
                         {9, "1", "2", "1"},
                         {10, "1", "3", "2"},
                         {11, "0.45", "0.75", "0.30"},
                         {12, "1"}}),
      WithOneRoundSectionEach({MillimetreDepths(6),
                               {7, "22.50", "27.50", "5.00"},
                               {8, "1", "1", "1"},
                               {9, "1", "2", "1"},
                               {10, "1", "3", "2"},
                               {11, "0.45", "0.75", "0.30"},
                               {12, "0"}})};
  static inline const std::vector<FromShown> fromShown = {
      {13, "the rock side share is what the tip and soil shares leave of 100 as they are shown"}};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() {
    namespace rc = layered_columns;
    const std::string g = "StringGrid_YC1";
    // The three shares of a row add up to 100 as written: the side share is
    // what the tip and soil shares (each as the sheet shows it) leave.
    Expected sideShare = [](const Form& f, const Row& row, int column) -> std::string {
      if (row[18] == "-") return InSheet().expected(f, row, column);  // no overburden
      auto number = [](const std::string& t) { return StrToFloat(t.substr(0, t.find('%'))); };
      for (int c : {15, 18})
        if (InSheet().expected(f, row, c) != row[static_cast<std::size_t>(c)]) return "a share the sheet does not show";
      return FormatFixed(100 - number(row[15]) - number(row[18]), 15, 0) + "%";
    };
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            Cell(g, rc::kLr),
            Cell(g, rc::kFrk),
            Cell(g, rc::kWeathering),
            ItemNumber("cbb_chazhiyiju"),
            IfItem("cbb_chazhiyiju", 0, Cell(g, rc::kGrade), Cell(g, rc::kKv)),
            Fixed(Cell(g, rc::kC1), 3, 15),
            Fixed(Cell(g, rc::kC2), 3, 15),
            Fixed(Cell(g, rc::kSideSum), 0, 15),
            sideShare,
            Fixed(Cell(g, rc::kTip), 0, 15),
            InSheet(),
            Fixed(Cell(g, rc::kTotal), 0, 15),
            InSheet(),
            InSheet(),
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {7, {"微风化", "中风化"}}, {9, {"完整", "较完整", "较破碎", "0.40", "0.80"}}};
};

}  // namespace vk::test

namespace {

const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GQJC1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GQJC1>()};

}  // namespace
