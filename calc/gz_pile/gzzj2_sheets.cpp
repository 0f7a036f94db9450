// The Guizhou layered rock calculator's two sheets: one 150-column table row
// and one pile block whose input tables follow the strength input mode and
// the coefficient source mode.
#include <cmath>

#include "calc/common/bases/layered_rock_sheet.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/gz_pile/gzzj2.h"

namespace vk::gz_pile {

namespace {

namespace col = layered_columns;
using layered_sheet::LayerNumber, layered_sheet::LayerRows, layered_sheet::Number, layered_sheet::Word;
using sheet::Field, sheet::Value;
constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;

}  // namespace

PileLines TZKW_FRM_GZZJ2::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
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

  // Results by the display precision; a share with its sign, "-" without a capacity.
  auto result = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto percent = [item](double x) {
    return std::isfinite(x) ? FormatFixed(x, 10, sheet::ShareDecimals(item)) + "%" : std::string("-");
  };
  auto cell = [&v](int c, int r) { return ShownCell(v, c, r); };
  // A typed number as the calculation read it.
  auto typed = [&v](int c, int r) { return TypedCell(v.layers[static_cast<std::size_t>(r)], c); };

  PileLines out;

  // The table row.
  auto force = [&](double x) { return sheet::ResultField(result(x), item, 3); };
  auto share = [&](double x) { return sheet::ResultField(percent(x), item, 4, 6); };
  std::vector<Field> row = sheet::SectionRowFields(pile, word, type == SectionType::Rectangular,
                                                   type == SectionType::Elliptical, v.dText, v.cText, v.area,
                                                   v.perimeter);
  row.insert(row.end(), {{FormatFixed(v.socketLength, 6, 2), 6, kRight, 4},
                         force(v.sideSum),
                         share(v.sideShare),
                         force(v.tip),
                         share(v.tipShare),
                         force(v.ra),
                         {verdict, 8, kCentre, 1}});
  out.tableRow = sheet::Row(row, 3);

  // The layers as typed, by the strength input and the coefficient source.
  auto typedLayers = [&]() -> std::vector<std::string> {
    if (v.typedResistances)
      return typedResistanceTable(v, "          岩  嵌岩长度  指定侧阻  指定端阻",
                                  "          层   lri(m)   qsrk(kPa) qpk(kPa)");
    if (manual)
      return typedCoefficientTable(v, "      岩  嵌岩长度 岩石强度 指定端阻 指定侧阻",
                                   "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 ");
    if (v.source == CoefficientSource::Automatic)
      return sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩长度 岩石风化 岩体完整 岩石强度",
             v.byIndex ? "      层   lri(m)  程    度 性 指 数 frk(MPa)" : "      层   lri(m)  程    度 程    度 frk(MPa)"},
            LayerRows(n, sheet::kBlockTable, [&](int r) {
              return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 3),
                                        Word(cell(col::kWeathering, r), 1),
                                        v.byIndex ? Number(typed(col::kKv, r), 3) : Word(cell(col::kGrade, r), 1),
                                        Number(typed(col::kFrk, r), 2)};
            })}});
    return sheet::LayerTable(
        layered_sheet::kNarrowTable,
        {{{"      岩  嵌岩长度  岩石风化  岩体完整",
           v.byIndex ? "      层   lri(m)   程    度  性 指 数" : "      层   lri(m)   程    度  程    度"},
          LayerRows(n, layered_sheet::kNarrowTable,
                    [&](int r) {
                      return std::vector<Field>{
                          LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 4),
                          Word(cell(col::kWeathering, r), 2),
                          v.byIndex ? Number(typed(col::kKv, r), 2) : Word(cell(col::kGrade, r), 0)};
                    })},
         {{"      岩  岩石强度  指定端阻  指定侧阻", "      层  frk(MPa)  系数 C1   系数 C2 "},
          LayerRows(n, layered_sheet::kNarrowTable, [&](int r) {
            return std::vector<Field>{LayerNumber(cell(col::kLayer, r)), Number(typed(col::kFrk, r), 4),
                                      Number(typed(col::kTypedC1, r), 4), Number(typed(col::kTypedC2, r), 2)};
          })}});
  };

  std::vector<std::string>& b = out.block;
  b = BlockOpening(v, pile, kStrengthItems);
  if (!v.typedResistances)
    sheet::Add(b, {Value("      端阻侧阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(v.source)], {},
                         sheet::kRunOn)});
  if (automatic)
    sheet::Add(b, {Value("      自动插值依据:", kIntegrityBasisItems[v.byIndex ? 1 : 0], {}, sheet::kRunOn)});
  sheet::Add(b, {"      岩层参数:", typedLayers()});
  if (automatic) {
    sheet::Add(b, {"      基桩为地下水位以下和采用泥浆",
                   Value("      护壁钻、冲孔桩：", v.drilled ? "是" : "否", {}, sheet::kRunOn)});
    if (v.softRock) sheet::Add(b, {layered_sheet::SoftRockNote()});
  }

  sheet::Add(b, {
      "3.采用规范及公式",
      "  3.1 采用规范:",
      "        《贵州省建筑桩基设计与施工技术规程》",
      "                 (DBJ 52/T088-2018)",
      "  3.2 规范公式:",
      "          Quk=Qsk+Qsrk+Qpk       (5.3.3-4)",
      "          Qsk=μs.∑qsik.li      (5.3.3-5)",
      "         Qsrk=μr.∑qsrk.lr      (5.3.3-6)",
      "          Qpk=qpk.Ap             (5.3.3-7)",
  });
  if (!v.typedResistances)
    sheet::Add(b, {"          qpk=C1.frk             (5.3.3-8)", "         qsrk=C2.frk             (5.3.3-9)"});

  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", shown, sheet::kRunOn),
      sheet::SectionSize(type, v.dText, v.cText),
      Value("      桩身截面面积Ap:", FormatFixed(v.area / 1000000, 6, 2), "m^2"),
      Value("      桩身截面周长μ:", FormatFixed(v.perimeter / 1000, 6, 2), "m"),
      "  4.2 岩层阻力计算",
      sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩长度 岩石强度 插值端阻 插值侧阻", "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 "},
            LayerRows(n, sheet::kBlockTable,
                      [&](int r) {
                        std::vector<Field> fields{
                            LayerNumber(cell(col::kLayer, r)), Number(typed(col::kLr, r), 3),
                            Number(v.typedResistances ? cell(col::kFrk, r) : typed(col::kFrk, r), 3)};
                        if (automatic)
                          fields.insert(fields.end(), {Number(ShownNumber(v, col::kAutoC1, r), 3),
                                                       Number(ShownNumber(v, col::kAutoC2, r), 2)});
                        else
                          fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                        return fields;
                      })},
           resistanceBand(v, "      层  系数 C1  系数 C2   Quk(kN)  Qpk(kN)"),
           sideBand(v, "      岩  ∑Qsrik  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qsrik(kN) Rsia/Ra 程    度",
                    9)}),
      Value("  4.3 桩侧土极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      Value("  4.4 嵌岩段桩端端阻力标准值Qpk：", FormatFixed(v.tip, 10, 2), "kN"),
      Value("      嵌岩段极限侧阻力标准值Qsrk:", FormatFixed(v.sideSum, 10, 2), "kN"),
      Value("  4.5 单桩总极限承载力标准值Quk：", FormatFixed(v.capacity, 10, 2), "kN"),
      Value("      安全系数K:", "2.00"),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(v.ra, 10, 2), "kN"),
      layered_sheet::ShareOrDash("      嵌岩段桩端端阻力占百分比:", v.tipShare),
      layered_sheet::ShareOrDash("      嵌岩段桩侧摩阻力占百分比:", v.sideShare),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          summarySectionBand(v, pile, word),
          {"      嵌岩深度  端 阻 力  侧 阻 力  总 阻 力 ", "        lr(m)    Qpk(kN)  Qsrk(kN)   Quk(kN) ",
           sheet::SummaryRow(
               {FormatFixed(v.socketLength, 6, 2), result(v.tip), result(v.sideSum), result(v.capacity)})},
          {"      桩承载力  端 阻 力  侧 阻 力  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
           sheet::SummaryRow({result(v.ra), percent(v.tipShare), percent(v.sideShare), verdict})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk::gz_pile
