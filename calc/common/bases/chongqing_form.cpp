#include "calc/common/bases/chongqing_form.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk {

ChongqingSocketForm::ChongqingSocketForm(CalculatorConfig config, const ChongqingCodeTexts& codeTexts,
                                         std::string clauseLabel)
    : CalculatorForm(std::move(config)), SectionGroupMembers(*this, sectionConfig(*this)), codeTexts_(codeTexts) {
  section.setDepthField(cbe_hr);
  for (const PilingProcess& p : socket.processes()) processItems_.push_back(p.item);
  lb_guifan.setText(CodeLabel(this->config().code));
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

SectionGroupConfig ChongqingSocketForm::sectionConfig(ChongqingSocketForm& f) {
  SectionGroupConfig c;
  c.captionGap = 6;
  c.secondItems = HundredSteps(1000, 2000);
  c.reset = [&f] {
    f.sectionChanged();
    f.resetResults({&f.edt_kesair, &f.edt_ra, &f.edt_rc});
  };
  c.typeChanged = [&f](int item) { f.sectionTypeChanged(item); };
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

void ChongqingSocketForm::fillProcessList(std::initializer_list<const char*> items, int chosen) {
  cbb_czgy.setItemIndex(-1);
  processItems_.assign(items);
  cbb_czgy.setItems(std::vector<std::string>(items.begin(), items.end()));
  cbb_czgy.setItemIndex(chosen);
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
  const Calculated<Values>& r = calculateLast();
  show(r);
  if (appendPile([&] { return sheetLines(r.values, pileCounter + 1); })) popbox_jingdu.hide();
  finishClick();
}

// The steps fill the values in place; a refused calculation's values are
// never read (showing it ends at the refusal).
Calculated<ChongqingSocketForm::Values> ChongqingSocketForm::calculate() const {
  return Calculate<Values>([this](Findings& f, Values& v) {
    readSection(f, v);
    readSocketDepth(f, v);
    checkSectionRatio(f, v);
    readChoices(v);
    checkStrength(f, v);
    if (!addSoilSideResistance(v)) return;
    v.result = CqPileCapacity(v.input);
    addLoadLimits(v);
  });
}

const Calculated<ChongqingSocketForm::Values>& ChongqingSocketForm::calculateLast() {
  return last_.remake([this] { return calculate(); });
}

// The section and its sizes with their checks. A rectangle's long side comes
// first; the check writes both sides back (equal sides too), and the sheets
// print them as the fields then show them.
void ChongqingSocketForm::readSection(Findings& f, Values& v) const {
  CqPileInput& in = v.input;
  in.section = sectionType();
  const bool ordered = in.section == SectionType::Rectangular && !(cbe_tyzd.number() < cbe_dd.number());
  const Section s = CheckSection(f, in.section, cbe_dd, cbe_tyzd);
  in.d = s.d;
  in.c = s.c;
  // The texts the fields show once the calculation is shown (as SizeTexts
  // gives them); a circle's second size is never printed.
  if (ordered) {
    v.sizeText = FormatGeneral(in.d);
    v.secondSizeText = FormatGeneral(in.c);
  } else {
    v.sizeText = cbe_dd.numberText();
    if (in.section != SectionType::Circular) v.secondSizeText = cbe_tyzd.numberText();
  }
}

// The depth in mm, typed or as a multiple of d (of b for a rectangle).
void ChongqingSocketForm::readSocketDepth(Findings& f, Values& v) const {
  CqPileInput& in = v.input;
  const bool rectangle = in.section == SectionType::Rectangular;
  const SocketDepth depth = checkSocketDepth(f, cbe_hr, rectangle ? in.c : in.d, rectangle ? 'b' : 'd');
  in.hr = depth.hr;
  v.depthIsMultiple = depth.multiple;
  v.depthText = cbe_hr.numberText();
}

// c/d of an ellipse and b/a of a rectangle within the code's limits.
void ChongqingSocketForm::checkSectionRatio(Findings& f, Values& v) const {
  const CqPileInput& in = v.input;
  if (in.section == SectionType::Elliptical) {
    if (!EllipseRatioInRange(in.c / in.d)) f.refuse(cbe_tyzd, "超出范围，限制条件0.2≤c/d≤2.0");
    f.clearStatus();
  } else if (in.section == SectionType::Rectangular) {
    if (!RectangleRatioInRange(in.c / in.d)) f.refuse(cbe_tyzd, "超出范围，限制条件0.5≤b/a≤1.0");
    f.clearStatus();
    v.square = in.d == in.c;
  }
}

// The strengths, the basis and the choices of the lists and boxes, with the
// items the sheets name them by.
void ChongqingSocketForm::readChoices(Values& v) const {
  CqPileInput& in = v.input;
  in.frk = edt_frk.number();
  in.fuk = edt_fuk.number();
  in.basis = basis();
  in.slopeConditionMet = slopeConditionMet();
  in.processIndex = cbb_czgy.itemIndex();
  in.gradeIndex = cbb_hnt.itemIndex();
  const auto process = static_cast<std::size_t>(in.processIndex);
  v.processText = in.processIndex >= 0 && process < processItems_.size() ? processItems_[process] : "";
  const auto grade = static_cast<std::size_t>(in.gradeIndex);
  v.gradeText = in.gradeIndex >= 0 && grade < kConcreteGrades.size() ? kConcreteGrades[grade] : "";
  v.precision = precisionItem();
}

// The strength of the chosen basis: positive, and frk named by its hardness class.
void ChongqingSocketForm::checkStrength(Findings& f, Values& v) const {
  const CqPileInput& in = v.input;
  if (in.basis == StrengthBasis::RockStrength) {
    if (Positive(in.frk)) {
      f.info(RockHardnessClass(in.frk));
      v.messageColour = colors::Black;
    }
    if (!Positive(in.frk)) f.refuse(edt_frk, "岩石单轴抗压强度值有错");
  } else if (!Positive(in.fuk)) {
    f.refuse(edt_fuk, "桩端地基极限承载力值有错");
  }
}

void ChongqingSocketForm::show(const Calculated<Values>& r) {
  CalculatorForm::show(r.findings);
  const Values& v = r.values;
  showSoilSideResistance(v);
  lb_kesair.setText(ShowsZetaR(v.input.section, v.input.basis) ? kZetaRCaption : kFactorCaption);
  edt_kesair.setText(FactorText(v));
  afterShaftStrength(v);
  edt_ra.setText(byPrecision(v.result.ra));
  edt_rc.setText(byPrecision(v.result.rc));
}

std::string ChongqingSocketForm::FactorText(const Values& v) { return FormatFixed(v.result.factor, 7, 4); }

// ---- sheets ----

std::string ChongqingSocketForm::processWord() const { return ChongqingProcessWord(values().input); }

PileLines ChongqingSocketForm::sheetLines(const Values& v, int pileNumber) const {
  return ChongqingPileLines(v, codeTexts_, pileNumber, config().blockRule, sheetAdditions(v));
}

}  // namespace vk
