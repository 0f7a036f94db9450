// The Guizhou layered rock calculator's two sheets: one 150-column table row
// and one pile block whose input tables follow the strength input mode and
// the coefficient source mode.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"
#include "calc/gz_pile/gzzj2.h"

namespace vk {

namespace {

namespace col = layered_columns;

std::string L(std::string_view s, int w) { return PadLeft(s, w); }
std::string C(std::string_view s, int w) { return PadCentre(s, w); }
std::string F(double v, int p, int n) { return FormatFixed(v, p, n); }

}  // namespace

PileLines TZKW_FRM_GZZJ2::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::ValueLine;
  const int item = v.precision;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const SectionType type = v.section.type;
  const bool ellipse = type == SectionType::Elliptical;
  const bool rectangle = type == SectionType::Rectangular;
  const SectionType shown = ShownType(v.section);
  const std::string word = SectionWord(shown);
  const std::string verdict = v.judgement.text();
  const int n = static_cast<int>(v.layers.size());
  const bool manual = !v.typedResistances && v.source == CoefficientSource::Typed;
  const bool automatic = !v.typedResistances && !manual;

  auto P = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto share = [item](double x) { return F(x, 10, sheet::ShareDecimals(item)); };
  // A share with its sign, "-" without a capacity.
  auto percent = [&](double x) { return std::isfinite(x) ? share(x) + "%" : std::string("-"); };
  auto cell = [&v](int c, int r) { return ShownCell(v, c, r); };
  auto num = [&v](int c, int r, int p = 8) { return ShownNumber(v, c, r, p); };
  // A typed number as the calculation read it.
  auto typed = [&v](int c, int r) { return TypedCell(v.layers[static_cast<std::size_t>(r)], c); };
  auto layerNumber = [&](int r) { return L(cell(col::kLayer, r), 2) + Spaces(2); };

  PileLines out;

  // The table row.
  {
    std::string& t = out.tableRow;
    const bool decimals = sheet::ResultsHaveDecimals(item);
    t = sheet::Row(sheet::SectionRowFields(pile, word, rectangle, ellipse, v.dText, v.cText, v.area, v.perimeter), 3);
    t += L(F(v.socketLength, 6, 2), 6) + Spaces(4);
    auto kN = [&](double x) { return decimals ? L(P(x), 8) + Spaces(2) : L(P(x), 7) + Spaces(3); };
    auto pc = [&](double x) { return decimals ? L(percent(x), 7) + Spaces(3) : L(percent(x), 6) + Spaces(4); };
    t += kN(v.sideSum) + pc(v.sideShare) + kN(v.tip) + pc(v.tipShare) + kN(v.ra);
    t += C(verdict, 8) + Spaces(1);
  }

  std::vector<std::string>& b = out.block;
  auto add = [&b](std::vector<std::string> lines) { b.insert(b.end(), lines.begin(), lines.end()); };
  const std::string dash32 = Spaces(6) + std::string(32, '-');
  const std::string dash39 = Spaces(6) + std::string(39, '-');
  const std::string dash10 = Spaces(10) + std::string(32, '-');

  b.push_back("================== 嵌岩桩计算书 ==================");
  b.push_back("1.基桩编号: " + pile);
  b.push_back("2.输入数据");
  b.push_back("  2.1 基桩参数");
  // A square pile is typed as a rectangle and named so here.
  b.push_back(sheet::SectionTypeLine("      ", type));
  add(sheet::SectionSizeLines(type, v.dText, v.cText));
  b.push_back("  2.2 基岩参数");
  b.push_back("      嵌岩段岩层数:" + L(std::to_string(n), 26));
  b.push_back("      岩石强度取值:" + L(kStrengthItems[v.typedResistances ? 0 : 1], 26));
  if (v.typedResistances) {
    add({"      岩层参数:", dash10, "          岩  嵌岩长度  指定侧阻  指定端阻",
         "          层   lri(m)   qsrk(kPa) qpk(kPa)", dash10});
    for (int r = 0; r < n; ++r) {
      const LayerValues& lv = v.layers[static_cast<std::size_t>(r)];
      b.push_back(Spaces(10) + layerNumber(r) + L(F(lv.lr, 8, 2), 6) + Spaces(4) + L(F(lv.side, 8, 2), 8) + Spaces(2) +
                  L(F(lv.end, 8, 2), 8));
    }
    b.push_back(dash10);
  } else {
    b.push_back("      端阻侧阻系数:" + L(kCoefficientSourceItems[static_cast<std::size_t>(v.source)], 26));
    const std::string basis = kIntegrityBasisItems[v.byIndex ? 1 : 0];
    if (manual) {
      add({"      岩层参数:", dash39, "      岩  嵌岩长度 岩石强度 指定端阻 指定侧阻",
           "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 ", dash39});
      for (int r = 0; r < n; ++r)
        b.push_back(Spaces(6) + layerNumber(r) + L(typed(col::kLr, r), 6) + Spaces(3) + L(typed(col::kFrk, r), 6) +
                    Spaces(3) + L(typed(col::kTypedC1, r), 6) + Spaces(3) + L(typed(col::kTypedC2, r), 6) + Spaces(2));
      b.push_back(dash39);
    } else if (v.source == CoefficientSource::Automatic) {
      add({"      自动插值依据:" + L(basis, 26), "      岩层参数:", dash39,
           "      岩  嵌岩长度 岩石风化 岩体完整 岩石强度",
           v.byIndex ? "      层   lri(m)  程    度 性 指 数 frk(MPa)"
                     : "      层   lri(m)  程    度 程    度 frk(MPa)",
           dash39});
      for (int r = 0; r < n; ++r) {
        std::string line = Spaces(6) + layerNumber(r) + L(typed(col::kLr, r), 6) + Spaces(3) +
                           C(cell(col::kWeathering, r), 8) + Spaces(1);
        line += v.byIndex ? L(typed(col::kKv, r), 6) + Spaces(3) : C(cell(col::kGrade, r), 8) + Spaces(1);
        b.push_back(line + L(typed(col::kFrk, r), 6) + Spaces(2));
      }
      b.push_back(dash39);
    } else {
      add({"      自动插值依据:" + L(basis, 26), "      岩层参数:", dash32, "      岩  嵌岩长度  岩石风化  岩体完整",
           v.byIndex ? "      层   lri(m)   程    度  性 指 数" : "      层   lri(m)   程    度  程    度", dash32});
      for (int r = 0; r < n; ++r) {
        std::string line = Spaces(6) + layerNumber(r) + L(typed(col::kLr, r), 6) + Spaces(4) +
                           C(cell(col::kWeathering, r), 8) + Spaces(2);
        line += v.byIndex ? L(typed(col::kKv, r), 6) + Spaces(2) : C(cell(col::kGrade, r), 8);
        b.push_back(line);
      }
      add({dash32, "      岩  岩石强度  指定端阻  指定侧阻", "      层  frk(MPa)  系数 C1   系数 C2 ", dash32});
      for (int r = 0; r < n; ++r)
        b.push_back(Spaces(6) + layerNumber(r) + L(typed(col::kFrk, r), 6) + Spaces(4) + L(typed(col::kTypedC1, r), 6) +
                    Spaces(4) + L(typed(col::kTypedC2, r), 6) + Spaces(2));
      b.push_back(dash32);
    }
    if (automatic) {
      b.push_back("      基桩为地下水位以下和采用泥浆");
      b.push_back(v.drilled ? "      护壁钻、冲孔桩：                     是"
                                : "      护壁钻、冲孔桩：                     否");
      if (v.softRock) {
        b.push_back("      软化系数≤0.6的软质岩，施工时无可靠    ");
        b.push_back("                措施缩短桩端基岩暴露时间     ");
      }
    }
  }

  add({"3.采用规范及公式", "  3.1 采用规范:", "        《贵州省建筑桩基设计与施工技术规程》",
       "                 (DBJ 52/T088-2018)", "  3.2 规范公式:", "          Quk=Qsk+Qsrk+Qpk       (5.3.3-4)",
       "          Qsk=μs.∑qsik.li      (5.3.3-5)", "         Qsrk=μr.∑qsrk.lr      (5.3.3-6)",
       "          Qpk=qpk.Ap             (5.3.3-7)"});
  if (!v.typedResistances)
    add({"          qpk=C1.frk             (5.3.3-8)", "         qsrk=C2.frk             (5.3.3-9)"});

  b.push_back("4.承载力计算");
  b.push_back(sheet::SectionTypeLine("  4.1 ", shown));
  add(sheet::SectionSizeLines(type, v.dText, v.cText));
  b.push_back(ValueLine("      桩身截面面积Ap:              ", F(v.area / 1000000, 6, 2), " m^2"));
  b.push_back(ValueLine("      桩身截面周长μ:              ", F(v.perimeter / 1000, 6, 2), " m"));

  const std::string noCoefficient = C("-", 8) + Spaces(1) + C("-", 8);
  add({"  4.2 岩层阻力计算", dash39, "      岩  嵌岩长度 岩石强度 插值端阻 插值侧阻",
       "      层   lri(m)  frk(MPa) 系数 C1  系数 C2 ", dash39});
  for (int r = 0; r < n; ++r) {
    std::string line = Spaces(6) + layerNumber(r) + L(typed(col::kLr, r), 6) + Spaces(3) +
                       L(v.typedResistances ? cell(col::kFrk, r) : typed(col::kFrk, r), 6) + Spaces(3);
    line += automatic ? L(num(col::kAutoC1, r), 6) + Spaces(3) + L(num(col::kAutoC2, r), 6) + Spaces(2) : noCoefficient;
    b.push_back(line);
  }
  add(resistanceTable(v, "      层  系数 C1  系数 C2   Quk(kN)  Qpk(kN)"));
  add({dash39, "      岩  ∑Qsrik  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qsrik(kN) Rsia/Ra 程    度",
       dash39});
  for (int r = 0; r < n; ++r)
    b.push_back(Spaces(6) + layerNumber(r) + L(num(col::kSideSum, r, 9), 8) + Spaces(1) +
                L(num(col::kLayerSide, r, 9), 8) + Spaces(1) + L(cell(col::kShareText, r), 7) + Spaces(2) +
                C(v.typedResistances ? std::string("-") : cell(col::kHardness, r), 8));
  b.push_back(dash39);

  auto percentLine = [](double x) { return std::isfinite(x) ? L(F(x, 10, 2), 9) + "%" : L("-", 9); };
  b.push_back("  4.3 桩侧土极限侧阻力标准值Qsk(不考虑): 0.00 kN");
  b.push_back(ValueLine("  4.4 嵌岩段桩端端阻力标准值Qpk：  ", F(v.tip, 10, 2), " kN"));
  b.push_back(ValueLine("      嵌岩段极限侧阻力标准值Qsrk:  ", F(v.sideSum, 10, 2), " kN"));
  b.push_back(ValueLine("  4.5 单桩总极限承载力标准值Quk：  ", F(v.capacity, 10, 2), " kN"));
  b.push_back("      安全系数K:                         2.00");
  b.push_back(ValueLine("      单桩竖向承载力特征值Ra:      ", F(v.ra, 10, 2), " kN"));
  b.push_back("      嵌岩段桩端端阻力占百分比:    " + percentLine(v.tipShare));
  b.push_back("      嵌岩段桩侧摩阻力占百分比:    " + percentLine(v.sideShare));

  b.push_back("5.基桩主要数据汇总");
  add(summarySectionTable(v, pile, word));
  add({"      嵌岩深度  端 阻 力  侧 阻 力  总 阻 力 ", "        lr(m)    Qpk(kN)  Qsrk(kN)   Quk(kN) ",
       dash39});
  b.push_back(Spaces(6) + C(F(v.socketLength, 6, 2), 8) + Spaces(2) + C(P(v.tip), 8) + Spaces(2) + C(P(v.sideSum), 8) +
              Spaces(2) + C(P(v.capacity), 8) + Spaces(1));
  add({dash39, "      桩承载力  端 阻 力  侧 阻 力  计算结果 ", "       Ra(kN)   占百分比  占百分比  合规判定 ",
       dash39});
  b.push_back(Spaces(6) + C(P(v.ra), 8) + Spaces(2) + C(percent(v.tipShare), 8) + Spaces(2) +
              C(percent(v.sideShare), 8) + Spaces(2) + C(verdict, 8) + Spaces(1));
  b.push_back(dash39);
  b.push_back(blockRule);
  return out;
}

}  // namespace vk
