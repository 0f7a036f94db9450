// The two calculation sheets of the split resistance calculator: a
// 180-column table row with the side and tip shares, and a pile block that
// ends with the check by the combined coefficient.
#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/split_coefficients.h"
#include "calc/jgj94/split_sheet_lines.h"

namespace vk::jgj94 {

PileLines TZKW_FRM_GBZJ2::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  using sheet::Value;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const sheet::Precision precision{v.precision};
  // The shares of this table in 7 digits.
  auto shareCell = [&](double x) {
    return precision.shareCell(PercentText(x, 7, sheet::ShareDecimals(precision.item())));
  };
  const std::string grade(v.grade());

  PileLines out;
  std::vector<sheet::Field> row = tableRowLead(v, pile);
  row.insert(row.end(), {sheet::kWideNumberCell(FormatFixed(v.typedRatio, 6, 4)),
                         sheet::kWideNumberCell(FormatFixed(v.zetaS, 5, 4)),
                         precision.resultCell(v.qrs),
                         shareCell(v.sideShare),
                         sheet::kWideNumberCell(FormatFixed(v.zetaP, 5, 4)),
                         precision.resultCell(v.qrp),
                         shareCell(v.tipShare),
                         precision.resultCell(v.qrk),
                         precision.resultCell(v.ra),
                         sheet::kNumberCell(grade),
                         sheet::kNumberCell(FormatFixed(v.psiC, 3, 2)),
                         precision.resultCell(v.rc, 2)});
  out.tableRow = sheet::Row(row, 3);

  // This sheet pads its share labels two columns further and writes each share
  // as one text, the number with its "%" (or "-" alone), ending in the value column.
  constexpr sheet::Columns kShareTextColumns{.label = sheet::kLabelColumn + 2, .valueEnd = sheet::kValueColumn};
  auto shareLine = [&](std::string_view label, double percent) {
    return Value(label, PercentText(percent, 7, 2), {}, kShareTextColumns);
  };
  sheet::Add(out.block, {
      sheet::Title(),
      inputSheetLines(v, pile),
      SplitFormulaSheetLines(),
      blockGeometryLines(v, v.ap, v.perimeter, v.boundaryFlag, v.usedRatio),
      Value("  4.4 嵌岩段侧阻力计算采用嵌岩深度:", FormatFixed(v.hrUsed, 6, 0), "mm"),
      Value("      嵌岩段侧阻力系数ζs:", FormatFixed(v.zetaS, 5, 4)),
      sheet::Force("      嵌岩段总极限侧阻力标准值Qrs:", v.qrs),
      Value("  4.5 嵌岩段端阻力系数ζp:", FormatFixed(v.zetaP, 5, 4)),
      sheet::Force("      嵌岩段总极限端阻力标准值Qrp:", v.qrp),
      sheet::Force("  4.6 嵌岩段总极限阻力标准值Qrk:", v.qrk),
      shareLine("      嵌岩段总极限侧阻力所占比例:", v.sideShare),
      shareLine("      嵌岩段总极限端阻力所占比例:", v.tipShare),
      Value("  4.7 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      sheet::Force("  4.8 桩竖向极限承载力标准值Quk:", v.quk),
      Value("      安全系数K:", "2.00"),
      sheet::Force("      单桩竖向承载力特征值Ra:", v.ra),
      shaftStrengthLines(v, "4.9", v.psiC, v.fc, v.rc),
      "  4.10按规范综合系数法进行校核",
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v.zetaR, 5, 4)),
      sheet::Force("      嵌岩段总极限阻力标准值Qrkz:", v.qrkz),
      sheet::Force("      综合系数法桩竖向承载力特征值:", v.raz),
      shareLine("      总极限阻力标准值百分比Qrk/Qrkz:", v.checkRatio),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          summaryPileBand(v, pile),
          {"      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ", "      frk(MPa)   Qrs(kN)   Qrp(kN)   Qrk(kN) ",
           sheet::SummaryRow({FormatFixed(v.frk, 6, 2), precision.result(v.qrs), precision.result(v.qrp),
                              precision.result(v.qrk)})},
          {"      桩承载力  桩混凝土  基桩成桩  桩身强度 ", "       Ra(kN)   强度等级  工艺系数   Rc(kN)  ",
           sheet::SummaryRow({precision.result(v.ra), grade, FormatFixed(v.psiC, 10, 2), precision.result(v.rc)})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk::jgj94
