#include "calc/cq_pile/cq_pile_form.h"

#include "calc/common/checks.h"
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"

namespace vk {

namespace {

constexpr const char* kClause537 = "单桩竖向承载力计算依据: 第 5.3.7 条";
constexpr const char* kClause538 = "单桩竖向承载力计算依据: 第 5.3.8 条";
constexpr const char* kClause539 = "单桩竖向承载力计算依据: 第 5.3.9 条";
constexpr const char* kTipProcess = "干作业成孔且清底干净";
constexpr const char* kHandDug = "人工挖孔";

}  // namespace

CalculatorConfig CqPileForm::SheetConfig(std::string className, int moreWidth, const std::array<std::string, 2>& more) {
  CalculatorConfig c;
  c.className = std::move(className);
  c.codeTag = "DBJ50-200-2014";
  c.disableComputeAfterCalculation = false;
  sheet::TableFrame table;
  table.width = 220 + moreWidth;
  table.headings = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  嵌岩深度  单轴强度  极限强度  成    桩  "
      "深 径 比  综合系数  深 宽 比  截面比值  综合系数  嵌岩阻力  安全系数  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   hr(mm)   frk(MPa)  fuk(MPa)  工    艺  "
      "  hr/d      ζr       hr/b    c/d(b/a)     β      Qrk(kN)      K      Ra(kN)   强度等级    ψc      Rc(kN)  ",
  };
  table.headings[0] += more[0];
  table.headings[1] += more[1];
  table.codeNote = " 注: 采用《建筑桩基础设计与施工验收规范》(DBJ 50-200-2014)公式计算";
  c.useTable(table);
  return c;
}

CqPileForm::CqPileForm(CalculatorConfig config) : CalculatorForm(std::move(config)) {
  for (Edit* e : {&edt_kesair, &edt_ra, &edt_rc}) {
    e->setReadOnly(true);
    e->setFontColor(colors::Green);
  }
  lb_tyzd.setEnabled(false);
  cbe_tyzd.setEnabled(false);
  edt_fuk.setEnabled(false);
  ckb_ystj.setEnabled(false);
  lb_frk_ystj.setEnabled(false);

  cbb_jmlx.onChange = [this] { cbb_jmlxChange(); };
  rdb_frk.onChange = [this] { rdb_frkChange(); };
  rdb_fuk.onChange = [this] { rdb_fukChange(); };
  ckb_ystj.onChange = [this] { ckb_ystjChange(); };
  cbe_dd.onChange = [this] { cbe_ddChange(); };
  cbe_tyzd.onChange = [this] { cbe_tyzdChange(); };
  cbe_hr.onChange = [this] { cbe_hrChange(); };
  cbb_hnt.onChange = [this] { cbb_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  edt_fuk.onChange = [this] { edt_fukChange(); };
}

// ---- input change handlers ----

void CqPileForm::resetResults(std::initializer_list<Edit*> cleared) {
  resetOutputs(cleared);
  for (Edit* e : cleared) {
    if (e == &edt_ra)
      for (Edit* d : raDependents) d->clear();
    if (e == &edt_rc)
      for (Edit* d : rcDependents) d->clear();
  }
}

void CqPileForm::clearRaResults() {
  edt_kesair.clear();
  edt_ra.clear();
  for (Edit* d : raDependents) d->clear();
}

void CqPileForm::cbe_ddChange() {
  sectionChanged();
  resetResults({&edt_kesair, &edt_ra, &edt_rc});
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

void CqPileForm::cbe_tyzdChange() {
  sectionChanged();
  resetResults({&edt_kesair, &edt_ra, &edt_rc});
  checkInput(cbe_tyzd, NotNegative, "椭圆直段长度数据有错");
}

void CqPileForm::cbe_hrChange() { resetResults({&edt_kesair, &edt_ra}); }

void CqPileForm::cbb_hntChange() { resetResults({&edt_rc}); }

void CqPileForm::cbb_czgyChange() { resetResults({&edt_kesair, &edt_ra, &edt_rc}); }

void CqPileForm::edt_frkChange() {
  resetResults({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void CqPileForm::edt_fukChange() {
  resetResults({&edt_kesair, &edt_ra});
  checkInput(edt_fuk, NotNegative, "桩端地基极限承载力值有错");
}

void CqPileForm::ckb_ystjChange() { resetResults({&edt_kesair, &edt_ra}); }

// ---- section type and strength basis ----

// The list is emptied and filled anew, never keeping the old choice; both
// the emptying and the new choice count as changes of the process.
void CqPileForm::refillProcesses() {
  const bool circularRock = sectionType() == SectionType::Circular && basis() == StrengthBasis::RockStrength;
  cbb_czgy.setItemIndex(-1);
  if (circularRock) {
    cbb_czgy.setItems({kProcessesJGJ94[0].item, kProcessesJGJ94[1].item, kProcessesJGJ94[2].item});
    cbb_czgy.setItemIndex(1);
  } else {
    cbb_czgy.setItems({basis() == StrengthBasis::TipBearing ? kTipProcess : kHandDug});
    cbb_czgy.setItemIndex(0);
  }
}

void CqPileForm::applyTipBasis() {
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

void CqPileForm::applyRockBasis(bool refill) {
  const bool circular = sectionType() == SectionType::Circular;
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
  if (rdb_fuk.checked())
    applyTipBasis();
  else if (rdb_frk.checked())
    applyRockBasis(false);
}

void CqPileForm::cbb_jmlxChange() {
  const bool tip = basis() == StrengthBasis::TipBearing;
  switch (cbb_jmlx.itemIndex()) {
    case 0:
      lb_dd.setText("桩  身   直   径      d (mm)");
      lb_tyzd.setText("椭圆直段长度      c (mm)");
      lb_tyzd.setEnabled(false);
      cbe_tyzd.setEnabled(false);
      ckb_ystj.setEnabled(false);
      ckb_ystj.setChecked(false);
      if (tip) {
        edt_frk.setEnabled(false);
        edt_fuk.setEnabled(true);
        lb_tiaowen.setText(kClause538);
      } else {
        edt_frk.setEnabled(true);
        edt_fuk.setEnabled(false);
        lb_kesair.setText(kZetaRCaption);
        lb_tiaowen.setText(kClause537);
      }
      clearRaResults();
      edt_rc.clear();
      for (Edit* d : rcDependents) d->clear();
      refillProcesses();
      lb_frk_ystj.setEnabled(false);
      cbe_tyzd.setItems(HundredSteps(100, 1200));
      cbe_tyzd.setText("0");
      break;
    case 1:
    case 2: {
      const bool ellipse = cbb_jmlx.itemIndex() == 1;
      lb_dd.setText(ellipse ? "桩  身   直   径      d (mm)" : "矩形长边尺寸      a (mm)");
      lb_tyzd.setText(ellipse ? "椭圆直段长度      c (mm)" : "矩形短边尺寸      b (mm)");
      lb_tyzd.setEnabled(true);
      cbe_tyzd.setEnabled(true);
      // The slope box keeps its tick; only its availability follows the basis.
      ckb_ystj.setEnabled(!tip);
      edt_frk.setEnabled(!tip);
      edt_fuk.setEnabled(tip);
      lb_kesair.setText(kFactorCaption);
      lb_tiaowen.setText(tip ? kClause538 : kClause539);
      lb_frk_ystj.setEnabled(!tip);
      refillProcesses();
      if (ellipse) {
        cbe_tyzd.setItems(HundredSteps(100, 1200));
        cbe_tyzd.setText("500");
      } else {
        cbe_tyzd.setItems(HundredSteps(1000, 2000));
        cbe_tyzd.setText("1000");
      }
      break;
    }
    default:
      return;
  }
  const char letter = cbb_jmlx.itemIndex() == 2 ? 'b' : 'd';
  cbe_hr.setItems(SocketDepthItems(letter));
  cbe_hr.setText(std::string("1.0") + letter);
  resetResults({&edt_kesair, &edt_ra, &edt_rc});
  sectionChanged();
}

void CqPileForm::backFromOptimisation() {
  cbt_YHfanhuiClick();
  if (pileCounter == 0) {
    cbt_View.hide();
    cbt_compute.show();
    cbt_compute.setEnabled(true);
  } else {
    cbt_View.show();
    cbt_compute.hide();
  }
}

// ---- the calculation ----

void CqPileForm::cbt_computeClick() {
  switch (cbb_jmlx.itemIndex()) {
    case 0:
      // Re-applies the circle's settings of the chosen basis.
      rdb_fukChange();
      ComputeCircularPile();
      break;
    case 1:
      ComputeEllipticalPile();
      break;
    case 2:
      ComputeRectangularPile();
      break;
    default:
      return;
  }
  cbt_View.show();
  cbt_compute.hide();
  saveState = 3;
  cbt_Save.setEnabled(true);
  popbox_jingdu.hide();
  cbt_sanchu.setEnabled(true);
}

double CqPileForm::checkedDepth(double base, char letter, bool& multiple) {
  const SocketDepth depth = ParseSocketDepth(cbe_hr.text(), base, letter);
  if (!depth.valid || (depth.multiple ? depth.factor < 0 : depth.hr < 0)) fail(cbe_hr, "嵌岩深度数据有错");
  status.clearText();
  cbe_hr.setFontColor(colors::Black);
  multiple = depth.multiple;
  return depth.hr;
}

void CqPileForm::ComputeCircularPile() {
  Values v;
  CqPileInput& in = v.input;
  in.section = SectionType::Circular;
  in.d = LenientToFloat(cbe_dd.text());
  in.frk = LenientToFloat(edt_frk.text());
  in.fuk = LenientToFloat(edt_fuk.text());
  if (!(in.d > 0)) fail(cbe_dd, "桩身直径数据有错");
  status.clearText();
  cbe_dd.setFontColor(colors::Black);
  in.hr = checkedDepth(in.d, 'd', v.depthIsMultiple);
  finishCalculation(v);
}

void CqPileForm::ComputeEllipticalPile() {
  Values v;
  CqPileInput& in = v.input;
  in.section = SectionType::Elliptical;
  in.d = LenientToFloat(cbe_dd.text());
  in.c = LenientToFloat(cbe_tyzd.text());
  in.frk = LenientToFloat(edt_frk.text());
  in.fuk = LenientToFloat(edt_fuk.text());
  if (!(in.d > 0)) fail(cbe_dd, "桩身直径数据有错");
  status.clearText();
  cbe_dd.setFontColor(colors::Black);
  if (!(in.c > 0)) fail(cbe_tyzd, "椭圆直段长度数据有错");
  status.clearText();
  cbe_tyzd.setFontColor(colors::Black);
  in.hr = checkedDepth(in.d, 'd', v.depthIsMultiple);
  if (!EllipseRatioInRange(in.c / in.d)) fail(cbe_tyzd, "超出范围，限制条件0.2≤c/d≤2.0");
  status.clearText();
  finishCalculation(v);
}

void CqPileForm::ComputeRectangularPile() {
  Values v;
  CqPileInput& in = v.input;
  in.section = SectionType::Rectangular;
  in.d = LenientToFloat(cbe_dd.text());
  in.c = LenientToFloat(cbe_tyzd.text());
  in.frk = LenientToFloat(edt_frk.text());
  in.fuk = LenientToFloat(edt_fuk.text());
  if (!(in.d > 0)) fail(cbe_dd, "矩形长边尺寸数据有错");
  status.clearText();
  cbe_dd.setFontColor(colors::Black);
  if (!(in.c > 0)) fail(cbe_tyzd, "矩形短边尺寸数据有错");
  status.clearText();
  cbe_tyzd.setFontColor(colors::Black);
  // The long side first, written back into the inputs (equal sides too).
  OrderRectangleSides(in.d, in.c, cbe_dd, cbe_tyzd);
  in.hr = checkedDepth(in.c, 'b', v.depthIsMultiple);
  if (!RectangleRatioInRange(in.c / in.d)) fail(cbe_tyzd, "超出范围，限制条件0.5≤b/a≤1.0");
  status.clearText();
  v.square = in.d == in.c;
  finishCalculation(v);
}

void CqPileForm::finishCalculation(Values& v) {
  CqPileInput& in = v.input;
  in.basis = basis();
  in.slopeConditionMet = ckb_ystj.checked();
  in.processIndex = cbb_czgy.itemIndex();
  in.gradeIndex = cbb_hnt.itemIndex();
  if (in.basis == StrengthBasis::RockStrength) {
    if (in.frk > 0) status.info(RockHardnessClass(in.frk));
    if (in.frk <= 0) fail(edt_frk, "岩石单轴抗压强度值有错");
  } else if (in.fuk <= 0) {
    fail(edt_fuk, "桩端地基极限承载力值有错");
  }
  in.qsk = soilSideResistance();
  v.result = CqPileCapacity(in);
  const CqPileResult& r = v.result;

  lb_kesair.setText(ShowsZetaR(in.section, in.basis) ? kZetaRCaption : kFactorCaption);
  edt_kesair.setText(FormatFixed(r.factor, 7, 4));
  afterShaftStrength(v);
  edt_ra.setText(byPrecision(r.ra));
  edt_rc.setText(byPrecision(r.rc));
  v_ = v;

  if (optimisationMode == 1) return;
  appendPile(sheetLines(pileCounter + 1));
  popbox_jingdu.hide();
}

}  // namespace vk
