#include "calc/tb10093/railway_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"

namespace vk {

namespace {

constexpr int kTableWidth = 190;

bool Rectangle(SectionType t) { return t == SectionType::Rectangular || t == SectionType::Square; }

// The table sheet's words for the rock condition, 8 columns each.
std::string ConditionWord(Installation m, int condition) {
  if (m == Installation::Driven) return condition == 0 ? "匀质完整" : "裂缝风化";
  static const char* const kBored[] = {"良  好", "一  般", "较  差"};
  return PadCentre(condition >= 0 && condition < 3 ? kBored[condition] : "", 8);
}

// A share with its "%", or "-" alone when it has no value.
std::string WithPercent(const std::string& share) { return share == "-" ? share : share + "%"; }

sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  成    桩  嵌岩深度  岩石强度  "
           "岩石层及  端阻系数  端 阻 力  端 阻 力  侧阻系数  侧 阻 力  侧 阻 力  容许承载 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    A(m^2)     U(m)    工    艺    h(m)     R(MPa)   "
           "清底情况    C1(C)    Pp(kN)   占百分比     C2      Ps(kN)   占百分比   [P](kN) "},
          "注: 采用《铁路桥涵地基和基础设计规范》(TB 10093-2017)公式计算",
          73};
}

}  // namespace

std::string RailwayForceText(double kN, int precision) { return FormatByPrecision(kN, precision, 7); }

std::string RailwaySharePrecisionText(double percent, int precision) {
  return RailwayShareText(percent, sheet::ShareDecimals(precision));
}

std::vector<std::string> RailwayTableHeader() { return Frame().header(); }
std::vector<std::string> RailwayTableFooter() { return Frame().footer(); }

PileLines RailwaySheetLines(const RailwayPile& p, int pileNumber) {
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
  using sheet::Field;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre, kAsIs = FieldAlign::AsIs;
  auto dimension = [&](bool has, const std::string& text) {
    return has ? Field{text, 6, kRight, 4} : Field{"-", 8, kCentre, 2};
  };
  auto result = [&](const std::string& text, int narrowGap, int narrowWidth) {
    return sheet::ResultField(text, p.precision, narrowGap, narrowWidth);
  };
  out.tableRow = sheet::Row(
      {{pile, 6, FieldAlign::Left, 2},
       {SectionWord(p.type), 8, kCentre, 2},
       dimension(!rect, p.ddText),
       dimension(p.type == SectionType::Elliptical, p.tyzdText),
       dimension(rect, p.ddText),
       dimension(rect, p.tyzdText),
       {FormatFixed(p.area / 1e6, 6, 2), 6, kRight, 4},
       {FormatFixed(p.perimeter / 1000, 6, 2), 6, kRight, 4},
       {driven ? "打入震沉" : "钻(挖)孔", 8, kAsIs, 2},
       driven ? Field{Spaces(2) + "0.00", 8, kAsIs, 4} : Field{p.hrText, 6, kRight, 4},
       {FormatFixed(p.r, 6, 2), 7, kRight, 3},
       {ConditionWord(p.method, p.condition), 8, kAsIs, 2},
       {FormatFixed(p.k.c1, 6, 2), 6, kRight, 4},
       result(force[0], 3, 7),
       result(endShare, 4, 6),
       {FormatFixed(p.k.c2, 6, 2), 6, kRight, 4},
       result(force[1], 3, 7),
       result(sideShareText, 4, 6),
       result(force[2], 2, 7)},
      3);

  // Text block.
  auto& b = out.block;
  b = {Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18), "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数"};
  // The input lines call a square a rectangle, as it was entered.
  b.push_back(sheet::SectionTypeLine("      ", rect ? SectionType::Rectangular : p.type));
  for (std::string& line : sheet::SectionSizeLines(p.type, p.ddText, p.tyzdText)) b.push_back(std::move(line));
  if (driven)
    b.push_back("      桩身嵌岩深度h:           支承于岩石层上");
  else
    b.push_back("      桩身嵌岩深度h:               " + PadLeft(p.hrText, 10) + (p.depthMultiple ? "" : " mm"));
  b.push_back("  2.3 基桩成桩工艺:" + PadLeft(p.methodItem, 26));
  b.push_back("  2.2 基岩参数");
  b.push_back("      岩石单轴抗压强度R:   " + PadLeft(FormatFixed(p.r, 6, 2), 18) + " MPa");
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
  // This sheet sets the sizes two columns further right than its other lines.
  constexpr sheet::Columns kSizeColumns{.label = sheet::kLabelColumn + 2, .valueEnd = sheet::kValueColumn + 2};
  sheet::Add(b, {sheet::SectionSize(p.type, p.ddText, p.tyzdText, sheet::kIndent, kSizeColumns)});
  auto shareLine = [](const char* label, double share) {
    const std::string s = RailwayShareText(share, 2);
    return label + PadLeft(s, 11) + (s == "-" ? "" : "%");
  };
  b.insert(b.end(), {
      "      桩身截面面积A:               " + PadLeft(FormatFixed(p.area / 1e6, 6, 2), 12) + " m^2",
      "      桩身截面周长U:               " + PadLeft(FormatFixed(p.perimeter / 1000, 6, 2), 12) + " m",
      "  4.2 岩石坚硬程度:              " + PadLeft(p.rockClass, 14),
      "  4.3 端阻系数C1(C):               " + PadLeft(FormatFixed(p.k.c1, 6, 2), 12),
      "      端阻力Pp:                    " + PadLeft(FormatFixed(cap.pp, 7, 2), 12) + " kN",
      "  4.4 侧阻系数C2:                  " + PadLeft(FormatFixed(p.k.c2, 6, 2), 12),
      "      自新鲜岩石面算起的嵌入深度:  " + PadLeft(FormatFixed(p.h / 1000, 6, 3), 12) + " m",
      "      侧阻力Ps:                    " + PadLeft(FormatFixed(cap.ps, 7, 2), 12) + " kN",
      "  4.5 桩及管柱的容许承载力[P]      " + PadLeft(FormatFixed(cap.p, 7, 2), 12) + " kN",
      shareLine("      端阻力所占比例:              ", cap.share),
      shareLine("      侧阻力所占比例:              ", sideShare),
      "5.基桩主要数据汇总",
  });
  const std::string rule = Spaces(6) + Repeat("-", 39);
  if (rect)
    b.insert(b.end(), {rule, "      基    桩  桩身截面  矩形长边  矩形短边 ", "      编    号  类    型    a(mm)     b(mm)  "});
  else
    b.insert(b.end(), {rule, "      基    桩  桩身截面  桩身直径  椭圆直段 ", "      编    号  类    型    d(mm)     c(mm)  "});
  const std::string second = p.type == SectionType::Circular ? "-" : p.tyzdText;
  b.insert(b.end(), {
      rule,
      sheet::Row({{pile, 6, FieldAlign::Left, 2},
                  {SectionWord(p.type), 8, kCentre, 2},
                  {p.ddText, 8, kCentre, 2},
                  {second, 8, kCentre, 1}},
                 8),
      rule,
      "      嵌岩深度  岩石强度  端 阻 力  侧 阻 力 ",
      "        h(m)     R(MPa)    Pp(kN)    Ps(kN)  ",
      rule,
      sheet::Row({{FormatFixed(p.h / 1000, 6, 3), 8, kCentre, 2},
                  {FormatFixed(p.r, 8, 2), 8, kCentre, 2},
                  {force[0], 8, kCentre, 2},
                  {force[1], 8, kCentre, 1}},
                 6),
      rule,
      "      容许承载  端 阻 力  侧 阻 力  岩石坚硬 ",
      "       [P](kN)  占百分比  占百分比  程    度 ",
      rule,
      sheet::Row({{force[2], 8, kCentre, 2},
                  {endShare, 8, kCentre, 2},
                  {sideShareText, 8, kCentre, 2},
                  {std::string(p.rockClass), 8, kCentre, 1}},
                 6),
      rule,
      Repeat("=", 50),
  });
  return out;
}

}  // namespace vk
