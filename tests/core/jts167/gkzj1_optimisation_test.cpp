// The port pile code calculator's optimisation page, driven through its
// controls: range edits, run, screening, header sort, take-back, file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/jts167/gkzj1.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GKZJ1;
using Strings = std::vector<std::string>;

// Rows of the range grid that the tests edit. kScreen is row 4, and its cells 1 and 2 hold the
// lower and upper Qcd bounds, as the expected row below shows.
enum Row : int { kD = 0, kHr = 1, kFrk = 2, kScreen = 4 };
// Columns of the raw and screened grids, from 0. The default row has 17 cells, so the two after
// cQck are not named here.
enum Col : int { cNo, cD, cQcd, cHr, cFrk, cReduced, cFactor, cRatio, cZetaS, cQcs, cSide, cZetaP, cQcp, cTip, cQck };

// Drives one TZKW_FRM_GKZJ1 through its optimisation page. The base fixture supplies f, page, the
// ranges, raw and screened grids, the platform fakes and the helpers run, edit, click, header and
// message.
class Gkzj1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GKZJ1> {
 protected:
  // A row is taken back from its d cell.
  void doubleClick(vk::Table& g, int row) { OptimisationPageTest::doubleClick(g, row, 1); }
};

// Row 0 holds the default pile reduced by 0.70. ζs is 0.070·0.70 = 0.0490 and ζp is 0.72·0.70 =
// 0.5040. Qcs 4618 plus Qcp 11875 gives Qck 16493, and 16493/1.80 = 9162.8 gives Qcd 9163. The
// shares are 4618/16493 ≈ 28% and 72%.
TEST_F(Gkzj1OptimisationTest, DefaultRunMakesTwentySevenRows) {
  ASSERT_EQ(ranges.rowCount(), 5);
  EXPECT_EQ(ranges.row(kScreen), (Strings{"筛选 Qcd(kN)", "10000", "15000", "", "输入0不起控制作用"}));
  run();
  ASSERT_EQ(raw.rowCount(), 27);
  EXPECT_EQ(message(), "计算完成，桩数：27 根");
  EXPECT_EQ(raw.row(0), (Strings{"ZH-01", "1000", "9163", "1.0d", "30.00", "是", "0.70", "1.00", "0.0490", "4618",
                                 "28%", "0.5040", "11875", "72%", "16493", "1.80", ""}));
  EXPECT_EQ(raw.cell(cNo, 26), "ZH-27");
  EXPECT_EQ(raw.cell(cD, 26), "2000");
  EXPECT_EQ(raw.cell(cHr, 26), "3.0d");
  EXPECT_EQ(raw.cell(cFrk, 26), "50.00");
  // After a run, compute stays disabled until the page changes, while screening and saving become
  // available.
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  // The run writes no sheet.
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.meo_jisuanjieguo_Doc.lines().empty());
}

// The range 1.0d to 1.5d in steps of 0.25d yields 1.0, 1.25 and 1.5. The ratio column shows the
// value after the depth is written to one decimal, so 1.25 appears as 1.30, not 1.25.
TEST_F(Gkzj1OptimisationTest, RatioColumnShowsTheRatioComputedWith) {
  // A multiple of 1.25 is written "1.3d" and computed as 1.3.
  setRange(kD, "1000", "1000", "0");
  setRange(kHr, "1.0d", "1.5d", "0.25d");
  setRange(kFrk, "30", "30", "0");
  run();
  EXPECT_EQ(columnOf(raw, cHr), (Strings{"1.0d", "1.3d", "1.5d"}));
  EXPECT_EQ(columnOf(raw, cRatio), (Strings{"1.00", "1.30", "1.50"}));

  // With d fixed at 1000, depths in millimetres give ratios of hr/d: 1000, 2000 and 3000 mm become
  // 1.00, 2.00 and 3.00.
  setRange(kHr, "1000", "3000", "1000");
  run();
  EXPECT_EQ(columnOf(raw, cHr), (Strings{"1000", "2000", "3000"}));
  EXPECT_EQ(columnOf(raw, cRatio), (Strings{"1.00", "2.00", "3.00"}));
}

// With d 2000, the first depth of 1000 mm is a ratio of 0.5. The run aborts before any row and
// leaves the reason on the main window's label.
TEST_F(Gkzj1OptimisationTest, ShortSocketEndsTheRunWithoutRows) {
  setRange(kD, "2000", "2000", "0");
  setRange(kHr, "1000", "3000", "1000");
  run();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(message(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度小于1倍桩径");
}

TEST_F(Gkzj1OptimisationTest, RangeErrors) {
  setRange(kFrk, "-1", "30", "10");
  run();
  EXPECT_EQ(message(), "岩石单轴抗压强度不能为负值");
  EXPECT_EQ(raw.rowCount(), 0);
  setRange(kFrk, "30", "30", "10");
  // A step in millimetres against bounds in multiples of d is refused through an error dialog, not
  // the page message.
  setRange(kHr, "1.0d", "3.0d", "1000");  // the step has no "d"
  run();
  EXPECT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_EQ(raw.rowCount(), 0);
}

// With lower 15000 and upper 10000, the upper bound is raised to 15000, and no default pile has a
// Qcd of exactly 15000. Zero in both bounds removes the limits, so all 27 rows pass.
TEST_F(Gkzj1OptimisationTest, ScreeningSortingAndTakeBack) {
  run();
  edit(kScreen, 1, "15000");
  edit(kScreen, 2, "10000");  // raised to 15000: only exactly 15000 would pass
  click(page.cbt_YHsaixuan);
  EXPECT_EQ(message(), "无满足条件桩，调整区间再筛选");
  edit(kScreen, 1, "0");
  edit(kScreen, 2, "0");
  click(page.cbt_YHsaixuan);
  EXPECT_EQ(screened.rowCount(), 27);
  EXPECT_TRUE(screened.visible());

  // The first click on a header sorts ascending and marks the header with ▲, padded to width 8. A
  // second click reverses the order, so the row with the largest Qcd, at d 2000, comes first. The
  // page sorts only on d and Qcd.
  header(screened, cQcd);
  EXPECT_EQ(message(), "Qcd升序排列完成");
  EXPECT_EQ(screened.column(cQcd).header, vk::PadLeft("Qcd(kN)▲", 8));
  header(screened, cQcd);
  EXPECT_EQ(message(), "Qcd降序排列完成");
  EXPECT_EQ(screened.cell(cD, 0), "2000");
  header(screened, cFrk);
  EXPECT_EQ(message(), "仅支持d、Qcd排序");

  // Take back a row computed without the reduction.
  click(f.cbt_YHfanhui);
  f.dispatch([&] { f.ckb_zhongfenghua.setChecked(false); });
  click(f.cbt_YouHua);
  setRange(kD, "1200", "1200", "0");
  setRange(kHr, "2.0d", "2.0d", "1.0d");
  setRange(kFrk, "40", "40", "0");
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(raw.cell(cReduced, 0), "否");
  EXPECT_EQ(raw.cell(cFactor, 0), "1.00");
  // Change the main window after the run: re-tick the reduction and set d to 1000. A double-click
  // must then restore the row's own inputs, including the unticked, disabled factor of 1.00, and
  // leave the design-value field empty.
  click(f.cbt_YHfanhui);
  f.dispatch([&] { f.ckb_zhongfenghua.setChecked(true); });
  f.dispatch([&] { f.cbe_dd.setText("1000"); });
  click(f.cbt_YouHua);
  doubleClick(raw, 0);
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_hr.text(), "2.0d");
  EXPECT_EQ(f.edt_frk.text(), "40.00");
  EXPECT_FALSE(f.ckb_zhongfenghua.checked());
  EXPECT_FALSE(f.cbe_zhongfenghua.enabled());
  EXPECT_EQ(f.cbe_zhongfenghua.text(), "1.00");
  EXPECT_EQ(f.edt_ra.text(), "");
}

TEST_F(Gkzj1OptimisationTest, SavedFileRenumbersRowsInGridOrder) {
  // d from 1000 to 1500 in steps of 500 gives two rows. A descending sort on d puts 1500 first,
  // and the saved file numbers its rows ZH-1, ZH-2 in that grid order.
  setRange(kD, "1000", "1500", "500");
  setRange(kHr, "1.0d", "1.0d", "0d");
  setRange(kFrk, "30", "30", "0");
  run();
  header(raw, cD);
  header(raw, cD);  // descending: 1500 first
  click(page.cbt_YHsave);
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据JTS167-4-2012)_表格.txt");
  ASSERT_EQ(file.lines.size(), 11u);
  // The file shares its 170-wide row layout with the calculator's sheet, and its time line comes
  // from the platform fake's clock.
  EXPECT_EQ(file.lines[0], std::string(73, '=') + " 嵌岩桩优化计算原始结果 " + std::string(73, '='));
  EXPECT_EQ(file.lines[5],
            "   ZH-1     圆  桩     1500      1.0d     30.00       是       0.70      1.00     0.0490     10391      28%  "
            "   0.5040     26719      72%      37110     1.80      20617  ");
  EXPECT_EQ(file.lines[6].rfind("   ZH-2     圆  桩     1000", 0), 0u);
  for (int i : {5, 6}) EXPECT_EQ(vk::DisplayWidth(file.lines[static_cast<size_t>(i)]), 170) << i;
  EXPECT_EQ(file.lines[8], " 注: 采用《港口工程桩基规范》(JTS 167-4-2012)公式计算");
  EXPECT_EQ(file.lines[10], "计算时间：2026/12/12 9:05:07");
  EXPECT_TRUE(file.finalLineEnd);
  // Saving disables the save button until another run.
  EXPECT_FALSE(page.cbt_YHsave.enabled());
  // The grid keeps the numbers of the run.
  EXPECT_EQ(raw.cell(cNo, 0), "ZH-2");
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

// Round-trip description of this page. prepare sets γcR to 1.75 and the factor to 0.75 before the
// runs, so that non-default values flow into each row. run and sheetRuns give the range edits, and
// sheetRuns covers both multiple and millimetre depths.
template <>
struct RoundTrip<TZKW_FRM_GKZJ1> : RoundTripDefaults {
  static void prepare(TZKW_FRM_GKZJ1& f) {
    f.cbe_Gamacr.setText("1.75");
    f.cbe_zhongfenghua.setText("0.75");
  }
  static inline const std::vector<RangeEdit> run = {
      {0, "800", "2000", "100"}, {1, "1.0d", "4.0d", "0.5d"}, {2, "5.00", "65.00", "2.5"}};
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      {{0, "1500", "2500", "500"}, MultipleDepths(1), {2, "17.50", "32.50", "5.00"}},
      {{0, "1500", "2500", "500"}, MillimetreDepths(1), {2, "17.50", "32.50", "5.00"}}};
  // Maps each sheet column to the field it is read from. The reduction column reads the tick box
  // as 否 or 是. The factor column reads the factor field only when the box is ticked and is the
  // constant 1.00 otherwise.
  static std::vector<Column> columns() {
    return Then(Then({nullptr, Text("cbe_dd"), Text("edt_ra"), Text("cbe_hr"), Text("edt_frk"),
                      Ticked("ckb_zhongfenghua", "否", "是"),
                      IfTicked("ckb_zhongfenghua", Text("cbe_zhongfenghua"), Const("1.00"))},
                     SplitColumns()),
                {Text("cbe_Gamacr"), Const("")});
  }
  static inline const std::map<int, std::vector<std::string>> covers = {};
  static inline const std::vector<std::array<int, 3>> shares = SplitShares();
};

}  // namespace vk::test

namespace {

// Registers the round trip under the form's name, so the shared round-trip runner picks it up.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GKZJ1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GKZJ1>()};

}  // namespace
