// The Guizhou research calculator driven through its controls: the warning
// panel, the equivalent diameter methods with their messages, colours and
// verdicts, and the 200-column sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/gz_pile/gzzj3.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GZZJ3;
namespace colors = vk::colors;

// No input is checked by its own message in hostile_input_test.cpp, which
// types every hostile text into every input all the same.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GZZJ3", {}};

class Gzzj3Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GZZJ3> {
 protected:
  // The warning panel has to be agreed first, or the main page stays hidden.
  void SetUp() override { click(f.alert.cbt_tongyi); }
  // Section 1 is the ellipse. d and c default to 1000 and 500.
  void ellipse(const char* d = "1000", const char* c = "500") {
    choose(f.cbb_jmlx, 1);
    type(f.cbe_dd, d);
    type(f.cbe_tyzd, c);
  }
  // The worked pile of the method examples: socket 3000 mm in intact rock of 40 MPa, post-grouted, C60.
  void workedEllipse(int method) {
    ellipse();
    type(f.cbe_hr, "3000");
    type(f.edt_frk, "40");
    type(f.cbe_yswzcd, "完整");
    choose(f.cbb_czgy, 2);
    choose(f.cbb_hnt, 7);
    choose(f.cbb_deqcheck, method);
    compute();
  }
  // These are the four fields whose colour carries the verdict. Rc is left out because it stays
  // green for every method.
  std::vector<vk::Color> verdictColours() const {
    return {f.edt_ddeq.fontColor(), f.edt_sjbeq.fontColor(), f.edt_kesair.fontColor(), f.edt_ra.fontColor()};
  }
};

TEST(Gzzj3PanelTest, OpensOnTheWarningPanelOnly) {
  vk::test::FakePlatform platform;
  TZKW_FRM_GZZJ3 f;
  EXPECT_TRUE(f.alert.AlertLayer.visible());
  for (vk::Layout* page : {&f.MainFormLayer, &f.JieGuo_DocLayer, &f.YouHuaFormLayer}) EXPECT_FALSE(page->visible());
  // The panel offers eight options, and the last one's text is checked as displayed.
  ASSERT_EQ(f.alert.options().size(), 8u);
  EXPECT_EQ(f.alert.options()[7]->text(), "      面面积");
  // Refusing the panel asks the form to close.
  f.dispatch([&] { f.alert.cbt_butongyi.click(); });
  EXPECT_TRUE(f.closeRequested());

  TZKW_FRM_GZZJ3 agreed;
  agreed.dispatch([&] { agreed.alert.cbt_tongyi.click(); });
  EXPECT_FALSE(agreed.alert.AlertLayer.visible());
  EXPECT_TRUE(agreed.MainFormLayer.visible());
  EXPECT_EQ(agreed.cbb_jmlx.text(), "圆桩");
  EXPECT_EQ(agreed.cbb_deqcheck.text(), "A-面积相等折算");
  // A circle has no equivalent-diameter method to choose, so the method box starts disabled.
  EXPECT_FALSE(agreed.cbb_deqcheck.enabled());
  EXPECT_EQ(agreed.lb_ddeq.text(), "按特定算法等效直径 deq(mm)");
}

TEST_F(Gzzj3Test, EveryMethodGivesItsDiameterAndVerdict) {
  struct Case {
    int section;
    const char *a, *b;
    std::vector<std::string> deq;  // methods A to H
  } cases[] = {
      {1, "1000", "500", {"1279", "1318", "1546", "1063", "1500", "1000", "1546", "1063"}},
      {2, "1200", "1000", {"1236", "1401", "1386", "1155", "1200", "1000", "1401", "1155"}},
      // Typed short side first: exchanged and written back before the diameters.
      {2, "1000", "1200", {"1236", "1401", "1386", "1155", "1200", "1000", "1401", "1155"}},
  };
  for (const Case& c : cases) {
    for (int m = 0; m < 8; ++m) {
      choose(f.cbb_jmlx, c.section);
      type(f.cbe_dd, c.a);
      type(f.cbe_tyzd, c.b);
      choose(f.cbb_deqcheck, m);
      compute();
      EXPECT_EQ(f.edt_ddeq.text(), c.deq[static_cast<std::size_t>(m)]) << c.section << " " << c.a << " method " << m;
      // Only method A leaves the flag at 0. Every other method marks the pile beyond code.
      EXPECT_EQ(f.beyondCodeFlag, m == 0 ? 0 : 1);
      EXPECT_EQ(verdictColours(), std::vector<vk::Color>(4, m == 0 ? colors::Green : colors::Red));
      // Rc rests on the real section's area, not on deq, so it stays green whatever the method.
      EXPECT_EQ(f.edt_rc.fontColor(), colors::Green);
    }
  }
}

TEST_F(Gzzj3Test, MethodCEnlargesTheDiameterButNotTheArea) {
  workedEllipse(2);
  EXPECT_EQ(f.edt_ddeq.text(), "1546");
  // 3000 / 1546 = 1.94. The larger deq lowers the depth ratio and so changes ζr and Ra.
  EXPECT_EQ(f.edt_sjbeq.text(), "1.94");
  EXPECT_EQ(f.edt_kesair.text(), "1.0289");
  EXPECT_EQ(f.edt_ra.text(), "26451");
  // 21209 is the same Rc that method A gives, because the area is unchanged.
  EXPECT_EQ(f.edt_rc.text(), "21209");
  EXPECT_EQ(verdictColours(), std::vector<vk::Color>(4, colors::Red));
  // Row 5 is the first pile row. 52901 is twice Ra: 52901 / 2 = 26450.5, shown as 26451.
  EXPECT_EQ(xls()[5],
            "   ZH1      椭圆桩     1000       500        -         -     回转imax    1546      3000     40.00      完整"
            "    后 注 浆    1.94     1.0289     52901     26451      C60      0.60      21209     超规   ");
  EXPECT_TRUE(docHas("  4.1 椭圆桩等效直径算法:   " + vk::Spaces(1) + "最大回转半径折算"));
  EXPECT_TRUE(docHas("      等效直径deq:          " + vk::Spaces(13) + "1546 mm"));
  EXPECT_TRUE(docHas("        26451      C60      21209     超规   "));

  // Method A gives the code's own pile, judged compliant.
  choose(f.cbb_deqcheck, 0);
  compute();
  // By area, 3000 / 1279 = 2.35, the compliant ratio.
  EXPECT_EQ(f.edt_sjbeq.text(), "2.35");
  EXPECT_EQ(f.edt_kesair.text(), "1.0747");
  EXPECT_EQ(verdictColours(), std::vector<vk::Color>(4, colors::Green));
  // Each compute adds a row to the sheet, so this second pile is row 6.
  EXPECT_NE(xls()[6].find("面积相等"), std::string::npos);
  EXPECT_TRUE(xls()[6].ends_with("     合规   "));
}

TEST_F(Gzzj3Test, DefaultPileRowAndTheCircleIgnoresTheMethod) {
  ellipse();
  choose(f.cbb_deqcheck, 7);
  // Switching to the circle disables the box but keeps index 7, and the run then ignores it.
  choose(f.cbb_jmlx, 0);
  EXPECT_FALSE(f.cbb_deqcheck.enabled());
  EXPECT_EQ(f.cbb_deqcheck.itemIndex(), 7);
  type(f.cbe_dd, "1000");
  compute();
  EXPECT_EQ(f.edt_ddeq.text(), "1000");
  EXPECT_EQ(f.beyondCodeFlag, 0);
  EXPECT_EQ(verdictColours(), std::vector<vk::Color>(4, colors::Green));
  ASSERT_EQ(xls().size(), 10u);
  EXPECT_EQ(xls()[0], std::string(93, '=') + " 嵌岩桩计算书 " + std::string(93, '='));
  EXPECT_EQ(xls()[5],
            "   ZH1      圆  桩     1000        -         -         -         -       1000      1.0d     25.00     较完整"
            "   泥浆护壁    1.00     0.7867     15446      7723      C30      0.60       6739     合规   ");
  EXPECT_EQ(xls()[6], std::string(200, '-'));
  EXPECT_TRUE(docHas("  4.1 桩身直径d:" + vk::Spaces(25) + "1000 mm"));
  using vk::Spaces;
  EXPECT_TRUE(docHas(Spaces(10) + "-" + Spaces(7) + "1000" + Spaces(6) + "1.0d" + Spaces(6) + "25.00" + Spaces(2)));
  EXPECT_TRUE(docHas(Spaces(8) + "7723" + Spaces(7) + "C30" + Spaces(6) + "6739" + Spaces(6) + "合规" + Spaces(3)));
  // Every line but the second heading line, two short as the sheets print it, is 200 wide.
  for (const int i : {0, 1, 2, 4, 6, 8}) EXPECT_EQ(vk::DisplayWidth(xls()[static_cast<std::size_t>(i)]), 200) << i;
}

TEST_F(Gzzj3Test, FracturedRockShallowerThanTheEquivalentDiameterIsAHint) {
  ellipse();
  type(f.cbe_hr, "1200");
  type(f.cbe_yswzcd, "较破碎");
  choose(f.cbb_deqcheck, 2);
  compute();
  // By method C, 1200 / 1546 = 0.78, less than 1. That gives only a magenta hint, and Ra is still
  // computed.
  EXPECT_EQ(f.lb_shuoming.text(), "提示：较破碎岩体上嵌入深度小于1倍折算直径");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Magenta);
  EXPECT_EQ(f.edt_sjbeq.text(), "0.78");
  EXPECT_NE(f.edt_ra.text(), "");
}

TEST_F(Gzzj3Test, MethodAndSectionChoicesWarnAndClear) {
  compute();
  // The method box is disabled for a circle, so there is nothing to warn of.
  choose(f.cbb_deqcheck, 2);  // a circle: nothing to warn of
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.lb_deqcheck.fontColor(), colors::Black);
  ellipse();
  EXPECT_TRUE(f.cbb_deqcheck.enabled());
  // Any non-circular section turns the method label red, and the circle turns it back to black.
  EXPECT_EQ(f.lb_deqcheck.fontColor(), colors::Red);
  choose(f.cbb_deqcheck, 3);
  EXPECT_EQ(f.lb_shuoming.text(), "超规选项，谨慎抉择，结果仅供研究");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
  choose(f.cbb_jmlx, 0);
  EXPECT_EQ(f.lb_deqcheck.fontColor(), colors::Black);
  choose(f.cbb_jmlx, 2);
  EXPECT_EQ(f.lb_deqcheck.fontColor(), colors::Red);
  choose(f.cbb_deqcheck, 0);
  EXPECT_EQ(f.lb_shuoming.text(), "规范推荐算法");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_EQ(f.lb_deqcheck.fontColor(), colors::Black);

  // Another method clears all but Rc; another process clears all five.
  compute();
  // Changing the method clears the fields that depend on deq but keeps Rc, which does not.
  choose(f.cbb_deqcheck, 1);
  EXPECT_EQ(f.edt_ddeq.text(), "");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_NE(f.edt_rc.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  compute();
  // Changing the process clears all five fields, Rc included, because the process also sets ψc.
  choose(f.cbb_czgy, 0);
  for (vk::Edit* e : {&f.edt_ddeq, &f.edt_sjbeq, &f.edt_kesair, &f.edt_ra, &f.edt_rc}) EXPECT_EQ(e->text(), "");
}

TEST_F(Gzzj3Test, ARefusedRunKeepsTheEarlierVerdict) {
  workedEllipse(4);
  type(f.cbe_dd, "0");
  // A diameter of 0 is refused before any pile is made. The flag, the red colours and the counter
  // of 1 all stay from the earlier run.
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.beyondCodeFlag, 1);
  EXPECT_EQ(f.edt_kesair.fontColor(), colors::Red);
  EXPECT_EQ(f.pileCounter, 1);
}

// A calculation refused once its geometry is known has already judged it:
// the verdict follows the method the refused pile rested on.
TEST_F(Gzzj3Test, ARefusalAfterTheGeometryKeepsItsVerdict) {
  struct Case {
    int earlierMethod, method, flag;
  } cases[] = {{0, 4, 1}, {4, 0, 0}};
  for (const Case& c : cases) {
    workedEllipse(c.earlierMethod);
    // 500 mm in fractured rock is refused by the 1 m rule. With the new method, a move from method
    // 0 to 4 still sets the flag to 1 and a move from 4 to 0 clears it, while Ra stays empty.
    type(f.cbe_hr, "500");
    type(f.cbe_yswzcd, "较破碎");
    choose(f.cbb_deqcheck, c.method);
    compute();
    EXPECT_EQ(f.lb_shuoming.text(), "较破碎岩体上嵌入深度小于1m");
    EXPECT_EQ(f.cbe_hr.fontColor(), colors::Red);
    EXPECT_EQ(f.beyondCodeFlag, c.flag) << c.method;
    EXPECT_EQ(f.edt_ra.text(), "");
  }
}

TEST_F(Gzzj3Test, RectangleAndSquareNameTheirMethod) {
  choose(f.cbb_jmlx, 2);
  type(f.cbe_dd, "1000");
  type(f.cbe_tyzd, "1000");
  choose(f.cbb_deqcheck, 4);
  compute();
  // Equal sides are printed as a square. Its d and c cells are "-" and its sides go in the a and b
  // columns.
  EXPECT_TRUE(xls()[5].starts_with("   ZH1      方  桩       -         -       1000      1000    截面长边    1000 "));
  EXPECT_TRUE(docHas("  4.1 矩形桩等效直径算法:   " + vk::Spaces(3) + "取截面长边尺寸"));
  EXPECT_TRUE(docHas("      桩身截面类型:                    矩形桩"));
  // The precision pop-up closes when a run starts.
  click(f.cbt_JingDu);
  // Choosing a precision closes the pop-up and reruns. That makes the second pile and a second
  // sheet row, 200 wide like the first.
  choose(f.popbox_jingdu, vk::kTens);
  EXPECT_FALSE(f.popbox_jingdu.visible());
  EXPECT_EQ(f.pileCounter, 2);
  EXPECT_EQ(vk::DisplayWidth(xls()[6]), 200);
}

}  // namespace
