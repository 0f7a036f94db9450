// The research calculator's two sheets: one 240-column table row and one
// pile block whose length follows the section, the layers and the choices.
#include <cmath>
#include <functional>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/sheet.h"
#include "calc/jgj94/gbzj3.h"
#include "calc/jgj94/split_sheet_lines.h"

namespace vk {

namespace {

constexpr std::array<const char*, 8> kMethodLines = {
    "      非圆桩等效直径算法:      按面积相等折算", "      非圆桩等效直径算法:      按周长相等折算",
    "      非圆桩等效直径算法:  取四倍最大回转半径", "      非圆桩等效直径算法:  取四倍最小回转半径",
    "      非圆桩等效直径算法:      取截面长边尺寸", "      非圆桩等效直径算法:      取截面短边尺寸",
    "      非圆桩等效直径算法:    取折算包络最大值", "      非圆桩等效直径算法:    取折算包络最小值"};

constexpr std::array<const char*, 8> kDeqLines = {
    "  4.1 按面积相等折算的等效直径deq:    ", "  4.1 按周长相等折算的等效直径deq:    ",
    "  4.1 取四倍最大回转半径的等效直径deq:", "  4.1 取四倍最小回转半径的等效直径deq:",
    "  4.1 取截面长边尺寸折算的等效直径deq:", "  4.1 取截面短边尺寸折算的等效直径deq:",
    "  4.1 取折算包络最大值的等效直径deq:  ", "  4.1 取折算包络最小值的等效直径deq:  "};

constexpr std::array<const char*, 7> kStrengthHeaders = {
    "      层  (插值用) (插值用) 桩端岩层 (插值用)", "      层  (插值用) (插值用) 最 上 层 (插值用)",
    "      层  (插值用) (插值用) 层实际值 (插值用)", "      层  (插值用) (插值用) 最 小 值 (插值用)",
    "      层  (插值用) (插值用) 最 大 值 (插值用)", "      层  (插值用) (插值用) 算术平均 (插值用)",
    "      层  (插值用) (插值用) 加权平均 (插值用)"};

constexpr std::array<const char*, 4> kSourceHeaders = {
    "      层  侧阻系数 端阻系数  (指定)   (指定) ", "      层  侧阻系数 端阻系数  (插值)   (插值) ",
    "      层  侧阻系数 端阻系数  (取大)   (取大) ", "      层  侧阻系数 端阻系数  (取小)   (取小) "};

std::string P(const std::string& s, int w) { return PadLeft(s, w); }
// The item of a strength rule's choice.
const char* RuleWord(int rule) { return kStrengthRuleItems[static_cast<std::size_t>(rule)]; }
std::string F(double v, int p, int n) { return FormatFixed(v, p, n); }

}  // namespace

PileLines TZKW_FRM_GBZJ3::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::ValueLine;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const SectionType type = v.section.type;
  const bool circular = type == SectionType::Circular;
  const bool ellipse = type == SectionType::Elliptical;
  const bool rectangle = type == SectionType::Rectangular;
  const std::string word = SectionWord(ShownType(v.section));
  const std::string methodWord = circular ? "-" : kEquivalentMethodWords[static_cast<std::size_t>(v.method)];
  const std::string basisWord = v.basis == 1 ? "虚拟圆形" : "原始截面";
  const std::string processWord = kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)].tableWord;
  const std::string processItem = kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)].item;
  const std::string grade = kConcreteGrades[static_cast<std::size_t>(v.gradeIndex)];
  const int item = v.precision;
  const int n = static_cast<int>(v.layers.size());
  const CoefficientSource source = v.source;
  const int sourceIndex = static_cast<int>(source);
  const std::string verdict = v.judgement.text();
  // The size fields as they read after the calculation (SizeTexts).
  const std::string firstSize = v.sidesOrdered ? FormatGeneral(v.section.d) : v.firstSizeText;
  const std::string secondSize = v.sidesOrdered ? FormatGeneral(v.section.c) : v.secondSizeText;
  const std::string deq = deqText(v.deq);

  // A result by the display precision, and a share of Qrk.
  auto result = [&](double x) { return FormatByPrecision(x, item, 10); };
  auto share = [&](double x) {
    if (!std::isfinite(x)) return std::string("-");
    return F(x, 10, sheet::ShareDecimals(item)) + "%";
  };
  const auto R = FieldAlign::Right, Ctr = FieldAlign::Centre, Lft = FieldAlign::Left, W = FieldAlign::AsIs;
  auto resultField = [&](std::string s) { return sheet::ResultField(std::move(s), item, 3); };
  auto shareField = [&](double x) { return sheet::ResultField(share(x), item, 4, 6); };
  // A size of the section: right-aligned where the section has it, else "-".
  auto sizeField = [&](bool present, const std::string& s) {
    return present ? sheet::Field{s, 6, R, 4} : sheet::Field{"-", 8, Ctr, 2};
  };
  const double sideShare = 100 * v.sumQrs / v.qrk;
  const double ratioToCombined = 100 * v.qrk / v.qrkz;

  PileLines out;
  out.tableRow = sheet::Row({{pile, 6, Lft, 2},
                             {word, 8, Ctr, 2},
                             sizeField(!rectangle, firstSize),
                             sizeField(ellipse, secondSize),
                             sizeField(rectangle, firstSize),
                             sizeField(rectangle, secondSize),
                             {methodWord, 8, Ctr, 2},
                             {deq, 6, R, 4},
                             {basisWord, 8, W, 2},
                             {F(v.sumLr, 11, 2), 6, R, 4},
                             {processWord, 8, W, 2},
                             resultField(result(v.sumQrs)),
                             shareField(sideShare),
                             resultField(result(v.qrp)),
                             shareField(v.tipShare),
                             resultField(result(v.qrk)),
                             resultField(result(v.ra)),
                             resultField(result(v.qrkz)),
                             resultField(FormatByPrecision(v.raz, item, 7)),
                             shareField(ratioToCombined),
                             {grade, 6, R, 4},
                             {F(v.psiC, 3, 2), 6, R, 4},
                             resultField(result(v.rc)),
                             {verdict, 8, Ctr, 1}},
                            3);

  const std::string rule = Spaces(6) + sheet::Rule(39);
  std::vector<std::string>& b = out.block;
  b = {sheet::TitledRule("嵌岩桩计算书", 50), "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数"};
  if (circular) {
    b.push_back("      桩身截面类型:                      圆桩");
    b.push_back(ValueLine("      桩身直径d:                   ", firstSize, " mm"));
  } else if (ellipse) {
    b.push_back("      桩身截面类型:                    椭圆桩");
    b.push_back(ValueLine("      桩身直径d:                   ", firstSize, " mm"));
    b.push_back(ValueLine("      椭圆直段长度c:               ", secondSize, " mm"));
  } else {
    b.push_back("      桩身截面类型:                    矩形桩");
    b.push_back(ValueLine("      矩形长边尺寸a:               ", firstSize, " mm"));
    b.push_back(ValueLine("      矩形短边尺寸b:               ", secondSize, " mm"));
  }
  if (!circular) {
    b.push_back(kMethodLines[static_cast<std::size_t>(v.method)]);
    b.push_back(v.basis == 1 ? "      非圆桩截面面积周长:    按虚拟圆截面计算" : "      非圆桩截面面积周长:      按原始截面计算");
  }
  b.push_back(ValueLine("      桩身混凝土强度等级:          ", grade));
  b.push_back(ValueLine("  2.2 基桩成桩工艺:", processItem, 26));
  b.push_back("  2.3 基岩参数");
  b.push_back(ValueLine("      嵌岩段岩层数:", std::to_string(n), 26));
  b.push_back(ValueLine("      侧阻端阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(sourceIndex)], 26));
  if (n >= 2) {
    if (source == CoefficientSource::Typed) {
      b.push_back(ValueLine("      计算嵌岩段阻力:", RuleWord(v.resistanceRule), 24));
    } else {
      b.push_back("      岩石强度取值:");
      b.push_back(ValueLine("      ①定侧阻端阻系数:", RuleWord(v.coefficientRule), 22));
      b.push_back(ValueLine("      ②计算嵌岩段阻力:", RuleWord(v.resistanceRule), 22));
      b.push_back("      嵌岩深度取值:");
      b.push_back(ValueLine("      ①定各岩层深径比:", kDepthRatioItems[static_cast<std::size_t>(v.depthChoice)], 22));
      b.push_back(ValueLine("      ②嵌岩长度起算点:", kSocketStartItems[static_cast<std::size_t>(v.socketStart)], 22));
      if (v.beyondBox) {
        b.push_back("      自动插值采用的嵌岩深度突破规范限值:  是");
        b.push_back(v.reduceTip
                        ? "      嵌岩深度突破规范限值时端阻系数折减:" + P(v.reductionText, 4)
                        : "      嵌岩深度突破规范限值时端阻系数折减:  否");
      } else {
        b.push_back("      自动插值采用的嵌岩深度突破规范限值:  否");
      }
    }
  }
  b.insert(b.end(), {"      岩层参数:", rule, "      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻",
                     "      层   lr(m)   frk(MPa) 系数ζs  系数ζp ", rule});
  auto orZero = [](std::string s) { return s.empty() ? std::string("0.0000") : s; };
  for (int r = 0; r < n; ++r) {
    const LayerValues& l = v.layers[static_cast<std::size_t>(r)];
    std::string line = Spaces(6) + P(std::to_string(r + 1), 2) + Spaces(2) + P(l.lrText, 7) + Spaces(2) +
                       P(v.rock[static_cast<std::size_t>(r)].frkText, 7) + Spaces(2);
    if (source == CoefficientSource::Automatic)
      line += PadCentre("-", 8) + Spaces(1) + PadCentre("-", 8);
    else
      line += P(orZero(l.typedZsText), 7) + Spaces(2) + P(orZero(l.typedZpText), 7) + Spaces(1);
    b.push_back(line);
  }
  b.push_back(rule);
  if (source != CoefficientSource::Typed) {
    b.push_back("  2.4 超规选项");
    if (v.beyondBox) {
      b.push_back("      侧阻力计算采用的嵌岩深度突破规范限值:是");
      if (v.reduceTip) {
        b.push_back("      突破限值时端阻系数进行折减:          是");
        b.push_back(ValueLine("      折减系数:                    ", v.reductionText));
      } else {
        b.push_back("      突破限值时端阻系数进行折减:          否");
      }
    } else {
      b.push_back("      侧阻力计算采用的嵌岩深度突破规范限值:否");
    }
  }
  const auto& formulas = SplitFormulaSheetLines();
  b.insert(b.end(), formulas.begin(), formulas.end());
  const std::string area = P(F(v.ap / 1e6, 6, 2), 10) + " m^2";
  const std::string perimeter = P(F(v.perimeter / 1000, 6, 2), 10) + " m";
  if (circular) {
    b.push_back(ValueLine("  4.1 桩身直径d(deq):              ", firstSize, " mm"));
    b.push_back("      桩身截面面积Ap(Aps):         " + area);
    b.push_back("      桩身截面周长μ:              " + perimeter);
  } else {
    b.push_back(kDeqLines[static_cast<std::size_t>(v.method)] + P(deq, 7) + " mm");
    if (v.basis == 1) {
      b.push_back("      非圆桩虚拟圆截面面积Ap(Aps): " + area);
      b.push_back("      非圆桩虚拟圆截面周长μ:      " + perimeter);
    } else {
      b.push_back("      非圆桩原始截面面积Ap(Aps):   " + area);
      b.push_back("      非圆桩原始截面周长μ:        " + perimeter);
    }
  }

  // The four layer tables.
  b.push_back("  4.2 岩层阻力计算");
  auto table = [&](const char* h1, const std::string& h2, const std::function<std::string(int)>& row) {
    b.insert(b.end(), {rule, h1, h2, rule});
    for (int r = 0; r < n; ++r) b.push_back(Spaces(6) + P(std::to_string(r + 1), 2) + row(r));
    b.push_back(rule);
  };
  auto L = [&](int r) -> const LayerValues& { return v.layers[static_cast<std::size_t>(r)]; };
  const std::string strengthHeader =
      n == 1 ? kStrengthHeaders[2] : kStrengthHeaders[static_cast<std::size_t>(v.coefficientRule)];
  table("      岩  嵌岩深度 深 径 比 岩石强度 岩石强度", strengthHeader, [&](int r) {
    return Spaces(2) + P(F(L(r).hr, 6, 2), 7) + Spaces(2) + P(F(L(r).ratio, 6, 2), 7) + Spaces(2) +
           P(F(L(r).fx, 6, 2), 7) + Spaces(2) + P(F(L(r).fx, 6, 2), 7) + Spaces(1);
  });
  table("      岩  自动插值 自动插值 侧阻系数 端阻系数", kSourceHeaders[static_cast<std::size_t>(sourceIndex)],
        [&](int r) {
          std::string s = Spaces(2);
          if (source == CoefficientSource::Typed)
            s += PadCentre("-", 8) + Spaces(1) + PadCentre("-", 8) + Spaces(1);
          else
            s += P(F(L(r).zsDetermined, 6, 4), 7) + Spaces(2) + P(F(L(r).zpDetermined, 6, 4), 7) + Spaces(2);
          return s + P(F(L(r).zs, 6, 4), 7) + Spaces(2) + P(F(L(r).zp, 6, 4), 7) + Spaces(1);
        });
  table("      岩  侧阻力计 承载力计 总 阻 力 端 阻 力", "      层  算用 lr  算用 frk  Qrk(kN)  Qrp(kN)", [&](int r) {
    std::string s = Spaces(2) + P(F(L(r).sideLength, 6, 2), 7) + Spaces(2) + P(F(L(r).fr, 6, 2), 7) + Spaces(2);
    if (r == n - 1) return s + P(F(v.qrk, 9, 2), 8) + Spaces(1) + P(F(v.qrp, 9, 2), 8);
    return s + PadCentre("-", 8) + Spaces(1) + PadCentre("-", 8);
  });
  table("      岩   ∑Qrsi  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qrsi(kN) Qrsi/Qrk 程    度", [&](int r) {
    return Spaces(1) + P(F(L(r).sumQrs, 9, 2), 9) + Spaces(1) + P(F(L(r).qrs, 9, 2), 8) + Spaces(1) +
           P(PercentText(L(r).share, 7, 2), 7) + Spaces(2) + PadCentre(L(r).hardness, 8);
  });

  auto percentLine = [&](double x) { return std::isfinite(x) ? P(F(x, 10, 2), 9) + "%" : P("-", 9); };
  b.push_back(ValueLine("  4.3 嵌岩段总极限侧阻力标准值Qrs: ", F(v.sumQrs, 10, 2), " kN"));
  b.push_back(ValueLine("      嵌岩段总极限端阻力标准值Qrp: ", F(v.qrp, 10, 2), " kN"));
  b.push_back(ValueLine("  4.4 嵌岩段总极限阻力标准值Qrk:   ", F(v.qrk, 10, 2), " kN"));
  b.push_back("      嵌岩段总极限侧阻力占百分比:  " + percentLine(sideShare));
  b.push_back("      嵌岩段总极限端阻力占百分比:  " + percentLine(v.tipShare));
  b.push_back("  4.5 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN");
  b.push_back(ValueLine("  4.6 桩竖向极限承载力标准值Quk:   ", F(v.qrk, 10, 2), " kN"));
  b.push_back("      安全系数K:                         2.00");
  b.push_back(ValueLine("      单桩竖向承载力特征值Ra:      ", F(v.ra, 10, 2), " kN"));
  b.push_back("      竖向承载力特征值计算结果判定:      " + verdict);
  b.push_back(ValueLine("  4.7 基桩成桩工艺:", processItem, 26));
  b.push_back(ValueLine("      基桩成桩工艺系数ψc:         ", F(v.psiC, 3, 2)));
  b.push_back(ValueLine("      桩身混凝土强度设计值fc:      ", F(v.fc, 6, 2), " MPa"));
  b.push_back(ValueLine("      桩身正截面受压承载力设计值Rc:", F(v.rc, 10, 2), " kN"));
  b.push_back("  4.8 按规范综合系数法进行校核");
  b.push_back(ValueLine("      持力层岩层:   ", "第" + std::to_string(n) + "层", 25));
  b.push_back(ValueLine("      嵌岩深度hr:  ", F(v.group.length, 10, 2), 26, " m"));
  b.push_back((circular ? "      嵌岩深径比hr/d:  " : "      嵌岩深径比hr/deq:") + P(F(v.groupRatio, 10, 2), 22));
  if (v.usedGroupRatio < v.groupRatio)
    b.push_back(ValueLine("      计算承载力采用的嵌岩深径比:  ", F(v.usedGroupRatio, 10, 2)));
  b.push_back(ValueLine("      嵌岩段侧阻和端阻综合系数ζr: ", F(v.zetaRz, 5, 4)));
  b.push_back(ValueLine("      嵌岩段总极限侧阻力标准值Qrkz:", F(v.qrkz, 8, 2), " kN"));
  b.push_back(ValueLine("      综合系数法桩竖向承载力特征值:", F(v.raz, 10, 2), " kN"));
  b.push_back(circular ? "      综合系数法桩竖向承载力特征值判定:  合规" : "      综合系数法桩竖向承载力特征值判定:  超规");
  b.push_back("      总极限阻力标准值相比Qrk/Qrkz:" +
              (std::isfinite(ratioToCombined) ? P(F(ratioToCombined, 7, 2), 9) + "%" : P("-", 9)));

  // Summary.
  b.push_back("5.基桩主要数据汇总");
  auto group = [&](const char* h1, const char* h2, const std::string& row) { b.insert(b.end(), {rule, h1, h2, rule, row}); };
  auto C = [](const std::string& s) { return PadCentre(s, 8); };
  if (rectangle)
    group("      基    桩  桩身截面  矩形长边  矩形短边 ", "      编    号  类    型    a(mm)     b(mm)  ",
          Spaces(8) + PadRight(pile, 6) + Spaces(2) + C(word) + Spaces(2) + C(firstSize) + Spaces(2) +
              C(secondSize) + Spaces(1));
  else
    group("      基    桩  桩身截面  桩身直径  椭圆直段 ", "      编    号  类    型    d(mm)     c(mm)  ",
          Spaces(8) + PadRight(pile, 6) + Spaces(2) + C(word) + Spaces(2) + C(firstSize) + Spaces(2) +
              C(circular ? std::string("-") : secondSize) + Spaces(1));
  group("      等效直径  等效直径  截面计算  嵌岩深度 ", "      算    法   deq(mm)  取值依据   hr(mm)  ",
        Spaces(6) + C(methodWord) + Spaces(2) + C(F(v.deq, 6, 0)) + Spaces(2) + basisWord + Spaces(2) +
            C(F(v.sumLr, 11, 2)) + Spaces(1));
  group("      极限侧阻  极限端阻  嵌岩阻力  桩承载力 ", "       Qrs(kN)   Qrp(kN)   Qrk(kN)   Ra(kN)  ",
        Spaces(6) + C(result(v.sumQrs)) + Spaces(2) + C(result(v.qrp)) + Spaces(2) + C(result(v.qrk)) + Spaces(2) +
            C(result(v.ra)) + Spaces(item == kOneDecimal ? 2 : 1));
  group("      与综合系  桩承载力  桩混凝土  桩身强度 ", "      数法比率  结果判定  强度等级   Rc(kN)  ",
        Spaces(6) + C(std::isfinite(ratioToCombined) ? F(ratioToCombined, 7, 2) + "%" : "-") + Spaces(2) + C(verdict) +
            Spaces(2) + C(grade) + Spaces(2) + C(result(v.rc)) + Spaces(1));
  b.push_back(rule);
  b.push_back(blockRule);
  return out;
}

}  // namespace vk
