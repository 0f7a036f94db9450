/*
 * Drives a socketed pile calculation window: change handlers clear the result edits an input
 * feeds, and a compute picks one of three section builders by the section type item. Each builder
 * checks the section and socket depth into a Values. finishCalculation then adds the shared
 * options, validates the chosen strength basis, runs CqPileCapacity, shows the factor, Ra and Rc,
 * and stores everything in v_. sheetLines later renders v_ with the current input texts, so it
 * must follow a finished calculation.
 */
#include "calc/common/chongqing_form.h"

#include "calc/common/checks.h"
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"

namespace vk {

// The code and clause labels are set once. The three result edits are shown as results, fuk starts
// disabled, and each input's handler is wired to clear the results it feeds.
ChongqingSocketForm::ChongqingSocketForm(CalculatorConfig config, const ChongqingCodeTexts& codeTexts,
                                         std::string codeLabel, std::string clauseLabel)
    : CalculatorForm(std::move(config)), codeTexts_(codeTexts) {
  lb_guifan.setText(std::move(codeLabel));
  lb_tiaowen.setText(std::move(clauseLabel));
  showAsResults({&edt_kesair, &edt_ra, &edt_rc});
  edt_fuk.setEnabled(false);

  cbe_hr.onChange = [this] { cbe_hrChange(); };
  cbb_hnt.onChange = [this] { cbb_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  edt_fuk.onChange = [this] { edt_fukChange(); };
}

// ---- input change handlers ----

SectionGroupConfig ChongqingSocketForm::sectionConfig() {
  SectionGroupConfig c;
  c.captionGap = 6;
  c.secondItems = HundredSteps(1000, 2000);
  c.depth = &socket.cbe_hr;
  // A section change resets all three results, after sectionChanged has run.
  c.reset = [this] {
    sectionChanged();
    resetResults({&edt_kesair, &edt_ra, &edt_rc});
  };
  c.typeChanged = [this](int item) { sectionTypeChanged(item); };
  return c;
}

// Clearing edt_ra or edt_rc also clears the edits listed as depending on it; the other edits in
// the list are only reset.
void ChongqingSocketForm::resetResults(std::initializer_list<Edit*> cleared) {
  resetOutputs(cleared);
  for (Edit* e : cleared) {
    if (e == &edt_ra)
      for (Edit* d : raDependents) d->clear();
    if (e == &edt_rc)
      for (Edit* d : rcDependents) d->clear();
  }
}

void ChongqingSocketForm::clearRaResults() {
  edt_kesair.clear();
  edt_ra.clear();
  for (Edit* d : raDependents) d->clear();
}

// Depth clears the factor and Ra but not Rc; cbb_hnt clears only Rc; cbb_czgy clears all three.
void ChongqingSocketForm::cbe_hrChange() { resetResults({&edt_kesair, &edt_ra}); }

void ChongqingSocketForm::cbb_hntChange() { resetResults({&edt_rc}); }

void ChongqingSocketForm::cbb_czgyChange() { resetResults({&edt_kesair, &edt_ra, &edt_rc}); }

// The typing check accepts 0. The calculation later requires a positive value for whichever
// strength basis is chosen.
void ChongqingSocketForm::edt_frkChange() {
  resetResults({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void ChongqingSocketForm::edt_fukChange() {
  resetResults({&edt_kesair, &edt_ra});
  checkInput(edt_fuk, NotNegative, "桩端地基极限承载力值有错");
}

// ---- the calculation ----

bool ChongqingSocketForm::computeChosenSection() {
  // Items 0, 1 and 2 pick circular, elliptical and rectangular. Any other index, including -1 when
  // nothing is chosen, computes nothing and returns false.
  switch (cbb_jmlx.itemIndex()) {
    case 0:
      ComputeCircularPile();
      return true;
    case 1:
      ComputeEllipticalPile();
      return true;
    case 2:
      ComputeRectangularPile();
      return true;
    default:
      return false;
  }
}

// Swaps the compute button for the view button, sets saveState to 3, and enables saving and
// cbt_sanchu.
void ChongqingSocketForm::finishClick() {
  cbt_View.show();
  cbt_compute.hide();
  saveState = 3;
  cbt_Save.setEnabled(true);
  popbox_jingdu.hide();
  cbt_sanchu.setEnabled(true);
}

double ChongqingSocketForm::checkedDepth(double base, char letter, bool& multiple) {
  const SocketDepth depth = checkSocketDepth(cbe_hr, base, letter);
  multiple = depth.multiple;
  return depth.hr;
}

void ChongqingSocketForm::ComputeCircularPile() {
  Values v;
  CqPileInput& in = v.input;
  in.section = SectionType::Circular;
  in.d = section.check(SectionType::Circular).d;
  in.frk = edt_frk.number();
  in.fuk = edt_fuk.number();
  // Circular and elliptical depths are checked against d. Whether the depth was given as a
  // multiple is kept in v.depthIsMultiple for the sheet.
  in.hr = checkedDepth(in.d, 'd', v.depthIsMultiple);
  finishCalculation(v);
}

void ChongqingSocketForm::ComputeEllipticalPile() {
  Values v;
  CqPileInput& in = v.input;
  in.section = SectionType::Elliptical;
  const Section ellipse = section.check(SectionType::Elliptical);
  in.d = ellipse.d;
  in.c = ellipse.c;
  in.frk = edt_frk.number();
  in.fuk = edt_fuk.number();
  in.hr = checkedDepth(in.d, 'd', v.depthIsMultiple);
  if (!EllipseRatioInRange(in.c / in.d)) fail(cbe_tyzd, "超出范围，限制条件0.2≤c/d≤2.0");
  status.clearText();
  finishCalculation(v);
}

void ChongqingSocketForm::ComputeRectangularPile() {
  Values v;
  CqPileInput& in = v.input;
  in.section = SectionType::Rectangular;
  // The long side first, written back into the inputs (equal sides too).
  const Section rectangle = section.check(SectionType::Rectangular);
  in.d = rectangle.d;
  in.c = rectangle.c;
  in.frk = edt_frk.number();
  in.fuk = edt_fuk.number();
  // Here the depth is checked against c, with the letter 'b', not against d.
  in.hr = checkedDepth(in.c, 'b', v.depthIsMultiple);
  if (!RectangleRatioInRange(in.c / in.d)) fail(cbe_tyzd, "超出范围，限制条件0.5≤b/a≤1.0");
  status.clearText();
  // Exact equality of the two checked sides marks a square: 1200 by 1200 gives true, 1200 by 1199
  // false.
  v.square = in.d == in.c;
  finishCalculation(v);
}

void ChongqingSocketForm::finishCalculation(Values& v) {
  CqPileInput& in = v.input;
  in.basis = basis();
  in.slopeConditionMet = slopeConditionMet();
  in.processIndex = cbb_czgy.itemIndex();
  in.gradeIndex = cbb_hnt.itemIndex();
  // Only the chosen basis is validated. With rock strength, a positive frk also puts its hardness
  // class in the status line, while frk 0 fails; otherwise fuk must be positive and frk is not
  // checked.
  if (in.basis == StrengthBasis::RockStrength) {
    if (Positive(in.frk)) status.info(RockHardnessClass(in.frk));
    if (!Positive(in.frk)) fail(edt_frk, "岩石单轴抗压强度值有错");
  } else if (!Positive(in.fuk)) {
    fail(edt_fuk, "桩端地基极限承载力值有错");
  }
  in.qsk = soilSideResistance();
  v.result = CqPileCapacity(in);
  const CqPileResult& r = v.result;

  // The caption above the factor depends on the section and basis through ShowsZetaR.
  lb_kesair.setText(ShowsZetaR(in.section, in.basis) ? kZetaRCaption : kFactorCaption);
  edt_kesair.setText(FormatFixed(r.factor, 7, 4));
  afterShaftStrength(v);
  edt_ra.setText(byPrecision(r.ra));
  edt_rc.setText(byPrecision(r.rc));
  // sheetLines and processWord build from v_, so they describe the last finished calculation, not
  // the edits as they stand now.
  v_ = v;

  // In optimisation mode 1 the results stay in v_ and the edits, but no sheet lines are appended.
  if (optimisationMode == 1) return;
  appendPile(sheetLines(pileCounter + 1));
  popbox_jingdu.hide();
}

// ---- sheets ----

std::string ChongqingSocketForm::processWord() const { return ChongqingProcessWord(v_.input); }

PileLines ChongqingSocketForm::sheetLines(int pileNumber) const {
  const ChongqingPileSheet s{v_.input,      v_.result,       v_.depthIsMultiple, v_.square,    cbe_dd.text(),
                             cbe_tyzd.text(), cbe_hr.text(), cbb_hnt.text(),     cbb_czgy.text()};
  // The additions are named "ZH" plus the pile number; pileCounter 4 gives "ZH5".
  return ChongqingPileLines(s, codeTexts_, pileNumber, precisionItem(), config().blockRule,
                            sheetAdditions("ZH" + std::to_string(pileNumber)));
}

}  // namespace vk
