// Both sheets of the Chongqing codes, cell by cell and line by line.
#include "calc/common/bases/chongqing_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/window/pile_sheet.h"

namespace vk {

namespace {

using sheet::Field, sheet::Value;
constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;

Field Dash() { return {"-", 8, kCentre, 2}; }
// A field the section or basis has, else a dash.
Field Either(bool has, std::string text, int width, int gap) {
  return has ? Field{std::move(text), width, kRight, gap} : Dash();
}

// The ellipse's ratio line pads its label one column short of the others';
// its value still ends in the value column.
constexpr sheet::Columns kEllipseRatioColumns{.label = sheet::kLabelColumn - 1, .valueEnd = sheet::kValueColumn};

}  // namespace

sheet::TableFrame ChongqingTableFrame(std::string codeNote, int moreWidth, const std::array<std::string, 2>& more) {
  sheet::TableFrame table;
  table.width = 220 + moreWidth;
  table.headings = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  嵌岩深度  单轴强度  极限强度  成    桩  "
      "深 径 比  综合系数  深 宽 比  截面比值  综合系数  嵌岩阻力  安全系数  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   hr(mm)   frk(MPa)  fuk(MPa)  工    艺  "
      "  hr/d      ζr       hr/b    c/d(b/a)     β      Qrk(kN)      K      Ra(kN)   强度等级    ψc      Rc(kN)  ",
  };
  table.headings[0] += more[0];
  table.headings[1] += more[1];
  table.codeNote = std::move(codeNote);
  return table;
}

std::string ChongqingProcessWord(const CqPileInput& in) {
  if (in.section != SectionType::Circular)
    return in.basis == StrengthBasis::RockStrength ? "人工挖孔  " : "干 作 业  ";
  switch (in.processIndex) {
    case 0:
      return "干 作 业  ";
    case 2:
      return "后 注 浆  ";
    default:
      return "泥浆护壁  ";
  }
}

PileLines ChongqingPileLines(const ChongqingPileSheet& s, const ChongqingCodeTexts& code, int pileNumber,
                             const std::string& blockRule, const ChongqingSheetAdditions& more) {
  const CqPileInput& in = s.input;
  const CqPileResult& result = s.result;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const bool circle = in.section == SectionType::Circular;
  const bool ellipse = in.section == SectionType::Elliptical;
  const bool rectangle = !circle && !ellipse;
  const bool rock = in.basis == StrengthBasis::RockStrength;
  const bool zeta = ShowsZetaR(in.section, in.basis);
  // The section as entered (a square is a rectangle there) and as shown.
  const SectionType entered = rectangle ? SectionType::Rectangular : in.section;
  const SectionType shown = s.square ? SectionType::Square : entered;
  const std::string word = SectionWord(shown);
  const std::string safetyFactor = zeta ? "2.00" : "3.00";
  const int item = s.precision;
  auto byPrecision = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto resultField = [&](double x, int narrowGap) { return sheet::ResultField(byPrecision(x), item, narrowGap); };
  const bool truncated = item == kTens || item == kHundreds;

  PileLines out;
  std::vector<Field> cells{
      {pile, 6, FieldAlign::Left, 2},
      {word, 8, kCentre, 2},
      Either(!rectangle, s.sizeText, 6, 4),
      Either(ellipse, s.secondSizeText, 6, 4),
      Either(rectangle, s.sizeText, 6, 4),
      Either(rectangle, s.secondSizeText, 6, 4),
      {FormatFixed(result.ap / 1e6, 6, 2), 6, kRight, 4},
      {s.depthText, 6, kRight, 4},
      Either(rock, FormatFixed(in.frk, 6, 2), 7, 3),
      Either(!rock, FormatFixed(in.fuk, 6, 2), 7, 3),
      {ChongqingProcessWord(in), 0, FieldAlign::AsIs, 0},
      Either(!rectangle, FormatFixed(result.ratio, 6, 2), 6, 4),
      Either(zeta, FormatFixed(result.factor, 5, 4), 7, 3),
      Either(rectangle, FormatFixed(result.ratio, 6, 2), 6, 4),
      Either(!circle, FormatFixed(result.sectionRatio, 6, 2), 6, 4),
      Either(!zeta, FormatFixed(result.factor, 6, 4), 7, 3),
      resultField(result.qrk, 3),
      {safetyFactor, 8, kCentre, 2},
      resultField(result.ra, 3),
      {s.gradeText, 6, kRight, 4},
      {FormatFixed(result.psiC, 3, 2), 6, kRight, 4},
      resultField(result.rc, !more.tableCells.empty() ? 3 : circle && truncated ? code.circularRcGapTruncated : 2),
  };
  cells.insert(cells.end(), more.tableCells.begin(), more.tableCells.end());
  out.tableRow = sheet::Row(cells, 3);

  // The strength the capacity stands on, after `lead`.
  auto strengthLine = [&](const std::string& lead) {
    return rock ? Value(lead + "岩石单轴抗压强度标准值frk:", FormatFixed(in.frk, 6, 2), "MPa")
                : Value(lead + "桩端地基极限承载力标准值fuk:", FormatFixed(in.fuk, 6, 2), "MPa");
  };
  const std::vector<std::string> sizes = sheet::SectionSize(entered, s.sizeText, s.secondSizeText);
  const std::string ratioName = rectangle ? "深宽比" : "深径比";

  std::vector<std::string>& block = out.block;
  sheet::Add(block, {
      sheet::Title(),
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      sheet::SectionTypeLine(sheet::kIndent, entered, sheet::kRunOn),
      sizes,
      Value("      桩身嵌岩深度hr:", s.depthText, s.depthIsMultiple ? "" : "mm"),
      Value("      桩身混凝土强度等级:", s.gradeText),
      "  2.2 基岩参数",
      strengthLine(std::string(sheet::kIndent)),
  });
  if (rock && !circle)
    sheet::Add(block, {"      是否桩中心距边坡水平距离大于边坡高", "          度、位于斜坡上桩基嵌岩段桩边距",
                       Value("          斜坡边最小水平距离不小于5m:", in.slopeConditionMet ? "是" : "否")});
  sheet::Add(block, {
      Value("  2.3 基桩成桩工艺:", s.processText, {}, sheet::kRunOn),
      more.afterProcess,
      "3.采用规范及公式",
      "  3.1 采用规范: ",
      code.codeLines,
      "  3.2 规范公式: ",
      code.commonFormulas,
      zeta ? code.zetaFormulas : !rock ? code.tipFormulas : code.embedmentFormulas,
      more.afterClauses,
      code.shaftFormula,
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", shown, sheet::kRunOn),
      sizes,
      Value("      桩身截面面积Ap(A):", FormatFixed(result.ap / 1e6, 6, 2), "m^2"),
      Value("      桩身截面周长μ:", FormatFixed(result.perimeter / 1000, 6, 2), "m"),
      strengthLine("  4.2 "),
  });
  if (rock) sheet::Add(block, {Value("      岩石坚硬程度:", result.hardness, {}, sheet::kWordColumns)});
  sheet::Add(block, {Value("  4.3 嵌岩" + ratioName + (rectangle ? "hr/b:" : "hr/d:"), FormatFixed(result.ratio, 6, 2))});
  if (result.capped)
    sheet::Add(block, {Value("      计算承载力采用的嵌岩" + ratioName + ":", FormatFixed(result.usedRatio, 6, 2))});
  if (ellipse)
    sheet::Add(block, {Value("      椭圆桩直段长度与直径之比c/d:", FormatFixed(result.sectionRatio, 6, 2), {},
                             kEllipseRatioColumns)});
  if (rectangle)
    sheet::Add(block, {Value("      矩形桩短边尺寸与长边尺寸之比b/a:", FormatFixed(result.sectionRatio, 6, 2))});
  sheet::Add(block, {
      zeta ? Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(result.factor, 5, 4))
           : Value("      考虑嵌固力影响后承载力综合系数β:", FormatFixed(result.factor, 5, 4)),
      Value("      嵌岩段总极限阻力标准值Qrk:", FormatFixed(result.qrk, 10, 2), "kN"),
      more.sideResistance.value_or(
          std::vector<std::string>{Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN")}),
      Value("  4.5 桩竖向极限承载力标准值Quk:", FormatFixed(result.quk, 10, 2), "kN"),
      Value("      安全系数K:", safetyFactor),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(result.ra, 10, 2), "kN"),
      Value("  4.6 基桩成桩工艺:", s.processText, {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(result.psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(result.fc, 6, 2), "MPa"),
      Value("      桩身正截面受压承载力设计值Rc:", FormatFixed(result.rc, 10, 2), "kN"),
      more.afterShaftStrength,
      "5.基桩主要数据汇总",
  });
  const sheet::SummaryBand sectionBand{
      rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
      sheet::SummaryPileRow(pile, {word, s.sizeText, circle ? "-" : s.secondSizeText})};
  const sheet::SummaryBand capacityBand{
      rock ? "      嵌岩深度  岩石强度  桩承载力  桩身强度 " : "      嵌岩深度  极限强度  桩承载力  桩身强度 ",
      rock ? "       hr(mm)   frk(MPa)   Ra(kN)    Rc(kN)  " : "       hr(mm)   fuk(MPa)   Ra(kN)    Rc(kN)  ",
      sheet::SummaryRow({s.depthText, FormatFixed(rock ? in.frk : in.fuk, 6, 2), byPrecision(result.ra),
                         byPrecision(result.rc)})};
  sheet::Add(block, {
      more.summary ? sheet::SummaryTable({sectionBand, capacityBand, *more.summary})
                   : sheet::SummaryTable({sectionBand, capacityBand}),
      blockRule,
  });
  return out;
}

}  // namespace vk
