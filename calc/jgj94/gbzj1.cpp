/*
 * Runs the JGJ 94 circular socket calculator. Each input change clears the result fields that
 * depend on that input and, for d and frk, checks the new text. calculate only reads and computes;
 * it warns when the depth ratio was clamped to the table edge. The compute click stores that
 * calculation in last_, shows it, then appends the pile's sheet lines numbered one past
 * pileCounter.
 */
#include "calc/jgj94/gbzj1.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jgj94 {

namespace {

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ1";
  c.code = TZKW_FRM_GBZJ1::kCode;
  c.sheetFontSize = 12;
  // The table frame is the shared circular socket table, headed by this code's note.
  c.useTable(CircularSocketForm::SocketTableFrame(CodeNote(TZKW_FRM_GBZJ1::kCode)));
  return c;
}

// ζr as its field shows it, F(7, 4); its result cell is written the same way.
std::string ZetaText(double zetaR) { return FormatFixed(zetaR, 7, 4); }

}  // namespace

TZKW_FRM_GBZJ1::TZKW_FRM_GBZJ1() : Jgj94SocketForm(Config()) {
  showAsResults({&edt_kesair, &edt_ra, &edt_rc});
}

void TZKW_FRM_GBZJ1::cbe_ddChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_rc});
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

void TZKW_FRM_GBZJ1::cbe_hrChange() {
  // A new depth clears only ζr and Ra and empties the status text, without checking the input
  // here.
  resetOutputs({&edt_kesair, &edt_ra});
  status.clearText();
}

void TZKW_FRM_GBZJ1::edt_frkChange() {
  resetOutputs({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

// The concrete grade reaches only the Rc field.
void TZKW_FRM_GBZJ1::cbe_hntChange() { resetOutputs({&edt_rc}); }

void TZKW_FRM_GBZJ1::cbb_czgyChange() { resetOutputs({&edt_kesair, &edt_ra, &edt_rc}); }

Calculated<TZKW_FRM_GBZJ1::Values> TZKW_FRM_GBZJ1::calculate() const {
  return Calculate<Values>([this](Findings& f, Values& v) {
    computeSocketPile(f, v);
    // boundaryFlag is set by computeSocketPile when the ratio fell outside the table.
    if (v.boundaryFlag) f.warning("深径比超界，结果取边界值");
  });
}

void TZKW_FRM_GBZJ1::show(const Calculated<Values>& r) {
  popbox_jingdu.hide();
  CalculatorForm::show(r.findings);
  const Values& v = r.values;
  edt_kesair.setText(ZetaText(v.zetaR));
  // A clamped result shows ζr and Ra in magenta; Rc keeps its colour either way.
  const Color resultColor = v.boundaryFlag ? colors::Magenta : colors::Green;
  edt_kesair.setFontColor(resultColor);
  edt_ra.setFontColor(resultColor);
  edt_ra.setText(byPrecision(v.ra));
  edt_rc.setText(byPrecision(v.rc));
}

void TZKW_FRM_GBZJ1::cbt_computeClick() {
  // last_ must be remade first, since both show and the sheet callback dereference it.
  last_.remake([this] { return calculate(); });
  show(*last_);
  appendPile([this] { return sheetLines(last_->values, pileCounter + 1, config().blockRule); });
}

}  // namespace vk::jgj94
