#include "calc/gb50007/gbjc1_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"

namespace vk {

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
  const auto F = FormatFixed;
  const bool rect = Rectangle(p);
  const bool ellipse = p.section == SectionType::Elliptical;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string frk = p.qpaMode ? "-" : F(p.frk, 6, 2);
  const std::string psi = p.qpaMode ? "-" : F(p.psi, 6, 4);

  PileLines out;

  // Table row: a size the section has is right-aligned, one it lacks is a centred "-".
  using sheet::Field;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  auto size = [](bool has, const std::string& text) { return has ? Field{text, 6, R, 4} : Field{"-", 8, C, 2}; };
  auto strength = [&](const std::string& text) { return p.qpaMode ? Field{text, 8, C, 2} : Field{text, 7, R, 3}; };
  out.tableRow = sheet::Row({{pile, 6, FieldAlign::Left, 2},
                             {TableWord(p), 8, C, 2},
                             size(!rect, p.ddText),
                             size(ellipse, p.tyzdText),
                             size(rect, p.ddText),
                             size(rect, p.tyzdText),
                             {F(p.area / 1000000, 6, 2), 6, R, 4},
                             strength(frk),
                             strength(psi),
                             sheet::ResultField(TableQpa(p), p.precision, 3),
                             sheet::ResultField(TableRa(p), p.precision, 2)},
                            3);

  // Text block.
  auto& b = out.block;
  b = {Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18), "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数"};
  // A square is entered as a rectangle; only the computed lines call it a square.
  b.push_back(sheet::SectionTypeLine("      ", p.section));
  const std::vector<std::string> sizes = sheet::SectionSizeLines(p.section, p.ddText, p.tyzdText);
  b.insert(b.end(), sizes.begin(), sizes.end());
  b.push_back("  2.2 基岩参数");
  if (p.qpaMode) {
    b.push_back("      桩端岩石承载力特征值qpa:     " + PadLeft(p.qpaText, 10) + " kPa");
  } else {
    b.push_back("      岩石单轴抗压强度标准值frk:   " + PadLeft(p.frkText, 10) + " MPa");
    if (p.automaticFactor) {
      b.push_back("      换算成承载力特征值的折减系数:  自动插值");
      if (p.zhishuText == "完整" || p.zhishuText == "较完整" || p.zhishuText == "较破碎") {
        b.push_back("      根据经验系数自动插值依据:  岩体完整程度");
        b.push_back("      岩体完整程度:              " + PadLeft(p.zhishuText, 12));
      } else {
        b.push_back("      根据经验系数自动插值依据:岩体完整性指数");
        b.push_back("      岩体完整性指数:              " + PadLeft(p.zhishuText, 10));
      }
    } else {
      b.push_back("      换算成承载力特征值的折减系数:  人工指定");
      b.push_back("      人工指定的折减系数ψr:       " + PadLeft(p.factorText, 10));
    }
  }
  b.insert(b.end(), {"3.采用规范及公式", "  3.1 采用规范: 《建筑地基基础设计规范》", "                    (GB50007-2011)",
                     "  3.2 规范公式:  Ra=qpa.Ap          (8.5.6-2)", "                 fa=ψr.frk           (5.2.6)",
                     "4.承载力计算"});
  b.push_back(sheet::SectionTypeLine("  4.1 ", p.square ? SectionType::Square : p.section));
  b.insert(b.end(), sizes.begin(), sizes.end());
  b.push_back("      桩身截面面积Ap:              " + PadLeft(F(p.area / 1000000, 6, 2), 10) + " m^2");
  b.push_back("      桩身截面周长μ:              " + PadLeft(F(p.perimeter / 1000, 6, 2), 10) + " m");
  const std::string qpa2 = PadLeft(F(p.qpa, 10, 2), 10) + " kPa";
  if (p.qpaMode) {
    b.push_back("  4.2 桩端岩石承载力特征值qpa:     " + qpa2);
  } else {
    b.push_back("  4.2 岩石单轴抗压强度标准值frk:   " + PadLeft(F(p.frk, 6, 2), 10) + " MPa");
    b.push_back("      岩石坚硬程度:              " + PadLeft(p.hardness, 12));
    b.push_back("      岩体完整程度:              " + PadLeft(p.gradeWord, 12));
    b.push_back("      折减系数ψr:                 " + PadLeft(F(p.psi, 6, 4), 10));
    b.push_back("      桩端岩石承载力特征值qpa:     " + qpa2);
  }
  b.push_back("  4.3 单桩竖向承载力特征值Ra:      " + PadLeft(F(p.ra, 10, 2), 10) + " kN");

  // The summary: the section, then the strengths and results.
  const std::string rule = "      " + Repeat("-", 39);
  b.push_back("5.基桩主要数据汇总");
  b.push_back(rule);
  if (rect) {
    b.push_back("      基    桩  桩身截面  矩形长边  矩形短边 ");
    b.push_back("      编    号  类    型    a(mm)     b(mm)  ");
  } else {
    b.push_back("      基    桩  桩身截面  桩身直径  椭圆直段 ");
    b.push_back("      编    号  类    型    d(mm)     c(mm)  ");
  }
  b.push_back(rule);
  b.push_back(sheet::Row({{pile, 6, FieldAlign::Left, 2},
                          {TableWord(p), 8, C, 2},
                          {p.ddText, 8, C, 2},
                          {rect || ellipse ? p.tyzdText : "-", 8, C, 1}},
                         8));
  b.push_back(rule);
  b.push_back("      岩石强度  折减系数  桩端阻力  桩承载力 ");
  b.push_back("      frk(MPa)    ψr     qpa(kPa)   Ra(kN)  ");
  b.push_back(rule);
  b.push_back(sheet::Row({{frk, 8, C, 2},
                          {psi, 8, C, 2},
                          {FormatByPrecision(p.qpa, p.precision, 10), 8, C, 2},
                          {FormatByPrecision(p.ra, p.precision, 10), 8, C, 1}},
                         6));
  b.push_back(rule);
  b.push_back(Repeat("=", 50));
  return out;
}

}  // namespace vk
