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
using sheet::Field, sheet::Value, sheet::Word;
// Every number column in these tables is right-aligned; only words and dashes take other
// placements.
constexpr auto kRight = FieldAlign::Right;

// The narrower layer tables sit further in than the block's: the typed
// resistances and the weathering words in four columns, the strengths alone
// in three.
constexpr sheet::TableShape kFourColumns{.indent = 10, .width = 32};
// The three-column table is narrower, so it is indented five blanks further than the four-column
// one (15 against 10), which puts its narrower rows further in than those of the four-column
// table.
constexpr sheet::TableShape kThreeColumns{.indent = 15, .width = 22};

// The layer rows hold only text, so a derived value is parsed back from its grid cell before it is
// reformatted for the sheet.
double Number(const Row& row, int c) { return InputToFloat(row[static_cast<std::size_t>(c)]); }
const std::string& Cell(const Row& row, int c) { return row[static_cast<std::size_t>(c)]; }

// The columns of the layer tables; `gap` is the blanks after each.
Field LayerNumber(const Row& row) { return sheet::LayerNumber(Cell(row, col::kLayer)); }
// The length, strength and integrity columns are 6 wide. The typed and derived resistances are 8
// wide, and the strength range text is 7 wide.
Field Length(const Row& row, int gap) { return {Cell(row, col::kLr), 6, kRight, gap}; }
Field Strength(const Row& row, int gap) { return {Cell(row, col::kFrk), 6, kRight, gap}; }
Field Integrity(const Row& row, int gap) { return {Cell(row, col::kKv), 6, kRight, gap}; }
Field Typed(const Row& row, int c, int gap) { return {Cell(row, c), 8, kRight, gap}; }
Field Range(std::string_view range, int gap) { return {std::string(range), 7, kRight, gap}; }
// A derived value with two decimals; `precision` digits at most.
Field Derived(double value, int precision, int gap) { return {FormatFixed(value, precision, 2), 8, kRight, gap}; }
// A derived cell taken from the grid gets at most 8 digits with two decimals. The third table of
// 4.2 calls the numeric overload directly with 9 for its wider totals.
Field Derived(const Row& row, int c, int gap) { return Derived(Number(row, c), 8, gap); }
// A total of the layer, or a centred "-" where the calculation left none.
Field DerivedOrDash(const Row& row, int c, int gap) {
  // The empty test is on the cell text, not on its number, so a cell holding "0" still prints 0.00
  // rather than a dash.
  return Cell(row, c).empty() ? Word("-", gap) : Derived(row, c, gap);
}

// A share with two decimals, or "-" when Qu is 0.
std::string ShareNumber(double percent) { return std::isfinite(percent) ? FormatFixed(percent, 10, 2) : "-"; }

// One pile's sheets: its row of the table sheet and the numbered sections of
// its block, every layer line from that layer's grid row.
class PileSheet {
 public:
  // Both shares are fixed here once, for the table row, the text block and the summary alike. The
  // side share is the complement of the tip share, not qsr / qu: with qpr 300 and qu 1200, the tip
  // share is 25 and the side share is 75. When qu is 0, both shares are infinite or NaN, and
  // ShareNumber prints a dash for them.
  PileSheet(const TZKW_FRM_GBKC1::Values& v, int pileNumber)
      : v_(v),
        // The layer rows as the calculation left them in the grid.
        rows_(TZKW_FRM_GBKC1::LayerRows(v)),
        pile_("ZH" + std::to_string(pileNumber)),
        shown_(ShownType(v.section)),
        rect_(v.section.type == SectionType::Rectangular),
        ellipse_(v.section.type == SectionType::Elliptical),
        typed_(rect_ ? SectionType::Rectangular : ellipse_ ? SectionType::Elliptical : SectionType::Circular),
        grade_(v.basis == Basis::WeatheringGrade),
        tipShare_(100 * v.qpr / v.qu),
        sideShare_((1 - v.qpr / v.qu) * 100),
        precision_(v.precision) {}

  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "4.承载力计算".
  std::vector<std::string> capacity() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  // A table's rows, one a layer, each from its grid row and its strength range.
  template <class FieldsOf>
  std::vector<sheet::TableLine> layerRows(sheet::TableShape shape, FieldsOf fieldsOf) const {
    // Row r of rows_ is paired with v_.layers[r], so the two vectors are taken to list the layers
    // in the same order.
    return sheet::LayerRows(rows_.size(), shape, [&](std::size_t r) {
      return fieldsOf(rows_[r], std::string_view(v_.layers[r].range));
    });
  }
  // The layers as typed, by the resistance source and basis.
  std::vector<std::string> typedLayers() const;
  // "4.2": the resistances of each layer.
  std::vector<std::string> layerResistances() const;

  // Only a reference is held, so the Values must outlive the PileSheet; sheetLines keeps both
  // within one call.
  const TZKW_FRM_GBKC1::Values& v_;
  const std::vector<Row> rows_;
  const std::string pile_;
  const SectionType shown_;
  const bool rect_, ellipse_;
  // The section as typed (a square typed as a rectangle).
  const SectionType typed_;
  const bool grade_;
  // These may be non-finite when qu is 0; see the constructor.
  const double tipShare_, sideShare_;
  const sheet::Precision precision_;
};

// The section's own fields come first. Then follow hr with two decimals, the forces and shares at
// the chosen display precision, and the judgement word centred last.
std::string PileSheet::tableRow() const {
  std::vector<Field> fields =
      sheet::SectionRowFields(pile_, SectionWord(shown_), rect_, ellipse_, v_.ddText, v_.tyzdText, v_.ap, v_.perimeter);
  fields.insert(fields.end(), {sheet::kRight6Gap4(FormatFixed(v_.hr, 6, 2)), precision_.resultCell(v_.qsr),
                               precision_.shareCell(sideShare_), precision_.resultCell(v_.qpr),
                               precision_.shareCell(tipShare_), precision_.resultCell(v_.qu),
                               precision_.resultCell(v_.ra), sheet::kCentred8Gap1(v_.judgement.text())});
  return sheet::Row(fields, 3);
}

// Five layouts are picked by source and basis. Typed source gives length and typed qsir and qpr.
// Automatic source by strength gives length and frk. Automatic source by another basis gives
// weathering, grade or Kv, and the class range. The remaining sources by strength give frk beside
// the typed values. The remaining sources by another basis give two tables, the weathering words
// and then the range beside the typed values.
std::vector<std::string> PileSheet::typedLayers() const {
  // The flag is copied so that the lambdas can capture it by value.
  const bool grade = grade_;
  if (v_.source == CoefficientSource::Typed)
    return sheet::LayerTable(kFourColumns, {{{"          岩  嵌岩长度  指定侧阻  指定端阻",
                                              "          层   hri(m)   qsir(kPa) qpr(kPa)"},
                                             layerRows(kFourColumns, [](const Row& row, std::string_view) {
                                               // The typed qsir precedes qpr, matching the
                                               // headings.
                                               return std::vector<Field>{LayerNumber(row), Length(row, 4),
                                                                         Typed(row, col::kTypedQsir, 2),
                                                                         Typed(row, col::kTypedQpr, 0)};
                                             })}});
  if (v_.source == CoefficientSource::Automatic && v_.basis == Basis::Strength)
    return sheet::LayerTable(kThreeColumns, {{{"               岩  嵌岩长度  岩石强度",
                                               "               层   hri(m)   frk(MPa)"},
                                              layerRows(kThreeColumns, [](const Row& row, std::string_view) {
                                                return std::vector<Field>{LayerNumber(row), Length(row, 4),
                                                                          Strength(row, 2)};
                                              })}});
  // The strength range's field ends a column before its heading.
  if (v_.source == CoefficientSource::Automatic)
    return sheet::LayerTable(
        sheet::kBlockTable,
        {sheet::LooseHeadings({{"      岩  嵌岩长度 岩石风化 岩体完整 岩石强度",
           grade ? "      层   hri(m)  程    度 程    度 frk(MPa)" : "      层   hri(m)  程    度 性 指 数 frk(MPa)"},
          layerRows(sheet::kBlockTable, [grade](const Row& row, std::string_view range) {
            // Under a weathering basis, the frk column shows the class's strength range text, not
            // a frk cell.
            return std::vector<Field>{LayerNumber(row), Length(row, 3), Word(Cell(row, col::kWeathering), 1),
                                      grade ? Word(Cell(row, col::kGrade), 1) : Integrity(row, 3), Range(range, 0)};
          })})});
  // Here the source is one of the remaining choices, neither typed nor automatic, so typed and
  // derived resistances both apply.
  if (v_.basis == Basis::Strength)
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
       // The headings stand a column right of the fields.
       sheet::LooseHeadings({{"          岩  岩石强度  指定侧阻  指定端阻", "          层  frk(MPa)  qsir(kPa) qpr(kPa)"},
        layerRows(kFourColumns,
                  [](const Row& row, std::string_view range) {
                    // The range stands under the frk heading here too, and every row is followed
                    // by a rule.
                    return std::vector<Field>{LayerNumber(row), Range(range, 2), Typed(row, col::kTypedQsir, 2),
                                              Typed(row, col::kTypedQpr, 0)};
                  }),
        sheet::RowRules::AfterEach})});
}

// Sections 1 and 2 of the block: the pile and its section come first, then the rock parameters.
std::vector<std::string> PileSheet::inputs() const {
  std::vector<std::string> b = sheet::BlockHead(pile_, typed_, v_.ddText, v_.tyzdText);
  sheet::Add(b, {
      "  2.2 基岩参数",
      Value("      嵌岩段岩层数:", v_.layerCountText, {}, sheet::kRunOn),
      Value("      侧阻端阻取值:", v_.sourceText, {}, sheet::kRunOn),
  });
  if (v_.source != CoefficientSource::Typed) {
    // The strength basis text fits on the run-on line. The other basis texts are longer, so they
    // start on the next line instead.
    if (v_.basis == Basis::Strength)
      sheet::Add(b, {Value("      自动插值依据:", v_.basisText, {}, sheet::kRunOn)});
    else
      sheet::Add(b, {"      自动插值依据:", Value("", v_.basisText, {}, sheet::kRunOn)});
  }
  sheet::Add(b, {"      岩层参数:", typedLayers()});
  // Typed resistances use neither the basis nor the end-resistance factor, so these lines appear
  // only for the other sources.
  if (v_.source != CoefficientSource::Typed) {
    // Only with the box checked is the factor text printed. Otherwise a fixed two-line answer is
    // printed without any factor.
    if (v_.factorOn)
      sheet::Add(b, {"       是否为残渣厚度小于50mm的钻孔、冲孔灌注", "                       桩和无残渣挖孔桩:   是",
                     Value("      极限端阻力值调整系数:", v_.factorText)});
    else
      sheet::Add(b, {"       是否残渣厚度为 50～100mm的钻孔、冲孔灌", "                     注桩和无残渣挖孔桩:   是"});
  }
  return b;
}

// Three tables are built, each with one row per layer. The first gives the interpolation inputs
// and the derived qsir and qpr. The second gives the values used with each layer's Qrk and Qpr.
// The third gives the running ∑Qsir, the layer's Qsir, its share and its hardness word.
std::vector<std::string> PileSheet::layerResistances() const {
  const bool typedOnly = v_.source == CoefficientSource::Typed;
  const bool byStrength = v_.basis == Basis::Strength;
  return sheet::LayerTable(
      sheet::kBlockTable,
      // Under a strength range the rows end a column before the headings.
      {sheet::LooseHeadings({{"      岩  嵌岩长度 岩石强度 插值侧阻 插值端阻", "      层   hri(m)  frk(MPa) qsir(kPa)qpr(kPa)"},
        layerRows(sheet::kBlockTable,
                  [typedOnly, byStrength](const Row& row, std::string_view range) {
                    // With typed resistances nothing was derived, so the strength and derived
                    // columns are dashes.
                    if (typedOnly)
                      return std::vector<Field>{LayerNumber(row), Length(row, 3), Word("-", 1), Word("-", 1),
                                                Word("-", 0)};
                    return std::vector<Field>{LayerNumber(row), Length(row, 3),
                                              byStrength ? Strength(row, 3) : Range(range, 1),
                                              Derived(row, col::kQsirDerived, 1), Derived(row, col::kQprDerived, 0)};
                  })}),
       {{"      岩  计算侧阻 计算端阻 总 阻 力 端 阻 力", "      层  qsir(kPa)qpr(kPa)  Qrk(kN)  Qpr(kN)"},
        layerRows(sheet::kBlockTable,
                  [](const Row& row, std::string_view) {
                    // Qrk and Qpr are dashed for layers whose grid cells the calculation left
                    // empty.
                    return std::vector<Field>{LayerNumber(row), Derived(row, col::kQsirUsed, 1),
                                              Derived(row, col::kQprUsed, 1), DerivedOrDash(row, col::kQu, 1),
                                              DerivedOrDash(row, col::kQpr, 0)};
                  })},
       {{"      岩   ∑Qsir  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qsir(kN) Qsir/Qrk 程    度"},
        layerRows(sheet::kBlockTable, [](const Row& row, std::string_view) {
          // The share is taken as the grid's text, not recomputed here.
          return std::vector<Field>{LayerNumber(row), Derived(Number(row, col::kSumQsir), 9, 1),
                                    Derived(Number(row, col::kQsir), 9, 1), sheet::LayerShare(Cell(row, col::kShareText), 2),
                                    Word(Cell(row, col::kHardness), 0)};
        })}});
}

// Section 4 of the block: the section, its area and perimeter, the per-layer resistances, then the
// totals and Ra.
std::vector<std::string> PileSheet::capacity() const {
  // The section as section 4 names it: a square where its sides are equal.
  const SectionType named = rect_ && shown_ == SectionType::Square ? SectionType::Square : typed_;
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", named, sheet::kRunOn),
      sheet::SectionSize(typed_, v_.ddText, v_.tyzdText),
      sheet::Area("      桩身截面面积Ap:", v_.ap),
      sheet::Perimeter("      桩身截面周长μr:", v_.perimeter),
      "  4.2 岩层阻力计算",
      layerResistances(),
      sheet::Force("  4.3 嵌岩段总极限侧阻力Qsr:", v_.qsr),
      sheet::Force("      嵌岩段总极限端阻力Qpr:", v_.qpr),
      sheet::Force("  4.4 嵌岩段总极限阻力Qrk:", v_.qu),
      // A share without a capacity prints its dash with the "%".
      sheet::Share("      嵌岩段总极限侧阻力占百分比:", ShareNumber(sideShare_)),
      sheet::Share("      嵌岩段总极限端阻力占百分比:", ShareNumber(tipShare_)),
      Value("  4.5 土的总极限侧阻力Qss(不考虑):", "0.00", "kN"),
      sheet::Force("  4.6 桩竖向极限承载力Qu:", v_.qu),
      Value("      安全系数K:", "2.00"),
      sheet::Force("      单桩竖向承载力特征值Ra:", v_.ra),
  });
  return b;
}

// Section 5 of the block repeats the main results in two bands under the section band. Its
// precision and judgement match those of the table row.
std::vector<std::string> PileSheet::summary() const {
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      sheet::SectionBand(pile_, SectionWord(shown_), rect_, v_.ddText, v_.tyzdText),
      {"      嵌岩深度  极限侧阻  极限端阻  嵌岩阻力 ", "        hr(m)    Qsr(kN)   Qpr(kN)   Qrk(kN) ",
       sheet::SummaryRow({FormatFixed(v_.hr, 6, 2), precision_.result(v_.qsr), precision_.result(v_.qpr),
                          precision_.result(v_.qu)})},
      {"      桩承载力  极限侧阻  极限端阻  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
       sheet::SummaryRow({precision_.result(v_.ra), precision_.share(sideShare_), precision_.share(tipShare_),
                          v_.judgement.text()})},
  })});
  return b;
}

}  // namespace

// One PileSheet serves both outputs, so the table row and the block share the same rows and
// shares.
PileLines TZKW_FRM_GBKC1::sheetLines(const Values& v, int pileNumber) {
  const PileSheet s(v, pileNumber);
  PileLines out{s.tableRow(), {}};
  // The block runs in order through sections 1–2 from inputs, a fixed section 3 naming the code
  // and its formulas, then sections 4 and 5, and then the block end.
  sheet::Add(out.block, {
      s.inputs(),
      "3.采用规范及公式",
      "  3.1 采用规范:",
      Spaces(16) + QuotedTitle(kCode),
      Spaces(22) + Bracketed(kCode.number),
      "  3.2 规范公式:",
      "                        Ra=Qu/K      (8.3.9)",
      "             n             n                ",
      "      Qu=μs.∑qsis.li+μr.∑qsir.hri+qpr.Ap",
      "            i=1           i=1       (8.3.12)",
      s.capacity(),
      s.summary(),
      sheet::BlockEnd(),
  });
  return out;
}

}  // namespace vk::jgjt72
