// The Guizhou layered rock calculator's two sheets: one 150-column table row
// and one pile block whose input tables follow the strength input mode and
// the coefficient source mode.
#include "calc/common/bases/layered_rock_sheet.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/gz_pile/gzzj2.h"

namespace vk::gz_pile {

namespace {

namespace col = layered_columns;
using sheet::Field, sheet::LayerNumber, sheet::LayerRows, sheet::Number, sheet::Value, sheet::Word;

}  // namespace

// Builds one pile's table row and block text from a finished calculation's Values, using the state
// held by PileSheet.
class TZKW_FRM_GZZJ2::Sheet : public PileSheet {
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

// The section fields come first; then follow socket length, side sum with its share, tip with its
// share, Ra and the verdict, in the order of the table header.
std::string TZKW_FRM_GZZJ2::Sheet::tableRow() const {
  // The two flags tell the shared helper which section-specific size columns to fill for this
  // pile.
  std::vector<Field> row = sheet::SectionRowFields(pile_, word_, type_ == SectionType::Rectangular,
                                                   type_ == SectionType::Elliptical, v_.dText, v_.cText, v_.area,
                                                   v_.perimeter);
  row.insert(row.end(), {sheet::kRight6Gap4(FormatFixed(v_.socketLength, 6, 2)), precision_.resultCell(v_.sideSum),
                         precision_.shareCell(v_.sideShare), precision_.resultCell(v_.tip),
                         precision_.shareCell(v_.tipShare), precision_.resultCell(v_.ra),
                         sheet::kCentred8Gap1(verdict_)});
  return sheet::Row(row, 3);
}

// Picks one layer table by mode: typed resistances, then manual coefficients, then automatic
// interpolation, and otherwise a two-band table that shows the interpolation inputs beside the
// typed C1 and C2.
std::vector<std::string> TZKW_FRM_GZZJ2::Sheet::typedLayers() const {
  if (v_.typedResistances)
    return typedResistanceTable(v_, "          岩  嵌岩长度  指定侧阻  指定端阻",
                                "          层   lri(m)   qsrk(kPa) qpk(kPa)");
  if (manual_)
    return typedCoefficientTable(v_, "      岩  嵌岩长度 岩石强度 指定端阻 指定侧阻",
                                 "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 ");
  // byIndex switches both the fourth column and its second header line between the index kv and
  // the integrity word, so the header and the rows stay matched.
  const bool byIndex = v_.byIndex;
  if (v_.source == CoefficientSource::Automatic)
    return sheet::LayerTable(
        sheet::kBlockTable, "      岩  嵌岩长度 岩石风化 岩体完整 岩石强度",
        byIndex ? "      层   lri(m)  程    度 性 指 数 frk(MPa)" : "      层   lri(m)  程    度 程    度 frk(MPa)", n_,
        [&](int r) {
          return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 3),
                                    Word(cell(col::kWeathering, r), 1),
                                    byIndex ? Number(typed(col::kKv, r), 3) : Word(cell(col::kGrade, r), 1),
                                    Number(typed(col::kFrk, r), 2)};
        });
  // The narrow layout splits each layer over two bands: length, weathering and integrity first,
  // then frk with the typed C1 and C2.
  return sheet::LayerTable(
      layered_sheet::kNarrowTable,
      {{{"      岩  嵌岩长度  岩石风化  岩体完整",
         byIndex ? "      层   lri(m)   程    度  性 指 数" : "      层   lri(m)   程    度  程    度"},
        LayerRows(n_, layered_sheet::kNarrowTable,
                  [&](int r) {
                    return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 4),
                                              Word(cell(col::kWeathering, r), 2),
                                              byIndex ? Number(typed(col::kKv, r), 2) : Word(cell(col::kGrade, r), 0)};
                  })},
       {{"      岩  岩石强度  指定端阻  指定侧阻", "      层  frk(MPa)  系数 C1   系数 C2 "},
        LayerRows(n_, layered_sheet::kNarrowTable, [&](int r) {
          return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kFrk, r), 4),
                                    Number(typed(col::kTypedC1, r), 4), Number(typed(col::kTypedC2, r), 2)};
        })}});
}

// The coefficient-source line appears only for strength-based input; the basis line, the
// drilled-pile answer and the soft-rock note appear only in automatic mode.
std::vector<std::string> TZKW_FRM_GZZJ2::Sheet::inputs() const {
  std::vector<std::string> b = BlockOpening(v_, pile_, kStrengthItems);
  if (!v_.typedResistances)
    sheet::Add(b, {Value("      端阻侧阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(v_.source)], {},
                         sheet::kRunOn)});
  if (automatic_)
    sheet::Add(b, {Value("      自动插值依据:", kIntegrityBasisItems[v_.byIndex ? 1 : 0], {}, sheet::kRunOn)});
  sheet::Add(b, {"      岩层参数:", typedLayers()});
  if (automatic_) {
    sheet::Add(b, {"      基桩为地下水位以下和采用泥浆",
                   Value("      护壁钻、冲孔桩：", v_.drilled ? "是" : "否", {}, sheet::kRunOn)});
    if (v_.softRock) sheet::Add(b, {layered_sheet::SoftRockNote()});
  }
  return b;
}

// Formulas 5.3.3-8 and 5.3.3-9 are listed only when resistances come from the rock strength.
std::vector<std::string> TZKW_FRM_GZZJ2::Sheet::formulas() const {
  std::vector<std::string> b{
      "3.采用规范及公式",
      "  3.1 采用规范:",
      Spaces(8) + QuotedTitle(kCode),
      Spaces(17) + Bracketed(kCode.number),
      "  3.2 规范公式:",
      "          Quk=Qsk+Qsrk+Qpk       (5.3.3-4)",
      "          Qsk=μs.∑qsik.li      (5.3.3-5)",
      "         Qsrk=μr.∑qsrk.lr      (5.3.3-6)",
      "          Qpk=qpk.Ap             (5.3.3-7)",
  };
  if (!v_.typedResistances)
    sheet::Add(b, {"          qpk=C1.frk             (5.3.3-8)", "         qsrk=C2.frk             (5.3.3-9)"});
  return b;
}

// Builds the layer resistance bands, then the totals. Qsk is printed as zero, and the safety
// factor is printed as the fixed text "2.00", which must change together with safetyFactor in
// Setup.
std::vector<std::string> TZKW_FRM_GZZJ2::Sheet::capacity() const {
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", shown_, sheet::kRunOn),
      sheet::SectionSize(type_, v_.dText, v_.cText),
      sheet::Area("      桩身截面面积Ap:", v_.area),
      sheet::Perimeter("      桩身截面周长μ:", v_.perimeter),
      "  4.2 岩层阻力计算",
      sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩长度 岩石强度 插值端阻 插值侧阻", "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 "},
            LayerRows(n_, sheet::kBlockTable,
                      [&](int r) {
                        std::vector<Field> fields{
                            LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 3),
                            Number(v_.typedResistances ? cell(col::kFrk, r) : typed(col::kFrk, r), 3)};
                        // Outside automatic mode, dashes stand in for the interpolated
                        // coefficients, so every row keeps the five fields that its header names.
                        if (automatic_)
                          fields.insert(fields.end(), {Number(ShownNumber(v_, col::kAutoC1, r), 3),
                                                       Number(ShownNumber(v_, col::kAutoC2, r), 2)});
                        else
                          fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                        return fields;
                      })},
           resistanceBand(v_, "      层  系数 C1  系数 C2   Quk(kN)  Qpk(kN)"),
           sideBand(v_, "      岩  ∑Qsrik  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qsrik(kN) Qsr/Quk 程    度",
                    9)}),
      Value("  4.3 桩侧土极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      sheet::Force("  4.4 嵌岩段桩端端阻力标准值Qpk：", v_.tip),
      sheet::Force("      嵌岩段极限侧阻力标准值Qsrk:", v_.sideSum),
      sheet::Force("  4.5 单桩总极限承载力标准值Quk：", v_.capacity),
      Value("      安全系数K:", "2.00"),
      sheet::Force("      单桩竖向承载力特征值Ra:", v_.ra),
      sheet::ShareOrDash("      嵌岩段桩端端阻力占百分比:", v_.tipShare, 10),
      sheet::ShareOrDash("      嵌岩段桩侧摩阻力占百分比:", v_.sideShare, 10),
  });
  return b;
}

// Three summary bands follow: the section, then socket length with the resistances, then Ra with
// the two shares and the verdict.
std::vector<std::string> TZKW_FRM_GZZJ2::Sheet::summary() const {
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      summarySectionBand(v_, pile_, word_),
      {"      嵌岩深度  端 阻 力  侧 阻 力  总 阻 力 ", "        lr(m)    Qpk(kN)  Qsrk(kN)   Quk(kN) ",
       sheet::SummaryRow({FormatFixed(v_.socketLength, 6, 2), precision_.result(v_.tip),
                          precision_.result(v_.sideSum), precision_.result(v_.capacity)})},
      {"      桩承载力  端 阻 力  侧 阻 力  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
       sheet::SummaryRow({precision_.result(v_.ra), precision_.share(v_.tipShare), precision_.share(v_.sideShare),
                          verdict_})},
  })});
  return b;
}

// Static so that Setup can hold it as a function pointer. The block joins inputs, formulas,
// capacity and summary in sheet order and ends with blockRule.
PileLines TZKW_FRM_GZZJ2::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const Sheet s(v, pileNumber);
  PileLines out{s.tableRow(), {}};
  sheet::Add(out.block, {s.inputs(), s.formulas(), s.capacity(), s.summary(), blockRule});
  return out;
}

}  // namespace vk::gz_pile
