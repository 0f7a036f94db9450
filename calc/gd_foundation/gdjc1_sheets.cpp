// The Guangdong foundation code calculator's two sheets: one 150-column table
// row and one pile block whose input tables follow the strength input mode
// and the coefficient source mode.
#include "calc/common/bases/layered_rock_sheet.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/gd_foundation/gdjc1.h"

namespace vk::gd_foundation {

namespace {

namespace col = layered_columns;
using sheet::Field, sheet::LayerNumber, sheet::LayerRows, sheet::Number, sheet::Value, sheet::Word;

// The drilled-pile factor as typed, in a field of 14 that ends at the value column.
constexpr sheet::Columns kFactorColumns{sheet::kValueColumn - 14, sheet::kValueColumn};

}  // namespace

// Pile sheets for the Guangdong calculator. Layer cells, precision, section word and verdict come
// from the PileSheet base over one finished calculation's values.
class TZKW_FRM_GDJC1::Sheet : public PileSheet {
 public:
  Sheet(const Values& v, int pileNumber) : PileSheet(v, pileNumber) {}

  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "3.采用规范及公式".
  std::vector<std::string> formulas() const;
  // "4.承载力计算".
  std::vector<std::string> capacity() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  // The layers as typed, by the strength input and the coefficient source.
  std::vector<std::string> typedLayers() const;
};

// The fields follow the table header's order: section fields with area and perimeter, then socket
// depth, side resistance and its share, tip resistance and its share, Ra and the verdict.
std::string TZKW_FRM_GDJC1::Sheet::tableRow() const {
  // This table's results take a column more than the other sheets', its shares too.
  auto force = [this](double x, int narrowGap) {
    // Each result cell is 8 wide. The narrow gap is 2 for side and tip and 3 for Ra, so each
    // column lines up under its title.
    return precision_.resultCell(precision_.result(x), narrowGap, 8);
  };
  auto share = [this](double x) { return precision_.resultCell(precision_.share(x), 3, 7); };
  std::vector<Field> row = sheet::SectionRowFields(pile_, word_, type_ == SectionType::Rectangular,
                                                   type_ == SectionType::Elliptical, v_.dText, v_.cText, v_.area,
                                                   v_.perimeter);
  // The socket length is formatted to 2 decimals in a right-aligned field of 6, followed by a gap
  // of 3.
  row.insert(row.end(), {{FormatFixed(v_.socketLength, 6, 2), 6, FieldAlign::Right, 3}, force(v_.sideSum, 2),
                         share(v_.sideShare), force(v_.tip, 2), share(v_.tipShare), force(v_.ra, 3),
                         sheet::kCentred8Gap1(verdict_)});
  return sheet::Row(row, 3);
}

std::vector<std::string> TZKW_FRM_GDJC1::Sheet::typedLayers() const {
  // Typed resistances skip every coefficient column. Only the layer depth, qra and qpa are listed.
  if (v_.typedResistances)
    return typedResistanceTable(v_, "          岩  嵌岩层厚  指定侧阻  指定端阻",
                                "          层   hri(m)   qra(kPa)  qpa(kPa)");
  // Typed coefficients list the strength beside the entered C1 and C2, with no integrity column.
  if (manual_)
    return typedCoefficientTable(v_, "      岩  嵌岩层厚 岩石强度 指定端阻 指定侧阻",
                                 "      层   hri(m)  frk(MPa) 系数 C1  系数 C2 ");
  // Reached only when the source is neither manual nor typed resistances. Any source other than
  // Automatic also carries typed C1 and C2, so a second band is added for them.
  const bool both = v_.source != CoefficientSource::Automatic;
  std::vector<sheet::TableBand> bands{
      {{"      岩  嵌岩层厚  岩体完整  岩石强度",
        v_.byIndex ? "      层   hri(m)   性 指 数  frk(MPa)" : "      层   hri(m)   程    度  frk(MPa)"},
       LayerRows(n_, layered_sheet::kNarrowTable, [&](int r) {
         // The index is centred where it is the only coefficient input.
         const Field integrity = !v_.byIndex ? Word(cell(col::kGrade, r), 2)
                                 : both      ? Number(typed(col::kKv, r), 4)
                                             : Word(typed(col::kKv, r), 2);
         return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 4), integrity,
                                   Number(typed(col::kFrk, r), 2)};
       })}};
  // The second band repeats the layer number so each typed C1 and C2 can be matched to its row in
  // the first band.
  if (both)
    bands.push_back({{"      岩  指定端阻  指定侧阻          ", "      层  系数 C1   系数 C2           "},
                     LayerRows(n_, layered_sheet::kNarrowTable, [&](int r) {
                       return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kTypedC1, r), 4),
                                                 Number(typed(col::kTypedC2, r), 12)};
                     })});
  return sheet::LayerTable(layered_sheet::kNarrowTable, bands);
}

std::vector<std::string> TZKW_FRM_GDJC1::Sheet::inputs() const {
  std::vector<std::string> b = BlockOpening(v_, pile_, kStrengthItems);
  // The coefficient source line is printed only when strengths, not resistances, were entered. The
  // item is picked by the source's enum value.
  if (!v_.typedResistances)
    sheet::Add(b, {Value("      端阻侧阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(v_.source)], {},
                         sheet::kRunOn)});
  // The interpolation basis, drilled flag, factor and soft-rock note are printed only when
  // automatic_ is set.
  if (automatic_)
    sheet::Add(b, {Value("      自动插值依据:", kIntegrityBasisItems[v_.byIndex ? 1 : 0], {}, sheet::kRunOn)});
  sheet::Add(b, {"      岩层参数:", typedLayers()});
  if (automatic_) {
    sheet::Add(b, {Value("      基桩为钻冲孔桩：", v_.drilled ? "是" : "否", {}, sheet::kRunOn)});
    // The factor prints as typed, for example "0.70", right-aligned in 14 columns that end at the
    // value column.
    if (v_.drilled) sheet::Add(b, {Value("      钻冲孔桩折减系数:", v_.factorText, {}, kFactorColumns)});
    if (v_.softRock) sheet::Add(b, {layered_sheet::SoftRockNote()});
  }
  return b;
}

std::vector<std::string> TZKW_FRM_GDJC1::Sheet::formulas() const {
  std::vector<std::string> b{
      "3.采用规范及公式",
      "  3.1 采用规范:",
      Spaces(16) + QuotedTitle(kCode),
      Spaces(20) + Bracketed(kCode.number),
      "  3.2 规范公式:",
      "          Ra=Rsa+Rra+Rpa        (10.2.4-1)",
      "          Rsa=μ.∑qsia.li      (10.2.4-2)",
  };
  // Typed resistances cite the clause 10.2.5 formulas with qra and qpa. Strengths cite the clause
  // 10.2.4 formulas with C1, C2 and frk.
  if (v_.typedResistances)
    sheet::Add(b, {"          Rra=μp.hr.qra        (10.2.5-1)", "          Rpa=qpa.Ap            (10.2.5-2)"});
  else
    sheet::Add(b, {"          Rra=μp.C2.frs.hr     (10.2.4-3)", "          Rpa=C1.frp.Ap         (10.2.4-4)"});
  return b;
}

std::vector<std::string> TZKW_FRM_GDJC1::Sheet::capacity() const {
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", shown_, sheet::kRunOn),
      sheet::SectionSize(type_, v_.dText, v_.cText),
      sheet::Area("      桩身截面面积Ap:", v_.area),
      sheet::Perimeter("      桩身截面周长μ:", v_.perimeter),
      "  4.2 岩层阻力计算",
      sheet::LayerTable(sheet::kBlockTable, "      岩  嵌岩层厚 岩石强度 插值端阻 插值侧阻",
                        "      层   hri(m)  frk(MPa) 系数 C1  系数 C2 ", n_,
                        [&](int r) {
                          std::vector<Field> fields{LayerNumber(cell(col::kLayer, r)), Number(cell(col::kLr, r), 3),
                                                    Number(cell(col::kFrk, r), 3)};
                          // Interpolated C1 and C2 are read from the result cells when automatic_
                          // is set. Otherwise both columns show "-".
                          if (automatic_)
                            fields.insert(fields.end(), {Number(ShownNumber(v_, col::kAutoC1, r), 3),
                                                         Number(ShownNumber(v_, col::kAutoC2, r), 2)});
                          else
                            fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                          return fields;
                        }),
      // This sheet opens the resistances with a rule of their own under the
      // coefficients' closing rule.
      sheet::LayerTable(sheet::kBlockTable,
                        {resistanceBand(v_, "      层  系数 C1  系数 C2   Ra(kN)   Rpa(kN)"),
                         sideBand(v_, "      岩   ∑Rria  层侧阻力 侧阻比例 岩石坚硬",
                                  "      层    (kN)   Rria(kN)  Rria/Ra 程    度", 8)}),
      Value("  4.3 桩侧土总摩阻力特征值Rsa(不考虑):", "0.00", "kN"),
      sheet::Force("  4.4 持力岩层总端阻力特征值Rpa：", v_.tip),
      sheet::Force("      桩侧岩层总摩阻力特征值Rra:", v_.sideSum),
      sheet::Force("  4.5 单桩竖向承载力特征值Ra:", v_.ra),
      sheet::ShareOrDash("      持力岩层总端阻力占百分比:", v_.tipShare, 10),
      sheet::ShareOrDash("      桩侧岩层总摩阻力占百分比:", v_.sideShare, 10),
      Value("  4.6 计算结果合规性判定:", verdict_, {}, sheet::kRunOn),
  });
  return b;
}

// The summary has two bands and repeats Ra: once as the total socket resistance beside depth, tip
// and side, and once as the capacity beside the shares and the verdict.
std::vector<std::string> TZKW_FRM_GDJC1::Sheet::summary() const {
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      summarySectionBand(v_, pile_, word_),
      {"      嵌岩深度  端 阻 力  侧 阻 力  嵌岩总阻 ", "        hr(m)    Rpa(kN)   Rra(kN)   力(kN)  ",
       sheet::SummaryRow({FormatFixed(v_.socketLength, 6, 2), precision_.result(v_.tip),
                          precision_.result(v_.sideSum), precision_.result(v_.ra)})},
      {"      桩承载力  端 阻 力  侧 阻 力  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
       sheet::SummaryRow({precision_.result(v_.ra), precision_.share(v_.tipShare), precision_.share(v_.sideShare),
                          verdict_})},
  })});
  return b;
}

PileLines TZKW_FRM_GDJC1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const Sheet s(v, pileNumber);
  PileLines out{s.tableRow(), {}};
  // blockRule comes from the caller and closes the block after the summary.
  sheet::Add(out.block, {s.inputs(), s.formulas(), s.capacity(), s.summary(), blockRule});
  return out;
}

}  // namespace vk::gd_foundation
