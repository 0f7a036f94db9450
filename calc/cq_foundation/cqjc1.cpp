/*
 * Sets up the foundation code calculator with its table configuration, its text-sheet formulas and
 * two strength modes: rock strength, which offers the circular pile alone, and tip bearing, which
 * offers three sections. Switching mode re-lists the section combo and enables one of the two
 * strength edits. It also relabels the factor and clause captions, empties the factor and Ra, and
 * then refills the process list. A section change applies the same per-mode settings and also
 * empties Rc. Compute only calls calculateAndShow.
 */
#include "calc/cq_foundation/cqjc1.h"

#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::cq_foundation {

namespace {

constexpr const char* kRockClause = "单桩竖向承载力计算依据: 公式 8.7.8-6";
constexpr const char* kTipClause = "单桩竖向承载力计算依据: 公式 8.7.8-4、5";

// The foundation code's name and formulas in the text sheet.
const ChongqingCodeTexts& FoundationCodeTexts() {
  // Built on the first call; every later caller gets the same object.
  static const ChongqingCodeTexts texts{
      {Spaces(17) + QuotedTitle(TZKW_FRM_CQJC1::kCode), Spaces(20) + Bracketed(TZKW_FRM_CQJC1::kCode.number)},
      {"               Ra=Quk/K             (8.7.8-7)", "              Quk=Qsk+Qrk           (8.7.8-2)",
       "              Qsk=μ∑ψsi.qsik.li  (8.7.8-3)"},
      {"              Qrk=ζr.frk.Ap        (8.7.8-6)"},
      {"          hr＜0.5d 或 0.5b 时", "              Qrk=fuk.Ap            (8.7.8-4)", "          hr≥0.5d 或 0.5b 时",
       "              Qrk=1.2βfuk.Ap       (8.7.8-5)"},
      {},
      "           γ0.N≤ψc.fc.A         (8.7.13-2)",
      3,
  };
  return texts;
}

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_CQJC1";
  c.code = TZKW_FRM_CQJC1::kCode;
  c.hasOptimisation = false;
  c.disableComputeAfterCalculation = false;
  c.useTable(ChongqingTableFrame(CodeNote(TZKW_FRM_CQJC1::kCode)));
  return c;
}

}  // namespace

TZKW_FRM_CQJC1::TZKW_FRM_CQJC1()
    : ChongqingSocketForm(Config(), FoundationCodeTexts(), "单桩竖向承载力计算依据: 公式 8.7.8-4、5、6") {
  // The rock strength mode offers the circular pile alone.
  cbb_jmlx.setItems({"圆桩"});
  rdb_frk.onChange = [this] { rdb_frkChange(); };
  rdb_fuk.onChange = [this] { rdb_fukChange(); };
}

// Each button applies the mode it now stands for, so the order in which the
// two handlers of one switch run does not matter.
void TZKW_FRM_CQJC1::rdb_frkChange() {
  if (rdb_frk.checked())
    applyRockMode();
  else
    applyTipMode();
}

void TZKW_FRM_CQJC1::rdb_fukChange() {
  if (rdb_fuk.checked())
    applyTipMode();
  else
    applyRockMode();
}

void TZKW_FRM_CQJC1::refillProcesses() {
  // Rock mode offers the first three JGJ 94 processes, and tip mode offers only the tip process.
  if (basis() == StrengthBasis::RockStrength)
    fillProcessList({kProcessesJGJ94[0].item, kProcessesJGJ94[1].item, kProcessesJGJ94[2].item}, 1);
  else
    fillProcessList({kTipProcess}, 0);
}

void TZKW_FRM_CQJC1::applyRockMode() {
  // The index goes to -1 before the items change and to 0 after, so the new list opens on the
  // circular pile in either mode.
  cbb_jmlx.setItemIndex(-1);
  cbb_jmlx.setItems({"圆桩"});
  cbb_jmlx.setItemIndex(0);
  edt_frk.setEnabled(true);
  edt_fuk.setEnabled(false);
  lb_kesair.setText(kZetaRCaption);
  lb_tiaowen.setText(kRockClause);
  edt_kesair.clear();
  edt_ra.clear();
  refillProcesses();
}

void TZKW_FRM_CQJC1::applyTipMode() {
  cbb_jmlx.setItemIndex(-1);
  cbb_jmlx.setItems({"圆桩", "椭圆桩", "矩形桩"});
  cbb_jmlx.setItemIndex(0);
  edt_frk.setEnabled(false);
  edt_fuk.setEnabled(true);
  lb_kesair.setText(kFactorCaption);
  lb_tiaowen.setText(kTipClause);
  edt_kesair.clear();
  edt_ra.clear();
  refillProcesses();
}

void TZKW_FRM_CQJC1::sectionTypeChanged(int item) {
  const bool tip = basis() == StrengthBasis::TipBearing;
  // The non-circular sections exist only in the tip bearing mode.
  edt_frk.setEnabled(!tip);
  edt_fuk.setEnabled(tip);
  // Only a circle in tip mode keeps its factor caption as it was; every other case gets the ζr
  // caption in rock mode or the factor caption in tip mode.
  if (item != 0 || !tip) lb_kesair.setText(tip ? kFactorCaption : kZetaRCaption);
  lb_tiaowen.setText(tip ? kTipClause : kRockClause);
  // Unlike the mode switches, a section change also empties Rc.
  for (Edit* e : {&edt_kesair, &edt_ra, &edt_rc}) e->clear();
  refillProcesses();
  resetOutputs({&edt_kesair, &edt_ra, &edt_rc});
}

void TZKW_FRM_CQJC1::cbt_computeClick() {
  calculateAndShow();
}

}  // namespace vk::cq_foundation
