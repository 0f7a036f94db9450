#include "calc/gb50007/gbjc1.h"

#include <cmath>
#include <optional>

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::gb50007 {

namespace {

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBJC1";
  c.code = TZKW_FRM_GBJC1::kCode;
  c.sheetFontSize = 14;
  c.tableHeader = FoundationTableHeader();
  c.tableFooter = FoundationTableFooter();
  return c;
}

constexpr const char* kQpaMessage = "桩端岩石承载力特征值有错";
constexpr const char* kStrengthMessage = "岩石单轴抗压强度值有错";
constexpr const char* kFactorMessage = "折减系数有错";
constexpr const char* kSoftRockHint = "提示：不适用于软质岩";
constexpr const char* kFactorHint = "提示：请注意折减系数的合理性";
constexpr const char* kFracturedHint = "提示：不适用于较破碎岩体";

// The guidance of the three grade words of the integrity list.
constexpr const char* kGradeGuidance[] = {"完整岩体，折减系数可取0.5", "较完整岩体，折减系数可取0.2～0.5",
                                          "较破碎岩体，折减系数可取0.1～0.2"};

// ψr of a four-grade integrity reading: 0.5 for intact rock, 0.2 for fairly
// intact and 0.1 for fractured rock by word; by index straight lines from
// 0.2 at 0.55 to 0.5 at 0.75 and from 0.1 at 0.35 to 0.2 at 0.55.
double ReductionFactor(const IntegrityReading& r) {
  switch (r.grade) {
    case IntegrityGrade::Intact:
      return 0.5;
    case IntegrityGrade::FairlyIntact:
      return r.byIndex ? LinearInterp(0.55, 0.2, 0.75, 0.5, r.kv) : 0.2;
    default:
      return r.byIndex ? LinearInterp(0.35, 0.1, 0.55, 0.2, r.kv) : 0.1;
  }
}

}  // namespace

TZKW_FRM_GBJC1::TZKW_FRM_GBJC1() : CalculatorForm(Config()) {
  showAsResults({&edt_Psair, &edt_qpaSC, &edt_ra});
  edt_qpaSR.setEnabled(false);
  cbe_rengongxishu.setEnabled(false);

  rdb_qpa.onChange = [this] { rdb_qpaChange(); };
  rdb_frk.onChange = [this] { rdb_frkChange(); };
  edt_qpaSR.onChange = [this] { edt_qpaSRChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  rdb_zhidongzhishu.onChange = [this] { rdb_zhidongzhishuChange(); };
  rdb_rengongxishu.onChange = [this] { rdb_rengongxishuChange(); };
  cbe_zhishu.onChange = [this] { cbe_zhishuChange(); };
  cbe_rengongxishu.onChange = [this] { cbe_rengongxishuChange(); };
}

SectionGroupConfig TZKW_FRM_GBJC1::sectionConfig() {
  SectionGroupConfig c;
  c.typeName = "cbe_jmlx";
  c.captionGap = 1;
  c.secondItems = {"0", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"};
  // A circle keeps the list the second field last had.
  c.refillCircleList = false;
  c.reset = [this] { resetResults(); };
  c.typeChanged = [this](int) { resetResults(); };
  return c;
}

void TZKW_FRM_GBJC1::resetResults() { resetOutputs({&edt_Psair, &edt_qpaSC, &edt_ra}); }

void TZKW_FRM_GBJC1::edt_qpaSRChange() {
  resetResults();
  checkInput(edt_qpaSR, NotNegative, kQpaMessage);
}

void TZKW_FRM_GBJC1::edt_frkChange() {
  resetResults();
  double frk = 0;
  if (!TryStrToFloat(edt_frk.text(), frk) || frk < 0) {
    status.error(kStrengthMessage);
    edt_frk.setFontColor(colors::Red);
  } else if (frk <= 30) {
    status.warning(kSoftRockHint);
    edt_frk.setFontColor(colors::Magenta);
  } else {
    status.clearText();
    edt_frk.setFontColor(colors::Black);
  }
}

void TZKW_FRM_GBJC1::cbe_rengongxishuChange() {
  resetResults();
  double psi = 0;
  if (!TryStrToFloat(cbe_rengongxishu.text(), psi) || psi < 0 || psi > 1) {
    status.error(kFactorMessage);
    cbe_rengongxishu.setFontColor(colors::Red);
  } else if (psi <= 0.5) {
    status.clearText();
    cbe_rengongxishu.setFontColor(colors::Black);
  } else {
    status.warning(kFactorHint);
    cbe_rengongxishu.setFontColor(colors::Magenta);
  }
}

// Guidance only: the calculation alone reads the integrity.
void TZKW_FRM_GBJC1::cbe_zhishuChange() {
  resetResults();
  const auto& items = cbe_zhishu.items();
  for (int i = 0; i < 3 && i < static_cast<int>(items.size()); ++i)
    if (TrimBlanks(cbe_zhishu.text()) == items[static_cast<size_t>(i)]) status.info(kGradeGuidance[i]);
}

void TZKW_FRM_GBJC1::showFactorMode() {
  const bool automatic = rdb_zhidongzhishu.checked();
  cbe_zhishu.setEnabled(automatic);
  cbe_rengongxishu.setEnabled(!automatic);
}

void TZKW_FRM_GBJC1::showStrengthMode() {
  const bool frk = rdb_frk.checked();
  edt_qpaSR.setEnabled(!frk);
  for (Control* c : std::initializer_list<Control*>{&edt_frk, &lb_zhejianxishu, &rdb_zhidongzhishu, &rdb_rengongxishu})
    c->setEnabled(frk);
  if (frk) {
    showFactorMode();
  } else {
    cbe_zhishu.setEnabled(false);
    cbe_rengongxishu.setEnabled(false);
  }
}

void TZKW_FRM_GBJC1::rdb_qpaChange() {
  resetResults();
  if (rdb_qpa.checked()) showStrengthMode();
}

void TZKW_FRM_GBJC1::rdb_frkChange() {
  resetResults();
  if (rdb_frk.checked()) showStrengthMode();
}

void TZKW_FRM_GBJC1::rdb_zhidongzhishuChange() {
  resetResults();
  cbe_zhishu.setEnabled(rdb_zhidongzhishu.checked());
  cbe_rengongxishu.setEnabled(!rdb_zhidongzhishu.checked());
}

void TZKW_FRM_GBJC1::rdb_rengongxishuChange() {
  resetResults();
  cbe_rengongxishu.setEnabled(rdb_rengongxishu.checked());
  cbe_zhishu.setEnabled(!rdb_rengongxishu.checked());
}

Calculated<TZKW_FRM_GBJC1::Values> TZKW_FRM_GBJC1::calculate() const {
  // A refused calculation keeps no values: its result fields stay empty.
  return Calculate<Values>([this](Findings& f) {
    Values v;
    v.precision = precisionItem();
    if (!readPileSection(v, f)) return v;
    std::optional<IntegrityReading> integrity;
    v.qpaMode = rdb_qpa.checked();
    if (v.qpaMode) {
      typedTipStrength(v, f);
    } else {
      RockHints hints;
      rockStrength(v, hints, f);
      integrity = reductionFactor(v, hints, f);
      tipStrength(v, f);
      hintMessage(v, hints, f);
    }
    keepTypedTexts(v, integrity);
    return v;
  });
}

namespace {

// The capacity of a tip resistance qpa; one too large for a number is
// refused by the strength that made it.
double Capacity(const TZKW_FRM_GBJC1::Values& v, double qpa, const Edit& source, const char* message, Findings& f) {
  const double ra = qpa * v.area / 1000000;
  if (!std::isfinite(ra)) f.refuse(source, message);
  return ra;
}

}  // namespace

// The section with its area and perimeter; no section chosen: no calculation.
bool TZKW_FRM_GBJC1::readPileSection(Values& v, Findings& f) const {
  const std::optional<Section> chosen = section.read(f);
  if (!chosen) return false;
  v.sectionChosen = true;
  const Section& s = *chosen;
  v.section = s.type;
  v.square = ShownType(s) == SectionType::Square;
  v.area = SectionArea(s);
  v.perimeter = SectionPerimeter(s);
  // The sizes as read, a rectangle's long side first.
  SizeTexts(s, cbe_dd, cbe_tyzd, v.ddText, v.tyzdText);
  return true;
}

// qpa typed, and the capacity it gives.
void TZKW_FRM_GBJC1::typedTipStrength(Values& v, Findings& f) const {
  v.qpa = edt_qpaSR.number();
  if (!Positive(v.qpa)) f.refuse(edt_qpaSR, kQpaMessage);
  v.ra = Capacity(v, v.qpa, edt_qpaSR, kQpaMessage, f);
  f.enable(edt_Psair, false);
}

// The rock strength and its hardness class.
void TZKW_FRM_GBJC1::rockStrength(Values& v, RockHints& hints, Findings& f) const {
  v.frk = edt_frk.number();
  if (!NotNegative(v.frk)) f.refuse(edt_frk, kStrengthMessage);
  if (v.frk <= 30) {
    f.warning(kSoftRockHint);
    f.colour(edt_frk, colors::Magenta);
    hints.softRock = true;
  } else {
    f.passed(edt_frk);
  }
  v.hardness = RockHardnessClass(v.frk);
}

// ψr, from the rock's integrity or typed.
std::optional<IntegrityReading> TZKW_FRM_GBJC1::reductionFactor(Values& v, RockHints& hints, Findings& f) const {
  v.automaticFactor = rdb_zhidongzhishu.checked();
  if (v.automaticFactor) {
    IntegrityReading r = readIntegrity(f, cbe_zhishu, v.hardness + ",");
    v.psi = ReductionFactor(r);
    v.gradeWord = IntegrityWord(r.grade);
    if (r.grade == IntegrityGrade::Fractured) {
      f.colour(cbe_zhishu, colors::Magenta);
      f.warning(kFracturedHint);
      hints.fracturedRock = true;
    } else {
      f.colour(cbe_zhishu, colors::Black);
      f.info({v.hardness, ",岩体", v.gradeWord});
    }
    return r;
  }
  v.psi = cbe_rengongxishu.number();
  if (!NotNegative(v.psi) || v.psi > 1) {
    // Refused on the input page alone: an optimisation run never types ψr.
    f.colour(cbe_rengongxishu, colors::Red);
    f.status(kFactorMessage, colors::Red);
    Abort();
  }
  if (v.psi <= 0.5) {
    f.passed(cbe_rengongxishu);
    f.info(v.hardness);
  } else {
    f.warning(kFactorHint);
    f.colour(cbe_rengongxishu, colors::Magenta);
    hints.factor = true;
  }
  return std::nullopt;
}

// qpa from ψr and frk, and the capacity before anything is shown.
void TZKW_FRM_GBJC1::tipStrength(Values& v, Findings& f) const {
  v.qpa = (1000 * v.psi) * v.frk;
  if (!std::isfinite(v.qpa)) f.refuse(edt_frk, kStrengthMessage);
  v.ra = Capacity(v, v.qpa, edt_frk, kStrengthMessage, f);
}

// The message the hints leave on the status label.
void TZKW_FRM_GBJC1::hintMessage(Values& v, const RockHints& hints, Findings& f) const {
  f.enable(edt_Psair, true);
  if (hints.factor) {
    f.warning(kFactorHint);
  } else if (hints.softRock && hints.fracturedRock) {
    f.warning("提示 ： 不适用于软质岩、较破碎岩体");
  } else if (hints.softRock) {
    f.warning("提示 ： 不适用于软质岩");
  } else if (hints.fracturedRock) {
    f.warning("提示 ： 不适用于较破碎岩体");
  }
  v.hinted = hints.factor || hints.softRock || hints.fracturedRock;
}

// The typed texts the sheets and the result row print: qpa where it is typed,
// otherwise frk, the integrity and a typed factor. A run keeps them for every
// combination, so a text that is not printed is not kept.
void TZKW_FRM_GBJC1::keepTypedTexts(Values& v, const std::optional<IntegrityReading>& integrity) const {
  if (v.qpaMode) {
    v.qpaText = edt_qpaSR.text();
    return;
  }
  v.frkText = edt_frk.text();
  // A grade word is printed as read, without the blanks typed around it.
  v.zhishuText = integrity ? IntegrityText(*integrity, cbe_zhishu.text()) : cbe_zhishu.text();
  if (!v.automaticFactor) v.factorText = cbe_rengongxishu.text();
}

// ψr with 4 decimals; a typed qpa has none.
std::string TZKW_FRM_GBJC1::psiText(const Values& v) { return v.qpaMode ? "-" : FormatFixed(v.psi, 7, 4); }

void TZKW_FRM_GBJC1::show(const Calculated<Values>& r) {
  // The results go before the checks show.
  for (Edit* e : {&edt_Psair, &edt_qpaSC, &edt_ra}) e->clear();
  CalculatorForm::show(r.findings);
  const Values& v = r.values;
  if (!v.sectionChosen) return;

  // 11, 12. The result fields.
  const Color resultColor = v.hinted ? colors::Magenta : colors::Green;
  for (Edit* e : {&edt_Psair, &edt_qpaSC, &edt_ra}) e->setFontColor(resultColor);
  edt_Psair.setText(psiText(v));
  edt_qpaSC.setText(byPrecision(v.qpa));
  edt_ra.setText(byPrecision(v.ra));
}

void TZKW_FRM_GBJC1::cbt_computeClick() {
  last_.remake([this] { return calculate(); });
  show(*last_);
  if (!last_->values.sectionChosen) return;

  // 13. The sheets.
  if (appendPile([this] { return FoundationSheetLines(values(), pileCounter + 1); })) popbox_jingdu.hide();
}

}  // namespace vk::gb50007
