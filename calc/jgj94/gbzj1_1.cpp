/*
 * Computes the net capacity of a circular bored pile socketed in rock. The socket resistance Qrk
 * comes from the socket inputs, the side page adds Qsk to give Quk and Ra = Quk / 2, and the
 * downdrag page subtracts Qgn to give Ra'. calculate runs these steps in a fixed order on one
 * Values, each step reading what the earlier ones wrote. cbt_computeClick stores the result in
 * last_, show writes it to the fields and soil pages, and the sheets are built from the same
 * values. Each input handler clears only the results that depend on that input.
 */
#include "calc/jgj94/gbzj1_1.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jgj94 {

namespace {

// The table sheet is 170 columns wide, and its two heading lines name, in order, the cells that
// Sheet::tableRow appends after the lead fields.
CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GBZJ1_1";
  c.code = TZKW_FRM_GBZJ1_1::kCode;
  c.sheetFontSize = 12;
  c.useTable({170,
               "嵌岩桩计算书",
               {" 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  嵌岩阻力  土侧阻力  极限承载  "
                "桩承载力  下拉荷载  净承载力  桩混凝土  工艺系数  桩身强度 ",
                " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Qrk(kN)   Qsk(kN)   Quk(kN)   "
                "Ra(kN)    Qgn(kN)   Ra'(kN)  强度等级    ψc      Rc(kN)  "},
               CodeNote(TZKW_FRM_GBZJ1_1::kCode)});
  return c;
}

// Table 5.3.5-1 of JGJ 94-2008, shown beside the side resistance layers.
ReferenceTable SideResistanceTable() {
  ReferenceTable t;
  t.title = "表5.3.5-1 桩的极限侧阻力标准值 qsik (kPa)";
  t.columns = {{"土的名称", 90, true, true},
               {"土的状态", 70, true, true},
               {"土的状态", 95, true, true},
               {"干作业钻孔桩", 95, true, true},
               {"泥浆护壁钻(冲)孔桩", 130, true, true},
               {"混凝土预制桩", 95, true, true}};
  t.rows = {
      {"填土", "－", "－", "20～28", "20～28", "22～30"},
      {"淤泥", "－", "－", "12～18", "12～18", "14～20"},
      {"淤泥质土", "－", "－", "20～28", "20～28", "22～30"},
      {"黏性土", "流塑", "IL＞1", "21～38", "21～38", "24～40"},
      {"", "软塑", "0.75＜IL≤1", "38～53", "38～53", "40～55"},
      {"", "可塑", "0.50<IL≤0.75", "53～66", "53～68", "55～70"},
      {"", "硬可塑", "0.25<IL≤0.50", "66～82", "68～84", "70～86"},
      {"", "硬塑", "0＜IL≤0.25", "82～94", "84～96", "86～98"},
      {"", "坚硬", "IL≤0", "94～104", "96～102", "98～105"},
      {"红黏土", "－", "0.7＜aw≤1", "12～30", "12～30", "13～32"},
      {"", "－", "0.5＜aw≤0.7", "30～70", "30～70", "32～74"},
      {"粉土", "稍密", "e＞0.9", "24～42", "24～42", "26～46"},
      {"", "中密", "0.75≤e≤0.9", "42～62", "42～62", "46～66"},
      {"", "密实", "e＜0.75", "62～82", "62～82", "66～88"},
      {"粉细砂", "稍密", "10＜N≤15", "22～46", "22～46", "24～48"},
      {"", "中密", "15＜N≤30", "46～64", "46～64", "48～66"},
      {"", "密实", "N＞30", "64～86", "64～86", "66～88"},
      {"中砂", "中密", "15＜N≤30", "53～72", "53～72", "54～74"},
      {"", "密实", "N＞30", "72～94", "72～94", "74～95"},
      {"粗砂", "中密", "15＜N≤30", "76～98", "74～95", "74～95"},
      {"", "密实", "N＞30", "98～120", "95～116", "95～116"},
      {"砾砂", "稍密", "5＜N63.5≤15", "60～100", "50～90", "70～110"},
      {"", "中密(密实)", "N63.5＞15", "112～130", "116～130", "116～138"},
      {"圆砾、角砾", "中密、密实", "N63.5＞10", "135～150", "135～150", "160～200"},
      {"碎石、卵石", "中密、密实", "N63.5＞10", "150～170", "140～170", "200～300"},
      {"全风化软质岩", "－", "30＜N≤50", "80～100", "80～100", "100～120"},
      {"全风化硬质岩", "－", "30＜N≤50", "120～150", "120～140", "140～160"},
      {"强风化软质岩", "－", "N63.5＞10", "140～220", "140～200", "160～240"},
      {"强风化硬质岩", "－", "N63.5＞10", "160～260", "160～240", "220～300"},
  };
  // Each note fragment starts with a carriage return. cont indents a wrapped line by 11 blanks so
  // it sits under its item's text, and item starts the next numbered item 8 blanks in.
  const std::string cont = "\r" + Spaces(11), item = "\r" + Spaces(8);
  t.note = "注：1 对于尚未完成自重固结的填土和以生活垃圾为主的" + cont + "杂填土，不计算其侧阻力；" + item +
           "2 αw为含水比，αw=ω/ωl，ω为土的天然含水量，" + cont + "ωl为土的液限；" + item +
           "3 N为标准贯入击数；N63.5为重型圆锥动力触探击数；" + item +
           "4 全风化、强风化软质岩和全风化、强风化硬质岩系" + cont + "指其母岩分别为frk≤15MPa、frk＞30MPa的岩石。";
  return t;
}

// Table 5.4.4-1 of JGJ 94-2008: its first row is the heading.
ReferenceTable DowndragCoefficientTable() {
  ReferenceTable t;
  t.title = "表5.4.4-1 负摩阻力系数 ξn";
  t.columns = {{"", 125, true, true}, {"", 125, true, true}};
  t.rows = {{"土    类", "ξn"},
            {"饱和软土", "0.15～0.25"},
            {"黏性土、粉土", "0.25～0.40"},
            {"砂土", "0.35～0.50"},
            {"自重湿陷性黄土", "0.20～0.35"}};
  t.note = "注：1 在同一类土中，对于挤土桩，取表中较大值，\r" + Spaces(11) + "对于非挤土桩，取表中较小值；\r" +
           Spaces(8) + "2 填土按其组成取表中同类土的较大值。";
  return t;
}

}  // namespace

// Both pages get their perimeter through pilePerimeter, so they read the current diameter field
// each time they compute rather than a stored copy.
TZKW_FRM_GBZJ1_1::TZKW_FRM_GBZJ1_1()
    : Jgj94SocketForm(Config()),
      side(*this, MainFormLayer,
           SoilSidePageConfig{[this] { return pilePerimeter(); },
                              true,
                              {},
                              [this] {
                                // Qsk feeds Ra and everything after it; Qgn and Rc are left as
                                // they are.
                                resetOutputs({&edt_ra, &edt_Rajin, &edt_RajinPercent});
                              },
                              SideResistanceTable()}),
      downdrag(*this, MainFormLayer,
               SoilDowndragPageConfig{[this] { return pilePerimeter(); },
                                      [this] {
                                        // Qgn feeds only Ra' and Ra'/Ra, so Ra and Rc stay shown.
                                        resetOutputs({&edt_Qgn, &edt_Rajin, &edt_RajinPercent});
                                      },
                                      DowndragCoefficientTable()}) {
  // A soil page's refusal is the window's too: its message in the status label.
  side.onRefused = downdrag.onRefused = [this](const std::string& message) { fail(message); };
  // These six fields are outputs of calculate. The handlers below clear them again when an input
  // they depend on changes.
  showAsResults({&edt_kesair, &edt_ra, &edt_Qgn, &edt_Rajin, &edt_RajinPercent, &edt_rc});
}

// The diameter is in mm, and dividing by 1000 gives the perimeter in metres, the unit the soil
// pages and Values::perimeter use.
double TZKW_FRM_GBZJ1_1::pilePerimeter() const { return CirclePerimeter(cbe_dd.number()) / 1000; }

// A new diameter changes every result, Ap and the perimeter, so the pages are told about the
// perimeter before the field is checked.
void TZKW_FRM_GBZJ1_1::cbe_ddChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_Qgn, &edt_Rajin, &edt_RajinPercent, &edt_rc});
  downdrag.perimeterChanged();
  side.perimeterChanged();
  checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

// The socket depth enters ζr, Qrk and Ra but not Qgn or Rc. No check runs here; only the old
// status message is cleared.
void TZKW_FRM_GBZJ1_1::cbe_hrChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_Rajin, &edt_RajinPercent});
  status.clearText();
}

// A zero frk passes the check, while a negative one is reported.
void TZKW_FRM_GBZJ1_1::edt_frkChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_Rajin, &edt_RajinPercent});
  checkInput(edt_frk, NotNegative, "岩石单轴抗压强度值有错");
}

// The concrete grade enters only the shaft strength Rc.
void TZKW_FRM_GBZJ1_1::cbe_hntChange() { resetOutputs({&edt_rc}); }

// The piling process sets the process factor and ψc, so ζr, Ra and Rc change while Qgn stays.
void TZKW_FRM_GBZJ1_1::cbb_czgyChange() {
  resetOutputs({&edt_kesair, &edt_ra, &edt_Rajin, &edt_RajinPercent, &edt_rc});
}

// The order matters: Qrk and Qsk must exist before capacity sums them, and Ra and Qgn must exist
// before netCapacity subtracts them. inputsRead is set only after readSocketInputs returns, and
// show uses it to decide whether ζr and the soil pages can be written.
Calculated<TZKW_FRM_GBZJ1_1::Values> TZKW_FRM_GBZJ1_1::calculate() const {
  // The values found before a refusal stay: the window shows the soil page
  // that refused.
  return Calculate<Values>([this](Findings& f, Values& v) {
    readSocketInputs(f, v);
    v.inputsRead = true;
    const SocketResistance s = socketResistance(v);
    sideResistance(v, f);
    capacity(v, s);
    downdragLoad(v, f);
    netCapacity(v);
    // The warnings come after every step so they see the final flag and Ra'. A clamped depth ratio
    // and a negative Ra' are the two cases show also colours magenta.
    if (v.boundaryFlag) f.warning("深径比超界，结果取边界值");
    if (v.raNet < 0) f.warning("下拉荷载太大，引发Ra‘<0异常");
  });
}

// The socket's resistance Qrk, with the shaft strength found alongside.
SocketResistance TZKW_FRM_GBZJ1_1::socketResistance(Values& v) const {
  // The concrete grade is taken from its combo box here; the other arguments come from the values
  // that were read.
  const SocketResistance s = SocketResistanceJGJ94(v.d, v.hr, v.frk, v.processIndex, cbe_hnt.itemIndex());
  // The clamp is kept as a 0/1 flag, which the sheets print and which show turns into a magenta
  // colour.
  v.boundaryFlag = s.clamped ? 1 : 0;
  v.psiC = s.psiC;
  v.zetaR = s.zetaR;
  v.usedRatio = s.usedRatio;
  v.ap = s.ap;
  v.perimeter = CirclePerimeter(v.d) / 1000;
  v.qrk = s.qrk;
  return s;
}

// The soil's side resistance Qsk, where its page counts; its refusal is the window's.
void TZKW_FRM_GBZJ1_1::sideResistance(Values& v, Findings& f) const {
  if (!side.used()) return;
  // MakeInPlace stores the page's calculation in v.side, so v.sideUsed() becomes true only on this
  // path. When the page is not used, v.qsk stays 0 and Quk equals Qrk.
  const SoilSidePage::Calculation& c = MakeInPlace(v.side, [this] { return side.calculate(); });
  if (!c.stop().empty()) f.refuse(c.stop());
  v.qsk = c.total();
}

// Quk = Qsk + Qrk, Ra = Quk / 2, and the shaft strength Rc.
void TZKW_FRM_GBZJ1_1::capacity(Values& v, const SocketResistance& s) const {
  v.quk = v.qsk + v.qrk;
  // The safety factor K is 2, the value the sheet prints under "安全系数K".
  v.ra = v.quk / 2;
  v.fc = s.fc;
  v.rc = s.rc;
}

// The downdrag load Qgn, where its page counts; its refusal is the window's.
void TZKW_FRM_GBZJ1_1::downdragLoad(Values& v, Findings& f) const {
  // When the downdrag page is not used, v.qgn stays 0, so Ra' = Ra and Ra'/Ra = 100.
  if (!downdrag.used()) return;
  const SoilDowndragPage::Calculation& c = MakeInPlace(v.downdrag, [this] { return downdrag.calculate(); });
  if (c.refused()) f.refuse(c.refusal);
  v.qgn = c.total();
}

// Ra' = Ra - Qgn and its share of Ra.
void TZKW_FRM_GBZJ1_1::netCapacity(Values& v) const {
  v.raNet = v.ra - v.qgn;
  // For example, Ra = 5000 and Qgn = 1000 give Ra' = 4000 and Ra'/Ra = 100 × 4000 / 5000 = 80.
  v.raNetPercent = 100 * v.raNet / v.ra;
}

namespace {

// ζr as its field shows it, F(7, 4); its result cell is written the same way.
std::string ZetaText(double zetaR) { return FormatFixed(zetaR, 7, 4); }

// Ra'/Ra as its field shows it, with the decimals of precision item `item`.
std::string NetPercentText(double raNetPercent, int item) {
  return FormatFixed(raNetPercent, 7, TZKW_FRM_GBZJ1_1::netPercentDecimals(item)) + "%";
}

}  // namespace

int TZKW_FRM_GBZJ1_1::netPercentDecimals(int item) {
  // Any item other than the two named ones gives 0 decimals, e.g. 80.456 is shown as "80%".
  return item == kTwoDecimals ? 2 : item == kOneDecimal ? 1 : 0;
}

// The precision pop-up is hidden first. The colours follow two separate tests: the clamp flag for
// ζr and Ra, and the sign of Ra' for Ra' and its share.
void TZKW_FRM_GBZJ1_1::show(const Calculated<Values>& r) {
  popbox_jingdu.hide();
  const Values& v = r.values;
  // The soil pages show what they computed (or refused) before the window's
  // checks end; the checks' effects touch only the input page.
  if (v.inputsRead) {
    edt_kesair.setText(ZetaText(v.zetaR));
    if (v.sideUsed()) side.showPage(*v.side);
    if (v.downdragUsed()) downdrag.showPage(*v.downdrag);
  }
  CalculatorForm::show(r.findings);

  const Color socketColor = v.boundaryFlag ? colors::Magenta : colors::Green;
  edt_kesair.setFontColor(socketColor);
  edt_ra.setFontColor(socketColor);
  const Color netColor = v.raNet < 0 ? colors::Magenta : colors::Green;
  edt_Rajin.setFontColor(netColor);
  edt_RajinPercent.setFontColor(netColor);

  edt_ra.setText(byPrecision(v.ra));
  edt_Qgn.setText(byPrecision(v.qgn));
  edt_Rajin.setText(byPrecision(v.raNet));
  edt_RajinPercent.setText(NetPercentText(v.raNetPercent, precisionItem()));
  edt_rc.setText(byPrecision(v.rc));
}

void TZKW_FRM_GBZJ1_1::cbt_computeClick() {
  // remake replaces last_ before show and appendPile read it, and the pile is numbered one past
  // pileCounter.
  last_.remake([this] { return calculate(); });
  show(*last_);
  appendPile([this] { return sheetLines(last_->values, pileCounter + 1, config().blockRule); });
}

}  // namespace vk::jgj94
