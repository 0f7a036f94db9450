#include "calc/jtg3363/highway_sheets.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"

namespace vk {

namespace {

constexpr int kTableWidth = 190;

sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩厚度  嵌岩侧阻  嵌岩侧阻  "
           "嵌岩端阻  嵌岩端阻  嵌岩阻力  土层厚度  土侧阻力  土侧阻力  桩承载力  计算结果 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μ(m)      h(m)     Rsa(kN)  占百分比   "
           "Rpa(kN)  占百分比   Rra(kN)    ls(m)    Rsk(kN)  占百分比   Ra(kN)   合规判定 "},
          " 注: 采用《公路桥涵地基与基础设计规范》(JTG 3363-2019)公式计算"};
}

bool Rectangle(SectionType t) { return t == SectionType::Rectangular || t == SectionType::Square; }

std::string F2(double v, int precision) { return FormatFixed(v, precision, 2); }

// A share of Ra with two decimals and "%", "-" when Ra is 0.
std::string PercentOf(double part, double ra) {
  if (ra == 0 || !std::isfinite(ra)) return "-";
  return F2(100 * part / ra, 9) + "%";
}

}  // namespace

std::vector<std::string> HighwayTableHeader() { return Frame().header(); }
std::vector<std::string> HighwayTableFooter() { return Frame().footer(); }

std::string HighwaySheetForce(double kN, int precision) { return FormatByPrecision(kN, precision, 10); }

std::string HighwaySheetShare(double percent, int precision) {
  if (!std::isfinite(percent)) return "-";
  return FormatFixed(percent, 10, sheet::ShareDecimals(precision)) + "%";
}

PileLines HighwaySheetLines(const HighwayPile& p, int pileNumber) {
  using sheet::Field;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  const HighwayResult& r = p.result;
  const HighwayInputs& in = p.inputs;
  const bool rect = Rectangle(p.shownType);
  const bool ellipse = p.shownType == SectionType::Elliptical;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string verdict = r.beyondCode == 0 ? "合规" : "超规";
  auto force = [&](double v) { return HighwaySheetForce(v, p.precision); };
  auto share = [&](double v) { return HighwaySheetShare(v, p.precision); };

  PileLines out;

  // Table row.
  auto forceField = [&](double v) { return sheet::ResultField(force(v), p.precision, 3, 7); };
  auto shareField = [&](double v) { return sheet::ResultField(share(v), p.precision, 4, 6); };
  std::vector<Field> row =
      sheet::SectionRowFields(pile, SectionWord(p.shownType), rect, ellipse, p.ddText, p.tyzdText, r.ap, r.mu);
  row.insert(row.end(), {{F2(r.sumHi, 6), 6, R, 4},
                         forceField(r.sumRria),
                         shareField(r.rockSideShare),
                         forceField(r.tip),
                         shareField(r.tipShare),
                         forceField(r.socketTotal),
                         {F2(r.sumLi, 6), 6, R, 4},
                         forceField(r.sumRsik),
                         shareField(r.soilShare),
                         forceField(r.ra),
                         {verdict, 8, C, 1}});
  out.tableRow = sheet::Row(row, 3);

  // Text block.
  auto& b = out.block;
  const std::string rule6 = Spaces(6) + Repeat("-", 39);
  const std::string rule10 = Spaces(10) + Repeat("-", 30);
  const std::string soilRule = Spaces(10) + Repeat("-", 21);
  b = {Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18), "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数"};
  auto sizeLines = [&] {
    for (std::string& line : sheet::SectionSizeLines(p.shownType, p.ddText, p.tyzdText)) b.push_back(std::move(line));
  };
  b.push_back(rect      ? "      桩身截面类型:                    矩形桩"
              : ellipse ? "      桩身截面类型:                    椭圆桩"
                        : "      桩身截面类型:                      圆桩");
  sizeLines();
  b.push_back("  2.3 岩土参数");
  b.push_back("      ①覆盖层土层数n:" + PadLeft(p.soilCountText, 23));
  if (!in.soil.empty()) {
    b.insert(b.end(), {"        土层参数:", soilRule, "          土  土层厚度 土层侧阻", "          层    li(m)  qik(kPa)",
                       soilRule});
    for (const HighwaySoilRow& s : in.soil)
      b.push_back(sheet::Row({{s.number, 2, R, 2}, {s.li, 6, R, 3}, {s.qik, 8, R, 0}}, 10));
    b.push_back(soilRule);
  }
  b.push_back("      ②嵌岩段岩层数m:" + PadLeft(p.rockCountText, 23));
  b.push_back("        侧阻端阻系数:" + PadLeft(p.modeText, 24));
  const bool grade = in.basis == HighwayBasis::Grade;
  // The typed coefficients as the calculation read them (an empty cell is 0).
  auto typedC1 = [&](std::size_t i) { return i < r.rock.size() ? r.rock[i].k.typedC1 : InputToFloat(in.rock[i].c1); };
  auto typedC2 = [&](std::size_t i) { return i < r.rock.size() ? r.rock[i].k.typedC2 : InputToFloat(in.rock[i].c2); };
  const std::string drilled = p.inputs.drilled ? "是" : "否";
  switch (in.mode) {
    case CoefficientSource::Typed:
      b.insert(b.end(), {"        岩层参数:", rule6, "      岩  嵌岩厚度 岩石强度 指定端阻 指定侧阻",
                         "      层    hi(m)  frk(MPa) 系数 c1  系数 c2 ", rule6});
      for (std::size_t i = 0; i < in.rock.size(); ++i) {
        const HighwayRockRow& l = in.rock[i];
        b.push_back(sheet::Row({{l.number, 2, R, 2},
                                {l.hi, 6, R, 3},
                                {l.frk, 6, R, 3},
                                {FormatFixed(typedC1(i), 8, 2), 6, R, 3},
                                {FormatFixed(typedC2(i), 8, 2), 6, R, 3}},
                               6));
      }
      b.push_back(rule6);
      break;
    case CoefficientSource::Automatic:
      b.push_back("        自动插值依据:" + PadLeft(p.basisText, 24));
      b.insert(b.end(), {"        岩层参数:", rule6, "      岩  嵌岩厚度 岩石风化 岩体完整 岩石强度",
                         grade ? "      层    hi(m)  程    度 程    度 frk(MPa)"
                               : "      层    hi(m)  程    度 性 指 数 frk(MPa)",
                         rule6});
      for (const HighwayRockRow& l : in.rock) {
        if (grade)
          b.push_back(sheet::Row(
              {{l.number, 2, R, 2}, {l.hi, 6, R, 3}, {l.weathering, 8, C, 1}, {l.grade, 8, C, 1}, {l.frk, 6, R, 2}},
              6));
        else
          b.push_back(sheet::Row(
              {{l.number, 2, R, 2}, {l.hi, 6, R, 3}, {l.weathering, 8, C, 1}, {l.kv, 6, R, 3}, {l.frk, 6, R, 2}}, 6));
      }
      b.push_back(rule6);
      b.push_back("      基桩是否为钻孔桩：                   " + drilled);
      break;
    case CoefficientSource::Larger:
    case CoefficientSource::Smaller:
      b.push_back("        自动插值依据:" + PadLeft(p.basisText, 24));
      b.insert(b.end(), {"        岩层参数:", rule10, "          岩  嵌岩厚度 岩石风化 岩体完整",
                         grade ? "          层    hi(m)  程    度 程    度" : "          层    hi(m)  程    度 性 指 数",
                         rule10});
      for (const HighwayRockRow& l : in.rock) {
        if (grade)
          b.push_back(sheet::Row({{l.number, 2, R, 2}, {l.hi, 6, R, 3}, {l.weathering, 8, C, 1}, {l.grade, 8, C, 0}}, 10));
        else
          b.push_back(sheet::Row({{l.number, 2, R, 2}, {l.hi, 6, R, 3}, {l.weathering, 8, C, 3}, {l.kv, 8, C, 0}}, 10));
      }
      b.insert(b.end(), {rule10, "          岩  岩石强度 指定端阻 指定侧阻", "          层  frk(MPa) 系数 c1  系数 c2 ", rule10});
      for (std::size_t i = 0; i < in.rock.size(); ++i) {
        const HighwayRockRow& l = in.rock[i];
        b.push_back(sheet::Row({{l.number, 2, R, 2},
                                {l.frk, 6, R, 3},
                                {FormatFixed(typedC1(i), 8, 2), 6, R, 3},
                                {FormatFixed(typedC2(i), 8, 2), 6, R, 3}},
                               10));
        b.push_back(rule10);
      }
      b.push_back("       基桩是否为钻孔桩：                  " + drilled);
      break;
  }
  b.insert(b.end(), {"3.采用规范及公式", "  3.1 采用规范:", "              《公路桥涵地基与基础设计规范》",
                     "                     (JTG 3363-2019)", "  3.2 规范公式:", "                    Ra=c1.Ap.frk",
                     "          m                     n", "      +μ∑c2i.hi.frki+μζs.μ∑li.qik/2",
                     "         i=1                   i=1   (6.3.7)", "4.承载力计算"});
  switch (p.shownType) {
    case SectionType::Circular: b.push_back("  4.1 桩身截面类型:                      圆桩"); break;
    case SectionType::Elliptical: b.push_back("  4.1 桩身截面类型:                    椭圆桩"); break;
    case SectionType::Rectangular: b.push_back("  4.1 桩身截面类型:                    矩形桩"); break;
    case SectionType::Square: b.push_back("  4.1 桩身截面类型:                      方桩"); break;
  }
  sizeLines();
  b.push_back("      桩身截面面积Ap:              " + PadLeft(F2(r.ap / 1e6, 6), 10) + " m^2");
  b.push_back("      桩身截面周长μ:              " + PadLeft(F2(r.mu / 1000, 6), 10) + " m");

  // 4.2 Rock layers.
  b.insert(b.end(), {"  4.2 岩层阻力计算", rule6, "      岩  嵌岩厚度 岩石强度 插值端阻 插值侧阻",
                     "      层    hi(m)  frk(MPa) 系数 c1  系数 c2 ", rule6});
  const bool typed = in.mode == CoefficientSource::Typed;
  for (std::size_t i = 0; i < r.rock.size(); ++i) {
    const HighwayRockRow& l = in.rock[i];
    std::vector<Field> f = {{l.number, 2, R, 2}, {l.hi, 6, R, 3}, {l.frk, 6, R, 3}};
    if (typed) {
      f.push_back({"-", 8, C, 1});
      f.push_back({"-", 8, C, 0});
    } else {
      f.push_back({FormatFixed(r.rock[i].k.autoC1, 8, 2), 6, R, 3});
      f.push_back({FormatFixed(r.rock[i].k.autoC2, 8, 2), 6, R, 2});
    }
    b.push_back(sheet::Row(f, 6));
  }
  b.insert(b.end(), {rule6, "      岩  计算采用 计算采用 总 阻 力 端 阻 力", "      层  系数 c1  系数 c2   Rra(kN)  Rpa(kN)",
                     rule6});
  for (std::size_t i = 0; i < r.rock.size(); ++i) {
    const bool bottom = i + 1 == r.rock.size();
    const HighwayRockResult& l = r.rock[i];
    b.push_back(sheet::Row({{in.rock[i].number, 2, R, 2},
                            {FormatFixed(l.k.c1, 8, 2), 6, R, 3},
                            {FormatFixed(l.k.c2, 8, 2), 6, R, 3},
                            bottom ? Field{FormatFixed(r.socketTotal, 8, 2), 8, R, 1} : Field{"-", 8, C, 1},
                            bottom ? Field{FormatFixed(r.tip, 8, 2), 8, R, 0} : Field{"-", 8, C, 0}},
                           6));
  }
  b.insert(b.end(), {rule6, "      岩   ∑Rsia  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Rsia(kN)  Rsia/Ra 程    度",
                     rule6});
  for (std::size_t i = 0; i < r.rock.size(); ++i) {
    const HighwayRockResult& l = r.rock[i];
    const std::string shareText = std::isfinite(l.share) ? FormatFixed(l.share, 7, 2) + "%" : "-";
    b.push_back(sheet::Row({{in.rock[i].number, 2, R, 2},
                            {FormatFixed(l.sumRria, 9, 2), 8, R, 1},
                            {FormatFixed(l.rria, 9, 2), 8, R, 1},
                            {shareText, 7, R, 2},
                            {l.hardness, 8, C, 0}},
                           6));
  }
  b.push_back(rule6);

  // 4.3 Overburden.
  b.push_back("  4.3 覆盖层阻力计算");
  if (r.soil.empty()) {
    b.push_back("      无覆盖土层，土层侧阻力Rsk:         0.00 kN");
  } else {
    b.insert(b.end(), {rule6, "      土  土层厚度 土层侧阻 岩石强度 侧阻发挥", "      层    li(m)  qik(kPa) (插值用) 系数ζs ",
                       rule6});
    const double bottomFrk = r.rock.back().frk;
    for (std::size_t j = 0; j < r.soil.size(); ++j) {
      const HighwaySoilRow& s = in.soil[j];
      b.push_back(sheet::Row({{s.number, 2, R, 2},
                              {s.li, 6, R, 3},
                              {s.qik, 8, R, 1},
                              {FormatFixed(bottomFrk, 9, 2), 6, R, 3},
                              {FormatFixed(r.zetaS, 9, 2), 6, R, 2}},
                             6));
    }
    b.insert(b.end(), {rule6, "      土   ∑Rsik  侧阻比例 层侧阻力 侧阻比例", "      层    (kN)  ∑Rsik/Ra Rsik(kN)  Rsik/Ra",
                       rule6});
    for (std::size_t j = 0; j < r.soil.size(); ++j) {
      const HighwaySoilResult& s = r.soil[j];
      b.push_back(sheet::Row({{in.soil[j].number, 2, R, 2},
                              {FormatFixed(s.sumRsik, 9, 2), 8, R, 1},
                              {PercentOf(s.sumRsik, r.ra), 7, R, 2},
                              {FormatFixed(s.rsik, 9, 2), 8, R, 1},
                              {PercentOf(s.rsik, r.ra), 7, R, 1}},
                             6));
    }
    b.push_back(rule6);
  }

  // 4.4 to 4.7 Totals, always with two decimals.
  auto total = [](double v) { return PadLeft(FormatFixed(v, 10, 2), 10) + " kN"; };
  auto percent = [](double v) { return std::isfinite(v) ? PadLeft(FormatFixed(v, 10, 2), 9) + "%" : PadLeft("-", 9); };
  b.insert(b.end(), {"  4.4 嵌岩段端阻力Rra：            " + total(r.tip),
                     "      嵌岩段侧阻力Rsa:             " + total(r.sumRria),
                     "  4.5 嵌岩段总阻力Rpa:             " + total(r.socketTotal),
                     "      嵌岩段端阻力占百分比:        " + percent(r.tipShare),
                     "      嵌岩段侧阻力占百分比:        " + percent(r.rockSideShare),
                     "  4.6 土的侧阻力Rsk:               " + total(r.sumRsik),
                     "      土的侧阻力占百分比:          " + percent(r.soilShare),
                     "  4.7 桩轴向受压承载力特征值Ra:    " + total(r.ra),
                     "      计算结果合规性判定:                " + verdict});

  // 5. Summary.
  b.push_back("5.基桩主要数据汇总");
  b.push_back(rule6);
  if (rect)
    b.insert(b.end(), {"      基    桩  桩身截面  矩形长边  矩形短边 ", "      编    号  类    型    a(mm)     b(mm)  "});
  else
    b.insert(b.end(), {"      基    桩  桩身截面  桩身直径  椭圆直段 ", "      编    号  类    型    d(mm)     c(mm)  "});
  const std::string second = p.shownType == SectionType::Circular ? "-" : p.tyzdText;
  b.insert(b.end(),
           {rule6,
            sheet::Row({{pile, 6, FieldAlign::Left, 2}, {SectionWord(p.shownType), 8, C, 2}, {p.ddText, 8, C, 2},
                        {second, 8, C, 1}},
                       8),
            rule6, "      嵌岩深度  端 阻 力  侧 阻 力  土侧阻力 ", "        h(m)     Rpa(kN)   Rsa(kN)   Rsk(kN) ", rule6,
            sheet::Row({{F2(r.sumHi, 6), 8, C, 2}, {force(r.tip), 8, C, 2}, {force(r.sumRria), 8, C, 2},
                        {force(r.sumRsik), 8, C, 1}},
                       6),
            rule6, "      桩承载力  端 阻 力  侧 阻 力  土侧阻力 ", "       Ra(kN)   占百分比  占百分比  占百分比 ", rule6,
            sheet::Row({{force(r.ra), 8, C, 2}, {share(r.tipShare), 8, C, 2}, {share(r.rockSideShare), 8, C, 2},
                        {share(r.soilShare), 8, C, 1}},
                       6),
            rule6, Repeat("=", 50)});
  return out;
}

}  // namespace vk
