/*
 * Builds the two printed sheets of one rock-socketed pile under the national foundation code: a
 * row of the 110-column table sheet and the numbered text block. FoundationSheetLines wraps the
 * caller's FoundationPile in a PileSheet, takes its table row, then joins the inputs, the fixed
 * code and formula lines, the capacity lines, the summary and the block end, in that order.
 * PileSheet keeps only a reference to the pile and works out the pile label and the frk and ψr
 * texts once. When qpa was typed, those two texts are dashes.
 */
#include "calc/gb50007/gbjc1_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/gb50007/gbjc1.h"

namespace vk::gb50007 {

namespace {

// Table width shared by the header and footer that Frame builds.
constexpr int kTableWidth = 110;

// Frame is rebuilt on each call. Its header columns run in the order tableRow fills them: section
// fields, then Ap, frk, ψr, qpa and Ra.
sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  岩石强度  折减系数  桩端阻力  桩承载力 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)  frk(MPa)    ψr     qpa(kPa)    Ra(kN) "},
          CodeNote(TZKW_FRM_GBJC1::kCode, {.indented = true})};
}

bool Rectangle(const FoundationPile& p) { return p.section == SectionType::Rectangular; }

// The section word of the tables: a rectangle with equal sides is a square.
const char* TableWord(const FoundationPile& p) {
  // A pile flagged square prints as Square even though its section is Rectangular. Every other
  // pile prints its own section word.
  return SectionWord(p.square ? SectionType::Square : p.section);
}

using sheet::Value;

// One pile's sheets: its row of the table sheet and the numbered sections of its block.
class PileSheet {
 public:
  // The label joins "ZH" and the number, so pile 3 is "ZH3". frk is formatted to width 6 with 2
  // decimals and ψr to width 6 with 4 decimals, or both become "-" in qpa mode.
  PileSheet(const FoundationPile& p, int pileNumber)
      : p_(p),
        pile_("ZH" + std::to_string(pileNumber)),
        rect_(Rectangle(p)),
        ellipse_(p.section == SectionType::Elliptical),
        frk_(p.qpaMode ? "-" : FormatFixed(p.frk, 6, 2)),
        psi_(p.qpaMode ? "-" : FormatFixed(p.psi, 6, 4)) {}

  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "4.承载力计算".
  std::vector<std::string> capacity() const;
  // "5.基桩主要数据汇总": the section, then the strengths and results.
  std::vector<std::string> summary() const;

 private:
  // Only a reference, so the pile must outlive the PileSheet. FoundationSheetLines keeps both
  // within one call.
  const FoundationPile& p_;
  const std::string pile_;
  const bool rect_, ellipse_;
  const std::string frk_, psi_;  // "-" under qpa
};

std::string PileSheet::tableRow() const {
  const sheet::Precision precision{p_.precision};
  // frk and ψr stand centred when they are dashes.
  const sheet::FieldShape strength = p_.qpaMode ? sheet::kCentred8Gap2 : sheet::kRight7Gap3;
  // rect_ and ellipse_ tell the section fields which size columns, from d to b, receive ddText and
  // tyzdText.
  std::vector<sheet::Field> row = sheet::SectionFields(pile_, TableWord(p_), rect_, ellipse_, p_.ddText, p_.tyzdText);
  // Ra truncated to tens or hundreds takes 7 significant digits here, every other result 10.
  row.insert(row.end(), {sheet::kRight6Gap4(sheet::SquareMetres(p_.area)), strength(frk_), strength(psi_),
                         precision.resultCell(p_.qpa),
                         precision.resultCell(precision.result(p_.ra, p_.precision >= kTens ? 7 : 10), 2)});
  return sheet::Row(row, 3);
}

std::vector<std::string> PileSheet::inputs() const {
  // A square is entered as a rectangle; only the computed lines call it a square.
  std::vector<std::string> b = sheet::BlockHead(pile_, p_.section, p_.ddText, p_.tyzdText);
  b.push_back("  2.2 基岩参数");
  // In qpa mode only the typed qpa is listed. Otherwise frk is listed, followed by where ψr came
  // from: typed, or interpolated from a grade word or from an index.
  if (p_.qpaMode) {
    sheet::Add(b, {Value("      桩端岩石承载力特征值qpa:", p_.qpaText, "kPa")});
  } else {
    sheet::Add(b, {Value("      岩石单轴抗压强度标准值frk:", p_.frkText, "MPa")});
    if (!p_.automaticFactor)
      sheet::Add(b, {Value("      换算成承载力特征值的折减系数:", "人工指定"),
                     Value("      人工指定的折减系数ψr:", p_.factorText)});
    else if (p_.zhishuText == "完整" || p_.zhishuText == "较完整" || p_.zhishuText == "较破碎")
      sheet::Add(b, {Value("      换算成承载力特征值的折减系数:", "自动插值"),
                     Value("      根据经验系数自动插值依据:", "岩体完整程度", {}, sheet::kRunOn),
                     Value("      岩体完整程度:", p_.zhishuText, {}, sheet::kWordColumns)});
    else
      sheet::Add(b, {Value("      换算成承载力特征值的折减系数:", "自动插值"),
                     Value("      根据经验系数自动插值依据:", "岩体完整性指数", {}, sheet::kRunOn),
                     Value("      岩体完整性指数:", p_.zhishuText)});
  }
  return b;
}

std::vector<std::string> PileSheet::capacity() const {
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", p_.square ? SectionType::Square : p_.section, sheet::kRunOn),
      sheet::SectionSize(p_.section, p_.ddText, p_.tyzdText),
      sheet::Area("      桩身截面面积Ap:", p_.area),
      sheet::Perimeter("      桩身截面周长μ:", p_.perimeter),
  });
  // qpa is formatted once and used by both branches. In frk mode it is the value derived through
  // fa=ψr.frk.
  const std::string qpa = FormatFixed(p_.qpa, 10, 2);
  // The frk branch shows the whole chain from frk through hardness, grade and ψr to qpa. The qpa
  // branch shows qpa alone.
  if (p_.qpaMode)
    sheet::Add(b, {Value("  4.2 桩端岩石承载力特征值qpa:", qpa, "kPa")});
  else
    sheet::Add(b, {Value("  4.2 岩石单轴抗压强度标准值frk:", FormatFixed(p_.frk, 6, 2), "MPa"),
                   Value("      岩石坚硬程度:", p_.hardness, {}, sheet::kWordColumns),
                   Value("      岩体完整程度:", p_.gradeWord, {}, sheet::kWordColumns),
                   Value("      折减系数ψr:", FormatFixed(p_.psi, 6, 4)),
                   Value("      桩端岩石承载力特征值qpa:", qpa, "kPa")});
  b.push_back(sheet::Force("  4.3 单桩竖向承载力特征值Ra:", p_.ra));
  return b;
}

std::vector<std::string> PileSheet::summary() const {
  const sheet::Precision precision{p_.precision};
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      sheet::SectionBand(pile_, TableWord(p_), rect_, p_.ddText, rect_ || ellipse_ ? p_.tyzdText : "-"),
      {"      岩石强度  折减系数  桩端阻力  桩承载力 ", "      frk(MPa)    ψr     qpa(kPa)   Ra(kN)  ",
       sheet::SummaryRow({frk_, psi_, precision.result(p_.qpa), precision.result(p_.ra)})},
  })});
  return b;
}

}  // namespace

// Header and footer both come from Frame, so their width and titles always agree with each other.
std::vector<std::string> FoundationTableHeader() { return Frame().header(); }
std::vector<std::string> FoundationTableFooter() { return Frame().footer(); }

PileLines FoundationSheetLines(const FoundationPile& p, int pileNumber) {
  const PileSheet s(p, pileNumber);
  // The table row is taken first. The block starts empty and is filled below.
  PileLines out{s.tableRow(), {}};
  // Sections 1 and 2 come from inputs, section 3 is written inline, and sections 4 and 5 follow
  // before the block's closing line.
  sheet::Add(out.block, {
      s.inputs(),
      "3.采用规范及公式",
      "  3.1 采用规范: " + QuotedTitle(TZKW_FRM_GBJC1::kCode),
      Spaces(20) + Bracketed(TZKW_FRM_GBJC1::kCode.shortNumber),
      "  3.2 规范公式:  Ra=qpa.Ap          (8.5.6-2)",
      "                 fa=ψr.frk           (5.2.6)",
      s.capacity(),
      s.summary(),
      sheet::BlockEnd(),
  });
  return out;
}

}  // namespace vk::gb50007
