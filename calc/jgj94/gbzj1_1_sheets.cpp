// The two calculation sheets of the net capacity calculator: a 170-column
// table row per pile and a pile block whose soil sections appear only while
// their pages are used.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgj94/gbzj1_1.h"

namespace vk::jgj94 {

PileLines TZKW_FRM_GBZJ1_1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::Value;
  constexpr auto kRight = FieldAlign::Right;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const int item = v.precision;
  auto byPrecision = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto resultField = [&](double x, int gap) { return sheet::ResultField(byPrecision(x), item, gap); };
  const std::string percent = FormatFixed(v.raNetPercent, 10, sheet::ShareDecimals(item)) + "%";
  const std::string grade(v.grade());

  PileLines out;
  std::vector<sheet::Field> row = tableRowLead(v, pile);
  row.insert(row.end(), {{FormatFixed(v.typedRatio, 6, 2), 6, kRight, 4},
                         {FormatFixed(v.zetaR, 5, 4), 7, kRight, 3},
                         resultField(v.qrk, 3),
                         resultField(v.qsk, 3),
                         resultField(v.quk, 3),
                         resultField(v.ra, 3),
                         resultField(v.qgn, 3),
                         resultField(v.raNet, 3),
                         {grade, 6, kRight, 4},
                         {FormatFixed(v.psiC, 3, 2), 6, kRight, 4},
                         resultField(v.rc, 2)});
  out.tableRow = sheet::Row(row, 3);

  const bool downdrag = v.downdragUsed(), side = v.sideUsed();
  std::vector<std::string>& block = out.block;
  sheet::Add(block, {
      sheet::Title(),
      inputSheetLines(v, pile),
      downdrag ? soil_sheet::DowndragInputs(*v.downdrag) : std::vector<std::string>{"  2.4 桩侧土负摩阻力不考虑。"},
      side ? soil_sheet::SideInputs(*v.side) : std::vector<std::string>{"  2.5 桩侧土体侧阻力不考虑。"},
      "3.采用规范及公式",
      "  3.1 采用规范: 《建筑桩基技术规范》",
      "                   (JGJ 94-2008)",
      "  3.2 规范公式:   Ra=Quk/K             (5.2.2)",
      "                  Quk=Qsk+Qrk        (5.3.9-1)",
      "                  Qsk=μ∑qsik.li    (5.3.9-2)",
      "                  Qrk=ζr.frk.Ap     (5.3.9-3)",
  });
  if (downdrag)
    sheet::Add(block, {
        "                  Nk+Qgn≤Ra         (5.4.3-2)",
        "                  Qgn=μ∑qsin.li             ",
        "                  qsin=ξni.σi'     (5.4.4-1)",
        "                  σi'=p+σri'                ",
        "            i-1                               ",
        "      σri'=∑γe.△ze+(1/2)γi.△zi (5.4.4-2)",
        "            e=1                               ",
    });
  sheet::Add(block, {
      "                  N≤ψc.fc.Aps      (5.8.2-2)",
      "4.承载力计算",
      blockGeometryLines(v, v.ap, v.perimeter, v.boundaryFlag, v.usedRatio),
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v.zetaR, 5, 4)),
      Value("      嵌岩段总极限阻力标准值Qrk:", FormatFixed(v.qrk, 10, 2), "kN"),
      side ? soil_sheet::SideResistance(*v.side, v.qsk)
           : std::vector<std::string>{Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN")},
      Value("  4.5 桩竖向极限承载力标准值Quk:", FormatFixed(v.quk, 10, 2), "kN"),
      Value("      安全系数K:", "2.00"),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(v.ra, 10, 2), "kN"),
  });
  if (downdrag)
    sheet::Add(block, {
        "  4.6 桩侧土负摩阻力",
        soil_sheet::DowndragTables(*v.downdrag),
        Value("      桩侧土体引起的下拉荷载Qgn:", FormatFixed(v.qgn, 10, 2), "kN"),
        Value("  4.7 单桩竖向净承载力特征值Ra':", FormatFixed(v.raNet, 10, 2), "kN"),
        sheet::Share("      单桩净承载力特征值占比Ra'/Ra:", FormatFixed(v.raNetPercent, 10, 2)),
    });
  else
    sheet::Add(block, {"  4.6 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN"});
  sheet::Add(block, {
      shaftStrengthLines(v, downdrag ? "4.8" : "4.7", v.psiC, v.fc, v.rc),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          summaryPileBand(v, pile),
          {"      岩石强度  桩承载力  下拉荷载  净承载力 ", "      frk(MPa)   Ra(kN)    Qgn(kN)   Ra'(kN) ",
           sheet::SummaryRow({FormatFixed(v.frk, 6, 2), byPrecision(v.ra), byPrecision(v.qgn), byPrecision(v.raNet)})},
          {"      净承载力  净承载力  桩混凝土  桩身强度 ", "      占百分比  结果判定  强度等级   Rc(kN)  ",
           sheet::SummaryRow({percent, v.raNet >= 0 ? "正常" : "异常", grade, byPrecision(v.rc)})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk::jgj94
