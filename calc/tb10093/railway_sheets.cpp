#include "calc/tb10093/railway_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::tb10093 {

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
  // The forces by the display precision: Pp, Ps and [P].
  const std::string tipForce = RailwayForceText(cap.pp, p.precision);
  const std::string sideForce = RailwayForceText(cap.ps, p.precision);
  const std::string allowedForce = RailwayForceText(cap.p, p.precision);
  const std::string endShare = WithPercent(RailwaySharePrecisionText(cap.share, p.precision));
  const std::string sideShareText = WithPercent(RailwaySharePrecisionText(sideShare, p.precision));

  PileLines out;

  // Table row: a dimension the section has is right-aligned, one it lacks is a centred "-".
  using sheet::Field, sheet::Value;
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
       result(tipForce, 3, 7),
       result(endShare, 4, 6),
       {FormatFixed(p.k.c2, 6, 2), 6, kRight, 4},
       result(sideForce, 3, 7),
       result(sideShareText, 4, 6),
       result(allowedForce, 2, 7)},
      3);

  // Text block. Its computed values end two columns further right than the
  // inputs, and its shares' numbers one column before that, the "%" last.
  constexpr sheet::Columns kResultColumns{.label = sheet::kLabelColumn, .valueEnd = sheet::kValueColumn + 2};
  constexpr sheet::Columns kResultShareColumns{.label = sheet::kLabelColumn, .valueEnd = kResultColumns.valueEnd - 1};
  // The sizes of section 4 pad their labels two columns further as well.
  constexpr sheet::Columns kSizeColumns{.label = sheet::kLabelColumn + 2, .valueEnd = sheet::kValueColumn + 2};
  // A share's number and "%", or "-" alone when it has none.
  auto shareLine = [&](std::string_view label, double share) {
    const std::string number = RailwayShareText(share, 2);
    return number == "-" ? Value(label, number, {}, kResultShareColumns)
                         : sheet::Share(label, number, kResultShareColumns);
  };
  // The input lines call a square a rectangle, as it was entered.
  const SectionType entered = rect ? SectionType::Rectangular : p.type;
  const std::vector<std::string> socketDepth{
      driven ? Value("      桩身嵌岩深度h:", "支承于岩石层上", {}, sheet::kRunOn)
             : Value("      桩身嵌岩深度h:", p.hrText, p.depthMultiple ? "" : "mm")};
  const std::vector<std::string> rockCondition{
      driven ? Value("      岩石情况:", p.conditionItem, {}, sheet::kRunOn)
             : Value("      岩石层破碎程度和清底情况:", p.conditionItem, {}, sheet::kRunOn)};
  const std::vector<std::string> formula =
      driven ? std::vector<std::string>{"      支承于岩石层上的打入桩、震动下沉桩(管柱)",
                                        "                [P]=CRA            (6.2.2-3) "}
             : std::vector<std::string>{"      支承于岩石层上与嵌入岩石层内的钻(挖)孔 ", "      灌注桩、管柱",
                                        "                [P]=R(C1A+C2Uh)    (6.2.2-4) "};

  std::vector<std::string>& block = out.block;
  sheet::Add(block, {
      sheet::Title(),
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      sheet::SectionTypeLine(sheet::kIndent, entered, sheet::kRunOn),
      sheet::SectionSize(p.type, p.ddText, p.tyzdText),
      socketDepth,
      Value("  2.3 基桩成桩工艺:", p.methodItem, {}, sheet::kRunOn),
      "  2.2 基岩参数",
      Value("      岩石单轴抗压强度R:", FormatFixed(p.r, 6, 2), "MPa", sheet::kRunOn),
      rockCondition,
      "3.采用规范及公式",
      "  3.1 采用规范:",
      "               《铁路桥涵地基和基础设计规范》",
      "                      (TB 10093-2017)",
      "  3.2 规范公式:",
      formula,
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", p.type, kResultColumns),
      sheet::SectionSize(p.type, p.ddText, p.tyzdText, sheet::kIndent, kSizeColumns),
      Value("      桩身截面面积A:", FormatFixed(p.area / 1e6, 6, 2), "m^2", kResultColumns),
      Value("      桩身截面周长U:", FormatFixed(p.perimeter / 1000, 6, 2), "m", kResultColumns),
      Value("  4.2 岩石坚硬程度:", p.rockClass, {}, kResultColumns),
      Value("  4.3 端阻系数C1(C):", FormatFixed(p.k.c1, 6, 2), {}, kResultColumns),
      Value("      端阻力Pp:", FormatFixed(cap.pp, 7, 2), "kN", kResultColumns),
      Value("  4.4 侧阻系数C2:", FormatFixed(p.k.c2, 6, 2), {}, kResultColumns),
      Value("      自新鲜岩石面算起的嵌入深度:", FormatFixed(p.h / 1000, 6, 3), "m", kResultColumns),
      Value("      侧阻力Ps:", FormatFixed(cap.ps, 7, 2), "kN", kResultColumns),
      Value("  4.5 桩及管柱的容许承载力[P]", FormatFixed(cap.p, 7, 2), "kN", kResultColumns),
      shareLine("      端阻力所占比例:", cap.share),
      shareLine("      侧阻力所占比例:", sideShare),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          {rect ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
           rect ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
           sheet::SummaryPileRow(pile, {SectionWord(p.type), p.ddText,
                                        p.type == SectionType::Circular ? "-" : p.tyzdText})},
          {"      嵌岩深度  岩石强度  端 阻 力  侧 阻 力 ", "        h(m)     R(MPa)    Pp(kN)    Ps(kN)  ",
           sheet::SummaryRow({FormatFixed(p.h / 1000, 6, 3), FormatFixed(p.r, 8, 2), tipForce, sideForce})},
          {"      容许承载  端 阻 力  侧 阻 力  岩石坚硬 ", "       [P](kN)  占百分比  占百分比  程    度 ",
           sheet::SummaryRow({allowedForce, endShare, sideShareText, p.rockClass})},
      }),
      sheet::BlockEnd(),
  });
  return out;
}

}  // namespace vk::tb10093
