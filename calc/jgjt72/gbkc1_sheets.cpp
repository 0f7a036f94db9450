// The two sheets of the investigation standard calculator: one table row and
// one text block per pile, every layer line from that layer's grid row.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"
#include "calc/jgjt72/gbkc1.h"

namespace vk {

namespace {

namespace col = kc1_columns;
using jgjt72::Basis;
using Row = TZKW_FRM_GBKC1::LayerRow;

const std::string kR6 = Spaces(6) + std::string(39, '-');
const std::string kR10 = Spaces(10) + std::string(32, '-');
const std::string kR15 = Spaces(15) + std::string(22, '-');

std::string Sp(int n) { return Spaces(n); }
double Num(const Row& row, int c) { return InputToFloat(row[static_cast<std::size_t>(c)]); }
const std::string& Cell(const Row& row, int c) { return row[static_cast<std::size_t>(c)]; }

// A share with its "%", or "-" when Qu is 0.
std::string ShareText(double percent, int decimals) {
  return std::isfinite(percent) ? FormatFixed(percent, 10, decimals) + "%" : "-";
}

}  // namespace

PileLines TZKW_FRM_GBKC1::sheetLines(const Values& v, int pileNumber) {
  // The layer rows as the calculation left them in the grid.
  const std::vector<LayerRow> rows = LayerRows(v);
  const int P = v.precision;
  const auto F = FormatFixed;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const SectionType shown = ShownType(v.section);
  const bool rect = v.section.type == SectionType::Rectangular;
  const double tipShare = 100 * v.qpr / v.qu;
  const double sideShare = (1 - v.qpr / v.qu) * 100;
  auto force = [P](double kN) { return FormatByPrecision(kN, P, 10); };
  const int shareDecimals = sheet::ShareDecimals(P);
  const std::string tipText = ShareText(tipShare, shareDecimals), sideText = ShareText(sideShare, shareDecimals);
  const int m = static_cast<int>(v.source);
  const int n = static_cast<int>(rows.size());

  PileLines out;

  // Table row.
  using sheet::Field;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  auto result = [P](const std::string& text, int narrowGap, int narrowWidth) {
    return sheet::ResultField(text, P, narrowGap, narrowWidth);
  };
  std::vector<Field> fields = sheet::SectionRowFields(pile, SectionWord(shown), rect,
                                                      v.section.type == SectionType::Elliptical, v.ddText,
                                                      v.tyzdText, v.ap, v.perimeter);
  fields.insert(fields.end(), {{F(v.hr, 6, 2), 6, R, 4},
                               result(force(v.qsr), 3, 7),
                               result(sideText, 4, 6),
                               result(force(v.qpr), 3, 7),
                               result(tipText, 4, 6),
                               result(force(v.qu), 3, 7),
                               result(force(v.ra), 3, 7),
                               {v.judgement.text(), 8, C, 1}});
  out.tableRow = sheet::Row(fields, 3);

  // Text block.
  std::vector<std::string>& b = out.block;
  auto add = [&b](std::string line) { b.push_back(std::move(line)); };
  const std::string dLine = "      桩身直径d:                   " + PadLeft(v.ddText, 10) + " mm";
  const std::string cLine = "      椭圆直段长度c:               " + PadLeft(v.tyzdText, 10) + " mm";
  const std::string aLine = "      矩形长边尺寸a:               " + PadLeft(v.ddText, 10) + " mm";
  const std::string bLine = "      矩形短边尺寸b:               " + PadLeft(v.tyzdText, 10) + " mm";
  auto sizeLines = [&] {
    if (rect) {
      add(aLine);
      add(bLine);
    } else {
      add(dLine);
      if (v.section.type == SectionType::Elliptical) add(cLine);
    }
  };

  add("================== 嵌岩桩计算书 ==================");
  add("1.基桩编号: " + pile);
  add("2.输入数据");
  add("  2.1 基桩参数");
  add(rect ? "      桩身截面类型:                    矩形桩"
           : v.section.type == SectionType::Elliptical ? "      桩身截面类型:                    椭圆桩"
                                                        : "      桩身截面类型:                      圆桩");
  sizeLines();
  add("  2.2 基岩参数");
  add("      嵌岩段岩层数:" + PadLeft(v.layerCountText, 26));
  add("      侧阻端阻取值:" + PadLeft(v.sourceText, 26));

  // The layer block of the resistance source and basis.
  auto number = [](const Row& row) { return PadLeft(Cell(row, col::kLayer), 2); };
  auto length = [](const Row& row) { return PadLeft(Cell(row, col::kLr), 6); };
  auto range = [&v](int r) { return PadLeft(v.layers[static_cast<std::size_t>(r)].range, 7); };
  if (m != 0) {
    if (v.basis == Basis::Strength) {
      add("      自动插值依据:" + PadLeft(v.basisText, 26));
    } else {
      add("      自动插值依据:");
      add(PadLeft(v.basisText, 45));
    }
  }
  add("      岩层参数:");
  if (m == 0) {
    add(kR10);
    add("          岩  嵌岩长度  指定侧阻  指定端阻");
    add("          层   hri(m)   qsir(kPa) qpr(kPa)");
    add(kR10);
    for (const Row& row : rows)
      add(Sp(10) + number(row) + Sp(2) + length(row) + Sp(4) + PadLeft(Cell(row, col::kTypedQsir), 8) + Sp(2) +
          PadLeft(Cell(row, col::kTypedQpr), 8));
    add(kR10);
  } else if (m == 1) {
    if (v.basis == Basis::Strength) {
      add(kR15);
      add("               岩  嵌岩长度  岩石强度");
      add("               层   hri(m)   frk(MPa)");
      add(kR15);
      for (const Row& row : rows)
        add(Sp(15) + number(row) + Sp(2) + length(row) + Sp(4) + PadLeft(Cell(row, col::kFrk), 6) + Sp(2));
      add(kR15);
    } else {
      const bool grade = v.basis == Basis::WeatheringGrade;
      add(kR6);
      add("      岩  嵌岩长度 岩石风化 岩体完整 岩石强度");
      add(grade ? "      层   hri(m)  程    度 程    度 frk(MPa)" : "      层   hri(m)  程    度 性 指 数 frk(MPa)");
      add(kR6);
      for (int r = 0; r < n; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        std::string line = Sp(6) + number(row) + Sp(2) + length(row) + Sp(3) + PadCentre(Cell(row, col::kWeathering), 8) +
                           Sp(1);
        line += grade ? PadCentre(Cell(row, col::kGrade), 8) + Sp(1) : PadLeft(Cell(row, col::kKv), 6) + Sp(3);
        add(line + range(r));
      }
      add(kR6);
    }
  } else if (v.basis == Basis::Strength) {
    add(kR6);
    add("      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻");
    add("      层   hri(m)  frk(MPa) qsir(kPa)qpr(kPa)");
    add(kR6);
    for (const Row& row : rows)
      add(Sp(6) + number(row) + Sp(2) + length(row) + Sp(3) + PadLeft(Cell(row, col::kFrk), 6) + Sp(3) +
          PadLeft(Cell(row, col::kTypedQsir), 8) + Sp(1) + PadLeft(Cell(row, col::kTypedQpr), 8));
    add(kR6);
  } else {
    const bool grade = v.basis == Basis::WeatheringGrade;
    add(kR10);
    add("          岩  嵌岩长度  岩石风化  岩体完整");
    add(grade ? "          层   hri(m)   程    度  程    度" : "          层   hri(m)   程    度  性 指 数");
    add(kR10);
    for (const Row& row : rows) {
      std::string line = Sp(10) + number(row) + Sp(2) + length(row) + Sp(4) + PadCentre(Cell(row, col::kWeathering), 8) +
                         Sp(2);
      line += grade ? PadCentre(Cell(row, col::kGrade), 8) : PadLeft(Cell(row, col::kKv), 6) + Sp(2);
      add(line);
    }
    add(kR10);
    add("          岩  岩石强度  指定侧阻  指定端阻");
    add("          层  frk(MPa)  qsir(kPa) qpr(kPa)");
    add(kR10);
    for (int r = 0; r < n; ++r) {
      const Row& row = rows[static_cast<std::size_t>(r)];
      add(Sp(10) + number(row) + Sp(2) + range(r) + Sp(2) + PadLeft(Cell(row, col::kTypedQsir), 8) + Sp(2) +
          PadLeft(Cell(row, col::kTypedQpr), 8));
      add(kR10);
    }
  }
  if (m != 0) {
    if (v.factorOn) {
      add("       是否为残渣厚度小于50mm的钻孔、冲孔灌注");
      add("                       桩和无残渣挖孔桩:   是");
      add("      极限端阻力值调整系数:        " + PadLeft(v.factorText, 10));
    } else {
      add("       是否残渣厚度为 50～100mm的钻孔、冲孔灌");
      add("                     注桩和无残渣挖孔桩:   是");
    }
  }

  add("3.采用规范及公式");
  add("  3.1 采用规范:");
  add("                《高层建筑岩土工程勘察标准》");
  add("                      (JGJ/T 72-2017)");
  add("  3.2 规范公式:");
  add("                        Ra=Qu/K      (8.3.9)");
  add("             n             n                ");
  add("      Qu=μs.∑qsis.li+μr.∑qsir.hri+qpr.Ap");
  add("            i=1           i=1       (8.3.12)");

  add("4.承载力计算");
  if (rect)
    add(shown == SectionType::Square ? "  4.1 桩身截面类型:                      方桩"
                                     : "  4.1 桩身截面类型:                    矩形桩");
  else
    add(v.section.type == SectionType::Elliptical ? "  4.1 桩身截面类型:                    椭圆桩"
                                                   : "  4.1 桩身截面类型:                      圆桩");
  sizeLines();
  add("      桩身截面面积Ap:              " + PadLeft(F(v.ap / 1000000, 6, 2), 10) + " m^2");
  add("      桩身截面周长μr:             " + PadLeft(F(v.perimeter / 1000, 6, 2), 10) + " m");
  add("  4.2 岩层阻力计算");
  add(kR6);
  add("      岩  嵌岩长度 岩石强度 插值侧阻 插值端阻");
  add("      层   hri(m)  frk(MPa) qsir(kPa)qpr(kPa)");
  add(kR6);
  for (int r = 0; r < n; ++r) {
    const Row& row = rows[static_cast<std::size_t>(r)];
    std::string line = Sp(6) + number(row) + Sp(2) + length(row) + Sp(3);
    if (m == 0) {
      line += PadCentre("-", 8) + Sp(1) + PadCentre("-", 8) + Sp(1) + PadCentre("-", 8);
    } else {
      line += v.basis == Basis::Strength ? PadLeft(Cell(row, col::kFrk), 6) + Sp(3) : range(r) + Sp(1);
      line += PadLeft(F(Num(row, col::kQsirDerived), 8, 2), 8) + Sp(1) + PadLeft(F(Num(row, col::kQprDerived), 8, 2), 8);
    }
    add(line);
  }
  add(kR6);
  add("      岩  计算侧阻 计算端阻 总 阻 力 端 阻 力");
  add("      层  qsir(kPa)qpr(kPa)  Qrk(kN)  Qpr(kN)");
  add(kR6);
  auto orDash = [F](const Row& row, int c) {
    return Cell(row, c).empty() ? PadCentre("-", 8) : PadLeft(F(Num(row, c), 8, 2), 8);
  };
  for (const Row& row : rows)
    add(Sp(6) + number(row) + Sp(2) + PadLeft(F(Num(row, col::kQsirUsed), 8, 2), 8) + Sp(1) +
        PadLeft(F(Num(row, col::kQprUsed), 8, 2), 8) + Sp(1) + orDash(row, col::kQu) + Sp(1) + orDash(row, col::kQpr));
  add(kR6);
  add("      岩   ∑Qsir  层侧阻力 侧阻比例 岩石坚硬");
  add("      层    (kN)   Qsir(kN) Qsir/Qrk 程    度");
  add(kR6);
  for (const Row& row : rows)
    add(Sp(6) + number(row) + Sp(2) + PadLeft(F(Num(row, col::kSumQsir), 9, 2), 8) + Sp(1) +
        PadLeft(F(Num(row, col::kQsir), 9, 2), 8) + Sp(1) + PadLeft(Cell(row, col::kShareText), 7) + Sp(2) +
        PadCentre(Cell(row, col::kHardness), 8));
  add(kR6);
  auto share2 = [](double percent) { return std::isfinite(percent) ? FormatFixed(percent, 10, 2) : "-"; };
  add("  4.3 嵌岩段总极限侧阻力Qsr:       " + PadLeft(F(v.qsr, 10, 2), 10) + " kN");
  add("      嵌岩段总极限端阻力Qpr:       " + PadLeft(F(v.qpr, 10, 2), 10) + " kN");
  add("  4.4 嵌岩段总极限阻力Qrk:         " + PadLeft(F(v.qu, 10, 2), 10) + " kN");
  add("      嵌岩段总极限侧阻力占百分比:  " + PadLeft(share2(sideShare), 9) + "%");
  add("      嵌岩段总极限端阻力占百分比:  " + PadLeft(share2(tipShare), 9) + "%");
  add("  4.5 土的总极限侧阻力Qss(不考虑):       0.00 kN");
  add("  4.6 桩竖向极限承载力Qu:          " + PadLeft(F(v.qu, 10, 2), 10) + " kN");
  add("      安全系数K:                         2.00");
  add("      单桩竖向承载力特征值Ra:      " + PadLeft(F(v.ra, 10, 2), 10) + " kN");

  add("5.基桩主要数据汇总");
  add(kR6);
  if (rect) {
    add("      基    桩  桩身截面  矩形长边  矩形短边 ");
    add("      编    号  类    型    a(mm)     b(mm)  ");
  } else {
    add("      基    桩  桩身截面  桩身直径  椭圆直段 ");
    add("      编    号  类    型    d(mm)     c(mm)  ");
  }
  add(kR6);
  add(Sp(8) + PadRight(pile, 6) + Sp(2) + PadCentre(SectionWord(shown), 8) + Sp(2) + PadCentre(v.ddText, 8) + Sp(2) +
      PadCentre(v.tyzdText, 8) + Sp(1));
  add(kR6);
  add("      嵌岩深度  极限侧阻  极限端阻  嵌岩阻力 ");
  add("        hr(m)    Qsr(kN)   Qpr(kN)   Qrk(kN) ");
  add(kR6);
  add(Sp(6) + PadCentre(F(v.hr, 6, 2), 8) + Sp(2) + PadCentre(force(v.qsr), 8) + Sp(2) + PadCentre(force(v.qpr), 8) +
      Sp(2) + PadCentre(force(v.qu), 8) + Sp(1));
  add(kR6);
  add("      桩承载力  极限侧阻  极限端阻  计算结果 ");
  add("       Ra(kN)   占百分比  占百分比  合规判定 ");
  add(kR6);
  add(Sp(6) + PadCentre(force(v.ra), 8) + Sp(2) + PadCentre(sideText, 8) + Sp(2) + PadCentre(tipText, 8) + Sp(2) +
      PadCentre(v.judgement.text(), 8) + Sp(1));
  add(kR6);
  add(std::string(50, '='));
  return out;
}

}  // namespace vk
