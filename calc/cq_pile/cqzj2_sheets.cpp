// What the soil friction calculator adds to the Chongqing pile lines: three
// table cells (Qgn, [Nk], [N]), the soil parameters and layer tables of the
// pages it used, the formulas of the load limits, the limits with their
// ratios and a third summary table with the load limit verdict.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"
#include "calc/cq_pile/cqzj2.h"

namespace vk {

namespace {

// 100·part/whole with two decimals; "-" when there is no whole.
std::string Percent(double part, double whole) { return whole == 0 ? "-" : FormatFixed(100 * part / whole, 10, 2); }

}  // namespace

CqPileForm::SheetAdditions TZKW_FRM_CQZJ2::SoilSheetAdditions(const Values& v) {
  using sheet::ValueLine;
  const SoilValues& s = v.soil;
  const CqPileResult& r = v.result;
  const int item = v.precision;
  const auto F = FormatFixed;
  auto byItem = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto result = [&](double x, int narrowGap) { return sheet::ResultField(byItem(x), item, narrowGap); };
  auto append = [](std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
  };

  SheetAdditions a;
  a.tableCells = {result(s.qgn, 3), result(s.nk, 3), result(s.n, 2)};

  if (s.downdragUsed) {
    append(a.afterProcess, soil_sheet::DowndragInputs(*s.downdrag));
  } else {
    a.afterProcess.push_back("  2.4 桩侧土负摩阻力不考虑。");
  }
  if (s.sideUsed)
    append(a.afterProcess, soil_sheet::SideInputs(*s.side));
  else
    a.afterProcess.push_back("  2.5 桩侧土体侧阻力不考虑。");

  a.afterClauses.push_back("              Nk≤Ra                (5.4.2-1)");
  if (s.downdragUsed)
    append(a.afterClauses, {"              Qgn+Nk≤1.5Ra         (5.4.2-2)", "                    n                        ",
                            "              Qgn=μ∑qsin.li       (5.4.3-1)", "                    i=1                      ",
                            "              qsin=ξni.σi'        (5.4.3-2)", "              σi'=p+σri'                   ",
                            "            i-1                              ", "      σri'=∑γe.△ze+(1/2)γi.△zi         ",
                            "            e=1                              "});

  if (s.sideUsed) a.sideResistance = soil_sheet::SideResistance(*s.side, r.qsk);

  if (s.downdragUsed) {
    a.afterShaftStrength.push_back("  4.7 桩侧土负摩阻力");
    append(a.afterShaftStrength, soil_sheet::DowndragTables(*s.downdrag));
    append(a.afterShaftStrength,
           {ValueLine("      桩侧土体引起的下拉荷载Qgn:   ", F(s.qgn, 10, 2), " kN"),
            ValueLine("  4.8 单桩竖向荷载标准值限值[Nk]:  ", F(s.nk, 10, 2), " kN"),
            ValueLine("      限值与承载力特征值比[Nk]/Ra: ", Percent(s.nk, r.ra), 9, "%"),
            "  4.9 结构重要性系数γ0:                  1.0",
            ValueLine("      单桩竖向荷载设计值限值[N]:   ", F(s.n, 10, 2), " kN"),
            ValueLine("      限值与桩身承载力设计值比[N]/Rc:", Percent(s.n, r.rc), 7, "%")});
  } else {
    a.afterShaftStrength.push_back("  4.7 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN");
  }

  const std::string rule = "      " + sheet::Rule(39);
  const auto C = FieldAlign::Centre;
  a.summary = {rule, "      下拉荷载  标准荷载  设计荷载  竖向荷载 ", "       Qgn(kN)  限值[Nk]  限值 [N]  限值判定 ", rule,
               sheet::Row({{byItem(s.qgn), 8, C, 2},
                           {byItem(s.nk), 8, C, 2},
                           {byItem(s.n), 8, C, 2},
                           {Verdict(s.nk, s.n), 8, C, 1}},
                          6)};
  return a;
}

}  // namespace vk
