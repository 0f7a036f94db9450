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
  constexpr auto kRight = FieldAlign::Right;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const int item = v.precision;
  const int shareDecimals = sheet::ShareDecimals(item);
  auto byPrecision = [item](double x) { return FormatByPrecision(x, item, 10); };
  auto resultField = [&](double x, int gap) { return sheet::ResultField(byPrecision(x), item, gap); };
  // Shares with decimals take one more column too.
  auto shareField = [&](double x) { return sheet::ResultField(PercentText(x, 7, shareDecimals), item, 4, 6); };
  const std::string grade(v.grade());

  PileLines out;
  std::vector<sheet::Field> row = tableRowLead(v, pile);
  row.insert(row.end(), {{FormatFixed(v.typedRatio, 6, 4), 7, kRight, 3},
                         {FormatFixed(v.zetaS, 5, 4), 7, kRight, 3},
                         resultField(v.qrs, 3),
                         shareField(v.sideShare),
                         {FormatFixed(v.zetaP, 5, 4), 7, kRight, 3},
                         resultField(v.qrp, 3),
                         shareField(v.tipShare),
                         resultField(v.qrk, 3),
                         resultField(v.ra, 3),
                         {grade, 6, kRight, 4},
                         {FormatFixed(v.psiC, 3, 2), 6, kRight, 4},
                         resultField(v.rc, 2)});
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
      Value("      嵌岩段总极限侧阻力标准值Qrs:", FormatFixed(v.qrs, 10, 2), "kN"),
      Value("  4.5 嵌岩段端阻力系数ζp:", FormatFixed(v.zetaP, 5, 4)),
      Value("      嵌岩段总极限端阻力标准值Qrp:", FormatFixed(v.qrp, 10, 2), "kN"),
      Value("  4.6 嵌岩段总极限阻力标准值Qrk:", FormatFixed(v.qrk, 10, 2), "kN"),
      shareLine("      嵌岩段总极限侧阻力所占比例:", v.sideShare),
      shareLine("      嵌岩段总极限端阻力所占比例:", v.tipShare),
      Value("  4.7 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      Value("  4.8 桩竖向极限承载力标准值Quk:", FormatFixed(v.quk, 10, 2), "kN"),
      Value("      安全系数K:", "2.00"),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(v.ra, 10, 2), "kN"),
      shaftStrengthLines(v, "4.9", v.psiC, v.fc, v.rc),
      "  4.10按规范综合系数法进行校核",
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v.zetaR, 5, 4)),
      Value("      嵌岩段总极限阻力标准值Qrkz:", FormatFixed(v.qrkz, 10, 2), "kN"),
      Value("      综合系数法桩竖向承载力特征值:", FormatFixed(v.raz, 10, 2), "kN"),
      shareLine("      总极限阻力标准值百分比Qrk/Qrkz:", v.checkRatio),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          summaryPileBand(v, pile),
          {"      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ", "      frk(MPa)   Qrs(kN)   Qrp(kN)   Qrk(kN) ",
           sheet::SummaryRow({FormatFixed(v.frk, 6, 2), byPrecision(v.qrs), byPrecision(v.qrp), byPrecision(v.qrk)})},
          {"      桩承载力  桩混凝土  基桩成桩  桩身强度 ", "       Ra(kN)   强度等级  工艺系数   Rc(kN)  ",
           sheet::SummaryRow({byPrecision(v.ra), grade, FormatFixed(v.psiC, 10, 2), byPrecision(v.rc)})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk::jgj94
