/*
 * Implements what both Chongqing pile calculators share: the sheet configuration, the code
 * formulas, the handlers for the strength basis and the section type, and the steps of an
 * optimisation run. The basis and section handlers choose which strength edit and slope box are
 * enabled, set the factor and clause captions, clear results and refill the process list for the
 * current section and basis. Compute, and each combination a run shows, first re-applies the
 * circle's settings through rdb_fukChange and then calculates. calculateCombination records a
 * message colour, which showCombination paints.
 */
#include "calc/cq_pile/cq_pile_form.h"

#include "calc/common/bases/chongqing_sheets.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::cq_pile {

namespace {

constexpr const char* kClause537 = "单桩竖向承载力计算依据: 第 5.3.7 条";
constexpr const char* kClause538 = "单桩竖向承载力计算依据: 第 5.3.8 条";
constexpr const char* kClause539 = "单桩竖向承载力计算依据: 第 5.3.9 条";
constexpr const char* kHandDug = "人工挖孔";

// The pile code's name and formulas in the text sheet.
const ChongqingCodeTexts& PileCodeTexts() {
  static const ChongqingCodeTexts texts{
      {Spaces(12) + QuotedTitle(CqPileForm::kCode), Spaces(19) + Bracketed(CqPileForm::kCode.number)},
      {"               Ra=Quk/K               (5.2.2)", "              Quk=Qsk+Qrk             (5.3.4)",
       "              Qsk=μ∑ψsi.qsik.li    (5.3.6)"},
      {"              Qrk=ζr.frk.Ap          (5.3.7)"},
      {"          hr＜0.5d 或 0.5b 时", "              Qrk=fuk.Ap            (5.3.8-1)", "          hr≥0.5d 或 0.5b 时",
       "              Qrk=1.2βfuk.Ap       (5.3.8-2)"},
      {"       1、桩中心距边坡水平距离大于边坡高", "          度、位于斜坡上桩基嵌岩段桩边距",
       "          斜坡边最小水平距离不小于5m:   ", "          hr＜0.5d 或 0.5b 时",
       "              Qrk=α0.frk.Ap        (5.3.9-1)", "          hr≥0.5d 或 0.5b 时",
       "              Qrk=1.2α0.βfrk.Ap   (5.3.9-2)", "       2、嵌岩段岩石条件不满足第1款：   ",
       "          hr＜0.5d 或 0.5b 时", "              Qrk=frk.Ap            (5.3.9-3)", "          hr≥0.5d 或 0.5b 时",
       "              Qrk=1.2βfrk.Ap       (5.3.9-4)"},
      "        1.2Qgn+γ0.N≤ψc.fc.A        (5.4.5)",
  };
  return texts;
}

}  // namespace

CalculatorConfig CqPileForm::SheetConfig(std::string className, int moreWidth, const std::array<std::string, 2>& more) {
  CalculatorConfig c;
  c.className = std::move(className);
  c.code = kCode;
  c.disableComputeAfterCalculation = false;
  c.useTable(ChongqingTableFrame(CodeNote(kCode, {.indented = true}), moreWidth, more));
  return c;
}

CqPileForm::CqPileForm(CalculatorConfig config)
    : ChongqingSocketForm(std::move(config), PileCodeTexts(), "单桩竖向承载力计算依据: 第 5.3.7、5.3.8、5.3.9 条") {
  ckb_ystj.setEnabled(false);
  lb_frk_ystj.setEnabled(false);

  rdb_frk.onChange = [this] { rdb_frkChange(); };
  rdb_fuk.onChange = [this] { rdb_fukChange(); };
  ckb_ystj.onChange = [this] { ckb_ystjChange(); };
}

// The box feeds slopeConditionMet, so any change of its tick empties the factor and Ra calculated
// before it.
void CqPileForm::ckb_ystjChange() { resetResults({&edt_kesair, &edt_ra}); }

// ---- section type and strength basis ----

// The list is emptied and filled anew, never keeping the old choice; both
// the emptying and the new choice count as changes of the process.
void CqPileForm::refillProcesses() {
  // Example: a circle on rock gets the three JGJ 94 processes, an ellipse on rock gets hand-dug
  // alone, and any section on the tip basis gets the tip process alone.
  const bool circularRock = sectionType() == SectionType::Circular && basis() == StrengthBasis::RockStrength;
  if (circularRock)
    fillProcessList({kProcessesJGJ94[0].item, kProcessesJGJ94[1].item, kProcessesJGJ94[2].item}, 1);
  else
    fillProcessList({basis() == StrengthBasis::TipBearing ? kTipProcess : kHandDug}, 0);
}

void CqPileForm::applyTipBasis() {
  // The tip basis never uses the slope box, so the box is disabled and unticked.
  ckb_ystj.setEnabled(false);
  ckb_ystj.setChecked(false);
  edt_frk.setEnabled(false);
  edt_fuk.setEnabled(true);
  lb_frk_ystj.setEnabled(false);
  lb_kesair.setText(kFactorCaption);
  lb_tiaowen.setText(kClause538);
  clearRaResults();
  refillProcesses();
}

// refill is false when called from rdb_fukChange: a switch to rock runs both handlers, and only
// rdb_frkChange refills, so the list is emptied and filled once.
void CqPileForm::applyRockBasis(bool refill) {
  const bool circular = sectionType() == SectionType::Circular;
  // Only a non-circular section on rock enables the slope box and its label, and it takes clause
  // 5.3.9.
  ckb_ystj.setEnabled(!circular);
  ckb_ystj.setChecked(false);
  edt_frk.setEnabled(true);
  edt_fuk.setEnabled(false);
  lb_frk_ystj.setEnabled(!circular);
  lb_kesair.setText(circular ? kZetaRCaption : kFactorCaption);
  lb_tiaowen.setText(circular ? kClause537 : kClause539);
  clearRaResults();
  if (refill) refillProcesses();
}

void CqPileForm::rdb_frkChange() {
  if (rdb_frk.checked())
    applyRockBasis(true);
  else
    applyTipBasis();
}

void CqPileForm::rdb_fukChange() {
  // With neither button checked, this handler changes nothing.
  if (rdb_fuk.checked())
    applyTipBasis();
  else if (rdb_frk.checked())
    applyRockBasis(false);
}

void CqPileForm::sectionTypeChanged(int item) {
  const bool tip = basis() == StrengthBasis::TipBearing;
  // Item 0 is the circle: its slope box is disabled and unticked, and Rc and its dependents are
  // emptied as well.
  if (item == 0) {
    ckb_ystj.setEnabled(false);
    ckb_ystj.setChecked(false);
    if (tip) {
      edt_frk.setEnabled(false);
      edt_fuk.setEnabled(true);
      lb_tiaowen.setText(kClause538);
    } else {
      edt_frk.setEnabled(true);
      edt_fuk.setEnabled(false);
      // The ζr caption is set only on rock; a circle on tip keeps its caption.
      lb_kesair.setText(kZetaRCaption);
      lb_tiaowen.setText(kClause537);
    }
    clearRaResults();
    edt_rc.clear();
    for (Edit* d : rcDependents) d->clear();
    refillProcesses();
    lb_frk_ystj.setEnabled(false);
  } else {
    // The slope box keeps its tick; only its availability follows the basis.
    ckb_ystj.setEnabled(!tip);
    edt_frk.setEnabled(!tip);
    edt_fuk.setEnabled(tip);
    lb_kesair.setText(kFactorCaption);
    lb_tiaowen.setText(tip ? kClause538 : kClause539);
    lb_frk_ystj.setEnabled(!tip);
    refillProcesses();
  }
  resetResults({&edt_kesair, &edt_ra, &edt_rc});
  sectionChanged();
}

// ---- the calculation ----

void CqPileForm::backFromOptimisation() {
  cbt_YHfanhuiClick();
  // With pileCounter 0 the compute button comes back enabled and the view button hides; otherwise
  // the reverse happens.
  if (pileCounter == 0) {
    cbt_View.hide();
    cbt_compute.show();
    cbt_compute.setEnabled(true);
  } else {
    cbt_View.show();
    cbt_compute.hide();
  }
}

void CqPileForm::reapplyCircle() {
  // For a circle, this re-runs the fuk handler. On tip it re-applies the tip basis; on rock it
  // calls applyRockBasis(false), which unticks the slope box without refilling the process list.
  if (cbb_jmlx.itemIndex() == 0) rdb_fukChange();
}

void CqPileForm::cbt_computeClick() {
  reapplyCircle();
  calculateAndShow();
}

bool CqPileForm::calculateCombination() {
  const Calculated<Values>& r = calculateLast();
  // Returns false both when the whole calculation is refused and when only its soil part is.
  if (r.refused()) return false;
  // Only a colour that is set overwrites runMessageColour_.
  if (r.values.messageColour) runMessageColour_ = r.values.messageColour;
  return !r.values.soil.refused();
}

void CqPileForm::showCombination() {
  reapplyCircle();
  if (runMessageColour_) lb_shuoming.setFontColor(*runMessageColour_);
  show(last());
  finishClick();
}

}  // namespace vk::cq_pile
