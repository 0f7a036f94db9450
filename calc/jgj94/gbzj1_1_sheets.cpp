// The two calculation sheets of the net capacity calculator: a 170-column
// table row per pile and a pile block whose soil sections appear only while
// their pages are used.
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"
#include "calc/jgj94/gbzj1_1.h"

namespace vk {

PileLines TZKW_FRM_GBZJ1_1::sheetLines(int pileNumber) const {
  const Values& v = v_;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string word = kProcessesJGJ94[static_cast<size_t>(v.processIndex)].tableWord;
  const int item = precisionItem();
  const bool wide = item <= kOneDecimal;  // results with decimals take one more column
  const int rw = wide ? 8 : 7;
  auto result = [&](double x, int gapWide, int gapNarrow) {
    return PadLeft(byPrecision(x, 10), rw) + Spaces(wide ? gapWide : gapNarrow);
  };
  const int percentDecimals = item == kTwoDecimals ? 2 : item == kOneDecimal ? 1 : 0;
  const std::string percent = FormatFixed(v.raNetPercent, 10, percentDecimals) + "%";
  auto F = FormatFixed;
  auto R = [](std::string_view text, int width) { return PadLeft(text, width); };
  const Grid& dg = downdrag.Grid1_Fumozhulijisuan;
  const Grid& sg = side.Grid1_Zhengmozhulijisuan;
  const int m = downdrag.layerCount();
  const int n = side.layerCount();

  PileLines out;
  out.tableRow = Spaces(3) + PadRight(pile, 6) + Spaces(2) + PadCentre("圆  桩", 8) + Spaces(2) + R(cbe_dd.text(), 6) +
                 Spaces(4) + R(cbe_hr.text(), 6) + Spaces(4) + R(F(v.frk, 6, 2), 6) + Spaces(4) + word + Spaces(2) +
                 R(F(v.typedRatio, 6, 2), 6) + Spaces(4) + R(F(v.zetaR, 5, 4), 7) + Spaces(3) + result(v.qrk, 2, 3) +
                 result(v.qsk, 2, 3) + result(v.quk, 2, 3) + result(v.ra, 2, 3) + result(v.qgn, 2, 3) +
                 result(v.raNet, 2, 3) + R(cbe_hnt.text(), 6) + Spaces(4) + R(F(v.psiC, 3, 2), 6) + Spaces(4) +
                 result(v.rc, 1, 2);

  auto& b = out.block;
  auto add = [&b](std::string line) { b.push_back(std::move(line)); };
  add(Repeat("=", 18) + " 嵌岩桩计算书 " + Repeat("=", 18));
  for (auto& line : inputSheetLines(pile, v.frk, v.depthIsMultiple)) add(std::move(line));

  const std::string inputRule = Spaces(6) + Repeat("-", 42);
  if (v.downdragUsed) {
    add("  2.4 桩侧土体负摩阻力参数");
    add("      地面大面积荷载p:             " + R(F(StrToFloat(downdrag.cbe_Junbuhezai.text()), 10, 2), 10) + " kPa");
    add("      地面标高Eg:                  " + R(F(StrToFloat(downdrag.edt_Dimianbiaogao.text()), 10, 3), 10) + " m");
    add("      桩顶标高Ep:                  " + R(F(StrToFloat(downdrag.edt_Zhuangdingbiaogao.text()), 10, 3), 10) +
        " m");
    add("      考虑负摩阻力土层数m:         " + R(downdrag.cbb_Tuchengshu.text(), 10));
    add(inputRule);
    add("      土  层底标高  土体重度  负摩阻力  土层侧阻");
    add("      层    Ei(m)  γi(kN/m3) 系数ξni  qsik(kPa)");
    add(inputRule);
    for (int i = 0; i < m; ++i)
      add(Spaces(6) + R(dg.cellView(0, i), 2) + Spaces(2) + R(dg.cellView(2, i), 8) + Spaces(2) +
          R(dg.cellView(3, i), 7) + Spaces(3) + R(dg.cellView(4, i), 6) + Spaces(4) + R(dg.cellView(5, i), 7) +
          Spaces(1));
    add(inputRule);
  } else {
    add("  2.4 桩侧土负摩阻力不考虑。");
  }
  const std::string sideInputRule = Spaces(6) + Repeat("-", 22);
  if (v.sideUsed) {
    add("  2.5 桩侧土体侧阻力参数");
    add("      考虑侧阻力土层数n:           " + R(side.cbb_ZhengTuchengshu.text(), 10));
    add(sideInputRule);
    add("      土  土层厚度  土层侧阻");
    add("      层    li(m)  qsik(kPa)");
    add(sideInputRule);
    for (int i = 0; i < n; ++i)
      add(Spaces(6) + R(sg.cellView(0, i), 2) + Spaces(2) + R(sg.cellView(1, i), 7) + Spaces(2) +
          R(sg.cellView(2, i), 8) + Spaces(1));
    add(sideInputRule);
  } else {
    add("  2.5 桩侧土体侧阻力不考虑。");
  }

  add("3.采用规范及公式");
  add("  3.1 采用规范: 《建筑桩基技术规范》");
  add("                   (JGJ 94-2008)");
  add("  3.2 规范公式:   Ra=Quk/K             (5.2.2)");
  add("                  Quk=Qsk+Qrk        (5.3.9-1)");
  add("                  Qsk=μ∑qsik.li    (5.3.9-2)");
  add("                  Qrk=ζr.frk.Ap     (5.3.9-3)");
  if (v.downdragUsed) {
    add("                  Nk+Qgn≤Ra         (5.4.3-2)");
    add("                  Qgn=μ∑qsin.li             ");
    add("                  qsin=ξni.σi'     (5.4.4-1)");
    add("                  σi'=p+σri'                ");
    add("            i-1                               ");
    add("      σri'=∑γe.△ze+(1/2)γi.△zi (5.4.4-2)");
    add("            e=1                               ");
  }
  add("                  N≤ψc.fc.Aps      (5.8.2-2)");

  add("4.承载力计算");
  add("  4.1 桩身直径d:                   " + R(cbe_dd.text(), 10) + " mm");
  add("      桩身截面面积Ap(Aps):         " + R(F(v.ap / 1e6, 6, 2), 10) + " m^2");
  add("      桩身截面周长μ:              " + R(F(v.perimeter, 6, 2), 10) + " m");
  add("  4.2 岩石坚硬程度:              " + R(v.hardness, 12));
  add("  4.3 嵌岩深径比hr/d:              " + R(F(v.typedRatio, 6, 2), 10));
  if (v.boundaryFlag) add("      计算承载力采用的嵌岩深径比:  " + R(F(v.usedRatio, 6, 2), 10));
  add("      嵌岩段侧阻和端阻综合系数ζr: " + R(F(v.zetaR, 5, 4), 10));
  add("      嵌岩段总极限阻力标准值Qrk:   " + R(F(v.qrk, 10, 2), 10) + " kN");

  if (v.sideUsed) {
    const std::string rule = Spaces(6) + Repeat("-", 32);
    add("  4.4 桩侧土侧阻力");
    add(rule);
    add("      土  土层厚度  土层侧阻  桩身周长");
    add("      层    li(m)   qsik(kPa)   μ(m) ");
    add(rule);
    for (int i = 0; i < n; ++i)
      add(Spaces(6) + R(sg.cellView(0, i), 2) + Spaces(2) + R(sg.cellView(1, i), 7) + Spaces(2) +
          R(sg.cellView(2, i), 8) + Spaces(2) + R(sg.cellView(3, i), 8) + Spaces(1));
    add(rule);
    add("      土  分层侧阻  合计侧阻  侧阻比例");
    add("      层  Qsik(kN)   ∑Qsik   Qsik/Qsk");
    add(rule);
    for (int i = 0; i < n; ++i)
      add(Spaces(6) + R(sg.cellView(0, i), 2) + Spaces(2) + R(sg.cellView(4, i), 7) + Spaces(2) +
          R(sg.cellView(5, i), 8) + Spaces(2) + R(sg.cellView(6, i), 8) + Spaces(1));
    add(rule);
    add("      土的总极限侧阻力标准值Qsk:   " + R(F(v.qsk, 10, 2), 10) + " kN");
  } else {
    add("  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN");
  }
  add("  4.5 桩竖向极限承载力标准值Quk:   " + R(F(v.quk, 10, 2), 10) + " kN");
  add("      安全系数K:                         2.00");
  add("      单桩竖向承载力特征值Ra:      " + R(F(v.ra, 10, 2), 10) + " kN");

  if (v.downdragUsed) {
    add("  4.6 桩侧土负摩阻力");
    struct Table {
      const char* header1;
      const char* header2;
      int a, b, c;  // grid columns; -1: the shape table
    };
    static const Table kTables[] = {
        {"      土     层底标高     土层厚度     层顶应力", "      层       Ei(m)      △zi(m)    σisu'(kPa)", 2, 7, 8},
        {"      土     自重应力     层底应力     平均应力", "      层    σris'(kPa) σisd'(kPa)  σisv'(kPa)", 9, 10, 11},
        {"      土     桩侧土厚     层顶应力     自重应力", "      层       li(m)    σipu'(kPa)  σrip'(kPa)", 12, 13,
         14},
        {"      土     层底应力     平均应力     负摩阻力", "      层    σisd'(kPa)  σisv'(kPa)   系数ξni", 15, 16, 4},
        {"      土     顶负摩阻     底负摩阻     土层侧阻", "      层      qsinpu       qsinpd      qsik(kPa)", 17, 18,
         5},
        {"      土     顶计算用     底计算用     应力极值", "      层      qsinpu       qsinpd      qsinpmax", 19, 20,
         21},
        {"      土     极值初始     平均负摩     桩身周长", "      层     位置y(m)     阻qsinpv       μ(m) ", 22, 23,
         6},
        {"      土     下拉荷载     合计荷载     层荷比例", "      层     Qgin(kN)    ∑Qgin(kN)    Qgin/Qgn", 24, 25,
         26},
        {"      土         计算下拉荷载采用的桩侧土      ", "      层            负摩阻应力分布图形         ", -1, -1,
         -1},
    };
    const std::string rule = Spaces(6) + Repeat("-", 41);
    add(rule);
    for (const Table& t : kTables) {
      add(t.header1);
      add(t.header2);
      add(rule);
      for (int i = 0; i < m; ++i) {
        if (t.a < 0)
          add(Spaces(6) + R(dg.cellView(0, i), 2) + Spaces(9) + PadCentre(dg.cellView(28, i), 24) + Spaces(6));
        else
          add(Spaces(6) + R(dg.cellView(0, i), 2) + Spaces(5) + R(dg.cellView(t.a, i), 8) + Spaces(5) +
              R(dg.cellView(t.b, i), 7) + Spaces(6) + R(dg.cellView(t.c, i), 7) + Spaces(1));
      }
      add(rule);
    }
    add("      桩侧土体引起的下拉荷载Qgn:   " + R(F(v.qgn, 10, 2), 10) + " kN");
    add("  4.7 单桩竖向净承载力特征值Ra':   " + R(F(v.raNet, 10, 2), 10) + " kN");
    add("      单桩净承载力特征值占比Ra'/Ra:" + R(F(v.raNetPercent, 10, 2), 9) + "%");
    add("  4.8 基桩成桩工艺:" + R(cbb_czgy.text(), 26));
  } else {
    add("  4.6 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN");
    add("  4.7 基桩成桩工艺:" + R(cbb_czgy.text(), 26));
  }
  add("      基桩成桩工艺系数ψc:         " + R(F(v.psiC, 3, 2), 10));
  add("      桩身混凝土强度设计值fc:      " + R(F(v.fc, 6, 2), 10) + " MPa");
  add("      桩身正截面受压承载力设计值Rc:" + R(F(v.rc, 10, 2), 10) + " kN");

  const std::string rule = Spaces(6) + Repeat("-", 39);
  auto C = [](std::string_view text) { return PadCentre(text, 8); };
  add("5.基桩主要数据汇总");
  add(rule);
  add("      基    桩  桩身截面  桩身直径  嵌岩深度 ");
  add("      编    号  类    型    d(mm)    hr(mm)  ");
  add(rule);
  add(Spaces(6) + Spaces(2) + PadRight(pile, 6) + Spaces(2) + C("圆  桩") + Spaces(2) + C(cbe_dd.text()) + Spaces(2) +
      C(cbe_hr.text()) + Spaces(1));
  add(rule);
  add("      岩石强度  桩承载力  下拉荷载  净承载力 ");
  add("      frk(MPa)   Ra(kN)    Qgn(kN)   Ra'(kN) ");
  add(rule);
  add(Spaces(6) + C(F(v.frk, 6, 2)) + Spaces(2) + C(byPrecision(v.ra, 10)) + Spaces(2) + C(byPrecision(v.qgn, 10)) +
      Spaces(2) + C(byPrecision(v.raNet, 10)) + Spaces(1));
  add(rule);
  add("      净承载力  净承载力  桩混凝土  桩身强度 ");
  add("      占百分比  结果判定  强度等级   Rc(kN)  ");
  add(rule);
  add(Spaces(6) + C(percent) + Spaces(2) + C(v.raNet >= 0 ? "正常" : "异常") + Spaces(2) + C(cbe_hnt.text()) +
      Spaces(2) + C(byPrecision(v.rc, 10)) + Spaces(1));
  add(rule);
  add(config().blockRule);
  return out;
}

}  // namespace vk
