// The Chongqing socket resistance calculator driven through its controls as
// a user would: choose the section and the basis, type, press "计算", read the
// fields, the status label and the sheets.
#include <gtest/gtest.h>

#include "calc/common/numbers/text.h"
#include "calc/cq_pile/cqzj1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_CQZJ1;
namespace colors = vk::colors;

// No input is checked by its own message in hostile_input_test.cpp, which
// types every hostile text into every input all the same.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_CQZJ1", {}};

// This is the base fixture for the socket calculator tests. Its helpers set single controls and
// compare the three result fields together.
class Cqzj1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_CQZJ1> {
 protected:
  // Sets ckb_ystj through dispatch with only a bool, so a case can tick or clear it by a field.
  void tick(bool on) { f.dispatch([&] { f.ckb_ystj.setChecked(on); }); }
  void section(int item) { choose(f.cbb_jmlx, item); }
  // Compares the exact texts of the factor, Ra and Rc fields, so the decimals and the rounding
  // both count.
  void expectResults(const char* factor, const char* ra, const char* rc) {
    EXPECT_EQ(f.edt_kesair.text(), factor);
    EXPECT_EQ(f.edt_ra.text(), ra);
    EXPECT_EQ(f.edt_rc.text(), rc);
  }
};

// Before any compute the circle leaves c at 0 and disabled, fuk and the slope box disabled, and
// the clause label lists three clauses. One compute narrows the label to 5.3.7, swaps the compute
// button for the view button and counts one pile.
TEST_F(Cqzj1Test, NewWindowAndDefaultCalculation) {
  EXPECT_EQ(f.cbb_jmlx.text(), "圆桩");
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_FALSE(f.edt_fuk.enabled());
  EXPECT_FALSE(f.ckb_ystj.enabled());
  EXPECT_EQ(f.lb_tiaowen.text(), "单桩竖向承载力计算依据: 第 5.3.7、5.3.8、5.3.9 条");
  compute();
  expectResults("0.8567", "8410", "7862");
  EXPECT_EQ(f.lb_tiaowen.text(), "单桩竖向承载力计算依据: 第 5.3.7 条");
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_sanchu.enabled());
}

// In each circle case, tip picks the fuk basis, the strength goes into fuk or frk to match, and
// process is a cbb_czgy index.
struct CircleCase {
  const char* what;
  bool tip;
  const char* hr;
  const char* strength;
  int process;
  const char* factor;
  const char* ra;
  const char* rc;
  const char* cappedLine;  // "" when the ratio is not capped
};

class Cqzj1CircleTest : public Cqzj1Test, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(Cqzj1CircleTest, SocketCoefficientOrEmbedmentFactor) {
  const CircleCase& c = GetParam();
  if (c.tip) select(f.rdb_fuk);
  type(f.cbe_hr, c.hr);
  type(c.tip ? f.edt_fuk : f.edt_frk, c.strength);
  // The process list is chosen only on frk, because on the tip basis the list holds a single
  // entry.
  if (!c.tip) choose(f.cbb_czgy, c.process);
  compute();
  expectResults(c.factor, c.ra, c.rc);
  // The capped-ratio line pads its value to width 10. An empty cappedLine means that line must be
  // absent.
  const std::string capLine = std::string("      计算承载力采用的嵌岩深径比:  ") + vk::PadLeft(c.cappedLine, 10);
  EXPECT_EQ(docHas(capLine), *c.cappedLine != '\0') << c.what;
  // The factor's label follows the basis.
  EXPECT_EQ(f.lb_kesair.text(), c.tip ? "考虑嵌固力影响后承载力系数" : "嵌岩段侧阻和端阻综合系数 ζr");
}

// In these cases frk caps hr/d at 4.00 for 20 MPa and at 8.00 for 15 MPa, and fuk caps it at 5.00.
// At tip 0.3d the factor is 1.0000 and Ra = 24000 × 0.7854 / 3 = 6283. At zero depth on 12 MPa the
// factor is 0.6000 and Ra = 0.6 × 12000 × 0.7854 / 2 = 2827. Process 0 gives Rc 10108 and process
// 1 gives 7862.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cqzj1CircleTest,
    ::testing::Values(CircleCase{"hard column, dry process", false, "2.5d", "40", 0, "1.1400", "17907", "10108", ""},
                      CircleCase{"between columns at 4d", false, "4.0d", "20", 1, "1.3333", "10472", "7862", ""},
                      CircleCase{"capped at 4", false, "5.0d", "20", 1, "1.3333", "10472", "7862", "4.00"},
                      CircleCase{"soft rock at 8d", false, "8.0d", "15", 1, "1.7000", "10014", "7862", ""},
                      CircleCase{"soft rock capped at 8", false, "9.0d", "15", 1, "1.7000", "10014", "7862", "8.00"},
                      CircleCase{"zero depth, soft rock", false, "0", "12", 1, "0.6000", "2827", "7862", ""},
                      CircleCase{"tip 0.3d", true, "0.3d", "24", 0, "1.0000", "6283", "10108", ""},
                      CircleCase{"tip 0.5d", true, "0.5d", "24", 0, "1.2000", "7540", "10108", ""},
                      CircleCase{"tip 1d", true, "1.0d", "24", 0, "1.3260", "8332", "10108", ""},
                      CircleCase{"tip 2.5d", true, "2.5d", "24", 0, "1.5150", "9519", "10108", ""},
                      CircleCase{"tip 5d", true, "5.0d", "24", 0, "1.8300", "11498", "10108", "5.00"},
                      CircleCase{"tip 7d", true, "7.0d", "24", 0, "1.8300", "11498", "10108", "5.00"}));

// At compute each basis checks only its own strength field. A refused compute marks that field
// red, shows the stop message and counts no pile.
TEST_F(Cqzj1Test, EachBasisChecksOnlyItsOwnStrength) {
  type(f.edt_fuk, "0");
  type(f.edt_frk, "0");  // the change handler accepts 0 ...
  EXPECT_EQ(f.lb_shuoming.text(), "");
  compute();  // ... the calculation does not
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(f.cbt_compute.visible());
  select(f.rdb_fuk);
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "桩端地基极限承载力值有错");
  EXPECT_EQ(f.edt_fuk.fontColor(), colors::Red);
  // Once fuk is valid, frk 0 is ignored, and the tip factor at the default 1.0d is 1.3260.
  type(f.edt_fuk, "24");
  compute();  // frk 0 no longer matters
  expectResults("1.3260", "8332", "10108");
}

// The change handlers check cbe_dd and edt_frk as soon as they are typed. hr is checked only at
// compute, where it must be a multiple of d or a number of millimetres.
TEST_F(Cqzj1Test, InputChecksOfTheHandlersAndTheCalculation) {
  type(f.cbe_dd, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Red);
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  type(f.cbe_dd, "1000");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Black);
  type(f.cbe_hr, "-1");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  EXPECT_EQ(f.cbe_hr.fontColor(), colors::Red);
  type(f.cbe_hr, "1.0x");  // neither a multiple of d nor millimetres
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  type(f.edt_frk, "abc");
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  // No compute succeeded, so no pile was counted.
  EXPECT_EQ(f.pileCounter, 0);
}

// Each change empties only the results that depend on it and brings the compute button back.
TEST_F(Cqzj1Test, ChangeHandlersEmptyTheirDependentResults) {
  compute();
  // The concrete grade affects only Rc, so Ra keeps its text.
  choose(f.cbb_hnt, 2);
  EXPECT_EQ(f.edt_rc.text(), "");
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
  compute();
  // The depth empties Ra and the factor, but Rc keeps its text.
  type(f.cbe_hr, "1.5d");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.edt_kesair.text(), "");
  EXPECT_NE(f.edt_rc.text(), "");
  compute();
  select(f.rdb_fuk);  // the process list refill empties all three
  EXPECT_EQ(f.edt_rc.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
}

// The section list and the basis buttons reset the inputs that depend on them: c with its item
// list, the hr text in d or b, the process list, the slope box, and the clause and factor labels.
TEST_F(Cqzj1Test, SectionTypeAndBasisSetTheInputPage) {
  section(1);
  EXPECT_EQ(f.cbe_tyzd.text(), "500");
  EXPECT_EQ(f.cbe_tyzd.items().front(), "100");
  EXPECT_EQ(f.cbe_tyzd.items().back(), "1200");
  EXPECT_TRUE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_hr.text(), "1.0d");
  EXPECT_EQ(f.cbb_czgy.items(), std::vector<std::string>{"人工挖孔"});
  EXPECT_TRUE(f.ckb_ystj.enabled());
  EXPECT_EQ(f.lb_tiaowen.text(), "单桩竖向承载力计算依据: 第 5.3.9 条");
  EXPECT_EQ(f.lb_kesair.text(), "考虑嵌固力影响后承载力系数");
  tick(true);
  section(2);  // the tick stays
  EXPECT_TRUE(f.ckb_ystj.checked());
  EXPECT_TRUE(f.ckb_ystj.enabled());
  EXPECT_EQ(f.lb_dd.text(), "矩形长边尺寸      a (mm)");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.cbe_hr.text(), "1.0b");
  EXPECT_EQ(f.cbe_dd.text(), "1000");
  section(0);  // a circle drops it
  EXPECT_FALSE(f.ckb_ystj.checked());
  EXPECT_FALSE(f.ckb_ystj.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  // Back on the circle the process list returns with item 1 chosen.
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);

  // Item 2 is chosen here so the test can show that returning to frk rebuilds the list without it.
  choose(f.cbb_czgy, 2);
  select(f.rdb_fuk);
  EXPECT_EQ(f.cbb_czgy.items(), std::vector<std::string>{"干作业成孔且清底干净"});
  EXPECT_TRUE(f.edt_fuk.enabled());
  EXPECT_FALSE(f.edt_frk.enabled());
  select(f.rdb_frk);  // the list is rebuilt, the old choice not kept
  EXPECT_EQ(f.cbb_czgy.count(), 3);
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);

  section(1);
  tick(true);
  select(f.rdb_fuk);  // the tip bearing basis drops the slope box for every section
  EXPECT_FALSE(f.ckb_ystj.checked());
  EXPECT_FALSE(f.ckb_ystj.enabled());
}

// Each shape case is one ellipse or rectangle run on frk. The section is the cbb_jmlx index, d and
// c go into cbe_dd and cbe_tyzd, and slope sets ckb_ystj.
struct ShapeCase {
  const char* what;
  int section;
  const char* d;
  const char* c;
  const char* hr;
  const char* frk;
  bool slope;
  const char* factor;
  const char* ra;
  const char* rc;
  const char* status;
};

class Cqzj1ShapeTest : public Cqzj1Test, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Cqzj1ShapeTest, EmbedmentFactorTimesSlopeFactor) {
  const ShapeCase& c = GetParam();
  section(c.section);
  type(f.cbe_dd, c.d);
  type(f.cbe_tyzd, c.c);
  type(f.cbe_hr, c.hr);
  type(f.edt_frk, c.frk);
  tick(c.slope);
  compute();
  expectResults(c.factor, c.ra, c.rc);
  EXPECT_EQ(f.lb_shuoming.text(), c.status) << c.what;
}

// The tick multiplies the factor by 1.1 above 15 MPa and by 1.2 at 15 MPa or less, so the square's
// 1.3200 becomes 1.4520 at 15.01 and 1.5840 at 15. For the capped rectangle, hr/b is 6000 / 1000 =
// 6, the factor is 1.6500 and Ra = 1.65 × 30000 × 2.0 / 3 = 33000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cqzj1ShapeTest,
    ::testing::Values(
        ShapeCase{"ellipse", 1, "1000", "500", "2.0d", "25", false, "1.4124", "15129", "16543", "较软岩"},
        ShapeCase{"ellipse ticked", 1, "1000", "500", "2.0d", "25", true, "1.5536", "16642", "16543", "较软岩"},
        ShapeCase{"ellipse ticked, soft rock", 1, "1000", "500", "2.0d", "12", true, "1.6949", "8714", "16543", "软岩"},
        ShapeCase{"square", 2, "1000", "1000", "1.0b", "25", false, "1.3200", "11000", "12870", "较软岩"},
        ShapeCase{"rectangle", 2, "2000", "1500", "2.5b", "30", false, "1.4640", "43920", "38610", "较软岩"},
        ShapeCase{"rectangle capped", 2, "2000", "1000", "6000", "30", false, "1.6500", "33000", "25740", "较软岩"},
        ShapeCase{"slope factor at 15 MPa", 2, "1000", "1000", "1.0b", "15", true, "1.5840", "7920", "12870", "软岩"},
        ShapeCase{"slope factor above 15 MPa", 2, "1000", "1000", "1.0b", "15.01", true, "1.4520", "7265", "12870",
                  "较软岩"}));

// With d at 1000, c is accepted from 200 to 2000 inclusive. 199 and 2001 are out of range and 0 is
// refused as a bad length, so only the first two computes count a pile.
TEST_F(Cqzj1Test, EllipseSectionRatioLimits) {
  section(1);
  struct {
    const char* c;
    const char* message;
  } cases[] = {{"200", "软岩"}, {"2000", "软岩"}, {"199", "超出范围，限制条件0.2≤c/d≤2.0"},
               {"2001", "超出范围，限制条件0.2≤c/d≤2.0"}, {"0", "椭圆直段长度数据有错"}};
  type(f.edt_frk, "12");
  for (const auto& c : cases) {
    type(f.cbe_tyzd, c.c);
    compute();
    EXPECT_EQ(f.lb_shuoming.text(), c.message) << c.c;
  }
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Red);
  EXPECT_EQ(f.pileCounter, 2);
}

// Compute moves the longer side into cbe_dd and the shorter into cbe_tyzd before it checks
// anything else.
TEST_F(Cqzj1Test, RectangleSidesLongFirst) {
  section(2);
  type(f.cbe_dd, "800");
  type(f.cbe_tyzd, "1200");
  type(f.cbe_hr, "2.0b");
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_tyzd.text(), "800");
  EXPECT_TRUE(docHas("  4.3 嵌岩深宽比hr/b:                    2.00"));
  EXPECT_TRUE(docHas("      矩形桩短边尺寸与长边尺寸之比b/a:   0.67"));

  type(f.cbe_dd, "800");
  type(f.cbe_tyzd, "2000");
  compute();  // exchanged, then refused
  // After the swap b/a is 800 / 2000 = 0.40, which is below the 0.5 limit.
  EXPECT_EQ(f.lb_shuoming.text(), "超出范围，限制条件0.5≤b/a≤1.0");
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_tyzd.text(), "800");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Red);

  type(f.cbe_dd, "1000.0");
  type(f.cbe_tyzd, "1000");
  type(f.cbe_hr, "1.0d");  // a rectangle's depth is a multiple of b
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  EXPECT_EQ(f.cbe_dd.text(), "1000");  // equal sides are rewritten too
  // Only the first of the three computes was accepted.
  EXPECT_EQ(f.pileCounter, 1);
}

}  // namespace
