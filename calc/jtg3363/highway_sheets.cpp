/*
 * Renders one pile's inputs and result as text: a single row for the table sheet, and a numbered
 * block that HighwaySheetLines assembles in order. The block has the inputs (1–2), the fixed
 * formulas (3), the capacity calculation (4), the summary (5) and the block end. PileSheet holds
 * references to the pile's inputs and result, plus flags derived once in its constructor: section
 * shape, typed mode, grade basis and verdict. Each section method then only chooses fields and
 * layouts. The table's header and footer both come from Frame, so they share one title, heading
 * text and code note.
 */
#include "calc/jtg3363/highway_sheets.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jtg3363/gqjc1.h"

namespace vk::jtg3363 {

namespace {

// The width given to sheet::TableFrame for the header and footer.
constexpr int kTableWidth = 190;

// Both HighwayTableHeader and HighwayTableFooter rebuild this frame, so its headings are changed
// in one place.
sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩厚度  嵌岩侧阻  嵌岩侧阻  "
           "嵌岩端阻  嵌岩端阻  嵌岩阻力  土层厚度  土侧阻力  土侧阻力  桩承载力  计算结果 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μ(m)      h(m)     Rsa(kN)  占百分比   "
           "Rpa(kN)  占百分比   Rra(kN)    ls(m)    Rsk(kN)  占百分比   Ra(kN)   合规判定 "},
          CodeNote(TZKW_FRM_GQJC1::kCode, {.indented = true})};
}

// A square shows long and short sides as a rectangle does.
bool Rectangle(SectionType t) { return t == SectionType::Rectangular || t == SectionType::Square; }

// A share of Ra with two decimals and "%", "-" when Ra is 0.
std::string PercentOf(double part, double ra) {
  // Gives "-" when Ra is 0 or not finite; e.g. part 250 and Ra 1000 give 25.00 followed by "%".
  if (ra == 0 || !std::isfinite(ra)) return "-";
  return FormatFixed(100 * part / ra, 9, 2) + "%";
}

using sheet::Field, sheet::LayerNumber, sheet::LayerRows, sheet::Number, sheet::Value, sheet::Wide, sheet::Word;

// The soil table and the typed-coefficient tables of the interpolating modes
// sit further in than the block's.
constexpr sheet::TableShape kSoilTable{.indent = 10, .width = 21};
constexpr sheet::TableShape kIntegrityTable{.indent = 10, .width = 30};

// "3.采用规范及公式".
std::vector<std::string> Formulas() {
  // The lines are fixed text spaced so the summation limits sit above and below each ∑ in the line
  // between them, and changing one line's spacing breaks that alignment.
  return {
      "3.采用规范及公式",
      "  3.1 采用规范:",
      Spaces(14) + QuotedTitle(TZKW_FRM_GQJC1::kCode),
      Spaces(21) + Bracketed(TZKW_FRM_GQJC1::kCode.number),
      "  3.2 规范公式:",
      "                    Ra=c1.Ap.frk",
      "          m                     n",
      "      +μ∑c2i.hi.frki+μζs.μ∑li.qik/2",
      "         i=1                   i=1   (6.3.7)",
  };
}

// One pile's sheets: its row of the table sheet and the numbered sections of its block.
class PileSheet {
 public:
  // The verdict is "合规" only when the result's beyondCode is 0; any other count gives "超规".
  PileSheet(const HighwayPile& p, int pileNumber)
      : p_(p),
        in_(p.inputs),
        r_(p.result),
        pile_("ZH" + std::to_string(pileNumber)),
        rect_(Rectangle(p.shownType)),
        ellipse_(p.shownType == SectionType::Elliptical),
        typed_(p.inputs.mode == CoefficientSource::Typed),
        grade_(p.inputs.basis == HighwayBasis::Grade),
        verdict_(p.result.beyondCode == 0 ? "合规" : "超规"),
        precision_(p.precision) {}

  // The columns follow the frame's headings, from the pile number to the verdict.
  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "4.承载力计算".
  std::vector<std::string> capacity() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  // The rock layers as typed, by the coefficient mode.
  std::vector<std::string> rockInputs() const;
  // "4.2": the coefficients, the resistances and the side resistance of each layer.
  std::vector<std::string> rockResistances() const;
  // "4.3": the soil's side resistance.
  std::vector<std::string> soilResistances() const;
  // The typed coefficients as the calculation read them (an empty cell is 0).
  double typedC1(std::size_t i) const { return i < r_.rock.size() ? r_.rock[i].k.typedC1 : InputToFloat(in_.rock[i].c1); }
  double typedC2(std::size_t i) const { return i < r_.rock.size() ? r_.rock[i].k.typedC2 : InputToFloat(in_.rock[i].c2); }

  // These are references, so a PileSheet must not outlive the HighwayPile it was built from;
  // HighwaySheetLines keeps it local.
  const HighwayPile& p_;
  const HighwayInputs& in_;
  const HighwayResult& r_;
  const std::string pile_;
  // `rect_` also covers a square, and `typed_` means the typed-only coefficient mode.
  const bool rect_, ellipse_, typed_, grade_;
  const char* verdict_;
  const sheet::Precision precision_;
};

// Shares come from the result, where they are NaN when Ra is 0; formatting them is left to
// shareCell.
std::string PileSheet::tableRow() const {
  std::vector<Field> row =
      sheet::SectionRowFields(pile_, SectionWord(p_.shownType), rect_, ellipse_, p_.ddText, p_.tyzdText, r_.ap, r_.mu);
  row.insert(row.end(), {sheet::kRight6Gap4(FormatFixed(r_.sumHi, 6, 2)),
                         precision_.resultCell(r_.sumRria),
                         precision_.shareCell(r_.rockSideShare),
                         precision_.resultCell(r_.tip),
                         precision_.shareCell(r_.tipShare),
                         precision_.resultCell(r_.socketTotal),
                         sheet::kRight6Gap4(FormatFixed(r_.sumLi, 6, 2)),
                         precision_.resultCell(r_.sumRsik),
                         precision_.shareCell(r_.soilShare),
                         precision_.resultCell(r_.ra),
                         sheet::kCentred8Gap1(verdict_)});
  return sheet::Row(row, 3);
}

std::vector<std::string> PileSheet::rockInputs() const {
  // `n` counts the layers as entered, not as completed, so the input tables list every layer even
  // after a stop. For layers past the last completed one, typedC1 and typedC2 read the cell text
  // instead.
  const std::size_t n = in_.rock.size();
  // There are three layouts. The typed mode shows the typed pair. The automatic mode shows the
  // weathering, the grade or Kv, and frk. The other modes need both, so they use two narrower
  // tables with a rule after each row.
  if (typed_)
    return sheet::LayerTable(
        sheet::kBlockTable,
        {{{"      岩  嵌岩厚度 岩石强度 指定端阻 指定侧阻", "      层    hi(m)  frk(MPa) 系数 c1  系数 c2 "},
          LayerRows(n, sheet::kBlockTable, [&](std::size_t i) {
            const HighwayRockRow& l = in_.rock[i];
            return std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Number(l.frk, 3),
                                      Number(FormatFixed(typedC1(i), 8, 2), 3), Number(FormatFixed(typedC2(i), 8, 2), 3)};
          })}});
  if (in_.mode == CoefficientSource::Automatic)
    return sheet::LayerTable(
        sheet::kBlockTable,
        {{{"      岩  嵌岩厚度 岩石风化 岩体完整 岩石强度",
           grade_ ? "      层    hi(m)  程    度 程    度 frk(MPa)" : "      层    hi(m)  程    度 性 指 数 frk(MPa)"},
          LayerRows(n, sheet::kBlockTable, [&](std::size_t i) {
            const HighwayRockRow& l = in_.rock[i];
            return std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Word(l.weathering, 1),
                                      grade_ ? Word(l.grade, 1) : Number(l.kv, 3), Number(l.frk, 2)};
          })}});
  // The index's row stands two columns further on than the headings.
  return sheet::LayerTable(
      kIntegrityTable,
      {sheet::LooseHeadings({{"          岩  嵌岩厚度 岩石风化 岩体完整",
         grade_ ? "          层    hi(m)  程    度 程    度" : "          层    hi(m)  程    度 性 指 数"},
        LayerRows(n, kIntegrityTable,
                  [&](std::size_t i) {
                    const HighwayRockRow& l = in_.rock[i];
                    // The index is centred here, its word a column further on.
                    return grade_ ? std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Word(l.weathering, 1),
                                                       Word(l.grade, 0)}
                                  : std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Word(l.weathering, 3),
                                                       Word(l.kv, 0)};
                  })}),
       {{"          岩  岩石强度 指定端阻 指定侧阻", "          层  frk(MPa) 系数 c1  系数 c2 "},
        LayerRows(n, kIntegrityTable,
                  [&](std::size_t i) {
                    return std::vector<Field>{LayerNumber(in_.rock[i].number), Number(in_.rock[i].frk, 3),
                                              Number(FormatFixed(typedC1(i), 8, 2), 3),
                                              Number(FormatFixed(typedC2(i), 8, 2), 3)};
                  }),
        sheet::RowRules::AfterEach}});
}

std::vector<std::string> PileSheet::inputs() const {
  // A square is a rectangle here, and a square in 4.1.
  const SectionType entered = rect_ ? SectionType::Rectangular : ellipse_ ? SectionType::Elliptical
                                                                          : SectionType::Circular;
  // BlockHead gives sections 1 and 2 up to the section data, using the shape as entered.
  std::vector<std::string> b = sheet::BlockHead(pile_, entered, p_.ddText, p_.tyzdText);
  sheet::Add(b, {"  2.3 岩土参数", Value("      ①覆盖层土层数n:", p_.soilCountText, {}, sheet::kRunOn)});
  // The soil table appears only when there are soil rows, while the count line is always printed.
  if (!in_.soil.empty())
    sheet::Add(b, {"        土层参数:",
                   sheet::LayerTable(kSoilTable, {{{"          土  土层厚度 土层侧阻", "          层    li(m)  qik(kPa)"},
                                                   LayerRows(in_.soil.size(), kSoilTable, [&](std::size_t j) {
                                                     const HighwaySoilRow& s = in_.soil[j];
                                                     return std::vector<Field>{LayerNumber(s.number),
                                                                               Number(s.li, 3), Wide(s.qik, 0)};
                                                   })}})});
  sheet::Add(b, {Value("      ②嵌岩段岩层数m:", p_.rockCountText, {}, sheet::kRunOn),
                 Value("        侧阻端阻系数:", p_.modeText, {}, sheet::kRunOn)});
  // The basis serves only automatic coefficients, so the typed mode leaves it out.
  if (!typed_) sheet::Add(b, {Value("        自动插值依据:", p_.basisText, {}, sheet::kRunOn)});
  sheet::Add(b, {"        岩层参数:", rockInputs()});
  const char* drilled = in_.drilled ? "是" : "否";
  // The typed mode omits the drilled line, and the other two branches print the same line with
  // different indentation.
  if (in_.mode == CoefficientSource::Automatic)
    sheet::Add(b, {Value("      基桩是否为钻孔桩：", drilled, {}, sheet::kRunOn)});
  else if (!typed_)
    sheet::Add(b, {Value("       基桩是否为钻孔桩：", drilled, {}, sheet::kRunOn)});
  return b;
}

std::vector<std::string> PileSheet::rockResistances() const {
  // `n` is the number of completed layers, so these tables list only the layers the calculation
  // finished. It never exceeds the input count, so `in_.rock[i]` stays in range.
  const std::size_t n = r_.rock.size();
  return sheet::LayerTable(
      sheet::kBlockTable,
      {{{"      岩  嵌岩厚度 岩石强度 插值端阻 插值侧阻", "      层    hi(m)  frk(MPa) 系数 c1  系数 c2 "},
        LayerRows(n, sheet::kBlockTable,
                  [&](std::size_t i) {
                    const HighwayRockRow& l = in_.rock[i];
                    std::vector<Field> fields{LayerNumber(l.number), Number(l.hi, 3), Number(l.frk, 3)};
                    // The typed mode has no automatic pair, so dashes fill those columns.
                    if (typed_)
                      fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                    else
                      fields.insert(fields.end(), {Number(FormatFixed(r_.rock[i].k.autoC1, 8, 2), 3),
                                                   Number(FormatFixed(r_.rock[i].k.autoC2, 8, 2), 2)});
                    return fields;
                  })},
       {{"      岩  计算采用 计算采用 总 阻 力 端 阻 力", "      层  系数 c1  系数 c2   Rra(kN)  Rpa(kN)"},
        LayerRows(n, sheet::kBlockTable,
                  [&](std::size_t i) {
                    // The totals are the bottom layer's.
                    const bool bottom = i + 1 == n;
                    const HighwayRockResult& l = r_.rock[i];
                    return std::vector<Field>{LayerNumber(in_.rock[i].number), Number(FormatFixed(l.k.c1, 8, 2), 3),
                                              Number(FormatFixed(l.k.c2, 8, 2), 3),
                                              bottom ? Wide(FormatFixed(r_.socketTotal, 8, 2), 1) : Word("-", 1),
                                              bottom ? Wide(FormatFixed(r_.tip, 8, 2), 0) : Word("-", 0)};
                  })},
       {{"      岩   ∑Rsia  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Rsia(kN)  Rsia/Ra 程    度"},
        LayerRows(n, sheet::kBlockTable, [&](std::size_t i) {
          // Each ∑ cell is the running total from the top layer down to this one.
          const HighwayRockResult& l = r_.rock[i];
          return std::vector<Field>{LayerNumber(in_.rock[i].number), Wide(FormatFixed(l.sumRria, 9, 2), 1),
                                    Wide(FormatFixed(l.rria, 9, 2), 1), sheet::LayerShare(PercentText(l.share, 7, 2), 2),
                                    Word(l.hardness, 0)};
        })}});
}

std::vector<std::string> PileSheet::soilResistances() const {
  // With no soil results, a single line states Rsk as 0.00.
  if (r_.soil.empty()) return {Value("      无覆盖土层，土层侧阻力Rsk:", "0.00", "kN")};
  // Soil results exist only when a rock layer was completed, so `back()` has an element.
  const double bottomFrk = r_.rock.back().frk;
  return sheet::LayerTable(
      sheet::kBlockTable,
      {{{"      土  土层厚度 土层侧阻 岩石强度 侧阻发挥", "      层    li(m)  qik(kPa) (插值用) 系数ζs "},
        LayerRows(r_.soil.size(), sheet::kBlockTable,
                  [&](std::size_t j) {
                    // Input and result soil rows pair by index; results stop at the first refused
                    // layer, so `j` stays within both.
                    const HighwaySoilRow& s = in_.soil[j];
                    return std::vector<Field>{LayerNumber(s.number), Number(s.li, 3), Wide(s.qik, 1),
                                              Number(FormatFixed(bottomFrk, 9, 2), 3),
                                              Number(FormatFixed(r_.zetaS, 9, 2), 2)};
                  })},
       // Set for a font that draws ∑ one column wide.
       sheet::LooseHeadings({{"      土   ∑Rsik  侧阻比例 层侧阻力 侧阻比例", "      层    (kN)  ∑Rsik/Ra Rsik(kN)  Rsik/Ra"},
        LayerRows(r_.soil.size(), sheet::kBlockTable, [&](std::size_t j) {
          // Both shares go through PercentOf, which prints a dash when Ra is 0.
          const HighwaySoilResult& s = r_.soil[j];
          return std::vector<Field>{LayerNumber(in_.soil[j].number), Wide(FormatFixed(s.sumRsik, 9, 2), 1),
                                    sheet::LayerShare(PercentOf(s.sumRsik, r_.ra), 2),
                                    Wide(FormatFixed(s.rsik, 9, 2), 1),
                                    sheet::LayerShare(PercentOf(s.rsik, r_.ra), 1)};
        })})});
}

std::vector<std::string> PileSheet::capacity() const {
  // The totals of 4.4 to 4.7 always with two decimals.
  std::vector<std::string> b;
  // The sections follow the formula's terms: section, rock layers, soil, then the end, side and
  // total resistances with their shares, and finally Ra and the verdict.
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", p_.shownType, sheet::kRunOn),
      sheet::SectionSize(p_.shownType, p_.ddText, p_.tyzdText),
      sheet::Area("      桩身截面面积Ap:", r_.ap),
      sheet::Perimeter("      桩身截面周长μ:", r_.mu),
      "  4.2 岩层阻力计算",
      rockResistances(),
      "  4.3 覆盖层阻力计算",
      soilResistances(),
      sheet::Force("  4.4 嵌岩段端阻力Rpa：", r_.tip),
      sheet::Force("      嵌岩段侧阻力Rsa:", r_.sumRria),
      sheet::Force("  4.5 嵌岩段总阻力Rra:", r_.socketTotal),
      sheet::ShareOrDash("      嵌岩段端阻力占百分比:", r_.tipShare, 10),
      sheet::ShareOrDash("      嵌岩段侧阻力占百分比:", r_.rockSideShare, 10),
      sheet::Force("  4.6 土的侧阻力Rsk:", r_.sumRsik),
      sheet::ShareOrDash("      土的侧阻力占百分比:", r_.soilShare, 10),
      sheet::Force("  4.7 桩轴向受压承载力特征值Ra:", r_.ra),
      Value("      计算结果合规性判定:", verdict_, {}, sheet::kRunOn),
  });
  return b;
}

std::vector<std::string> PileSheet::summary() const {
  // A circle has only a diameter, so its second dimension shows "-".
  const bool circle = p_.shownType == SectionType::Circular;
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  // The section band is followed by two bands, one of values and one of shares, each under two
  // heading lines.
  sheet::Add(b, {sheet::SummaryTable({
      sheet::SectionBand(pile_, SectionWord(p_.shownType), rect_, p_.ddText,
                         circle ? std::string_view("-") : std::string_view(p_.tyzdText)),
      {"      嵌岩深度  端 阻 力  侧 阻 力  土侧阻力 ", "        h(m)     Rpa(kN)   Rsa(kN)   Rsk(kN) ",
       sheet::SummaryRow({FormatFixed(r_.sumHi, 6, 2), precision_.result(r_.tip), precision_.result(r_.sumRria),
                          precision_.result(r_.sumRsik)})},
      {"      桩承载力  端 阻 力  侧 阻 力  土侧阻力 ", "       Ra(kN)   占百分比  占百分比  占百分比 ",
       sheet::SummaryRow({precision_.result(r_.ra), precision_.share(r_.tipShare),
                          precision_.share(r_.rockSideShare), precision_.share(r_.soilShare)})},
  })});
  return b;
}

}  // namespace

// Header and footer come from the same frame as the table's title and headings.
std::vector<std::string> HighwayTableHeader() { return Frame().header(); }
std::vector<std::string> HighwayTableFooter() { return Frame().footer(); }

// The table row is built first, then the block's parts are added in their numbered order, ending
// with BlockEnd.
PileLines HighwaySheetLines(const HighwayPile& p, int pileNumber) {
  const PileSheet s(p, pileNumber);
  PileLines out{s.tableRow(), {}};
  sheet::Add(out.block, {s.inputs(), Formulas(), s.capacity(), s.summary(), sheet::BlockEnd()});
  return out;
}

}  // namespace vk::jtg3363
