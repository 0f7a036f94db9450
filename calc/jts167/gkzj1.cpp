/*
 * Works out the design resistance Qcd of a round pile socketed in rock and writes it to the form
 * and to the calculation sheets. Each change handler clears the outputs that depend on its field
 * and checks that field. A compute click runs calculate(), whose steps fill one Values in order,
 * each reading what earlier steps stored, and record findings. show() then writes the fields, and
 * sheetLines() turns the same Values into a 170-column table row and a text block. The field
 * handlers re-check their fields on every change, while calculate() reads them again from scratch.
 */
#include "calc/jts167/gkzj1.h"

#include <array>
#include <cmath>

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::jts167 {

namespace {

// Width of every rule line of the table; the title rule splits its dashes 83 and 73 around the
// title.
constexpr int kTableWidth = 170;
const char* const kHeading1 =
    " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  嵌入中等  侧阻端阻  深 径 比  侧阻系数  极限侧阻  极限侧阻  "
    "端阻系数  极限端阻  极限端阻  嵌岩阻力  抗力分项  桩承载力 ";
const char* const kHeading2 =
    " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  风化岩石  折减系数    hr/d      ζs      Qcs(kN)  占百分比  "
    "  ζp      Qcp(kN)  占百分比   Qck(kN)  系数γcR   Qcd(kN) ";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GKZJ1";
  c.code = TZKW_FRM_GKZJ1::kCode;
  c.sheetFontSize = 12;
  c.disableComputeAfterCalculation = false;
  c.tableHeader = {Repeat("=", 83) + " 嵌岩桩计算书 " + Repeat("=", 73), Repeat("-", kTableWidth), kHeading1,
                   kHeading2, Repeat("-", kTableWidth)};
  c.tableFooter = {Repeat("-", kTableWidth), CodeNote(TZKW_FRM_GKZJ1::kCode, {.indented = true}),
                   Repeat("=", kTableWidth)};
  return c;
}

// Accepts 0 to 1 inclusive, so a reduction of 0 passes and zeroes both coefficients.
bool Fraction(double v) { return NotNegative(v) && v <= 1; }

// Rows k = 1..6 of the coefficient table; row 6 repeats row 5 so that a
// ratio of exactly 5 interpolates between equal values.
constexpr std::array<double, 7> kZetaS = {0, 0.070, 0.096, 0.093, 0.083, 0.070, 0.070};
// Index 0 is never read, because k is at least 1 whenever the table is used.
constexpr std::array<double, 7> kZetaP = {0, 0.72, 0.54, 0.36, 0.18, 0.12, 0.12};

}  // namespace

PortSocketCoefficients PortCoefficients(double ratio) {
  PortSocketCoefficients c;
  if (ratio >= 1 && ratio <= 5) {
    const auto k = static_cast<std::size_t>(ratio);  // 1..5 after the range test
    const double fk = static_cast<double>(k);
    // Interpolates between rows k and k+1; for a ratio of 2.5, k is 2, ζs lies halfway between
    // 0.096 and 0.093 (0.0945) and ζp halfway between 0.54 and 0.36 (0.45).
    c.zetaS = LinearInterp(fk, kZetaS[k], fk + 1, kZetaS[k + 1], ratio);
    c.zetaP = LinearInterp(fk, kZetaP[k], fk + 1, kZetaP[k + 1], ratio);
  } else if (ratio > 5) {
    c.capped = true;
    c.zetaS = 0.07;
    c.zetaP = 0.12;
  } else {
    // NaN fails both range tests, so a ratio that is not a number lands here.
    c.shallow = true;  // below 1, or not a number
  }
  return c;
}

// Marks the six computed fields as results and routes each input's change to its handler.
TZKW_FRM_GKZJ1::TZKW_FRM_GKZJ1() : CalculatorForm(Config()) {
  showAsResults({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra});
  cbe_dd.onChange = [this] { cbe_ddChange(); };
  cbe_hr.onChange = [this] { cbe_hrChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  ckb_zhongfenghua.onChange = [this] { ckb_zhongfenghuaChange(); };
  cbe_zhongfenghua.onChange = [this] { cbe_zhongfenghuaChange(); };
  cbe_Gamacr.onChange = [this] { cbe_GamacrChange(); };
}

void TZKW_FRM_GKZJ1::resetAll() {
  resetOutputs({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra});
  lb_Qrs.setText(kSideLabel);
  lb_Qrp.setText(kTipLabel);
}

void TZKW_FRM_GKZJ1::cbe_ddChange() {
  resetAll();
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

// The depth changes only the ratio and what follows from it, so there is nothing of its own to
// check here.
void TZKW_FRM_GKZJ1::cbe_hrChange() { resetAll(); }

void TZKW_FRM_GKZJ1::edt_frkChange() {
  // The coefficients depend on the depth ratio alone and stay.
  resetOutputs({&edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra});
  lb_Qrs.setText(kSideLabel);
  lb_Qrp.setText(kTipLabel);
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void TZKW_FRM_GKZJ1::ckb_zhongfenghuaChange() {
  resetAll();
  // The factor box is editable only while the tick is set; coefficients() also reads the factor
  // only then.
  cbe_zhongfenghua.setEnabled(ckb_zhongfenghua.checked());
}

void TZKW_FRM_GKZJ1::cbe_zhongfenghuaChange() {
  resetAll();
  checkInput(cbe_zhongfenghua, Fraction, "中风化岩石折减系数有错");
}

void TZKW_FRM_GKZJ1::cbe_GamacrChange() {
  // Only Qcd depends on γcR; the shares of the last calculation stay.
  resetOutputs({&edt_ra});
  double g = 0;
  // A text that does not parse, or a value of 1 or less, is an error. Values between 1 and 1.699
  // only warn, so the listed 1.70 stays black while 1.5 turns magenta.
  if (!TryStrToFloat(cbe_Gamacr.text(), g) || g <= 1) {
    status.error("嵌岩段抗力分项系数有错");
    cbe_Gamacr.setFontColor(colors::Red);
  } else if (g < 1.699) {
    status.warning("提示：γcR规范值为1.7～1.8");
    cbe_Gamacr.setFontColor(colors::Magenta);
  } else {
    status.clearText();
    cbe_Gamacr.setFontColor(colors::Black);
  }
}

Calculated<TZKW_FRM_GKZJ1::Values> TZKW_FRM_GKZJ1::calculate() const {
  // The steps fill the values in place.
  return Calculate<Values>([this](Findings& f, Values& v) {
    readDiameter(f, v);
    readDepth(f, v);
    readStrength(f, v);
    coefficients(f, v);
    readResistanceFactor(f, v);
    resistances(f, v);
    keepTexts(v);
  });
}

void TZKW_FRM_GKZJ1::readDiameter(Findings& f, Values& v) const {
  v.d = cbe_dd.number();
  // A diameter whose section area overflows is as unusable as a negative one.
  if (!Positive(v.d) || !std::isfinite(CircleArea(v.d))) f.refuse(cbe_dd, "桩身直径数据有错");
  f.passed(cbe_dd);
}

void TZKW_FRM_GKZJ1::readDepth(Findings& f, Values& v) const {
  const SocketDepth depth = checkSocketDepth(f, cbe_hr, v.d);
  v.hr = depth.hr;
  v.depthIsMultiple = depth.multiple;
  // Depends on readDiameter having stored d first; a depth of 2000 mm on d = 1000 gives a ratio of
  // 2.
  v.ratio = v.hr / v.d;
}

// frk with its hardness class; below 10 MPa a bored pile is the better model.
void TZKW_FRM_GKZJ1::readStrength(Findings& f, Values& v) const {
  v.frk = edt_frk.number();
  if (!Positive(v.frk)) f.refuse(edt_frk, "岩石单轴抗压强度有错");
  v.hardness = RockHardnessClass(v.frk);
  f.info(v.hardness);
  // Resets the colour to black first, so a warning left by an earlier run does not stay once frk
  // is 10 or more.
  f.colour(edt_frk, colors::Black);
  if (v.frk < 10) {
    f.warning("提示：frk<10MPa,宜按灌注桩计算");
    f.colour(edt_frk, colors::Magenta);
  }
}

// ζs and ζp by the depth ratio, with the medium-weathered reduction when ticked.
void TZKW_FRM_GKZJ1::coefficients(Findings& f, Values& v) const {
  const PortSocketCoefficients c = PortCoefficients(v.ratio);
  if (c.shallow) f.refuse("嵌岩深度小于1倍桩径");
  v.capped = c.capped;
  // Above a ratio of 5 the side length is capped at five diameters: d = 1000 at a ratio of 6 uses
  // 5000 mm, not 6000.
  v.hs = c.capped ? 5 * v.d : v.hr;

  v.reduced = ckb_zhongfenghua.checked();
  if (v.reduced) {
    v.reduction = cbe_zhongfenghua.number();
    if (!Fraction(v.reduction)) f.refuse(cbe_zhongfenghua, "中风化岩石折减系数有错");
  }
  // reduction keeps its default of 1 when unticked, so both products leave the coefficients as
  // they are.
  v.zetaS = c.zetaS * v.reduction;
  v.zetaP = c.zetaP * v.reduction;
}

void TZKW_FRM_GKZJ1::readResistanceFactor(Findings& f, Values& v) const {
  v.gammaCR = cbe_Gamacr.number();
  if (!(Positive(v.gammaCR) && v.gammaCR > 1)) f.refuse(cbe_Gamacr, "嵌岩段抗力分项系数有错");
  if (v.gammaCR < 1.699) {
    f.warning("提示：γcR规范值为1.7～1.8");
    f.colour(cbe_Gamacr, colors::Magenta);
  }
}

// Qcs, Qcp, Qck with the shares, and Qcd.
void TZKW_FRM_GKZJ1::resistances(Findings& f, Values& v) const {
  const double area = CircleArea(v.d);  // mm²
  // Converts to m² and m for the text sheet only; the forces below use the mm values.
  v.ap = area / 1000000;
  v.u2 = CirclePerimeter(v.d) / 1000;
  // ζs·frk·π·d·hs in MPa·mm² is N, and /1000 gives kN. With ζs = 0.096×0.70, frk = 25, d = 1000
  // and hs = 2000, this is about 10556 kN. The product is taken in long double before narrowing.
  v.qcs = static_cast<double>(static_cast<long double>(v.zetaS) * v.frk * kPi * v.d * v.hs / 1000);
  // Same example: 785398 mm² × 0.378 × 25 / 1000 is about 7422 kN, so Qck is about 17978 kN.
  v.qcp = area * v.zetaP * v.frk / 1000;
  v.qck = v.qcs + v.qcp;
  // A strength so large that the capacity overflows cannot be computed with.
  if (!std::isfinite(v.qck)) f.refuse(edt_frk, "岩石单轴抗压强度有错");
  // With the example, the tip share is about 41.3 % and the side share 58.7 %. A zero Qck, as with
  // a reduction of 0, makes both shares NaN.
  v.tipShare = v.qck != 0 ? v.qcp / v.qck * 100 : NAN;
  v.sideShare = 100 - v.tipShare;
  // Continuing the example, 17978 / 1.80 is about 9988 kN.
  v.qcd = v.qck / v.gammaCR;
}

// The texts the sheets print, as the calculation read them; showing the
// calculation writes none of these fields.
void TZKW_FRM_GKZJ1::keepTexts(Values& v) const {
  // Keeps the texts as they were read, so the sheets print them even if the fields are edited
  // before the pile is appended.
  v.ddText = cbe_dd.numberText();
  v.hrText = cbe_hr.numberText();
  v.gammaText = cbe_Gamacr.text();
  v.precision = precisionItem();
}

std::string TZKW_FRM_GKZJ1::coefficientText(double zeta) {
  return FormatFixed(zeta, kCoefficientPrecision, kCoefficientDecimals);
}

void TZKW_FRM_GKZJ1::show(const Calculated<Values>& r) {
  CalculatorForm::show(r.findings);
  const Values& v = r.values;
  const int item = precisionItem();
  // Shares get 2 − item decimals for items up to kOneDecimal, and none beyond.
  const int shareDecimals = item <= kOneDecimal ? 2 - item : 0;
  edt_kesais.setText(coefficientText(v.zetaS));
  edt_kesaip.setText(coefficientText(v.zetaP));
  edt_Qrs.setText(byPrecision(v.qcs));
  edt_Qrp.setText(byPrecision(v.qcp));
  edt_Qrk.setText(byPrecision(v.qck));
  edt_ra.setText(byPrecision(v.qcd));
  lb_Qrs.setText(std::string(kSideLabel) + " [ " + PercentText(v.sideShare, 7, shareDecimals) + " ]");
  lb_Qrp.setText(std::string(kTipLabel) + " [ " + PercentText(v.tipShare, 7, shareDecimals) + " ]");
}

void TZKW_FRM_GKZJ1::cbt_computeClick() {
  // Replaces the last calculation before show() and sheetLines() read it; the new pile is numbered
  // one past pileCounter.
  last_.remake([this] { return calculate(); });
  show(*last_);
  // Only a calculation that wrote its sheets closes the precision pop-up: after
  // a refusal the user mends the input and picks a precision again.
  if (appendPile([this] { return sheetLines(last_->values, pileCounter + 1, config().blockRule); }))
    popbox_jingdu.hide();
}

namespace {

using sheet::Value;

// The shares of Qck in 7 digits by the display precision.
std::string ShareText(double percent, int item) {
  // Follows the same decimals rule as show(), but through ResultsHaveDecimals, for the sheet's
  // share cells.
  return PercentText(percent, 7, sheet::ResultsHaveDecimals(item) ? 2 - item : 0);
}

std::string TableRow(const TZKW_FRM_GKZJ1::Values& v, const std::string& pile) {
  const sheet::Precision precision{v.precision};
  // Cells run in the order of kHeading1 and kHeading2; the pile is always printed as round.
  return sheet::Row({sheet::kLeft6Gap2(pile),
                     sheet::kCentred8Gap2("圆  桩"),
                     sheet::kRight6Gap4(v.ddText),
                     sheet::kRight6Gap4(v.hrText),
                     sheet::kRight6Gap4(FormatFixed(v.frk, 6, 2)),
                     sheet::kCentred8Gap2(v.reduced ? "是" : "否"),
                     sheet::kRight6Gap4(v.reduced ? FormatFixed(v.reduction, 6, 2) : "1.00"),
                     sheet::kRight6Gap4(FormatFixed(v.ratio, 6, 2)),
                     sheet::kRight7Gap3(FormatFixed(v.zetaS, 5, 4)),
                     precision.resultCell(v.qcs),
                     precision.shareCell(ShareText(v.sideShare, v.precision)),
                     sheet::kRight7Gap3(FormatFixed(v.zetaP, 5, 4)),
                     precision.resultCell(v.qcp),
                     precision.shareCell(ShareText(v.tipShare, v.precision)),
                     precision.resultCell(v.qck),
                     sheet::kRight6Gap4(FormatFixed(v.gammaCR, 10, 2)),
                     precision.resultCell(v.qcd, 2)},
                    3);
}

std::string GammaLine(const TZKW_FRM_GKZJ1::Values& v) {
  // Printed in both the inputs and the capacity part, with γcR as typed.
  return Value("      单桩轴向承载力抗力分项系数γcR:", v.gammaText);
}

// "1.基桩编号" to "3.采用规范及公式".
std::vector<std::string> Inputs(const TZKW_FRM_GKZJ1::Values& v, const std::string& pile) {
  // The depth gets no mm unit when it was written as a multiple of d.
  std::vector<std::string> b = sheet::BlockHead(pile, SectionType::Circular, v.ddText, {});
  sheet::Add(b, {
      Value("      桩身嵌岩深度hr:", v.hrText, v.depthIsMultiple ? "" : "mm"),
      "  2.2 基岩参数",
      Value("      岩石单轴抗压强度标准值frk:", FormatFixed(v.frk, 6, 2), "MPa"),
      Value("      嵌入中等风化岩石:", v.reduced ? "是" : "否", {}, sheet::kRunOn),
      Value("      岩石侧阻端阻计算系数折减:", FormatFixed(v.reduction, 6, 2)),
      "  2.3 分项系数",
      GammaLine(v),
      "3.采用规范及公式",
      "  3.1 采用规范:",
      Spaces(20) + QuotedTitle(TZKW_FRM_GKZJ1::kCode),
      Spaces(22) + Bracketed(TZKW_FRM_GKZJ1::kCode.number),
      "  3.2 规范公式:",
      "                Qd=Qk/γR              (4.2.2)",
      "               Qcd=U1∑ζfi.qfi.li/γcs",
      "         +(U2ζs.frk.hr+ζp.frk.A)/γcR",
      "                                     (4.2.4-4)",
  });
  return b;
}

// "4.承载力计算".
std::vector<std::string> Capacity(const TZKW_FRM_GKZJ1::Values& v) {
  // This sheet pads its share labels two columns further than the other
  // lines; the number still ends where every share's does.
  constexpr sheet::Columns kShareAfterLongLabel{.label = sheet::kLabelColumn + 2,
                                                .valueEnd = sheet::kShareColumns.valueEnd};
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionSize(SectionType::Circular, v.ddText, {}, "  4.1 "),
      Value("      桩身截面面积A:", FormatFixed(v.ap, 6, 2), "m^2"),
      Value("      桩身截面周长U2:", FormatFixed(v.u2, 6, 2), "m"),
      Value("  4.2 岩石坚硬程度:", v.hardness, {}, sheet::kWordColumns),
      Value("  4.3 嵌岩深径比hr/d:", FormatFixed(v.ratio, 6, 2)),
  });
  // Shown only when the ratio exceeds 5, naming the ratio 5 that the coefficients and hs used.
  if (v.capped) sheet::Add(b, {Value("      计算承载力采用的嵌岩深径比:", "5.00")});
  sheet::Add(b, {
      Value("  4.4 嵌岩段侧阻力计算采用嵌岩深度:", FormatFixed(v.hs, 6, 0), "mm"),
      Value("      嵌岩段侧阻力系数ζs:", FormatFixed(v.zetaS, 5, 4)),
      sheet::Force("      嵌岩段总极限侧阻力标准值Qcs:", v.qcs),
      Value("  4.5 嵌岩段端阻力系数ζp:", FormatFixed(v.zetaP, 5, 4)),
      sheet::Force("      嵌岩段总极限端阻力标准值Qcp:", v.qcp),
      sheet::Force("  4.6 嵌岩段总极限阻力标准值Qck:", v.qck),
      sheet::ShareOrDash("      嵌岩段总极限侧阻力所占比例:", v.sideShare, 7, kShareAfterLongLabel),
      sheet::ShareOrDash("      嵌岩段总极限端阻力所占比例:", v.tipShare, 7, kShareAfterLongLabel),
      Value("  4.7 覆盖层桩周极限侧阻力(不考虑)：", "0.00", "kN"),
      sheet::Force("  4.8 单桩轴向极限承载力标准值Qk:", v.qck),
      GammaLine(v),
      sheet::Force("      单桩轴向承载力设计值Qcd:", v.qcd),
  });
  return b;
}

// "5.基桩主要数据汇总".
std::vector<std::string> Summary(const TZKW_FRM_GKZJ1::Values& v, const std::string& pile) {
  const sheet::Precision precision{v.precision};
  // Three header pairs, each with one row of values beneath it.
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      {"      基    桩  桩身截面  桩身直径  嵌岩深度 ", "      编    号  类    型    d(mm)    hr(mm)  ",
       sheet::SummaryPileRow(pile, {"圆  桩", v.ddText, v.hrText})},
      {"      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ", "      frk(MPa)   Qcs(kN)   Qcp(kN)   Qck(kN) ",
       sheet::SummaryRow({FormatFixed(v.frk, 6, 2), precision.result(v.qcs), precision.result(v.qcp),
                          precision.result(v.qck)})},
      {"      桩承载力  极限侧阻  极限端阻  岩石坚硬 ", "       Qcd(kN)  占百分比  占百分比  程    度 ",
       sheet::SummaryRow({precision.result(v.qcd, 6), ShareText(v.sideShare, v.precision),
                          ShareText(v.tipShare, v.precision), v.hardness})},
  })});
  return b;
}

}  // namespace

PileLines TZKW_FRM_GKZJ1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  // Pile number 3 becomes "ZH3"; the table row and the block share this name.
  const std::string pile = "ZH" + std::to_string(pileNumber);
  PileLines out{TableRow(v, pile), {}};
  // The block runs from the inputs through the capacity to the summary, and blockRule closes it.
  sheet::Add(out.block, {Inputs(v, pile), Capacity(v), Summary(v, pile), blockRule});
  return out;
}

}  // namespace vk::jts167
