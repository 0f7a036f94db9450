// The research calculator's two sheets: one 240-column table row and one
// pile block whose length follows the section, the layers and the choices.
#include <cmath>
#include <string_view>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgj94/gbzj3.h"
#include "calc/jgj94/split_sheet_lines.h"

namespace vk::jgj94 {

namespace {

using sheet::Field, sheet::Value;
constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;

// How a non-circular section's equivalent diameter is found, as the input
// lines name it.
constexpr std::array<const char*, 8> kMethodPhrases = {
    "按面积相等折算",   "按周长相等折算",   "取四倍最大回转半径", "取四倍最小回转半径",
    "取截面长边尺寸",   "取截面短边尺寸",   "取折算包络最大值",   "取折算包络最小值"};

// The equivalent diameter's label by the method.
constexpr std::array<const char*, 8> kDeqLabels = {
    "  4.1 按面积相等折算的等效直径deq:",     "  4.1 按周长相等折算的等效直径deq:",
    "  4.1 取四倍最大回转半径的等效直径deq:", "  4.1 取四倍最小回转半径的等效直径deq:",
    "  4.1 取截面长边尺寸折算的等效直径deq:", "  4.1 取截面短边尺寸折算的等效直径deq:",
    "  4.1 取折算包络最大值的等效直径deq:",   "  4.1 取折算包络最小值的等效直径deq:"};
// The equivalent diameter in a field of 7 that ends at the value column,
// after the longest of those labels.
constexpr sheet::Columns kDeqColumns{sheet::kValueColumn - 7, sheet::kValueColumn};

constexpr std::array<const char*, 7> kStrengthHeaders = {
    "      层  (插值用) (插值用) 桩端岩层 (插值用)", "      层  (插值用) (插值用) 最 上 层 (插值用)",
    "      层  (插值用) (插值用) 层实际值 (插值用)", "      层  (插值用) (插值用) 最 小 值 (插值用)",
    "      层  (插值用) (插值用) 最 大 值 (插值用)", "      层  (插值用) (插值用) 算术平均 (插值用)",
    "      层  (插值用) (插值用) 加权平均 (插值用)"};

constexpr std::array<const char*, 4> kSourceHeaders = {
    "      层  侧阻系数 端阻系数  (指定)   (指定) ", "      层  侧阻系数 端阻系数  (插值)   (插值) ",
    "      层  侧阻系数 端阻系数  (取大)   (取大) ", "      层  侧阻系数 端阻系数  (取小)   (取小) "};

// The item of a strength rule's choice.
const char* RuleWord(int rule) { return kStrengthRuleItems[static_cast<std::size_t>(rule)]; }

// The columns of the layer tables; `gap` is the blanks after each.
Field LayerNumber(int r, int gap = 2) { return {std::to_string(r + 1), 2, kRight, gap}; }
// A value of the layer, typed or derived, in 7 columns.
Field LayerValue(std::string text, int gap) { return {std::move(text), 7, kRight, gap}; }
// A force in 8 columns; the summed side resistance takes 9 after one blank.
Field Force(double kN, int gap) { return {FormatFixed(kN, 9, 2), 8, kRight, gap}; }
Field SummedForce(double kN) { return {FormatFixed(kN, 9, 2), 9, kRight, 1}; }
// A word, or "-" where the mode has no value.
Field Word(std::string text, int gap) { return {std::move(text), 8, kCentre, gap}; }

}  // namespace

PileLines TZKW_FRM_GBZJ3::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const SectionType type = v.section.type;
  const bool circular = type == SectionType::Circular;
  const bool ellipse = type == SectionType::Elliptical;
  const bool rectangle = type == SectionType::Rectangular;
  // The section as its input lines name it: a square is a rectangle there.
  const SectionType typed = circular ? SectionType::Circular : ellipse ? SectionType::Elliptical
                                                                       : SectionType::Rectangular;
  const std::string word = SectionWord(ShownType(v.section));
  const auto method = static_cast<std::size_t>(v.method);
  const std::string methodWord = circular ? "-" : kEquivalentMethodWords[method];
  const std::string basisWord = v.basis == 1 ? "虚拟圆形" : "原始截面";
  const std::string processWord = kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)].tableWord;
  const std::string processItem = kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)].item;
  const std::string grade = kConcreteGrades[static_cast<std::size_t>(v.gradeIndex)];
  const int item = v.precision;
  const int n = static_cast<int>(v.layers.size());
  const CoefficientSource source = v.source;
  const std::string verdict = v.judgement.text();
  // The size fields as they read after the calculation (SizeTexts).
  const std::string firstSize = v.sidesOrdered ? FormatGeneral(v.section.d) : v.firstSizeText;
  const std::string secondSize = v.sidesOrdered ? FormatGeneral(v.section.c) : v.secondSizeText;
  const std::string deq = deqText(v.deq);

  // A result by the display precision, and a share of Qrk.
  auto result = [&](double x) { return FormatByPrecision(x, item, 10); };
  auto share = [&](double x) {
    if (!std::isfinite(x)) return std::string("-");
    return FormatFixed(x, 10, sheet::ShareDecimals(item)) + "%";
  };
  auto resultField = [&](std::string s) { return sheet::ResultField(std::move(s), item, 3); };
  auto shareField = [&](double x) { return sheet::ResultField(share(x), item, 4, 6); };
  // A size of the section: right-aligned where the section has it, else "-".
  auto sizeField = [&](bool present, const std::string& s) {
    return present ? Field{s, 6, kRight, 4} : Field{"-", 8, kCentre, 2};
  };
  const double sideShare = 100 * v.sumQrs / v.qrk;
  const double ratioToCombined = 100 * v.qrk / v.qrkz;

  PileLines out;
  out.tableRow = sheet::Row({{pile, 6, FieldAlign::Left, 2},
                             {word, 8, kCentre, 2},
                             sizeField(!rectangle, firstSize),
                             sizeField(ellipse, secondSize),
                             sizeField(rectangle, firstSize),
                             sizeField(rectangle, secondSize),
                             {methodWord, 8, kCentre, 2},
                             {deq, 6, kRight, 4},
                             {basisWord, 8, FieldAlign::AsIs, 2},
                             {FormatFixed(v.sumLr, 11, 2), 6, kRight, 4},
                             {processWord, 8, FieldAlign::AsIs, 2},
                             resultField(result(v.sumQrs)),
                             shareField(sideShare),
                             resultField(result(v.qrp)),
                             shareField(v.tipShare),
                             resultField(result(v.qrk)),
                             resultField(result(v.ra)),
                             resultField(result(v.qrkz)),
                             resultField(FormatByPrecision(v.raz, item, 7)),
                             shareField(ratioToCombined),
                             {grade, 6, kRight, 4},
                             {FormatFixed(v.psiC, 3, 2), 6, kRight, 4},
                             resultField(result(v.rc)),
                             {verdict, 8, kCentre, 1}},
                            3);

  auto layer = [&v](int r) -> const LayerValues& { return v.layers[static_cast<std::size_t>(r)]; };
  // A table of the layers: its two heading lines and a row a layer.
  auto layerTable = [n](std::string heading1, std::string heading2, auto fieldsOf) {
    std::vector<std::string> rows;
    for (int r = 0; r < n; ++r) rows.push_back(sheet::Row(fieldsOf(r), sheet::kBlockTable.indent));
    return sheet::LayerTable(sheet::kBlockTable, {{{std::move(heading1), std::move(heading2)}, std::move(rows)}});
  };
  auto twoDecimals = [](double x) { return FormatFixed(x, 6, 2); };
  auto fourDecimals = [](double x) { return FormatFixed(x, 6, 4); };
  // A typed coefficient; an empty cell is a zero coefficient.
  auto coefficient = [](const std::string& text) { return text.empty() ? std::string("0.0000") : text; };

  std::vector<std::string>& b = out.block;
  sheet::Add(b, {
      sheet::Title(),
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      sheet::SectionTypeLine(sheet::kIndent, typed, sheet::kRunOn),
      sheet::SectionSize(typed, firstSize, secondSize),
  });
  if (!circular)
    sheet::Add(b, {Value("      非圆桩等效直径算法:", kMethodPhrases[method], {}, sheet::kRunOn),
                   Value("      非圆桩截面面积周长:", v.basis == 1 ? "按虚拟圆截面计算" : "按原始截面计算", {},
                         sheet::kRunOn)});
  sheet::Add(b, {
      Value("      桩身混凝土强度等级:", grade),
      Value("  2.2 基桩成桩工艺:", processItem, {}, sheet::kRunOn),
      "  2.3 基岩参数",
      Value("      嵌岩段岩层数:", std::to_string(n), {}, sheet::kRunOn),
      Value("      侧阻端阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(source)], {}, sheet::kRunOn),
  });
  if (n >= 2) {
    if (source == CoefficientSource::Typed) {
      sheet::Add(b, {Value("      计算嵌岩段阻力:", RuleWord(v.resistanceRule), {}, sheet::kRunOn)});
    } else {
      sheet::Add(b, {
          "      岩石强度取值:",
          Value("      ①定侧阻端阻系数:", RuleWord(v.coefficientRule), {}, sheet::kRunOn),
          Value("      ②计算嵌岩段阻力:", RuleWord(v.resistanceRule), {}, sheet::kRunOn),
          "      嵌岩深度取值:",
          Value("      ①定各岩层深径比:", kDepthRatioItems[static_cast<std::size_t>(v.depthChoice)], {},
                sheet::kRunOn),
          Value("      ②嵌岩长度起算点:", kSocketStartItems[static_cast<std::size_t>(v.socketStart)], {},
                sheet::kRunOn),
          Value("      自动插值采用的嵌岩深度突破规范限值:", v.beyondBox ? "是" : "否", {}, sheet::kRunOn),
      });
      if (v.beyondBox)
        sheet::Add(b, {Value("      嵌岩深度突破规范限值时端阻系数折减:", v.reduceTip ? v.reductionText : "否", {},
                             sheet::kRunOn)});
    }
  }
  sheet::Add(b, {"      岩层参数:",
                 layerTable("      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻", "      层   lr(m)   frk(MPa) 系数ζs  系数ζp ",
                            [&](int r) {
                              std::vector<Field> fields{LayerNumber(r), LayerValue(layer(r).lrText, 2),
                                                        LayerValue(v.rock[static_cast<std::size_t>(r)].frkText, 2)};
                              if (source == CoefficientSource::Automatic)
                                fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                              else
                                fields.insert(fields.end(), {LayerValue(coefficient(layer(r).typedZsText), 2),
                                                             LayerValue(coefficient(layer(r).typedZpText), 1)});
                              return fields;
                            })});
  if (source != CoefficientSource::Typed) {
    sheet::Add(b, {"  2.4 超规选项",
                   Value("      侧阻力计算采用的嵌岩深度突破规范限值:", v.beyondBox ? "是" : "否", {}, sheet::kRunOn)});
    if (v.beyondBox) {
      sheet::Add(b, {Value("      突破限值时端阻系数进行折减:", v.reduceTip ? "是" : "否", {}, sheet::kRunOn)});
      if (v.reduceTip) sheet::Add(b, {Value("      折减系数:", v.reductionText)});
    }
  }
  sheet::Add(b, {SplitFormulaSheetLines()});
  const std::string area = FormatFixed(v.ap / 1e6, 6, 2), perimeter = FormatFixed(v.perimeter / 1000, 6, 2);
  if (circular)
    sheet::Add(b, {Value("  4.1 桩身直径d(deq):", firstSize, "mm"), Value("      桩身截面面积Ap(Aps):", area, "m^2"),
                   Value("      桩身截面周长μ:", perimeter, "m")});
  else if (v.basis == 1)
    sheet::Add(b, {Value(kDeqLabels[method], deq, "mm", kDeqColumns),
                   Value("      非圆桩虚拟圆截面面积Ap(Aps):", area, "m^2"),
                   Value("      非圆桩虚拟圆截面周长μ:", perimeter, "m")});
  else
    sheet::Add(b, {Value(kDeqLabels[method], deq, "mm", kDeqColumns),
                   Value("      非圆桩原始截面面积Ap(Aps):", area, "m^2"),
                   Value("      非圆桩原始截面周长μ:", perimeter, "m")});

  // The four layer tables, each ruled off on its own.
  const bool typedSource = source == CoefficientSource::Typed;
  sheet::Add(b, {
      "  4.2 岩层阻力计算",
      layerTable("      岩  嵌岩深度 深 径 比 岩石强度 岩石强度",
                 n == 1 ? kStrengthHeaders[2] : kStrengthHeaders[static_cast<std::size_t>(v.coefficientRule)],
                 [&](int r) {
                   return std::vector<Field>{LayerNumber(r), LayerValue(twoDecimals(layer(r).hr), 2),
                                             LayerValue(twoDecimals(layer(r).ratio), 2),
                                             LayerValue(twoDecimals(layer(r).fx), 2),
                                             LayerValue(twoDecimals(layer(r).fx), 1)};
                 }),
      layerTable("      岩  自动插值 自动插值 侧阻系数 端阻系数", kSourceHeaders[static_cast<std::size_t>(source)],
                 [&](int r) {
                   std::vector<Field> fields{LayerNumber(r)};
                   if (typedSource)
                     fields.insert(fields.end(), {Word("-", 1), Word("-", 1)});
                   else
                     fields.insert(fields.end(), {LayerValue(fourDecimals(layer(r).zsDetermined), 2),
                                                  LayerValue(fourDecimals(layer(r).zpDetermined), 2)});
                   fields.insert(fields.end(), {LayerValue(fourDecimals(layer(r).zs), 2),
                                                LayerValue(fourDecimals(layer(r).zp), 1)});
                   return fields;
                 }),
      layerTable("      岩  侧阻力计 承载力计 总 阻 力 端 阻 力", "      层  算用 lr  算用 frk  Qrk(kN)  Qrp(kN)",
                 [&](int r) {
                   // The totals are the bottom layer's.
                   const bool bottom = r == n - 1;
                   return std::vector<Field>{LayerNumber(r), LayerValue(twoDecimals(layer(r).sideLength), 2),
                                             LayerValue(twoDecimals(layer(r).fr), 2),
                                             bottom ? Force(v.qrk, 1) : Word("-", 1),
                                             bottom ? Force(v.qrp, 0) : Word("-", 0)};
                 }),
      layerTable("      岩   ∑Qrsi  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qrsi(kN) Qrsi/Qrk 程    度",
                 [&](int r) {
                   return std::vector<Field>{LayerNumber(r, 1), SummedForce(layer(r).sumQrs), Force(layer(r).qrs, 1),
                                             LayerValue(PercentText(layer(r).share, 7, 2), 2),
                                             Word(layer(r).hardness, 0)};
                 }),
      Value("  4.3 嵌岩段总极限侧阻力标准值Qrs:", FormatFixed(v.sumQrs, 10, 2), "kN"),
      Value("      嵌岩段总极限端阻力标准值Qrp:", FormatFixed(v.qrp, 10, 2), "kN"),
      Value("  4.4 嵌岩段总极限阻力标准值Qrk:", FormatFixed(v.qrk, 10, 2), "kN"),
      sheet::ShareOrDash("      嵌岩段总极限侧阻力占百分比:", sideShare, 10),
      sheet::ShareOrDash("      嵌岩段总极限端阻力占百分比:", v.tipShare, 10),
      Value("  4.5 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      Value("  4.6 桩竖向极限承载力标准值Quk:", FormatFixed(v.qrk, 10, 2), "kN"),
      Value("      安全系数K:", "2.00"),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(v.ra, 10, 2), "kN"),
      Value("      竖向承载力特征值计算结果判定:", verdict),
      Value("  4.7 基桩成桩工艺:", processItem, {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(v.psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(v.fc, 6, 2), "MPa"),
      Value("      桩身正截面受压承载力设计值Rc:", FormatFixed(v.rc, 10, 2), "kN"),
      "  4.8 按规范综合系数法进行校核",
      Value("      持力层岩层:", "第" + std::to_string(n) + "层", {}, sheet::kRunOn),
      Value("      嵌岩深度hr:", FormatFixed(v.group.length, 10, 2), "m", sheet::kRunOn),
      Value(circular ? "      嵌岩深径比hr/d:" : "      嵌岩深径比hr/deq:", FormatFixed(v.groupRatio, 10, 2), {},
            sheet::kRunOn),
  });
  if (v.usedGroupRatio < v.groupRatio)
    sheet::Add(b, {Value("      计算承载力采用的嵌岩深径比:", FormatFixed(v.usedGroupRatio, 10, 2))});
  // Under one decimal the row of the resistances ends one blank later.
  const std::string resistancesEnd = item == kOneDecimal ? " " : "";
  sheet::Add(b, {
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v.zetaRz, 5, 4)),
      Value("      嵌岩段总极限侧阻力标准值Qrkz:", FormatFixed(v.qrkz, 8, 2), "kN"),
      Value("      综合系数法桩竖向承载力特征值:", FormatFixed(v.raz, 10, 2), "kN"),
      Value("      综合系数法桩竖向承载力特征值判定:", circular ? "合规" : "超规", {}, sheet::kRunOn),
      sheet::ShareOrDash("      总极限阻力标准值相比Qrk/Qrkz:", ratioToCombined, 7),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          {rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
           rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
           sheet::SummaryPileRow(pile, {word, firstSize, circular ? std::string_view("-") : secondSize})},
          {"      等效直径  等效直径  截面计算  嵌岩深度 ", "      算    法   deq(mm)  取值依据   hr(mm)  ",
           sheet::SummaryRow({methodWord, FormatFixed(v.deq, 6, 0), basisWord, FormatFixed(v.sumLr, 11, 2)})},
          {"      极限侧阻  极限端阻  嵌岩阻力  桩承载力 ", "       Qrs(kN)   Qrp(kN)   Qrk(kN)   Ra(kN)  ",
           sheet::SummaryRow({result(v.sumQrs), result(v.qrp), result(v.qrk), result(v.ra)}) + resistancesEnd},
          {"      与综合系  桩承载力  桩混凝土  桩身强度 ", "      数法比率  结果判定  强度等级   Rc(kN)  ",
           sheet::SummaryRow({std::isfinite(ratioToCombined) ? FormatFixed(ratioToCombined, 7, 2) + "%" : "-",
                              verdict, grade, result(v.rc)})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk::jgj94
