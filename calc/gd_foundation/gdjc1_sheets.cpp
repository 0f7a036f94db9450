// The Guangdong foundation code calculator's two sheets: one 150-column table
// row and one pile block whose input tables follow the strength input mode
// and the coefficient source mode.
#include <cmath>

#include "calc/common/bases/layered_rock_sheet.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/gd_foundation/gdjc1.h"

namespace vk::gd_foundation {

namespace {

namespace col = layered_columns;
using layered_sheet::LayerNumber, layered_sheet::LayerRows, layered_sheet::Number, layered_sheet::Word;
using sheet::Field, sheet::Value;
constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;

// The drilled-pile factor as typed, in a field of 14 that ends at the value column.
constexpr sheet::Columns kFactorColumns{sheet::kValueColumn - 14, sheet::kValueColumn};

}  // namespace

PileLines TZKW_FRM_GDJC1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const int item = v.precision;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  // The section as typed (a square typed as a rectangle), and as the results name it.
  const SectionType type = v.section.type;
  const SectionType shown = ShownType(v.section);
  const std::string word = SectionWord(shown);
  const std::string verdict = v.judgement.text();
  const int n = static_cast<int>(v.layers.size());
  const bool manual = !v.typedResistances && v.source == CoefficientSource::Typed;
  const bool automatic = !v.typedResistances && !manual;

  // Results by the display precision; a share without a capacity is "-".
  auto result = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto percent = [item](double x) {
    return std::isfinite(x) ? FormatFixed(x, 10, sheet::ShareDecimals(item)) + "%" : std::string("-");
  };
  auto cell = [&v](int c, int r) { return ShownCell(v, c, r); };
  auto typed = [&v](int c, int r) { return TypedCell(v.layers[static_cast<std::size_t>(r)], c); };

  PileLines out;

  // The table row.
  auto force = [&](double x, int narrowGap) { return sheet::ResultField(result(x), item, narrowGap, 8); };
  auto share = [&](double x) { return sheet::ResultField(percent(x), item, 3, 7); };
  std::vector<Field> row = sheet::SectionRowFields(pile, word, type == SectionType::Rectangular,
                                                   type == SectionType::Elliptical, v.dText, v.cText, v.area,
                                                   v.perimeter);
  row.insert(row.end(), {{FormatFixed(v.socketLength, 6, 2), 6, kRight, 3},
                         force(v.sideSum, 2),
                         share(v.sideShare),
                         force(v.tip, 2),
                         share(v.tipShare),
                         force(v.ra, 3),
                         {verdict, 8, kCentre, 1}});
  out.tableRow = sheet::Row(row, 3);

  // The layers as typed, by the strength input and the coefficient source.
  const std::string sourceLine =
      Value("      端阻侧阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(v.source)], {}, sheet::kRunOn);
  auto typedLayers = [&]() -> std::vector<std::string> {
    if (v.typedResistances)
      return typedResistanceTable(v, "          岩  嵌岩层厚  指定侧阻  指定端阻",
                                  "          层   hri(m)   qra(kPa)  qpa(kPa)");
    if (manual)
      return typedCoefficientTable(v, "      岩  嵌岩层厚 岩石强度 指定端阻 指定侧阻",
                                   "      层   hri(m)  frk(MPa) 系数 C1  系数 C2 ");
    const bool both = v.source != CoefficientSource::Automatic;
    std::vector<sheet::TableBand> bands{
        {{"      岩  嵌岩层厚  岩体完整  岩石强度",
          v.byIndex ? "      层   hri(m)   性 指 数  frk(MPa)" : "      层   hri(m)   程    度  frk(MPa)"},
         LayerRows(n, layered_sheet::kNarrowTable, [&](int r) {
           // The index is centred where it is the only coefficient input.
           const Field integrity = !v.byIndex ? Word(cell(col::kGrade, r), 2)
                                   : both     ? Number(typed(col::kKv, r), 4)
                                              : Word(typed(col::kKv, r), 2);
           return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 4), integrity,
                                     Number(typed(col::kFrk, r), 2)};
         })}};
    if (both)
      bands.push_back({{"      岩  指定端阻  指定侧阻          ", "      层  系数 C1   系数 C2           "},
                       LayerRows(n, layered_sheet::kNarrowTable, [&](int r) {
                         return std::vector<Field>{LayerNumber(cell(col::kLayer, r)),
                                                   Number(typed(col::kTypedC1, r), 4),
                                                   Number(typed(col::kTypedC2, r), 12)};
                       })});
    return sheet::LayerTable(layered_sheet::kNarrowTable, bands);
  };

  std::vector<std::string>& b = out.block;
  b = BlockOpening(v, pile, kStrengthItems);
  if (!v.typedResistances) sheet::Add(b, {sourceLine});
  if (automatic)
    sheet::Add(b, {Value("      自动插值依据:", kIntegrityBasisItems[v.byIndex ? 1 : 0], {}, sheet::kRunOn)});
  sheet::Add(b, {"      岩层参数:", typedLayers()});
  if (automatic) {
    sheet::Add(b, {Value("      基桩为钻冲孔桩：", v.drilled ? "是" : "否", {}, sheet::kRunOn)});
    if (v.drilled) sheet::Add(b, {Value("      钻冲孔桩折减系数:", v.factorText, {}, kFactorColumns)});
    if (v.softRock) sheet::Add(b, {layered_sheet::SoftRockNote()});
  }

  sheet::Add(b, {
      "3.采用规范及公式",
      "  3.1 采用规范:",
      "                《建筑地基基础设计规范》",
      "                    (DBJ 15-31-2016)",
      "  3.2 规范公式:",
      "          Ra=Rsa+Rra+Rpa        (10.2.4-1)",
      "          Rsa=μ.∑qsia.li      (10.2.4-2)",
  });
  if (v.typedResistances)
    sheet::Add(b, {"          Rra=μp.hr.qra        (10.2.5-1)", "          Rpa=qpa.Ap            (10.2.5-2)"});
  else
    sheet::Add(b, {"          Rra=μp.C2.frs.hr     (10.2.4-3)", "          Rpa=C1.frp.Ap         (10.2.4-4)"});

  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", shown, sheet::kRunOn),
      sheet::SectionSize(type, v.dText, v.cText),
      Value("      桩身截面面积Ap:", FormatFixed(v.area / 1000000, 6, 2), "m^2"),
      Value("      桩身截面周长μ:", FormatFixed(v.perimeter / 1000, 6, 2), "m"),
      "  4.2 岩层阻力计算",
      sheet::LayerTable(sheet::kBlockTable,
                        {{{"      岩  嵌岩层厚 岩石强度 插值端阻 插值侧阻", "      层   hri(m)  frk(MPa) 系数 C1  系数 C2 "},
                          LayerRows(n, sheet::kBlockTable, [&](int r) {
                            std::vector<Field> fields{LayerNumber(cell(col::kLayer, r)), Number(cell(col::kLr, r), 3),
                                                      Number(cell(col::kFrk, r), 3)};
                            if (automatic)
                              fields.insert(fields.end(), {Number(ShownNumber(v, col::kAutoC1, r), 3),
                                                           Number(ShownNumber(v, col::kAutoC2, r), 2)});
                            else
                              fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                            return fields;
                          })}}),
      // This sheet opens the resistances with a rule of their own under the
      // coefficients' closing rule.
      sheet::LayerTable(sheet::kBlockTable,
                        {resistanceBand(v, "      层  系数 C1  系数 C2   Ra(kN)   Rpa(kN)"),
                         sideBand(v, "      岩   ∑Rria  层侧阻力 侧阻比例 岩石坚硬",
                                  "      层    (kN)   Rria(kN)  Rria/Ra 程    度", 8)}),
      Value("  4.3 桩侧土总摩阻力特征值Rsa(不考虑):", "0.00", "kN"),
      Value("  4.4 持力岩层总端阻力特征值Rpa：", FormatFixed(v.tip, 10, 2), "kN"),
      Value("      桩侧岩层总摩阻力特征值Rra:", FormatFixed(v.sideSum, 10, 2), "kN"),
      Value("  4.5 单桩竖向承载力特征值Ra:", FormatFixed(v.ra, 10, 2), "kN"),
      layered_sheet::ShareOrDash("      持力岩层总端阻力占百分比:", v.tipShare),
      layered_sheet::ShareOrDash("      桩侧岩层总摩阻力占百分比:", v.sideShare),
      Value("  4.6 计算结果合规性判定:", verdict, {}, sheet::kRunOn),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          summarySectionBand(v, pile, word),
          {"      嵌岩深度  端 阻 力  侧 阻 力  嵌岩总阻 ", "        hr(m)    Rpa(kN)   Rra(kN)   力(kN)  ",
           sheet::SummaryRow({FormatFixed(v.socketLength, 6, 2), result(v.tip), result(v.sideSum), result(v.ra)})},
          {"      桩承载力  端 阻 力  侧 阻 力  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
           sheet::SummaryRow({result(v.ra), percent(v.tipShare), percent(v.sideShare), verdict})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk::gd_foundation
