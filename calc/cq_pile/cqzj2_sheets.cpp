// What the soil friction calculator adds to the Chongqing pile lines: three
// table cells (Qgn, [Nk], [N]), the soil parameters and layer tables of the
// pages it used, the formulas of the load limits, the limits with their
// ratios and a third summary table with the load limit verdict.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/cq_pile/cqzj2.h"

namespace vk::cq_pile {

namespace {

// 100·part/whole with two decimals; "-" when there is no whole.
std::string Percent(double part, double whole) { return whole == 0 ? "-" : FormatFixed(100 * part / whole, 10, 2); }

}  // namespace

CqPileForm::SheetAdditions TZKW_FRM_CQZJ2::SoilSheetAdditions(const Values& v) {
  using sheet::Value;
  const SoilValues& soil = v.soil;
  const CqPileResult& result = v.result;
  const int item = v.precision;
  auto byItem = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto resultField = [&](double x, int narrowGap) { return sheet::ResultField(byItem(x), item, narrowGap); };

  SheetAdditions additions;
  additions.tableCells = {resultField(soil.qgn, 3), resultField(soil.nk, 3), resultField(soil.n, 2)};

  if (soil.downdragUsed)
    sheet::Add(additions.afterProcess, {soil_sheet::DowndragInputs(*soil.downdrag)});
  else
    sheet::Add(additions.afterProcess, {"  2.4 桩侧土负摩阻力不考虑。"});
  if (soil.sideUsed)
    sheet::Add(additions.afterProcess, {soil_sheet::SideInputs(*soil.side)});
  else
    sheet::Add(additions.afterProcess, {"  2.5 桩侧土体侧阻力不考虑。"});

  sheet::Add(additions.afterClauses, {"              Nk≤Ra                (5.4.2-1)"});
  if (soil.downdragUsed)
    sheet::Add(additions.afterClauses, {
        "              Qgn+Nk≤1.5Ra         (5.4.2-2)",
        "                    n                        ",
        "              Qgn=μ∑qsin.li       (5.4.3-1)",
        "                    i=1                      ",
        "              qsin=ξni.σi'        (5.4.3-2)",
        "              σi'=p+σri'                   ",
        "            i-1                              ",
        "      σri'=∑γe.△ze+(1/2)γi.△zi         ",
        "            e=1                              ",
    });

  if (soil.sideUsed) additions.sideResistance = soil_sheet::SideResistance(*soil.side, result.qsk);

  if (soil.downdragUsed)
    sheet::Add(additions.afterShaftStrength, {
        "  4.7 桩侧土负摩阻力",
        soil_sheet::DowndragTables(*soil.downdrag),
        Value("      桩侧土体引起的下拉荷载Qgn:", FormatFixed(soil.qgn, 10, 2), "kN"),
        Value("  4.8 单桩竖向荷载标准值限值[Nk]:", FormatFixed(soil.nk, 10, 2), "kN"),
        sheet::Share("      限值与承载力特征值比[Nk]/Ra:", Percent(soil.nk, result.ra)),
        Value("  4.9 结构重要性系数γ0:", "1.0"),
        Value("      单桩竖向荷载设计值限值[N]:", FormatFixed(soil.n, 10, 2), "kN"),
        sheet::Share("      限值与桩身承载力设计值比[N]/Rc:", Percent(soil.n, result.rc)),
    });
  else
    sheet::Add(additions.afterShaftStrength, {"  4.7 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN"});

  additions.summary = sheet::SummaryBand{
      "      下拉荷载  标准荷载  设计荷载  竖向荷载 ", "       Qgn(kN)  限值[Nk]  限值 [N]  限值判定 ",
      sheet::SummaryRow({byItem(soil.qgn), byItem(soil.nk), byItem(soil.n), Verdict(soil.nk, soil.n)})};
  return additions;
}

}  // namespace vk::cq_pile
