#include "calc/tb10093/tqjc1.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/sheet.h"

namespace vk::tb10093 {

namespace {

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_TQJC1";
  c.code = TZKW_FRM_TQJC1::kCode;
  c.sheetFontSize = 14;
  c.tableHeader = RailwayTableHeader();
  c.tableFooter = RailwayTableFooter();
  return c;
}


constexpr const char* kStrengthMessage = "岩石单轴抗压强度值有错";
constexpr const char* kDepthMessage = "嵌岩深度数据有错";

// The caption of the formula an installation's capacity follows.
const char* FormulaCaption(Installation method) {
  return method == Installation::Driven ? "容许承载力计算公式：6.2.2-3" : "容许承载力计算公式：6.2.2-4";
}

}  // namespace


TZKW_FRM_TQJC1::TZKW_FRM_TQJC1() : CalculatorForm(Config()), SectionGroupMembers(*this, sectionConfig(*this)) {
  section.setDepthField(cbe_hr);
  showAsResults({&edt_ra, &edt_Pr, &edt_percent});
  cbe_hr.onChange = [this] { cbe_hrChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  cbb_ysjqdqk.onChange = [this] { cbb_ysjqdqkChange(); };
}

SectionGroupConfig TZKW_FRM_TQJC1::sectionConfig(TZKW_FRM_TQJC1& f) {
  SectionGroupConfig c;
  c.reset = [&f] { f.resetResults(); };
  c.typeChanged = [&f](int) { f.resetResults(); };
  return c;
}

void TZKW_FRM_TQJC1::resetResults() { resetOutputs({&edt_Pr, &edt_ra, &edt_percent}); }

void TZKW_FRM_TQJC1::cbb_ysjqdqkChange() { resetResults(); }

// The calculation alone reads the socket depth text.
void TZKW_FRM_TQJC1::cbe_hrChange() { resetResults(); }

void TZKW_FRM_TQJC1::edt_frkChange() {
  resetResults();
  checkInput(edt_frk, NotNegative, kStrengthMessage);
}

void TZKW_FRM_TQJC1::cbb_czgyChange() {
  if (installation() == Installation::Driven) {
    lb_ysjqdqk.setText("岩石状况");
    cbb_ysjqdqk.setBounds({130, 68, 230, 32});  // the driven conditions are long
    cbb_ysjqdqk.setItems(Items(ConditionItems(Installation::Driven)));
    cbb_ysjqdqk.setItemIndex(0);
    cbe_hr.setEnabled(false);
    lb_hr.setEnabled(false);
    lb_guifan2.setText("容许承载力计算公式：6.2.2-3");
  } else {
    lb_ysjqdqk.setText("岩石层破碎程度和清底情况");
    cbb_ysjqdqk.setItems(Items(ConditionItems(Installation::Bored)));
    cbb_ysjqdqk.setBounds({272, 68, 88, 32});
    cbb_ysjqdqk.setItemIndex(1);
    cbe_hr.setEnabled(true);
    lb_hr.setEnabled(true);
    lb_guifan2.setText("容许承载力计算公式：6.2.2-4");
  }
  resetResults();
}

Calculated<TZKW_FRM_TQJC1::Values> TZKW_FRM_TQJC1::calculate() const {
  // The values are kept as far as they came: a refusal after the formula was
  // chosen still shows its caption.
  return Calculate<Values>([this](Findings& f, Values& v) {
    v.precision = precisionItem();

    // 1. R, as an input reads its number (its check follows).
    v.r = edt_frk.number();

    // 2. The section.
    const std::optional<Section> chosen = section.read(f);
    if (!chosen) return;
    v.sectionChosen = true;
    const Section& s = *chosen;
    v.type = ShownType(s);
    v.area = SectionArea(s);
    v.perimeter = SectionPerimeter(s);
    // The sizes as read, a rectangle's long side first.
    SizeTexts(s, cbe_dd, cbe_tyzd, v.ddText, v.tyzdText);

    // 3. The socket depth, read for every installation.
    const bool rectangle = s.type == SectionType::Rectangular;
    const SocketDepth depth = checkSocketDepth(f, cbe_hr, rectangle ? s.c : s.d, rectangle ? 'b' : 'd');
    v.depthMultiple = depth.multiple;
    v.h = depth.hr;

    // 4. The rock: a negative strength is no rock at all.
    if (!NotNegative(v.r)) f.refuse(edt_frk, kStrengthMessage);
    v.rockClass = RockHardnessClass(v.r);

    // 5. Coefficients by installation and rock condition.
    v.method = installation();
    v.condition = cbb_ysjqdqk.itemIndex();
    v.formulaChosen = true;
    if (v.method == Installation::Driven) v.h = 0;
    v.k = RailwayCoefficientsFor(v.method, v.condition, v.h);

    // 6. The capacity; a product too large for a number is refused by the input that made it.
    v.capacity = RailwayCapacityOf(v.r, v.k, v.area, v.perimeter, v.h);
    if (!std::isfinite(v.capacity.pp)) f.refuse(edt_frk, kStrengthMessage);
    if (!std::isfinite(v.capacity.ps)) {
      // The depth made it too large when R·C2·U alone is still a number.
      if (std::isfinite(v.r * v.k.c2 * v.perimeter)) f.refuse(cbe_hr, kDepthMessage);
      f.refuse(edt_frk, kStrengthMessage);
    }
    if (!std::isfinite(v.capacity.p)) f.refuse(edt_frk, kStrengthMessage);

    // 7. The rock class.
    f.info(v.rockClass);

    v.hrText = cbe_hr.numberText();
    // The choosers list the program's own words (the condition chooser those
    // of the installation chosen), so the values keep views of the words.
    v.methodItem = ItemWord(kInstallationItems, cbb_czgy.itemIndex());
    v.conditionItem = ItemWord(ConditionItems(v.method), v.condition);
  });
}

double TZKW_FRM_TQJC1::fieldShare(const Values& v) {
  return v.precision >= kTens ? std::trunc(v.capacity.share) : v.capacity.share;
}

std::string TZKW_FRM_TQJC1::shareText(const Values& v) {
  const std::string text = RailwaySharePrecisionText(fieldShare(v), v.precision);
  return text == "-" ? text : text + "%";
}

double TZKW_FRM_TQJC1::shownShare(const Values& v) {
  const double share = fieldShare(v);
  if (!std::isfinite(share)) return std::nan("");
  return ShownFixed(share, 7, sheet::ShareDecimals(v.precision));
}

void TZKW_FRM_TQJC1::show(const Calculated<Values>& r) {
  const Values& v = r.values;
  // The caption is written as the formula is chosen, before the capacity's
  // checks; nothing the findings show depends on it.
  if (v.formulaChosen) lb_guifan2.setText(FormulaCaption(v.method));
  CalculatorForm::show(r.findings);
  if (!v.sectionChosen) return;

  // 8. The result fields.
  edt_Pr.setText(RailwayForceText(v.capacity.pp, v.precision));
  edt_ra.setText(RailwayForceText(v.capacity.p, v.precision));
  edt_percent.setText(shareText(v));
}

void TZKW_FRM_TQJC1::cbt_computeClick() {
  last_.remake([this] { return calculate(); });
  show(*last_);
  if (!last_->values.sectionChosen) return;

  // 9. The sheets.
  if (appendPile([this] { return RailwaySheetLines(values(), pileCounter + 1); })) popbox_jingdu.hide();
}

}  // namespace vk::tb10093
