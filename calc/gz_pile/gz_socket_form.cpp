#include "calc/gz_pile/gz_socket_form.h"

#include <cmath>

#include "calc/common/checks.h"
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"

namespace vk {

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
  c.codeTag = "DBJ52T088-2018";
  c.disableComputeAfterCalculation = false;
  c.tableHeader = std::move(tableHeader);
  c.tableFooter = std::move(tableFooter);
  return c;
}

GzSocketForm::GzSocketForm(CalculatorConfig config) : CalculatorForm(std::move(config)) {
  showAsResults({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra, &edt_rc});

  cbe_hr.onChange = [this] { cbe_hrChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  cbe_yswzcd.onChange = [this] { cbe_yswzcdChange(); };
  cbb_hnt.onChange = [this] { cbb_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
}

// ---- input change handlers ----

SectionGroupConfig GzSocketForm::sectionConfig() {
  SectionGroupConfig c;
  c.depth = &socket.cbe_hr;
  c.reset = [this] { resetOutputs({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra, &edt_rc}); };
  c.typeChanged = [this](int item) { sectionTypeChanged(item); };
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

double GzSocketForm::checkedDepth(GzSocketPile& p) {
  const bool rectangle = p.section.type == SectionType::Rectangular;
  const SocketDepth depth = checkSocketDepth(cbe_hr, rectangle ? p.section.c : p.section.d, rectangle ? 'b' : 'd');
  p.multiple = depth.multiple;
  return depth.hr;
}

void GzSocketForm::cbt_computeClick() {
  GzSocketPile p;
  Section& s = p.section;
  const std::optional<Section> chosen = section.read();
  if (!chosen) return;
  s = *chosen;
  p.frk = edt_frk.number();
  p.hr = checkedDepth(p);

  p.geometry = SocketGeometryGZ(s, p.hr, s.type == SectionType::Circular ? 0 : equivalentMethod());
  afterGeometry(p);
  p.hardness = RockHardnessClass(p.frk);

  // The integrity: a grade word, or an index that falls in a grade's band.
  const IntegrityReading reading = readIntegrity(cbe_yswzcd, p.hardness + ",");
  p.integrity = IntegrityOf(reading);
  p.integrityByIndex = reading.byIndex;
  p.kv = reading.kv;
  status.info(p.hardness + ",岩体" + IntegrityWord(reading.grade));
  cbe_yswzcd.setFontColor(colors::Black);

  if (IsFractured(p.integrity)) {
    switch (FracturedDepthGZ(s.type, p.geometry, p.hr)) {
      case GzFracturedDepth::ShallowerThan1m: fail(cbe_hr, "较破碎岩体上嵌入深度小于1m");
      case GzFracturedDepth::ShallowerThanDiameter: fail(cbe_hr, "较破碎岩体上嵌入深度小于1倍桩径");
      case GzFracturedDepth::ShallowerThanEquivalent:
        status.warning("提示：较破碎岩体上嵌入深度小于1倍折算直径");
        break;
      case GzFracturedDepth::Enough: cbe_hr.setFontColor(colors::Black); break;
    }
  }

  if (!Positive(p.frk)) fail(edt_frk, kStrengthMessage);
  p.processIndex = cbb_czgy.itemIndex();
  p.gradeIndex = cbb_hnt.itemIndex();
  p.result = SocketResistanceGZ(p.geometry, p.frk, p.integrity, p.kv, p.processIndex, p.gradeIndex);
  if (!std::isfinite(p.result.qrk)) fail(edt_frk, kStrengthMessage);

  beforeResultFields();
  edt_ddeq.setText(deqText_(p.geometry.deq, 0, [](double v) { return FormatFixed(v, 7, 0); }));
  edt_sjbeq.setText(ratioText_(p.geometry.r, 0, [](double v) { return FormatFixed(v, 7, 2); }));
  edt_kesair.setText(FormatFixed(p.result.zetaR, 7, 4));
  edt_ra.setText(byPrecision(p.result.ra));
  edt_rc.setText(byPrecision(p.result.rc));

  p.dText = cbe_dd.text();
  p.cText = cbe_tyzd.text();
  p.hrText = cbe_hr.text();
  p.integrityText = cbe_yswzcd.text();
  p.precision = precisionItem();
  p.number = pileCounter + 1;
  pile_ = p;
  if (optimisationMode != 0) return;
  appendPile(sheetLines(pile_));
  if (hidePrecisionAfterSheets) popbox_jingdu.hide();
}

}  // namespace vk
