#include "calc/common/bases/chongqing_form.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk {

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
  c.reset = [this] {
    sectionChanged();
    resetResults({&edt_kesair, &edt_ra, &edt_rc});
  };
  c.typeChanged = [this](int item) { sectionTypeChanged(item); };
  return c;
}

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

void ChongqingSocketForm::cbe_hrChange() { resetResults({&edt_kesair, &edt_ra}); }

void ChongqingSocketForm::cbb_hntChange() { resetResults({&edt_rc}); }

void ChongqingSocketForm::cbb_czgyChange() { resetResults({&edt_kesair, &edt_ra, &edt_rc}); }

void ChongqingSocketForm::edt_frkChange() {
  resetResults({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void ChongqingSocketForm::edt_fukChange() {
  resetResults({&edt_kesair, &edt_ra});
  checkInput(edt_fuk, NotNegative, "桩端地基极限承载力值有错");
}

// ---- the calculation ----

void ChongqingSocketForm::finishClick() {
  cbt_View.show();
  cbt_compute.hide();
  saveState = 3;
  cbt_Save.setEnabled(true);
  popbox_jingdu.hide();
  cbt_sanchu.setEnabled(true);
}

void ChongqingSocketForm::calculateAndShow() {
  const int item = cbb_jmlx.itemIndex();
  if (item < 0 || item > 2) return;
  last_ = calculate();
  show(last_);
  if (optimisationMode != 1) {
    appendPile(sheetLines(pileCounter + 1));
    popbox_jingdu.hide();
  }
  finishClick();
}

Calculated<ChongqingSocketForm::Values> ChongqingSocketForm::calculate() const {
  return Calculate<Values>([this](Findings& f) {
    Values v;
    CqPileInput& in = v.input;
    in.section = sectionType();
    // A rectangle's long side comes first; the check writes both sides
    // back (equal sides too).
    const bool rectangle = in.section == SectionType::Rectangular;
    if (rectangle) v.sidesOrdered = !(cbe_tyzd.number() < cbe_dd.number());
    const Section s = checkSection(f, in.section, cbe_dd, cbe_tyzd);
    in.d = s.d;
    in.c = s.c;
    in.frk = edt_frk.number();
    in.fuk = edt_fuk.number();
    const SocketDepth depth = checkSocketDepth(f, cbe_hr, rectangle ? in.c : in.d, rectangle ? 'b' : 'd');
    in.hr = depth.hr;
    v.depthIsMultiple = depth.multiple;
    if (in.section == SectionType::Elliptical) {
      if (!EllipseRatioInRange(in.c / in.d)) f.refuse(cbe_tyzd, "超出范围，限制条件0.2≤c/d≤2.0");
      f.clearStatus();
    } else if (rectangle) {
      if (!RectangleRatioInRange(in.c / in.d)) f.refuse(cbe_tyzd, "超出范围，限制条件0.5≤b/a≤1.0");
      f.clearStatus();
      v.square = in.d == in.c;
    }
    finishCalculation(f, v);
    return v;
  });
}

void ChongqingSocketForm::finishCalculation(Findings& f, Values& v) const {
  CqPileInput& in = v.input;
  in.basis = basis();
  in.slopeConditionMet = slopeConditionMet();
  in.processIndex = cbb_czgy.itemIndex();
  in.gradeIndex = cbb_hnt.itemIndex();
  if (in.basis == StrengthBasis::RockStrength) {
    if (Positive(in.frk)) {
      f.info(RockHardnessClass(in.frk));
      v.messageColour = colors::Black;
    }
    if (!Positive(in.frk)) f.refuse(edt_frk, "岩石单轴抗压强度值有错");
  } else if (!Positive(in.fuk)) {
    f.refuse(edt_fuk, "桩端地基极限承载力值有错");
  }
  if (!addSoilSideResistance(v)) return;
  v.result = CqPileCapacity(in);
  addLoadLimits(v);
}

void ChongqingSocketForm::show(const Calculated<Values>& r) {
  CalculatorForm::show(r.findings);
  const Values& v = r.values;
  showSoilSideResistance(v);
  lb_kesair.setText(ShowsZetaR(v.input.section, v.input.basis) ? kZetaRCaption : kFactorCaption);
  edt_kesair.setText(factorText(v));
  afterShaftStrength(v);
  edt_ra.setText(raText(v));
  edt_rc.setText(rcText(v));
}

std::string ChongqingSocketForm::factorText(const Values& v) const { return FormatFixed(v.result.factor, 7, 4); }

std::string ChongqingSocketForm::firstSizeText(const Values& v) const {
  return v.sidesOrdered ? FormatGeneral(v.input.d) : std::string(cbe_dd.numberText());
}

std::string ChongqingSocketForm::secondSizeText(const Values& v) const {
  return v.sidesOrdered ? FormatGeneral(v.input.c) : std::string(cbe_tyzd.numberText());
}

// ---- sheets ----

std::string ChongqingSocketForm::processWord() const { return ChongqingProcessWord(values().input); }

PileLines ChongqingSocketForm::sheetLines(int pileNumber) const {
  const Values& v = values();
  const ChongqingPileSheet s{v.input,
                             v.result,
                             v.depthIsMultiple,
                             v.square,
                             std::string(cbe_dd.numberText()),
                             std::string(cbe_tyzd.numberText()),
                             std::string(cbe_hr.numberText()),
                             cbb_hnt.text(),
                             cbb_czgy.text()};
  return ChongqingPileLines(s, codeTexts_, pileNumber, precisionItem(), config().blockRule,
                            sheetAdditions("ZH" + std::to_string(pileNumber)));
}

}  // namespace vk
