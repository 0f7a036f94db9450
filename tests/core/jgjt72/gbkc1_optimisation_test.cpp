// The investigation standard calculator's optimisation page: the default run,
// the range rules of its rows, the depth row without a sign check, sorting on
// d|a and Ra, screening, take-back and both result files byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "calc/jgjt72/gbkc1.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GBKC1;
namespace colors = vk::colors;
namespace col = vk::jgjt72::kc1_columns;

enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kScreen = 9 };
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kQsr, kSideShare, kQpr, kTipShare, kQu, kRemark };

class Gbkc1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GBKC1> {
 protected:
  const vk::test::MemoryDocumentStore::File& file(const std::string& name) const {
    return platform.documents.file(name);
  }
  // The first layer row as the input page leaves it after computing a circle
  // of diameter d in lr metres of rock of frk.
  static std::vector<std::string> computed(const char* d, const char* lr, const char* frk) {
    vk::test::FakePlatform platform;
    TZKW_FRM_GBKC1 w;
    w.dispatch([&] {
      w.cbe_dd.setText(d);
      w.StringGrid_KC1.setCell(col::kLr, 0, lr);
      w.StringGrid_KC1.setCell(col::kFrk, 0, frk);
      w.cbt_compute.click();
    });
    return w.StringGrid_KC1.row(0);
  }
  void stopAfterARunThatEnded(bool readBetween);
};

TEST_F(Gbkc1OptimisationTest, DefaultRun) {
  // The run's own settings win over what the input page held.
  run([&] {
    f.cbb_yanchengshu.setItemIndex(2);
    f.cbb_chezhuduanzhuquzhi.setItemIndex(0);
  });
  start();
  ASSERT_EQ(raw.rowCount(), 144);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：144 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  std::map<std::string, int> perSection;
  for (const std::string& s : columnOf(raw, kSection)) ++perSection[s];
  EXPECT_EQ(perSection, (std::map<std::string, int>{{"圆  桩", 18}, {"椭圆桩", 54}, {"矩形桩", 54}, {"方  桩", 18}}));

  // d 1000, 1.0d, frk 35: qsir 1333.33, qpr 18666.67.
  EXPECT_EQ(raw.row(0), (std::vector<std::string>{"ZH-001", "圆  桩", "1000", "-", "9425", "1.00", "35.00", "4189",
                                                  "22%", "14661", "78%", "18850", ""}));
  // Every diameter with each of the three depths, frk innermost.
  EXPECT_EQ((std::vector<std::string>{raw.cell(kHr, 1), raw.cell(kHr, 2), raw.cell(kHr, 4), raw.cell(kDa, 6)}),
            (std::vector<std::string>{"1.00", "2.00", "3.00", "1500"}));
  // The last square pile: side 2000, 3.0b = 6 m, frk 40.
  EXPECT_EQ(raw.row(143), (std::vector<std::string>{"ZH-144", "方  桩", "2000", "2000", "77867", "6.00", "40.00",
                                                    "70400", "45%", "85333", "55%", "155733", ""}));
  // The input page holds the last combination, one layer, interpolated from frk.
  EXPECT_EQ(f.StringGrid_KC1.rowCount(), 1);
  EXPECT_EQ(f.cbb_chezhuduanzhuquzhi.itemIndex(), 1);
  EXPECT_EQ(f.cbb_chazhiyiju.itemIndex(), 0);
  EXPECT_EQ(f.edt_ra.text(), "77867");
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.meo_jisuanjieguo_Doc.lines().empty());
}

// After a run the layer grid shows the derived cells of the last combination
// that was computed, as the calculation on the input page writes them; a run
// that stops in a section check keeps those of the combination before.
TEST_F(Gbkc1OptimisationTest, TheLayerGridShowsTheLastComputedCombination) {
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "40", "5");
  // The abort after two circles (d 1000, frk 35 and 40): the grid holds the
  // inputs of the failed combination and the cells of the one before.
  range(kType, "1", "2");
  range(kD, "1000", "1000");
  range(kC, "0", "0");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  ASSERT_EQ(f.lb_shuoming.text(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.StringGrid_KC1.cell(col::kFrk, 0), "35.00");
  const std::vector<std::string> afterAbort = f.StringGrid_KC1.row(0);

  // The same cells from the input page: a circle d 1000, 1.00 m of frk 40.
  std::vector<std::string> expected = computed("1000", "1.00", "40.00");
  expected[col::kFrk] = "35.00";
  EXPECT_EQ(afterAbort, expected);

  // A run that ends: its last combination, d 2000, 2.00 m of frk 40.
  range(kType, "1", "1");
  range(kD, "1000", "2000", "1000");
  start();
  ASSERT_EQ(raw.rowCount(), 4);
  EXPECT_EQ(f.StringGrid_KC1.row(0), computed("2000", "2.00", "40.00"));
  EXPECT_NE(f.StringGrid_KC1.cell(col::kQsir, 0), "");
}

// A run stopped by the layer check shows the cells of the combination it
// stopped at, as the input page computes them, not those of the run before,
// whether or not anyone read the grid between the runs.
void Gbkc1OptimisationTest::stopAfterARunThatEnded(bool readBetween) {
  start();
  if (readBetween) {
    ASSERT_NE(f.StringGrid_KC1.cell(col::kQsir, 0), "");
  }
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "-1000", "1000", "1000");
  start();
  ASSERT_EQ(f.lb_shuoming.text(), "第1层岩石嵌岩深度<0");
  EXPECT_EQ(f.StringGrid_KC1.row(0), computed("1000", "-1.00", "35.00"));
  EXPECT_EQ(f.StringGrid_KC1.cell(col::kQsir, 0), "");
}

// Whether the grid is read between the runs, or only after the last.
class Gbkc1RunStopTest : public Gbkc1OptimisationTest, public ::testing::WithParamInterface<bool> {};
TEST_P(Gbkc1RunStopTest, ARunStoppedByTheLayerCheckShowsItsCombination) { stopAfterARunThatEnded(GetParam()); }
INSTANTIATE_TEST_SUITE_P(GridRead, Gbkc1RunStopTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Between" : "OnlyAtTheEnd"; });

TEST_F(Gbkc1OptimisationTest, RangeRules) {
  const struct {
    int row;
    const char *minimum, *maximum, *step;
    int rows;
    const char* message;
  } cases[] = {
      {kType, "0", "9", "1", 144, "计算完成，桩数：144 根"},
      {kType, "3", "3", "1", 54, "计算完成，桩数：54 根"},
      {kD, "2000", "1000", "500", 6 + 18 + 54 + 18, "计算完成，桩数：96 根"},  // one d
      {kD, "1000", "2000", "0", 12 + 36 + 54 + 18, "计算完成，桩数：120 根"},  // d 1000 and 2000
      {kD, "-1", "2000", "500", 0, "桩径不能为负值"},
      {kC, "0", "-5", "500", 0, "椭圆直段不能为负值"},
      {kSide, "-1", "1", "1", 0, "方形边长不能为负值"},
      {kFrk, "-1", "40", "5", 0, "岩石单轴抗压强度不能为负值"},
  };
  for (const auto& c : cases) {
    TZKW_FRM_GBKC1 w;
    w.dispatch([&] {
      w.cbt_YouHua.click();
      vk::Grid& g = w.youHua.Grid1_Youhuaxuanxiang;
      g.setCell(1, c.row, c.minimum);
      g.setCell(2, c.row, c.maximum);
      g.setCell(3, c.row, c.step);
      w.youHua.cbt_YHcompute.click();
    });
    EXPECT_EQ(w.youHua.Grid2_Youhuajieguo.rowCount(), c.rows) << c.row << " " << c.minimum;
    EXPECT_EQ(w.lb_YHxingxi.text(), c.message);
  }
}

TEST_F(Gbkc1OptimisationTest, DepthsInMillimetresAndMultiplesOfTheShortSide) {
  range(kType, "1", "1");
  range(kD, "1000", "2000", "300");
  range(kDepth, "1000", "3000", "1000");
  range(kFrk, "35", "35");
  start();
  ASSERT_EQ(raw.rowCount(), 12);
  EXPECT_EQ(columnOf(raw, kDa), (std::vector<std::string>{"1000", "1000", "1000", "1300", "1300", "1300", "1600", "1600",
                                                  "1600", "1900", "1900", "1900"}));
  EXPECT_EQ(raw.cell(kHr, 0), "1.00");
  EXPECT_EQ(raw.cell(kHr, 11), "3.00");

  // A rectangle whose short side is typed longer: the calculation swaps it, and the depth is a multiple of the shorter.
  range(kType, "3", "3");
  range(kA, "1000", "1000");
  range(kB, "500", "1500", "1000");
  range(kDepth, "1.0d", "1.0d", "1.0d");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ((std::vector<std::string>{raw.cell(kDa, 0), raw.cell(kCb, 0), raw.cell(kHr, 0)}),
            (std::vector<std::string>{"1000", "500", "0.50"}));
  EXPECT_EQ((std::vector<std::string>{raw.cell(kDa, 1), raw.cell(kCb, 1), raw.cell(kHr, 1)}),
            (std::vector<std::string>{"1500", "1000", "1.00"}));
}

TEST_F(Gbkc1OptimisationTest, ANegativeDepthReachesTheCalculation) {
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "-1000", "1000", "1000");
  start();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_shuoming.text(), "第1层岩石嵌岩深度<0");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  // An abort in the third combination keeps two rows with their running numbers.
  range(kType, "1", "2");
  range(kC, "0", "0");
  range(kDepth, "1000", "1000");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(columnOf(raw, kNumber), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(f.lb_shuoming.text(), "椭圆直段长度数据有错");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
}

TEST_F(Gbkc1OptimisationTest, SortScreenTakeBackAndSave) {
  start();
  // A column that does not sort, then Ra three times.
  run([&] { raw.onHeaderClick(kCb); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra排序");
  EXPECT_EQ(raw.cell(kNumber, 0), "ZH-001");
  run([&] { raw.onHeaderClick(kRa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra升序排列完成");
  EXPECT_EQ(raw.column(kRa).header, "Ra(kN)▲");
  run([&] { raw.onHeaderClick(kRa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra降序排列完成");
  EXPECT_EQ(raw.column(kRa).header, "Ra(kN)▼");
  run([&] { raw.onHeaderClick(kRa); });
  EXPECT_EQ(raw.column(kRa).header, "Ra(kN)▲");
  for (int r = 1; r < raw.rowCount(); ++r)
    EXPECT_LE(std::stod(raw.cell(kRa, r - 1)), std::stod(raw.cell(kRa, r))) << r;
  run([&] { raw.onHeaderClick(kDa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "d升序排列完成");
  EXPECT_EQ(raw.column(kRa).header, "  Ra(kN)");

  // The raw file in its sorted order, renumbered from 1.
  run([&] { page.cbt_YHsave.click(); });
  const auto& rawFile = file("嵌岩桩优化计算原始结果(依据JGJT72-2017)_表格.txt");
  ASSERT_EQ(rawFile.lines.size(), 5u + 144 + 4);
  EXPECT_EQ(rawFile.lines[0], std::string(58, '=') + " 嵌岩桩优化计算原始结果 " + std::string(58, '='));
  EXPECT_EQ(rawFile.lines[2],
            " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  极限侧阻  极限侧阻  极限端阻  "
            "极限端阻  嵌岩阻力  桩承载力 ");
  EXPECT_FALSE(page.cbt_YHsave.enabled());

  // Ra from 12000 to 11000: the upper bound is raised to the lower one.
  run([&] {
    ranges.setCell(1, kScreen, "12000");
    ranges.setCell(2, kScreen, "11000");
    ranges.onCellEdited(1, kScreen);
  });
  run([&] { page.cbt_YHsaixuan.click(); });
  for (int r = 0; r < screened.rowCount(); ++r) EXPECT_EQ(screened.cell(kRa, r), "12000");
  run([&] {
    ranges.setCell(1, kScreen, "0");
    ranges.setCell(2, kScreen, "0");
    ranges.onCellEdited(1, kScreen);
  });
  run([&] { page.cbt_YHsaixuan.click(); });
  EXPECT_EQ(screened.rowCount(), 144);
  EXPECT_EQ(f.lb_YHxingxi.text(), "筛选完成，桩数：144 根");

  // Taking a square pile back: a rectangle with equal sides, one layer of its depth and strength.
  int square = 0;
  while (screened.cell(kSection, square) != "方  桩") ++square;
  const std::vector<std::string> row = screened.row(square);
  run([&] { screened.onCellDblClick(1, square); });
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), row[kDa]);
  EXPECT_EQ(f.cbe_tyzd.text(), row[kDa]);
  EXPECT_EQ(f.StringGrid_KC1.cell(col::kLr, 0), row[kHr]);
  EXPECT_EQ(f.StringGrid_KC1.cell(col::kFrk, 0), row[kFrkCol]);
  EXPECT_TRUE(f.cbt_compute.visible());
}

// A row comes back as the run computed it: one layer with resistances
// interpolated from frk, holding the row's depth and strength, whatever
// layers and choices the input page held since.
TEST_F(Gbkc1OptimisationTest, TakeBackBringsOneInterpolatedLayer) {
  range(kType, "3", "3");
  range(kA, "2000", "2000");
  range(kB, "1500", "1500");
  range(kDepth, "2.0d", "2.0d");
  range(kFrk, "40", "40");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  run([&] { f.cbt_YHfanhui.click(); });
  run([&] {
    f.cbb_yanchengshu.setItemIndex(2);
    f.cbb_chezhuduanzhuquzhi.setItemIndex(0);
    f.cbb_chazhiyiju.setItemIndex(2);
    f.StringGrid_KC1.setCell(col::kLr, 0, "7.00");
    f.StringGrid_KC1.setCell(col::kFrk, 0, "12.00");
  });
  ASSERT_EQ(f.StringGrid_KC1.rowCount(), 3);
  run([&] { f.cbt_YouHua.click(); });
  run([&] { raw.onCellDblClick(1, 0); });
  EXPECT_EQ(f.StringGrid_KC1.rowCount(), 1);
  EXPECT_EQ(f.cbb_chezhuduanzhuquzhi.itemIndex(), 1);
  EXPECT_EQ(f.cbb_chazhiyiju.itemIndex(), 0);
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_tyzd.text(), "1500");
  // 2.0 × the short side 1500.
  EXPECT_EQ(f.StringGrid_KC1.cell(col::kLr, 0), "3.00");
  EXPECT_EQ(f.StringGrid_KC1.cell(col::kFrk, 0), "40.00");
}

TEST_F(Gbkc1OptimisationTest, FilesByteForByte) {
  range(kType, "1", "4", "1");
  range(kD, "1000", "1000");
  range(kC, "500", "500");
  range(kA, "1500", "1500");
  range(kB, "1000", "1000");
  range(kSide, "800", "800");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "35");
  start();
  ASSERT_EQ(raw.rowCount(), 4);
  run([&] { page.cbt_YHsave.click(); });
  const std::string rule = std::string(140, '-');
  const std::string expected =
      std::string(58, '=') + " 嵌岩桩优化计算原始结果 " + std::string(58, '=') + "\r\n" + rule + "\r\n" +
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  极限侧阻  极限侧阻  极限端阻  "
      "极限端阻  嵌岩阻力  桩承载力 \r\n"
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)   Qsr(kN)  占百分比   Qpr(kN)  "
      "占百分比   Qrk(kN)   Ra(kN)  \r\n" +
      rule + "\r\n" +
      "   ZH-1     圆  桩     1000        -         -         -       1.00     35.00       4189      22%      14661      "
      "78%      18850      9425  \r\n"
      "   ZH-2     椭圆桩     1000       500        -         -       1.00     35.00       5522      19%      23994      "
      "81%      29516     14758  \r\n"
      "   ZH-3     矩形桩       -         -       1500      1000      1.00     35.00       6667      19%      28000      "
      "81%      34667     17333  \r\n"
      "   ZH-4     方  桩       -         -        800       800      0.80     35.00       3413      22%      11947      "
      "78%      15360      7680  \r\n" +
      rule + "\r\n" + " 注: 采用《高层建筑岩土工程勘察标准》(JGJ/T 72-2017)公式计算\r\n" + std::string(140, '=') +
      "\r\n" + "计算时间：2026/12/12 9:05:07\r\n";
  EXPECT_EQ(file("嵌岩桩优化计算原始结果(依据JGJT72-2017)_表格.txt").bytes, expected);

  // The screened file numbers its own rows from 1, whatever their numbers in the grid.
  run([&] {
    ranges.setCell(1, kScreen, "9000");
    ranges.setCell(2, kScreen, "16000");
    ranges.onCellEdited(1, kScreen);
  });
  run([&] { page.cbt_YHsaixuan.click(); });
  ASSERT_EQ(screened.rowCount(), 2);
  EXPECT_EQ(screened.cell(kNumber, 0), "ZH-1");
  EXPECT_EQ(screened.cell(kNumber, 1), "ZH-2");
  run([&] { page.cbt_YHsave.click(); });
  const auto& s = file("嵌岩桩优化计算筛选结果(依据JGJT72-2017)_表格.txt");
  ASSERT_EQ(s.lines.size(), 5u + 2 + 4);
  EXPECT_EQ(s.lines[0], std::string(58, '=') + " 嵌岩桩优化计算筛选结果 " + std::string(58, '='));
  EXPECT_TRUE(s.lines[5].starts_with("   ZH-1     圆  桩  "));
  EXPECT_TRUE(s.lines[6].starts_with("   ZH-2     椭圆桩  "));
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GBKC1> : RoundTripDefaults {
  static void prepare(TZKW_FRM_GBKC1& f) {
    f.ckb_duanzhuxishu.setChecked(true);
    f.cbe_duanzhuxishu.setText("1.2");
  }
  static inline const std::vector<RangeEdit> run =
      WithSections({{6, "1.0d", "3.0d", "1.0d"}, {7, "5.00", "60.00", "2.5"}});
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      WithRoundSections({MultipleDepths(6), {7, "17.50", "32.50", "5.00"}}),
      WithOneRoundSectionEach({MillimetreDepths(6), {7, "17.50", "32.50", "5.00"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() {
    namespace k = jgjt72::kc1_columns;
    const std::string g = "StringGrid_KC1";
    auto whole = [g](int column) { return Fixed(Cell(g, column), 0, 15); };
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            Cell(g, k::kLr),
            Cell(g, k::kFrk),
            whole(k::kSumQsir),
            Share(Cell(g, k::kSumQsir), Cell(g, k::kQu), 15),
            whole(k::kQpr),
            Share(Cell(g, k::kQpr), Cell(g, k::kQu), 15),
            whole(k::kQu),
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {{1, SectionWords()}};
};

}  // namespace vk::test

namespace {

const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBKC1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GBKC1>()};

}  // namespace
