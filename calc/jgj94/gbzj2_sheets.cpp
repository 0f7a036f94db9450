// The two calculation sheets of the split resistance calculator: a
// 180-column table row with the side and tip shares, and a pile block that
// ends with the check by the combined coefficient.
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/split_coefficients.h"
#include "calc/jgj94/split_sheet_lines.h"

namespace vk {

PileLines TZKW_FRM_GBZJ2::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::ValueLine;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const int item = v.precision;
  const int shareDecimals = sheet::ShareDecimals(item);
  auto byPrecision = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto result = [&](double x, int gap) { return sheet::ResultField(byPrecision(x), item, gap); };
  // Shares with decimals take one more column too.
  auto share = [&](double x) { return sheet::ResultField(PercentText(x, 7, shareDecimals), item, 4, 6); };
  auto F = FormatFixed;
  const auto R = FieldAlign::Right;
  const std::string grade(v.grade());

  PileLines out;
  std::vector<sheet::Field> row = tableRowLead(v, pile);
  row.insert(row.end(), {{F(v.typedRatio, 6, 4), 7, R, 3},
                             {F(v.zetaS, 5, 4), 7, R, 3},
                             result(v.qrs, 3),
                             share(v.sideShare),
                             {F(v.zetaP, 5, 4), 7, R, 3},
                             result(v.qrp, 3),
                             share(v.tipShare),
                             result(v.qrk, 3),
                             result(v.ra, 3),
                             {grade, 6, R, 4},
                             {F(v.psiC, 3, 2), 6, R, 4},
                             result(v.rc, 2)});
  out.tableRow = sheet::Row(row, 3);

  auto& b = out.block;
  b = {sheet::TitledRule("嵌岩桩计算书", 50)};
  const auto inputs = inputSheetLines(v, pile);
  b.insert(b.end(), inputs.begin(), inputs.end());
  const auto& formulas = SplitFormulaSheetLines();
  b.insert(b.end(), formulas.begin(), formulas.end());
  const auto geometry = blockGeometryLines(v, v.ap, v.perimeter, v.boundaryFlag, v.usedRatio);
  b.insert(b.end(), geometry.begin(), geometry.end());
  b.insert(b.end(), {
      ValueLine("  4.4 嵌岩段侧阻力计算采用嵌岩深度:", F(v.hrUsed, 6, 0), " mm"),
      ValueLine("      嵌岩段侧阻力系数ζs:         ", F(v.zetaS, 5, 4)),
      ValueLine("      嵌岩段总极限侧阻力标准值Qrs: ", F(v.qrs, 10, 2), " kN"),
      ValueLine("  4.5 嵌岩段端阻力系数ζp:         ", F(v.zetaP, 5, 4)),
      ValueLine("      嵌岩段总极限端阻力标准值Qrp: ", F(v.qrp, 10, 2), " kN"),
      ValueLine("  4.6 嵌岩段总极限阻力标准值Qrk:   ", F(v.qrk, 10, 2), " kN"),
      ValueLine("      嵌岩段总极限侧阻力所占比例:    ", PercentText(v.sideShare, 7, 2), 8),
      ValueLine("      嵌岩段总极限端阻力所占比例:    ", PercentText(v.tipShare, 7, 2), 8),
      "  4.7 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      ValueLine("  4.8 桩竖向极限承载力标准值Quk:   ", F(v.quk, 10, 2), " kN"),
      "      安全系数K:                         2.00",
      ValueLine("      单桩竖向承载力特征值Ra:      ", F(v.ra, 10, 2), " kN"),
  });
  const auto strength = shaftStrengthLines(v, "4.9", v.psiC, v.fc, v.rc);
  b.insert(b.end(), strength.begin(), strength.end());
  b.insert(b.end(), {
      "  4.10按规范综合系数法进行校核",
      ValueLine("      嵌岩段侧阻和端阻综合系数ζr: ", F(v.zetaR, 5, 4)),
      ValueLine("      嵌岩段总极限阻力标准值Qrkz:  ", F(v.qrkz, 10, 2), " kN"),
      ValueLine("      综合系数法桩竖向承载力特征值:", F(v.raz, 10, 2), " kN"),
      ValueLine("      总极限阻力标准值百分比Qrk/Qrkz:", PercentText(v.checkRatio, 7, 2), 8),
      "5.基桩主要数据汇总",
  });
  sheet::Add(b, {
      sheet::SummaryTable({
          summaryPileBand(v, pile),
          {"      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ", "      frk(MPa)   Qrs(kN)   Qrp(kN)   Qrk(kN) ",
           sheet::SummaryRow({F(v.frk, 6, 2), byPrecision(v.qrs), byPrecision(v.qrp), byPrecision(v.qrk)})},
          {"      桩承载力  桩混凝土  基桩成桩  桩身强度 ", "       Ra(kN)   强度等级  工艺系数   Rc(kN)  ",
           sheet::SummaryRow({byPrecision(v.ra), grade, F(v.psiC, 10, 2), byPrecision(v.rc)})},
      }),
  });
  b.push_back(blockRule);
  return out;
}

}  // namespace vk
