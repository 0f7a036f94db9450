// The railway calculator's optimisation page: every section type with its
// own sizes, the driven-pile rules (first depth only, two conditions), the
// installation numbering of its note, the columns, take-back and both files.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/tb10093/tqjc1.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"
#include "tests/support/sheet_columns.h"

namespace {

using vk::TZKW_FRM_TQJC1;
namespace colors = vk::colors;

enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kR, kMethod, kCondition, kScreen = 11 };
enum Column : int { kNumber, kSection, kDa, kCb, kP, kHr, kRCol, kMethodCol, kConditionCol, kCCol, kC1, kC2, kPp,
                    kEndShare, kPs, kSideShare, kRemark };

class Tqjc1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_TQJC1> {
 protected:
  // One pile of every section type, bored on fair rock and driven on cracked rock.
  void fourShapes() {
    range(kD, "1000", "1000");
    range(kC, "500", "500");
    range(kA, "1500", "1500");
    range(kB, "1000", "1000");
    range(kSide, "1000", "1000");
    range(kDepth, "1.0d", "1.0d");
    range(kR, "25", "25");
    range(kCondition, "2", "2");
  }
};

TEST_F(Tqjc1OptimisationTest, DefaultRunGivesDrivenRowsOnlyForTheFirstDepth) {
  start();
  ASSERT_EQ(raw.rowCount(), 384);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：384 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  EXPECT_EQ(raw.cell(kNumber, 0), "ZH-001");
  EXPECT_EQ(raw.cell(kNumber, 383), "ZH-384");

  std::map<std::string, int> perSection, drivenPerDepth;
  for (int r = 0; r < raw.rowCount(); ++r) {
    ++perSection[raw.cell(kSection, r)];
    if (raw.cell(kMethodCol, r) == "打入震沉") {
      EXPECT_EQ(raw.cell(kHr, r), "0");
      ++drivenPerDepth[raw.cell(kConditionCol, r)];
    }
  }
  EXPECT_EQ(perSection, (std::map<std::string, int>{{"圆  桩", 48}, {"椭圆桩", 144}, {"矩形桩", 144}, {"方  桩", 48}}));
  // 24 section sizes × 2 R values, on each of the two driven conditions.
  EXPECT_EQ(drivenPerDepth, (std::map<std::string, int>{{"匀质完整", 48}, {"裂缝风化", 48}}));

  // 1 is the bored pile, as the row's note says: the run starts with it.
  const std::vector<std::string> first = {"ZH-001", "圆  桩", "1000", "-",    "18143", "1.0d", "35.00", "钻(挖)孔", "良好",
                                          "-",      "0.50",   "0.04", "13744", "76%",  "4398", "24%",  ""};
  EXPECT_EQ(raw.row(0), first);
  const std::vector<std::string> driven = {"ZH-003", "圆  桩", "1000", "-", "12370", "0",  "35.00", "打入震沉", "匀质完整",
                                           "0.45",   "-",      "-",    "12370", "100%", "0", "0%",   ""};
  EXPECT_EQ(raw.row(2), driven);
  // The next depth has bored rows only.
  EXPECT_EQ(raw.cell(kHr, 8), "2.0d");
  EXPECT_EQ(raw.cell(kMethodCol, 8), "钻(挖)孔");
  // A rectangle's depth is a multiple of its short side.
  int firstRectangle = 0;
  while (raw.cell(kSection, firstRectangle) != "矩形桩") ++firstRectangle;
  EXPECT_EQ(raw.cell(kHr, firstRectangle), "1.0b");
  EXPECT_EQ(raw.cell(kDa, firstRectangle), "2000");
  EXPECT_EQ(raw.cell(kCb, firstRectangle), "1000");

  // The input page holds a combination of the run, with "计算" offered.
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 0);
}

TEST_F(Tqjc1OptimisationTest, InstallationAndConditionRows) {
  // Only driven piles: no socket depth, no C1 and C2 columns.
  range(kMethod, "2", "2");
  start();
  ASSERT_EQ(raw.rowCount(), 96);
  for (int r = 0; r < raw.rowCount(); ++r) {
    EXPECT_EQ(raw.cell(kMethodCol, r), "打入震沉");
    EXPECT_EQ(raw.cell(kHr, r), "0");
    EXPECT_EQ(raw.cell(kC1, r), "-");
    EXPECT_EQ(raw.cell(kC2, r), "-");
  }
  // A driven pile has no third condition: no row at all.
  range(kCondition, "3", "3");
  start();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_YHxingxi.text(), "调整优化项重新计算");
  EXPECT_FALSE(page.cbt_YHcompute.enabled());

  // Below the range counts as its first value.
  for (const char* low : {"0", "-5"}) {
    range(kMethod, low, low);
    range(kCondition, low, low);
    range(kType, "1", "1");
    start();
    // Bored on good rock: 3 diameters × 3 depths × 2 strengths.
    ASSERT_EQ(raw.rowCount(), 18) << low;
    EXPECT_EQ(raw.cell(kConditionCol, 0), "良好") << low;
  }
}

// A run beyond the limit is refused by the rows it would make, not by the
// product of the ranges: a driven pile counts once per section size and R,
// under each of its two conditions.
TEST_F(Tqjc1OptimisationTest, ARunIsRefusedByTheRowsItWouldMake) {
  struct Case {
    const char* name;
    std::vector<std::array<const char*, 4>> rows;  // row, minimum, maximum, step
    long long count;
  };
  const Case cases[] = {
      // 200,000 circles × (3 depths × 3 bored conditions + 2 driven): the product of the ranges is 3,600,000.
      {"both installations",
       {{"0", "1", "1", "1"}, {"1", "1", "200000", "1"}, {"6", "1.0d", "3.0d", "1.0d"}, {"7", "35", "35", "5"},
        {"8", "1", "2", "1"}, {"9", "1", "3", "1"}},
       200000LL * (3 * 3 + 2)},
      // 1,100 × 1,000 ellipses, driven only, under two of the three conditions: the product is 9,900,000.
      {"driven ellipses",
       {{"0", "2", "2", "1"}, {"1", "1", "1100", "1"}, {"2", "1", "1000", "1"}, {"6", "1.0d", "3.0d", "1.0d"},
        {"7", "35", "35", "5"}, {"8", "2", "2", "1"}, {"9", "1", "3", "1"}},
       1100LL * 1000 * 2},
      // Bored rectangles (a × b) and squares (the side) over 2 depths and 2 strengths.
      {"bored rectangles and squares",
       {{"0", "3", "4", "1"}, {"3", "1", "1000", "1"}, {"4", "1", "500", "1"}, {"5", "1", "60000", "1"},
        {"6", "1.0d", "2.0d", "1.0d"}, {"7", "35", "40", "5"}, {"8", "1", "1", "1"}, {"9", "1", "1", "1"}},
       (1000LL * 500 + 60000) * 2 * 2},
  };
  for (const Case& k : cases) {
    for (const auto& r : k.rows) range(std::stoi(r[0]), r[1], r[2], r[3]);
    start();
    EXPECT_EQ(message(), "组合数过多(" + std::to_string(k.count) + ")，请缩小区间或加大步进值") << k.name;
    EXPECT_EQ(raw.rowCount(), 0) << k.name;
  }
}

TEST_F(Tqjc1OptimisationTest, DepthMultiplesWithOneDecimalAndTheLetterOfTheSection) {
  range(kType, "1", "3", "2");  // circles and rectangles
  range(kD, "1000", "1000");
  range(kA, "2000", "2000");
  range(kB, "1000", "1000");
  range(kDepth, "1.0d", "2.0d", "0.25d");
  range(kR, "35", "35");
  range(kMethod, "1", "1");
  range(kCondition, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 10);
  const char* expected[] = {"1.0d", "1.3d", "1.5d", "1.8d", "2.0d", "1.0b", "1.3b", "1.5b", "1.8b", "2.0b"};
  for (int r = 0; r < 10; ++r) EXPECT_EQ(raw.cell(kHr, r), expected[r]) << r;

  range(kDepth, "1000", "3000", "1000");
  start();
  ASSERT_EQ(raw.rowCount(), 6);
  EXPECT_EQ(raw.cell(kHr, 0), "1000");
  EXPECT_EQ(raw.cell(kHr, 2), "3000");
}

TEST_F(Tqjc1OptimisationTest, RectanglesAreComputedAsWrittenAndShownSwapped) {
  range(kType, "3", "3");
  range(kA, "1000", "1000");
  range(kB, "1500", "2000", "500");
  range(kDepth, "1.0d", "1.0d");
  range(kR, "35", "35");
  range(kMethod, "1", "1");
  range(kCondition, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(raw.cell(kDa, 0), "1500");
  EXPECT_EQ(raw.cell(kCb, 0), "1000");
  EXPECT_EQ(raw.cell(kDa, 1), "2000");
  EXPECT_EQ(raw.cell(kCb, 1), "1000");
}

TEST_F(Tqjc1OptimisationTest, StopsAndAborts) {
  // A negative range stops the run before any combination.
  range(kR, "-35", "40");
  start();
  EXPECT_EQ(f.lb_YHxingxi.text(), "岩石单轴抗压强度不能为负值");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_EQ(raw.rowCount(), 0);
  range(kR, "35", "40");

  // A diameter of 0 is a legal range value; the calculation refuses it.
  range(kD, "0", "1000");
  start();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());

  // A strength of 0 is computed; its shares have no value.
  range(kD, "1000", "1000");
  range(kType, "1", "1");
  range(kR, "0", "0");
  range(kMethod, "1", "1");
  range(kCondition, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 3);
  EXPECT_EQ(raw.cell(kP, 0), "0");
  EXPECT_EQ(raw.cell(kEndShare, 0), "-");
  EXPECT_EQ(raw.cell(kSideShare, 0), "-");
}

TEST_F(Tqjc1OptimisationTest, TakeBackOfADrivenRow) {
  fourShapes();
  range(kMethod, "1", "2");
  start();
  ASSERT_EQ(raw.rowCount(), 8);
  ASSERT_EQ(raw.cell(kMethodCol, 5), "打入震沉");
  ASSERT_EQ(raw.cell(kSection, 5), "矩形桩");
  run([&] { page.Grid2_YouhuajieguoCellDblClick(1, 5); });
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "1500");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.cbe_hr.text(), "0");
  EXPECT_FALSE(f.cbe_hr.enabled());
  EXPECT_EQ(f.edt_frk.text(), "25.00");
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 0);
  EXPECT_EQ(f.cbb_ysjqdqk.itemIndex(), 1);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());

  // A bored circle comes back with its depth text.
  run([&] { f.cbt_YouHua.click(); });
  run([&] { page.Grid2_YouhuajieguoCellDblClick(1, 0); });
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 0);
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_EQ(f.cbe_hr.text(), "1.0d");
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);
  EXPECT_EQ(f.cbb_ysjqdqk.itemIndex(), 1);
}

// The condition word of a row is looked up in its own installation's list,
// whichever installation the input page held before: a bored "较差" has no
// place among the two driven conditions.
TEST_F(Tqjc1OptimisationTest, TakeBackFindsTheConditionInTheRowsInstallation) {
  range(kType, "1", "1");
  range(kD, "1000", "1000");
  range(kDepth, "1.0d", "1.0d");
  range(kR, "25", "25");
  range(kMethod, "1", "2");
  range(kCondition, "1", "3");
  start();
  struct Case {
    const char* method;
    const char* condition;
    int installation, item;
  };
  const Case cases[] = {{"钻(挖)孔", "良好", 1, 0}, {"钻(挖)孔", "一般", 1, 1}, {"钻(挖)孔", "较差", 1, 2},
                        {"打入震沉", "匀质完整", 0, 0}, {"打入震沉", "裂缝风化", 0, 1}};
  ASSERT_EQ(raw.rowCount(), 5);
  for (int r = 0; r < raw.rowCount(); ++r) {
    const Case& k = cases[r];
    ASSERT_EQ(raw.cell(kMethodCol, r), k.method);
    ASSERT_EQ(raw.cell(kConditionCol, r), k.condition);
    // The page held the other installation.
    run([&] { f.cbb_czgy.setItemIndex(1 - k.installation); });
    run([&] { page.Grid2_YouhuajieguoCellDblClick(1, r); });
    EXPECT_EQ(f.cbb_czgy.itemIndex(), k.installation) << k.condition;
    EXPECT_EQ(f.cbb_ysjqdqk.itemIndex(), k.item) << k.condition;
    EXPECT_EQ(f.cbe_hr.text(), k.installation == 0 ? "0" : "1.0d") << k.condition;
    run([&] { f.cbt_YouHua.click(); });
  }
}

TEST_F(Tqjc1OptimisationTest, SortMarksAndRunResetsThem) {
  start();
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kDa); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "d升序排列完成");
  EXPECT_EQ(raw.column(kDa).header, vk::PadLeft("d|a(mm)▲", 8));
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kP); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "[P]升序排列完成");
  EXPECT_EQ(raw.column(kDa).header, vk::PadLeft("d|a(mm)", 8));
  run([&] { page.Grid2_YouhuajieguoHeaderClick(kRCol); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、[P]排序");
  run([&] { page.cbt_YHcompute.setEnabled(true); });
  start();
  EXPECT_EQ(raw.column(kP).header, vk::PadLeft("[P](kN)", 8));
}

// The file of a run with one pile of every section type, bored and driven,
// byte for byte; then the screened file numbered from 1.
// [P] is written by the display precision chosen before the run, as its
// field shows it; Pp and the two shares are whole numbers of what their
// fields show, so that under the coarse precisions they follow the truncated
// force and the truncated share.
TEST_F(Tqjc1OptimisationTest, RowsFollowTheDisplayPrecision) {
  struct Case {
    int item;
    const char *p, *pp, *endShare, *sideShare;
  } cases[] = {
      {0, "11423.32", "8787", "77%", "23%"}, {1, "11423.3", "8787", "77%", "23%"},
      {2, "11423", "8787", "77%", "23%"},    {3, "11420", "8780", "76%", "24%"},
      {4, "11400", "8700", "76%", "24%"},
  };
  for (const Case& c : cases) {
    f.dispatch([&] { f.popbox_jingdu.setItemIndex(c.item); });
    range(kType, "1", "1");
    range(kD, "1050", "1050");
    range(kDepth, "1.0d", "1.0d");
    range(kR, "25.37", "25.37");
    range(kMethod, "1", "1");
    range(kCondition, "2", "2");
    start();
    ASSERT_EQ(raw.rowCount(), 1) << c.item;
    EXPECT_EQ(raw.cell(kP, 0), c.p) << c.item;
    EXPECT_EQ(raw.cell(kPp, 0), c.pp) << c.item;
    EXPECT_EQ(raw.cell(kEndShare, 0), c.endShare) << c.item;
    EXPECT_EQ(raw.cell(kSideShare, 0), c.sideShare) << c.item;
    EXPECT_EQ(raw.cell(kP, 0), f.edt_ra.text()) << c.item;
  }
}

// Each column of the file is read under its headings: the strength is R, as
// the grid, the range row and the sheets name it, and the depth is what was
// typed, here millimetres.
TEST_F(Tqjc1OptimisationTest, FileHeadingsNameTheValuesUnderThem) {
  using vk::test::HeadedValue;
  fourShapes();
  range(kDepth, "1000", "1000", "1000");
  range(kMethod, "1", "1");
  start();
  ASSERT_EQ(raw.rowCount(), 4);
  run([&] { page.cbt_YHsave.click(); });
  const auto& lines = platform.documents.file("嵌岩桩优化计算原始结果(依据TB10093-2017)_表格.txt").lines;
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(vk::test::HeadedValues(lines[2], lines[3], lines[5], 1),
            (std::vector<HeadedValue>{{"基    桩", "编    号", "ZH-1"},
                                      {"桩身截面", "类    型", "圆  桩"},
                                      {"桩身直径", "d(mm)", "1000"},
                                      {"椭圆直段", "c(mm)", "-"},
                                      {"矩形长边", "a(mm)", "-"},
                                      {"矩形短边", "b(mm)", "-"},
                                      {"嵌岩深度", "hr(mm)", "1000"},
                                      {"岩石强度", "R(MPa)", "25.00"},
                                      {"成    桩", "工    艺", "钻(挖)孔"},
                                      {"岩石层及", "清底情况", "一般"},
                                      {"端阻系数", "C1(C)", "0.40"},
                                      {"端 阻 力", "Pp(kN)", "7854"},
                                      {"端 阻 力", "占百分比", "77%"},
                                      {"侧阻系数", "C2", "0.03"},
                                      {"侧 阻 力", "Ps(kN)", "2356"},
                                      {"侧 阻 力", "占百分比", "23%"},
                                      {"容许承载", "[P](kN)", "10210"}}));
}

TEST_F(Tqjc1OptimisationTest, ResultFiles) {
  using vk::PadCentre;
  using vk::PadLeft;
  using vk::Spaces;
  fourShapes();
  range(kMethod, "1", "2");
  start();
  ASSERT_EQ(raw.rowCount(), 8);
  run([&] { page.cbt_YHsave.click(); });
  const auto& file = platform.documents.file("嵌岩桩优化计算原始结果(依据TB10093-2017)_表格.txt");
  ASSERT_EQ(file.lines.size(), 8u + 9);

  const std::string dash = PadCentre("-", 8) + Spaces(2);
  auto bored = [&](int n, const char* word, const std::string& sizes, const char* depth, const char* pp,
                   const char* share, const char* ps, const char* side, const char* p) {
    return " " + PadCentre("ZH-" + std::to_string(n), 8) + Spaces(2) + PadCentre(word, 8) + Spaces(2) + sizes +
           PadLeft(depth, 6) + Spaces(4) + " 25.00" + Spaces(4) + "钻(挖)孔" + Spaces(2) + "  一般  " + Spaces(2) +
           "  0.40  " + Spaces(2) + PadLeft(pp, 7) + Spaces(3) + PadLeft(share, 6) + Spaces(4) + "  0.03  " +
           Spaces(2) + PadLeft(ps, 7) + Spaces(3) + PadLeft(side, 6) + Spaces(4) + PadLeft(p, 7) + Spaces(2);
  };
  auto driven = [&](int n, const char* word, const std::string& sizes, const char* p) {
    return " " + PadCentre("ZH-" + std::to_string(n), 8) + Spaces(2) + PadCentre(word, 8) + Spaces(2) + sizes +
           "     0" + Spaces(4) + " 25.00" + Spaces(4) + "打入震沉" + Spaces(2) + "裂缝风化" + Spaces(2) + "  0.30  " +
           Spaces(2) + PadLeft(p, 7) + Spaces(3) + "  100%" + Spaces(4) + dash + dash + dash + PadLeft(p, 7) +
           Spaces(2);
  };
  auto size = [](const char* s) { return PadLeft(s, 6) + Spaces(4); };
  const std::string circle = size("1000") + dash + dash + dash, ellipse = size("1000") + size("500") + dash + dash,
                    rectangle = dash + dash + size("1500") + size("1000"), square = dash + dash + size("1000") + size("1000");
  const std::vector<std::string> expected = {
      vk::Repeat("=", 72) + " 嵌岩桩优化计算原始结果 " + vk::Repeat("=", 74),
      vk::Repeat("-", 170),
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  成    桩  岩石层及  端阻系数  "
      "端 阻 力  端 阻 力  侧阻系数  侧 阻 力  侧 阻 力  容许承载 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(mm)   R(MPa)   工    艺  清底情况    C1(C)  "
      "  Pp(kN)   占百分比     C2      Ps(kN)   占百分比   [P](kN) ",
      vk::Repeat("-", 170),
      // Circle d 1000: Pp 7853.98, Ps 2356.19; driven C 0.30: 5890.49.
      bored(1, "圆  桩", circle, "1.0d", "7854", "77%", "2356", "23%", "10210"),
      driven(2, "圆  桩", circle, "5890"),
      // Ellipse d 1000, c 500: A 1285398.16 mm², U 4141.59 mm.
      bored(3, "椭圆桩", ellipse, "1.0d", "12854", "81%", "3106", "19%", "15960"),
      driven(4, "椭圆桩", ellipse, "9640"),
      // Rectangle 1500 × 1000, 1.0b = 1000 mm: A 1.5e6 mm², U 5000 mm.
      bored(5, "矩形桩", rectangle, "1.0b", "15000", "80%", "3750", "20%", "18750"),
      driven(6, "矩形桩", rectangle, "11250"),
      bored(7, "方  桩", square, "1.0b", "10000", "77%", "3000", "23%", "13000"),
      driven(8, "方  桩", square, "7500"),
      vk::Repeat("-", 170),
      " 注: 采用《铁路桥涵地基和基础设计规范》(TB 10093-2017)公式计算",
      vk::Repeat("=", 170),
      "计算时间：2026/12/12 9:05:07",
  };
  ASSERT_EQ(file.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(file.lines[i], expected[i]) << "line " << i + 1;
    if (i < expected.size() - 1 && i != 14) {
      EXPECT_EQ(vk::DisplayWidth(file.lines[i]), 170) << "line " << i + 1;
    }
  }
  EXPECT_FALSE(page.cbt_YHsave.enabled());

  // Keep [P] from 12000 on: rows 3, 5 and 7, renumbered 1 to 3.
  run([&] {
    ranges.setCell(1, kScreen, "12000");
    ranges.setCell(2, kScreen, "0");
    ranges.onCellEdited(1, kScreen);
  });
  run([&] { page.cbt_YHsaixuan.click(); });
  ASSERT_EQ(screened.rowCount(), 3);
  EXPECT_EQ(f.lb_YHxingxi.text(), "筛选完成，桩数：3 根");
  EXPECT_EQ(screened.cell(kNumber, 0), "ZH-3");
  run([&] { page.cbt_YHsave.click(); });
  const auto& kept = platform.documents.file("嵌岩桩优化计算筛选结果(依据TB10093-2017)_表格.txt");
  ASSERT_EQ(kept.lines.size(), 3u + 9);
  EXPECT_EQ(kept.lines[0], vk::Repeat("=", 72) + " 嵌岩桩优化计算筛选结果 " + vk::Repeat("=", 74));
  EXPECT_EQ(kept.lines[5], bored(1, "椭圆桩", ellipse, "1.0d", "12854", "81%", "3106", "19%", "15960"));
  EXPECT_EQ(kept.lines[7], bored(3, "方  桩", square, "1.0b", "10000", "77%", "3000", "23%", "13000"));
  EXPECT_TRUE(kept.bytes.ends_with("9:05:07\r\n"));
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_TQJC1> : RoundTripDefaults {
  // Bored piles over every depth and bottom condition, driven ones at the
  // first depth under both rock conditions: 2,772 rows.
  static inline const std::vector<RangeEdit> run = WithSections(
      {{6, "1.0d", "3.0d", "1.0d"}, {7, "5.00", "45.00", "5.00"}, {8, "1", "2", "1"}, {9, "1", "3", "1"}});
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      WithRoundSections({MultipleDepths(6), {7, "22.50", "22.50", "5.00"}, {8, "1", "2", "1"}, {9, "1", "3", "2"}}),
      WithOneRoundSectionEach(
          {MillimetreDepths(6), {7, "22.50", "27.50", "5.00"}, {8, "1", "2", "1"}, {9, "1", "3", "1"}})};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() {
    const Source driven = Const("0");
    Source endShare = [](const Form& f) {
      const std::string t = Text("edt_percent")(f);
      return t == "-" ? t : FormatFixed(StrToFloat(t.substr(0, t.find('%'))), 10, 0) + "%";
    };
    Source sideShare = [](const Form& f) {
      const std::string t = Text("edt_percent")(f);
      return t == "-" ? t : FormatFixed(100 - StrToFloat(t.substr(0, t.find('%'))), 10, 0) + "%";
    };
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            IfItem("cbb_czgy", 0, driven, Text("cbe_hr")),
            Text("edt_frk"),
            Word("cbb_czgy", {"打入震沉", "钻(挖)孔"}),
            IfItem("cbb_czgy", 0, Word("cbb_ysjqdqk", {"匀质完整", "裂缝风化", "匀质完整"}),
                   Word("cbb_ysjqdqk", {"良好", "一般", "较差"})),
            InSheet(),
            InSheet(),
            InSheet(),
            Fixed(Text("edt_Pr"), 0),
            endShare,
            InSheet(),
            sideShare,
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {7, {"打入震沉", "钻(挖)孔"}}, {8, {"匀质完整", "裂缝风化", "良好", "一般", "较差"}}};
};

}  // namespace vk::test

namespace {

const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_TQJC1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_TQJC1>()};

}  // namespace
