#include "calc/tb10093/railway_sheets.h"

#include "calc/common/number.h"
#include "calc/common/text.h"

namespace vk {

namespace {

constexpr int kTableWidth = 190;
const char* const kCodeNote = "注: 采用《铁路桥涵地基和基础设计规范》(TB 10093-2017)公式计算";

bool Rectangle(SectionType t) { return t == SectionType::Rectangular || t == SectionType::Square; }

int ShareDecimals(int precision) {
  switch (precision) {
    case kTwoDecimals:
      return 2;
    case kOneDecimal:
      return 1;
    default:
      return 0;
  }
}

// The table sheet's words for the rock condition, 8 columns each.
std::string ConditionWord(Installation m, int condition) {
  if (m == Installation::Driven) return condition == 0 ? "匀质完整" : "裂缝风化";
  static const char* const kBored[] = {"良  好", "一  般", "较  差"};
  return PadCentre(condition >= 0 && condition < 3 ? kBored[condition] : "", 8);
}

// A share with its "%", or "-" alone when it has no value.
std::string WithPercent(const std::string& share) { return share == "-" ? share : share + "%"; }

}  // namespace

std::string RailwayForceText(double kN, int precision) { return FormatByPrecision(kN, precision, 7); }

std::string RailwaySharePrecisionText(double percent, int precision) {
  return RailwayShareText(percent, ShareDecimals(precision));
}

std::vector<std::string> RailwayTableHeader() {
  return {
      Repeat("=", 73) + " 嵌岩桩计算书 " + Repeat("=", 103),
      Repeat("-", kTableWidth),
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  成    桩  嵌岩深度  岩石强度  "
      "岩石层及  端阻系数  端 阻 力  端 阻 力  侧阻系数  侧 阻 力  侧 阻 力  容许承载 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    A(m^2)     U(m)    工    艺    h(m)     R(MPa)   "
      "清底情况    C1(C)    Pp(kN)   占百分比     C2      Ps(kN)   占百分比   [P](kN) ",
      Repeat("-", kTableWidth),
  };
}

std::vector<std::string> RailwayTableFooter() {
  return {Repeat("-", kTableWidth), kCodeNote, Repeat("=", kTableWidth)};
}

PileLines RailwaySheetLines(const RailwayPile& p, int pileNumber) {
  const auto F = FormatFixed;
  const bool driven = p.method == Installation::Driven;
  const bool rect = Rectangle(p.type);
  const RailwayCapacity& cap = p.capacity;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const double sideShare = 100 - cap.share;
  const std::string force[] = {RailwayForceText(cap.pp, p.precision), RailwayForceText(cap.ps, p.precision),
                               RailwayForceText(cap.p, p.precision)};
  const std::string endShare = WithPercent(RailwaySharePrecisionText(cap.share, p.precision));
  const std::string sideShareText = WithPercent(RailwaySharePrecisionText(sideShare, p.precision));

  PileLines out;

  // Table row: a dimension the section has is right-aligned, one it lacks is a centred "-".
  auto dimension = [](bool has, const std::string& text) {
    return has ? PadLeft(text, 6) + Spaces(4) : PadCentre("-", 8) + Spaces(2);
  };
  const bool decimals = p.precision <= kOneDecimal;  // results with decimals take one more column
  auto result = [&](const std::string& text, int wide, int narrow, int gapWide, int gapNarrow) {
    return decimals ? PadLeft(text, wide) + Spaces(gapWide) : PadLeft(text, narrow) + Spaces(gapNarrow);
  };
  std::string& row = out.tableRow;
  row = Spaces(3) + PadRight(pile, 6) + Spaces(2) + PadCentre(SectionWord(p.type), 8) + Spaces(2);
  row += dimension(!rect, p.ddText);
  row += dimension(p.type == SectionType::Elliptical, p.tyzdText);
  row += dimension(rect, p.ddText);
  row += dimension(rect, p.tyzdText);
  row += PadLeft(F(p.area / 1e6, 6, 2), 6) + Spaces(4) + PadLeft(F(p.perimeter / 1000, 6, 2), 6) + Spaces(4);
  row += driven ? "打入震沉" : "钻(挖)孔";
  row += Spaces(2);
  row += driven ? Spaces(2) + "0.00" + Spaces(4) : PadLeft(p.hrText, 6) + Spaces(4);
  row += PadLeft(F(p.r, 6, 2), 7) + Spaces(3) + ConditionWord(p.method, p.condition) + Spaces(2);
  row += PadLeft(F(p.k.c1, 6, 2), 6) + Spaces(4);
  row += result(force[0], 8, 7, 2, 3) + result(endShare, 7, 6, 3, 4);
  row += PadLeft(F(p.k.c2, 6, 2), 6) + Spaces(4);
  row += result(force[1], 8, 7, 2, 3) + result(sideShareText, 7, 6, 3, 4);
  row += result(force[2], 8, 7, 1, 2);

  // Text block.
  auto& b = out.block;
  b = {Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18), "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数"};
  switch (p.type) {
    case SectionType::Circular:
      b.push_back("      桩身截面类型:                      圆桩");
      break;
    case SectionType::Elliptical:
      b.push_back("      桩身截面类型:                    椭圆桩");
      break;
    default:
      b.push_back("      桩身截面类型:                    矩形桩");
      break;
  }
  if (rect) {
    b.push_back("      矩形长边尺寸a:               " + PadLeft(p.ddText, 10) + " mm");
    b.push_back("      矩形短边尺寸b:               " + PadLeft(p.tyzdText, 10) + " mm");
  } else {
    b.push_back("      桩身直径d:                   " + PadLeft(p.ddText, 10) + " mm");
    if (p.type == SectionType::Elliptical)
      b.push_back("      椭圆直段长度c:               " + PadLeft(p.tyzdText, 10) + " mm");
  }
  if (driven)
    b.push_back("      桩身嵌岩深度h:           支承于岩石层上");
  else
    b.push_back("      桩身嵌岩深度h:               " + PadLeft(p.hrText, 10) + (p.depthMultiple ? "" : " mm"));
  b.push_back("  2.3 基桩成桩工艺:" + PadLeft(p.methodItem, 26));
  b.push_back("  2.2 基岩参数");
  b.push_back("      岩石单轴抗压强度R:   " + PadLeft(F(p.r, 6, 2), 18) + " MPa");
  if (driven)
    b.push_back("      岩石情况:   " + PadLeft(p.conditionItem, 27));
  else
    b.push_back("      岩石层破碎程度和清底情况:   " + PadLeft(p.conditionItem, 11));
  b.insert(b.end(), {"3.采用规范及公式", "  3.1 采用规范:", "               《铁路桥涵地基和基础设计规范》",
                     "                      (TB 10093-2017)", "  3.2 规范公式:"});
  if (driven)
    b.insert(b.end(), {"      支承于岩石层上的打入桩、震动下沉桩(管柱)", "                [P]=CRA            (6.2.2-3) "});
  else
    b.insert(b.end(), {"      支承于岩石层上与嵌入岩石层内的钻(挖)孔 ", "      灌注桩、管柱",
                       "                [P]=R(C1A+C2Uh)    (6.2.2-4) "});
  b.push_back("4.承载力计算");
  switch (p.type) {
    case SectionType::Circular:
      b.push_back("  4.1 桩身截面类型:                        圆桩");
      break;
    case SectionType::Elliptical:
      b.push_back("  4.1 桩身截面类型:                      椭圆桩");
      break;
    case SectionType::Rectangular:
      b.push_back("  4.1 桩身截面类型:                      矩形桩");
      break;
    case SectionType::Square:
      b.push_back("  4.1 桩身截面类型:                        方桩");
      break;
  }
  if (rect) {
    b.push_back("      矩形长边尺寸a:                 " + PadLeft(p.ddText, 10) + " mm");
    b.push_back("      矩形短边尺寸b:                 " + PadLeft(p.tyzdText, 10) + " mm");
  } else {
    b.push_back("      桩身直径d:                     " + PadLeft(p.ddText, 10) + " mm");
    if (p.type == SectionType::Elliptical)
      b.push_back("      椭圆直段长度c:                 " + PadLeft(p.tyzdText, 10) + " mm");
  }
  auto shareLine = [](const char* label, double share) {
    const std::string s = RailwayShareText(share, 2);
    return label + PadLeft(s, 11) + (s == "-" ? "" : "%");
  };
  b.insert(b.end(), {
      "      桩身截面面积A:               " + PadLeft(F(p.area / 1e6, 6, 2), 12) + " m^2",
      "      桩身截面周长U:               " + PadLeft(F(p.perimeter / 1000, 6, 2), 12) + " m",
      "  4.2 岩石坚硬程度:              " + PadLeft(p.rockClass, 14),
      "  4.3 端阻系数C1(C):               " + PadLeft(F(p.k.c1, 6, 2), 12),
      "      端阻力Pp:                    " + PadLeft(F(cap.pp, 7, 2), 12) + " kN",
      "  4.4 侧阻系数C2:                  " + PadLeft(F(p.k.c2, 6, 2), 12),
      "      自新鲜岩石面算起的嵌入深度:  " + PadLeft(F(p.h / 1000, 6, 3), 12) + " m",
      "      侧阻力Ps:                    " + PadLeft(F(cap.ps, 7, 2), 12) + " kN",
      "  4.5 桩及管柱的容许承载力[P]      " + PadLeft(F(cap.p, 7, 2), 12) + " kN",
      shareLine("      端阻力所占比例:              ", cap.share),
      shareLine("      侧阻力所占比例:              ", sideShare),
      "5.基桩主要数据汇总",
  });
  const std::string rule = Spaces(6) + Repeat("-", 39);
  auto C = [](const std::string& s) { return PadCentre(s, 8); };
  if (rect)
    b.insert(b.end(), {rule, "      基    桩  桩身截面  矩形长边  矩形短边 ", "      编    号  类    型    a(mm)     b(mm)  "});
  else
    b.insert(b.end(), {rule, "      基    桩  桩身截面  桩身直径  椭圆直段 ", "      编    号  类    型    d(mm)     c(mm)  "});
  const std::string second = p.type == SectionType::Circular ? "-" : p.tyzdText;
  b.insert(b.end(), {
      rule,
      Spaces(8) + PadRight(pile, 6) + Spaces(2) + C(SectionWord(p.type)) + Spaces(2) + C(p.ddText) + Spaces(2) +
          C(second) + Spaces(1),
      rule,
      "      嵌岩深度  岩石强度  端 阻 力  侧 阻 力 ",
      "        h(m)     R(MPa)    Pp(kN)    Ps(kN)  ",
      rule,
      Spaces(6) + C(F(p.h / 1000, 6, 3)) + Spaces(2) + C(F(p.r, 8, 2)) + Spaces(2) + C(force[0]) + Spaces(2) +
          C(force[1]) + Spaces(1),
      rule,
      "      容许承载  端 阻 力  侧 阻 力  岩石坚硬 ",
      "       [P](kN)  占百分比  占百分比  程    度 ",
      rule,
      Spaces(6) + C(force[2]) + Spaces(2) + C(endShare) + Spaces(2) + C(sideShareText) + Spaces(2) + C(p.rockClass) +
          Spaces(1),
      rule,
      Repeat("=", 50),
  });
  return out;
}

}  // namespace vk
