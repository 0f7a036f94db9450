// The Guizhou socket sheets on plain values: the 180-column table row, the
// pile block line by line, and the lines that depend on the section, the
// depth form and the integrity form.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/gz_pile/socket_sheets.h"
#include "tests/support/default_pile_sheet.h"

namespace {

using vk::gz_pile::GzIntegrity;
using vk::gz_pile::GzSocketPile;
using vk::gz_pile::GzSocketSheet;
using vk::Section;
using vk::SectionType;

// A computed pile with the texts a user typed.
GzSocketPile Pile(Section s, double hr, std::string hrText, double frk, std::string integrityText, int process = 1,
                  int grade = 1) {
  // Fills a pile the way the calculator would from the typed texts. The flags and parsed values
  // come from hrText and integrityText, then geometry and result are computed from them, so the
  // sheet under test prints numbers that agree with its own inputs.
  GzSocketPile p;
  p.section = s;
  p.hr = hr;
  p.hrText = std::move(hrText);
  // Any 'd' or 'b' in the depth text marks it as a multiple of the section size. "1.0d" and "1.5b"
  // set multiple, while "2500" and "3000" leave it false and print in millimetres.
  p.multiple = p.hrText.find_first_of("db") != std::string::npos;
  p.frk = frk;
  p.integrityText = std::move(integrityText);
  const std::string grades[] = {"完整", "较完整", "较破碎"};
  // A text that is none of the three grade words leaves g at the end iterator and is read as an
  // integrity index. "0.45" gives integrityByIndex true, kv 0.45 and FracturedByIndex; "较完整" gives
  // kv 0 and the enum value at position 1.
  const auto* g = std::find(std::begin(grades), std::end(grades), p.integrityText);
  p.integrityByIndex = g == std::end(grades);
  p.kv = p.integrityByIndex ? vk::StrToFloat(p.integrityText) : 0;
  p.integrity = p.integrityByIndex ? GzIntegrity::FracturedByIndex : static_cast<GzIntegrity>(g - std::begin(grades));
  p.hardness = vk::RockHardnessClass(frk);
  p.processIndex = process;
  p.gradeIndex = grade;
  // Geometry is computed before the resistance because SocketResistanceGZ reads it. The depth
  // ratio of 1.00 printed for the default pile is hr 1000 over an equivalent diameter of 1000.
  p.geometry = vk::gz_pile::SocketGeometryGZ(s, hr);
  p.result = vk::gz_pile::SocketResistanceGZ(p.geometry, frk, p.integrity, p.kv, process, grade);
  p.dText = vk::FormatGeneral(s.d);
  p.cText = vk::FormatGeneral(s.c);
  p.number = 1;
  // Every pile starts at kUnits and number 1, which the expected texts assume. Tests that need
  // another rounding or a long number overwrite these after the call.
  p.precision = vk::kUnits;
  return p;
}

// Circular section, d 1000, depth of one diameter, frk 25, the second grade word, and process and
// grade index 1 from the defaults.
GzSocketPile DefaultPile() { return Pile({SectionType::Circular, 1000, 0}, 1000, "1.0d", 25, "较完整"); }

// The whole row is compared as one string, so any change to a column's width or padding shows
// here. Its numbers follow the block: Ra 7723 is Quk 15446 over K 2.00, and Rc 6739 is 0.60 ×
// 0.785 m² × 14.30 MPa.
TEST(GzSocketSheetTest, DefaultTableRowByteForByte) {
  const GzSocketPile p = DefaultPile();
  EXPECT_EQ(GzSocketSheet(p).tableRow(),
            "   ZH1      圆  桩     1000        -         -         -       1000      1.0d     25.00     较完整   "
            "泥浆护壁    1.00     0.7867     15446      7723      C30      0.60       6739  ");
}

TEST(GzSocketSheetTest, HeaderAndRowsAre180ColumnsAtEveryPrecision) {
  // The second heading line is two columns short, as the sheets have always printed it.
  const auto& header = GzSocketSheet::TableHeader();
  for (const int i : {0, 1, 2, 4}) EXPECT_EQ(vk::DisplayWidth(header[static_cast<std::size_t>(i)]), 180) << i;
  EXPECT_EQ(vk::DisplayWidth(header[3]), 178);
  // One pile per section type, with millimetre and multiple depths, a grade word and an index for
  // integrity, and differing process and grade indices, so each varying column is measured.
  const GzSocketPile piles[] = {
      DefaultPile(),
      Pile({SectionType::Elliptical, 1000, 500}, 3000, "3000", 40, "完整", 2, 7),
      Pile({SectionType::Rectangular, 1200, 1000}, 1000, "1.0b", 25, "0.45", 0, 3),
      Pile({SectionType::Rectangular, 1000, 1000}, 1500, "1.5b", 10, "较破碎", 3, 0),
  };
  // p is a copy, so setting precision leaves the array as built; each pile is checked at all five
  // precisions, 0 to 4.
  for (GzSocketPile p : piles) {
    for (int precision = 0; precision <= 4; ++precision) {
      p.precision = precision;
      EXPECT_EQ(vk::DisplayWidth(GzSocketSheet(p).tableRow()), 180) << GzSocketSheet(p).tableRow();
    }
  }
}

TEST(GzSocketSheetTest, ResultsWidenWithDecimals) {
  GzSocketPile p = DefaultPile();
  // At two decimals only the resistance columns widen. ζr keeps its four decimals and the row
  // keeps its 180 columns.
  p.precision = vk::kTwoDecimals;
  const std::string row = GzSocketSheet(p).tableRow();
  EXPECT_NE(row.find("0.7867   15446.16   7723.08     C30      0.60     6738.72 "), std::string::npos) << row;
  // Hundreds round 15446 to 15400, 7723 to 7700 and 6739 to 6700.
  p.precision = vk::kHundreds;
  EXPECT_NE(GzSocketSheet(p).tableRow().find("0.7867     15400      7700      C30      0.60       6700  "),
            std::string::npos);
}

TEST(GzSocketSheetTest, DefaultPileBlock) {
  const std::vector<std::string> expected = vk::test::Lines({
      vk::test::kDefaultPileHead,
      {
        "      岩石完整程度：                   较完整",
        "  2.3 基桩成桩工艺:              泥浆护壁成桩",
        "  3.1 采用规范:",
        "        《贵州省建筑桩基设计与施工技术规程》",
        "                 (DBJ 52/T088-2018)",
        "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
        "                 Quk=Qsk+Qrk        (5.3.3-1)",
        "                 Qsk=μ∑qsik.li    (5.3.3-2)",
        "                 Qrk=ζr.frk.Ap     (5.3.3-3)",
        "                  Q≤ψc.Ap.fc        (5.7.1)",
        "4.承载力计算",
        "  4.1 桩身直径d:                         1000 mm",
        "      桩身截面面积Ap:                    0.79 m^2",
        "      桩身截面周长μ:                    3.14 m",
        "  4.2 岩石坚硬程度:                    较软岩",
        "  4.3 嵌岩深径比hr/deq:                  1.00",
        "      嵌岩段侧阻和端阻综合系数ζr:     0.7867",
        "      嵌岩段总极限阻力标准值Qrk:     15446.16 kN",
        "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
        "  4.5 桩竖向极限承载力标准值Quk:     15446.16 kN",
        "      安全系数K:                         2.00",
        "      单桩竖向承载力特征值Ra:         7723.08 kN",
        "  4.6 基桩成桩工艺:              泥浆护壁成桩",
        "      基桩成桩工艺系数ψc:               0.60",
        "      桩身混凝土强度设计值fc:           14.30 MPa",
        "      桩身正截面受压承载力设计值Rc:   6738.72 kN",
        "5.基桩主要数据汇总",
        "      ---------------------------------------",
        "      基    桩  桩身截面  桩身直径  椭圆直段 ",
        "      编    号  类    型    d(mm)     c(mm)  ",
        "      ---------------------------------------",
        "        ZH1      圆  桩     1000        -    ",
        "      ---------------------------------------",
        "      等效直径  嵌岩深度  岩石强度  完整程度 ",
        "       deq(mm)   hr(mm)   frk(MPa)  (或指数) ",
        "      ---------------------------------------",
        "        1000      1.0d      25.00    较完整  ",
        "      ---------------------------------------",
        "      综合系数  桩承载力  桩混凝土  桩身强度 ",
        "        ζr      Ra(kN)   强度等级   Rc(kN)  ",
        "      ---------------------------------------",
        "       0.7867     7723       C30      6739   ",
        "      ---------------------------------------",
        "==================================================",
      },
  });
  // Sizes are asserted first so the loop cannot index past either vector. A mismatch reports a
  // 1-based line number.
  const std::vector<std::string> block = GzSocketSheet(DefaultPile()).block();
  ASSERT_EQ(block.size(), expected.size());
  for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(block[i], expected[i]) << "line " << i + 1;
}

TEST(GzSocketSheetTest, LinesThatFollowTheInputs) {
  // Millimetres carry their unit, a multiple does not; both show the text as typed.
  const auto mm = GzSocketSheet(Pile({SectionType::Circular, 1000, 0}, 2500, "2500", 25, "较完整")).blockInputs();
  // The typed depth is padded to 10 columns, and only the millimetre form gets " mm".
  EXPECT_EQ(mm[6], "      桩身嵌岩深度hr:              " + vk::PadLeft("2500", 10) + " mm");
  const auto multiple = GzSocketSheet(Pile({SectionType::Circular, 1000, 0}, 2500, "2.5d", 25, "较完整")).blockInputs();
  EXPECT_EQ(multiple[6], "      桩身嵌岩深度hr:              " + vk::PadLeft("2.5d", 10));

  // An index prints as a number in the block and as typed, centred, in the table.
  const GzSocketPile indexed = Pile({SectionType::Circular, 1200, 0}, 2400, "2.0d", 10, "0.45", 0, 3);
  const auto lines = GzSocketSheet(indexed).blockInputs();
  // The index prints as typed after 17 spaces. In the table the same text follows frk 10.00 and
  // comes before the word for process index 0.
  EXPECT_EQ(lines[10], "      岩石完整性指数:   " + vk::Spaces(17) + "0.45");
  EXPECT_NE(GzSocketSheet(indexed).tableRow().find("    10.00      0.45    干 作 业"), std::string::npos);

  // A square is "方  桩" in the tables but still "矩形桩" in the block's section line.
  const GzSocketPile square = Pile({SectionType::Rectangular, 1000, 1000}, 1500, "1.5b", 10, "完整");
  const GzSocketSheet sq(square);
  EXPECT_EQ(sq.blockInputs()[4], "      桩身截面类型:                    矩形桩");
  EXPECT_EQ(sq.blockInputs()[5], "      矩形长边尺寸a:                     1000 mm");
  EXPECT_EQ(sq.blockInputs()[6], "      矩形短边尺寸b:                     1000 mm");
  // In the table a rectangle leaves the d and c columns as "-" and fills the a and b columns.
  EXPECT_EQ(sq.tableSection(), "   ZH1      方  桩       -         -       1000      1000    ");
  EXPECT_EQ(sq.summarySection()[2], "      基    桩  桩身截面  矩形长边  矩形短边 ");
  EXPECT_EQ(sq.summarySection()[5], "        ZH1      方  桩     1000      1000   ");
  // An equal-area circle: 1000 × 1000 mm² gives deq = √(4·10⁶/π) ≈ 1128. For the ellipse below,
  // π·1000²/4 + 1000·500 mm² gives 1279.
  EXPECT_EQ(sq.blockDiameter(), "  4.1 按面积相等折算等效直径deq:         1128 mm");

  const GzSocketSheet ellipse(Pile({SectionType::Elliptical, 1000, 500}, 3000, "3000", 40, "完整", 2, 7));
  EXPECT_EQ(ellipse.tableSection(), "   ZH1      椭圆桩     1000       500        -         -     ");
  EXPECT_EQ(ellipse.blockInputs()[6], "      椭圆直段长度c:                      500 mm");
  EXPECT_EQ(ellipse.blockDiameter(), "  4.1 按面积相等折算等效直径deq:         1279 mm");
}

TEST(GzSocketSheetTest, LongPileNumbersAreNotCut) {
  GzSocketPile p = DefaultPile();
  p.number = 12345;
  const GzSocketSheet sheet(p);
  // A five-digit number is printed whole, so the row grows to 181 columns and the summary line to
  // 46 instead of being cut to fit.
  EXPECT_EQ(sheet.tableRow().substr(0, 12), "   ZH12345  ");
  EXPECT_EQ(vk::DisplayWidth(sheet.tableRow()), 181);
  EXPECT_EQ(vk::DisplayWidth(sheet.summarySection()[5]), 46);
}

}  // namespace
