// The Chongqing foundation code calculator driven through its controls as a
// user would: switch the strength mode, choose the section, type, press
// "计算", read the fields, the status label and both sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/cq_foundation/cqjc1.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_CQJC1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_CQJC1", {{
    {"cbe_dd", -1, 0, "桩身直径数据有错"},
    {"cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"edt_frk", -1, 0, "岩石单轴抗压强度值有错"},
}}};

// The fixture drives the form `f` through the driver's helpers (select, choose, type, compute,
// doc, xls, docHas), which this fixture uses without defining.
class Cqjc1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_CQJC1> {
 protected:
  // Tip mode is the rdb_fuk radio. Item 0 of the precision pop-up gives two decimals (Ra
  // "8410.31"); item 4 truncates to hundreds.
  void tipMode() { select(f.rdb_fuk); }
  void twoDecimals() { choose(f.popbox_jingdu, 0); }
  // The line of the text sheet that starts with `label`, or "".
  std::string docLine(const std::string& label) const {
    for (const auto& l : doc())
      if (l.rfind(label, 0) == 0) return l;
    return {};
  }
  // The pile's row: the table sheet's fifth line from the end.
  const std::string& row() const { return xls()[xls().size() - 5]; }
  // A refusal puts its message in red on both the status label and the field, counts no pile and
  // writes no table sheet.
  void expectAbort(const char* message, const vk::Control& field) {
    EXPECT_EQ(f.lb_shuoming.text(), message);
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
    EXPECT_EQ(field.fontColor(), colors::Red);
    EXPECT_EQ(f.pileCounter, 0);
    EXPECT_TRUE(xls().empty());
  }
};

// The frk mode offers only the circle. Switching to tip mode opens three section types and a
// single process, resets the depth and empties the results.
TEST_F(Cqjc1Test, StrengthModeRebuildsTheSectionAndProcessLists) {
  EXPECT_EQ(f.cbb_jmlx.items(), std::vector<std::string>{"圆桩"});
  EXPECT_EQ(f.cbe_tyzd.text(), "0");
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_FALSE(f.edt_fuk.enabled());
  EXPECT_FALSE(f.cbt_YouHua.visible());
  EXPECT_EQ(f.lb_tiaowen.text(), "单桩竖向承载力计算依据: 公式 8.7.8-4、5、6");
  // A successful frk computation shows the rock's hardness word in the status label, in black.
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);

  // "2.0d" is typed before the switch so that the switch's reset to "1.0d" can be seen.
  type(f.cbe_hr, "2.0d");
  tipMode();
  EXPECT_EQ(f.cbb_jmlx.items(), (std::vector<std::string>{"圆桩", "椭圆桩", "矩形桩"}));
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 0);
  EXPECT_EQ(f.cbb_czgy.items(), std::vector<std::string>{"干作业成孔且清底干净"});
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 0);
  EXPECT_EQ(f.cbe_hr.text(), "1.0d");
  EXPECT_FALSE(f.edt_frk.enabled());
  EXPECT_TRUE(f.edt_fuk.enabled());
  EXPECT_EQ(f.lb_kesair.text(), "考虑嵌固力影响后承载力系数");
  EXPECT_EQ(f.lb_tiaowen.text(), "单桩竖向承载力计算依据: 公式 8.7.8-4、5");
  for (const vk::Edit* e : {&f.edt_kesair, &f.edt_ra, &f.edt_rc}) EXPECT_EQ(e->text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());

  choose(f.cbb_jmlx, 2);
  EXPECT_EQ(f.lb_dd.text(), "矩形长边尺寸      a (mm)");
  EXPECT_EQ(f.lb_tyzd.text(), "矩形短边尺寸      b (mm)");
  EXPECT_TRUE(f.cbe_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.cbe_hr.items().front(), "1.0b");
  EXPECT_EQ(f.cbe_hr.text(), "1.0b");
  choose(f.cbb_jmlx, 1);
  EXPECT_EQ(f.lb_dd.text(), "桩  身   直   径      d (mm)");
  EXPECT_EQ(f.cbe_tyzd.text(), "500");
  EXPECT_EQ(f.cbe_hr.text(), "1.0d");
  choose(f.cbb_jmlx, 0);
  EXPECT_FALSE(f.cbe_tyzd.enabled());
  EXPECT_FALSE(f.lb_tyzd.enabled());
  EXPECT_EQ(f.cbe_tyzd.text(), "0");

  select(f.rdb_frk);
  EXPECT_EQ(f.cbb_jmlx.items(), std::vector<std::string>{"圆桩"});
  EXPECT_EQ(f.cbb_czgy.count(), 3);
  EXPECT_EQ(f.cbb_czgy.text(), "泥浆护壁成桩");
  EXPECT_TRUE(f.edt_frk.enabled());
  EXPECT_FALSE(f.edt_fuk.enabled());
  EXPECT_EQ(f.lb_kesair.text(), "嵌岩段侧阻和端阻综合系数 ζr");
  EXPECT_EQ(f.lb_tiaowen.text(), "单桩竖向承载力计算依据: 公式 8.7.8-6");
}

// Each input empties only the results it feeds. After the grade change, the factor and Ra stay and
// only Rc is emptied; after the depth change, Ra is emptied and the Rc of the second run stays.
TEST_F(Cqjc1Test, EachInputEmptiesTheResultsItFeeds) {
  compute();
  choose(f.cbb_hnt, 2);
  EXPECT_EQ(f.edt_kesair.text(), "0.8567");
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_EQ(f.edt_rc.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
  compute();
  type(f.cbe_hr, "2.0d");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.edt_rc.text(), "9181");

  // A typed value the check refuses is shown at once, in red.
  tipMode();
  choose(f.cbb_jmlx, 2);
  type(f.cbe_tyzd, "-5");
  EXPECT_EQ(f.lb_shuoming.text(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Red);
  type(f.cbe_tyzd, "800");
  EXPECT_EQ(f.lb_shuoming.text(), "");
  EXPECT_EQ(f.cbe_tyzd.fontColor(), colors::Black);
}

// Circular piles on both modes at two decimals: the JGJ 94 ζr with its caps
// and the process factor, and the embedment capacity factor's ladder.
struct CircleCase {
  // Chooses the strength mode. The frk mode reads edt_frk and a process item; tip mode reads
  // edt_fuk.
  bool tip;
  const char* depth;
  const char* strength;
  int process;  // item of the frk mode's process list
  const char* factor;
  const char* ra;
  const char* rc;
  const char* capLine;  // the ratio the capacity used, "" when none
};

TEST_F(Cqjc1Test, CircularPiles) {
  // Worked edges: in tip mode with d 1000, "490" is under 0.5d and gives factor 1.0000, while
  // "500" reaches 0.5d and gives 1.2000. The frk depth cap follows the strength: 8.0d at 12 MPa,
  // 4.0d at 25 and 40 MPa. Tip mode caps at 5.0d. Past a cap the factor stops rising and the cap
  // line appears.
  const CircleCase cases[] = {
      {false, "1.0d", "25", 1, "0.8567", "8410.31", "7861.84", ""},
      {false, "1.0d", "25", 0, "1.0280", "10092.37", "10108.07", ""},
      {false, "8.0d", "12", 1, "1.7000", "8011.06", "7861.84", ""},
      {false, "8.01d", "12", 1, "1.7000", "8011.06", "7861.84", "8.00"},
      {false, "5.0d", "25", 1, "1.1867", "11650.07", "7861.84", "4.00"},
      {false, "4.0d", "40", 1, "1.0400", "16336.28", "7861.84", ""},
      {false, "4.01d", "40", 1, "1.0400", "16336.28", "7861.84", "4.00"},
      {false, "0", "10", 1, "0.6000", "2356.19", "7861.84", ""},
      {false, "0d", "40", 1, "0.4500", "7068.58", "7861.84", ""},
      {true, "1.0d", "24", 0, "1.3260", "8331.50", "10108.07", ""},
      {true, "490", "24", 0, "1.0000", "6283.19", "10108.07", ""},
      {true, "500", "24", 0, "1.2000", "7539.82", "10108.07", ""},
      {true, "1.5d", "24", 0, "1.3890", "8727.34", "10108.07", ""},
      {true, "5.0d", "24", 0, "1.8300", "11498.23", "10108.07", "5.00"},
      {true, "6.0d", "24", 0, "1.8300", "11498.23", "10108.07", "5.00"},
  };
  // Two decimals are set once, and every case is compared at that precision.
  twoDecimals();
  for (const CircleCase& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + (c.tip ? " fuk " : " frk ") + c.strength);
    select(c.tip ? f.rdb_fuk : f.rdb_frk);
    type(f.cbe_hr, c.depth);
    type(c.tip ? f.edt_fuk : f.edt_frk, c.strength);
    // Only the frk mode has a process list to choose from.
    if (!c.tip) choose(f.cbb_czgy, c.process);
    compute();
    EXPECT_EQ(f.edt_kesair.text(), c.factor);
    EXPECT_EQ(f.edt_ra.text(), c.ra);
    EXPECT_EQ(f.edt_rc.text(), c.rc);
    const std::string cap = docLine("      计算承载力采用的嵌岩深径比:");
    // The cap line exists only when the case names a ratio, padded to ten columns after the label.
    EXPECT_EQ(cap, *c.capLine ? "      计算承载力采用的嵌岩深径比:  " + vk::PadLeft(c.capLine, 10) : "");
    f.dispatch([&] { f.cbt_sanchu.click(); });
  }
}

// The first field that fails stops the run. "abc" in the diameter wins over the zero strength
// typed with it.
TEST_F(Cqjc1Test, CircularChecksInOrder) {
  type(f.cbe_dd, "abc");
  type(f.edt_frk, "0");
  compute();
  expectAbort("桩身直径数据有错", f.cbe_dd);
  type(f.cbe_dd, "1000");
  type(f.cbe_hr, "-1");
  compute();
  expectAbort("嵌岩深度数据有错", f.cbe_hr);
  type(f.cbe_hr, "1.0d");
  type(f.edt_frk, "abc");
  compute();
  expectAbort("岩石单轴抗压强度值有错", f.edt_frk);
  // fuk is not read in the frk mode, nor frk in the fuk mode.
  type(f.edt_fuk, "0");
  type(f.edt_frk, "25");
  compute();
  EXPECT_EQ(f.pileCounter, 1);
  tipMode();
  // In tip mode the zero frk is ignored. The zero fuk typed earlier is what refuses, and the pile
  // count stays at 1.
  type(f.edt_frk, "0");
  compute();
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.lb_shuoming.text(), "桩端地基极限承载力值有错");
  EXPECT_EQ(f.edt_fuk.fontColor(), colors::Red);
}

// The table sheet's title rule is 103 '=' plus " 嵌岩桩计算书 " (14 columns wide) plus 103 '=', 220
// columns in all, matching the 220-column rules.
TEST_F(Cqjc1Test, DefaultPileOnBothSheets) {
  compute();
  ASSERT_EQ(xls().size(), 10u);
  EXPECT_EQ(xls()[0], std::string(103, '=') + " 嵌岩桩计算书 " + std::string(103, '='));
  EXPECT_EQ(xls()[1], std::string(220, '-'));
  EXPECT_EQ(xls()[5],
            "   ZH1      圆  桩     1000        -         -         -       0.79      1.0d      25.00       -     "
            "泥浆护壁    1.00     0.8567       -         -         -       16821     2.00       8410      C30      "
            "0.70       7862  ");
  EXPECT_EQ(xls()[6], std::string(220, '-'));
  EXPECT_EQ(xls()[7], "注: 采用《建筑地基基础设计规范》(DBJ 50-047-2016)公式计算");
  EXPECT_EQ(xls()[8], std::string(220, '='));
  EXPECT_EQ(xls()[9], "计算时间：2026/12/12 9:05:07");
  const std::vector<std::string> block = vk::test::Lines({
      vk::test::kDefaultPileHead,
      {
        "  2.3 基桩成桩工艺:              泥浆护壁成桩",
        "3.采用规范及公式",
        "  3.1 采用规范: ",
        "                 《建筑地基基础设计规范》",
        "                    (DBJ 50-047-2016)",
        "  3.2 规范公式: ",
        "               Ra=Quk/K             (8.7.8-7)",
        "              Quk=Qsk+Qrk           (8.7.8-2)",
        "              Qsk=μ∑ψsi.qsik.li  (8.7.8-3)",
        "              Qrk=ζr.frk.Ap        (8.7.8-6)",
        "           γ0.N≤ψc.fc.A         (8.7.13-2)",
        "4.承载力计算",
        "  4.1 桩身截面类型:                      圆桩",
        "      桩身直径d:                         1000 mm",
        "      桩身截面面积Ap(A):                 0.79 m^2",
        "      桩身截面周长μ:                    3.14 m",
        "  4.2 岩石单轴抗压强度标准值frk:        25.00 MPa",
        "      岩石坚硬程度:                    较软岩",
      },
      vk::test::kDefaultPileCapacity,
      {
        "5.基桩主要数据汇总",
        "      ---------------------------------------",
        "      基    桩  桩身截面  桩身直径  椭圆直段 ",
        "      编    号  类    型    d(mm)     c(mm)  ",
        "      ---------------------------------------",
        "        ZH1      圆  桩     1000        -    ",
        "      ---------------------------------------",
        "      嵌岩深度  岩石强度  桩承载力  桩身强度 ",
        "       hr(mm)   frk(MPa)   Ra(kN)    Rc(kN)  ",
        "      ---------------------------------------",
        "        1.0d      25.00     8410      7862   ",
        "      ---------------------------------------",
        "==================================================",
        "计算时间：2026/12/12 9:05:07",
      },
  });
  // The whole text sheet is compared line by line: the shared pile head and capacity blocks around
  // this calculator's own lines.
  EXPECT_EQ(doc(), block);
}

// Truncated results in the fields and the table, two decimals in the text
// lines; the circular row then ends one blank wider.
TEST_F(Cqjc1Test, HundredsTruncateFieldsAndTableOnly) {
  // Hundreds truncate rather than round: Ra 8410.31 becomes 8400 and Rc 7861.84 becomes 7800. The
  // text line keeps 8410.31. The row's last field is one column narrower, so one blank more
  // follows it.
  choose(f.popbox_jingdu, 4);
  compute();
  EXPECT_EQ(f.edt_ra.text(), "8400");
  EXPECT_EQ(row(),
            "   ZH1      圆  桩     1000        -         -         -       0.79      1.0d      25.00       -     "
            "泥浆护壁    1.00     0.8567       -         -         -       16800     2.00       8400      C30      "
            "0.70       7800   ");
  EXPECT_EQ(docLine("      单桩竖向承载力特征值Ra:"), "      单桩竖向承载力特征值Ra:         8410.31 kN");
  // The summary's value row is fourth from the end of the text sheet.
  EXPECT_EQ(doc()[doc().size() - 4], "        1.0d      25.00     8400      7800   ");

  // Choosing from the open pop-up computes again: a second pile.
  f.dispatch([&] { f.cbt_JingDu.click(); });
  choose(f.popbox_jingdu, 0);
  // The recomputation adds a second pile, one more table row (11 lines) and closes the pop-up.
  EXPECT_EQ(f.pileCounter, 2);
  EXPECT_EQ(f.edt_ra.text(), "8410.31");
  EXPECT_FALSE(f.popbox_jingdu.visible());
  EXPECT_EQ(xls().size(), 11u);
  // At two decimals Rc is written "7861.84" in its field, followed by one blank.
  EXPECT_EQ(row().substr(row().size() - 9), " 7861.84 ");
}

// In tip mode the text sheet carries both fuk formulas and the factor β, but neither the frk
// formula nor a rock-hardness line.
TEST_F(Cqjc1Test, CircularPileOnTheTipModeInTheSheets) {
  tipMode();
  twoDecimals();
  compute();
  EXPECT_NEAR(f.values().result.qrk, 24994.51, 0.005);
  EXPECT_EQ(row(),
            "   ZH1      圆  桩     1000        -         -         -       0.79      1.0d        -       24.00   "
            "干 作 业    1.00        -         -         -      1.3260   24994.51    3.00     8331.50     C30      "
            "0.90    10108.07 ");
  for (const char* line : {"          hr＜0.5d 或 0.5b 时", "              Qrk=fuk.Ap            (8.7.8-4)",
                           "          hr≥0.5d 或 0.5b 时", "              Qrk=1.2βfuk.Ap       (8.7.8-5)",
                           "      桩端地基极限承载力标准值fuk:      24.00 MPa",
                           "  2.3 基桩成桩工艺:      干作业成孔且清底干净",
                           "      考虑嵌固力影响后承载力综合系数β:1.3260",
                           "      安全系数K:                         3.00",
                           "      嵌岩深度  极限强度  桩承载力  桩身强度 "})
    EXPECT_TRUE(docHas(line)) << line;
  EXPECT_FALSE(docHas("              Qrk=ζr.frk.Ap        (8.7.8-6)"));
  EXPECT_EQ(docLine("      岩石坚硬程度:"), "");
}

// The ellipse keeps its default straight length of 500 with d 1000, so the sheets show c 500 and
// c/d 0.50.
TEST_F(Cqjc1Test, EllipticalPile) {
  tipMode();
  choose(f.cbb_jmlx, 1);
  compute();
  EXPECT_EQ(f.edt_kesair.text(), "1.3062");
  EXPECT_EQ(f.edt_ra.text(), "13432");
  EXPECT_NEAR(f.values().result.rc, 16543.07, 0.005);
  EXPECT_EQ(row(),
            "   ZH1      椭圆桩     1000       500        -         -       1.29      1.0d        -       24.00   "
            "干 作 业    1.00        -         -       0.50     1.3062     40296     3.00      13432      C30      "
            "0.90      16543  ");
  for (const char* line : {"      桩身截面类型:                    椭圆桩", "  4.1 桩身截面类型:                    椭圆桩",
                           "      椭圆直段长度c:                      500 mm", "      桩身截面周长μ:                    4.14 m",
                           "      椭圆桩直段长度与直径之比c/d:       0.50",
                           "        ZH1      椭圆桩     1000       500   "})
    EXPECT_TRUE(docHas(line)) << line;
}

// Straight lengths and depths of an ellipse (d 1000): the capped row r = 5,
// both ends of c/d, and the refusals in their order.
struct EllipseCase {
  const char* c;
  const char* depth;
  const char* fuk;
  const char* factor;   // "" when refused
  const char* outcome;  // the cap line's ratio, or the message of a refusal
};

// With d 1000, a depth of 5000 mm or 6.0d is capped at 5.00, while 4999 mm stays under it, shows
// no cap line and leaves the factor unchecked. c from 200 to 2000 is accepted; 190 and 2010 are
// refused for c/d.
TEST_F(Cqjc1Test, EllipticalRangesAndRefusals) {
  const EllipseCase cases[] = {
      {"500", "6.0d", "24", "1.7070", "5.00"},
      {"500", "5000", "24", "1.7070", "5.00"},
      {"500", "4999", "24", "", ""},
      {"2000", "1.0d", "24", "1.2804", ""},
      {"200", "1.0d", "24", "1.3128", ""},
      {"2010", "1.0d", "24", "", "超出范围，限制条件0.2≤c/d≤2.0"},
      {"190", "1.0d", "24", "", "超出范围，限制条件0.2≤c/d≤2.0"},
      {"0", "1.0d", "24", "", "椭圆直段长度数据有错"},
      {"500", "2.0b", "24", "", "嵌岩深度数据有错"},
      {"500", "1.0d", "0", "", "桩端地基极限承载力值有错"},
  };
  tipMode();
  choose(f.cbb_jmlx, 1);
  for (const EllipseCase& c : cases) {
    SCOPED_TRACE(std::string(c.c) + " " + c.depth + " " + c.fuk);
    type(f.cbe_tyzd, c.c);
    type(f.cbe_hr, c.depth);
    type(f.edt_fuk, c.fuk);
    const int before = f.pileCounter;
    compute();
    // A case counts as refused only when it has a message and no factor. The 4999 case, with both
    // empty, is an accepted pile.
    const bool refused = *c.outcome && !*c.factor;
    EXPECT_EQ(f.pileCounter, before + (refused ? 0 : 1));
    if (refused) {
      EXPECT_EQ(f.lb_shuoming.text(), c.outcome);
      continue;
    }
    if (*c.factor) {
      EXPECT_EQ(f.edt_kesair.text(), c.factor);
    }
    EXPECT_EQ(docLine("      计算承载力采用的嵌岩深径比:"),
              *c.outcome ? "      计算承载力采用的嵌岩深径比:  " + vk::PadLeft(c.outcome, 10) : "");
    f.dispatch([&] { f.cbt_sanchu.click(); });
  }
  // The typed ratio stays in the sheets while the capacity rests on r = 5.
  type(f.cbe_tyzd, "500");
  type(f.cbe_hr, "6.0d");
  type(f.edt_fuk, "24");
  compute();
  EXPECT_EQ(docLine("  4.3 嵌岩深径比hr/d:"), "  4.3 嵌岩深径比hr/d:                    6.00");
  EXPECT_NE(row().find("    6.00    "), std::string::npos);
}

// The default square is 1000 by 1000 at depth 1.0b. Its row names it "方  桩" with dashes under the
// diameter columns, while one text line still names the type 矩形桩.
TEST_F(Cqjc1Test, SquarePileByDefault) {
  tipMode();
  choose(f.cbb_jmlx, 2);
  twoDecimals();
  compute();
  EXPECT_EQ(f.cbe_dd.text(), "1000");
  EXPECT_EQ(f.cbe_tyzd.text(), "1000");
  EXPECT_EQ(f.edt_kesair.text(), "1.3200");
  EXPECT_EQ(f.edt_ra.text(), "10560.00");
  EXPECT_EQ(f.edt_rc.text(), "12870.00");
  EXPECT_EQ(row(),
            "   ZH1      方  桩       -         -       1000      1000      1.00      1.0b        -       24.00   "
            "干 作 业      -         -       1.00      1.00     1.3200   31680.00    3.00    10560.00     C30      "
            "0.90    12870.00 ");
  for (const char* line : {"      桩身截面类型:                    矩形桩", "  4.1 桩身截面类型:                      方桩",
                           "      矩形长边尺寸a:                     1000 mm", "      矩形短边尺寸b:                     1000 mm",
                           "  4.3 嵌岩深宽比hr/b:                    1.00",
                           "      矩形桩短边尺寸与长边尺寸之比b/a:   1.00",
                           "      基    桩  桩身截面  矩形长边  矩形短边 ", "        ZH1      方  桩     1000      1000   "})
    EXPECT_TRUE(docHas(line)) << line;
}

// Rectangles: the long side first (written back into the fields, also when
// a later check refuses), depths in multiples of b, and the refusals.
struct RectangleCase {
  const char* a;
  const char* b;
  const char* depth;
  const char* longSide;  // the fields afterwards
  const char* shortSide;
  const char* factor;   // "" when refused
  const char* outcome;  // Ra, or the message of a refusal
};

// The long side is written back first, even when a later check refuses. For example, 1000 by 2500
// becomes 2500 and 1000, then b/a = 0.4 falls outside 0.5 to 1.0. A depth in multiples of d is
// refused for a rectangle.
TEST_F(Cqjc1Test, RectangularPiles) {
  const RectangleCase cases[] = {
      {"1000", "1200", "1.5b", "1200", "1000", "1.3650", "13104.00"},
      {"2000", "1000", "3.0b", "2000", "1000", "1.4700", "23520.00"},
      {"1000", "1000", "4.0b", "1000", "1000", "1.6800", "13440.00"},
      {"1000", "1000", "5.0b", "1000", "1000", "1.8000", "14400.00"},
      {"1500", "1000", "6000", "1500", "1000", "1.7000", "20400.00"},
      {"2100", "1000", "1.0b", "2100", "1000", "", "超出范围，限制条件0.5≤b/a≤1.0"},
      {"1000", "2500", "1.0b", "2500", "1000", "", "超出范围，限制条件0.5≤b/a≤1.0"},
      {"1200", "1000", "1.0d", "1200", "1000", "", "嵌岩深度数据有错"},
      {"0", "1000", "1.0b", "0", "1000", "", "矩形长边尺寸数据有错"},
      {"1000", "0", "1.0b", "1000", "0", "", "矩形短边尺寸数据有错"},
  };
  tipMode();
  choose(f.cbb_jmlx, 2);
  twoDecimals();
  for (const RectangleCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " x " + c.b + " " + c.depth);
    type(f.cbe_dd, c.a);
    type(f.cbe_tyzd, c.b);
    type(f.cbe_hr, c.depth);
    const int before = f.pileCounter;
    compute();
    EXPECT_EQ(f.cbe_dd.text(), c.longSide);
    EXPECT_EQ(f.cbe_tyzd.text(), c.shortSide);
    if (!*c.factor) {
      EXPECT_EQ(f.pileCounter, before);
      EXPECT_EQ(f.lb_shuoming.text(), c.outcome);
      continue;
    }
    EXPECT_EQ(f.edt_kesair.text(), c.factor);
    EXPECT_EQ(f.edt_ra.text(), c.outcome);
  }
  // The rectangle 1000 x 1200 of the first case: the shaft strength on 1.2 m².
  EXPECT_EQ(xls()[5].substr(xls()[5].size() - 11), "  15444.00 ");
  // r = 5 and beyond: the row r = 5 and the cap line.
  EXPECT_EQ(std::count(doc().begin(), doc().end(), "      计算承载力采用的嵌岩深宽比:        5.00"), 2);
}

}  // namespace
