// The Guangdong foundation code calculator's two sheets: one 150-column table
// row and one pile block whose input tables follow the strength input mode
// and the coefficient source mode.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"
#include "calc/gd_foundation/gdjc1.h"

namespace vk {

namespace {

namespace col = layered_columns;

std::string L(std::string_view s, int w) { return PadLeft(s, w); }
std::string C(std::string_view s, int w) { return PadCentre(s, w); }
std::string F(double v, int p, int n) { return FormatFixed(v, p, n); }

}  // namespace

PileLines TZKW_FRM_GDJC1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::ValueLine;
  const int item = v.precision;
  const bool decimals = sheet::ResultsHaveDecimals(item);
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const SectionType type = v.section.type;
  const bool ellipse = type == SectionType::Elliptical;
  const bool rectangle = type == SectionType::Rectangular;
  const std::string word = SectionWord(ShownType(v.section));
  const std::string verdict = v.judgement.text();
  const int n = static_cast<int>(v.layers.size());
  const bool manual = !v.typedResistances && v.source == CoefficientSource::Typed;
  const bool automatic = !v.typedResistances && !manual;

  // Results by the display precision; a share without a capacity is "-".
  auto P = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto share = [item](double x) {
    return std::isfinite(x) ? FormatFixed(x, 10, sheet::ShareDecimals(item)) : std::string("-");
  };
  auto percent = [&](double x) { return std::isfinite(x) ? share(x) + "%" : std::string("-"); };
  auto cell = [&v](int c, int r) { return ShownCell(v, c, r); };
  auto num = [&v](int c, int r) { return ShownNumber(v, c, r); };
  auto typed = [&v](int c, int r) { return TypedCell(v.layers[static_cast<std::size_t>(r)], c); };

  PileLines out;

  // The table row.
  {
    std::string& t = out.tableRow;
    t = sheet::Row(sheet::SectionRowFields(pile, word, rectangle, ellipse, v.dText, v.cText, v.area, v.perimeter), 3);
    t += L(F(v.socketLength, 6, 2), 6) + Spaces(3);
    auto kN = [&](double x) { return decimals ? L(P(x), 9) + Spaces(1) : L(P(x), 8) + Spaces(2); };
    auto pc = [&](double x) {
      if (!std::isfinite(x)) return decimals ? L("-", 8) + Spaces(2) : L("-", 7) + Spaces(3);
      return decimals ? L(share(x), 7) + "%" + Spaces(2) : L(share(x), 6) + "%" + Spaces(3);
    };
    t += kN(v.sideSum) + pc(v.sideShare) + kN(v.tip) + pc(v.tipShare);
    t += decimals ? L(P(v.ra), 9) + Spaces(2) : L(P(v.ra), 8) + Spaces(3);
    t += C(verdict, 8) + Spaces(1);
  }

  std::vector<std::string>& b = out.block;
  const std::string dash32 = Spaces(6) + std::string(32, '-');
  const std::string dash39 = Spaces(6) + std::string(39, '-');
  const std::string dash10 = Spaces(10) + std::string(32, '-');
  auto sizeLines = [&] {
    const std::vector<std::string> sizes = sheet::SectionSizeLines(type, v.dText, v.cText);
    b.insert(b.end(), sizes.begin(), sizes.end());
  };

  b.push_back("================== 嵌岩桩计算书 ==================");
  b.push_back("1.基桩编号: " + pile);
  b.push_back("2.输入数据");
  b.push_back("  2.1 基桩参数");
  b.push_back(sheet::SectionTypeLine("      ", type));
  sizeLines();
  b.push_back("  2.2 基岩参数");
  b.push_back("      嵌岩段岩层数:" + L(std::to_string(n), 26));
  b.push_back("      岩石强度取值:" + L(kStrengthItems[v.typedResistances ? 0 : 1], 26));
  const std::string sourceItem = kCoefficientSourceItems[static_cast<std::size_t>(v.source)];
  const std::string basisItem = kIntegrityBasisItems[v.byIndex ? 1 : 0];
  if (v.typedResistances) {
    b.push_back("      岩层参数:");
    b.push_back(dash10);
    b.push_back("          岩  嵌岩层厚  指定侧阻  指定端阻");
    b.push_back("          层   hri(m)   qra(kPa)  qpa(kPa)");
    b.push_back(dash10);
    for (int r = 0; r < n; ++r) {
      const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
      b.push_back(Spaces(10) + L(cell(col::kLayer, r), 2) + Spaces(2) + L(F(lv.lr, 8, 2), 6) + Spaces(4) +
                  L(F(lv.side, 8, 2), 8) + Spaces(2) + L(F(lv.end, 8, 2), 8));
    }
    b.push_back(dash10);
  } else if (manual) {
    b.push_back("      端阻侧阻系数:" + L(sourceItem, 26));
    b.push_back("      岩层参数:");
    b.push_back(dash39);
    b.push_back("      岩  嵌岩层厚 岩石强度 指定端阻 指定侧阻");
    b.push_back("      层   hri(m)  frk(MPa) 系数 C1  系数 C2 ");
    b.push_back(dash39);
    for (int r = 0; r < n; ++r)
      b.push_back(Spaces(6) + L(cell(col::kLayer, r), 2) + Spaces(2) + L(typed(col::kLr, r), 6) + Spaces(3) +
                  L(typed(col::kFrk, r), 6) + Spaces(3) + L(typed(col::kTypedC1, r), 6) + Spaces(3) +
                  L(typed(col::kTypedC2, r), 6) + Spaces(2));
    b.push_back(dash39);
  } else {
    const bool both = v.source != CoefficientSource::Automatic;
    b.push_back("      端阻侧阻系数:" + L(sourceItem, 26));
    b.push_back("      自动插值依据:" + L(basisItem, 26));
    b.push_back("      岩层参数:");
    b.push_back(dash32);
    b.push_back("      岩  嵌岩层厚  岩体完整  岩石强度");
    b.push_back(v.byIndex ? "      层   hri(m)   性 指 数  frk(MPa)" : "      层   hri(m)   程    度  frk(MPa)");
    b.push_back(dash32);
    for (int r = 0; r < n; ++r) {
      std::string line = Spaces(6) + L(cell(col::kLayer, r), 2) + Spaces(2) + L(typed(col::kLr, r), 6) + Spaces(4);
      if (!v.byIndex)
        line += C(cell(col::kGrade, r), 8) + Spaces(2);
      else if (both)
        line += L(typed(col::kKv, r), 6) + Spaces(4);
      else
        line += C(typed(col::kKv, r), 8) + Spaces(2);
      b.push_back(line + L(typed(col::kFrk, r), 6) + Spaces(2));
    }
    b.push_back(dash32);
    if (both) {
      b.push_back("      岩  指定端阻  指定侧阻          ");
      b.push_back("      层  系数 C1   系数 C2           ");
      b.push_back(dash32);
      for (int r = 0; r < n; ++r)
        b.push_back(Spaces(6) + L(cell(col::kLayer, r), 2) + Spaces(2) + L(typed(col::kTypedC1, r), 6) + Spaces(4) +
                    L(typed(col::kTypedC2, r), 6) + Spaces(12));
      b.push_back(dash32);
    }
  }
  if (automatic) {
    if (v.drilled) {
      b.push_back("      基桩为钻冲孔桩：                     是");
      b.push_back("      钻冲孔桩折减系数:        " + L(v.factorText, 14));
    } else {
      b.push_back("      基桩为钻冲孔桩：                     否");
    }
    if (v.softRock) {
      b.push_back("      软化系数≤0.6的软质岩，施工时无可靠    ");
      b.push_back("                措施缩短桩端基岩暴露时间     ");
    }
  }

  b.push_back("3.采用规范及公式");
  b.push_back("  3.1 采用规范:");
  b.push_back("                《建筑地基基础设计规范》");
  b.push_back("                    (DBJ 15-31-2016)");
  b.push_back("  3.2 规范公式:");
  b.push_back("          Ra=Rsa+Rra+Rpa        (10.2.4-1)");
  b.push_back("          Rsa=μ.∑qsia.li      (10.2.4-2)");
  if (v.typedResistances) {
    b.push_back("          Rra=μp.hr.qra        (10.2.5-1)");
    b.push_back("          Rpa=qpa.Ap            (10.2.5-2)");
  } else {
    b.push_back("          Rra=μp.C2.frs.hr     (10.2.4-3)");
    b.push_back("          Rpa=C1.frp.Ap         (10.2.4-4)");
  }

  b.push_back("4.承载力计算");
  b.push_back(sheet::SectionTypeLine("  4.1 ", ShownType(v.section)));
  sizeLines();
  b.push_back(ValueLine("      桩身截面面积Ap:              ", F(v.area / 1000000, 6, 2), " m^2"));
  b.push_back(ValueLine("      桩身截面周长μ:              ", F(v.perimeter / 1000, 6, 2), " m"));

  b.push_back("  4.2 岩层阻力计算");
  b.push_back(dash39);
  b.push_back("      岩  嵌岩层厚 岩石强度 插值端阻 插值侧阻");
  b.push_back("      层   hri(m)  frk(MPa) 系数 C1  系数 C2 ");
  b.push_back(dash39);
  for (int r = 0; r < n; ++r) {
    std::string line = Spaces(6) + L(cell(col::kLayer, r), 2) + Spaces(2) + L(cell(col::kLr, r), 6) + Spaces(3) +
                       L(cell(col::kFrk, r), 6) + Spaces(3);
    if (automatic)
      line += L(num(col::kAutoC1, r), 6) + Spaces(3) + L(num(col::kAutoC2, r), 6) + Spaces(2);
    else
      line += C("-", 8) + Spaces(1) + C("-", 8);
    b.push_back(line);
  }
  b.push_back(dash39);
  const std::vector<std::string> resistances = resistanceTable(v, "      层  系数 C1  系数 C2   Ra(kN)   Rpa(kN)");
  b.insert(b.end(), resistances.begin(), resistances.end());
  b.push_back(dash39);
  b.push_back("      岩   ∑Rria  层侧阻力 侧阻比例 岩石坚硬");
  b.push_back("      层    (kN)   Rria(kN)  Rria/Ra 程    度");
  b.push_back(dash39);
  for (int r = 0; r < n; ++r)
    b.push_back(Spaces(6) + L(cell(col::kLayer, r), 2) + Spaces(2) + L(num(col::kSideSum, r), 8) + Spaces(1) +
                L(num(col::kLayerSide, r), 8) + Spaces(1) + L(cell(col::kShareText, r), 7) + Spaces(2) +
                C(v.typedResistances ? std::string("-") : cell(col::kHardness, r), 8));
  b.push_back(dash39);
  auto percentLine = [](double x) { return std::isfinite(x) ? L(F(x, 10, 2), 9) + "%" : L("-", 9); };
  b.push_back("  4.3 桩侧土总摩阻力特征值Rsa(不考虑):   0.00 kN");
  b.push_back(ValueLine("  4.4 持力岩层总端阻力特征值Rpa：  ", F(v.tip, 10, 2), " kN"));
  b.push_back(ValueLine("      桩侧岩层总摩阻力特征值Rra:   ", F(v.sideSum, 10, 2), " kN"));
  b.push_back(ValueLine("  4.5 单桩竖向承载力特征值Ra:      ", F(v.ra, 10, 2), " kN"));
  b.push_back("      持力岩层总端阻力占百分比:    " + percentLine(v.tipShare));
  b.push_back("      桩侧岩层总摩阻力占百分比:    " + percentLine(v.sideShare));
  b.push_back("  4.6 计算结果合规性判定:                " + verdict);

  b.push_back("5.基桩主要数据汇总");
  const std::vector<std::string> summary = summarySectionTable(v, pile, word);
  b.insert(b.end(), summary.begin(), summary.end());
  b.push_back("      嵌岩深度  端 阻 力  侧 阻 力  嵌岩总阻 ");
  b.push_back("        hr(m)    Rpa(kN)   Rra(kN)   力(kN)  ");
  b.push_back(dash39);
  b.push_back(Spaces(6) + C(F(v.socketLength, 6, 2), 8) + Spaces(2) + C(P(v.tip), 8) + Spaces(2) + C(P(v.sideSum), 8) +
              Spaces(2) + C(P(v.ra), 8) + Spaces(1));
  b.push_back(dash39);
  b.push_back("      桩承载力  端 阻 力  侧 阻 力  计算结果 ");
  b.push_back("       Ra(kN)   占百分比  占百分比  合规判定 ");
  b.push_back(dash39);
  b.push_back(Spaces(6) + C(P(v.ra), 8) + Spaces(2) + C(percent(v.tipShare), 8) + Spaces(2) +
              C(percent(v.sideShare), 8) + Spaces(2) + C(verdict, 8) + Spaces(1));
  b.push_back(dash39);
  b.push_back(blockRule);
  return out;
}

}  // namespace vk
