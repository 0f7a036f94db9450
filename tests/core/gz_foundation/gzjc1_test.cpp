// The Guizhou foundation code calculator driven through its controls as a
// user would: type, choose the process, press "计算", read the fields, the
// status label and both sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/gz_foundation/gzjc1.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::TZKW_FRM_GZJC1;
namespace colors = vk::colors;

// The inputs that refuse a text which is no number with a message of their
// own: hostile_input_test.cpp types every hostile text into each.
const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GZJC1", {{
    {"cbe_dd", -1, 0, "桩身直径数据有错"},
    {"cbe_hr", -1, 0, "嵌岩深度数据有错"},
}}};

// The helpers read the most recent output, so the cases in a loop can check each new pile in turn.
class Gzjc1Test : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GZJC1> {
 protected:
  // The line of the last pile block that starts with `label`, or "".
  std::string docLine(const std::string& label) const {
    // Searches backward for the last block title; title.base() - 1 is the title line itself, and
    // the scan goes forward from there.
    const auto title = std::find(doc().rbegin(), doc().rend(), "================== 嵌岩桩计算书 ==================");
    for (auto l = title.base() - 1; l != doc().end(); ++l)
      if (l->rfind(label, 0) == 0) return *l;
    return {};
  }
  // The pile's row: the table sheet's fifth line from the end.
  const std::string& row() const { return xls()[xls().size() - 5]; }
};

TEST_F(Gzjc1Test, DefaultPileOnBothSheets) {
  EXPECT_EQ(f.cbb_czgy.items(),
            (std::vector<std::string>{"干作业成桩(清底干净)", "泥浆护壁成桩", "泥浆护壁成桩后注浆", "水下灌注桩"}));
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);
  EXPECT_EQ(f.lb_guifan.text(), "《贵州建筑地基基础设计规范》(DBJ52/45-2018)");
  EXPECT_FALSE(f.cbt_YouHua.visible());
  compute();
  // In the row, 16821 ≈ ζr·frk·Ap = 0.8567 × 25000 × 0.7854, and Ra 8410 is half of it.
  EXPECT_EQ(f.edt_kesair.text(), "0.8567");
  EXPECT_EQ(f.edt_ra.text(), "8410");
  EXPECT_EQ(f.edt_rc.text(), "7862");
  EXPECT_EQ(f.lb_shuoming.text(), "较软岩");
  EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Black);
  EXPECT_TRUE(f.cbt_View.visible());
  EXPECT_FALSE(f.cbt_compute.visible());
  EXPECT_EQ(f.saveState, 3);
  EXPECT_TRUE(f.cbt_sanchu.enabled());
  ASSERT_EQ(xls().size(), 10u);
  // 58 + 14 + 58 = 130 columns, the width of the dash and equals lines below.
  EXPECT_EQ(xls()[0], std::string(58, '=') + " 嵌岩桩计算书 " + std::string(58, '='));
  // Rc 7862 = 0.70 × 0.7854 m² × 14300 kPa, the C30 design strength.
  EXPECT_EQ(xls()[5],
            "   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁    1.00     0.8567     16821      8410      "
            "C30      0.70       7862  ");
  EXPECT_EQ(xls()[6], std::string(130, '-'));
  EXPECT_EQ(xls()[7], "注: 采用《贵州建筑地基基础设计规范》(DBJ 52/T045-2018)公式计算");
  EXPECT_EQ(xls()[8], std::string(130, '='));
  EXPECT_EQ(xls()[9], "计算时间：2026/12/12 9:05:07");
  const std::vector<std::string> block = vk::test::Lines({
      vk::test::kDefaultPileHead,
      {
        "  2.3 基桩成桩工艺:              泥浆护壁成桩",
        "3.采用规范及公式",
        "  3.1 采用规范: ",
        "                 《贵州建筑地基基础设计规范》",
        "                      (DBJ 52/T045-2018)",
        "  3.2 规范公式:  ",
        "      Ra=1/2ζr.frk.Ap+μp∑qsia.Li (8.5.9-3)",
        "                       Q≤ψc.Ap.fc  (8.5.10)",
        "4.承载力计算",
        "  4.1 桩身直径d:                         1000 mm",
        "      桩身截面面积Ap(Aps):               0.79 m^2",
        "      桩身截面周长μ:                    3.14 m",
        "  4.2 岩石坚硬程度:                    较软岩",
      },
      vk::test::kDefaultPileCapacity,
      vk::test::kDefaultPileSummary,
      {
        "计算时间：2026/12/12 9:05:07",
      },
  });
  EXPECT_EQ(doc(), block);
}

// The code's own processes: the JGJ 94 factors on ζr, ψc 0.70 for the first
// three and 0.60 under water whatever the grade (two decimals).
struct ProcessCase {
  int process;
  int grade;
  const char* zetaR;
  const char* ra;
  const char* rc;
  const char* word;  // the table's process word
  const char* psiC;
};

// Dry-work and post-grouted piles take 1.2 times ζr: 0.8567 × 1.2 = 1.0280 and 8410.31 × 1.2 =
// 10092.37. Under water, ψc 0.60 gives 6738.72.
TEST_F(Gzjc1Test, ProcessesAndTheirCoefficients) {
  const ProcessCase cases[] = {
      {0, 1, "1.0280", "10092.37", "7861.84", "干 作 业", "0.70"},
      {1, 1, "0.8567", "8410.31", "7861.84", "泥浆护壁", "0.70"},
      {2, 1, "1.0280", "10092.37", "7861.84", "后 注 浆", "0.70"},
      {3, 1, "0.8567", "8410.31", "6738.72", "水下灌注", "0.60"},
      {3, 5, "0.8567", "8410.31", "10885.62", "水下灌注", "0.60"},
  };
  // Precision item 0 prints two decimals, as the expected values show.
  choose(f.popbox_jingdu, 0);
  for (const ProcessCase& c : cases) {
    SCOPED_TRACE(c.process);
    choose(f.cbb_czgy, c.process);
    choose(f.cbe_hnt, c.grade);
    compute();
    EXPECT_EQ(f.edt_kesair.text(), c.zetaR);
    EXPECT_EQ(f.edt_ra.text(), c.ra);
    EXPECT_EQ(f.edt_rc.text(), c.rc);
    EXPECT_NE(row().find(std::string(c.word) + "  "), std::string::npos) << row();
    EXPECT_EQ(docLine("      基桩成桩工艺系数ψc:"), "      基桩成桩工艺系数ψc:         " + vk::PadLeft(c.psiC, 10));
  }
  EXPECT_EQ(xls()[8],
            "   ZH4      圆  桩     1000      1.0d     25.00    水下灌注    1.00     0.8567   16820.61   8410.31     "
            "C30      0.60     6738.72 ");
}

// The JGJ 94 coefficient's caps: the capacity rests on the limit, the sheets
// keep the typed ratio and add the ratio used.
struct CapCase {
  const char* frk;
  const char* depth;
  const char* zetaR;
  const char* capLine;  // "" when none
  const char* typedRatio;
};

// The ζr limit depends on strength: at 15 MPa a ratio of 8.5 is held to 8, at 20 and 40 MPa any
// ratio over 4 is held to 4. At 4.0 no cap line is printed.
TEST_F(Gzjc1Test, DepthRatioCaps) {
  const CapCase cases[] = {
      {"15", "8.5d", "1.7000", "8.00", "8.50"},
      {"20", "5.0d", "1.3333", "4.00", "5.00"},
      {"40", "4.0d", "1.0400", "", "4.00"},
      {"40", "4.01d", "1.0400", "4.00", "4.01"},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(std::string(c.frk) + " " + c.depth);
    type(f.edt_frk, c.frk);
    type(f.cbe_hr, c.depth);
    compute();
    EXPECT_EQ(f.edt_kesair.text(), c.zetaR);
    EXPECT_EQ(f.edt_kesair.fontColor(), colors::Green);
    EXPECT_EQ(docLine("      计算承载力采用的嵌岩深径比:"),
              *c.capLine ? "      计算承载力采用的嵌岩深径比:  " + vk::PadLeft(c.capLine, 10) : "");
    // The table keeps the typed ratio, such as 8.50, even when the capped ratio gives the
    // capacity.
    EXPECT_NE(row().find("    " + std::string(c.typedRatio) + "    "), std::string::npos) << row();
  }
}

// With both the diameter and the depth wrong, only the diameter is reported; the depth's message
// appears once the diameter is fixed.
TEST_F(Gzjc1Test, ChecksInOrderAndInputChanges) {
  type(f.cbe_dd, "0");
  type(f.cbe_hr, "-1");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "桩身直径数据有错");
  EXPECT_EQ(f.cbe_dd.fontColor(), colors::Red);
  type(f.cbe_dd, "1000");
  compute();
  EXPECT_EQ(f.lb_shuoming.text(), "嵌岩深度数据有错");
  EXPECT_EQ(f.cbe_hr.fontColor(), colors::Red);
  type(f.cbe_hr, "1500");
  type(f.edt_frk, "abc");
  // A non-numeric strength is refused as it is typed, before any compute.
  EXPECT_EQ(f.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  compute();
  EXPECT_EQ(f.edt_frk.fontColor(), colors::Red);
  // No refused run counts a pile or writes a sheet line.
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_TRUE(xls().empty());

  type(f.edt_frk, "25");
  choose(f.popbox_jingdu, 3);
  compute();
  // Precision 3 shows Ra 9081.17 truncated to 9080, while the pile block keeps two decimals.
  EXPECT_EQ(f.edt_ra.text(), "9080");
  EXPECT_EQ(docLine("      桩身嵌岩深度hr:"), "      桩身嵌岩深度hr:                    1500 mm");
  EXPECT_EQ(docLine("      单桩竖向承载力特征值Ra:"), "      单桩竖向承载力特征值Ra:         9081.17 kN");
  // A new concrete grade clears only Rc and shows the compute button again; Ra stays.
  choose(f.cbe_hnt, 3);
  EXPECT_EQ(f.edt_rc.text(), "");
  EXPECT_EQ(f.edt_ra.text(), "9080");
  EXPECT_TRUE(f.cbt_compute.visible());
  type(f.cbe_hr, "1.5d");
  EXPECT_EQ(f.edt_ra.text(), "");
  compute();
  EXPECT_EQ(docLine("      桩身嵌岩深度hr:"), "      桩身嵌岩深度hr:                    1.5d");
  // Only the two accepted runs are counted.
  EXPECT_EQ(f.pileCounter, 2);
}

}  // namespace
