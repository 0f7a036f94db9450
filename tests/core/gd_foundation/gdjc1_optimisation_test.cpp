// The Guangdong calculator's optimisation page: the default run with its
// counts by shape, the integrity loops chosen by the basis, the range checks
// of the index row, and the result file (take-back is in the layered take-back
// test of both rock layer pages).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "calc/common/numbers/text.h"
#include "calc/gd_foundation/gdjc1.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GDJC1;
namespace colors = vk::colors;

// Rows of the range table by index; row 11 has no name, so kScreen is pinned to 12, the last of
// the 13 rows the first test asserts.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kBasis, kGrade, kIndex, kScreen = 12 };
// Columns of the raw result grid, seventeen in all, one for each field of the expected first row
// below; the numbers 1 and 9 are also the keys of the round trip's covers.
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kWeathering, kBasisCol, kIntegrity, kC1, kC2, kSideSum, kSideShare,
  kRpa, kTipShare, kRemark
};

using Gdjc1OptimisationTest = vk::test::LayeredRockPageTest<TZKW_FRM_GDJC1>;

// The round piles are tallied by integrity because each of their 8 integrity values (3 grades and
// the 5 indices 0.40 to 0.80 of the index row) should appear 144 / 8 = 18 times.
TEST_F(Gdjc1OptimisationTest, TheDefaultRunCountsByShape) {
  ASSERT_EQ(ranges.rowCount(), 13);
  // The index row runs from 0.40 to 0.80 in steps of 0.10, giving the five index values counted
  // below.
  EXPECT_EQ(ranges.row(kIndex), (std::vector<std::string>{"岩体完整性指数", "0.40", "0.80", "0.10", "取值范围(0.00,1.00]"}));
  // The screen row has no step; its range only filters rows after the run.
  EXPECT_EQ(ranges.row(kScreen), (std::vector<std::string>{"筛选 Ra(kN)", "12000", "14000", "", "输入0不起控制作用"}));
  start();
  ASSERT_EQ(raw.rowCount(), 1152);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：1152 根");
  EXPECT_EQ(raw.cell(kNumber, 0), "ZH-0001");
  EXPECT_EQ(raw.cell(kNumber, 1151), "ZH-1152");
  std::map<std::string, int> perSection;
  std::map<std::string, int> integrity;
  for (int r = 0; r < raw.rowCount(); ++r) {
    ++perSection[raw.cell(kSection, r)];
    // Only round piles are tallied here; the other shapes multiply the same grid of cases.
    if (raw.cell(kSection, r) == "圆  桩") ++integrity[raw.cell(kIntegrity, r)];
  }
  EXPECT_EQ(perSection, (std::map<std::string, int>{{"圆  桩", 144}, {"椭圆桩", 432}, {"矩形桩", 432}, {"方  桩", 144}}));
  // 3 diameters × 3 depths × 2 strengths of each of 3 grades and 5 indices.
  EXPECT_EQ(integrity, (std::map<std::string, int>{{"完整", 18},
                                                   {"较完整", 18},
                                                   {"较破碎", 18},
                                                   {"0.40", 18},
                                                   {"0.50", 18},
                                                   {"0.60", 18},
                                                   {"0.70", 18},
                                                   {"0.80", 18}}));
  // 35 MPa is harder than soft rock: only the drilled-pile factor reduces.
  const std::vector<std::string> first = {"ZH-0001", "圆  桩", "1000",  "-",   "16163", "1.00", "35.00", "中风化", "1",
                                          "完整",    "0.420",  "0.042", "4618", "29%",   "11545", "71%",  ""};
  // Ra 16163 is side 4618 plus tip 11545, and the shares 29% and 71% are of that sum; C1 0.420 is
  // the 完整 grade's 0.6 times the drilled-pile factor 0.70, and C2 is a tenth of C1.
  EXPECT_EQ(raw.row(0), first);
  // Rows 0 to 2 hold the three grades under basis 1, so row 3 is the first index row, 0.40 under
  // basis 2.
  EXPECT_EQ(raw.cell(kIntegrity, 3), "0.40");
  EXPECT_EQ(raw.cell(kBasisCol, 3), "2");
  expectWhatTheDefaultRunLeaves();
  EXPECT_FALSE(raw.column(kWeathering).visible);
}

// The last case is accepted: a single index of 1.00 leaves 3 grades plus 1 index per case instead
// of 8, so 1152 × 4 / 8 = 576 piles.
TEST_F(Gdjc1OptimisationTest, TheIndexRowIsRefusedOutsideItsRange) {
  struct Case {
    const char *minimum, *maximum, *message;
  };
  const Case cases[] = {{"0", "0.8", "岩体完整性指数不能为负值或0"},
                        {"0.4", "1.01", "岩体完整性指数不能大于1"},
                        {"-0.1", "0.8", "岩体完整性指数不能为负值或0"},
                        {"1.00", "1.00", "计算完成，桩数：576 根"}};
  for (const Case& c : cases) {
    // Each case overwrites the index row and runs again, so one case's range never carries into
    // the next.
    range(kIndex, c.minimum, c.maximum);
    start();
    EXPECT_EQ(f.lb_YHxingxi.text(), c.message) << c.minimum;
  }
}

// Grades 4 to 9 yield only two rows, 破碎 and 极破碎, so grades past the end of the list are not
// repeated as the last one.
TEST_F(Gdjc1OptimisationTest, GradesBeyondTheListStopAtTheLast) {
  // Rows 86 to 90 narrow every range to one value, leaving the grade as the only thing that
  // varies.
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "25", "25");
  range(kBasis, "1", "1");
  range(kGrade, "4", "9");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(raw.cell(kIntegrity, 0), "破碎");
  EXPECT_EQ(raw.cell(kIntegrity, 1), "极破碎");
  // 0.4 · 0.7 · 0.8 for a soft rock.
  EXPECT_EQ(raw.cell(kC1, 1), "0.224");
}

// A strength of 0 fails the calculation's own check before any pile is stored, so the grid stays
// empty and the reason appears in lb_shuoming.
TEST_F(Gdjc1OptimisationTest, ACalculationCheckStopsTheRunWithTheRowsSoFar) {
  range(kFrk, "0", "0");
  start();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值错");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
}

// Types 1 and 2 with c 500 give one round and one elliptic pile, enough to check both the '-' and
// the filled c column.
TEST_F(Gdjc1OptimisationTest, TheResultFileLinesAre160ColumnsWide) {
  range(kType, "1", "2");
  range(kD, "1000", "1000");
  range(kC, "500", "500");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "35");
  range(kBasis, "1", "1");
  range(kGrade, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  run([&] { page.cbt_YHsaveClick(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据DBJ15-31-2016)_表格.txt");
  ASSERT_EQ(file.lines.size(), 11u);
  EXPECT_TRUE(file.finalLineEnd);
  // 67 + 24 + 69 = 160 columns, counting the eleven wide characters of the title as two columns
  // each plus two spaces.
  EXPECT_EQ(file.lines[0], std::string(67, '=') + " 嵌岩桩优化计算原始结果 " + std::string(69, '='));
  EXPECT_EQ(file.lines[2],
            " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  完整程度  端阻系数  侧阻系数  "
            "嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  桩承载力 ");
  // The side resistance of the rock is named as the sheets name it.
  EXPECT_EQ(file.lines[3],
            " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  或 指 数     c1        "
            "c2      Rra(kN)  占百分比   Rpa(kN)  占百分比   Ra(kN)  ");
  // The same values as the grid's first row in the default run: 4618 + 11545 = 16163.
  EXPECT_EQ(file.lines[5], "   ZH-1     圆  桩     1000        -         -         -       1.00     35.00      完整      "
                           "0.420     0.042      4618      29%      11545      71%      16163  ");
  EXPECT_TRUE(file.lines[6].starts_with("   ZH-2     椭圆桩     1000       500        -         -       1.00  "));
  for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 9u}) EXPECT_EQ(vk::DisplayWidth(file.lines[i]), 160) << i;
  EXPECT_EQ(file.lines[8], " 注: 采用《建筑地基基础设计规范》(DBJ 15-31-2016)公式计算");
  EXPECT_EQ(file.lines[10], "计算时间：2026/12/12 9:05:07");
}

// Grades 1 to 3 give three piles; the screen range 13000 to 14000 keeps one, and saving afterwards
// writes the screened title and file name.
TEST_F(Gdjc1OptimisationTest, TheScreenedFileIsTitledAsScreened) {
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "35");
  range(kBasis, "1", "1");
  range(kGrade, "1", "3");
  range(kScreen, "13000", "14000");
  start();
  // The screen must run before saving, or the save writes the raw file instead.
  run([&] { page.cbt_YHsaixuan.click(); });
  EXPECT_EQ(page.Grid3_Youhuasaixuan.rowCount(), 1);
  run([&] { page.cbt_YHsaveClick(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算筛选结果(依据DBJ15-31-2016)_表格.txt");
  ASSERT_FALSE(file.lines.empty());
  EXPECT_EQ(file.lines[0], std::string(67, '=') + " 嵌岩桩优化计算筛选结果 " + std::string(69, '='));
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

// The range edits name rows by the numbers of the Row enum: 6 depth, 7 strength, 8 basis, 9 grade,
// 10 index; each edit gives minimum, maximum and step.
template <>
struct RoundTrip<TZKW_FRM_GDJC1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "3.0d", "1.0d"},
                                                                  {7, "35.00", "45.00", "10.00"},
                                                                  {8, "1", "2", "1"},
                                                                  {9, "1", "3", "1"},
                                                                  {10, "0.40", "0.80", "0.10"}});
  // The steps skip values: grades 1 to 3 in steps of 2 give grades 1 and 3, and indices 0.45 to
  // 0.75 in steps of 0.30 give 0.45 and 0.75.
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      WithRoundSections({MultipleDepths(6),
                         {7, "22.50", "22.50", "5.00"},
                         {8, "1", "2", "1"},
                         {9, "1", "3", "2"},
                         {10, "0.45", "0.75", "0.30"}}),
      WithOneRoundSectionEach({MillimetreDepths(6),
                               {7, "22.50", "27.50", "5.00"},
                               {8, "1", "2", "1"},
                               {9, "1", "5", "2"},
                               {10, "0.45", "0.75", "0.30"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() { return LayeredColumns(false); }
  // Keyed by the Column enum: column 1 must show every section word and column 9 the three grades
  // the run chooses.
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {9, {"完整", "较完整", "较破碎"}}};
};

}  // namespace vk::test

namespace {

// Registered under the form's name so the shared round-trip runner can find these settings.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GDJC1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GDJC1>()};

}  // namespace
