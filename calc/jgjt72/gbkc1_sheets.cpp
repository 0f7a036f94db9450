// The two sheets of the investigation standard calculator: one table row and
// one text block per pile, every layer line from that layer's grid row.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgjt72/gbkc1.h"

namespace vk::jgjt72 {

namespace {

namespace col = kc1_columns;
using jgjt72::Basis;
using Row = TZKW_FRM_GBKC1::LayerRow;
using sheet::Field, sheet::Value;
constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;

// The narrower layer tables sit further in than the block's: the typed
// resistances and the weathering words in four columns, the strengths alone
// in three.
constexpr sheet::TableShape kFourColumns{.indent = 10, .width = 32};
constexpr sheet::TableShape kThreeColumns{.indent = 15, .width = 22};

double Number(const Row& row, int c) { return InputToFloat(row[static_cast<std::size_t>(c)]); }
const std::string& Cell(const Row& row, int c) { return row[static_cast<std::size_t>(c)]; }

// The columns of the layer tables; `gap` is the blanks after each.
Field LayerNumber(const Row& row) { return {Cell(row, col::kLayer), 2, kRight, 2}; }
Field Length(const Row& row, int gap) { return {Cell(row, col::kLr), 6, kRight, gap}; }
Field Strength(const Row& row, int gap) { return {Cell(row, col::kFrk), 6, kRight, gap}; }
Field Integrity(const Row& row, int gap) { return {Cell(row, col::kKv), 6, kRight, gap}; }
Field Typed(const Row& row, int c, int gap) { return {Cell(row, c), 8, kRight, gap}; }
Field Word(std::string text, int gap) { return {std::move(text), 8, kCentre, gap}; }
Field Range(std::string_view range, int gap) { return {std::string(range), 7, kRight, gap}; }
// A derived value with two decimals; `precision` digits at most.
Field Derived(double value, int precision, int gap) { return {FormatFixed(value, precision, 2), 8, kRight, gap}; }
Field Derived(const Row& row, int c, int gap) { return Derived(Number(row, c), 8, gap); }
// A total of the layer, or a centred "-" where the calculation left none.
Field DerivedOrDash(const Row& row, int c, int gap) {
  return Cell(row, c).empty() ? Word("-", gap) : Derived(row, c, gap);
}

// A share with its "%", or "-" when Qu is 0.
std::string ShareText(double percent, int decimals) {
  return std::isfinite(percent) ? FormatFixed(percent, 10, decimals) + "%" : "-";
}

}  // namespace

PileLines TZKW_FRM_GBKC1::sheetLines(const Values& v, int pileNumber) {
  // The layer rows as the calculation left them in the grid.
  const std::vector<LayerRow> rows = LayerRows(v);
  const int item = v.precision;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const SectionType shown = ShownType(v.section);
  const bool rect = v.section.type == SectionType::Rectangular;
  const bool ellipse = v.section.type == SectionType::Elliptical;
  // The section as typed (a square typed as a rectangle), and as section 4 names it.
  const SectionType typed = rect ? SectionType::Rectangular : ellipse ? SectionType::Elliptical : SectionType::Circular;
  const SectionType named = rect && shown == SectionType::Square ? SectionType::Square : typed;
  const double tipShare = 100 * v.qpr / v.qu;
  const double sideShare = (1 - v.qpr / v.qu) * 100;
  auto force = [item](double kN) { return FormatByPrecision(kN, item, 10); };
  const int shareDecimals = sheet::ShareDecimals(item);
  const std::string tipText = ShareText(tipShare, shareDecimals), sideText = ShareText(sideShare, shareDecimals);
  const int source = static_cast<int>(v.source);
  const bool grade = v.basis == Basis::WeatheringGrade;

  PileLines out;

  // Table row.
  auto result = [item](const std::string& text, int narrowGap, int narrowWidth) {
    return sheet::ResultField(text, item, narrowGap, narrowWidth);
  };
  std::vector<Field> fields =
      sheet::SectionRowFields(pile, SectionWord(shown), rect, ellipse, v.ddText, v.tyzdText, v.ap, v.perimeter);
  fields.insert(fields.end(), {{FormatFixed(v.hr, 6, 2), 6, kRight, 4},
                               result(force(v.qsr), 3, 7),
                               result(sideText, 4, 6),
                               result(force(v.qpr), 3, 7),
                               result(tipText, 4, 6),
                               result(force(v.qu), 3, 7),
                               result(force(v.ra), 3, 7),
                               {v.judgement.text(), 8, kCentre, 1}});
  out.tableRow = sheet::Row(fields, 3);

  // A table's rows, one a layer, each from its grid row and its strength range.
  auto layerRows = [&](sheet::TableShape shape, auto fieldsOf) {
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < rows.size(); ++r)
      lines.push_back(sheet::Row(fieldsOf(rows[r], std::string_view(v.layers[r].range)), shape.indent));
    return lines;
  };
  // The layers as typed, by the resistance source and basis.
  auto typedLayers = [&]() -> std::vector<std::string> {
    if (v.source == CoefficientSource::Typed)
      return sheet::LayerTable(kFourColumns, {{{"          岩  嵌岩长度  指定侧阻  指定端阻",
                                                "          层   hri(m)   qsir(kPa) qpr(kPa)"},
                                               layerRows(kFourColumns, [](const Row& row, std::string_view) {
                                                 return std::vector<Field>{LayerNumber(row), Length(row, 4),
                                                                           Typed(row, col::kTypedQsir, 2),
                                                                           Typed(row, col::kTypedQpr, 0)};
                                               })}});
    if (v.source == CoefficientSource::Automatic && v.basis == Basis::Strength)
      return sheet::LayerTable(kThreeColumns, {{{"               岩  嵌岩长度  岩石强度",
                                                 "               层   hri(m)   frk(MPa)"},
                                                layerRows(kThreeColumns, [](const Row& row, std::string_view) {
                                                  return std::vector<Field>{LayerNumber(row), Length(row, 4),
                                                                            Strength(row, 2)};
                                                })}});
    if (v.source == CoefficientSource::Automatic)
      return sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩长度 岩石风化 岩体完整 岩石强度",
             grade ? "      层   hri(m)  程    度 程    度 frk(MPa)" : "      层   hri(m)  程    度 性 指 数 frk(MPa)"},
            layerRows(sheet::kBlockTable, [grade](const Row& row, std::string_view range) {
              return std::vector<Field>{LayerNumber(row), Length(row, 3), Word(Cell(row, col::kWeathering), 1),
                                        grade ? Word(Cell(row, col::kGrade), 1) : Integrity(row, 3), Range(range, 0)};
            })}});
    if (v.basis == Basis::Strength)
      return sheet::LayerTable(sheet::kBlockTable,
                               {{{"      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻",
                                  "      层   hri(m)  frk(MPa) qsir(kPa)qpr(kPa)"},
                                 layerRows(sheet::kBlockTable, [](const Row& row, std::string_view) {
                                   return std::vector<Field>{LayerNumber(row), Length(row, 3), Strength(row, 3),
                                                             Typed(row, col::kTypedQsir, 1),
                                                             Typed(row, col::kTypedQpr, 0)};
                                 })}});
    return sheet::LayerTable(
        kFourColumns,
        {{{"          岩  嵌岩长度  岩石风化  岩体完整",
           grade ? "          层   hri(m)   程    度  程    度" : "          层   hri(m)   程    度  性 指 数"},
          layerRows(kFourColumns,
                    [grade](const Row& row, std::string_view) {
                      return std::vector<Field>{LayerNumber(row), Length(row, 4), Word(Cell(row, col::kWeathering), 2),
                                                grade ? Word(Cell(row, col::kGrade), 0) : Integrity(row, 2)};
                    })},
         {{"          岩  岩石强度  指定侧阻  指定端阻", "          层  frk(MPa)  qsir(kPa) qpr(kPa)"},
          layerRows(kFourColumns,
                    [](const Row& row, std::string_view range) {
                      return std::vector<Field>{LayerNumber(row), Range(range, 2), Typed(row, col::kTypedQsir, 2),
                                                Typed(row, col::kTypedQpr, 0)};
                    }),
          sheet::RowRules::AfterEach}});
  };

  std::vector<std::string>& b = out.block;
  sheet::Add(b, {
      sheet::Title(),
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      sheet::SectionTypeLine(sheet::kIndent, typed, sheet::kRunOn),
      sheet::SectionSize(typed, v.ddText, v.tyzdText),
      "  2.2 基岩参数",
      Value("      嵌岩段岩层数:", v.layerCountText, {}, sheet::kRunOn),
      Value("      侧阻端阻取值:", v.sourceText, {}, sheet::kRunOn),
  });
  if (v.source != CoefficientSource::Typed) {
    if (v.basis == Basis::Strength)
      sheet::Add(b, {Value("      自动插值依据:", v.basisText, {}, sheet::kRunOn)});
    else
      sheet::Add(b, {"      自动插值依据:", Value("", v.basisText, {}, sheet::kRunOn)});
  }
  sheet::Add(b, {"      岩层参数:", typedLayers()});
  if (v.source != CoefficientSource::Typed) {
    if (v.factorOn)
      sheet::Add(b, {"       是否为残渣厚度小于50mm的钻孔、冲孔灌注", "                       桩和无残渣挖孔桩:   是",
                     Value("      极限端阻力值调整系数:", v.factorText)});
    else
      sheet::Add(b, {"       是否残渣厚度为 50～100mm的钻孔、冲孔灌", "                     注桩和无残渣挖孔桩:   是"});
  }

  // Two decimals of a share, or "-" when Qu is 0.
  auto share = [](double percent) { return std::isfinite(percent) ? FormatFixed(percent, 10, 2) : "-"; };
  sheet::Add(b, {
      "3.采用规范及公式",
      "  3.1 采用规范:",
      "                《高层建筑岩土工程勘察标准》",
      "                      (JGJ/T 72-2017)",
      "  3.2 规范公式:",
      "                        Ra=Qu/K      (8.3.9)",
      "             n             n                ",
      "      Qu=μs.∑qsis.li+μr.∑qsir.hri+qpr.Ap",
      "            i=1           i=1       (8.3.12)",
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", named, sheet::kRunOn),
      sheet::SectionSize(typed, v.ddText, v.tyzdText),
      Value("      桩身截面面积Ap:", FormatFixed(v.ap / 1000000, 6, 2), "m^2"),
      Value("      桩身截面周长μr:", FormatFixed(v.perimeter / 1000, 6, 2), "m"),
      "  4.2 岩层阻力计算",
      sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩长度 岩石强度 插值侧阻 插值端阻", "      层   hri(m)  frk(MPa) qsir(kPa)qpr(kPa)"},
            layerRows(sheet::kBlockTable,
                      [&v, source](const Row& row, std::string_view range) {
                        if (source == 0)
                          return std::vector<Field>{LayerNumber(row), Length(row, 3), Word("-", 1), Word("-", 1),
                                                    Word("-", 0)};
                        return std::vector<Field>{LayerNumber(row), Length(row, 3),
                                                  v.basis == Basis::Strength ? Strength(row, 3) : Range(range, 1),
                                                  Derived(row, col::kQsirDerived, 1),
                                                  Derived(row, col::kQprDerived, 0)};
                      })},
           {{"      岩  计算侧阻 计算端阻 总 阻 力 端 阻 力", "      层  qsir(kPa)qpr(kPa)  Qrk(kN)  Qpr(kN)"},
            layerRows(sheet::kBlockTable,
                      [](const Row& row, std::string_view) {
                        return std::vector<Field>{LayerNumber(row), Derived(row, col::kQsirUsed, 1),
                                                  Derived(row, col::kQprUsed, 1), DerivedOrDash(row, col::kQu, 1),
                                                  DerivedOrDash(row, col::kQpr, 0)};
                      })},
           {{"      岩   ∑Qsir  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qsir(kN) Qsir/Qrk 程    度"},
            layerRows(sheet::kBlockTable,
                      [](const Row& row, std::string_view) {
                        return std::vector<Field>{LayerNumber(row), Derived(Number(row, col::kSumQsir), 9, 1),
                                                  Derived(Number(row, col::kQsir), 9, 1),
                                                  {Cell(row, col::kShareText), 7, kRight, 2},
                                                  Word(Cell(row, col::kHardness), 0)};
                      })}}),
      Value("  4.3 嵌岩段总极限侧阻力Qsr:", FormatFixed(v.qsr, 10, 2), "kN"),
      Value("      嵌岩段总极限端阻力Qpr:", FormatFixed(v.qpr, 10, 2), "kN"),
      Value("  4.4 嵌岩段总极限阻力Qrk:", FormatFixed(v.qu, 10, 2), "kN"),
      sheet::Share("      嵌岩段总极限侧阻力占百分比:", share(sideShare)),
      sheet::Share("      嵌岩段总极限端阻力占百分比:", share(tipShare)),
      Value("  4.5 土的总极限侧阻力Qss(不考虑):", "0.00", "kN"),
      Value("  4.6 桩竖向极限承载力Qu:", FormatFixed(v.qu, 10, 2), "kN"),
      Value("      安全系数K:", "2.00"),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(v.ra, 10, 2), "kN"),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          {rect ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
           rect ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
           sheet::SummaryPileRow(pile, {SectionWord(shown), v.ddText, v.tyzdText})},
          {"      嵌岩深度  极限侧阻  极限端阻  嵌岩阻力 ", "        hr(m)    Qsr(kN)   Qpr(kN)   Qrk(kN) ",
           sheet::SummaryRow({FormatFixed(v.hr, 6, 2), force(v.qsr), force(v.qpr), force(v.qu)})},
          {"      桩承载力  极限侧阻  极限端阻  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
           sheet::SummaryRow({force(v.ra), sideText, tipText, v.judgement.text()})},
      }),
      sheet::BlockEnd(),
  });
  return out;
}

}  // namespace vk::jgjt72
