// Both sheets of the Chongqing codes, cell by cell and line by line.
#include "calc/common/bases/chongqing_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/window/pile_sheet.h"

namespace vk {

namespace {

using sheet::Value;

// The ellipse's ratio line pads its label one column short of the others';
// its value still ends in the value column.
constexpr sheet::Columns kEllipseRatioColumns{.label = sheet::kLabelColumn - 1, .valueEnd = sheet::kValueColumn};

// One pile's sheets: its row of the table sheet and the numbered sections of
// its block, with what a calculator with soil layers adds.
class PileSheet {
 public:
  // Holds references to `s`, `code` and `more`, so a PileSheet must not outlive them;
  // ChongqingPileLines only builds one on its own stack for a single call. The flags are worked
  // out once, and the order of the initialisers depends on the order of the declarations:
  // rectangle_ reads circle_ and ellipse_, entered_ reads rectangle_, and shown_ reads entered_.
  // Any section that is neither a circle nor an ellipse counts as a rectangle. A rectangle with
  // equal sides is entered as Rectangular but shown as Square.
  PileSheet(const ChongqingPileSheet& s, const ChongqingCodeTexts& code, int pileNumber,
            const ChongqingSheetAdditions& more)
      : s_(s),
        in_(s.input),
        result_(s.result),
        code_(code),
        more_(more),
        pile_("ZH" + std::to_string(pileNumber)),
        circle_(in_.section == SectionType::Circular),
        ellipse_(in_.section == SectionType::Elliptical),
        rectangle_(!circle_ && !ellipse_),
        rock_(in_.basis == StrengthBasis::RockStrength),
        zeta_(ShowsZetaR(in_.section, in_.basis)),
        entered_(rectangle_ ? SectionType::Rectangular : in_.section),
        shown_(s.square ? SectionType::Square : entered_),
        safetyFactor_(zeta_ ? "2.00" : "3.00"),
        precision_(s.precision) {}

  // The 22 cells under ChongqingTableFrame's headings, followed by the calculator's extra cells,
  // joined by sheet::Row with 3 as its second argument.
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
  // The strength the capacity stands on, after `lead`.
  std::string strengthLine(const std::string& lead) const {
    // Only the chosen basis's strength is printed: frk when rock_ is set, fuk otherwise, each with
    // 6 columns and 2 decimals.
    return rock_ ? Value(lead + "岩石单轴抗压强度标准值frk:", FormatFixed(in_.frk, 6, 2), "MPa")
                 : Value(lead + "桩端地基极限承载力标准值fuk:", FormatFixed(in_.fuk, 6, 2), "MPa");
  }

  const ChongqingPileSheet& s_;
  const CqPileInput& in_;
  const CqPileResult& result_;
  const ChongqingCodeTexts& code_;
  const ChongqingSheetAdditions& more_;
  const std::string pile_;
  const bool circle_, ellipse_, rectangle_, rock_, zeta_;
  // The section as entered (a square is a rectangle there) and as shown.
  const SectionType entered_, shown_;
  // "2.00" when zeta_ is set and "3.00" otherwise; the table row and the "安全系数K" line print the
  // same text.
  const char* safetyFactor_;
  const sheet::Precision precision_;
};

std::string PileSheet::tableRow() const {
  using sheet::kRight6Gap4, sheet::kRight7Gap3, sheet::OrDash;
  // The tens and hundreds precision items feed only the choice of the circular row's gap after Rc.
  const bool truncated = precision_.item() == kTens || precision_.item() == kHundreds;
  std::vector<sheet::Field> cells = sheet::SectionFields(pile_, SectionWord(shown_), rectangle_, ellipse_, s_.sizeText,
                                                         s_.secondSizeText);
  // Each pair of alternatives follows the heading order: hr/d for non-rectangles, then ζr, then
  // hr/b for rectangles, then c/d (or b/a) for non-circles, then β. Each alternative is given the
  // condition under which its column applies. ζr is formatted as 5.4 and β as 6.4.
  cells.insert(cells.end(), {
      kRight6Gap4(sheet::SquareMetres(result_.ap)),
      kRight6Gap4(s_.depthText),
      OrDash(rock_, kRight7Gap3, FormatFixed(in_.frk, 6, 2)),
      OrDash(!rock_, kRight7Gap3, FormatFixed(in_.fuk, 6, 2)),
      {ChongqingProcessWord(in_), 0, FieldAlign::AsIs, 0},
      OrDash(!rectangle_, kRight6Gap4, FormatFixed(result_.ratio, 6, 2)),
      OrDash(zeta_, kRight7Gap3, FormatFixed(result_.factor, 5, 4)),
      OrDash(rectangle_, kRight6Gap4, FormatFixed(result_.ratio, 6, 2)),
      OrDash(!circle_, kRight6Gap4, FormatFixed(result_.sectionRatio, 6, 2)),
      OrDash(!zeta_, kRight7Gap3, FormatFixed(result_.factor, 6, 4)),
      precision_.resultCell(result_.qrk),
      sheet::kCentred8Gap2(safetyFactor_),
      precision_.resultCell(result_.ra),
      kRight6Gap4(s_.gradeText),
      kRight6Gap4(FormatFixed(result_.psiC, 3, 2)),
      precision_.resultCell(result_.rc,
                            !more_.tableCells.empty() ? 3 : circle_ && truncated ? code_.circularRcGapTruncated : 2),
  });
  // The calculator's extra cells come after Rc. Because of that, the Rc gap above is 3 whenever
  // there are any extra cells.
  cells.insert(cells.end(), more_.tableCells.begin(), more_.tableCells.end());
  return sheet::Row(cells, 3);
}

std::vector<std::string> PileSheet::inputs() const {
  // Sections 1 and 2.1 print the section as entered, so a square appears here as a rectangle with
  // its two side texts.
  std::vector<std::string> b = sheet::BlockHead(pile_, entered_, s_.sizeText, s_.secondSizeText);
  sheet::Add(b, {
      Value("      桩身嵌岩深度hr:", s_.depthText, s_.depthIsMultiple ? "" : "mm"),
      Value("      桩身混凝土强度等级:", s_.gradeText),
      "  2.2 基岩参数",
      strengthLine(std::string(sheet::kIndent)),
  });
  // The slope question is printed only for a non-circular pile on the rock strength basis,
  // answered "是" or "否" from in_.slopeConditionMet.
  if (rock_ && !circle_)
    sheet::Add(b, {"      是否桩中心距边坡水平距离大于边坡高", "          度、位于斜坡上桩基嵌岩段桩边距",
                   Value("          斜坡边最小水平距离不小于5m:", in_.slopeConditionMet ? "是" : "否")});
  // The calculator's afterProcess lines follow the process line directly and end the input
  // section.
  sheet::Add(b, {Value("  2.3 基桩成桩工艺:", s_.processText, {}, sheet::kRunOn), more_.afterProcess});
  return b;
}

std::vector<std::string> PileSheet::formulas() const {
  std::vector<std::string> b;
  // Exactly one formula set follows the common formulas: ζr formulas when zeta_ is set, else tip
  // formulas on the fuk basis, else embedment formulas. The calculator's afterClauses always come
  // before the shaft formula.
  sheet::Add(b, {
      "3.采用规范及公式",
      "  3.1 采用规范: ",
      code_.codeLines,
      "  3.2 规范公式: ",
      code_.commonFormulas,
      zeta_ ? code_.zetaFormulas : !rock_ ? code_.tipFormulas : code_.embedmentFormulas,
      more_.afterClauses,
      code_.shaftFormula,
  });
  return b;
}

std::vector<std::string> PileSheet::capacity() const {
  // A rectangle's depth is measured against its side b ("深宽比", hr/b); other sections are measured
  // against d ("深径比", hr/d).
  const std::string ratioName = rectangle_ ? "深宽比" : "深径比";
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", shown_, sheet::kRunOn),
      sheet::SectionSize(entered_, s_.sizeText, s_.secondSizeText),
      sheet::Area("      桩身截面面积Ap(A):", result_.ap),
      sheet::Perimeter("      桩身截面周长μ:", result_.perimeter),
      strengthLine("  4.2 "),
  });
  // The hardness class is printed only on the rock strength basis.
  if (rock_) sheet::Add(b, {Value("      岩石坚硬程度:", result_.hardness, {}, sheet::kWordColumns)});
  sheet::Add(b, {Value("  4.3 嵌岩" + ratioName + (rectangle_ ? "hr/b:" : "hr/d:"), FormatFixed(result_.ratio, 6, 2))});
  // When result_.capped is set, the ratio actually used follows the typed ratio, so both appear.
  if (result_.capped)
    sheet::Add(b, {Value("      计算承载力采用的嵌岩" + ratioName + ":", FormatFixed(result_.usedRatio, 6, 2))});
  // The ellipse's c/d line uses kEllipseRatioColumns, since its longer label needs one column less
  // of padding.
  if (ellipse_)
    sheet::Add(b, {Value("      椭圆桩直段长度与直径之比c/d:", FormatFixed(result_.sectionRatio, 6, 2), {},
                         kEllipseRatioColumns)});
  if (rectangle_)
    sheet::Add(b, {Value("      矩形桩短边尺寸与长边尺寸之比b/a:", FormatFixed(result_.sectionRatio, 6, 2))});
  // If the calculator supplies sideResistance, it replaces the default "4.4" line, which otherwise
  // prints a Qsk of 0.00 kN. The afterShaftStrength lines close section 4.
  sheet::Add(b, {
      zeta_ ? Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(result_.factor, 5, 4))
            : Value("      考虑嵌固力影响后承载力综合系数β:", FormatFixed(result_.factor, 5, 4)),
      sheet::Force("      嵌岩段总极限阻力标准值Qrk:", result_.qrk),
      more_.sideResistance.value_or(
          std::vector<std::string>{Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN")}),
      sheet::Force("  4.5 桩竖向极限承载力标准值Quk:", result_.quk),
      Value("      安全系数K:", safetyFactor_),
      sheet::Force("      单桩竖向承载力特征值Ra:", result_.ra),
      Value("  4.6 基桩成桩工艺:", s_.processText, {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(result_.psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(result_.fc, 6, 2), "MPa"),
      sheet::Force("      桩身正截面受压承载力设计值Rc:", result_.rc),
      more_.afterShaftStrength,
  });
  return b;
}

std::vector<std::string> PileSheet::summary() const {
  // A circle has no second size, so its summary prints "-" in that column.
  const sheet::SummaryBand sectionBand =
      sheet::SectionBand(pile_, SectionWord(shown_), rectangle_, s_.sizeText, circle_ ? "-" : s_.secondSizeText);
  // The second band's heading names frk or fuk to match its value cell, so the heading and the
  // value follow the same basis.
  const sheet::SummaryBand capacityBand{
      rock_ ? "      嵌岩深度  岩石强度  桩承载力  桩身强度 " : "      嵌岩深度  极限强度  桩承载力  桩身强度 ",
      rock_ ? "       hr(mm)   frk(MPa)   Ra(kN)    Rc(kN)  " : "       hr(mm)   fuk(MPa)   Ra(kN)    Rc(kN)  ",
      sheet::SummaryRow({s_.depthText, FormatFixed(rock_ ? in_.frk : in_.fuk, 6, 2), precision_.result(result_.ra),
                         precision_.result(result_.rc)})};
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  // When the calculator supplies a summary band, it becomes a third band of the same table.
  sheet::Add(b, {more_.summary ? sheet::SummaryTable({sectionBand, capacityBand, *more_.summary})
                               : sheet::SummaryTable({sectionBand, capacityBand})});
  return b;
}

}  // namespace

sheet::TableFrame ChongqingTableFrame(std::string codeNote, int moreWidth, const std::array<std::string, 2>& more) {
  sheet::TableFrame table;
  // The base table is 220 columns wide; `moreWidth` widens it for the extra headings.
  table.width = 220 + moreWidth;
  table.headings = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  嵌岩深度  单轴强度  极限强度  成    桩  "
      "深 径 比  综合系数  深 宽 比  截面比值  综合系数  嵌岩阻力  安全系数  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   hr(mm)   frk(MPa)  fuk(MPa)  工    艺  "
      "  hr/d      ζr       hr/b    c/d(b/a)     β      Qrk(kN)      K      Ra(kN)   强度等级    ψc      Rc(kN)  ",
  };
  // Each extra heading line is appended to the matching base line, so its columns sit after the Rc
  // column, where the extra cells of tableRow go.
  table.headings[0] += more[0];
  table.headings[1] += more[1];
  table.codeNote = std::move(codeNote);
  return table;
}

std::string ChongqingProcessWord(const CqPileInput& in) {
  // Every non-circular section ignores processIndex. Example: an ellipse on the fuk basis gives "干
  // 作 业  ".
  if (in.section != SectionType::Circular)
    return in.basis == StrengthBasis::RockStrength ? "人工挖孔  " : "干 作 业  ";
  // For a circle, item 0 gives "干 作 业  " and item 2 gives "后 注 浆  ". Any other index, including -1
  // for no choice, gives "泥浆护壁  ".
  switch (in.processIndex) {
    case 0:
      return "干 作 业  ";
    case 2:
      return "后 注 浆  ";
    default:
      return "泥浆护壁  ";
  }
}

PileLines ChongqingPileLines(const ChongqingPileSheet& s, const ChongqingCodeTexts& code, int pileNumber,
                             const std::string& blockRule, const ChongqingSheetAdditions& more) {
  const PileSheet pileSheet(s, code, pileNumber, more);
  // The block runs: inputs, formulas, capacity, summary, then blockRule as the separator that ends
  // this pile.
  PileLines out{pileSheet.tableRow(), {}};
  sheet::Add(out.block,
             {pileSheet.inputs(), pileSheet.formulas(), pileSheet.capacity(), pileSheet.summary(), blockRule});
  return out;
}

}  // namespace vk
