// The two calculation sheets of the net capacity calculator: a 170-column
// table row per pile and a pile block whose soil sections appear only while
// their pages are used.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/sheet.h"
#include "calc/jgj94/gbzj1_1.h"

namespace vk {

PileLines TZKW_FRM_GBZJ1_1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::ValueLine;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const int item = v.precision;
  auto byPrecision = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto result = [&](double x, int gap) { return sheet::ResultField(byPrecision(x), item, gap); };
  const std::string percent = FormatFixed(v.raNetPercent, 10, sheet::ShareDecimals(item)) + "%";
  auto F = FormatFixed;
  const auto Right = FieldAlign::Right, Ctr = FieldAlign::Centre;
  const std::string grade(v.grade());

  PileLines out;
  std::vector<sheet::Field> row = tableRowLead(v, pile);
  row.insert(row.end(), {{F(v.typedRatio, 6, 2), 6, Right, 4},
                         {F(v.zetaR, 5, 4), 7, Right, 3},
                         result(v.qrk, 3),
                         result(v.qsk, 3),
                         result(v.quk, 3),
                         result(v.ra, 3),
                         result(v.qgn, 3),
                         result(v.raNet, 3),
                         {grade, 6, Right, 4},
                         {F(v.psiC, 3, 2), 6, Right, 4},
                         result(v.rc, 2)});
  out.tableRow = sheet::Row(row, 3);

  auto& b = out.block;
  auto add = [&b](std::string line) { b.push_back(std::move(line)); };
  auto addAll = [&b](const std::vector<std::string>& lines) { b.insert(b.end(), lines.begin(), lines.end()); };
  add(sheet::TitledRule("嵌岩桩计算书", 50));
  for (auto& line : inputSheetLines(v, pile)) add(std::move(line));

  if (v.downdragUsed()) {
    addAll(soil_sheet::DowndragInputs(*v.downdrag));
  } else {
    add("  2.4 桩侧土负摩阻力不考虑。");
  }
  if (v.sideUsed())
    addAll(soil_sheet::SideInputs(*v.side));
  else
    add("  2.5 桩侧土体侧阻力不考虑。");

  add("3.采用规范及公式");
  add("  3.1 采用规范: 《建筑桩基技术规范》");
  add("                   (JGJ 94-2008)");
  add("  3.2 规范公式:   Ra=Quk/K             (5.2.2)");
  add("                  Quk=Qsk+Qrk        (5.3.9-1)");
  add("                  Qsk=μ∑qsik.li    (5.3.9-2)");
  add("                  Qrk=ζr.frk.Ap     (5.3.9-3)");
  if (v.downdragUsed()) {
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
  addAll(blockGeometryLines(v, v.ap, v.perimeter, v.boundaryFlag, v.usedRatio));
  add(ValueLine("      嵌岩段侧阻和端阻综合系数ζr: ", F(v.zetaR, 5, 4)));
  add(ValueLine("      嵌岩段总极限阻力标准值Qrk:   ", F(v.qrk, 10, 2), " kN"));

  if (v.sideUsed())
    addAll(soil_sheet::SideResistance(*v.side, v.qsk));
  else
    add("  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN");
  add(ValueLine("  4.5 桩竖向极限承载力标准值Quk:   ", F(v.quk, 10, 2), " kN"));
  add("      安全系数K:                         2.00");
  add(ValueLine("      单桩竖向承载力特征值Ra:      ", F(v.ra, 10, 2), " kN"));

  if (v.downdragUsed()) {
    add("  4.6 桩侧土负摩阻力");
    addAll(soil_sheet::DowndragTables(*v.downdrag));
    add(ValueLine("      桩侧土体引起的下拉荷载Qgn:   ", F(v.qgn, 10, 2), " kN"));
    add(ValueLine("  4.7 单桩竖向净承载力特征值Ra':   ", F(v.raNet, 10, 2), " kN"));
    add(ValueLine("      单桩净承载力特征值占比Ra'/Ra:", F(v.raNetPercent, 10, 2), 9, "%"));
  } else {
    add("  4.6 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN");
  }
  addAll(shaftStrengthLines(v, v.downdragUsed() ? "4.8" : "4.7", v.psiC, v.fc, v.rc));

  const std::string rule = Spaces(6) + sheet::Rule(39);
  add("5.基桩主要数据汇总");
  addAll(summaryPileTable(v, pile));
  add("      岩石强度  桩承载力  下拉荷载  净承载力 ");
  add("      frk(MPa)   Ra(kN)    Qgn(kN)   Ra'(kN) ");
  add(rule);
  add(sheet::Row({{F(v.frk, 6, 2), 8, Ctr, 2},
                  {byPrecision(v.ra), 8, Ctr, 2},
                  {byPrecision(v.qgn), 8, Ctr, 2},
                  {byPrecision(v.raNet), 8, Ctr, 1}},
                 6));
  add(rule);
  add("      净承载力  净承载力  桩混凝土  桩身强度 ");
  add("      占百分比  结果判定  强度等级   Rc(kN)  ");
  add(rule);
  add(sheet::Row({{percent, 8, Ctr, 2},
                  {v.raNet >= 0 ? "正常" : "异常", 8, Ctr, 2},
                  {grade, 8, Ctr, 2},
                  {byPrecision(v.rc), 8, Ctr, 1}},
                 6));
  add(rule);
  add(blockRule);
  return out;
}

}  // namespace vk
