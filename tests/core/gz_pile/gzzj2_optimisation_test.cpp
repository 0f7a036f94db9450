// The Guizhou layered rock calculator's optimisation page: the default run
// with its counts by shape and its first rows, the range checks, a run that
// a calculation check ends, screening and the result files byte for byte
// (take-back is in the layered take-back test of both rock layer pages).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GZZJ2;

enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kWeatheringRow, kBasis, kGrade, kIndex, kScreen = 13 };
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kLr, kFrkCol, kWeathering, kBasisCol, kIntegrity, kC1, kC2, kSideSum, kSideShare,
  kQpk, kTipShare, kQuk, kRemark
};

using Gzzj2OptimisationTest = vk::test::LayeredRockPageTest<TZKW_FRM_GZZJ2>;

// A header without the blanks that right-align it.
std::string Trimmed(const std::string& header) { return header.substr(header.find_first_not_of(' ')); }

TEST_F(Gzzj2OptimisationTest, TheRangeGridOpensWithItsRows) {
  ASSERT_EQ(ranges.rowCount(), 14);
  EXPECT_EQ(ranges.row(kWeatheringRow), (std::vector<std::string>{"岩层风化程度", "1", "2", "1", "微风化1/中风化2"}));
  EXPECT_EQ(ranges.row(kGrade), (std::vector<std::string>{"岩体完整程度", "1", "3", "1", "完整1/较完整2/较破碎3"}));
  EXPECT_EQ(ranges.row(kIndex), (std::vector<std::string>{"岩体完整性指数", "0.46", "0.66", "0.10", "取值范围(0.00,1.00]"}));
  EXPECT_EQ(ranges.row(12), (std::vector<std::string>{"", "", "", "", ""}));
  EXPECT_EQ(ranges.row(kScreen), (std::vector<std::string>{"筛选 Ra(kN)", "10000", "11000", "", "输入0不起控制作用"}));
  EXPECT_EQ(Trimmed(raw.column(kDa).header), "d|a(mm)");
  EXPECT_EQ(vk::DisplayWidth(raw.column(kQuk).header), 8);
}

TEST_F(Gzzj2OptimisationTest, TheDefaultRunCountsByShape) {
  start();
  ASSERT_EQ(raw.rowCount(), 1728);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：1728 根");
  EXPECT_EQ(raw.cell(kNumber, 0), "ZH-0001");
  EXPECT_EQ(raw.cell(kNumber, 1727), "ZH-1728");
  std::map<std::string, int> perSection, integrity, weathering;
  for (int r = 0; r < raw.rowCount(); ++r) {
    ++perSection[raw.cell(kSection, r)];
    if (raw.cell(kSection, r) != "圆  桩") continue;
    ++integrity[raw.cell(kIntegrity, r)];
    ++weathering[raw.cell(kWeathering, r)];
  }
  EXPECT_EQ(perSection, (std::map<std::string, int>{{"圆  桩", 216}, {"椭圆桩", 648}, {"矩形桩", 648}, {"方  桩", 216}}));
  // 3 diameters × 3 depths × 2 strengths × 2 weathering grades of each of 3 grades and 3 indices.
  EXPECT_EQ(integrity, (std::map<std::string, int>{
                           {"完整", 36}, {"较完整", 36}, {"较破碎", 36}, {"0.46", 36}, {"0.56", 36}, {"0.66", 36}}));
  EXPECT_EQ(weathering, (std::map<std::string, int>{{"微风化", 108}, {"中风化", 108}}));
  // 35 MPa of 微风化 rock is hard: the upper bounds 1.0 and 0.12 of an intact
  // mass, times 0.85 for the groundwater box the input page has ticked.
  const std::vector<std::string> first = {"ZH-0001", "圆  桩", "1000",  "-",     "17291", "1.00",  "35.00",
                                          "微风化",  "1",      "完整",  "0.850", "0.102", "11215", "32%",
                                          "23366",   "68%",    "34581", ""};
  EXPECT_EQ(raw.row(0), first);
  // The midpoints of a fairly intact mass, then the lower bounds twice: by
  // the grade and by an index in the lower band.
  EXPECT_EQ(raw.cell(kRa, 1), "14603");
  // 0.85 · 0.85 lies just below 0.7225; the fixed notation's ten significant
  // digits round it up to the tie first.
  EXPECT_EQ(raw.cell(kC1, 1), "0.723");
  EXPECT_EQ(raw.cell(kRa, 2), "11916");
  EXPECT_EQ(raw.row(3), (std::vector<std::string>{"ZH-0004", "圆  桩", "1000", "-", "11916", "1.00", "35.00", "微风化", "2",
                                                  "0.46", "0.595", "0.068", "7477", "31%", "16356", "69%", "23833", ""}));
  // Inside the middle band the coefficients are interpolated in Kv.
  EXPECT_EQ(raw.cell(kIntegrity, 4), "0.56");
  EXPECT_EQ(raw.cell(kRa, 4), "12185");
  EXPECT_EQ(raw.cell(kRa, 5), "14872");
  EXPECT_EQ(raw.cell(kWeathering, 6), "中风化");
  EXPECT_EQ(raw.cell(kRa, 6), "15655");
  expectWhatTheDefaultRunLeaves();
}

TEST_F(Gzzj2OptimisationTest, RangeRowsAreCheckedOrClamped) {
  struct Case {
    int row;
    const char *minimum, *maximum, *message;
  };
  const Case cases[] = {
      {kIndex, "0", "0.66", "岩体完整性指数不能为负值或0"},
      {kIndex, "0.46", "1.01", "岩体完整性指数不能大于1"},
      {kIndex, "1.00", "1.00", "计算完成，桩数：1152 根"},
      {kFrk, "-1", "40", "岩石单轴抗压强度不能为负值"},
      // Every size row is checked, whatever the section types run.
      {kC, "-1", "2000", "椭圆直段不能为负值"},
      {kSide, "1000", "-5", "方形边长不能为负值"},
      // Integer rows are clamped: the type row 0..7 runs types 1 to 4, grades up to 5 run 1 to 3.
      {kType, "0", "7", "计算完成，桩数：1728 根"},
      {kGrade, "1", "5", "计算完成，桩数：1728 根"},
      {kWeatheringRow, "2", "1", "计算完成，桩数：864 根"},
  };
  for (const Case& c : cases) {
    vk::test::FakePlatform platform2;
    TZKW_FRM_GZZJ2 g;
    g.dispatch([&] { g.cbt_YouHua.click(); });
    vk::Grid& rg = g.youHua.Grid1_Youhuaxuanxiang;
    g.dispatch([&] {
      rg.setCell(1, c.row, c.minimum);
      rg.setCell(2, c.row, c.maximum);
      rg.onCellEdited(1, c.row);
    });
    if (c.row == kC || c.row == kSide) g.dispatch([&] {
        rg.setCell(1, kType, "1");
        rg.setCell(2, kType, "1");
      });
    g.dispatch([&] { g.youHua.cbt_YHcompute.click(); });
    EXPECT_EQ(g.lb_YHxingxi.text(), c.message) << c.row << " " << c.minimum << " " << c.maximum;
    if (std::string(c.message).starts_with("计算完成")) continue;
    EXPECT_EQ(g.youHua.Grid2_Youhuajieguo.rowCount(), 0);
    EXPECT_EQ(g.lb_YHxingxi.fontColor(), vk::colors::Red);
  }
}

TEST_F(Gzzj2OptimisationTest, ACalculationCheckEndsTheRunWithTheRowsSoFar) {
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "35");
  range(kWeatheringRow, "1", "1");
  range(kIndex, "0.30", "0.30");
  start();
  // Three grades, then the index of broken rock.
  ASSERT_EQ(raw.rowCount(), 3);
  EXPECT_EQ(raw.cell(kNumber, 0), "1");
  EXPECT_EQ(raw.cell(kNumber, 2), "3");
  EXPECT_EQ(f.lb_shuoming.text(), "第1层破碎、极破碎岩体不适用嵌岩桩");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  // The file numbers its lines anew.
  run([&] { page.cbt_YHsaveClick(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据DBJ52T088-2018)_表格.txt");
  ASSERT_EQ(file.lines.size(), 12u);
  EXPECT_TRUE(file.lines[5].starts_with("   ZH-1  ")) << file.lines[5];
  EXPECT_TRUE(file.lines[7].starts_with("   ZH-3  ")) << file.lines[7];
}

TEST_F(Gzzj2OptimisationTest, TheResultFileLinesAre180ColumnsWide) {
  range(kType, "1", "2");
  range(kD, "1000", "1000");
  range(kC, "500", "500");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "35");
  range(kWeatheringRow, "1", "1");
  range(kBasis, "1", "1");
  range(kGrade, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  run([&] { page.cbt_YHsaveClick(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据DBJ52T088-2018)_表格.txt");
  const std::vector<std::string> expected = {
      std::string(77, '=') + " 嵌岩桩优化计算原始结果 " + std::string(79, '='),
      std::string(180, '-'),
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  岩石风化  完整程度  端阻系数  "
      "侧阻系数  嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  嵌岩阻力  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     lr(m)   frk(MPa)  程    度  或 指 数     C1        "
      "C2     Qsrk(kN)  占百分比   Qpk(kN)  占百分比   Qrk(kN)   Ra(kN)  ",
      std::string(180, '-'),
      "   ZH-1     圆  桩     1000        -         -         -       1.00     35.00     微风化     完整      0.850     "
      "0.102     11215      32%      23366      68%      34581     17291  ",
      "   ZH-2     椭圆桩     1000       500        -         -       1.00     35.00     微风化     完整      0.850     "
      "0.102     14785      28%      38241      72%      53026     26513  ",
      std::string(180, '-'),
      " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算",
      std::string(180, '='),
      "计算时间：2026/12/12 9:05:07",
  };
  EXPECT_EQ(file.lines, expected);
  EXPECT_TRUE(file.finalLineEnd);
  for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 9u}) EXPECT_EQ(vk::DisplayWidth(file.lines[i]), 180) << i;
  EXPECT_FALSE(page.cbt_YHsave.enabled());
}

// Screening on Ra, then a sort by Ra and the screened file in sorted order.
TEST_F(Gzzj2OptimisationTest, ScreeningSortingAndTheScreenedFile) {
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "1.0d", "1.0d");
  range(kFrk, "35", "35");
  range(kScreen, "12000", "16000");
  start();
  ASSERT_EQ(raw.rowCount(), 12);
  run([&] { page.cbt_YHsaixuan.click(); });
  ASSERT_TRUE(screened.visible());
  EXPECT_EQ(f.lb_YHxingxi.text(), "筛选完成，桩数：" + std::to_string(screened.rowCount()) + " 根");
  ASSERT_GE(screened.rowCount(), 2);
  for (int r = 0; r < screened.rowCount(); ++r) {
    const double ra = std::stod(screened.cell(kRa, r));
    EXPECT_GE(ra, 12000);
    EXPECT_LE(ra, 16000);
  }
  run([&] { screened.onHeaderClick(kRa); });
  run([&] { screened.onHeaderClick(kRa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra降序排列完成");
  EXPECT_EQ(Trimmed(screened.column(kRa).header), "Ra(kN)▼");
  run([&] { page.cbt_YHsaveClick(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算筛选结果(依据DBJ52T088-2018)_表格.txt");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(screened.rowCount()) + 9);
  EXPECT_EQ(file.lines[0], std::string(77, '=') + " 嵌岩桩优化计算筛选结果 " + std::string(79, '='));
  EXPECT_TRUE(file.lines[5].starts_with("   ZH-1  ")) << file.lines[5];
  EXPECT_TRUE(file.lines[5].ends_with(screened.cell(kRa, 0) + "  "));
  run([&] { screened.onHeaderClick(kC1); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra排序");
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GZZJ2> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "2.0d", "1.0d"},
                                                                  {7, "35.00", "45.00", "10.00"},
                                                                  {8, "1", "2", "1"},
                                                                  {9, "1", "2", "1"},
                                                                  {10, "1", "3", "1"},
                                                                  {11, "0.46", "0.86", "0.20"}});
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      WithRoundSections({MultipleDepths(6),
                         {7, "22.50", "22.50", "5.00"},
                         {8, "1", "2", "1"},
                         {9, "1", "2", "1"},
                         {10, "1", "3", "2"},
                         {11, "0.45", "0.75", "0.30"}}),
      WithOneRoundSectionEach({MillimetreDepths(6),
                               {7, "22.50", "27.50", "5.00"},
                               {8, "1", "1", "1"},
                               {9, "1", "2", "1"},
                               {10, "1", "3", "2"},
                               {11, "0.45", "0.75", "0.30"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() { return LayeredColumns(true); }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {7, {"微风化", "中风化"}}, {9, {"完整", "较完整", "较破碎"}}};
};

}  // namespace vk::test

namespace {

const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GZZJ2",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GZZJ2>()};

}  // namespace
