#include "calc/jgj94/gbzj1.h"

#include "calc/common/checks.h"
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
  c.useTable(CircularSocketForm::SocketTableFrame("注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算"));
  return c;
}

}  // namespace

TZKW_FRM_GBZJ1::TZKW_FRM_GBZJ1() : Jgj94SocketForm(Config()) {
  showAsResults({&edt_kesair, &edt_ra, &edt_rc});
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
  popbox_jingdu.hide();
  const Values v = computeSocketPile();
  edt_kesair.setText(FormatFixed(v.zetaR, 7, 4));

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

}  // namespace vk
