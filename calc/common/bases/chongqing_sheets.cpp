// Both sheets of the Chongqing codes, cell by cell and line by line.
#include "calc/common/bases/chongqing_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"

namespace vk {

namespace {

using sheet::Field;
using sheet::ValueLine;
constexpr auto R = FieldAlign::Right;
constexpr auto C = FieldAlign::Centre;

Field Dash() { return {"-", 8, C, 2}; }
// A field the section or basis has, else a dash.
Field Either(bool has, std::string text, int width, int gap) { return has ? Field{std::move(text), width, R, gap} : Dash(); }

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
  const CqPileResult& r = s.result;
  const auto F = FormatFixed;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const bool circle = in.section == SectionType::Circular;
  const bool ellipse = in.section == SectionType::Elliptical;
  const bool rectangle = !circle && !ellipse;
  const bool rock = in.basis == StrengthBasis::RockStrength;
  const bool zeta = ShowsZetaR(in.section, in.basis);
  const std::string word = SectionWord(s.square ? SectionType::Square : in.section);
  const std::string K = zeta ? "2.00" : "3.00";
  const int item = s.precision;
  auto byPrecision = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto result = [&](double x, int narrowGap) { return sheet::ResultField(byPrecision(x), item, narrowGap); };
  const bool truncated = item == kTens || item == kHundreds;

  PileLines out;
  std::vector<Field> cells{
      {pile, 6, FieldAlign::Left, 2},
      {word, 8, C, 2},
      Either(!rectangle, s.sizeText, 6, 4),
      Either(ellipse, s.secondSizeText, 6, 4),
      Either(rectangle, s.sizeText, 6, 4),
      Either(rectangle, s.secondSizeText, 6, 4),
      {F(r.ap / 1e6, 6, 2), 6, R, 4},
      {s.depthText, 6, R, 4},
      Either(rock, F(in.frk, 6, 2), 7, 3),
      Either(!rock, F(in.fuk, 6, 2), 7, 3),
      {ChongqingProcessWord(in), 0, FieldAlign::AsIs, 0},
      Either(!rectangle, F(r.ratio, 6, 2), 6, 4),
      Either(zeta, F(r.factor, 5, 4), 7, 3),
      Either(rectangle, F(r.ratio, 6, 2), 6, 4),
      Either(!circle, F(r.sectionRatio, 6, 2), 6, 4),
      Either(!zeta, F(r.factor, 6, 4), 7, 3),
      result(r.qrk, 3),
      {K, 8, C, 2},
      result(r.ra, 3),
      {s.gradeText, 6, R, 4},
      {F(r.psiC, 3, 2), 6, R, 4},
      result(r.rc, !more.tableCells.empty() ? 3 : circle && truncated ? code.circularRcGapTruncated : 2),
  };
  cells.insert(cells.end(), more.tableCells.begin(), more.tableCells.end());
  out.tableRow = sheet::Row(cells, 3);

  std::vector<std::string> sizeLines{ValueLine(rectangle ? "      矩形长边尺寸a:               " : "      桩身直径d:                   ",
                                               s.sizeText, " mm")};
  if (ellipse) sizeLines.push_back(ValueLine("      椭圆直段长度c:               ", s.secondSizeText, " mm"));
  if (rectangle) sizeLines.push_back(ValueLine("      矩形短边尺寸b:               ", s.secondSizeText, " mm"));
  const std::string strengthLine =
      rock ? ValueLine("岩石单轴抗压强度标准值frk:   ", F(in.frk, 6, 2), " MPa")
           : ValueLine("桩端地基极限承载力标准值fuk: ", F(in.fuk, 6, 2), " MPa");
  const char* sectionText = circle ? "圆桩" : ellipse ? "椭圆桩" : "矩形桩";

  auto& b = out.block;
  auto add = [&b](std::initializer_list<std::string> lines) { b.insert(b.end(), lines); };
  auto addAll = [&b](const std::vector<std::string>& lines) { b.insert(b.end(), lines.begin(), lines.end()); };
  add({sheet::TitledRule("嵌岩桩计算书", 50), "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数",
       ValueLine("      桩身截面类型:", sectionText, 26)});
  addAll(sizeLines);
  add({ValueLine("      桩身嵌岩深度hr:              ", s.depthText, s.depthIsMultiple ? "" : " mm"),
       ValueLine("      桩身混凝土强度等级:          ", s.gradeText), "  2.2 基岩参数", "      " + strengthLine});
  if (rock && !circle)
    add({"      是否桩中心距边坡水平距离大于边坡高", "          度、位于斜坡上桩基嵌岩段桩边距",
         std::string("          斜坡边最小水平距离不小于5m:      ") + (in.slopeConditionMet ? "是" : "否")});
  add({ValueLine("  2.3 基桩成桩工艺:", s.processText, 26)});
  addAll(more.afterProcess);
  add({"3.采用规范及公式", "  3.1 采用规范: "});
  addAll(code.codeLines);
  add({"  3.2 规范公式: "});
  addAll(code.commonFormulas);
  addAll(zeta ? code.zetaFormulas : !rock ? code.tipFormulas : code.embedmentFormulas);
  addAll(more.afterClauses);
  add({code.shaftFormula, "4.承载力计算", ValueLine("  4.1 桩身截面类型:", s.square ? "方桩" : sectionText, 26)});
  addAll(sizeLines);
  add({ValueLine("      桩身截面面积Ap(A):           ", F(r.ap / 1e6, 6, 2), " m^2"),
       ValueLine("      桩身截面周长μ:              ", F(r.perimeter / 1000, 6, 2), " m"), "  4.2 " + strengthLine});
  if (rock) add({ValueLine("      岩石坚硬程度:              ", r.hardness, 12)});
  const std::string ratioName = rectangle ? "深宽比" : "深径比";
  add({ValueLine("  4.3 嵌岩" + ratioName + (rectangle ? "hr/b" : "hr/d") + ":              ", F(r.ratio, 6, 2))});
  if (r.capped) add({ValueLine("      计算承载力采用的嵌岩" + ratioName + ":  ", F(r.usedRatio, 6, 2))});
  if (ellipse) add({ValueLine("      椭圆桩直段长度与直径之比c/d:", F(r.sectionRatio, 6, 2), 11)});
  if (rectangle) add({ValueLine("      矩形桩短边尺寸与长边尺寸之比b/a:", F(r.sectionRatio, 6, 2), 7)});
  if (zeta)
    add({ValueLine("      嵌岩段侧阻和端阻综合系数ζr: ", F(r.factor, 5, 4))});
  else
    add({ValueLine("      考虑嵌固力影响后承载力综合系数β:", F(r.factor, 5, 4), 6)});
  const std::string rule = "      " + sheet::Rule(39);
  add({ValueLine("      嵌岩段总极限阻力标准值Qrk:   ", F(r.qrk, 10, 2), " kN")});
  addAll(more.sideResistance.value_or(std::vector<std::string>{"  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN"}));
  add({ValueLine("  4.5 桩竖向极限承载力标准值Quk:   ", F(r.quk, 10, 2), " kN"),
       "      安全系数K:                         " + K,
       ValueLine("      单桩竖向承载力特征值Ra:      ", F(r.ra, 10, 2), " kN"),
       ValueLine("  4.6 基桩成桩工艺:", s.processText, 26),
       ValueLine("      基桩成桩工艺系数ψc:         ", F(r.psiC, 3, 2)),
       ValueLine("      桩身混凝土强度设计值fc:      ", F(r.fc, 6, 2), " MPa"),
       ValueLine("      桩身正截面受压承载力设计值Rc:", F(r.rc, 10, 2), " kN")});
  addAll(more.afterShaftStrength);
  add({"5.基桩主要数据汇总",
       rule,
       rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
       rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
       rule,
       sheet::Row({{pile, 6, FieldAlign::Left, 2},
                   {word, 8, C, 2},
                   {s.sizeText, 8, C, 2},
                   {circle ? std::string("-") : s.secondSizeText, 8, C, 1}},
                  8),
       rule,
       rock ? "      嵌岩深度  岩石强度  桩承载力  桩身强度 " : "      嵌岩深度  极限强度  桩承载力  桩身强度 ",
       rock ? "       hr(mm)   frk(MPa)   Ra(kN)    Rc(kN)  " : "       hr(mm)   fuk(MPa)   Ra(kN)    Rc(kN)  ",
       rule,
       sheet::Row({{s.depthText, 8, C, 2},
                   {F(rock ? in.frk : in.fuk, 6, 2), 8, C, 2},
                   {byPrecision(r.ra), 8, C, 2},
                   {byPrecision(r.rc), 8, C, 1}},
                  6)});
  addAll(more.summary);
  add({rule, blockRule});
  return out;
}

}  // namespace vk
