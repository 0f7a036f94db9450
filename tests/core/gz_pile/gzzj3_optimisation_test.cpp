// The optimisation page of the Guizhou research calculator: the method loop
// inside the sizes of non-circular sections, the verdict column, red rows
// through screening and sorting, the method taken back, the 190-column files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/gz_pile/gzzj3.h"
#include "tests/core/gz_pile/gz_socket_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_GZZJ3;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// Rows of the ranges table; setRange(row, from, to, step) fills one row. The numbering skips 14,
// so the two screening rows sit at 15 and 16.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kForm, kGrade, kIndex, kConcrete, kProcess, kMethod,
                 kScreenRa = 15, kScreenRc = 16 };
// Columns of the raw and screened result tables, in print order. cVerdict is the 18th column,
// which matches the 18 cells of row 0 below.
enum Col : int { cNo, cSection, cDa, cCb, cRa, cRc, cHr, cFrk, cForm, cIntegrity, cProcess, cMethod, cDeq, cRatio,
                 cZeta, cGrade, cPsiC, cVerdict };

const char* const kRawFile = "嵌岩桩优化计算原始结果(依据DBJ52T088-2018)_表格.txt";

// Agreeing to the warning panel has to come first, because the form opens on that panel with every
// page hidden. Only after that can the optimisation page be opened.
class Gzzj3OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GZZJ3> {
 protected:
  void SetUp() override {
    click(f.alert.cbt_tongyi);
    click(f.cbt_YouHua);
  }
  // Every row of `g` is red exactly when its verdict is "超规".
  void expectRedRowsAreBeyondCode(const vk::Table& g) {
    // ASSERT stops at the first mismatch and reports that row's index, so a single bad row does
    // not flood the output.
    for (int r = 0; r < g.rowCount(); ++r)
      ASSERT_EQ(g.rowColor(r) == colors::Red, g.cell(cVerdict, r) == "超规") << r;
  }
};

TEST_F(Gzzj3OptimisationTest, DefaultRunMakesEachNonCircularPileOncePerMethod) {
  // The 17 rows include the two screening rows.
  EXPECT_EQ(ranges.rowCount(), 17);
  EXPECT_EQ(ranges.cell(0, kMethod), "等效直径算法");
  EXPECT_EQ(ranges.cell(1, kDepth), "2.0d");
  EXPECT_EQ(ranges.cell(2, kGrade), "2");
  EXPECT_EQ(ranges.cell(1, kIndex), "0.56");
  EXPECT_EQ(raw.column(cVerdict).header, "合规判定");
  run();
  // Per size: 2 depths × 2 strengths × (2 grades + 2 indices) × 2 concrete grades × 2 processes = 64
  // combinations; 3 circles, 3 × 3 ellipses, 3 × 3 rectangles and 3 squares, the last three × 2 methods.
  ASSERT_EQ(raw.rowCount(), 2880);
  // Counting rows by section checks the order of the size loops. Counting by method and verdict
  // together checks that the verdict follows the method.
  std::map<std::string, int> bySection;
  std::map<std::string, int> byMethod;
  for (int r = 0; r < raw.rowCount(); ++r) {
    ++bySection[raw.cell(cSection, r)];
    ++byMethod[raw.cell(cMethod, r) + "/" + raw.cell(cVerdict, r)];
  }
  EXPECT_EQ(bySection,
            (std::map<std::string, int>{{"圆  桩", 3 * 64}, {"椭圆桩", 9 * 2 * 64}, {"矩形桩", 9 * 2 * 64},
                                        {"方  桩", 3 * 2 * 64}}));
  // 1344 is 21 non-circular sizes × 64. Circles print "-" and are always compliant, the area
  // method is compliant, and every perimeter row is beyond code.
  EXPECT_EQ(byMethod, (std::map<std::string, int>{{"-/合规", 192}, {"面积相等/合规", 1344}, {"周长相等/超规", 1344}}));
  expectRedRowsAreBeyondCode(raw);
  // The method runs just inside the sizes: an ellipse's 64 rows by area, then its 64 by perimeter.
  EXPECT_EQ(raw.cell(cMethod, 192), "面积相等");
  // Rows 192 to 255 are the first ellipse's 64 area rows, right after the 192 circle rows. Row 256
  // starts that same size again by perimeter, with the same d and c.
  EXPECT_EQ(raw.cell(cMethod, 255), "面积相等");
  EXPECT_EQ(raw.cell(cMethod, 256), "周长相等");
  EXPECT_EQ(raw.cell(cDa, 256), raw.cell(cDa, 192));
  EXPECT_EQ(raw.cell(cCb, 256), raw.cell(cCb, 192));
  EXPECT_EQ(raw.cell(cHr, 192), "2.0d");
  // The same ellipse gives 1508 by area and 1637 by perimeter, and only the first is compliant.
  EXPECT_EQ(raw.cell(cDeq, 192), "1508");
  EXPECT_EQ(raw.cell(cDeq, 256), "1637");
  // For a circle the method cell is "-" and deq equals d.
  EXPECT_EQ(raw.row(0), (Strings{"ZH-0001", "圆  桩", "1000", "-", "14226", "7477", "2.0d", "35.00", "1", "完整",
                                 "干 作 业", "-", "1000", "2.00", "1.0350", "C25", "0.80", "合规"}));
}

TEST_F(Gzzj3OptimisationTest, MethodRowClampsToTheEightMethods) {
  setRange(kType, "2", "2", "1");
  // Copying column 1 into column 2 narrows each of these rows to its first value. The run then
  // varies only the method.
  for (int r : {kD, kC, kDepth, kFrk, kForm, kGrade, kConcrete, kProcess}) edit(r, 2, ranges.cell(1, r));
  // Asking for 0 to 9 still yields exactly eight rows, one per method, in list order.
  setRange(kMethod, "0", "9", "1");
  run();
  EXPECT_EQ(columnOf(raw, cMethod),
            (Strings{"面积相等", "周长相等", "回转imax", "回转imin", "截面长边", "截面短边", "最大包络", "最小包络"}));
  EXPECT_EQ(columnOf(raw, cDeq), (Strings{"1508", "1637", "2107", "1089", "2000", "1000", "2107", "1089"}));
  EXPECT_EQ(columnOf(raw, cVerdict), (Strings{"合规", "超规", "超规", "超规", "超规", "超规", "超规", "超规"}));
}

TEST_F(Gzzj3OptimisationTest, RedRowsSurviveScreeningAndSortingAndTakeBackRestoresTheMethod) {
  run();
  // Zero in both screening rows lets every row through, so the screened table keeps all 2880 rows.
  setRange(kScreenRa, "0", "0", "");
  setRange(kScreenRc, "0", "0", "");
  click(page.cbt_YHsaixuan);
  ASSERT_EQ(screened.rowCount(), 2880);
  expectRedRowsAreBeyondCode(screened);
  // Sorting by Ra moves the rows, so the red colour has to move with each row rather than stay
  // with its position.
  header(screened, cRa);
  expectRedRowsAreBeyondCode(screened);
  // Two clicks on the same header, checked only after the second click.
  header(raw, cDa);
  header(raw, cDa);
  expectRedRowsAreBeyondCode(raw);

  // A red rectangle row back into the input page, with its method.
  int red = -1;
  for (int r = 0; r < screened.rowCount() && red < 0; ++r)
    if (screened.cell(cSection, r) == "矩形桩" && screened.cell(cVerdict, r) == "超规") red = r;
  ASSERT_GE(red, 0);
  // The row is copied before the double click, because the click switches to the input page.
  const Strings row = screened.row(red);
  doubleClick(screened, red);
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_EQ(f.cbb_jmlx.text(), "矩形桩");
  // Only perimeter rows are beyond code in the default run, so a red rectangle has to come back
  // with method B.
  EXPECT_EQ(f.cbb_deqcheck.text(), "B-周长相等折算");
  EXPECT_EQ(f.cbe_dd.text(), row[cDa]);
  // Taking a row back fills the inputs but not the results. Ra stays empty until the next compute.
  EXPECT_EQ(f.edt_ra.text(), "");
  click(f.cbt_compute);
  EXPECT_EQ(f.edt_ra.text(), row[cRa]);
  EXPECT_EQ(f.edt_ddeq.text(), row[cDeq]);
  EXPECT_EQ(f.beyondCodeFlag, 1);
}

TEST_F(Gzzj3OptimisationTest, RawFileByteForByte) {
  for (int r = kType; r <= kMethod; ++r) edit(r, 2, ranges.cell(1, r));
  // In the ranges, type 1 is a circle and type 2 an ellipse, as the two rows of the file show.
  setRange(kType, "1", "2", "1");
  setRange(kC, "500", "500", "0");
  // Method 3 of the ranges row prints as 回转imax in the file. The circle ignores it, so there are
  // only two rows.
  setRange(kMethod, "3", "3", "1");
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  click(page.cbt_YHsave);
  const std::string dash(190, '-');
  // The whole file is compared, CRLF line ends included. The title line is 83 '=' on each side and
  // the rules are 190 wide.
  const std::string expected =
      std::string(83, '=') + " 嵌岩桩优化计算原始结果 " + std::string(83, '=') + "\r\n" + dash + "\r\n" +
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  完整程度  成    桩  "
      "等效直径  等效直径  深 径 比  综合系数  桩承载力  桩混凝土  工艺系数  桩身强度  计算结果 \r\n"
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    hr(mm)   frk(MPa)  或 指 数  工    艺  "
      "算    法   deq(mm)   hr/deq     ζr      Ra(kN)   强度等级    ψc      Rc(kN)   合规判定 \r\n" +
      dash + "\r\n" +
      "   ZH-1     圆  桩     1000        -         -         -       2.0d     35.00      完整    干 作 业      -     "
      "  1000      2.00     1.0350     14226      C25      0.80       7477     合规   \r\n"
      "   ZH-2     椭圆桩     1000       500        -         -       2.0d     35.00      完整    干 作 业  回转imax  "
      "  1546      1.29     0.9619     21638      C25      0.80      12237     超规   \r\n" +
      dash + "\r\n" + " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算\r\n" +
      std::string(190, '=') + "\r\n" + "计算时间：2026/12/12 9:05:07\r\n";
  EXPECT_EQ(platform.documents.file(kRawFile).bytes, expected);

  // The screened file names its columns as the raw one does, method column included.
  setRange(kScreenRa, "20000", "0", "");
  setRange(kScreenRc, "0", "0", "");
  click(page.cbt_YHsaixuan);
  click(page.cbt_YHsave);
  const std::string& screenedFile =
      platform.documents.file("嵌岩桩优化计算筛选结果(依据DBJ52T088-2018)_表格.txt").bytes;
  EXPECT_TRUE(screenedFile.starts_with(std::string(83, '=') + " 嵌岩桩优化计算筛选结果 "));
  EXPECT_NE(screenedFile.find("工    艺  算    法   deq(mm)   hr/deq "), std::string::npos);
  EXPECT_NE(screenedFile.find("\r\n   ZH-1     椭圆桩 "), std::string::npos);
  EXPECT_EQ(screenedFile.find("ZH-2"), std::string::npos);
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GZZJ3> : ResearchRoundTrip {
  // Rows 12 and 13 are the process and method rows of Row. From 1 to 8 by 3 takes methods 1, 4 and
  // 7.
  static inline const std::vector<RangeEdit> run = GzSocketRanges({{12, "1", "4", "3"}, {13, "1", "8", "3"}});
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      GzSocketRoundMultiples({{12, "1", "4", "3"}, {13, "1", "1", "1"}}),
      GzSocketRoundMillimetres({{12, "1", "1", "1"}, {13, "1", "8", "7"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() {
    // The method column prints "-" while cbb_jmlx is at index 0 (a circle), and otherwise the word
    // of the chosen cbb_deqcheck item.
    return GzSocketColumns(IfItem("cbb_jmlx", 0, Const("-"), Word("cbb_deqcheck", Methods())), verdict());
  }
  // Keys 1 and 17 are cSection and cVerdict.
  static inline const std::map<int, std::vector<std::string>> covers = {{1, SectionWords()}, {17, Verdicts()}};
};

}  // namespace vk::test

namespace {

// Registers the round trip under the form's name.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GZZJ3",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GZZJ3>()};

}  // namespace
