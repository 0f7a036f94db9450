// The Guizhou socket resistance calculator driven through its controls: choose
// the section, type, press "计算", read the fields, the status label, the
// field colours and the sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/common/numbers/number.h"
#include "calc/gz_pile/gzzj1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GZZJ1;
namespace colors = vk::colors;

// No input is checked by its own message in hostile_input_test.cpp, which
// types every hostile text into every input all the same.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GZZJ1", {}};

class Gzzj1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GZZJ1> {
 protected:
  std::vector<std::string> outputs() const {
    return {f.edt_ddeq.text(), f.edt_sjbeq.text(), f.edt_kesair.text(), f.edt_ra.text(), f.edt_rc.text()};
  }
};

TEST_F(Gzzj1Test, DefaultPileFillsTheFieldsAndBothSheets) {
  EXPECT_EQ(f.cbb_czgy.text(), "泥浆护壁成桩");
  EXPECT_EQ(f.cbe_yswzcd.text(), "较完整");
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_FALSE(f.lb_shuoming.visible());
  compute();
  EXPECT_EQ(outputs(), (std::vector<std::string>{"1000", "1.00", "0.7867", "7723", "6739"}));
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩,岩体较完整");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.saveState, 3);

  // Five header lines, the row, the footer and the time line.
  ASSERT_EQ(xls().size(), 10u);
  EXPECT_EQ(xls()[0], std::string(83, '=') + " 嵌岩桩计算书 " + std::string(83, '='));
  EXPECT_EQ(xls()[5],
            "   ZH1      圆  桩     1000        -         -         -       1000      1.0d     25.00     较完整   "
            "泥浆护壁    1.00     0.7867     15446      7723      C30      0.60       6739  ");
  EXPECT_EQ(xls()[7], "注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算");
  EXPECT_EQ(xls()[9], "计算时间：2026/12/12 9:05:07");
  EXPECT_EQ(doc()[1], "1.基桩编号: ZH1");
  EXPECT_EQ(doc()[6], "      桩身嵌岩深度hr:                    1.0d");
  EXPECT_EQ(doc().back(), "计算时间：2026/12/12 9:05:07");

  // A second pile replaces the footer and the time line; deleting it puts the sheets back.
  type(f.cbe_dd, "1200");
  compute();
  EXPECT_EQ(xls().size(), 11u);
  EXPECT_TRUE(xls()[6].starts_with("   ZH2      圆  桩     1200  "));
  click(f.cbt_sanchu);
  EXPECT_EQ(xls().size(), 10u);
  EXPECT_EQ(doc()[doc().size() - 2], std::string(50, '='));
}

// The worked piles of the code's rules, typed into the window.
struct PileCase {
  const char* what;
  int section;
  const char *d, *c, *hr, *frk, *integrity;
  int process, grade;
  std::vector<std::string> outputs;  // deq, hr/deq, ζr, Ra, Rc at "两位小数"
  const char* status;
};

class Gzzj1PileTest : public Gzzj1Test, public ::testing::WithParamInterface<PileCase> {};

TEST_P(Gzzj1PileTest, ComputesTheWorkedPile) {
  const PileCase& c = GetParam();
  choose(f.popbox_jingdu, vk::kTwoDecimals);
  choose(f.cbb_jmlx, c.section);
  type(f.cbe_dd, c.d);
  type(f.cbe_tyzd, c.c);
  type(f.cbe_hr, c.hr);
  type(f.edt_frk, c.frk);
  type(f.cbe_yswzcd, c.integrity);
  choose(f.cbb_czgy, c.process);
  choose(f.cbb_hnt, c.grade);
  compute();
  EXPECT_EQ(outputs(), c.outputs);
  EXPECT_EQ(f.lb_shuoming.text(), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, Gzzj1PileTest,
    ::testing::Values(
        // 1.08 and 0.60 blended at Kv 0.45 give 0.84, × 1.15; C40 gives ψc 0.60 although the process gives 0.80.
        PileCase{"index", 0, "1200", "0", "2.0d", "10", "0.45", 0, 3,
                 {"1200", "2.00", "0.9660", "5462.60", "12960.95"}, "软岩,岩体较破碎"},
        // Hard 完整 at x = 4.69 (rows 4 and 5) gives 0.9345, × 1.15.
        PileCase{"ellipse", 1, "1000", "500", "3000", "40", "完整", 2, 7,
                 {"1279", "2.35", "1.0747", "27627.78", "21209.07"}, "较硬岩,岩体完整"},
        // Soft rock beyond the table holds row 6.0; the index blend too.
        PileCase{"soft beyond the table", 0, "1000", "0", "7000", "10", "完整", 1, 1,
                 {"1000", "7.00", "1.6300", "6401.00", "6738.72"}, "软岩,岩体完整"},
        PileCase{"soft beyond, index", 0, "1000", "0", "7000", "10", "0.45", 1, 1,
                 {"1000", "7.00", "1.0800", "4241.15", "6738.72"}, "软岩,岩体较破碎"},
        // The index bands: 0.75 is 较完整, just above it 完整, 0.35 still 较破碎.
        PileCase{"index 0.75", 0, "1000", "0", "1.0d", "25", "0.75", 1, 1,
                 {"1000", "1.00", "0.7867", "7723.08", "6738.72"}, "较软岩,岩体较完整"},
        PileCase{"index 0.7500011", 0, "1000", "0", "1.0d", "25", "0.7500011", 1, 1,
                 {"1000", "1.00", "0.8567", "8410.31", "6738.72"}, "较软岩,岩体完整"},
        PileCase{"index 0.35", 0, "1000", "0", "1.0d", "40", "0.35", 1, 1,
                 {"1000", "1.00", "0.4000", "6283.19", "6738.72"}, "较硬岩,岩体较破碎"},
        // A depth of 0 in soft intact rock reads row 0.
        PileCase{"zero depth", 0, "1000", "0", "0", "10", "完整", 1, 1,
                 {"1000", "0.00", "0.6000", "2356.19", "6738.72"}, "软岩,岩体完整"},
        // A rectangle on fractured rock shallower than its equivalent diameter: a hint, and the run goes on.
        PileCase{"rectangle hint", 2, "1200", "1000", "1100", "40", "较破碎", 1, 1,
                 {"1236", "0.89", "0.3824", "9177.26", "10296.00"}, "提示：较破碎岩体上嵌入深度小于1倍折算直径"}),
    [](const auto& param) {
      std::string n;
      for (const char ch : std::string(param.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST_F(Gzzj1Test, RectangleSidesAreExchangedBeforeTheDepthMultiple) {
  choose(f.cbb_jmlx, 2);
  type(f.cbe_dd, "1000");
  type(f.cbe_tyzd, "1200");
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.edt_ddeq.text(), "1236");
  // "1.0b" is the short side after the exchange.
  EXPECT_EQ(f.edt_sjbeq.text(), "0.81");
  EXPECT_EQ(f.pile().geometry.ap, 1.2e6);
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      矩形桩       -         -       1200      1000   "));
  // Equal sides are a square in the table, a rectangle in the block's section line.
  type(f.cbe_dd, "1000");
  type(f.cbe_tyzd, "1000");
  compute();
  EXPECT_TRUE(xls()[6].starts_with("   ZH2      方  桩       -         -       1000      1000   "));
  EXPECT_NE(std::find(doc().begin(), doc().end(), "      桩身截面类型:                    矩形桩"), doc().end());
}

// A failed check: its message in red on the status label, the field red, no
// output written and no sheet line, on the optimisation status label the abort.
struct RefusalCase {
  const char* what;
  int section;
  const char *d, *c, *hr, *frk, *integrity;
  const char* message;
  const char* field;
};

class Gzzj1RefusalTest : public Gzzj1Test, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Gzzj1RefusalTest, StopsWithTheMessageOnTheField) {
  const RefusalCase& c = GetParam();
  choose(f.cbb_jmlx, c.section);
  type(f.cbe_dd, c.d);
  type(f.cbe_tyzd, c.c);
  type(f.cbe_hr, c.hr);
  type(f.edt_frk, c.frk);
  type(f.cbe_yswzcd, c.integrity);
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), c.message);
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(f.find(c.field)->fontColor(), colors::Red);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(outputs(), std::vector<std::string>(5));
  EXPECT_TRUE(xls().empty());
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Gzzj1RefusalTest,
    ::testing::Values(
        RefusalCase{"zero diameter", 0, "0", "0", "1.0d", "25", "较完整", "桩身直径数据有错", "cbe_dd"},
        RefusalCase{"huge diameter", 0, "1e200", "0", "1.0d", "25", "较完整", "桩身直径数据有错", "cbe_dd"},
        // The change handler accepts 0; the calculation does not.
        RefusalCase{"zero straight length", 1, "1000", "0", "1.0d", "25", "较完整", "椭圆直段长度数据有错", "cbe_tyzd"},
        RefusalCase{"zero long side", 2, "0", "1000", "1.0b", "25", "较完整", "矩形长边尺寸数据有错", "cbe_dd"},
        RefusalCase{"negative short side", 2, "1000", "-1", "1.0b", "25", "较完整", "矩形短边尺寸数据有错", "cbe_tyzd"},
        RefusalCase{"negative depth", 0, "1000", "0", "-1.0d", "25", "较完整", "嵌岩深度数据有错", "cbe_hr"},
        // A rectangle's multiple is of b: "1.5d" is a millimetre text, and no number.
        RefusalCase{"d on a rectangle", 2, "1200", "1000", "1.5d", "25", "较完整", "嵌岩深度数据有错", "cbe_hr"},
        RefusalCase{"index above 1", 0, "1000", "0", "1.0d", "25", "1.2", "较软岩,岩体完整性指数有错", "cbe_yswzcd"},
        RefusalCase{"index 0", 0, "1000", "0", "1.0d", "0", "0", ",岩体完整性指数有错", "cbe_yswzcd"},
        RefusalCase{"index below 0.35", 0, "1000", "0", "1.0d", "25", "0.3499", "破碎、极破碎岩体不适用嵌岩桩",
                    "cbe_yswzcd"},
        RefusalCase{"broken rock by word", 0, "1000", "0", "1.0d", "25", "破碎", "破碎、极破碎岩体不适用嵌岩桩",
                    "cbe_yswzcd"},
        RefusalCase{"fractured under 1 m", 0, "800", "0", "900", "25", "较破碎", "较破碎岩体上嵌入深度小于1m", "cbe_hr"},
        RefusalCase{"fractured zero depth", 0, "1000", "0", "0", "10", "较破碎", "较破碎岩体上嵌入深度小于1m", "cbe_hr"},
        RefusalCase{"fractured under d", 0, "1500", "0", "1200", "25", "较破碎", "较破碎岩体上嵌入深度小于1倍桩径",
                    "cbe_hr"},
        RefusalCase{"ellipse under d", 1, "1200", "500", "1100", "25", "0.40", "较破碎岩体上嵌入深度小于1倍桩径",
                    "cbe_hr"},
        // frk 0 passes the integrity step without a hardness word and stops at the table.
        RefusalCase{"zero frk", 0, "1000", "0", "1.0d", "0", "较完整", "岩石单轴抗压强度值有错", "edt_frk"},
        RefusalCase{"huge frk", 0, "1000", "0", "1.0d", "1e305", "较完整", "岩石单轴抗压强度值有错", "edt_frk"}),
    [](const auto& param) {
      std::string n;
      for (const char ch : std::string(param.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST_F(Gzzj1Test, UnreadableTextsEndInTheErrorBoxAndWriteNothing) {
  for (const char* integrity : {"abc", "极 破碎"}) {
    type(f.cbe_yswzcd, integrity);
    compute();
    EXPECT_EQ(f.edt_ra.text(), "");
  }
  EXPECT_EQ(platform.dialogs.errors.size(), 2u);
  // A depth multiple that is no number is refused by the depth's own check.
  type(f.cbe_yswzcd, "较完整");
  type(f.cbe_hr, "x.5d");
  compute();
  EXPECT_EQ(platform.dialogs.errors.size(), 2u);
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  EXPECT_EQ(f.cbe_hr.fontColor(), colors::Red);
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(xls().empty());
  EXPECT_EQ(f.pileCounter, 0);
}

TEST_F(Gzzj1Test, SectionChangeRelabelsAndRefillsTheSizes) {
  compute();
  choose(f.cbb_jmlx, 2);
  EXPECT_EQ(outputs(), std::vector<std::string>(5));
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
  EXPECT_EQ(f.lb_dd.text(), "矩形长边尺寸    a (mm)");
  EXPECT_EQ(f.lb_tyzd.text(), "矩形短边尺寸    b (mm)");
  EXPECT_TRUE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.cbe_tyzd.items().back(), "2000");
  EXPECT_EQ(f.cbe_hr.text(), "1.0b");
  EXPECT_EQ(f.cbe_hr.items()[6], "4.0b");
  choose(f.cbb_jmlx, 1);
  EXPECT_EQ(f.lb_dd.text(), "桩  身   直   径    d (mm)");
  EXPECT_EQ(f.cbe_tyzd.text(), "500");
  EXPECT_EQ(f.cbe_hr.text(), "1.0d");
  choose(f.cbb_jmlx, 0);
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_EQ(f.cbe_tyzd.items().front(), "100");
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_FALSE(f.lb_tyzd.enabled());
}

TEST_F(Gzzj1Test, InputChangesClearTheirOwnResultsAndWarn) {
  struct Case {
    vk::Edit* input;
    const char* text;
    std::vector<std::string> kept;  // deq, hr/deq, ζr, Ra, Rc after the change
    const char* status;
  } cases[] = {
      {&f.cbe_dd, "-5", {"", "", "", "", ""}, "桩身直径数据有错"},
      {&f.cbe_tyzd, "-5", {"", "", "", "", ""}, "椭圆直段长度数据有错"},
      {&f.cbe_hr, "2.0d", {"1000", "", "", "", "6739"}, "较软岩,岩体较完整"},
      {&f.edt_frk, "abc", {"1000", "1.00", "", "", "6739"}, "岩石单轴抗压强度值有错"},
      {&f.cbe_yswzcd, "完整", {"1000", "1.00", "", "", "6739"}, "较软岩,岩体较完整"},
  };
  for (const Case& c : cases) {
    type(f.cbe_dd, "1000");
    type(f.cbe_tyzd, "0");
    type(f.cbe_hr, "1.0d");
    type(f.edt_frk, "25");
    type(f.cbe_yswzcd, "较完整");
    compute();
    type(*c.input, c.text);
    EXPECT_EQ(outputs(), c.kept) << c.input->name() << " " << c.text;
    EXPECT_EQ(f.lb_shuoming.text(), c.status) << c.input->name() << " " << c.text;
    EXPECT_TRUE(f.cbt_compute.visible());
  }
  // The straight length accepts 0 again and paints the field black.
  type(f.cbe_tyzd, "-5");
  type(f.cbe_tyzd, "0");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Black);
  type(f.cbe_yswzcd, "较完整");
  compute();
  choose(f.cbb_hnt, 0);
  EXPECT_EQ(outputs(), (std::vector<std::string>{"1000", "1.00", "0.7867", "7723", ""}));
  choose(f.cbb_czgy, 0);
  EXPECT_EQ(outputs(), (std::vector<std::string>{"1000", "1.00", "", "", ""}));
}

TEST_F(Gzzj1Test, PrecisionChangeWhileShownAppendsAPile) {
  compute();
  click(f.cbt_JingDu);
  choose(f.popbox_jingdu, vk::kHundreds);
  EXPECT_EQ(f.edt_ra.text(), "7700");
  EXPECT_EQ(f.edt_rc.text(), "6700");
  EXPECT_EQ(f.pileCounter, 2);
  EXPECT_FALSE(f.popbox_jingdu.visible());
  EXPECT_NE(xls()[6].find("15400      7700      C30      0.60       6700  "), std::string::npos) << xls()[6];
}

TEST_F(Gzzj1Test, SheetsAreSavedUnderTheCodesNames) {
  compute();
  click(f.cbt_View);
  click(f.cbt_Save);
  click(f.cbt_PageBook);
  click(f.cbt_Save);
  const auto& text = platform.documents.file("嵌岩桩计算书(依据DBJ52T088-2018)_文本.txt");
  const auto& table = platform.documents.file("嵌岩桩计算书(依据DBJ52T088-2018)_表格.txt");
  EXPECT_EQ(text.lines, doc());
  EXPECT_EQ(table.lines, xls());
  EXPECT_FALSE(table.finalLineEnd);
  EXPECT_EQ(f.saveState, 0);
}

}  // namespace
