// What the two calculators of the 22-column rock layer grid (Guangdong
// foundation code, Guizhou layered rock) do alike, each with its own data:
// the checks that stop a calculation, a pile without capacity, a rectangle's
// sides, and the grid's columns by mode and expand state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/calculator_driver.h"

namespace {

using vk::TZKW_FRM_GDJC1;
using vk::TZKW_FRM_GZZJ2;
namespace colors = vk::colors;
namespace col = vk::layered_columns;

// The test driver for one form: it owns the window as `f` and offers cell, choose, type, click and
// compute helpers that the refusals and the fixture below both use.
template <class Form>
using Driver = vk::test::LayeredRockDriver<Form>;

// An input that a check of the calculation refuses, and the message it shows.
template <class Form>
struct Refusal {
  std::function<void(Driver<Form>&)> setUp;
  const char* message;
};

// The grid's columns in a mode of strength, coefficient source and
// integrity basis, folded and expanded ('1' shown, '.' hidden).
struct ColumnCase {
  int strength, source, basis;
  const char *folded, *expanded;
};

// Each form's own data: the inputs its checks refuse, with their messages, and its column cases.
// The primary template is left undefined, so only the two specialised forms can be used.
template <class Form>
struct Layered;

template <>
struct Layered<TZKW_FRM_GDJC1> {
  using D = Driver<TZKW_FRM_GDJC1>;
  // Each setUp starts from a fresh driver's defaults and changes one input, so each message is
  // caused by that change alone. On this form, the strength refusal carries no layer number.
  static std::vector<Refusal<TZKW_FRM_GDJC1>> refusals() {
    return {
        {[](D& d) { d.cell(col::kGrade, 1, "坏"); }, "第1层岩体完整程度未明确"},
        {[](D& d) { d.cell(col::kGrade, 1, ""); }, "第1层岩体完整程度未明确"},
        {[](D& d) {
           // The index column is read only under basis 1. Both an index of 0 and one above 1 are
           // refused, as ReadIntegrity refuses them.
           d.choose(d.f.cbb_wanzhengchengdu, 1);
           d.cell(col::kKv, 1, "0");
         },
         "第1层岩体完整性指数有错"},
        {[](D& d) {
           d.choose(d.f.cbb_wanzhengchengdu, 1);
           d.cell(col::kKv, 1, "1.01");
         },
         "第1层岩体完整性指数有错"},
        {[](D& d) { d.cell(col::kLr, 1, "-1"); }, "第1层岩石嵌岩深度<0"},
        {[](D& d) { d.cell(col::kFrk, 1, "0"); }, "岩石单轴抗压强度值错"},
        // Three layers of which two are empty but for their number.
        {[](D& d) { d.choose(d.f.cbb_yanchengshu, 2); }, "岩石单轴抗压强度值错"},
        {[](D& d) { d.type(d.f.cbe_dd, "0"); }, "桩身直径数据有错"},
    };
  }
  //                                    0         1         2
  //                                    0123456789012345678901
  static inline const std::vector<ColumnCase> columns = {
      {1, 1, 0, "11.1.1................", "11.1.1..11111111111..."},
      {1, 1, 1, "11..11................", "11..11..11111111111..."},
      {1, 0, 0, "11...111..............", "11...11111111111111..."},
      {1, 2, 1, "11..1111..............", "11..111111111111111..."},
      {0, 1, 0, "11........11..........", "11........111111111..."},
  };
};

template <>
struct Layered<TZKW_FRM_GZZJ2> {
  using D = Driver<TZKW_FRM_GZZJ2>;
  static std::vector<Refusal<TZKW_FRM_GZZJ2>> refusals() {
    // Builds a setUp that fills layer 1 with a weathering word, a strength, the index basis and an
    // index. The cases show that the message's prefix changes with the weathering and the
    // strength: with frk 35 it names the layer, with frk 20 it does not.
    auto index = [](const char* weathering, const char* frk, const char* kv) {
      return [=](D& d) { d.layer(weathering, frk, true, kv); };
    };
    return {
        {[](D& d) { d.cell(col::kFrk, 1, "5"); }, "极软岩不适用"},
        {[](D& d) { d.cell(col::kFrk, 1, "0"); }, "第1层岩石单轴抗压强度值错"},
        {[](D& d) { d.cell(col::kLr, 1, "-1"); }, "第1层岩石嵌岩深度<0"},
        {[](D& d) { d.cell(col::kWeathering, 1, "强风化"); }, "第1层岩石风化程度未明确"},
        {[](D& d) { d.cell(col::kGrade, 1, "坏"); }, "第1层岩体完整程度未明确"},
        {[](D& d) { d.cell(col::kGrade, 1, "破碎"); }, "破碎、极破碎岩体不适用嵌岩桩"},
        {index("中风化", "35", "0.34"), "第1层破碎、极破碎岩体不适用嵌岩桩"},
        {index("中风化", "20", "0.34"), "破碎、极破碎岩体不适用嵌岩桩"},
        {index("中风化", "20", "1.01"), "第1层岩体完整性指数有错"},
        {index("微风化", "20", "0"), "微风化较软岩,岩体完整性指数有错"},
        {index("微风化", "35", "0"), "第1层岩体完整性指数有错"},
        // Three layers of which two are empty but for their number.
        {[](D& d) { d.choose(d.f.cbb_yanchengshu, 2); }, "第2层岩石单轴抗压强度值错"},
        {[](D& d) { d.type(d.f.cbe_dd, "0"); }, "桩身直径数据有错"},
        {[](D& d) {
           // Section 1 reads its second size as a straight length, which must be positive.
           d.choose(d.f.cbb_jmlx, 1);
           d.type(d.f.cbe_tyzd, "0");
         },
         "椭圆直段长度数据有错"},
        {[](D& d) {
           // Section 2 is the rectangle: a negative second size is refused as its short side.
           d.choose(d.f.cbb_jmlx, 2);
           d.type(d.f.cbe_tyzd, "-5");
         },
         "矩形短边尺寸数据有错"},
        // Typed coefficients are refused out of [0, 1] in every mode that reads them.
        {[](D& d) {
           // Sources 3, 2 and 0 all read the typed C1 and C2 columns, so each is checked against
           // the range [0, 1].
           d.choose(d.f.cbb_chezhuxishu, 3);
           d.cell(col::kTypedC1, 1, "-0.5");
         },
         "第1层岩石端阻系数C1有错"},
        {[](D& d) {
           d.choose(d.f.cbb_chezhuxishu, 2);
           d.cell(col::kTypedC2, 1, "1.5");
         },
         "第1层岩石侧阻系数C2有错"},
        {[](D& d) {
           d.choose(d.f.cbb_chezhuxishu, 0);
           d.cell(col::kTypedC1, 1, "1.2");
         },
         "第1层岩石端阻系数C1有错"},
        {[](D& d) {
           // Strength mode 0 reads tip and side resistances directly from their columns, where a
           // negative value stops the run.
           d.choose(d.f.cbb_qiangduzhi, 0);
           d.cell(col::kEnd, 1, "-1");
         },
         "第1层岩石端阻qpk<0"},
        {[](D& d) {
           d.choose(d.f.cbb_qiangduzhi, 0);
           d.cell(col::kSide, 1, "-1");
         },
         "第1层岩石侧阻qsrk<0"},
    };
  }
  //                                    0         1         2
  //                                    0123456789012345678901
  static inline const std::vector<ColumnCase> columns = {
      {1, 1, 0, "1111.1................", "1111.1..11111111111..."},
      {1, 1, 1, "111.11................", "111.11..11111111111..."},
      {1, 0, 0, "11...111..............", "11...11111111111111..."},
      {1, 2, 1, "111.1111..............", "111.111111111111111..."},
      {1, 3, 0, "1111.111..............", "1111.11111111111111..."},
      {0, 1, 0, "11........11..........", "11........111111111..."},
  };
};

// The fixture is itself a driver, so the typed tests call this->cell, this->compute and reach the
// window through this->f.
template <class Form>
class LayeredRockFormTest : public ::testing::Test, public Driver<Form> {};

using LayeredForms = ::testing::Types<TZKW_FRM_GDJC1, TZKW_FRM_GZZJ2>;
// Names each instantiation after its form so a failure shows which calculator it came from.
class FormNames {
 public:
  template <class Form>
  static std::string GetName(int) {
    return std::is_same_v<Form, TZKW_FRM_GDJC1> ? "Gdjc1" : "Gzzj2";
  }
};
TYPED_TEST_SUITE(LayeredRockFormTest, LayeredForms, FormNames);

// Each refusal gets its own fresh Driver rather than the fixture, so no earlier change is carried
// into the next case. A refused calculation must leave the status in red, the results blank, no
// pile counted and the document sheet empty.
TYPED_TEST(LayeredRockFormTest, ChecksStopTheCalculation) {
  for (const Refusal<TypeParam>& c : Layered<TypeParam>::refusals()) {
    Driver<TypeParam> d;
    c.setUp(d);
    d.compute();
    EXPECT_EQ(d.status(), c.message);
    EXPECT_EQ(d.f.lb_shuoming.fontColor(), colors::Red) << c.message;
    EXPECT_EQ(d.f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
    EXPECT_EQ(d.f.edt_Quk.text(), "") << c.message;
    EXPECT_EQ(d.f.edt_ra.text(), "") << c.message;
    EXPECT_EQ(d.f.pileCounter, 0) << c.message;
    EXPECT_TRUE(d.f.meo_jisuanjieguo_Doc.lines().empty()) << c.message;
  }
}

// Under source 3 with both typed coefficients empty, the capacity is 0. The shares must then show
// "-", and neither sheet may carry "nan" or "inf" text from them.
TYPED_TEST(LayeredRockFormTest, NoCapacityShowsNoShares) {
  auto& form = this->f;
  this->choose(form.cbb_chezhuxishu, 3);
  this->cell(col::kTypedC1, 1, "");
  this->cell(col::kTypedC2, 1, "");
  this->compute();
  EXPECT_EQ(form.edt_Quk.text(), "0");
  EXPECT_EQ(form.edt_ra.text(), "0");
  EXPECT_EQ(form.edt_percent.text(), "-");
  EXPECT_EQ(this->grid(col::kShareText), "-");
  for (const auto* sheet : {&this->doc(), &this->xls()})
    for (const std::string& line : *sheet) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
}

// Choosing the rectangle sets the short side to 1000. Typing 1500 there makes it longer than the
// long side; computing swaps the two, so a = 1500 and b = 1000, the area is 1,500,000 and the
// perimeter 5000. Switching back to sections 1 and 0 resets the second size to 500 (enabled) or 0
// (disabled, list starting at 100).
TYPED_TEST(LayeredRockFormTest, ARectangleKeepsItsLongerSideFirst) {
  auto& form = this->f;
  this->choose(form.cbb_jmlx, 2);
  EXPECT_EQ(form.cbe_tyzd.text(), "1000");
  EXPECT_EQ(form.lb_dd.text(), "矩形长边尺寸    a (mm)");
  EXPECT_EQ(form.lb_tyzd.text(), "矩形短边尺寸    b (mm)");
  this->type(form.cbe_tyzd, "1500");
  this->compute();
  EXPECT_EQ(form.cbe_dd.text(), "1500");
  EXPECT_EQ(form.cbe_tyzd.text(), "1000");
  EXPECT_DOUBLE_EQ(form.values().area, 1500.0 * 1000);
  EXPECT_DOUBLE_EQ(form.values().perimeter, 2 * (1500.0 + 1000));
  this->choose(form.cbb_jmlx, 1);
  EXPECT_EQ(form.cbe_tyzd.text(), "500");
  EXPECT_TRUE(form.cbe_tyzd.enabled());
  this->choose(form.cbb_jmlx, 0);
  EXPECT_EQ(form.cbe_tyzd.text(), "0");
  EXPECT_EQ(form.cbe_tyzd.items().front(), "100");
  EXPECT_FALSE(form.cbe_tyzd.enabled());
  EXPECT_FALSE(form.lb_tyzd.enabled());
}

// Position i of a case string is grid column i. The untouched window must match the first case
// folded, since its modes are the defaults.
TYPED_TEST(LayeredRockFormTest, ColumnsFollowTheModesAndTheExpandState) {
  auto& form = this->f;
  const std::vector<ColumnCase>& cases = Layered<TypeParam>::columns;
  EXPECT_EQ(this->shown(), cases[0].folded);
  for (const ColumnCase& c : cases) {
    // Strength is set to 1 before the source and basis and set to its case value last, so each
    // case's columns come from a change of strength mode made after the other two choices.
    this->choose(form.cbb_qiangduzhi, 1);
    this->choose(form.cbb_chezhuxishu, c.source);
    this->choose(form.cbb_wanzhengchengdu, c.basis);
    this->choose(form.cbb_qiangduzhi, c.strength);
    EXPECT_EQ(this->shown(), c.folded) << c.strength << c.source << c.basis;
    this->click(form.cbt_kuozhanbiaoge);
    EXPECT_EQ(this->shown(), c.expanded) << c.strength << c.source << c.basis;
    // A mode change keeps the grid expanded.
    this->choose(form.cbb_qiangduzhi, 1 - c.strength);
    this->choose(form.cbb_qiangduzhi, c.strength);
    EXPECT_EQ(this->shown(), c.expanded) << c.strength << c.source << c.basis;
    // The second click folds the grid again, so the next case starts folded and the button reads
    // its expand caption.
    this->click(form.cbt_kuozhanbiaoge);
    EXPECT_EQ(form.cbt_kuozhanbiaoge.text(), "展开");
  }
}

}  // namespace
