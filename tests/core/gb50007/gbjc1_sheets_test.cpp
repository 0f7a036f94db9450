// The national foundation code calculator's sheets: the 110-column table
// row by mode, section and display precision, the whole text block of a
// pile and the lines that depend on the modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/common/numbers/text.h"
#include "calc/gb50007/gbjc1.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/default_pile_sheet.h"

namespace {

using vk::TZKW_FRM_GBJC1;

// Each test starts from a fresh window; the pile table is read through xls() and the text sheet
// through doc(), and both only grow as compute() adds piles.
class Gbjc1SheetsTest : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_GBJC1> {
 protected:
  // The last pile's table row, above the four footer lines.
  const std::string& lastRow() const { return xls()[xls().size() - 5]; }
  // The lines of the last pile block.
  std::vector<std::string> lastBlock() const {
    // The search runs backwards, so it finds the title of the newest block rather than the first.
    // Call this only after at least one block has been written, because base() - 1 is only valid
    // when a title was found.
    auto start = std::find_if(doc().rbegin(), doc().rend(), [](const std::string& l) {
      return l.starts_with("================== 嵌岩桩计算书");
    });
    // base() - 1 turns the reverse hit into a forward iterator on the title line itself. The range
    // ends before doc()'s final line, so the closing timestamp line is left out, which is why
    // later tests find the summary data row at size() - 3.
    return {start.base() - 1, doc().end() - 1};
  }
};

TEST_F(Gbjc1SheetsTest, FirstPileWritesHeaderRowFooterAndTheWholeBlock) {
  compute();
  const std::vector<std::string> table = {
      "================================================ 嵌岩桩计算书 ================================================",
      std::string(110, '-'),
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  岩石强度  折减系数  桩端阻力  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)  frk(MPa)    ψr     qpa(kPa)    Ra(kN) ",
      std::string(110, '-'),
      "   ZH1      圆  桩     1000        -         -         -       0.79      35.00    0.2000      7000      5498  ",
      std::string(110, '-'),
      " 注: 采用《建筑地基基础设计规范》(GB 50007-2011)公式计算",
      std::string(110, '='),
      "计算时间：2026/12/12 9:05:07",
  };
  // The table is compared whole, so any change of column width, header text or footer breaks this
  // test. With the default pile, d = 1000 mm gives Ap = π·0.5² ≈ 0.785, shown as 0.79. qpa =
  // ψr·frk = 0.2 × 35 MPa = 7000 kPa, and Ra = 7000 × 0.7854 ≈ 5497.79, shown as 5498.
  EXPECT_EQ(xls(), table);

  const std::vector<std::string> block = vk::test::Lines({
      vk::test::kCircleBlockOpening,
      {
        "  2.2 基岩参数",
        "      岩石单轴抗压强度标准值frk:           35 MPa",
        "      换算成承载力特征值的折减系数:  自动插值",
        "      根据经验系数自动插值依据:  岩体完整程度",
        "      岩体完整程度:                    较完整",
        "3.采用规范及公式",
        "  3.1 采用规范: 《建筑地基基础设计规范》",
        "                    (GB50007-2011)",
        "  3.2 规范公式:  Ra=qpa.Ap          (8.5.6-2)",
        "                 fa=ψr.frk           (5.2.6)",
        "4.承载力计算",
        "  4.1 桩身截面类型:                      圆桩",
        "      桩身直径d:                         1000 mm",
        "      桩身截面面积Ap:                    0.79 m^2",
        "      桩身截面周长μ:                    3.14 m",
        "  4.2 岩石单轴抗压强度标准值frk:        35.00 MPa",
        "      岩石坚硬程度:                    较硬岩",
        "      岩体完整程度:                    较完整",
        "      折减系数ψr:                     0.2000",
        "      桩端岩石承载力特征值qpa:        7000.00 kPa",
        "  4.3 单桩竖向承载力特征值Ra:         5497.79 kN",
        "5.基桩主要数据汇总",
        "      ---------------------------------------",
        "      基    桩  桩身截面  桩身直径  椭圆直段 ",
        "      编    号  类    型    d(mm)     c(mm)  ",
        "      ---------------------------------------",
        "        ZH1      圆  桩     1000        -    ",
        "      ---------------------------------------",
        "      岩石强度  折减系数  桩端阻力  桩承载力 ",
        "      frk(MPa)    ψr     qpa(kPa)   Ra(kN)  ",
        "      ---------------------------------------",
        "        35.00    0.2000     7000      5498   ",
        "      ---------------------------------------",
        "==================================================",
        "计算时间：2026/12/12 9:05:07",
      },
  });
  // The sheet keeps two decimals (5497.79) where the table rounds to 5498. The summary in section
  // 5 splits the ten table columns into two narrower sub-tables.
  EXPECT_EQ(doc(), block);
}

TEST_F(Gbjc1SheetsTest, TypedFactorAndQpaModeLines) {
  select(f.rdb_rengongxishu);
  type(f.cbe_rengongxishu, "0.35");
  compute();
  std::vector<std::string> b = lastBlock();
  // In typed-factor mode the mode line reads 人工指定 and the typed value gets its own line. The
  // integrity line is padded to blanks, and the count proves that no other line still names 完整程度.
  EXPECT_TRUE(std::find(b.begin(), b.end(), "      换算成承载力特征值的折减系数:  人工指定") != b.end());
  EXPECT_TRUE(std::find(b.begin(), b.end(), "      人工指定的折减系数ψr:             0.35") != b.end());
  EXPECT_TRUE(std::find(b.begin(), b.end(), "      岩体完整程度:              " + std::string(12, ' ')) != b.end());
  EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const std::string& l) { return l.find("完整程度") != std::string::npos; }),
            1);

  select(f.rdb_qpa);
  type(f.edt_qpaSR, "3500");
  compute();
  // Switching to qpa mode and computing again adds a second pile, ZH2. frk and ψr become dashes,
  // and Ra = 3500 × 0.7854 ≈ 2749.
  EXPECT_EQ(lastRow(),
            "   ZH2      圆  桩     1000        -         -         -       0.79        -         -        3500      2749  ");
  b = lastBlock();
  // In qpa mode the rock section shrinks to this one line, so heading 3 moves up to index 8. The
  // later indexes follow from that shift.
  EXPECT_EQ(b[7], "      桩端岩石承载力特征值qpa:           3500 kPa");
  EXPECT_EQ(b[8], "3.采用规范及公式");
  EXPECT_EQ(b[12], "                 fa=ψr.frk           (5.2.6)");
  EXPECT_EQ(b[18], "  4.2 桩端岩石承载力特征值qpa:        3500.00 kPa");
  EXPECT_EQ(b[19], "  4.3 单桩竖向承载力特征值Ra:         2748.89 kN");
  // The second summary sub-table also shows dashes for frk and ψr.
  EXPECT_EQ(b[b.size() - 3], "          -         -       3500      2749   ");
}

TEST_F(Gbjc1SheetsTest, IndexLinesAndSectionWords) {
  type(f.cbe_zhishu, "0.65");
  choose(f.cbe_jmlx, 1);
  compute();
  std::vector<std::string> b = lastBlock();
  EXPECT_EQ(b[4], "      桩身截面类型:                    椭圆桩");
  EXPECT_EQ(b[6], "      椭圆直段长度c:                      500 mm");
  EXPECT_EQ(b[10], "      根据经验系数自动插值依据:岩体完整性指数");
  EXPECT_EQ(b[11], "      岩体完整性指数:                    0.65");
  EXPECT_TRUE(std::find(b.begin(), b.end(), "      岩体完整程度:                    较完整") != b.end());
  // The index 0.65 interpolates ψr to 0.35, so qpa = 0.35 × 35000 = 12250 kPa. The ellipse area is
  // the 1000 mm circle (0.785) plus the 500 × 1000 mm straight part (0.5), which is 1.285 and
  // shown as 1.29. Ra = 12250 × 1.2854 ≈ 15746.
  EXPECT_EQ(lastRow(),
            "   ZH1      椭圆桩     1000       500        -         -       1.29      35.00    0.3500     12250     15746  ");

  // A rectangle with equal sides: a rectangle as typed, a square as computed.
  choose(f.cbe_jmlx, 2);
  compute();
  b = lastBlock();
  EXPECT_EQ(b[4], "      桩身截面类型:                    矩形桩");
  EXPECT_TRUE(std::find(b.begin(), b.end(), "  4.1 桩身截面类型:                      方桩") != b.end());
  EXPECT_TRUE(std::find(b.begin(), b.end(), "      基    桩  桩身截面  矩形长边  矩形短边 ") != b.end());
  EXPECT_TRUE(std::find(b.begin(), b.end(), "        ZH2      方  桩     1000      1000   ") != b.end());
  // The square row leaves d and c as dashes and puts the sides in columns a and b. The area is
  // 1.00 m², so Ra = qpa = 12250.
  EXPECT_EQ(lastRow(),
            "   ZH2      方  桩       -         -       1000      1000      1.00      35.00    0.3500     12250     12250  ");
}

// The table truncates Ra to tens with 7 digits; the text sheet keeps 2 decimals.
TEST_F(Gbjc1SheetsTest, TruncatingPrecisionsInTheTable) {
  const struct {
    int item;
    const char* tail;  // qpa and Ra fields at the row's end
  } cases[] = {{0, "    7000.00   5497.79 "}, {3, "      7000      5490  "}, {4, "      7000      5400  "}};
  for (const auto& c : cases) {
    precision(c.item);
    EXPECT_TRUE(lastRow().ends_with(c.tail)) << c.item << " [" << lastRow() << "]";
    // The text sheet's Ra line stays at 5497.79 whatever precision is chosen.
    EXPECT_TRUE(docHas("  4.3 单桩竖向承载力特征值Ra:         5497.79 kN"));
    // The row keeps its 110 display columns at every precision, so the fields are padded to a
    // fixed width.
    EXPECT_EQ(vk::DisplayWidth(lastRow()), 110) << c.item;
  }
  // The newest block's summary follows the last precision chosen, item 4.
  EXPECT_EQ(lastBlock()[lastBlock().size() - 3], "        35.00    0.2000     7000      5400   ");
}

// Deleting the last pile takes its row and its block; the rest stay whole.
TEST_F(Gbjc1SheetsTest, DeletingTheLastPile) {
  compute();
  type(f.edt_frk, "40");
  compute();
  click(f.cbt_View);
  click(f.cbt_sanchu);
  EXPECT_EQ(f.pileCounter, 1);
  // After the delete, the table and the pile counter are back to one pile, 10 lines like the first
  // test's table.
  EXPECT_EQ(xls().size(), 10u);
  EXPECT_EQ(doc().size(), 41u);
  // The line before the timestamp is still the closing rule of 50 '=' of the block that remains.
  EXPECT_EQ(doc()[doc().size() - 2], std::string(50, '='));
}

}  // namespace
