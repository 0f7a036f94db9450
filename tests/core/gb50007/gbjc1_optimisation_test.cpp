// The national foundation code calculator's optimisation page: the
// enumeration (section sizes, strength mode, basis, grade or index), the
// range checks of its rows, the swapped rectangle sides, take-back, the sort
// reply and both result files.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "calc/common/numbers/text.h"
#include "calc/gb50007/gbjc1.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GBJC1;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// Tests the optimisation page of TZKW_FRM_GBJC1 through the shared page fixture. range sets a
// row's minimum, maximum and optional step, start enumerates the combinations into the raw grid,
// and the page's buttons sort, screen, save and take a row back into the input page. Row names the
// range grid's rows and Column the raw and screened grids' columns; row 12 is blank, so kScreen is
// set to 13. A RoundTrip specialisation then describes a run, each column's source and the values
// the runs must cover, and registers it for the shared round-trip check against fresh windows.
enum Row : int { kType, kD, kC, kA, kB, kSide, kMode, kQpa, kFrk, kBasis, kGrade, kIndex, kScreen = 13 };
// The raw and screened grids share these indices; kDa holds d or the longer side, and kCb the
// second size.
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kStrength, kBasisCol, kIntegrity, kPsi, kQpaCol, kModeCol,
                    kRemark };

class Gbjc1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GBJC1> {
 protected:
  // Circles of d 1000 with qpa 3500 only, unless a test widens a row.
  void oneCircle() {
    range(kType, "1", "1");
    range(kD, "1000", "1000");
    range(kMode, "1", "1");
    range(kQpa, "3500", "3500");
  }
};

TEST_F(Gbjc1OptimisationTest, RangeGridAsOpened) {
  // Twelve named rows, the blank row 12 and the screening row, whose step cell stays empty.
  ASSERT_EQ(ranges.rowCount(), 14);
  EXPECT_EQ(ranges.row(kIndex), (Strings{"岩体完整性指数", "0.40", "0.80", "0.10", "取值范围[0.35,1.00)"}));
  EXPECT_EQ(ranges.row(kMode), (Strings{"岩石强度类型", "1", "2", "1",
                                        "桩端岩石承载力特征值(qpa)1/岩石单轴抗压强度标准值(frk)2"}));
  EXPECT_EQ(ranges.row(12), Strings(5, ""));
  EXPECT_EQ(ranges.cell(0, kScreen), "筛选 Ra(kN)");
  EXPECT_EQ(ranges.cell(3, kScreen), "");
  EXPECT_EQ(raw.columnCount(), 12);
  EXPECT_EQ(raw.column(kRa).header, "  Ra(kN)");
  EXPECT_EQ(screened.column(kRemark).width, 120);
  // On opening only the columns before kStrength are shown; the strength and integrity details
  // stay hidden until unfolded.
  for (int c = 0; c < 12; ++c) EXPECT_EQ(raw.column(c).visible, c < kStrength) << c;
  // The note column is shown at first; folding hides it with the details.
  EXPECT_TRUE(ranges.column(4).visible);
  // The first click unfolds and the second folds again, hiding the range notes and the detail
  // columns.
  run([&] { page.cbt_zhangkai.click(); });
  EXPECT_TRUE(screened.column(kRemark).visible);
  run([&] { page.cbt_zhangkai.click(); });
  EXPECT_FALSE(ranges.column(4).visible);
  EXPECT_FALSE(raw.column(kPsi).visible);
  EXPECT_EQ(page.cbt_zhangkai.text(), "展开");
}

TEST_F(Gbjc1OptimisationTest, DefaultRunMakes456NumberedRows) {
  start();
  ASSERT_EQ(raw.rowCount(), 456);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：456 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  EXPECT_EQ(raw.cell(kNumber, 0), "ZH-001");
  EXPECT_EQ(raw.cell(kNumber, 455), "ZH-456");

  std::map<std::string, int> perSection, perIntegrity;
  for (int r = 0; r < raw.rowCount(); ++r) {
    ++perSection[raw.cell(kSection, r)];
    ++perIntegrity[raw.cell(kIntegrity, r)];
  }
  // Each size carries 3 qpa rows plus 2 frk values × 8 integrity entries, i.e. 19 rows; 3 circles,
  // 9 ellipses, 9 rectangles and 3 squares give 57, 171, 171 and 57, and 24 × 19 = 456.
  EXPECT_EQ(perSection, (std::map<std::string, int>{{"圆  桩", 57}, {"椭圆桩", 171}, {"矩形桩", 171}, {"方  桩", 57}}));
  // 24 sizes × (3 qpa values, 2 frk values × (3 grades + 5 indices)).
  EXPECT_EQ(perIntegrity, (std::map<std::string, int>{{"-", 72},
                                                      {"完整", 48},
                                                      {"较完整", 48},
                                                      {"较破碎", 48},
                                                      {"0.40", 48},
                                                      {"0.50", 48},
                                                      {"0.60", 48},
                                                      {"0.70", 48},
                                                      {"0.80", 48}}));
  // A qpa row puts "-" in every column that only frk fills.
  EXPECT_EQ(raw.row(0), (Strings{"ZH-001", "圆  桩", "1000", "-", "2749", "3500", "-", "-", "-", "3500", "1", ""}));
  // Row 234 is a 2000 × 1000 rectangle under frk 35 with index 0.40.
  EXPECT_EQ(raw.row(234),
            (Strings{"ZH-235", "矩形桩", "2000", "1000", "8750", "35.00", "2", "0.40", "0.1250", "4375", "2", ""}));
  // The input page holds the last combination, to be computed again.
  EXPECT_EQ(f.cbe_zhishu.text(), "0.80");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 0);
}

TEST_F(Gbjc1OptimisationTest, ResultFilesLineForLine) {
  start();
  run([&] { page.cbt_YHsave.click(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据GB50007-2011)_表格.txt");
  // Five heading lines, one line per raw row, and four closing lines.
  ASSERT_EQ(file.lines.size(), 5u + 456 + 4);
  EXPECT_EQ(file.lines[0], std::string(53, '=') + " 嵌岩桩优化计算原始结果 " + std::string(53, '='));
  // The integrity column holds the grade word or the index, and is headed so.
  EXPECT_EQ(file.lines[2], " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  岩石强度  桩端强度  单轴强度  "
                           "完整程度  折减系数  桩端阻力  桩承载力 ");
  EXPECT_EQ(file.lines[5], "  ZH-001    圆  桩     1000        -         -         -         1       3500        -  "
                           "       -         -        3500      2749  ");
  EXPECT_EQ(file.lines[5 + 234], "  ZH-235    矩形桩       -         -       2000      1000        2         -       "
                                 "35.00     0.40     0.1250      4375      8750  ");
  EXPECT_EQ(file.lines[file.lines.size() - 3], " 注: 采用《建筑地基基础设计规范》(GB 50007-2011)公式计算");
  // The file ends with the computation time line, ending in CRLF.
  EXPECT_TRUE(file.bytes.ends_with("计算时间：2026/12/12 9:05:07\r\n"));
  // Saving disables the button, so the next save follows the screening.
  EXPECT_FALSE(page.cbt_YHsave.enabled());

  // The screened file numbers its own rows from 1.
  range(kScreen, "13000", "14000");
  run([&] { page.cbt_YHsaixuan.click(); });
  ASSERT_GT(screened.rowCount(), 0);
  run([&] { page.cbt_YHsave.click(); });
  const auto& kept = platform.documents.file("嵌岩桩优化计算筛选结果(依据GB50007-2011)_表格.txt");
  ASSERT_EQ(kept.lines.size(), 9u + static_cast<std::size_t>(screened.rowCount()));
  // Screened numbers are zero-padded to the digit count of the screened row count, e.g. 12 rows
  // start at "ZH-01", centred in eight characters.
  const std::string first = "ZH-" + vk::PadLeft("1", "0", static_cast<int>(std::to_string(screened.rowCount()).size()));
  EXPECT_TRUE(kept.lines[5].starts_with(" " + vk::PadCentre(first, 8) + "  ")) << kept.lines[5];
}

TEST_F(Gbjc1OptimisationTest, RangeChecksStopTheRunWithTheirRowsMessage) {
  const struct {
    int row;
    const char *minimum, *maximum, *message;
  } cases[] = {
      {kD, "-1", "1000", "桩径不能为负值"},
      {kC, "1000", "-500", "椭圆直段不能为负值"},
      {kA, "-1", "1000", "矩形长边不能为负值"},
      {kB, "-1", "1000", "矩形短边不能为负值"},
      {kSide, "-1", "1000", "方形边长不能为负值"},
      {kQpa, "-1", "1000", "桩端岩石承载力特征值不能为负值"},
      {kFrk, "-1", "1000", "岩石单轴抗压强度不能为负值"},
      {kIndex, "-0.1", "0.5", "岩体完整性指数不能为负值"},
      {kIndex, "0.30", "0.5", "程序不支持完整性指数小于0.35的岩体"},
      {kIndex, "0.40", "1.2", "岩体完整性指数不能大于1"},
  };
  for (const auto& c : cases) {
    // Each case starts from one circle and restores its row afterwards, so only one bad row is
    // present at a time.
    oneCircle();  // whatever the rows enumerate, every row is checked
    const Strings before = ranges.row(c.row);
    range(c.row, c.minimum, c.maximum);
    start();
    EXPECT_EQ(f.lb_YHxingxi.text(), c.message) << c.row << " " << c.minimum;
    EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
    EXPECT_EQ(raw.rowCount(), 0);
    range(c.row, before[1].c_str(), before[2].c_str());
  }
  // None of the stopped runs wrote the checked values into the input page.
  EXPECT_EQ(f.cbe_dd.text(), "1000");  // no input was written
}

// The cases fix the stepping by example: step 300 stops at 1900, step 400 ends 1800 then 2000, a
// zero step or one past the range gives only minimum and maximum, and a minimum above the maximum
// gives the minimum alone.
TEST_F(Gbjc1OptimisationTest, RangeRuleGivesTheValuesOfARow) {
  oneCircle();
  const struct {
    const char *minimum, *maximum, *step;
    Strings values;
  } cases[] = {
      {"1000", "2000", "300", {"1000", "1300", "1600", "1900"}},
      {"1000", "2000", "400", {"1000", "1400", "1800", "2000"}},
      {"1000", "2000", "0", {"1000", "2000"}},
      {"1000", "2000", "1500", {"1000", "2000"}},
      {"2000", "1000", "100", {"2000"}},
  };
  for (const auto& c : cases) {
    range(kD, c.minimum, c.maximum, c.step);
    start();
    EXPECT_EQ(columnOf(raw, kDa), c.values) << c.step;
  }
  range(kD, "1000", "1000");
  // With one size, types 0 to 9 yield only the four section types (1 circle, 3 ellipses, 9
  // rectangles, 3 squares), so values outside them add no rows.
  range(kType, "0", "9");
  start();
  EXPECT_EQ(columnOf(raw, kSection), (Strings{"圆  桩", "椭圆桩", "椭圆桩", "椭圆桩", "矩形桩", "矩形桩", "矩形桩",
                                       "矩形桩", "矩形桩", "矩形桩", "矩形桩", "矩形桩", "矩形桩", "方  桩", "方  桩",
                                       "方  桩"}));
  // A fractional type minimum raises one conversion error and leaves no rows.
  range(kType, "1.5", "4");
  start();
  EXPECT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_EQ(raw.rowCount(), 0);
}

// Every pair is written again: the previous calculation may have swapped them.
TEST_F(Gbjc1OptimisationTest, RectanglePairsComeBackOrdered) {
  // Each pair is shown longer side first, so a = 1000, b = 1500 appears as 1500 / 1000; nine rows
  // need one digit, hence "ZH-9".
  range(kType, "3", "3");
  range(kA, "1000", "2000", "500");
  range(kB, "1000", "2000", "500");
  range(kMode, "1", "1");
  range(kQpa, "3500", "3500");
  start();
  ASSERT_EQ(raw.rowCount(), 9);
  EXPECT_EQ(columnOf(raw, kDa), (Strings{"1000", "1500", "2000", "1500", "1500", "2000", "2000", "2000", "2000"}));
  EXPECT_EQ(columnOf(raw, kCb), (Strings{"1000", "1000", "1000", "1000", "1500", "1500", "1000", "1500", "2000"}));
  EXPECT_EQ(columnOf(raw, kSection), Strings(9, "矩形桩"));
  EXPECT_EQ(raw.cell(kNumber, 8), "ZH-9");
}

// A calculation that fails ends the run; its rows keep their plain numbers.
TEST_F(Gbjc1OptimisationTest, FailingCombinationEndsTheRun) {
  oneCircle();
  // The circle computes, then the ellipse with a zero straight part fails, leaving one row
  // numbered plainly and the fault shown on the input page.
  range(kType, "1", "2");
  range(kC, "0", "500", "500");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(raw.cell(kNumber, 0), "1");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_shuoming.text(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Red);
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  EXPECT_FALSE(page.cbt_YHsave.enabled());

  range(kType, "1", "1");
  // d 0 fails on the very first combination, so no row is kept.
  range(kD, "0", "1000", "1000");
  start();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
}

TEST_F(Gbjc1OptimisationTest, SortsOnlyDAndRa) {
  oneCircle();
  start();
  // A single row needs no sort, and the remark column cannot be sorted. Two clicks on Ra end
  // descending and mark its header, and sorting by d clears that mark.
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kRa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "无需排序");
  range(kD, "1000", "2000", "500");
  start();
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kRemark); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra排序");
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kRa); });
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kRa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra降序排列完成");
  EXPECT_EQ(raw.column(kRa).header, "Ra(kN)▼");
  EXPECT_EQ(columnOf(raw, kDa), (Strings{"2000", "1500", "1000"}));
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kDa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "d升序排列完成");
  EXPECT_EQ(raw.column(kRa).header, "  Ra(kN)");
}

TEST_F(Gbjc1OptimisationTest, TakeBackWritesTheRowsInputs) {
  range(kType, "4", "4");
  range(kSide, "1500", "1500");
  range(kMode, "2", "2");
  range(kFrk, "40", "40");
  range(kBasis, "2", "2");
  range(kIndex, "0.60", "0.60");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  // A square's side fills both the d and the second-size columns.
  EXPECT_EQ(raw.row(0), (Strings{"ZH-1", "方  桩", "1500", "1500", "24750", "40.00", "2", "0.60", "0.2750", "11000", "2", ""}));
  // Another input page first, then the row back.
  run([&] { f.cbt_YHfanhui.click(); });
  run([&] { f.cbe_jmlx.setItemIndex(0); });
  run([&] { f.rdb_qpa.setChecked(true); });
  run([&] { f.cbt_YouHua.click(); });
  run([&] { raw.onCellDblClick(0, 0); });
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbe_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "1500");
  EXPECT_EQ(f.cbe_tyzd.text(), "1500");
  EXPECT_TRUE(f.rdb_frk.checked());
  EXPECT_TRUE(f.rdb_zhidongzhishu.checked());
  EXPECT_EQ(f.edt_frk.text(), "40.00");
  EXPECT_EQ(f.cbe_zhishu.text(), "0.60");
  // Take-back leaves Ra empty; computing again gives back the row's 24750.
  EXPECT_EQ(f.edt_ra.text(), "");
  run([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.edt_ra.text(), "24750");
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GBJC1> : RoundTripDefaults {
  // Under qpa three strengths; under frk nine, by the three grades and five indices: 2,100 rows.
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1", "2", "1"},
                                                                  {7, "3500", "4500", "500"},
                                                                  {8, "5.00", "45.00", "5.00"},
                                                                  {9, "1", "2", "1"},
                                                                  {10, "1", "3", "1"},
                                                                  {11, "0.40", "0.80", "0.10"}});
  // No socket depth row: one run varies every row.
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {WithRoundSections({{6, "1", "2", "1"},
                                                                                          {7, "3500", "4500", "1000"},
                                                                                          {8, "22.50", "27.50", "5.00"},
                                                                                          {9, "1", "2", "1"},
                                                                                          {10, "1", "3", "2"},
                                                                                          {11, "0.45", "0.75", "0.30"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  // For each raw column, the source in a fresh window whose text it must match; the number column
  // has none, and under qpa the frk-only columns read "-".
  static std::vector<Column> columns() {
    auto underFrk = [](Source s) { return IfTicked("rdb_qpa", Const("-"), s); };
    return {nullptr,
            SectionWordOf("cbe_jmlx", "cbe_dd", "cbe_tyzd"),
            Text("cbe_dd"),
            SecondSizeOf("cbe_jmlx", "cbe_tyzd"),
            Text("edt_ra"),
            IfTicked("rdb_qpa", Text("edt_qpaSR"), Text("edt_frk")),
            underFrk(NumberOrWord("cbe_zhishu", "1", "2")),
            underFrk(Text("cbe_zhishu")),
            underFrk(Text("edt_Psair")),
            Text("edt_qpaSC"),
            Ticked("rdb_qpa", "2", "1"),
            Const("")};
  }
  // For each listed column, the values the runs must produce at least once.
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {5, {}}, {7, {"完整", "较完整", "较破碎", "0.40", "0.80"}}, {10, {"1", "2"}}};
};

}  // namespace vk::test

namespace {

// Registers this calculator's round trip under its class name for the shared check.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBJC1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GBJC1>()};

}  // namespace
