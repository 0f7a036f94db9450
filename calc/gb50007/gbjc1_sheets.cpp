#include "calc/gb50007/gbjc1_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::gb50007 {

namespace {

constexpr int kTableWidth = 110;

sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  岩石强度  折减系数  桩端阻力  桩承载力 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)  frk(MPa)    ψr     qpa(kPa)    Ra(kN) "},
          " 注: 采用《建筑地基基础设计规范》(GB 50007-2011)公式计算"};
}

bool Rectangle(const FoundationPile& p) { return p.section == SectionType::Rectangular; }

// The section word of the tables: a rectangle with equal sides is a square.
const char* TableWord(const FoundationPile& p) {
  return SectionWord(p.square ? SectionType::Square : p.section);
}

// qpa and Ra by the display precision: the table truncates Ra to tens or
// hundreds with 7 significant digits, qpa and every other case with 10.
std::string TableQpa(const FoundationPile& p) { return FormatByPrecision(p.qpa, p.precision, 10); }
std::string TableRa(const FoundationPile& p) {
  return FormatByPrecision(p.ra, p.precision, p.precision >= kTens ? 7 : 10);
}

}  // namespace

std::vector<std::string> FoundationTableHeader() { return Frame().header(); }
std::vector<std::string> FoundationTableFooter() { return Frame().footer(); }

PileLines FoundationSheetLines(const FoundationPile& p, int pileNumber) {
  const bool rect = Rectangle(p);
  const bool ellipse = p.section == SectionType::Elliptical;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string frk = p.qpaMode ? "-" : FormatFixed(p.frk, 6, 2);
  const std::string psi = p.qpaMode ? "-" : FormatFixed(p.psi, 6, 4);

  PileLines out;

  // Table row: a size the section has is right-aligned, one it lacks is a centred "-".
  using sheet::Field, sheet::Value;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  auto size = [](bool has, const std::string& text) {
    return has ? Field{text, 6, kRight, 4} : Field{"-", 8, kCentre, 2};
  };
  auto strength = [&](const std::string& text) {
    return p.qpaMode ? Field{text, 8, kCentre, 2} : Field{text, 7, kRight, 3};
  };
  out.tableRow = sheet::Row({{pile, 6, FieldAlign::Left, 2},
                             {TableWord(p), 8, kCentre, 2},
                             size(!rect, p.ddText),
                             size(ellipse, p.tyzdText),
                             size(rect, p.ddText),
                             size(rect, p.tyzdText),
                             {FormatFixed(p.area / 1000000, 6, 2), 6, kRight, 4},
                             strength(frk),
                             strength(psi),
                             sheet::ResultField(TableQpa(p), p.precision, 3),
                             sheet::ResultField(TableRa(p), p.precision, 2)},
                            3);

  // Text block.
  const std::vector<std::string> sizes = sheet::SectionSize(p.section, p.ddText, p.tyzdText);
  std::vector<std::string>& block = out.block;
  sheet::Add(block, {
      sheet::Title(),
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      // A square is entered as a rectangle; only the computed lines call it a square.
      sheet::SectionTypeLine(sheet::kIndent, p.section, sheet::kRunOn),
      sizes,
      "  2.2 基岩参数",
  });
  if (p.qpaMode) {
    sheet::Add(block, {Value("      桩端岩石承载力特征值qpa:", p.qpaText, "kPa")});
  } else {
    sheet::Add(block, {Value("      岩石单轴抗压强度标准值frk:", p.frkText, "MPa")});
    if (!p.automaticFactor)
      sheet::Add(block, {Value("      换算成承载力特征值的折减系数:", "人工指定"),
                         Value("      人工指定的折减系数ψr:", p.factorText)});
    else if (p.zhishuText == "完整" || p.zhishuText == "较完整" || p.zhishuText == "较破碎")
      sheet::Add(block, {Value("      换算成承载力特征值的折减系数:", "自动插值"),
                         Value("      根据经验系数自动插值依据:", "岩体完整程度", {}, sheet::kRunOn),
                         Value("      岩体完整程度:", p.zhishuText, {}, sheet::kWordColumns)});
    else
      sheet::Add(block, {Value("      换算成承载力特征值的折减系数:", "自动插值"),
                         Value("      根据经验系数自动插值依据:", "岩体完整性指数", {}, sheet::kRunOn),
                         Value("      岩体完整性指数:", p.zhishuText)});
  }
  sheet::Add(block, {
      "3.采用规范及公式",
      "  3.1 采用规范: 《建筑地基基础设计规范》",
      "                    (GB50007-2011)",
      "  3.2 规范公式:  Ra=qpa.Ap          (8.5.6-2)",
      "                 fa=ψr.frk           (5.2.6)",
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", p.square ? SectionType::Square : p.section, sheet::kRunOn),
      sizes,
      Value("      桩身截面面积Ap:", FormatFixed(p.area / 1000000, 6, 2), "m^2"),
      Value("      桩身截面周长μ:", FormatFixed(p.perimeter / 1000, 6, 2), "m"),
  });
  const std::string qpa = FormatFixed(p.qpa, 10, 2);
  if (p.qpaMode)
    sheet::Add(block, {Value("  4.2 桩端岩石承载力特征值qpa:", qpa, "kPa")});
  else
    sheet::Add(block, {Value("  4.2 岩石单轴抗压强度标准值frk:", FormatFixed(p.frk, 6, 2), "MPa"),
                       Value("      岩石坚硬程度:", p.hardness, {}, sheet::kWordColumns),
                       Value("      岩体完整程度:", p.gradeWord, {}, sheet::kWordColumns),
                       Value("      折减系数ψr:", FormatFixed(p.psi, 6, 4)),
                       Value("      桩端岩石承载力特征值qpa:", qpa, "kPa")});
  sheet::Add(block, {
      Value("  4.3 单桩竖向承载力特征值Ra:", FormatFixed(p.ra, 10, 2), "kN"),
      // The summary: the section, then the strengths and results.
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          {rect ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
           rect ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
           sheet::SummaryPileRow(pile, {TableWord(p), p.ddText, rect || ellipse ? p.tyzdText : "-"})},
          {"      岩石强度  折减系数  桩端阻力  桩承载力 ", "      frk(MPa)    ψr     qpa(kPa)   Ra(kN)  ",
           sheet::SummaryRow({frk, psi, FormatByPrecision(p.qpa, p.precision, 10),
                              FormatByPrecision(p.ra, p.precision, 10)})},
      }),
      sheet::BlockEnd(),
  });
  return out;
}

}  // namespace vk::gb50007
