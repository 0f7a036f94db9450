#include "calc/jgj94/gbzj2.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/sheet.h"
#include "calc/jgj94/split_coefficients.h"
#include "calc/jgj94/split_sheet_lines.h"

namespace vk::jgj94 {

namespace {

constexpr const char* kSideCaption = "侧阻力Qrs(kN)";
constexpr const char* kTipCaption = "端阻力Qrp(kN)";
// The process and side coefficient choices have always written the tip
// caption with a blank before "Qrp"; kept, as users know the window so.
constexpr const char* kTipCaptionSpaced = "端阻力 Qrp(kN)";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ2";
  c.code = TZKW_FRM_GBZJ2::kCode;
  c.sheetFontSize = 12;
  // "计算" stays enabled after a calculation: choosing a precision with the
  // pop-up open is how a user recomputes the same pile in another precision.
  c.disableComputeAfterCalculation = false;
  // The table's headings are those of the result file, over the same fields.
  c.useTable({180, "嵌岩桩计算书", TZKW_FRM_GBZJ2::resultHeadings(),
              CodeNote(TZKW_FRM_GBZJ2::kCode, {.commentary = true})});
  return c;
}

}  // namespace

TZKW_FRM_GBZJ2::TZKW_FRM_GBZJ2() : Jgj94SocketForm(Config()) {
  showAsResults({&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra, &edt_raZW, &edt_rc});
  edt_raZW.setFontColor(colors::Blue);
  lb_raZW.setFontColor(colors::Blue);
  cbb_chezhuxishu.onChange = [this] { cbb_chezhuxishuChange(); };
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

Calculated<TZKW_FRM_GBZJ2::Values> TZKW_FRM_GBZJ2::calculate() const {
  return Calculate<Values>([this](Findings& f, Values& v) {
    readSocketInputs(f, v);
    splitCoefficients(v);
    resistances(v);
    combinedCheck(v);
    shaftStrength(v);
    if (v.boundaryFlag) f.warning("深径比超界，结果取边界值");
  });
}

// The side and tip coefficients and the combined one, the depth ratio clamped
// to the table's bound (the side part then counts the bound's depth), the
// side coefficient as chosen, each times the process factor.
void TZKW_FRM_GBZJ2::splitCoefficients(Values& v) const {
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
}

// Qrs on the socket's side, Qrp on its tip, their sum, Ra and the shares.
void TZKW_FRM_GBZJ2::resistances(Values& v) const {
  v.ap = CircleArea(v.d);
  v.perimeter = CirclePerimeter(v.d) / 1000;
  v.qrs = v.zetaS * v.frk * CirclePerimeter(v.d) * v.hrUsed / 1000;
  v.qrp = v.zetaP * v.frk * v.ap / 1000;
  v.qrk = v.qrs + v.qrp;
  v.quk = v.qrk;
  v.ra = v.quk / 2;
  v.tipShare = v.qrp / v.qrk * 100;
  v.sideShare = 100 - v.tipShare;
}

// The split total against the combined coefficient's.
void TZKW_FRM_GBZJ2::combinedCheck(Values& v) const {
  const CombinedCheck check = CheckAgainstCombined(v.qrk, v.zetaR, v.frk, v.ap);
  v.qrkz = check.qrkz;
  v.raz = check.raz;
  v.checkRatio = check.ratio;
}

// The shaft strength Rc = ψc·fc·Ap.
void TZKW_FRM_GBZJ2::shaftStrength(Values& v) const {
  v.fc = ConcreteFc(cbe_hnt.itemIndex());
  v.rc = v.psiC * v.fc * v.ap / 1000;
}

namespace {
std::string CoefficientText(double zeta) { return FormatFixed(zeta, 7, 4); }
}  // namespace

void TZKW_FRM_GBZJ2::show(const Calculated<Values>& r) {
  CalculatorForm::show(r.findings);
  const Values& v = r.values;
  const Color resultColor = v.boundaryFlag ? colors::Magenta : colors::Green;
  for (Edit* e : {&edt_kesais, &edt_kesaip, &edt_Qrs, &edt_Qrp, &edt_Qrk, &edt_ra}) e->setFontColor(resultColor);
  edt_raZW.setFontColor(v.boundaryFlag ? colors::Magenta : colors::Blue);

  edt_kesais.setText(CoefficientText(v.zetaS));
  edt_kesaip.setText(CoefficientText(v.zetaP));
  edt_Qrs.setText(byPrecision(v.qrs));
  edt_Qrp.setText(byPrecision(v.qrp));
  edt_Qrk.setText(byPrecision(v.qrk));
  edt_ra.setText(byPrecision(v.ra));
  // Qrkz / 2 first: halving is exact, so the tens and hundreds truncate Qrkz / 20 and Qrkz / 200.
  edt_raZW.setText(byPrecision(v.raz));
  edt_rc.setText(byPrecision(v.rc));
  const int shareDecimals = sheet::ShareDecimals(precisionItem());
  lb_Qrs.setText(std::string(kSideCaption) + "[" + PercentText(v.sideShare, 7, shareDecimals) + "]");
  lb_Qrp.setText(std::string(kTipCaption) + "[" + PercentText(v.tipShare, 7, shareDecimals) + "]");
}

void TZKW_FRM_GBZJ2::cbt_computeClick() {
  // The display precision pop-up stays as it is until the sheets are written.
  last_.remake([this] { return calculate(); });
  show(*last_);
  if (appendPile([this] { return sheetLines(last_->values, pileCounter + 1, config().blockRule); }))
    popbox_jingdu.hide();
}

}  // namespace vk::jgj94
