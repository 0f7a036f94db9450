/*
 * Formats one GzSocketPile into the 180-column table row and the running-text block. Each sheet
 * keeps its own copy of the pile. tableRow is tableSection, then tableValues, then tableRc(2), and
 * block is blockInputs, blockDiameter, blockResults and a three-band summary. GzResearchSheet
 * calls the same pieces one by one so it can insert its method and verdict columns. The word
 * helpers turn process and grade indexes into text and give "" for an index outside their list, so
 * a pile with no process chosen (index -1) prints blanks rather than failing.
 */
#include "calc/gz_pile/socket_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::gz_pile {

namespace {

using sheet::Value;
// Passed to the frame as its width.
constexpr int kTableWidth = 180;

// The table sheet's frame: 180 columns, the second heading line two short as it has always been printed.
const sheet::TableFrame& Frame() {
  // A function-local static built once; TableHeader and TableFooter each copy their lines from it
  // on first use.
  static const sheet::TableFrame frame{
      kTableWidth,
      "嵌岩桩计算书",
      {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  嵌岩深度  岩石强度  完整程度  成    桩  "
       "深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
       " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    deq(mm)   hr(mm)   frk(MPa)  (或指数)  工    艺  "
       " hr/deq     ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  "},
      CodeNote(kGuizhouPileCode),
  };
  return frame;
}
}  // namespace

const std::vector<std::string>& GzSocketSheet::TableHeader() {
  static const std::vector<std::string> lines = Frame().header();
  return lines;
}

const std::vector<std::string>& GzSocketSheet::TableFooter() {
  static const std::vector<std::string> lines = Frame().footer();
  return lines;
}

std::string GzSocketSheet::sectionWord() const { return SectionWord(ShownType(p_.section)); }

std::string GzSocketSheet::processWord() const {
  const int i = p_.processIndex;
  // The default processIndex of -1 lands here and gives "".
  return i >= 0 && i < static_cast<int>(kProcessesGZ.size()) ? kProcessesGZ[static_cast<std::size_t>(i)].tableWord
                                                               : "";
}

std::string GzSocketSheet::processText() const {
  const int i = p_.processIndex;
  return i >= 0 && i < static_cast<int>(kProcessesGZ.size()) ? kProcessesGZ[static_cast<std::size_t>(i)].item : "";
}

std::string GzSocketSheet::gradeText() const {
  const int i = p_.gradeIndex;
  // Checked against kConcreteGrades, so a grade index of -1 prints an empty grade cell.
  return i >= 0 && i < static_cast<int>(kConcreteGrades.size()) ? kConcreteGrades[static_cast<std::size_t>(i)] : "";
}

// Formats with the precision item stored in the pile, not the window's current choice, so a saved
// sheet keeps its own precision.
std::string GzSocketSheet::byPrecision(double x) const { return sheet::Precision(p_.precision).result(x); }

std::string GzSocketSheet::tableSection() const {
  const SectionType t = p_.section.type;
  // The pile label is "ZH" followed by the number, for example 3 gives "ZH3". A square counts as a
  // rectangle for the size columns.
  return sheet::Row(sheet::SectionFields("ZH" + std::to_string(p_.number), sectionWord(),
                                         t == SectionType::Rectangular || t == SectionType::Square,
                                         t == SectionType::Elliptical, p_.dText, p_.cText),
                    3);
}

std::string GzSocketSheet::tableValues() const {
  const GzSocketResult& result = p_.result;
  const sheet::Precision precision{p_.precision};
  // deq is printed with 0 decimals, hr/deq and ψc with 2, and ζr with 4. hr and the integrity are
  // printed as the texts typed, and Qrk and Ra use the pile's display precision.
  return sheet::Row({sheet::kRight6Gap4(FormatFixed(p_.geometry.deq, 6, 0)),
                     sheet::kRight6Gap4(p_.hrText),
                     sheet::kRight6Gap4(FormatFixed(p_.frk, 6, 2)),
                     sheet::kCentred8Gap2(p_.integrityText),
                     sheet::kAsIs8Gap2(processWord()),
                     sheet::kRight6Gap4(FormatFixed(p_.geometry.r, 6, 2)),
                     sheet::kRight7Gap3(FormatFixed(result.zetaR, 5, 4)),
                     precision.resultCell(result.qrk),
                     precision.resultCell(result.ra),
                     sheet::kRight6Gap4(gradeText()),
                     sheet::kRight6Gap4(FormatFixed(result.psiC, 3, 2))});
}

std::string GzSocketSheet::tableRc(int narrowGap) const {
  // The gap is passed through to the precision's result cell. The header notes it is one fewer
  // when the result carries decimals.
  return sheet::Row({sheet::Precision(p_.precision).resultCell(p_.result.rc, narrowGap)});
}

// Gap 2 closes the 180-column row; the research table passes 3 before its extra verdict cell.
std::string GzSocketSheet::tableRow() const { return tableSection() + tableValues() + tableRc(2); }

std::vector<std::string> GzSocketSheet::blockInputs() const {
  const SectionType type = p_.section.type;
  // A square is still entered as a rectangle.
  const SectionType entered = type == SectionType::Square ? SectionType::Rectangular : type;
  std::vector<std::string> lines = sheet::BlockHead("ZH" + std::to_string(p_.number), entered, p_.dText, p_.cText);
  // When hr was typed as a multiple of d or b, the text already carries its own meaning, so the
  // "mm" unit is dropped. An index-typed integrity prints Kv to 2 decimals instead of the grade
  // word.
  sheet::Add(lines, {
      Value("      桩身嵌岩深度hr:", p_.hrText, p_.multiple ? "" : "mm"),
      Value("      桩身混凝土强度等级:", gradeText()),
      "  2.2 基岩参数",
      Value("      岩石单轴抗压强度标准值frk:", FormatFixed(p_.frk, 6, 2), "MPa"),
      p_.integrityByIndex ? Value("      岩石完整性指数:", FormatFixed(p_.kv, 6, 2), {}, sheet::kRunOn)
                          : Value("      岩石完整程度：", p_.integrityText, {}, sheet::kRunOn),
      Value("  2.3 基桩成桩工艺:", processText(), {}, sheet::kRunOn),
      "  3.1 采用规范:",
      Spaces(8) + QuotedTitle(kGuizhouPileCode),
      Spaces(17) + Bracketed(kGuizhouPileCode.number),
      "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
      "                 Quk=Qsk+Qrk        (5.3.3-1)",
      "                 Qsk=μ∑qsik.li    (5.3.3-2)",
      "                 Qrk=ζr.frk.Ap     (5.3.3-3)",
      "                  Q≤ψc.Ap.fc        (5.7.1)",
      "4.承载力计算",
  });
  return lines;
}

std::string GzSocketSheet::blockDiameter() const {
  // Circles print d itself.
  if (p_.section.type == SectionType::Circular)
    return Value("  4.1 桩身直径d:", FormatFixed(p_.section.d, 6, 0), "mm");
  // The wording names equal area whatever method produced geometry.deq. GzResearchSheet prints its
  // own method line for non-circular sections and does not call this.
  return Value("  4.1 按面积相等折算等效直径deq:", FormatFixed(p_.geometry.deq, 6, 0), "mm");
}

std::vector<std::string> GzSocketSheet::blockResults() const {
  const GzSocketResult& result = p_.result;
  const GzSocketGeometry& geometry = p_.geometry;
  // Qsk is printed as a fixed 0.00 and K as 2.00, matching SocketResistanceGZ, where Quk is Qrk
  // alone and Ra is Quk / 2.
  return {
      sheet::Area("      桩身截面面积Ap:", geometry.ap),
      sheet::Perimeter("      桩身截面周长μ:", geometry.perimeter),
      Value("  4.2 岩石坚硬程度:", p_.hardness, {}, sheet::kWordColumns),
      Value("  4.3 嵌岩深径比hr/deq:", FormatFixed(geometry.r, 6, 2)),
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(result.zetaR, 5, 4)),
      sheet::Force("      嵌岩段总极限阻力标准值Qrk:", result.qrk),
      Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      sheet::Force("  4.5 桩竖向极限承载力标准值Quk:", result.quk),
      Value("      安全系数K:", "2.00"),
      sheet::Force("      单桩竖向承载力特征值Ra:", result.ra),
      Value("  4.6 基桩成桩工艺:", processText(), {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(result.psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(result.fc, 6, 2), "MPa"),
      sheet::Force("      桩身正截面受压承载力设计值Rc:", result.rc),
  };
}

sheet::SummaryBand GzSocketSheet::sectionBand() const {
  const SectionType type = p_.section.type;
  // A circle has no second size, so its c column shows "-" instead of cText.
  return sheet::SectionBand("ZH" + std::to_string(p_.number), sectionWord(),
                            type == SectionType::Rectangular || type == SectionType::Square, p_.dText,
                            type == SectionType::Circular ? "-" : p_.cText);
}

std::vector<std::string> GzSocketSheet::summarySection() const {
  std::vector<std::string> lines;
  // Only the first band, so a caller can follow it with bands of its own.
  sheet::Add(lines, {"5.基桩主要数据汇总", sheet::SummaryTable({sectionBand()})});
  return lines;
}

std::vector<std::string> GzSocketSheet::block() const {
  const GzSocketResult& result = p_.result;
  std::vector<std::string> lines;
  // The order here is the text order: inputs, diameter line, results, then the summary under its
  // heading, closed by the block rule.
  sheet::Add(lines, {
      blockInputs(),
      blockDiameter(),
      blockResults(),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          sectionBand(),
          {"      等效直径  嵌岩深度  岩石强度  完整程度 ", "       deq(mm)   hr(mm)   frk(MPa)  (或指数) ",
           sheet::SummaryRow({FormatFixed(p_.geometry.deq, 6, 0), p_.hrText, FormatFixed(p_.frk, 6, 2),
                              p_.integrityText})},
          {"      综合系数  桩承载力  桩混凝土  桩身强度 ", "        ζr      Ra(kN)   强度等级   Rc(kN)  ",
           sheet::SummaryRow({FormatFixed(result.zetaR, 5, 4), byPrecision(result.ra), gradeText(),
                              byPrecision(result.rc)})},
      }),
      sheet::BlockEnd(),
  });
  return lines;
}

}  // namespace vk::gz_pile
