#include "calc/jgj94/gbzj1.h"

#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"

namespace vk {

namespace {

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ1";
  c.codeTag = "JGJ94-2008";
  c.sheetFontSize = 12;
  c.tableHeader = {
      Repeat("=", 58) + " 嵌岩桩计算书 " + Repeat("=", 58),
      Repeat("-", 130),
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  ",
      Repeat("-", 130),
  };
  c.tableFooter = {
      Repeat("-", 130),
      "注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算",
      Repeat("=", 130),
  };
  return c;
}

bool Positive(double v) { return v > 0; }
bool NotNegative(double v) { return v >= 0; }

}  // namespace

TZKW_FRM_GBZJ1::TZKW_FRM_GBZJ1() : Jgj94SocketForm(Config()) {
  for (Edit* e : {&edt_kesair, &edt_ra, &edt_rc}) {
    e->setReadOnly(true);
    e->setFontColor(colors::Green);
  }
  cbe_dd.onChange = [this] { cbe_ddChange(); };
  cbe_hr.onChange = [this] { cbe_hrChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  cbe_hnt.onChange = [this] { cbe_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
  sortStates.assign(3, 0);  // d, Ra, Rc
}

void TZKW_FRM_GBZJ1::cbe_ddChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_rc});
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

void TZKW_FRM_GBZJ1::cbe_hrChange() {
  resetOutputs({&edt_kesair, &edt_ra});
  status.clearText();
}

void TZKW_FRM_GBZJ1::edt_frkChange() {
  resetOutputs({&edt_kesair, &edt_ra});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

void TZKW_FRM_GBZJ1::cbe_hntChange() { resetOutputs({&edt_rc}); }

void TZKW_FRM_GBZJ1::cbb_czgyChange() { resetOutputs({&edt_kesair, &edt_ra, &edt_rc}); }

void TZKW_FRM_GBZJ1::cbt_computeClick() {
  Values v;
  popbox_jingdu.hide();

  static_cast<SocketInputs&>(v) = readSocketInputs();
  const SocketResistance s = SocketResistanceJGJ94(v.d, v.hr, v.frk, v.processIndex, cbe_hnt.itemIndex());
  v.boundaryFlag = s.clamped ? 1 : 0;
  v.processFactor = s.processFactor;
  v.psiC = s.psiC;
  v.zetaR = s.zetaR;
  v.usedRatio = s.usedRatio;

  edt_kesair.setText(FormatFixed(v.zetaR, 7, 4));

  v.ap = s.ap;
  v.perimeter = CirclePerimeter(v.d) / 1000;
  v.qrk = s.qrk;
  v.quk = v.qrk;
  v.ra = v.quk / 2;
  v.fc = s.fc;
  v.rc = s.rc;

  const Color resultColor = v.boundaryFlag ? colors::Magenta : colors::Green;
  edt_kesair.setFontColor(resultColor);
  edt_ra.setFontColor(resultColor);
  if (v.boundaryFlag) status.warning("深径比超界，结果取边界值");

  edt_ra.setText(byPrecision(v.ra));
  edt_rc.setText(byPrecision(v.rc));
  v_ = v;

  if (optimisationMode == 1) return;
  appendPile(sheetLines(pileCounter + 1));
}

PileLines TZKW_FRM_GBZJ1::sheetLines(int pileNumber) const {
  const Values& v = v_;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string word = kProcessesJGJ94[static_cast<size_t>(v.processIndex)].tableWord;
  const bool wide = precisionItem() <= 1;  // results with decimals take one more column
  const int rw = wide ? 8 : 7;
  auto result = [&](double x, int gapWide, int gapNarrow) {
    return PadLeft(byPrecision(x, 10), rw) + Spaces(wide ? gapWide : gapNarrow);
  };
  auto F = FormatFixed;

  PileLines out;
  out.tableRow = Spaces(3) + PadRight(pile, 6) + Spaces(2) + PadCentre("圆  桩", 8) + Spaces(2) +
                 PadLeft(cbe_dd.text(), 6) + Spaces(4) + PadLeft(cbe_hr.text(), 6) + Spaces(4) +
                 PadLeft(F(v.frk, 6, 2), 6) + Spaces(4) + word + Spaces(2) + PadLeft(F(v.typedRatio, 6, 2), 6) +
                 Spaces(4) + PadLeft(F(v.zetaR, 5, 4), 7) + Spaces(3) + result(v.qrk, 2, 3) + result(v.ra, 2, 3) +
                 PadLeft(cbe_hnt.text(), 6) + Spaces(4) + PadLeft(F(v.psiC, 3, 2), 6) + Spaces(4) +
                 result(v.rc, 1, 2);

  const std::string rule = "      " + Repeat("-", 39);
  auto& b = out.block;
  b = {Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18)};
  const auto inputs = inputSheetLines(pile, v.frk, v.depthIsMultiple);
  b.insert(b.end(), inputs.begin(), inputs.end());
  b.insert(b.end(), {
      "3.采用规范及公式",
      "  3.1 采用规范: 《建筑桩基技术规范》",
      "                   (JGJ 94-2008)",
      "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
      "                 Quk=Qsk+Qrk        (5.3.9-1)",
      "                 Qsk=μ∑qsik.li    (5.3.9-2)",
      "                 Qrk=ζr.frk.Ap     (5.3.9-3)",
      "                 N≤ψc.fc.Aps      (5.8.2-2)",
      "4.承载力计算",
      "  4.1 桩身直径d:                   " + PadLeft(cbe_dd.text(), 10) + " mm",
      "      桩身截面面积Ap(Aps):         " + PadLeft(F(v.ap / 1e6, 6, 2), 10) + " m^2",
      "      桩身截面周长μ:              " + PadLeft(F(v.perimeter, 6, 2), 10) + " m",
      "  4.2 岩石坚硬程度:              " + PadLeft(v.hardness, 12),
      "  4.3 嵌岩深径比hr/d:              " + PadLeft(F(v.typedRatio, 6, 2), 10),
  });
  if (v.boundaryFlag) b.push_back("      计算承载力采用的嵌岩深径比:  " + PadLeft(F(v.usedRatio, 6, 2), 10));
  b.insert(b.end(), {
      "      嵌岩段侧阻和端阻综合系数ζr: " + PadLeft(F(v.zetaR, 5, 4), 10),
      "      嵌岩段总极限阻力标准值Qrk:   " + PadLeft(F(v.qrk, 10, 2), 10) + " kN",
      "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      "  4.5 桩竖向极限承载力标准值Quk:   " + PadLeft(F(v.quk, 10, 2), 10) + " kN",
      "      安全系数K:                         2.00",
      "      单桩竖向承载力特征值Ra:      " + PadLeft(F(v.ra, 10, 2), 10) + " kN",
      "  4.6 基桩成桩工艺:" + PadLeft(cbb_czgy.text(), 26),
      "      基桩成桩工艺系数ψc:         " + PadLeft(F(v.psiC, 3, 2), 10),
      "      桩身混凝土强度设计值fc:      " + PadLeft(F(v.fc, 6, 2), 10) + " MPa",
      "      桩身正截面受压承载力设计值Rc:" + PadLeft(F(v.rc, 10, 2), 10) + " kN",
      "5.基桩主要数据汇总",
      rule,
      "      基    桩  桩身截面  桩身直径  嵌岩深度 ",
      "      编    号  类    型    d(mm)    hr(mm)  ",
      rule,
      Spaces(6) + Spaces(2) + PadRight(pile, 6) + Spaces(2) + PadCentre("圆  桩", 8) + Spaces(2) +
          PadCentre(cbe_dd.text(), 8) + Spaces(2) + PadCentre(cbe_hr.text(), 8) + Spaces(1),
      rule,
      "      岩石强度  桩承载力  桩混凝土  桩身强度 ",
      "      frk(MPa)   Ra(kN)   强度等级   Rc(kN)  ",
      rule,
      Spaces(6) + PadCentre(F(v.frk, 6, 2), 8) + Spaces(2) + PadCentre(byPrecision(v.ra, 10), 8) + Spaces(2) +
          PadCentre(cbe_hnt.text(), 8) + Spaces(2) + PadCentre(byPrecision(v.rc, 10), 8) + Spaces(1),
      rule,
      config().blockRule,
  });
  return out;
}

}  // namespace vk
