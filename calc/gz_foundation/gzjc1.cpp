/*
 * Builds the Guizhou foundation-code calculator on the shared circular socket form, passing it
 * this code's configuration and its own four piling processes. Each input's change handler clears
 * the result fields that depend on that input. A compute click recalculates into last_, shows the
 * findings and values, then appends the pile's lines to the sheets under the next pile number.
 */
#include "calc/gz_foundation/gzjc1.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"

namespace vk::gz_foundation {

const std::array<PilingProcess, 4> kProcessesGZJC = {{
    {"干作业成桩(清底干净)", 1.2, 0.7, "干 作 业"},
    {"泥浆护壁成桩", 1.0, 0.7, "泥浆护壁"},
    {"泥浆护壁成桩后注浆", 1.2, 0.7, "后 注 浆"},
    {"水下灌注桩", 1.0, 0.6, "水下灌注"},
}};

namespace {

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GZJC1";
  c.code = TZKW_FRM_GZJC1::kCode;
  c.sheetFontSize = 12;
  c.hasOptimisation = false;
  c.disableComputeAfterCalculation = false;
  // The table sheet's frame carries this code's note, so every table names the code its results
  // were calculated by.
  c.useTable(CircularSocketForm::SocketTableFrame(CodeNote(TZKW_FRM_GZJC1::kCode)));
  return c;
}

}  // namespace

TZKW_FRM_GZJC1::TZKW_FRM_GZJC1()
    : CircularSocketForm(Config(), kProcessesGZJC) {
  showAsResults({&edt_kesair, &edt_ra, &edt_rc});
}

// The diameter enters ζr, Ra and Rc, so all three are cleared; the depth and frk handlers clear
// only ζr and Ra, and the concrete handler only Rc.
void TZKW_FRM_GZJC1::cbe_ddChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_rc});
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

void TZKW_FRM_GZJC1::cbe_hrChange() { resetOutputs({&edt_kesair, &edt_ra}); }

void TZKW_FRM_GZJC1::edt_frkChange() {
  resetOutputs({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void TZKW_FRM_GZJC1::cbe_hntChange() { resetOutputs({&edt_rc}); }

void TZKW_FRM_GZJC1::cbb_czgyChange() { resetOutputs({&edt_kesair, &edt_ra, &edt_rc}); }

Calculated<TZKW_FRM_GZJC1::SocketPile> TZKW_FRM_GZJC1::calculate() const {
  return Calculate<SocketPile>([this](Findings& f) { return computeSocketPile(f); });
}

void TZKW_FRM_GZJC1::show(const Calculated<SocketPile>& r) {
  CalculatorForm::show(r.findings);
  const SocketPile& v = r.values;
  edt_kesair.setText(FormatFixed(v.zetaR, 7, 4));
  edt_ra.setText(byPrecision(v.ra));
  edt_rc.setText(byPrecision(v.rc));
}

void TZKW_FRM_GZJC1::cbt_computeClick() {
  // show reads *last_, so the calculation has to be remade before it is shown.
  last_.remake([this] { return calculate(); });
  show(*last_);
  // The precision pop-up is hidden only when appendPile reports that the sheets were written.
  if (appendPile([this] { return sheetLines(last_->values, pileCounter + 1); })) popbox_jingdu.hide();
}

PileLines TZKW_FRM_GZJC1::sheetLines(const SocketPile& v, int pileNumber) const {
  // The lines are built once and shared by every pile's sheet.
  static const std::vector<std::string> codeLines = {
      "  3.1 采用规范: ",
      Spaces(17) + QuotedTitle(kCode),
      Spaces(22) + Bracketed(kCode.number),
      "  3.2 规范公式:  ",
      "      Ra=1/2ζr.frk.Ap+μp∑qsia.Li (8.5.9-3)",
      "                       Q≤ψc.Ap.fc  (8.5.10)",
  };
  return socketPileLines(v, pileNumber, codeLines);
}

}  // namespace vk::gz_foundation
