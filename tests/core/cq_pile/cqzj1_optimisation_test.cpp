// The optimisation page of the Chongqing socket resistance calculator, driven
// through its controls: edit the range grid, press "计算" and "筛选", click
// headers, double-click rows, save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/cq_pile/cqzj1.h"
#include "tests/core/cq_pile/cq_pile_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_CQZJ1;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// Rows of the range grid, where column 1 is the lower bound and column 2 the upper. Row 12 has no
// name, so the screening rows sit at 13 and 14.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kBasis, kFrk, kFuk, kGrade, kProcess, kScreenRa = 13,
                 kScreenRc = 14 };
// Columns of the result grids. cDa holds d or a and cCb holds c or b, as the header "d|a(mm)"
// shows.
enum Col : int { cNo, cSection, cDa, cCb, cRa, cRc, cHr, cBasis, cStrength, cProcess, cFactor, cGrade, cRemark };

// The save button writes the raw file or the screened file, depending on which grid holds the
// rows.
const char* const kRawFile = "嵌岩桩优化计算原始结果(依据DBJ50-200-2014)_表格.txt";
const char* const kScreenedFile = "嵌岩桩优化计算筛选结果(依据DBJ50-200-2014)_表格.txt";

class Cqzj1OptimisationTest : public vk::test::ChongqingPilePageTest<TZKW_FRM_CQZJ1> {
 protected:
  // The test fills both bounds of Ra and Rc, then presses the screen button. A bound pair of 0 and
  // 0 lets every row through.
  void screen(const char* raLo, const char* raHi, const char* rcLo, const char* rcHi) {
    edit(kScreenRa, 1, raLo);
    edit(kScreenRa, 2, raHi);
    edit(kScreenRc, 1, rcLo);
    edit(kScreenRc, 2, rcHi);
    click(page.cbt_YHsaixuan);
  }
};

// The 360 rows come out in blocks: circles 0–71, ellipses 72–215, rectangles 216–311 and squares
// 312–359. The spot rows below check the first and last row of each block.
TEST_F(Cqzj1OptimisationTest, DefaultRunMakesEveryCombinationOfEachSection) {
  EXPECT_EQ(ranges.rowCount(), 15);
  EXPECT_EQ(ranges.cell(0, kScreenRa), "筛选 Ra(kN)");
  EXPECT_EQ(raw.column(cRa).header, "  Ra(kN)");
  run();
  ASSERT_EQ(raw.rowCount(), 360);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：360 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  // The first circle is on frk with the dry process, so ζr is 1.0800 and the β column is not
  // involved. Rc 8412 goes with C25.
  const Strings first = {"ZH-001", "圆  桩", "1000", "-", "14844", "8412", "2.0d", "1", "35.00", "干 作 业",
                         "1.0800", "C25", ""};
  EXPECT_EQ(raw.row(0), first);
  EXPECT_EQ(raw.row(1)[cProcess], "泥浆护壁");  // the process is the innermost loop
  EXPECT_EQ(raw.row(71), (Strings{"ZH-072", "圆  桩", "2000", "-", "66099", "40432", "3.0d", "2", "40.00",
                                  "干 作 业", "1.5780", "C30", ""}));
  EXPECT_EQ(raw.row(72), (Strings{"ZH-073", "椭圆桩", "1000", "1000", "28770", "19122", "2.0d", "1", "35.00",
                                  "人工挖孔", "1.3812", "C25", ""}));
  EXPECT_EQ(raw.row(215), (Strings{"ZH-216", "椭圆桩", "2000", "2000", "140089", "91912", "3.0d", "2", "40.00",
                                   "干 作 业", "1.4712", "C30", ""}));
  EXPECT_EQ(raw.row(216), (Strings{"ZH-217", "矩形桩", "2000", "1500", "49455", "32130", "2.0b", "1", "35.00",
                                   "人工挖孔", "1.4130", "C25", ""}));
  EXPECT_EQ(raw.row(311), (Strings{"ZH-312", "矩形桩", "3000", "2000", "120000", "77220", "3.0b", "2", "40.00",
                                   "干 作 业", "1.5000", "C30", ""}));
  EXPECT_EQ(raw.row(312), (Strings{"ZH-313", "方  桩", "1000", "1000", "16800", "10710", "2.0b", "1", "35.00",
                                   "人工挖孔", "1.4400", "C25", ""}));
  EXPECT_EQ(raw.row(359), (Strings{"ZH-360", "方  桩", "2000", "2000", "83200", "51480", "3.0b", "2", "40.00",
                                   "干 作 业", "1.5600", "C30", ""}));
  // No sheet is written in the optimisation mode; the buttons follow the run.
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.meo_jisuanjieguo_Doc.lines().empty());
  // A finished run disables compute and enables screening and saving.
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  EXPECT_TRUE(raw.column(cRc).visible);
  EXPECT_FALSE(raw.column(cHr).visible);
}

// The section is switched to ellipse and the slope box is ticked on the main page before the
// optimisation page reopens. The expected factors then carry the 1.1 only on frk rows above 15
// MPa.
TEST_F(Cqzj1OptimisationTest, TheSlopeBoxCountsAsTheRunFoundIt) {
  click(f.cbt_YHfanhui);
  f.dispatch([&] { f.cbb_jmlx.setItemIndex(1); });
  f.dispatch([&] { f.ckb_ystj.setChecked(true); });
  click(f.cbt_YouHua);
  run();  // circles and the tip basis clear the box on the way
  ASSERT_EQ(raw.rowCount(), 360);
  EXPECT_EQ(raw.row(72)[cFactor], "1.5193");  // 1.1 × 1.2 × 1.151 on frk 35
  EXPECT_EQ(raw.row(72)[cRa], "31647");
  EXPECT_EQ(raw.row(76)[cFactor], "1.3812");  // the tip basis never takes α0
  EXPECT_EQ(raw.row(216)[cFactor], "1.5543");  // 1.1 × 1.413
  EXPECT_EQ(raw.row(312)[cFactor], "1.5840");  // 1.1 × 1.44
  // Circles and the tip basis unticked the box during the run, yet it ends ticked again, as it
  // started.
  EXPECT_TRUE(f.ckb_ystj.checked());
}

TEST_F(Cqzj1OptimisationTest, DepthProcessAndGradeRows) {
  singleValues("1", "1");
  setRange(kProcess, "0", "5", "1");  // clamped to the three processes
  run();
  EXPECT_EQ(columnOf(raw, cProcess), (Strings{"干 作 业", "泥浆护壁", "后 注 浆"}));

  singleValues("1", "2");
  setRange(kGrade, "C20", "C70", "7");  // C25 .. C60 in steps of 5
  run();
  EXPECT_EQ(columnOf(raw, cGrade), (Strings{"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}));

  singleValues("3", "1");
  // Four section types times two millimetre depths give 8 rows, and millimetre depths print
  // without a suffix.
  setRange(kType, "1", "4", "1");
  setRange(kDepth, "2000", "3000", "1000");
  run();
  ASSERT_EQ(raw.rowCount(), 8);
  EXPECT_EQ(columnOf(raw, cHr), (Strings{"2000", "3000", "2000", "3000", "2000", "3000", "2000", "3000"}));
  setRange(kDepth, "2.0d", "3.0d", "1.0d");
  run();
  // Multiple depths print with d on round sections and with b on rectangles and squares.
  EXPECT_EQ(columnOf(raw, cHr), (Strings{"2.0d", "3.0d", "2.0d", "3.0d", "2.0b", "3.0b", "2.0b", "3.0b"}));
}

// The values from the kB row land in the d|a column and 1000 lands in c|b, so the expected pairs
// read 1500/1000 and 2000/1000.
TEST_F(Cqzj1OptimisationTest, RectanglePairsRecordTheExchangedSides) {
  singleValues("3", "1");
  setRange(kB, "1500", "2000", "500");
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(raw.row(0)[cDa] + "/" + raw.row(0)[cCb], "1500/1000");
  EXPECT_EQ(raw.row(1)[cDa] + "/" + raw.row(1)[cCb], "2000/1000");
}

// The negative c is refused before any combination runs, even though circles never use c. The
// message is red and the grid stays empty.
TEST_F(Cqzj1OptimisationTest, ANegativeSizeStopsTheRunBeforeAnyRow) {
  singleValues("1", "1");
  setRange(kC, "-1", "1000", "500");  // even with circles only
  run();
  EXPECT_EQ(f.lb_YHxingxi.text(), "椭圆直段不能为负值");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_EQ(raw.rowCount(), 0);
}

// The status label keeps the colour of its last message when a calculation
// only empties it: after a run ending on fuk it is black where an earlier
// combination on frk named the rock's hardness class, and as before the run
// where none did.
struct StatusColourCase {
  // This is the lower bound of the basis range, so "1" runs frk then fuk, and "2" runs fuk only.
  const char* firstBasis;
  int rows;
  bool black;
};
class Cqzj1StatusColourTest : public Cqzj1OptimisationTest, public ::testing::WithParamInterface<StatusColourCase> {};

TEST_P(Cqzj1StatusColourTest, TheStatusLabelKeepsTheColourOfTheRunsLastMessage) {
  const StatusColourCase& c = GetParam();
  const vk::Color before = f.lb_shuoming.fontColor();
  // The colour must start non-black, so a black result proves that the run changed it.
  ASSERT_NE(before, colors::Black);
  singleValues("2", c.firstBasis);
  setRange(kBasis, c.firstBasis, "2", "1");
  run();
  ASSERT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：" + std::to_string(c.rows) + " 根");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.lb_shuoming.fontColor(), c.black ? colors::Black : before);
}

INSTANTIATE_TEST_SUITE_P(Bases, Cqzj1StatusColourTest,
                         ::testing::Values(StatusColourCase{"1", 2, true}, StatusColourCase{"2", 1, false}));

// With c at 1000, 2000 and 3000, the third c/d of 3 is refused. The two rows before it stay,
// numbered plainly rather than as ZH-, and compute is enabled again.
TEST_F(Cqzj1OptimisationTest, ARefusedCombinationEndsTheRunWithItsRowsUnnumbered) {
  singleValues("2", "1");
  setRange(kC, "1000", "3000", "1000");  // c/d 3 is beyond the table
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(columnOf(raw, cNo), (Strings{"1", "2"}));
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_shuoming.text(), "超出范围，限制条件0.2≤c/d≤2.0");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
}

// Screening hides the raw grid. A range that matches nothing shows its own message and disables
// saving.
TEST_F(Cqzj1OptimisationTest, ScreeningOnRaAndRc) {
  run();
  screen("0", "0", "0", "0");
  EXPECT_EQ(screened.rowCount(), 360);
  EXPECT_EQ(f.lb_YHxingxi.text(), "筛选完成，桩数：360 根");
  click(page.cbt_zhangkai);  // nothing else changes the buttons
  screen("14844", "12000", "0", "8412");  // an upper bound below the lower one is raised to it
  ASSERT_GT(screened.rowCount(), 0);
  for (int r = 0; r < screened.rowCount(); ++r) {
    EXPECT_EQ(screened.cell(cRa, r), "14844");
    EXPECT_LE(std::stod(screened.cell(cRc, r)), 8412);
  }
  EXPECT_FALSE(raw.visible());
  screen("1", "2", "0", "0");
  EXPECT_EQ(f.lb_YHxingxi.text(), "无满足条件桩，调整区间再筛选");
  EXPECT_FALSE(page.cbt_YHsave.enabled());
}

// Only d, Ra and Rc sort. Any other header leaves the rows and the selection alone. A second click
// on the same header reverses the order. Choosing another column puts the old header back to its
// plain text with two leading spaces.
TEST_F(Cqzj1OptimisationTest, HeaderSortOnDRaAndRc) {
  singleValues("1", "1");
  setRange(kD, "1000", "2000", "500");
  setRange(kProcess, "1", "2", "1");
  run();
  header(raw, cCb);
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra、Rc排序");
  EXPECT_EQ(raw.selectedRow(), 0);
  header(raw, cRa);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra升序排列完成");
  EXPECT_EQ(raw.column(cRa).header, "Ra(kN)▲");
  Strings ra = columnOf(raw, cRa);
  EXPECT_TRUE(std::is_sorted(ra.begin(), ra.end(), [](const std::string& a, const std::string& b) {
    return std::stod(a) < std::stod(b);
  }));
  header(raw, cRa);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra降序排列完成");
  EXPECT_EQ(raw.column(cRa).header, "Ra(kN)▼");
  header(raw, cDa);
  EXPECT_EQ(f.lb_YHxingxi.text(), "d升序排列完成");
  EXPECT_EQ(raw.column(cDa).header, "d|a(mm)▲");
  EXPECT_EQ(raw.column(cRa).header, "  Ra(kN)");
  EXPECT_EQ(columnOf(raw, cDa).front(), "1000");
}

// A single row leaves the order and the header unchanged.
TEST_F(Cqzj1OptimisationTest, FewerThanTwoRowsNeedNoSort) {
  singleValues("1", "1");
  run();
  header(raw, cRa);
  EXPECT_EQ(f.lb_YHxingxi.text(), "无需排序");
  EXPECT_EQ(raw.column(cRa).header, "  Ra(kN)");
}

// Double-clicking a row leaves optimisation mode, copies its inputs into the main page and empties
// the old results. Pressing compute then reproduces the row's own Ra. The short process word maps
// back to the full combo text, for example "干 作 业" to "干作业成孔且清底干净".
TEST_F(Cqzj1OptimisationTest, TakeBackWritesTheRowIntoTheInputPage) {
  run();
  doubleClick(raw, 359);  // a square on the tip basis
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.YouHuaFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_tyzd.text(), "2000");
  EXPECT_EQ(f.cbe_hr.text(), "3.0b");
  EXPECT_TRUE(f.rdb_fuk.checked());
  EXPECT_EQ(f.edt_fuk.text(), "40.00");
  EXPECT_EQ(f.cbb_hnt.text(), "C30");
  EXPECT_EQ(f.cbb_czgy.text(), "干作业成孔且清底干净");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
  click(f.cbt_compute);
  EXPECT_EQ(f.edt_ra.text(), "83200");  // the row's own result

  click(f.cbt_YouHua);
  doubleClick(raw, 1);  // a circle on frk, process 2
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 0);
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_TRUE(f.rdb_frk.checked());
  EXPECT_EQ(f.edt_frk.text(), "35.00");
  EXPECT_EQ(f.cbb_czgy.text(), "泥浆护壁成桩");
  click(f.cbt_compute);
  EXPECT_EQ(f.edt_ra.text(), "12370");
  // A pile is on the sheets now: "返回" of the page offers "结果".
  click(f.cbt_YouHua);
  click(f.cbt_YHfanhui);
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  // The same row again: nothing changes, yet the results are emptied.
  click(f.cbt_YouHua);
  doubleClick(raw, 1);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
}

// Pile numbers are padded to the digits of the row count, so 4 rows give ZH-1 while the 360-row
// grid shows ZH-001. "-" marks a column that does not apply, such as frk on fuk rows or β on the
// frk circle. Each line ends in CRLF.
TEST_F(Cqzj1OptimisationTest, SavesTheRawGridByteForByte) {
  singleValues("1", "1");
  setRange(kType, "1", "4", "3");  // circles and squares
  setRange(kBasis, "1", "2", "1");
  run();
  ASSERT_EQ(raw.rowCount(), 4);
  click(page.cbt_YHsave);
  const std::string rule(160, '-');
  const std::string expected =
      std::string(68, '=') + " 嵌岩桩优化计算原始结果 " + std::string(68, '=') + "\r\n" + rule + "\r\n" +
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  单轴强度  极限强度  成    桩  "
      "综合系数  综合系数  桩承载力  桩混凝土  桩身强度 \r\n"
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    hr(mm)   类    别  frk(MPa)  fuk(MPa)  工    艺  "
      "  ζr        β      Ra(kN)   强度等级   Rc(kN)  \r\n" +
      rule + "\r\n" +
      "   ZH-1     圆  桩     1000        -         -         -       2.0d        1      35.00        -     干 作 业   1.0800       -       14844      C25       8412  \r\n"
      "   ZH-2     圆  桩     1000        -         -         -       2.0d        2         -      35.00    干 作 业      -      1.4520     13305      C25       8412  \r\n"
      "   ZH-3     方  桩       -         -       1000      1000      2.0b        1      35.00        -     人工挖孔      -      1.4400     16800      C25      10710  \r\n"
      "   ZH-4     方  桩       -         -       1000      1000      2.0b        2         -      35.00    干 作 业      -      1.4400     16800      C25      10710  \r\n" +
      rule + "\r\n" + "注: 采用《建筑桩基础设计与施工验收规范》(DBJ 50-200-2014)公式计算\r\n" + std::string(160, '=') +
      "\r\n" + "计算时间：2026/12/12 9:05:07\r\n";
  ASSERT_TRUE(platform.documents.has(kRawFile));
  EXPECT_EQ(platform.documents.file(kRawFile).bytes, expected);
  // Saving disables the button and writes only the file of the grid shown.
  EXPECT_FALSE(page.cbt_YHsave.enabled());
  EXPECT_FALSE(platform.documents.has(kScreenedFile));
}

// An Rc lower bound of 77000 leaves 24 rows. Two clicks sort them descending, and the file numbers
// them ZH-01 to ZH-24 in that order. The file has 5 heading lines and 4 closing lines around the
// rows.
TEST_F(Cqzj1OptimisationTest, SavesTheScreenedGridNumberedInItsOwnOrder) {
  run();
  screen("0", "0", "77000", "0");
  ASSERT_EQ(screened.rowCount(), 24);
  header(screened, cRc);
  header(screened, cRc);  // descending
  click(page.cbt_YHsave);
  ASSERT_TRUE(platform.documents.has(kScreenedFile));
  const auto& lines = platform.documents.file(kScreenedFile).lines;
  ASSERT_EQ(lines.size(), 5u + 24u + 4u);
  EXPECT_EQ(lines[0], std::string(68, '=') + " 嵌岩桩优化计算筛选结果 " + std::string(68, '='));
  EXPECT_EQ(lines[5].substr(0, 11), "   ZH-01   ");
  EXPECT_EQ(lines[28].substr(0, 11), "   ZH-24   ");
  // Descending on Rc: the ellipses d 2000 c 2000 on C30 first, the
  // rectangles 3000 × 2000 on C30 last.
  EXPECT_NE(lines[5].find("  91912  "), std::string::npos);
  EXPECT_NE(lines[28].find("  77220  "), std::string::npos);
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_CQZJ1> : CqRoundTrip {
  // The constant empty column matches the remark column, which is always blank in the grid.
  static std::vector<Column> columns() { return Then(CqColumns(), {Const("")}); }
};

}  // namespace vk::test

namespace {

// The round trip of this page is registered under the page's class name, and it runs the ranges
// and sheet runs of CqRoundTrip.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_CQZJ1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_CQZJ1>()};

}  // namespace
