#include "calc/gz_pile/gz_socket_form.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::gz_pile {

namespace {

constexpr const char* kStrengthMessage = "岩石单轴抗压强度值有错";

GzIntegrity IntegrityOf(const IntegrityReading& r) {
  switch (r.grade) {
    case IntegrityGrade::Intact: return GzIntegrity::Intact;
    case IntegrityGrade::FairlyIntact: return GzIntegrity::FairlyIntact;
    default: return r.byIndex ? GzIntegrity::FracturedByIndex : GzIntegrity::Fractured;
  }
}

}  // namespace

CalculatorConfig GzSocketForm::Config(std::string className, std::vector<std::string> tableHeader,
                                      std::vector<std::string> tableFooter) {
  CalculatorConfig c;
  c.className = std::move(className);
  c.code = kCode;
  c.disableComputeAfterCalculation = false;
  c.tableHeader = std::move(tableHeader);
  c.tableFooter = std::move(tableFooter);
  return c;
}

GzSocketForm::GzSocketForm(CalculatorConfig config)
    : CalculatorForm(std::move(config)), SectionGroupMembers(*this, sectionConfig(*this)) {
  section.setDepthField(cbe_hr);
  showAsResults({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra, &edt_rc});

  cbe_hr.onChange = [this] { cbe_hrChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  cbe_yswzcd.onChange = [this] { cbe_yswzcdChange(); };
  cbb_hnt.onChange = [this] { cbb_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
}

// ---- input change handlers ----

SectionGroupConfig GzSocketForm::sectionConfig(GzSocketForm& f) {
  SectionGroupConfig c;
  c.reset = [&f] { f.resetOutputs({&f.edt_ddeq, &f.edt_sjbeq, &f.edt_kesair, &f.edt_ra, &f.edt_rc}); };
  c.typeChanged = [&f](int item) { f.sectionTypeChanged(item); };
  return c;
}

void GzSocketForm::sectionTypeChanged(int) { resetOutputs({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra, &edt_rc}); }

void GzSocketForm::cbe_hrChange() { resetOutputs({&edt_sjbeq, &edt_kesair, &edt_ra}); }

void GzSocketForm::edt_frkChange() {
  resetOutputs({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, kStrengthMessage);
}

void GzSocketForm::cbe_yswzcdChange() { resetOutputs({&edt_kesair, &edt_ra}); }

void GzSocketForm::cbb_hntChange() { resetOutputs({&edt_rc}); }

void GzSocketForm::cbb_czgyChange() { processChanged(); }

void GzSocketForm::processChanged() { resetOutputs({&edt_kesair, &edt_ra, &edt_rc}); }

// ---- the calculation ----

double GzSocketForm::checkedDepth(Findings& f, GzSocketPile& p) const {
  const bool rectangle = p.section.type == SectionType::Rectangular;
  const SocketDepth depth =
      checkSocketDepth(f, cbe_hr, rectangle ? p.section.c : p.section.d, rectangle ? 'b' : 'd');
  p.multiple = depth.multiple;
  return depth.hr;
}

Calculated<GzSocketForm::Values> GzSocketForm::calculate() const {
  int beyondCodeFlag = -1;
  Calculated<Values> r = Calculate<Values>([this, &beyondCodeFlag](Findings& f) {
    Values p;
    if (!chosenSection(f, p)) return p;
    socketGeometry(f, p);
    p.beyondCodeFlag = beyondCodeFlag = beyondCode(p) ? 1 : 0;
    rockIntegrity(f, p);
    checkFracturedDepth(f, p);
    socketResistance(f, p);
    keepTexts(p);
    return p;
  });
  // A calculation refused after its geometry still tells what the geometry rested on.
  r.values.beyondCodeFlag = beyondCodeFlag;
  return r;
}

// The section with its sizes; none chosen: nothing is calculated.
bool GzSocketForm::chosenSection(Findings& f, Values& p) const {
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) return false;
  p.sectionChosen = true;
  p.section = *chosen;
  SizeTexts(p.section, cbe_dd, cbe_tyzd, p.dText, p.cText);
  return true;
}

// The socket depth and the equivalent diameter, depth ratio, area and
// perimeter by the method asked for (a circle has its own diameter).
void GzSocketForm::socketGeometry(Findings& f, Values& p) const {
  const Section& s = p.section;
  p.frk = edt_frk.number();
  p.hr = checkedDepth(f, p);
  p.method = equivalentMethod();
  p.geometry = SocketGeometryGZ(s, p.hr, s.type == SectionType::Circular ? 0 : p.method);
}

// The hardness, and the integrity: a grade word, or an index that falls in a grade's band.
void GzSocketForm::rockIntegrity(Findings& f, Values& p) const {
  p.hardness = RockHardnessClass(p.frk);
  const IntegrityReading reading = readIntegrity(f, cbe_yswzcd, p.hardness + ",");
  p.integrity = IntegrityOf(reading);
  p.integrityByIndex = reading.byIndex;
  p.kv = reading.kv;
  p.integrityText = IntegrityText(reading, cbe_yswzcd.text());
  f.info({p.hardness, ",岩体", IntegrityWord(reading.grade)});
  f.colour(cbe_yswzcd, colors::Black);
}

// Fractured rock carries a socket of at least 1 m and one diameter.
void GzSocketForm::checkFracturedDepth(Findings& f, const Values& p) const {
  if (!IsFractured(p.integrity)) return;
  switch (FracturedDepthGZ(p.section.type, p.geometry, p.hr)) {
    case GzFracturedDepth::ShallowerThan1m: f.refuse(cbe_hr, "较破碎岩体上嵌入深度小于1m");
    case GzFracturedDepth::ShallowerThanDiameter: f.refuse(cbe_hr, "较破碎岩体上嵌入深度小于1倍桩径");
    case GzFracturedDepth::ShallowerThanEquivalent:
      f.warning("提示：较破碎岩体上嵌入深度小于1倍折算直径");
      break;
    case GzFracturedDepth::Enough: f.colour(cbe_hr, colors::Black); break;
  }
}

// ζr, Qrk, Ra and Rc by the process and the concrete grade.
void GzSocketForm::socketResistance(Findings& f, Values& p) const {
  if (!Positive(p.frk)) f.refuse(edt_frk, kStrengthMessage);
  p.processIndex = cbb_czgy.itemIndex();
  p.gradeIndex = cbb_hnt.itemIndex();
  p.result = SocketResistanceGZ(p.geometry, p.frk, p.integrity, p.kv, p.processIndex, p.gradeIndex);
  if (!std::isfinite(p.result.qrk)) f.refuse(edt_frk, kStrengthMessage);
}

// What the sheets and the result rows print besides the values: the texts
// as the calculation read them, the precision and the pile's number.
void GzSocketForm::keepTexts(Values& p) const {
  p.hrText.assign(cbe_hr.numberText());
  p.precision = precisionItem();
  p.number = pileCounter + 1;
}

void GzSocketForm::show(const Calculated<Values>& r) {
  const Values& p = r.values;
  showBeforeChecks(p);
  CalculatorForm::show(r.findings);
  if (!p.sectionChosen) return;
  beforeResultFields(p);
  edt_ddeq.setText(DeqText(p));
  edt_sjbeq.setText(RatioText(p));
  edt_kesair.setText(ZetaText(p));
  edt_ra.setText(byPrecision(p.result.ra));
  edt_rc.setText(byPrecision(p.result.rc));
}

void GzSocketForm::cbt_computeClick() {
  last_.remake([this] { return calculate(); });
  show(*last_);
  if (!last_->values.sectionChosen) return;
  if (appendPile([this] { return sheetLines(last_->values); }) && hidePrecisionAfterSheets) popbox_jingdu.hide();
}

}  // namespace vk::gz_pile
