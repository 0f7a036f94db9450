// The optimisation page of the Guizhou socket resistance calculator, driven
// through its controls: edit the range grid, press "计算" and "筛选", click
// headers, double-click rows, save.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/gz_pile/gzzj1.h"
#include "tests/core/gz_pile/gz_socket_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_GZZJ1;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// Rows of the range grid, whose columns 1, 2 and 3 hold a row's minimum, maximum and step. Rows 0
// to 12 are the options a run combines, and rows 14 and 15 hold the screening bounds.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kForm, kGrade, kIndex, kConcrete, kProcess,
                 kScreenRa = 14, kScreenRc = 15 };
// Columns of the raw and screened result grids, in the order their rows are compared below, from
// the pile number to the remark.
enum Col : int { cNo, cSection, cDa, cCb, cRa, cRc, cHr, cFrk, cForm, cIntegrity, cProcess, cMethod, cDeq, cRatio,
                 cZeta, cGrade, cPsiC, cRemark };

// Names the page saves its raw and screened grids under, looked up in the fake platform's
// documents.
const char* const kRawFile = "嵌岩桩优化计算原始结果(依据DBJ52T088-2018)_表格.txt";
const char* const kScreenedFile = "嵌岩桩优化计算筛选结果(依据DBJ52T088-2018)_表格.txt";

class Gzzj1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GZZJ1> {
 protected:
  // Every option row down to its minimum.
  void singleValues() {
    // Setting each maximum to its minimum leaves one value per row, so the row a test widens alone
    // decides the count. For example, diameters 1000 to 2000 in steps of 400 give four piles.
    for (int r = kType; r <= kProcess; ++r) edit(r, 2, ranges.cell(1, r));
  }
  // Tallies raw rows per section word, which is how the default run's 3456 rows are split.
  std::map<std::string, int> countBySection() const {
    std::map<std::string, int> n;
    for (const std::string& s : columnOf(raw, cSection)) ++n[s];
    return n;
  }
};

TEST_F(Gzzj1OptimisationTest, DefaultRunMakesEveryCombinationOfEachSection) {
  EXPECT_EQ(ranges.rowCount(), 16);
  EXPECT_EQ(ranges.cell(0, kScreenRa), "筛选 Ra(kN)");
  EXPECT_EQ(raw.column(cDa).header, " d|a(mm)");
  run();
  // 432 round + 1296 ellipse + 1296 rectangle + 432 square = 3456.
  ASSERT_EQ(raw.rowCount(), 3456);
  EXPECT_EQ(countBySection(),
            (std::map<std::string, int>{{"圆  桩", 432}, {"椭圆桩", 1296}, {"矩形桩", 1296}, {"方  桩", 432}}));
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：3456 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  // A finished run disables compute and enables screening and saving.
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  // Innermost the process, then the concrete grade, then the integrity grades and indices.
  EXPECT_EQ(raw.row(0), (Strings{"ZH-0001", "圆  桩", "1000", "-", "12803", "7477", "1.0d", "35.00", "1", "完整",
                                 "干 作 业", "面积相等", "1000", "1.00", "0.9315", "C25", "0.80", ""}));
  // Rows 0 and 1 differ only in process (ψc 0.80 against 0.60), so the process varies fastest.
  EXPECT_EQ(raw.row(1), (Strings{"ZH-0002", "圆  桩", "1000", "-", "11133", "5608", "1.0d", "35.00", "1", "完整",
                                 "泥浆护壁", "面积相等", "1000", "1.00", "0.8100", "C25", "0.60", ""}));
  EXPECT_EQ(raw.cell(cRc, 2), "8985");
  EXPECT_EQ(raw.cell(cGrade, 2), "C30");
  EXPECT_EQ(raw.cell(cIntegrity, 4), "较完整");
  // Row 12 uses form 2, so the integrity column shows the index 0.46 instead of a grade word.
  EXPECT_EQ(raw.cell(cForm, 12), "2");
  EXPECT_EQ(raw.cell(cIntegrity, 12), "0.46");
  EXPECT_EQ(raw.cell(cZeta, 12), "0.6624");
  EXPECT_EQ(raw.cell(cRa, 12), "9104");
  // The index row steps by 0.20 from 0.46, so 0.66 follows 0.46.
  EXPECT_EQ(columnOf(raw, cIntegrity)[20], "0.66");
  EXPECT_EQ(raw.cell(cNo, 3455), "ZH-3456");
  // The calculation writes no sheet while the page runs it.
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.meo_jisuanjieguo_Xls.lines().empty());
}

TEST_F(Gzzj1OptimisationTest, EachSectionWritesItsOwnSizesAndDepthLetter) {
  singleValues();
  setRange(kType, "3", "4", "1");
  setRange(kA, "2000", "2000", "0");
  setRange(kB, "1000", "3000", "1000");
  run();
  // Types 3 and 4 with b of 1000, 2000 and 3000 give three rectangles and one square. The square's
  // side comes from its own row.
  ASSERT_EQ(raw.rowCount(), 4);
  // A short side not shorter than the long one is exchanged by the calculation.
  EXPECT_EQ(columnOf(raw, cDa), (Strings{"2000", "2000", "3000", "1000"}));
  EXPECT_EQ(columnOf(raw, cCb), (Strings{"1000", "2000", "2000", "1000"}));
  EXPECT_EQ(columnOf(raw, cSection), (Strings{"矩形桩", "矩形桩", "矩形桩", "方  桩"}));
  EXPECT_EQ(columnOf(raw, cHr), (Strings{"1.0b", "1.0b", "1.0b", "1.0b"}));
  // The section box reads 矩形桩 even though the run ends on a square.
  EXPECT_EQ(f.cbb_jmlx.text(), "矩形桩");
  // deq is the diameter of equal area. For 2000×1000, √(4·2e6/π) = 1595.8 → 1596, and for the 1000
  // square, √(4e6/π) = 1128.4 → 1128.
  EXPECT_EQ(columnOf(raw, cDeq), (Strings{"1596", "2257", "2764", "1128"}));
}

// A row yields min, min+step and so on below max, then max itself. A step of 0 yields only the two
// ends. The grade row snaps C27 down to C25 and C62 down to C60 and then steps by 5 whatever step
// is typed.
TEST_F(Gzzj1OptimisationTest, RangeRules) {
  struct Case {
    int row;
    const char *lo, *hi, *step;
    Strings values;
    int column;
  } cases[] = {
      {kD, "1000", "2000", "400", {"1000", "1400", "1800", "2000"}, cDa},
      {kD, "1000", "2000", "300", {"1000", "1300", "1600", "1900"}, cDa},
      {kD, "1000", "2000", "0", {"1000", "2000"}, cDa},
      {kConcrete, "C27", "C62", "7", {"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, cGrade},
      {kProcess, "0", "2", "1", {"干 作 业", "泥浆护壁"}, cProcess},
      {kIndex, "0.35", "0.35", "0", {"0.35"}, cIntegrity},
      {kDepth, "1000", "3000", "1000", {"1000", "2000", "3000"}, cHr},
  };
  for (const Case& c : cases) {
    singleValues();
    // The index row is used only when the integrity form is 2, the index.
    if (c.row == kIndex) setRange(kForm, "2", "2", "1");
    setRange(c.row, c.lo, c.hi, c.step);
    run();
    EXPECT_EQ(columnOf(raw, c.column), c.values) << c.row;
    // The status count equals the number of values the widened row produced.
    EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：" + std::to_string(c.values.size()) + " 根");
  }
}

TEST_F(Gzzj1OptimisationTest, RangeChecksStopBeforeAnyCalculation) {
  struct Case {
    int row;
    const char *lo, *hi;
    const char* message;
  } cases[] = {
      {kD, "-1000", "2000", "桩径不能为负值"},
      {kC, "1000", "-1", "椭圆直段不能为负值"},
      {kA, "-1", "1", "矩形长边不能为负值"},
      {kB, "-1", "1", "矩形短边不能为负值"},
      {kSide, "-1", "1", "方形边长不能为负值"},
      {kFrk, "-5", "40", "岩石单轴抗压强度不能为负值"},
      {kIndex, "0.34", "0.66", "岩体完整性指数不能小于0.35"},
      {kIndex, "0.46", "1.2", "岩体完整性指数不能大于1"},
  };
  // A successful run first, so each refusal is seen to empty the grid and re-enable compute.
  run();
  for (const Case& c : cases) {
    // The row's own step is kept, and the row is restored after the case so the next case meets
    // only its own fault.
    const std::string lo = ranges.cell(1, c.row), hi = ranges.cell(2, c.row), step = ranges.cell(3, c.row);
    setRange(c.row, c.lo, c.hi, step.c_str());
    run();
    EXPECT_EQ(f.lb_YHxingxi.text(), c.message);
    EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
    EXPECT_EQ(raw.rowCount(), 0);
    EXPECT_TRUE(page.cbt_YHcompute.enabled());
    setRange(c.row, lo.c_str(), hi.c_str(), step.c_str());
  }
  // A depth row that mixes the two forms cannot be read.
  setRange(kDepth, "1.0d", "2000", "1.0d");
  run();
  // This fault reaches the error dialog instead of the red status label.
  EXPECT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_EQ(raw.rowCount(), 0);
}

TEST_F(Gzzj1OptimisationTest, ACalculationThatStopsEndsTheRunWithItsRows) {
  singleValues();
  setRange(kD, "800", "800", "0");
  // Grades 1 and 2 pass at d 800. Grade 3 with hr 1.0d = 800 mm is under 1 m and stops the run.
  setRange(kGrade, "1", "3", "1");  // 较破碎 under 1 m stops the run
  run();
  // Rows written before the stop keep plain numbers, without the ZH- prefix.
  EXPECT_EQ(columnOf(raw, cNo), (Strings{"1", "2"}));
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_shuoming.text(), "较破碎岩体上嵌入深度小于1m");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  // Saving is refused after a stopped run.
  EXPECT_FALSE(page.cbt_YHsave.enabled());
}

// Ra and Rc are written by the display precision chosen before the run, as
// the result fields show them: the run ends showing its last combination.
TEST_F(Gzzj1OptimisationTest, RowsWriteRaAndRcByTheDisplayPrecision) {
  struct Case {
    int item;
    const char *ra, *rc;
  } cases[] = {
      {0, "14800.88", "8243.38"}, {1, "14800.9", "8243.4"}, {2, "14801", "8243"},
      {3, "14800", "8240"},       {4, "14800", "8200"},
  };
  // Items 0 to 4 are two decimals, one decimal, whole, tens and hundreds. Ra 14800.88 becomes
  // 14800.9, 14801, 14800 and 14800, and Rc 8243.38 becomes 8243.4, 8243, 8240 and 8200.
  for (const Case& c : cases) {
    f.dispatch([&] { f.popbox_jingdu.setItemIndex(c.item); });
    singleValues();
    setRange(kD, "1050", "1050", "0");
    setRange(kFrk, "36.7", "36.7", "0");
    run();
    ASSERT_EQ(raw.rowCount(), 1) << c.item;
    EXPECT_EQ(raw.cell(cRa, 0), c.ra) << c.item;
    EXPECT_EQ(raw.cell(cRc, 0), c.rc) << c.item;
    // The grid cell matches the main form's field because the form shows the last combination.
    EXPECT_EQ(raw.cell(cRa, 0), f.edt_ra.text()) << c.item;
    EXPECT_EQ(raw.cell(cRc, 0), f.edt_rc.text()) << c.item;
  }
}

TEST_F(Gzzj1OptimisationTest, ScreenSortAndTakeBack) {
  run();
  // An upper bound below the lower one is raised to it.
  setRange(kScreenRa, "9104", "9000", "");
  // With Ra raised to 9104..9104, only rows whose Ra is exactly 9104 pass.
  setRange(kScreenRc, "0", "0", "");
  click(page.cbt_YHsaixuan);
  ASSERT_GT(screened.rowCount(), 0);
  for (const std::string& ra : columnOf(screened, cRa)) EXPECT_EQ(ra, "9104");
  EXPECT_EQ(f.lb_YHxingxi.text(), "筛选完成，桩数：" + std::to_string(screened.rowCount()) + " 根");

  // The first header click sorts ascending and marks ▲. A second click reverses the order.
  header(raw, cRa);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra升序排列完成");
  EXPECT_EQ(raw.column(cRa).header, "Ra(kN)▲");
  const Strings ascending = columnOf(raw, cRa);
  header(raw, cRa);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra降序排列完成");
  EXPECT_EQ(columnOf(raw, cRa), Strings(ascending.rbegin(), ascending.rend()));
  header(raw, cDa);
  // Sorting by another column moves the arrow and restores the Ra header to its padded plain form.
  EXPECT_EQ(raw.column(cRa).header, "  Ra(kN)");
  EXPECT_EQ(raw.column(cDa).header, "d|a(mm)▲");
  // Only d, Ra and Rc sort, and any other header only reports that.
  header(raw, cZeta);
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra、Rc排序");

  // The last row after sorting by d|a is a square or rectangle of the largest a.
  const int last = raw.rowCount() - 1;
  const Strings row = raw.row(last);
  // Double-clicking returns to the main form with the row's inputs loaded and its results cleared,
  // waiting for a compute.
  doubleClick(raw, last);
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbb_jmlx.text(), "矩形桩");
  EXPECT_EQ(f.cbe_dd.text(), row[cDa]);
  EXPECT_EQ(f.cbe_tyzd.text(), row[cCb]);
  EXPECT_EQ(f.cbe_hr.text(), row[cHr]);
  EXPECT_EQ(f.edt_frk.text(), row[cFrk]);
  EXPECT_EQ(f.cbe_yswzcd.text(), row[cIntegrity]);
  EXPECT_EQ(f.cbb_hnt.text(), row[cGrade]);
  // The main form's process box reads 泥浆护壁成桩 exactly when the row's process is 泥浆护壁.
  EXPECT_EQ(f.cbb_czgy.text() == "泥浆护壁成桩", row[cProcess] == "泥浆护壁");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  // Computing it again gives the row's results.
  click(f.cbt_compute);
  EXPECT_EQ(f.edt_ra.text(), row[cRa]);
  EXPECT_EQ(f.edt_rc.text(), row[cRc]);
}

TEST_F(Gzzj1OptimisationTest, RawAndScreenedFilesByteForByte) {
  singleValues();
  setRange(kType, "1", "4", "1");
  setRange(kC, "500", "500", "0");
  setRange(kForm, "2", "2", "1");
  run();
  // Four types with c of 500 and the index form give one pile of each section.
  ASSERT_EQ(raw.rowCount(), 4);
  click(page.cbt_YHsave);
  const std::string dash(180, '-');
  const std::string expected =
      std::string(78, '=') + " 嵌岩桩优化计算原始结果 " + std::string(78, '=') + "\r\n" + dash + "\r\n" +
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  完整程度  成    桩  "
      "等效直径  等效直径  深 径 比  综合系数  桩承载力  桩混凝土  工艺系数  桩身强度 \r\n"
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    hr(mm)   frk(MPa)  或 指 数  工    艺  "
      "算    法   deq(mm)   hr/deq     ζr      Ra(kN)   强度等级    ψc      Rc(kN)  \r\n" +
      dash + "\r\n" +
      "   ZH-1     圆  桩     1000        -         -         -       1.0d     35.00      0.46    干 作 业  面积相等  "
      "  1000      1.00     0.6624      9104      C25      0.80       7477  \r\n"
      "   ZH-2     椭圆桩     1000       500        -         -       1.0d     35.00      0.46    干 作 业  面积相等  "
      "  1279      0.78     0.6250     14059      C25      0.80      12237  \r\n"
      "   ZH-3     矩形桩       -         -       2000      1000      1.0b     35.00      0.46    干 作 业  面积相等  "
      "  1596      0.63     0.5984     20945      C25      0.80      19040  \r\n"
      "   ZH-4     方  桩       -         -       1000      1000      1.0b     35.00      0.46    干 作 业  面积相等  "
      "  1128      0.89     0.6429     11251      C25      0.80       9520  \r\n" +
      dash + "\r\n" +
      " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算\r\n" + std::string(180, '=') +
      "\r\n" + "计算时间：2026/12/12 9:05:07\r\n";
  EXPECT_EQ(platform.documents.file(kRawFile).bytes, expected);
  // Saving disables the save button again.
  EXPECT_FALSE(page.cbt_YHsave.enabled());

  // The screened grid is saved under its own title, numbered in its own order.
  setRange(kScreenRa, "0", "0", "");
  // Rc of 8000 or more keeps the ellipse (12237), the rectangle (19040) and the square (9520) and
  // drops the round pile (7477). An upper bound of 0 sets no cap here, unlike 9000 under 9104
  // above.
  setRange(kScreenRc, "8000", "0", "");
  click(page.cbt_YHsaixuan);
  click(page.cbt_YHsave);
  const std::string& screenedFile = platform.documents.file(kScreenedFile).bytes;
  EXPECT_TRUE(screenedFile.starts_with(std::string(78, '=') + " 嵌岩桩优化计算筛选结果 "));
  EXPECT_NE(screenedFile.find("\r\n   ZH-1     椭圆桩 "), std::string::npos);
  // Renumbered in screened order: ZH-1 ellipse, ZH-2 rectangle, ZH-3 square, and no ZH-4.
  EXPECT_NE(screenedFile.find("\r\n   ZH-3     方  桩 "), std::string::npos);
  EXPECT_EQ(screenedFile.find("ZH-4"), std::string::npos);
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GZZJ1> : RoundTripDefaults {
  // The shared socket ranges plus row 12 from 1 to 4. The sheet runs take that row in steps of 3.
  static inline const std::vector<RangeEdit> run = GzSocketRanges({{12, "1", "4", "1"}});
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {GzSocketRoundMultiples({{12, "1", "4", "3"}}),
                                                                        GzSocketRoundMillimetres({{12, "1", "4", "3"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  // The method column holds the first equivalent-method word and the last column stays empty.
  static std::vector<Column> columns() { return GzSocketColumns(Const(kEquivalentMethodWords[0]), Const("")); }
  // Column 1 must cover every section word and column 10 every process word.
  static inline const std::map<int, std::vector<std::string>> covers = {{1, SectionWords()}, {10, GzProcesses()}};
};

}  // namespace vk::test

namespace {

// Registers this page's round trip under the class name.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GZZJ1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GZZJ1>()};

}  // namespace
