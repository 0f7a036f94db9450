// The lines one Chongqing pile adds to the two sheets: the 22 cells of the
// table row and the pile block of the text sheet, for every section type and
// strength basis.
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"
#include "calc/cq_pile/cq_pile_form.h"

namespace vk {

namespace {

// An empty cell: the dash centred in 8 columns plus 2 blanks, the same 10 columns as Right(text,
// 6, 4) or Right(text, 7, 3), so the columns of the row stay aligned whether filled or not.
std::string Dash() { return PadCentre("-", 8) + Spaces(2); }
std::string Right(std::string_view text, int width, int gap) { return PadLeft(text, width) + Spaces(gap); }

}  // namespace

// Non-circles take their word from the basis alone: rock strength gives manual digging, tip
// bearing gives dry work. Circles go by processIndex whatever the basis: 0 dry work, 2
// post-grouting, and 1 or any other index mud-wall protection. Each word ends in two blanks to
// fill its cell.
std::string CqPileForm::processWord() const {
  const CqPileInput& in = v_.input;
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

// Builds both outputs from the last calculation in v_. Sizes, depth and grade are printed as their
// fields' text, not as the calculated numbers, so a depth typed as a multiple such as "2.0d"
// appears as typed.
PileLines CqPileForm::sheetLines(int pileNumber) const {
  const CqPileInput& in = v_.input;
  const CqPileResult& r = v_.result;
  const auto F = FormatFixed;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const bool circle = in.section == SectionType::Circular;
  const bool ellipse = in.section == SectionType::Elliptical;
  // Everything not circular or elliptical counts as a rectangle, squares included, so squares fill
  // the a and b columns.
  const bool rectangle = !circle && !ellipse;
  const bool rock = in.basis == StrengthBasis::RockStrength;
  const bool zeta = ShowsZetaR(in.section, in.basis);
  // v_.square turns a rectangular section into the square word in the table row and in 4.1.
  // Section 2.1 keeps the rectangle word.
  const std::string word = SectionWord(v_.square ? SectionType::Square : in.section);
  // The printed safety factor: "2.00" where ζr is shown, "3.00" otherwise. It is printed only and
  // is not used in any calculation here.
  const std::string K = zeta ? "2.00" : "3.00";

  // Results with decimals take one more column and one blank less.
  const bool wide = precisionItem() <= kOneDecimal;
  // Result cells are 8 wide plus gapWide blanks when wide, otherwise 7 plus gapNarrow. With gaps 2
  // and 3 both give 10 columns. Rc uses 1 and 2, so the row ends one column short.
  auto result = [&](double x, int gapWide, int gapNarrow) {
    return PadLeft(byPrecision(x, 10), wide ? 8 : 7) + Spaces(wide ? gapWide : gapNarrow);
  };

  PileLines out;
  std::string& t = out.tableRow;
  t = Spaces(3) + PadRight(pile, 6) + Spaces(2) + PadCentre(word, 8) + Spaces(2);
  // d, c, a and b columns in turn. The same two fields, cbe_dd and cbe_tyzd, give d and c for
  // circles and ellipses and a and b for rectangles, and each column not used by the section is
  // dashed.
  t += rectangle ? Dash() : Right(cbe_dd.text(), 6, 4);
  t += ellipse ? Right(cbe_tyzd.text(), 6, 4) : Dash();
  t += rectangle ? Right(cbe_dd.text(), 6, 4) + Right(cbe_tyzd.text(), 6, 4) : Dash() + Dash();
  // Ap divided by 1e6 and printed as m², as the block below labels it.
  t += Right(F(r.ap / 1e6, 6, 2), 6, 4);
  t += Right(cbe_hr.text(), 6, 4);
  // Only one of the frk and fuk columns is filled, by basis. The other is dashed.
  t += rock ? Right(F(in.frk, 6, 2), 7, 3) + Dash() : Dash() + Right(F(in.fuk, 6, 2), 7, 3);
  t += processWord();
  // The depth ratio goes under hr/d for circles and ellipses and under hr/b for rectangles. The
  // factor goes under ζr or β, as ShowsZetaR decides.
  t += rectangle ? Dash() : Right(F(r.ratio, 6, 2), 6, 4);
  t += zeta ? Right(F(r.factor, 5, 4), 7, 3) : Dash();
  t += rectangle ? Right(F(r.ratio, 6, 2), 6, 4) : Dash();
  t += circle ? Dash() : Right(F(r.sectionRatio, 6, 2), 6, 4);
  t += zeta ? Dash() : Right(F(r.factor, 6, 4), 7, 3);
  t += result(r.qrk, 2, 3);
  t += PadCentre(K, 8) + Spaces(2);
  t += result(r.ra, 2, 3);
  t += Right(cbb_hnt.text(), 6, 4);
  t += Right(F(r.psiC, 3, 2), 6, 4);
  t += result(r.rc, 1, 2);

  // Built once and added twice, under the input data and again under the capacity calculation.
  const std::string sizeLine1 = (rectangle ? "      矩形长边尺寸a:               " : "      桩身直径d:                   ") +
                                PadLeft(cbe_dd.text(), 10) + " mm";
  std::vector<std::string> sizeLines{sizeLine1};
  if (ellipse) sizeLines.push_back("      椭圆直段长度c:               " + PadLeft(cbe_tyzd.text(), 10) + " mm");
  if (rectangle) sizeLines.push_back("      矩形短边尺寸b:               " + PadLeft(cbe_tyzd.text(), 10) + " mm");
  const std::vector<std::string> slopeLines = {
      "      是否桩中心距边坡水平距离大于边坡高",
      "          度、位于斜坡上桩基嵌岩段桩边距",
      std::string("          斜坡边最小水平距离不小于5m:      ") + (in.slopeConditionMet ? "是" : "否"),
  };
  const std::string strengthLine =
      rock ? "岩石单轴抗压强度标准值frk:   " + PadLeft(F(in.frk, 6, 2), 10) + " MPa"
           : "桩端地基极限承载力标准值fuk: " + PadLeft(F(in.fuk, 6, 2), 10) + " MPa";
  const char* sectionText = circle ? "圆桩" : ellipse ? "椭圆桩" : "矩形桩";

  auto& b = out.block;
  auto add = [&b](std::initializer_list<std::string> lines) { b.insert(b.end(), lines); };
  auto addAll = [&b](const std::vector<std::string>& lines) { b.insert(b.end(), lines.begin(), lines.end()); };
  add({"================== 嵌岩桩计算书 ==================", "1.基桩编号: " + pile, "2.输入数据", "  2.1 基桩参数",
       "      桩身截面类型:" + PadLeft(sectionText, 26)});
  addAll(sizeLines);
  // " mm" is added only when the depth was not typed as a multiple of the section size.
  add({"      桩身嵌岩深度hr:              " + PadLeft(cbe_hr.text(), 10) + (v_.depthIsMultiple ? "" : " mm"),
       "      桩身混凝土强度等级:          " + PadLeft(cbb_hnt.text(), 10), "  2.2 基岩参数", "      " + strengthLine});
  // The slope condition applies only to non-circles on rock strength.
  if (rock && !circle) addAll(slopeLines);
  add({"  2.3 基桩成桩工艺:" + PadLeft(cbb_czgy.text(), 26), "3.采用规范及公式", "  3.1 采用规范: ",
       "            《建筑桩基础设计与施工验收规范》", "                   (DBJ 50-200-2014)", "  3.2 规范公式: ",
       "               Ra=Quk/K               (5.2.2)", "              Quk=Qsk+Qrk             (5.3.4)",
       "              Qsk=μ∑ψsi.qsik.li    (5.3.6)"});
  // Formula choice: where ζr is shown, 5.3.7. Otherwise fuk gives 5.3.8 and frk gives the four
  // cases of 5.3.9.
  if (zeta) {
    add({"              Qrk=ζr.frk.Ap          (5.3.7)"});
  } else if (!rock) {
    add({"          hr＜0.5d 或 0.5b 时", "              Qrk=fuk.Ap            (5.3.8-1)", "          hr≥0.5d 或 0.5b 时",
         "              Qrk=1.2βfuk.Ap       (5.3.8-2)"});
  } else {
    add({"       1、桩中心距边坡水平距离大于边坡高", "          度、位于斜坡上桩基嵌岩段桩边距",
         "          斜坡边最小水平距离不小于5m:   ", "          hr＜0.5d 或 0.5b 时",
         "              Qrk=α0.frk.Ap        (5.3.9-1)", "          hr≥0.5d 或 0.5b 时",
         "              Qrk=1.2α0.βfrk.Ap   (5.3.9-2)", "       2、嵌岩段岩石条件不满足第1款：   ",
         "          hr＜0.5d 或 0.5b 时", "              Qrk=frk.Ap            (5.3.9-3)", "          hr≥0.5d 或 0.5b 时",
         "              Qrk=1.2βfrk.Ap       (5.3.9-4)"});
  }
  add({"        1.2Qgn+γ0.N≤ψc.fc.A        (5.4.5)", "4.承载力计算",
       "  4.1 桩身截面类型:" + PadLeft(v_.square ? "方桩" : sectionText, 26)});
  addAll(sizeLines);
  add({"      桩身截面面积Ap(A):           " + PadLeft(F(r.ap / 1e6, 6, 2), 10) + " m^2",
       "      桩身截面周长μ:              " + PadLeft(F(r.perimeter / 1000, 6, 2), 10) + " m",
       "  4.2 " + strengthLine});
  if (rock) add({"      岩石坚硬程度:              " + PadLeft(r.hardness, 12)});
  const char* ratioName = rectangle ? "深宽比" : "深径比";
  const char* ratioSymbol = rectangle ? "hr/b" : "hr/d";
  add({std::string("  4.3 嵌岩") + ratioName + ratioSymbol + ":              " + PadLeft(F(r.ratio, 6, 2), 10)});
  // When the ratio was capped, the ratio the capacity used is printed too.
  if (r.capped)
    add({std::string("      计算承载力采用的嵌岩") + ratioName + ":  " + PadLeft(F(r.usedRatio, 6, 2), 10)});
  if (ellipse) add({"      椭圆桩直段长度与直径之比c/d:" + PadLeft(F(r.sectionRatio, 6, 2), 11)});
  if (rectangle) add({"      矩形桩短边尺寸与长边尺寸之比b/a:" + PadLeft(F(r.sectionRatio, 6, 2), 7)});
  if (zeta)
    add({"      嵌岩段侧阻和端阻综合系数ζr: " + PadLeft(F(r.factor, 5, 4), 10)});
  else
    add({"      考虑嵌固力影响后承载力综合系数β:" + PadLeft(F(r.factor, 5, 4), 6)});
  const std::string rule = "      " + Repeat("-", 39);
  add({"      嵌岩段总极限阻力标准值Qrk:   " + PadLeft(F(r.qrk, 10, 2), 10) + " kN",
       "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
       "  4.5 桩竖向极限承载力标准值Quk:   " + PadLeft(F(r.quk, 10, 2), 10) + " kN",
       "      安全系数K:                         " + K,
       "      单桩竖向承载力特征值Ra:      " + PadLeft(F(r.ra, 10, 2), 10) + " kN",
       "  4.6 基桩成桩工艺:" + PadLeft(cbb_czgy.text(), 26),
       "      基桩成桩工艺系数ψc:         " + PadLeft(F(r.psiC, 3, 2), 10),
       "      桩身混凝土强度设计值fc:      " + PadLeft(F(r.fc, 6, 2), 10) + " MPa",
       "      桩身正截面受压承载力设计值Rc:" + PadLeft(F(r.rc, 10, 2), 10) + " kN",
       "5.基桩主要数据汇总",
       rule,
       rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
       rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
       rule,
       Spaces(8) + PadRight(pile, 6) + Spaces(2) + PadCentre(word, 8) + Spaces(2) + PadCentre(cbe_dd.text(), 8) +
           Spaces(2) + PadCentre(circle ? std::string("-") : cbe_tyzd.text(), 8) + Spaces(1),
       rule,
       rock ? "      嵌岩深度  岩石强度  桩承载力  桩身强度 " : "      嵌岩深度  极限强度  桩承载力  桩身强度 ",
       rock ? "       hr(mm)   frk(MPa)   Ra(kN)    Rc(kN)  " : "       hr(mm)   fuk(MPa)   Ra(kN)    Rc(kN)  ",
       rule,
       Spaces(6) + PadCentre(cbe_hr.text(), 8) + Spaces(2) + PadCentre(F(rock ? in.frk : in.fuk, 6, 2), 8) +
           Spaces(2) + PadCentre(byPrecision(r.ra, 10), 8) + Spaces(2) + PadCentre(byPrecision(r.rc, 10), 8) +
           Spaces(1),
       rule,
       config().blockRule});
  return out;
}

}  // namespace vk
