#include "calc/cq_pile/cqzj2.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/sections.h"

namespace vk::cq_pile {

namespace {

// Table 5.3.6 of DBJ 50-200-2014, shown beside the side resistance layers.
ReferenceTable SideResistanceTable() {
  ReferenceTable t;
  t.title = "表5.3.6 桩的极限侧阻力标准值 qsik (kPa)";
  t.columns = {{"土的名称", 70, true, true},
               {"土的状态", 65, true, true},
               {"土的状态", 65, true, true},
               {"干作业钻孔桩", 95, true, true},
               {"泥浆护壁钻(冲)孔桩", 130, true, true}};
  t.rows = {
      {"粘性土", "流塑", "IL＞1", "21～38", "21～38"},
      {"", "软塑", "0.75＜IL≤1", "38～53", "38～53"},
      {"", "可塑", "0.50<IL≤0.75", "53～66", "53～68"},
      {"", "硬可塑", "0.25<IL≤0.50", "66～82", "68～84"},
      {"", "硬塑", "0＜IL≤0.25", "82～94", "84～96"},
      {"", "坚硬", "IL≤0", "94～104", "96～102"},
      {"红粘土", "－", "0.7＜aw≤1", "12～30", "12～30"},
      {"", "－", "0.5＜aw≤0.7", "30～70", "30～70"},
      {"粉土", "稍密", "e＞0.9", "24～42", "24～42"},
      {"", "中密", "0.75≤e≤0.9", "42～62", "42～62"},
      {"", "密实", "e＜0.75", "62～82", "62～82"},
      {"粉细砂", "稍密", "10＜N≤15", "22～46", "22～46"},
      {"", "中密", "15＜N≤30", "46～64", "46～64"},
      {"", "密实", "N＞30", "64～86", "64～86"},
      {"中砂", "中密", "15＜N≤30", "53～72", "53～72"},
      {"", "密实", "N＞30", "72～94", "72～94"},
      {"粗砂", "中密", "15＜N≤30", "76～98", "74～95"},
      {"", "密实", "N＞30", "98～120", "95～116"},
      {"砾砂", "稍密", "5＜N63.5≤15", "60～100", "50～90"},
      {"", "中密(密实)", "N63.5＞15", "112～130", "116～130"},
      {"圆砾、角砾", "中密、密实", "N63.5＞10", "135～150", "135～150"},
      {"碎石、卵石", "中密、密实", "N63.5＞10", "150～170", "140～170"},
      {"强风化软质岩", "－", "N63.5＞10", "140～220", "140～200"},
      {"强风化硬质岩", "－", "N63.5＞10", "160～260", "160～240"},
  };
  const std::string cont = "\r" + Spaces(11), item = "\r" + Spaces(8);
  t.note = "注：1 对于尚未完成自重固结的填土和以生活垃圾为主的" + cont + "杂填土，不计算其侧阻力；" + item +
           "2 αw为含水比，αw=ω/ωl，ω为土的天然含水量，" + cont + "ωl为土的液限；" + item +
           "3 N为标准贯入击数；N63.5为重型圆锥动力触探击数；" + item + "4 强风化软质岩和强风化硬质岩系指其母岩分别" +
           cont + "为frk≤15MPa、frk＞30MPa的岩石。";
  return t;
}

// Table 5.4.3 of DBJ 50-200-2014: its first row is the heading.
ReferenceTable DowndragCoefficientTable() {
  ReferenceTable t;
  t.title = "表5.4.3 桩侧负摩阻力系数 ξn";
  t.columns = {{"", 146, true, true}, {"", 146, true, true}};
  t.rows = {{"土    类", "ξn"},
            {"饱和软土", "0.15～0.25"},
            {"粘性土、粉土", "0.25～0.40"},
            {"砂土", "0.35～0.50"},
            {"新近填土", "0.20～0.50"}};
  const std::string cont = "\r" + Spaces(11), item = "\r" + Spaces(8);
  t.note = "注：1 在同一类土中，对于挤土桩，取表中较大值，" + cont + "对于非挤土桩，取表中较小值；" + item +
           "2 干作业成孔时，取表中较大值，" + cont + "湿作业成孔时，取表中较小值；" + item +
           "3 新近碎块石填土，当块石空隙被粘性土充填时，" + cont + "取表中较大值，当无充填时，取表中较小值。";
  return t;
}

}  // namespace

TZKW_FRM_CQZJ2::TZKW_FRM_CQZJ2()
    : DeclaredColumnsRun(SheetConfig("TZKW_FRM_CQZJ2", 30,
                             {" 下拉荷载  标准荷载  设计荷载 ", "  Qgn(kN)  限值[Nk]  限值 [N] "})),
      side(*this, MainFormLayer,
           SoilSidePageConfig{[this] { return pilePerimeter(); },
                              true,
                              [this] {
                                img_Logo.hide();
                                lb_shuoming.show();
                              },
                              [this] { resetResults({&edt_ra}); },
                              SideResistanceTable()}),
      downdrag(*this, MainFormLayer,
               SoilDowndragPageConfig{[this] { return pilePerimeter(); },
                                      [this] { resetOutputs({&edt_Qgn, &edt_Nkxianzhi, &edt_Nxianzhi}); },
                                      DowndragCoefficientTable()}) {
  // A soil page's refusal is the window's too: its message in the status label.
  side.onRefused = downdrag.onRefused = [this](const std::string& message) { fail(message); };
  raDependents = {&edt_Nkxianzhi};
  rcDependents = {&edt_Nxianzhi};
  showAsResults({&edt_Qgn});
  showAsResults({&edt_Nkxianzhi, &edt_Nxianzhi}, colors::OrangeRed);
  lb_Nkxianzhi.setFontColor(colors::OrangeRed);
  lb_Nxianzhi.setFontColor(colors::OrangeRed);
  cbt_YHfanhui.onClick = [this] { backFromOptimisation(); };
}

// μ in m by the section type, from the sizes as typed (before a rectangle's
// sides are put in order; the perimeter does not depend on it).
double TZKW_FRM_CQZJ2::pilePerimeter() const {
  const double d = cbe_dd.number(), c = cbe_tyzd.number();
  switch (cbb_jmlx.itemIndex()) {
    case 0:
      return SectionPerimeter({SectionType::Circular, d, 0}) / 1000;
    case 1:
      return SectionPerimeter({SectionType::Elliptical, d, c}) / 1000;
    case 2:
      return SectionPerimeter({SectionType::Rectangular, d, c}) / 1000;
    default:
      return 0;
  }
}

// The perimeter of both pages follows the section: their totals no longer hold.
void TZKW_FRM_CQZJ2::sectionChanged() {
  edt_Qgn.clear();
  side.perimeterChanged();
  downdrag.perimeterChanged();
}

bool TZKW_FRM_CQZJ2::addSoilSideResistance(Values& v) const {
  SoilValues& s = v.soil;
  s.sideUsed = side.used();
  if (!s.sideUsed) return true;
  const SoilSidePage::Calculation& c = MakeInPlace(s.side, [this] { return side.calculate(); });
  if (!c.stop().empty()) return false;
  v.input.qsk = c.total();
  return true;
}

const char* TZKW_FRM_CQZJ2::Verdict(double nk, double n) {
  if (nk < 0) return n < 0 ? "异常" : "[Nk]异常";
  return n < 0 ? "[N]异常" : "正常";
}

void TZKW_FRM_CQZJ2::addLoadLimits(Values& v) const {
  const CqPileResult& r = v.result;
  SoilValues& s = v.soil;
  s.downdragUsed = downdrag.used();
  s.qgn = 0;
  s.nk = r.ra;
  s.n = r.rc;
  if (!s.downdragUsed) return;
  const SoilDowndragPage::Calculation& c = MakeInPlace(s.downdrag, [this] { return downdrag.calculate(); });
  if (c.refused()) return;
  s.qgn = c.total();
  s.nk = 1.5 * r.ra - s.qgn;
  if (r.ra < s.nk) s.nk = r.ra;
  s.n = r.rc - 1.2 * s.qgn;
}

// The side resistance page shows its layers once the checks are shown; its
// refusal, or a layer below 0, ends the showing with its message.
void TZKW_FRM_CQZJ2::showSoilSideResistance(const Values& v) {
  if (v.soil.sideUsed) side.showRead(*v.soil.side);
}

// The downdrag page shows its layers after the factor, then the load limits.
void TZKW_FRM_CQZJ2::afterShaftStrength(const Values& v) {
  const SoilValues& s = v.soil;
  if (s.downdragUsed) downdrag.show(*s.downdrag);

  // The limits never stop the calculation: a negative one is shown in red
  // with its message; otherwise the status label is emptied.
  edt_Nkxianzhi.setFontColor(s.nk < 0 ? colors::Red : colors::OrangeRed);
  edt_Nxianzhi.setFontColor(s.n < 0 ? colors::Red : colors::OrangeRed);
  if (s.nk < 0 && s.n < 0) {
    status.error("下拉荷载太大，引发竖向荷载限值异常");
  } else if (s.nk < 0) {
    status.error("下拉荷载太大，引发[Nk]<0异常");
  } else if (s.n < 0) {
    status.error("下拉荷载太大，引发[N]<0异常");
  } else {
    status.clearText();
    lb_shuoming.setFontColor(colors::Black);
  }
  edt_Qgn.setText(byPrecision(s.qgn));
  edt_Nkxianzhi.setText(byPrecision(s.nk));
  edt_Nxianzhi.setText(byPrecision(s.n));
}

}  // namespace vk::cq_pile
