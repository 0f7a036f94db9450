// The optimisation page of the split resistance calculator: its 18 result
// columns, the share cells read from the displayed results, the side
// coefficient choice every combination uses, take-back and the result files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/jgj94/gbzj2.h"
#include "tests/core/jgj94/jgj94_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_GBZJ2;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// Row indices into the ranges grid used by setRange and edit; rows 6 and 7 hold the screening
// bounds for Ra and Rc, and row 5 has no name here because no test touches it.
enum Row : int { kD = 0, kHr = 1, kFrk = 2, kGrade = 3, kProcess = 4, kScreenRa = 6, kScreenRc = 7 };
// Column indices shared by the raw and screened grids, in the order of the 18 headers checked
// below; cRemark is the last and the only column 120 wide, every other one is 70.
enum Col : int {
  cNo, cD, cRa, cRc, cHr, cFrk, cProcess, cRatio, cZetaS, cQrs,
  cSideShare, cZetaP, cQrp, cTipShare, cQrk, cGrade, cPsi, cRemark
};

// The tests reach raw, screened, ranges, f, page, platform, run, setRange, edit, click and message
// through this fixture, specialised for the split resistance calculator.
class Gbzj2OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GBZJ2> {};

// First row of the default run: d 1000, 1.0d, 30 MPa (the band's hard end),
// C25, dry process: ζs = (0.81 - 0.60) / 4 x 1.2, ζp = 0.60 x 1.2.
const Strings kFirstRow = {"ZH-001", "1000", "11451", "8412", "1.0d", "30.00", "干 作 业", "1.00", "0.0630",
                           "5938", "26%", "0.7200", "16965", "74%", "22902", "C25", "0.90", ""};

// Both grids carry all 18 columns before any run, but raw shows only the first four (number, d,
// Ra, Rc); the detail columns wait for the expand button.
TEST_F(Gbzj2OptimisationTest, OpensWithEighteenColumnsOfWhichFourShow) {
  ASSERT_EQ(raw.columnCount(), 18);
  ASSERT_EQ(screened.columnCount(), 18);
  const Strings headers = {"  桩编号", "   d(mm)", "  Ra(kN)", "  Rc(kN)", "  hr(mm)", "frk(MPa)",
                           "成桩工艺", "    hr/d", "      ζs", " Qrs(kN)", "侧阻占比", "      ζp",
                           " Qrp(kN)", "端阻占比", " Qrk(kN)", "  混凝土", "      ψc", "    备注"};
  for (int c = 0; c < 18; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(raw.column(c).header, headers[static_cast<size_t>(c)]);
    EXPECT_EQ(screened.column(c).header, headers[static_cast<size_t>(c)]);
    EXPECT_EQ(raw.column(c).visible, c < 4);
    EXPECT_EQ(raw.column(c).width, c == cRemark ? 120 : 70);
    EXPECT_EQ(screened.column(c).width, c == cRemark ? 120 : 70);
  }
  // Eight range rows, so the highest index in Row, kScreenRc = 7, still falls inside the grid; the
  // grade row gives C25 to C30 in steps of 5 with its allowed span as the last cell.
  EXPECT_EQ(ranges.rowCount(), 8);
  EXPECT_EQ(ranges.row(kGrade), (Strings{"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60"}));
}

// The default ranges give 162 combinations. With that many rows the pile number takes three digits
// (ZH-001 to ZH-162), whereas the two-row run in the file test below numbers ZH-1 and ZH-2.
TEST_F(Gbzj2OptimisationTest, DefaultRunMakesEveryCombination) {
  run();
  ASSERT_EQ(raw.rowCount(), 162);
  EXPECT_EQ(raw.row(0), kFirstRow);
  EXPECT_EQ(raw.cell(cNo, 161), "ZH-162");
  const Strings last = raw.row(161);
  EXPECT_EQ((Strings{last[cD], last[cHr], last[cFrk], last[cGrade], last[cProcess], last[cPsi]}),
            (Strings{"2000", "3.0d", "50.00", "C30", "后 注 浆", "0.80"}));
  EXPECT_EQ(message(), "计算完成，桩数：162 根");
  // The sheets are untouched; the input page shows the last combination with "计算".
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_EQ(f.meo_jisuanjieguo_Doc.count(), 0);
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_EQ(f.edt_ra.text(), last[cRa]);
  // Item 0 is the derived side coefficient; the run does not change the user's choice.
  EXPECT_EQ(f.cbb_chezhuxishu.itemIndex(), 0);
}

// Choosing item 1 (the table value) must reach every combination. First row: ζs 0.052 x 1.2 =
// 0.0624 instead of 0.063, Qrs falls from 5938 to 5881, Qrk to 5881 + 16965 = 22846, and Ra to
// 22846 / 2 = 11423; ζp is untouched.
TEST_F(Gbzj2OptimisationTest, EveryCombinationUsesTheCurrentSideCoefficient) {
  f.dispatch([&] { f.cbb_chezhuxishu.setItemIndex(1); });
  run();
  ASSERT_EQ(raw.rowCount(), 162);
  // The table's 0.052 x 1.2 is below the derived 0.063: smaller Qrs, Qrk and Ra.
  EXPECT_EQ(raw.cell(cZetaS, 0), "0.0624");
  EXPECT_EQ(raw.cell(cQrs, 0), "5881");
  EXPECT_EQ(raw.cell(cRa, 0), "11423");
  EXPECT_EQ(raw.cell(cZetaP, 0), "0.7200");
  EXPECT_EQ(f.cbb_chezhuxishu.itemIndex(), 1);
}

// One combination per pass: d 1000, 1.0d, C25 and process 2, the mud-protected process. Only frk
// and precision change, with item 2 whole units and item 4 hundreds.
TEST_F(Gbzj2OptimisationTest, SharesComeFromTheDisplayedTexts) {
  setRange(kD, "1000", "1000", "500");
  setRange(kHr, "1.0d", "1.0d", "1.0d");
  setRange(kGrade, "C25", "C25", "5");
  setRange(kProcess, "2", "2", "1");
  struct Case {
    const char* frk;
    int precision;
    const char* qrs;
    const char* qrk;
    const char* side;
    const char* tip;
  };
  // frk 30: Qrs 4948.0, Qrp 14137.2, Qrk 19085.2; under hundreds 4900 / 19000
  // and 14100 / 19000, shares of truncated values that need not add up to 100.
  // frk 5: Qrs 863.94, Qrp 2866.70, Qrk 3730.64, computed shares 23.16% and
  // 76.84%; under hundreds the user reads 800 / 3700 = 21.62% and
  // 2800 / 3700 = 75.68%, and those are the shares written.
  for (const Case& c : {Case{"30", 2, "4948", "19085", "26%", "74%"}, Case{"30", 4, "4900", "19000", "26%", "74%"},
                        Case{"5", 2, "864", "3731", "23%", "77%"}, Case{"5", 4, "800", "3700", "22%", "76%"}}) {
    // Four passes share one fixture, so the trace names frk and precision for a failing pass.
    SCOPED_TRACE(std::string(c.frk) + " " + std::to_string(c.precision));
    setRange(kFrk, c.frk, c.frk, "10");
    f.popbox_jingdu.setItemIndex(c.precision);
    // Each pass re-enables the optimisation compute button, so every one of the four runs starts
    // from an enabled button.
    f.dispatch([&] { page.cbt_YHcompute.setEnabled(true); });
    run();
    // Ranges of a single value with a step larger than the span still yield exactly one row.
    ASSERT_EQ(raw.rowCount(), 1);
    EXPECT_EQ(raw.cell(cQrs, 0), c.qrs);
    EXPECT_EQ(raw.cell(cQrk, 0), c.qrk);
    EXPECT_EQ(raw.cell(cSideShare, 0), c.side);
    EXPECT_EQ(raw.cell(cTipShare, 0), c.tip);
  }
}

// Qrk truncated to 0 under hundreds would make a division by zero, so both share cells read "-",
// as PercentText gives for a NaN or infinite percentage, and no error dialog appears.
TEST_F(Gbzj2OptimisationTest, ATotalDisplayedAsZeroHasNoShare) {
  // A 100 mm pile in 1 MPa rock: Qrk about 5 kN, shown as 0 under hundreds.
  setRange(kD, "100", "100", "500");
  setRange(kHr, "1.0d", "1.0d", "1.0d");
  setRange(kFrk, "1", "1", "10");
  setRange(kGrade, "C25", "C25", "5");
  setRange(kProcess, "2", "2", "1");
  f.popbox_jingdu.setItemIndex(4);
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(raw.cell(cQrk, 0), "0");
  EXPECT_EQ(raw.cell(cSideShare, 0), "-");
  EXPECT_EQ(raw.cell(cTipShare, 0), "-");
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

// Only the d, Ra and Rc headers sort. Any other header posts a message and leaves the row order. A
// first click sorts ascending and a second click on the same header sorts descending.
TEST_F(Gbzj2OptimisationTest, SortsOnlyOnDRaAndRc) {
  run();
  const Strings before = raw.row(0);
  // Sorting the row texts turns the grid into a multiset, so comparing it before and after a sort
  // proves that whole rows moved and no cell left its row.
  auto wholeRows = [&] {
    std::vector<std::string> rows;
    for (int r = 0; r < raw.rowCount(); ++r) rows.emplace_back(vk::test::RowText(raw, r));
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  const std::vector<std::string> unsorted = wholeRows();
  f.dispatch([&] { raw.onHeaderClick(cZetaS); });
  EXPECT_EQ(message(), "仅支持d、Ra、Rc排序");
  EXPECT_EQ(raw.row(0), before);
  f.dispatch([&] { raw.onHeaderClick(cRa); });
  EXPECT_EQ(message(), "Ra升序排列完成");
  for (int r = 1; r < raw.rowCount(); ++r)
    ASSERT_LE(std::stod(raw.cell(cRa, r - 1)), std::stod(raw.cell(cRa, r))) << r;
  // Rows move whole: the same rows, every cell with its own row.
  EXPECT_EQ(wholeRows(), unsorted);
  f.dispatch([&] { raw.onHeaderClick(cRc); });
  EXPECT_EQ(message(), "Rc升序排列完成");
  f.dispatch([&] { raw.onHeaderClick(cRc); });
  EXPECT_EQ(message(), "Rc降序排列完成");
}

// One d, two hr values and one grade and process give six rows, so the frk range supplies three.
// With both Ra and Rc bounds entered as 0, all six rows still pass the screen.
TEST_F(Gbzj2OptimisationTest, TakeBackFromTheScreenedGrid) {
  setRange(kD, "1200", "1200", "500");
  setRange(kHr, "1500", "2000", "500");
  setRange(kGrade, "C45", "C45", "5");
  setRange(kProcess, "3", "3", "1");
  run();
  ASSERT_EQ(raw.rowCount(), 6);
  edit(kScreenRa, 1, "0");
  edit(kScreenRa, 2, "0");
  edit(kScreenRc, 1, "0");
  edit(kScreenRc, 2, "0");
  click(page.cbt_YHsaixuan);
  ASSERT_EQ(screened.rowCount(), 6);
  // Start from other inputs so that every assignment is seen.
  f.dispatch([&] {
    f.cbe_hnt.setItemIndex(0);
    f.cbb_czgy.setItemIndex(1);
  });
  const Strings row = screened.row(5);
  ASSERT_EQ(row[cGrade], "C45");
  ASSERT_EQ(row[cProcess], "后 注 浆");
  // A double click on any cell of the row, here Qrs, copies d, hr, frk, grade and process back;
  // the short grid word for the process becomes the full combo text.
  f.dispatch([&] { screened.onCellDblClick(cQrs, 5); });
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_hr.text(), "2000");
  EXPECT_EQ(f.edt_frk.text(), "50.00");
  EXPECT_EQ(f.cbe_hnt.text(), "C45");
  EXPECT_EQ(f.cbb_czgy.text(), "泥浆护壁成桩后注浆");
  // Back on the input page with the results cleared and "计算" offered.
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.YouHuaFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  for (auto* e : {&f.edt_kesais, &f.edt_Qrs, &f.edt_Qrk, &f.edt_ra, &f.edt_raZW, &f.edt_rc})
    EXPECT_EQ(e->text(), "") << e->name();
  EXPECT_EQ(f.lb_Qrs.text(), "侧阻力Qrs(kN)");
  EXPECT_TRUE(f.cbt_compute.visible());
  // The taken-back pile computes to the row it came from.
  f.dispatch([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.edt_ra.text(), row[cRa]);
  EXPECT_EQ(f.edt_Qrs.text(), row[cQrs]);
}

// The button toggles its caption between expand and fold. Expanding shows range column 4 and all
// 18 columns of both grids; folding hides them again, leaving the first four.
TEST_F(Gbzj2OptimisationTest, ExpandShowsTheDetailColumnsAndFoldHidesThem) {
  click(page.cbt_zhangkai);
  EXPECT_EQ(page.cbt_zhangkai.text(), "折叠");
  EXPECT_TRUE(ranges.column(4).visible);
  for (int c = 0; c < 18; ++c) {
    EXPECT_TRUE(raw.column(c).visible) << c;
    EXPECT_TRUE(screened.column(c).visible) << c;
  }
  click(page.cbt_zhangkai);
  EXPECT_EQ(page.cbt_zhangkai.text(), "展开");
  EXPECT_FALSE(ranges.column(4).visible);
  for (int c = 0; c < 18; ++c) EXPECT_EQ(screened.column(c).visible, c < 4) << c;
}

// Two rows, dry and mud-protected, at d 1000, 1.0d, 30 MPa and C25. The file is compared as bytes:
// every line ends with CR LF, the last one included.
TEST_F(Gbzj2OptimisationTest, RawResultFileByteForByte) {
  setRange(kD, "1000", "1000", "500");
  setRange(kFrk, "30", "30", "10");
  setRange(kGrade, "C25", "C25", "5");
  setRange(kProcess, "1", "2", "1");
  setRange(kHr, "1.0d", "1.0d", "1.0d");
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  click(page.cbt_YHsave);
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据JGJ94-2008)_表格.txt");
  const Strings expected = {
      "============================================================================== 嵌岩桩优化计算原始结果 ==============================================================================",
      std::string(180, '-'),
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  侧阻系数  极限侧阻  极限侧阻  端阻系数  极限端阻  极限端阻  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζs      Qrs(kN)  占百分比   ζp      Qrp(kN)   占百分比   Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  ",
      std::string(180, '-'),
      "   ZH-1     圆  桩     1000      1.0d     30.00    干 作 业    1.00     0.0630      5938      26%     0.7200     16965      74%      22902     11451      C25      0.90       8412  ",
      "   ZH-2     圆  桩     1000      1.0d     30.00    泥浆护壁    1.00     0.0525      4948      26%     0.6000     14137      74%      19085      9543      C25      0.70       6542  ",
      std::string(180, '-'),
      " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算",
      std::string(180, '='),
      "计算时间：2026/12/12 9:05:07",
  };
  std::string bytes;
  for (const auto& line : expected) bytes += line + "\r\n";
  EXPECT_EQ(file.bytes, bytes);
  // The frame lines of the saved file, measured as written.
  ASSERT_EQ(file.lines.size(), expected.size());
  for (size_t i : {0, 1, 2, 4, 5, 6, 7, 9}) EXPECT_EQ(vk::DisplayWidth(file.lines[i]), 180) << i;
}

// 162 rows plus 9 frame lines make 171 lines: the data sits at 5 to 166 and the note at 168. After
// screening, the same save button writes the screened grid under the other file name and title.
TEST_F(Gbzj2OptimisationTest, DefaultRunSavedAsScreenedAndRawFiles) {
  run();
  click(page.cbt_YHsave);
  const auto& rawFile = platform.documents.file("嵌岩桩优化计算原始结果(依据JGJ94-2008)_表格.txt");
  ASSERT_EQ(rawFile.lines.size(), 162u + 9);
  EXPECT_TRUE(rawFile.lines[5].starts_with("  ZH-001    圆  桩     1000")) << rawFile.lines[5];
  EXPECT_TRUE(rawFile.lines[166].starts_with("  ZH-162    圆  桩     2000      3.0d     50.00    后 注 浆")) << rawFile.lines[166];
  for (size_t i = 5; i < 167; ++i) ASSERT_EQ(vk::DisplayWidth(rawFile.lines[i]), 180) << i;
  EXPECT_EQ(rawFile.lines[168], " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算");
  // Screened on the default bounds and saved under the other name and title.
  click(page.cbt_YHsaixuan);
  ASSERT_GT(screened.rowCount(), 0);
  click(page.cbt_YHsave);
  const auto& screenedFile = platform.documents.file("嵌岩桩优化计算筛选结果(依据JGJ94-2008)_表格.txt");
  ASSERT_EQ(screenedFile.lines.size(), static_cast<size_t>(screened.rowCount()) + 9);
  EXPECT_NE(screenedFile.lines[0].find(" 嵌岩桩优化计算筛选结果 "), std::string::npos);
  EXPECT_TRUE(screenedFile.finalLineEnd);
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

// Tells the shared round-trip test how this page maps back to fresh windows. prepare picks the
// table side coefficient; run and sheetRuns give the range edits.
template <>
struct RoundTrip<TZKW_FRM_GBZJ2> : RoundTripDefaults {
  // The side coefficients from the code's table, as the user chose them.
  static void prepare(TZKW_FRM_GBZJ2& f) { f.cbb_chezhuxishu.setItemIndex(1); }
  static inline const std::vector<RangeEdit> run = Jgj94Ranges();
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {Jgj94RoundMultiples(), Jgj94RoundMillimetres()};
  // Each of the 18 result columns names the control it is read back into. nullptr skips the number
  // column; after d to process, SplitColumns must supply the eight columns hr/d to Qrk so that
  // grade lands on column 15, ψc comes from the process through PsiC, and the remark is the
  // constant empty text.
  static std::vector<Column> columns() {
    return Then(Then({nullptr, Text("cbe_dd"), Text("edt_ra"), Text("edt_rc"), Text("cbe_hr"), Text("edt_frk"),
                      Word("cbb_czgy", ProcessWords())},
                     SplitColumns()),
                {Text("cbe_hnt"), Word("cbb_czgy", PsiC()), Const("")});
  }
  // Column 6 is the process, which must cover every ProcessWords entry across the runs.
  static inline const std::map<int, std::vector<std::string>> covers = {{6, ProcessWords()}};
  static inline const std::vector<std::array<int, 3>> shares = SplitShares();
};

}  // namespace vk::test

namespace {

// Registered under the class name, the same key the NamedInputs registration uses in the
// calculator test.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBZJ2",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GBZJ2>()};

}  // namespace
