#include "calc/jgj94/gbzj2.h"

#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/jgj94/split_sheet_lines.h"
#include "calc/common/split_coefficients.h"
#include "calc/common/text.h"

namespace vk {

namespace {

constexpr const char* kSideCaption = "侧阻力Qrs(kN)";
constexpr const char* kTipCaption = "端阻力Qrp(kN)";
// The process and side coefficient choices have always written the tip
// caption with a blank before "Qrp"; kept, as users know the window so.
constexpr const char* kTipCaptionSpaced = "端阻力 Qrp(kN)";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ2";
  c.codeTag = "JGJ94-2008";
  c.sheetFontSize = 12;
  // "计算" stays enabled after a calculation: choosing a precision with the
  // pop-up open is how a user recomputes the same pile in another precision.
  c.disableComputeAfterCalculation = false;
  c.tableHeader = {
      Repeat("=", 83) + " 嵌岩桩计算书 " + Repeat("=", 83),
      Repeat("-", 180),
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  侧阻系数  极限侧阻  极限侧阻  端阻系数  极限端阻  极限端阻  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζs      Qrs(kN)  占百分比   ζp      Qrp(kN)   占百分比   Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  ",
      Repeat("-", 180),
  };
  c.tableFooter = {
      Repeat("-", 180),
      "注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算",
      Repeat("=", 180),
  };
  return c;
}

bool Positive(double v) { return v > 0; }
bool NotNegative(double v) { return v >= 0; }

// Decimals of the shares: those of the precision item, whole percents when
// the results are whole numbers (the shares themselves are never truncated).
int ShareDecimals(int precisionItem) {
  if (precisionItem == kTwoDecimals) return 2;
  if (precisionItem == kOneDecimal) return 1;
  return 0;
}

}  // namespace

TZKW_FRM_GBZJ2::TZKW_FRM_GBZJ2() : Jgj94SocketForm(Config()) {
  for (Edit* e : {&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra, &edt_raZW, &edt_rc}) {
    e->setReadOnly(true);
    e->setFontColor(colors::Green);
  }
  edt_raZW.setFontColor(colors::Blue);
  lb_raZW.setFontColor(colors::Blue);
  cbe_dd.onChange = [this] { cbe_ddChange(); };
  cbe_hr.onChange = [this] { cbe_hrChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  cbe_hnt.onChange = [this] { cbe_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
  sortStates.assign(3, 0);  // d, Ra, Rc
}

void TZKW_FRM_GBZJ2::resetShareLabels(const char* tipCaption) {
  lb_Qrs.setText(kSideCaption);
  lb_Qrp.setText(tipCaption);
}

void TZKW_FRM_GBZJ2::cbe_ddChange() {
  resetOutputs({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra, &edt_raZW, &edt_rc});
  resetShareLabels(kTipCaption);
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

void TZKW_FRM_GBZJ2::cbe_hrChange() {
  resetOutputs({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra, &edt_raZW});
  resetShareLabels(kTipCaption);
  status.clearText();
}

void TZKW_FRM_GBZJ2::edt_frkChange() {
  resetOutputs({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra, &edt_raZW});
  resetShareLabels(kTipCaption);
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void TZKW_FRM_GBZJ2::cbe_hntChange() { resetOutputs({&edt_rc}); }

void TZKW_FRM_GBZJ2::cbb_czgyChange() {
  resetOutputs({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra, &edt_raZW, &edt_rc});
  resetShareLabels(kTipCaptionSpaced);
}

void TZKW_FRM_GBZJ2::cbb_chezhuxishuChange() {
  resetOutputs({&edt_kesais, &edt_Qrs, &edt_Qrk, &edt_ra});
  resetShareLabels(kTipCaptionSpaced);
}

void TZKW_FRM_GBZJ2::cbt_computeClick() {
  Values v;
  // The display precision pop-up stays as it is until the sheets are written.
  static_cast<SocketInputs&>(v) = readSocketInputs();
  v.hrUsed = v.hr;

  const SplitCoefficients sc = SplitCoefficientsJGJ94(v.typedRatio, v.frk);
  if (sc.clamped) {
    v.hrUsed = sc.limit * v.d;
    v.boundaryFlag = 1;
  }
  v.zetaSTable = sc.zetaS;
  v.zetaSDerived = DerivedSideCoefficient(sc.zetaR, sc.zetaP, v.hrUsed, v.d);
  const double zetaS = cbb_chezhuxishu.itemIndex() == 1 ? v.zetaSTable : v.zetaSDerived;

  const PilingProcess& process = kProcessesJGJ94[static_cast<size_t>(v.processIndex)];
  v.processFactor = process.factor;
  v.psiC = process.psiC;
  v.zetaS = process.factor * zetaS;
  v.zetaP = process.factor * sc.zetaP;
  v.zetaR = process.factor * sc.zetaR;
  v.usedRatio = v.hrUsed / v.d;

  v.ap = CircleArea(v.d);
  v.perimeter = CirclePerimeter(v.d) / 1000;
  v.qrs = v.zetaS * v.frk * CirclePerimeter(v.d) * v.hrUsed / 1000;
  v.qrp = v.zetaP * v.frk * v.ap / 1000;
  v.qrk = v.qrs + v.qrp;
  v.quk = v.qrk;
  v.ra = v.quk / 2;
  v.tipShare = v.qrp / v.qrk * 100;
  v.sideShare = 100 - v.tipShare;
  const CombinedCheck check = CheckAgainstCombined(v.qrk, v.zetaR, v.frk, v.ap);
  v.qrkz = check.qrkz;
  v.raz = check.raz;
  v.checkRatio = check.ratio;
  v.fc = ConcreteFc(cbe_hnt.itemIndex());
  v.rc = v.psiC * v.fc * v.ap / 1000;

  const Color resultColor = v.boundaryFlag ? colors::Magenta : colors::Green;
  for (Edit* e : {&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra}) e->setFontColor(resultColor);
  edt_raZW.setFontColor(v.boundaryFlag ? colors::Magenta : colors::Blue);
  if (v.boundaryFlag) status.warning("深径比超界，结果取边界值");

  edt_kesais.setText(FormatFixed(v.zetaS, 7, 4));
  edt_kesaip.setText(FormatFixed(v.zetaP, 7, 4));
  edt_Qrs.setText(byPrecision(v.qrs));
  edt_Qrp.setText(byPrecision(v.qrp));
  edt_Qrk.setText(byPrecision(v.qrk));
  edt_ra.setText(byPrecision(v.ra));
  // Qrkz / 2 first: halving is exact, so the tens and hundreds truncate Qrkz / 20 and Qrkz / 200.
  edt_raZW.setText(byPrecision(v.raz));
  edt_rc.setText(byPrecision(v.rc));
  const int shareDecimals = ShareDecimals(precisionItem());
  lb_Qrs.setText(std::string(kSideCaption) + "[" + PercentText(v.sideShare, 7, shareDecimals) + "]");
  lb_Qrp.setText(std::string(kTipCaption) + "[" + PercentText(v.tipShare, 7, shareDecimals) + "]");
  v_ = v;

  if (optimisationMode == 1) return;
  appendPile(sheetLines(pileCounter + 1));
  popbox_jingdu.hide();
}

PileLines TZKW_FRM_GBZJ2::sheetLines(int pileNumber) const {
  const Values& v = v_;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string word = kProcessesJGJ94[static_cast<size_t>(v.processIndex)].tableWord;
  const bool wide = precisionItem() == kTwoDecimals || precisionItem() == kOneDecimal;
  const int rw = wide ? 8 : 7;    // results with decimals take one more column
  const int sw = wide ? 7 : 6;    // and so do the shares
  const int shareDecimals = ShareDecimals(precisionItem());
  auto result = [&](double x, int gapWide, int gapNarrow) {
    return PadLeft(byPrecision(x, 10), rw) + Spaces(wide ? gapWide : gapNarrow);
  };
  auto share = [&](double x) { return PadLeft(PercentText(x, 7, shareDecimals), sw) + Spaces(wide ? 3 : 4); };
  auto F = FormatFixed;

  PileLines out;
  out.tableRow = Spaces(3) + PadRight(pile, 6) + Spaces(2) + PadCentre("圆  桩", 8) + Spaces(2) +
                 PadLeft(cbe_dd.text(), 6) + Spaces(4) + PadLeft(cbe_hr.text(), 6) + Spaces(4) +
                 PadLeft(F(v.frk, 6, 2), 6) + Spaces(4) + word + Spaces(2) + PadLeft(F(v.typedRatio, 6, 4), 7) +
                 Spaces(3) + PadLeft(F(v.zetaS, 5, 4), 7) + Spaces(3) + result(v.qrs, 2, 3) + share(v.sideShare) +
                 PadLeft(F(v.zetaP, 5, 4), 7) + Spaces(3) + result(v.qrp, 2, 3) + share(v.tipShare) +
                 result(v.qrk, 2, 3) + result(v.ra, 2, 3) + PadLeft(cbe_hnt.text(), 6) + Spaces(4) +
                 PadLeft(F(v.psiC, 3, 2), 6) + Spaces(4) + result(v.rc, 1, 2);

  const std::string rule = "      " + Repeat("-", 39);
  auto& b = out.block;
  b = {Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18)};
  const auto inputs = inputSheetLines(pile, v.frk, v.depthIsMultiple);
  b.insert(b.end(), inputs.begin(), inputs.end());
  const auto& formulas = SplitFormulaSheetLines();
  b.insert(b.end(), formulas.begin(), formulas.end());
  b.insert(b.end(), {
      "  4.1 桩身直径d:                   " + PadLeft(cbe_dd.text(), 10) + " mm",
      "      桩身截面面积Ap(Aps):         " + PadLeft(F(v.ap / 1e6, 6, 2), 10) + " m^2",
      "      桩身截面周长μ:              " + PadLeft(F(v.perimeter, 6, 2), 10) + " m",
      "  4.2 岩石坚硬程度:              " + PadLeft(v.hardness, 12),
      "  4.3 嵌岩深径比hr/d:              " + PadLeft(F(v.typedRatio, 6, 2), 10),
  });
  if (v.boundaryFlag) b.push_back("      计算承载力采用的嵌岩深径比:  " + PadLeft(F(v.usedRatio, 6, 2), 10));
  b.insert(b.end(), {
      "  4.4 嵌岩段侧阻力计算采用嵌岩深度:" + PadLeft(F(v.hrUsed, 6, 0), 10) + " mm",
      "      嵌岩段侧阻力系数ζs:         " + PadLeft(F(v.zetaS, 5, 4), 10),
      "      嵌岩段总极限侧阻力标准值Qrs: " + PadLeft(F(v.qrs, 10, 2), 10) + " kN",
      "  4.5 嵌岩段端阻力系数ζp:         " + PadLeft(F(v.zetaP, 5, 4), 10),
      "      嵌岩段总极限端阻力标准值Qrp: " + PadLeft(F(v.qrp, 10, 2), 10) + " kN",
      "  4.6 嵌岩段总极限阻力标准值Qrk:   " + PadLeft(F(v.qrk, 10, 2), 10) + " kN",
      "      嵌岩段总极限侧阻力所占比例:    " + PadLeft(PercentText(v.sideShare, 7, 2), 8),
      "      嵌岩段总极限端阻力所占比例:    " + PadLeft(PercentText(v.tipShare, 7, 2), 8),
      "  4.7 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.8 桩竖向极限承载力标准值Quk:   " + PadLeft(F(v.quk, 10, 2), 10) + " kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:      " + PadLeft(F(v.ra, 10, 2), 10) + " kN",
      "  4.9 基桩成桩工艺:" + PadLeft(cbb_czgy.text(), 26),
      "      基桩成桩工艺系数ψc:         " + PadLeft(F(v.psiC, 3, 2), 10),
      "      桩身混凝土强度设计值fc:      " + PadLeft(F(v.fc, 6, 2), 10) + " MPa",
      "      桩身正截面受压承载力设计值Rc:" + PadLeft(F(v.rc, 10, 2), 10) + " kN",
      "  4.10按规范综合系数法进行校核",
      "      嵌岩段侧阻和端阻综合系数ζr: " + PadLeft(F(v.zetaR, 5, 4), 10),
      "      嵌岩段总极限阻力标准值Qrkz:  " + PadLeft(F(v.qrkz, 10, 2), 10) + " kN",
      "      综合系数法桩竖向承载力特征值:" + PadLeft(F(v.raz, 10, 2), 10) + " kN",
      "      总极限阻力标准值百分比Qrk/Qrkz:" + PadLeft(PercentText(v.checkRatio, 7, 2), 8),
      "5.基桩主要数据汇总",
      rule,
      "      基    桩  桩身截面  桩身直径  嵌岩深度 ",
      "      编    号  类    型    d(mm)    hr(mm)  ",
      rule,
      Spaces(8) + PadRight(pile, 6) + Spaces(2) + PadCentre("圆  桩", 8) + Spaces(2) +
          PadCentre(cbe_dd.text(), 8) + Spaces(2) + PadCentre(cbe_hr.text(), 8) + Spaces(1),
      rule,
      "      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ",
      "      frk(MPa)   Qrs(kN)   Qrp(kN)   Qrk(kN) ",
      rule,
      Spaces(6) + PadCentre(F(v.frk, 6, 2), 8) + Spaces(2) + PadCentre(byPrecision(v.qrs, 10), 8) + Spaces(2) +
          PadCentre(byPrecision(v.qrp, 10), 8) + Spaces(2) + PadCentre(byPrecision(v.qrk, 10), 8) + Spaces(1),
      rule,
      "      桩承载力  桩混凝土  基桩成桩  桩身强度 ",
      "       Ra(kN)   强度等级  工艺系数   Rc(kN)  ",
      rule,
      Spaces(6) + PadCentre(byPrecision(v.ra, 10), 8) + Spaces(2) + PadCentre(cbe_hnt.text(), 8) + Spaces(2) +
          PadCentre(F(v.psiC, 10, 2), 8) + Spaces(2) + PadCentre(byPrecision(v.rc, 10), 8) + Spaces(1),
      rule,
      config().blockRule,
  });
  return out;
}

}  // namespace vk
