// The Guizhou layered rock calculator's sheets: the whole pile block of the
// default pile, the table row in every display precision, the variants of
// the block by mode and section, and the files the sheets are saved to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/default_pile_sheet.h"
#include "tests/support/fakes.h"
#include "tests/support/sheet_columns.h"

namespace {

using vk::TZKW_FRM_GZZJ2;
namespace col = vk::layered_columns;

// Each test gets its own fixture, so the driver's form starts from the default pile and the pile
// counter starts at 1; `compute()`, `block()`, `xls()`, `has()` and the other helpers are the
// driver's.
class Gzzj2SheetsTest : public ::testing::Test, public vk::test::LayeredRockDriver<TZKW_FRM_GZZJ2> {};

// These are the rule lines that frame the block's tables. The wider one frames most of them; the
// narrower one frames the two halves that the combined coefficient mode (source 3 below) splits
// its input table into.
const std::string kDash39 = "      ---------------------------------------";
const std::string kDash32 = "      --------------------------------";

TEST_F(Gzzj2SheetsTest, TheDefaultPileBlockLineByLine) {
  compute();
  // The expected block is the shared circle-pile opening followed by sections 2.2 to 5. Its
  // figures agree with each other: Ra 8456.12 is Quk 16912.24 over K 2.00, and the shares are
  // 11126.47/16912.24 = 65.79% and 5785.77/16912.24 = 34.21%.
  const std::vector<std::string> expected = vk::test::Lines({
      vk::test::kCircleBlockOpening,
      {
        "  2.2 基岩参数",
        "      嵌岩段岩层数:                         1",
        "      岩石强度取值:    岩石单轴抗压强度标准值",
        "      端阻侧阻系数:              程序自动插值",
        "      自动插值依据:              岩体完整程度",
        "      岩层参数:",
        kDash39,
        "      岩  嵌岩长度 岩石风化 岩体完整 岩石强度",
        "      层   lri(m)  程    度 程    度 frk(MPa)",
        kDash39,
        "       1    1.00    中风化   较完整   25.00  ",
        kDash39,
        "      基桩为地下水位以下和采用泥浆",
        "      护壁钻、冲孔桩：                     是",
        "3.采用规范及公式",
        "  3.1 采用规范:",
        "        《贵州省建筑桩基设计与施工技术规程》",
        "                 (DBJ 52/T088-2018)",
        "  3.2 规范公式:",
        "          Quk=Qsk+Qsrk+Qpk       (5.3.3-4)",
        "          Qsk=μs.∑qsik.li      (5.3.3-5)",
        "         Qsrk=μr.∑qsrk.lr      (5.3.3-6)",
        "          Qpk=qpk.Ap             (5.3.3-7)",
        "          qpk=C1.frk             (5.3.3-8)",
        "         qsrk=C2.frk             (5.3.3-9)",
        "4.承载力计算",
        "  4.1 桩身截面类型:                      圆桩",
        "      桩身直径d:                         1000 mm",
        "      桩身截面面积Ap:                    0.79 m^2",
        "      桩身截面周长μ:                    3.14 m",
        "  4.2 岩层阻力计算",
        kDash39,
        "      岩  嵌岩长度 岩石强度 插值端阻 插值侧阻",
        "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 ",
        kDash39,
        "       1    1.00    25.00     0.57     0.07  ",
        kDash39,
        "      岩  计算采用 计算采用 总 阻 力 端 阻 力",
        "      层  系数 C1  系数 C2   Quk(kN)  Qpk(kN)",
        kDash39,
        "       1    0.57     0.07   16912.24 11126.47",
        kDash39,
        "      岩  ∑Qsrik  层侧阻力 侧阻比例 岩石坚硬",
        "      层    (kN)   Qsrik(kN) Qsr/Quk 程    度",
        kDash39,
        "       1   5785.77  5785.77  34.21%   较软岩 ",
        kDash39,
        "  4.3 桩侧土极限侧阻力标准值Qsk(不考虑): 0.00 kN",
        "  4.4 嵌岩段桩端端阻力标准值Qpk：    11126.47 kN",
        "      嵌岩段极限侧阻力标准值Qsrk:     5785.77 kN",
        "  4.5 单桩总极限承载力标准值Quk：    16912.24 kN",
        "      安全系数K:                         2.00",
        "      单桩竖向承载力特征值Ra:         8456.12 kN",
        "      嵌岩段桩端端阻力占百分比:        65.79%",
        "      嵌岩段桩侧摩阻力占百分比:        34.21%",
        "5.基桩主要数据汇总",
        kDash39,
        "      基    桩  桩身截面  桩身直径  椭圆直段 ",
        "      编    号  类    型    d(mm)     c(mm)  ",
        kDash39,
        "        ZH1      圆  桩     1000        -    ",
        kDash39,
        "      嵌岩深度  端 阻 力  侧 阻 力  总 阻 力 ",
        "        lr(m)    Qpk(kN)  Qsrk(kN)   Quk(kN) ",
        kDash39,
        "        1.00      11126     5786      16912  ",
        kDash39,
        "      桩承载力  端 阻 力  侧 阻 力  计算结果 ",
        "       Ra(kN)   占百分比  占百分比  合规判定 ",
        kDash39,
        "        8456       66%       34%      合规   ",
        kDash39,
        "==================================================",
        "计算时间：2026/12/12 9:05:07",
      },
  });
  const std::vector<std::string> b = block();
  // The size is asserted first, so the loop never indexes past `expected`. Each mismatch is then
  // reported with its own line index.
  ASSERT_EQ(b.size(), expected.size());
  for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i], expected[i]) << "line " << i;
}

// The share column of the rock layer table in 4.2 is read as its heading
// names it: each layer's Qsrik over the total the heading divides by, as the
// block prints that total. The column holds shares of Quk; a heading that
// names Ra, half of Quk, would have its reader double every figure.
TEST_F(Gzzj2SheetsTest, TheLayerShareColumnNamesTheTotalItIsAShareOf) {
  // Index 2 gives three layers. Layer 1 keeps its default values and layers 2 and 3 are typed
  // below.
  choose(f.cbb_yanchengshu, 2);
  struct Layer {
    int layer;
    const char *lr, *weathering, *grade, *frk;
  };
  for (const Layer& l : {Layer{2, "1.5", "微风化", "完整", "30"}, Layer{3, "2", "中风化", "较完整", "40"}}) {
    cell(col::kLr, l.layer, l.lr);
    cell(col::kWeathering, l.layer, l.weathering);
    cell(col::kGrade, l.layer, l.grade);
    cell(col::kFrk, l.layer, l.frk);
  }
  compute();
  const std::vector<std::string> b = block();
  // A total the block prints on the line of its name, before " kN"; 0 for a name it prints none of.
  auto total = [&](const std::string& name) {
    // The labels must match the block byte for byte: the Quk and Qpk lines end in a full-width
    // colon, the Ra and Qsrk lines in an ASCII one.
    const std::map<std::string, std::string> labels = {{"Quk", "  4.5 单桩总极限承载力标准值Quk："},
                                                       {"Ra", "      单桩竖向承载力特征值Ra:"},
                                                       {"Qsrk", "      嵌岩段极限侧阻力标准值Qsrk:"},
                                                       {"Qpk", "  4.4 嵌岩段桩端端阻力标准值Qpk："}};
    // An unknown name leaves `label` at `end()`, so no line matches and 0 is returned. The
    // `ASSERT_GT` below then fails with the name in its message.
    const auto label = labels.find(name);
    for (const std::string& line : b)
      if (label != labels.end() && line.starts_with(label->second) && line.ends_with(" kN"))
        return vk::InputToFloat(line.substr(label->second.size(), line.size() - label->second.size() - 3));
    return 0.0;
  };
  // This heading opens the third sub-table of 4.2, and the names line follows it directly.
  const auto first = std::find(b.begin(), b.end(), "      岩  ∑Qsrik  层侧阻力 侧阻比例 岩石坚硬");
  ASSERT_NE(first, b.end());
  const std::string heading = first[0], names = first[1];
  // The mended line keeps its width.
  EXPECT_EQ(vk::DisplayWidth(names), vk::DisplayWidth(std::string("      层    (kN)   Qsrik(kN) Rsia/Ra 程    度")));
  // `TextUnder` returns the text of `names` that lies beneath "侧阻比例" in the heading, that is, the
  // share column's own label.
  const std::string shareName = vk::test::TextUnder(heading, "侧阻比例", names);
  EXPECT_EQ(shareName, "Qsr/Quk");
  // For "Qsr/Quk" this is "Quk", the total every share must be a fraction of.
  const std::string whole = shareName.substr(shareName.find('/') + 1);
  ASSERT_GT(total(whole), 0) << "the block prints no total named " << whole;
  ASSERT_EQ(first[2], kDash39);
  double sides = 0;
  int rows = 0;
  // The data rows run from the line after the rule under the names up to the next rule.
  for (auto row = first + 3; row != b.end() && *row != kDash39; ++row, ++rows) {
    const double side = vk::InputToFloat(vk::test::TextUnder(names, "Qsrik(kN)", *row));
    const std::string share = vk::test::TextUnder(names, shareName, *row);
    ASSERT_TRUE(share.ends_with("%")) << *row;
    // The 0.01 tolerance matches the two printed decimals. For the default layer, 100 × 5785.77 /
    // 16912.24 gives 34.21.
    EXPECT_NEAR(vk::InputToFloat(share.substr(0, share.size() - 1)), 100 * side / total(whole), 0.01) << *row;
    sides += side;
  }
  // Three layers whose side resistances make up Qsrk.
  EXPECT_EQ(rows, 3);
  // Three rounded layer values and one rounded total can together drift by a few hundredths.
  EXPECT_NEAR(sides, total("Qsrk"), 0.03);
}

TEST_F(Gzzj2SheetsTest, TheTableRowFollowsTheDisplayPrecision) {
  compute();
  // After one pile the table sheet has ten lines. Each later pile adds its own row, and pile n's
  // row sits at index 4 + n.
  ASSERT_EQ(xls().size(), 10u);
  EXPECT_EQ(xls()[0], std::string(58, '=') + " 嵌岩桩计算书 " + std::string(78, '='));
  EXPECT_EQ(xls()[3],
            " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μr(m)     lr(m)   Qsrk(kN)  "
            "占百分比   Qpk(kN)  占百分比   Ra(kN)   合规判定 ");
  EXPECT_EQ(xls()[7], " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算");
  EXPECT_EQ(xls()[9], "计算时间：2026/12/12 9:05:07");
  // `lead` is the part shared by every precision: type, d, c, a, b, Ap, perimeter and lr.
  const std::string lead = "      圆  桩     1000        -         -         -       0.79      3.14      1.00    ";
  struct Case {
    int item;
    const char* results;
  };
  // The first case is the default item 2, read from the pile that `compute()` made. Each later
  // case picks its item, which computes a further pile. At item 3, 5785.77, 11126.47 and 8456.12
  // drop to 5780, 11120 and 8450; item 4 gives 5700, 11100 and 8400.
  const Case cases[] = {
      {2, "   5786      34%      11126      66%       8456     合规   "},
      {0, " 5785.77   34.21%   11126.47   65.79%    8456.12    合规   "},
      {1, "  5785.8    34.2%    11126.5    65.8%     8456.1    合规   "},
      // Tens and hundreds truncate the resistances, never the shares.
      {3, "   5780      34%      11120      66%       8450     合规   "},
      {4, "   5700      34%      11100      66%       8400     合规   "},
  };
  int pile = 1;
  for (const Case& c : cases) {
    if (pile > 1) {
      precision(c.item);  // a precision change computes a new pile
      ASSERT_EQ(f.pileCounter, pile) << c.item;
    }
    // Earlier rows stay as they were printed, so each pile's row keeps the precision it was
    // computed under.
    const std::string row = xls()[4 + static_cast<std::size_t>(pile)];
    EXPECT_EQ(row, "   ZH" + std::to_string(pile) + lead + c.results) << c.item;
    // Every row is 150 display columns wide, whatever its precision.
    EXPECT_EQ(vk::DisplayWidth(row), 150) << c.item;
    ++pile;
  }
  // "十位取整": the summary truncates, the lines of section 4 keep two decimals.
  precision(3);
  // In the summary, Quk 16912.24 becomes 16910 and Ra becomes 8450 at item 3.
  EXPECT_TRUE(has("        1.00      11120     5780      16910  "));
  EXPECT_TRUE(has("        8450       66%       34%      合规   "));
  EXPECT_TRUE(has("  4.5 单桩总极限承载力标准值Quk：    16912.24 kN"));
}

TEST_F(Gzzj2SheetsTest, SectionsNameASquareAsTheRectangleItWasTypedAs) {
  // Index 2 is the square section. Its row prints a = b = 1000, Ap 1.00 and a perimeter of 4.00,
  // with d and c as dashes.
  choose(f.cbb_jmlx, 2);
  compute();
  const std::string row = xls()[5];
  EXPECT_TRUE(row.starts_with("   ZH1      方  桩       -         -       1000      1000      1.00      4.00      1.00    "))
      << row;
  // The input echo calls the section a rectangle, while 4.1 and the summary call it a square.
  EXPECT_TRUE(has("      桩身截面类型:                    矩形桩"));
  EXPECT_TRUE(has("  4.1 桩身截面类型:                      方桩"));
  EXPECT_TRUE(has("      矩形长边尺寸a:                     1000 mm"));
  EXPECT_TRUE(has("      编    号  类    型    a(mm)     b(mm)  "));
  EXPECT_TRUE(has("        ZH1      方  桩     1000      1000   "));
  // An ellipse has c in the table and the summary.
  choose(f.cbb_jmlx, 1);
  compute();
  // The ellipse is the second pile, so its row sits at index 6. Its straight part prints as 500
  // although the test types none.
  EXPECT_TRUE(xls()[6].starts_with("   ZH2      椭圆桩     1000       500        -         -    ")) << xls()[6];
  EXPECT_TRUE(has("      椭圆直段长度c:                      500 mm"));
  EXPECT_TRUE(has("        ZH2      椭圆桩     1000       500   "));
}

TEST_F(Gzzj2SheetsTest, TypedResistancesPrintNoCoefficients) {
  // Index 0 takes typed resistances instead of strength-based coefficients. Index 1 on the layer
  // count gives two layers.
  choose(f.cbb_qiangduzhi, 0);
  choose(f.cbb_yanchengshu, 1);
  cell(col::kLr, 2, "1.5");
  cell(col::kEnd, 2, "9000");
  // The empty side resistance prints as 0.00. Layer 2's Qpk, 9000 kPa × π·0.5² m², is 7068.58 kN.
  // Quk 9707.52 adds layer 1's side, 840 kPa × π × 1.00 m = 2638.94 kN.
  cell(col::kSide, 2, "");
  compute();
  for (const char* line : {
           "      岩石强度取值:  极限侧阻力、端阻力标准值",
           "          岩  嵌岩长度  指定侧阻  指定端阻",
           "          层   lri(m)   qsrk(kPa) qpk(kPa)",
           "           1    1.00      840.00   8000.00",
           "           2    1.50        0.00   9000.00",
           "          Qpk=qpk.Ap             (5.3.3-7)",
           "       1    1.00    25.00       -        -   ",
           "       1      -        -        -        -   ",
           "       2      -        -     9707.52  7068.58",
       })
    EXPECT_TRUE(has(line)) << line;
  // With typed resistances the coefficient formula, the coefficient source line and the
  // groundwater box are all left out.
  for (const char* line : {"          qpk=C1.frk             (5.3.3-8)", "      端阻侧阻系数:              程序自动插值",
                           "      基桩为地下水位以下和采用泥浆"})
    EXPECT_FALSE(has(line)) << line;
  // Layer 2 has no side resistance, so its share is 0.00% and no hardness is printed.
  EXPECT_TRUE(has("       2   2638.94     0.00   0.00%      -   "));
}

TEST_F(Gzzj2SheetsTest, InputTablesByCoefficientMode) {
  struct Case {
    int source, basis;
    std::vector<std::string> lines;
  };
  // Source 0 echoes the typed pair 0.50/0.04, with dashes in place of automatic coefficients.
  // Basis 1 replaces the integrity grade with the index 0.65. Source 3 splits the input table into
  // two narrower tables.
  const Case cases[] = {
      {0,
       0,
       {"      端阻侧阻系数:              人工指定系数", "      岩  嵌岩长度 岩石强度 指定端阻 指定侧阻",
        "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 ", "       1    1.00    25.00     0.50     0.04  ",
        "       1    1.00    25.00       -        -   "}},
      {1,
       1,
       {"      自动插值依据:            岩体完整性指数", "      层   lri(m)  程    度 性 指 数 frk(MPa)",
        "       1    1.00    中风化    0.65    25.00  "}},
      {3,
       0,
       {"      端阻侧阻系数:  自动插值与人工指定取小值", kDash32, "      岩  嵌岩长度  岩石风化  岩体完整",
        "      层   lri(m)   程    度  程    度", "       1    1.00     中风化    较完整 ",
        "      岩  岩石强度  指定端阻  指定侧阻", "      层  frk(MPa)  系数 C1   系数 C2 ",
        "       1   25.00      0.50      0.04  "}},
      {2,
       1,
       {"      层   lri(m)   程    度  性 指 数", "       1    1.00     中风化     0.65  "}},
  };
  for (const Case& c : cases) {
    choose(f.cbb_chezhuxishu, c.source);
    choose(f.cbb_wanzhengchengdu, c.basis);
    compute();
    for (const std::string& line : c.lines) EXPECT_TRUE(has(line)) << c.source << c.basis << " [" << line << "]";
    // The groundwater lines appear for every source except the manual one.
    EXPECT_EQ(has("      基桩为地下水位以下和采用泥浆"), c.source != 0) << c.source;
  }
}

// A typed coefficient left empty is printed as the 0 the calculation used.
TEST_F(Gzzj2SheetsTest, TypedCellsArePrintedAsTheCalculationReadThem) {
  choose(f.cbb_chezhuxishu, 2);
  // The empty C1 prints as "0" and the padded C2 prints as "0.1".
  cell(col::kTypedC1, 1, "");
  cell(col::kTypedC2, 1, " 0.1 ");
  // Ticking the soft-rock box adds the two note lines checked below.
  f.dispatch([&] { f.ckb_ruanzhiyan.setChecked(true); });
  compute();
  EXPECT_TRUE(has("       1   25.00         0       0.1  ")) << doc().size();
  EXPECT_TRUE(has("      软化系数≤0.6的软质岩，施工时无可靠    "));
  EXPECT_TRUE(has("                措施缩短桩端基岩暴露时间     "));
}

// A layer's cells print as the calculation leaves them in the grid: an empty
// depth or coefficient as the "0.00" it was taken as, a typed number as read.
TEST_F(Gzzj2SheetsTest, ALayerPrintsItsCellsAsTheCalculationLeavesThem) {
  choose(f.cbb_chezhuxishu, 0);
  choose(f.cbb_yanchengshu, 1);
  // Layer 2's depth and typed C1 are left empty, and both print as 0.00.
  cell(col::kLr, 2, "");
  cell(col::kFrk, 2, " 30 ");
  cell(col::kTypedC1, 2, "");
  cell(col::kTypedC2, 2, " 0.05 ");
  compute();
  // Grid rows start one below the layer numbers: layer 2 lies in row 1.
  EXPECT_EQ(f.StringGrid_QB2.cell(col::kLr, 1), "0.00");
  EXPECT_TRUE(has("       2    0.00       30     0.00     0.05  "));
  EXPECT_TRUE(has("       2    0.00       30       -        -   "));
  // Layer 2 adds no side (depth 0) and no tip (C1 0). Quk is layer 1's side alone: 0.04 × 25 MPa =
  // 1000 kPa, times π × 1.00 m, gives 3141.59 kN.
  EXPECT_TRUE(has("       2    0.00     0.05    3141.59     0.00"));
}

TEST_F(Gzzj2SheetsTest, SheetsAreSavedUnderTheGuizhouFileNames) {
  compute();
  // The two Save clicks, one after View and one after PageBook, write the text file and the table
  // file.
  click(f.cbt_View);
  click(f.cbt_Save);
  click(f.cbt_PageBook);
  click(f.cbt_Save);
  const auto& text = platform.documents.file("嵌岩桩计算书(依据DBJ52T088-2018)_文本.txt");
  const auto& table = platform.documents.file("嵌岩桩计算书(依据DBJ52T088-2018)_表格.txt");
  EXPECT_EQ(text.lines, doc());
  EXPECT_EQ(table.lines, xls());
  // Lines end with CR LF, all but the last.
  EXPECT_FALSE(text.finalLineEnd);
  EXPECT_FALSE(table.finalLineEnd);
  // Lines are joined with CR LF, so the first two lines appear back to back at the start of the
  // bytes.
  EXPECT_TRUE(table.bytes.starts_with(xls()[0] + "\r\n" + xls()[1] + "\r\n"));
  EXPECT_TRUE(table.bytes.ends_with(xls()[8] + "\r\n计算时间：2026/12/12 9:05:07"));
  // Once both files are written, `saveState` ends at 0.
  EXPECT_EQ(f.saveState, 0);
}

}  // namespace
