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

namespace {

using sheet::Force, sheet::Value;

// This sheet pads its share labels two columns further and writes each share
// as one text, the number with its "%" (or "-" alone), ending in the value column.
constexpr sheet::Columns kShareTextColumns{.label = sheet::kLabelColumn + 2, .valueEnd = sheet::kValueColumn};
std::string ShareLine(std::string_view label, double percent) {
  return Value(label, PercentText(percent, 7, 2), {}, kShareTextColumns);
}

}  // namespace

// One pile's sheets: its row of the table sheet and the numbered sections of its block.
class TZKW_FRM_GBZJ2::Sheet {
 public:
  Sheet(const Values& v, int pileNumber)
      : v_(v), pile_("ZH" + std::to_string(pileNumber)), grade_(v.grade()), precision_(v.precision) {}

  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "4.承载力计算" up to the shaft's strength, after the formulas.
  std::vector<std::string> capacity() const;
  // "4.10": the check by the combined coefficient.
  std::vector<std::string> combinedCheck() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  // A share of the table row, in 7 digits.
  sheet::Field shareCell(double percent) const {
    return precision_.shareCell(PercentText(percent, 7, sheet::ShareDecimals(precision_.item())));
  }

  const Values& v_;
  const std::string pile_, grade_;
  const sheet::Precision precision_;
};

std::string TZKW_FRM_GBZJ2::Sheet::tableRow() const {
  std::vector<sheet::Field> row = tableRowLead(v_, pile_);
  row.insert(row.end(), {sheet::kRight7Gap3(FormatFixed(v_.typedRatio, 6, 4)),
                         sheet::kRight7Gap3(FormatFixed(v_.zetaS, 5, 4)),
                         precision_.resultCell(v_.qrs),
                         shareCell(v_.sideShare),
                         sheet::kRight7Gap3(FormatFixed(v_.zetaP, 5, 4)),
                         precision_.resultCell(v_.qrp),
                         shareCell(v_.tipShare),
                         precision_.resultCell(v_.qrk),
                         precision_.resultCell(v_.ra),
                         sheet::kRight6Gap4(grade_),
                         sheet::kRight6Gap4(FormatFixed(v_.psiC, 3, 2)),
                         precision_.resultCell(v_.rc, 2)});
  return sheet::Row(row, 3);
}

std::vector<std::string> TZKW_FRM_GBZJ2::Sheet::inputs() const {
  std::vector<std::string> b{sheet::Title()};
  sheet::Add(b, {inputSheetLines(v_, pile_)});
  return b;
}

std::vector<std::string> TZKW_FRM_GBZJ2::Sheet::capacity() const {
  std::vector<std::string> b = blockGeometryLines(v_, v_.ap, v_.perimeter, v_.boundaryFlag, v_.usedRatio);
  sheet::Add(b, {
      Value("  4.4 嵌岩段侧阻力计算采用嵌岩深度:", FormatFixed(v_.hrUsed, 6, 0), "mm"),
      Value("      嵌岩段侧阻力系数ζs:", FormatFixed(v_.zetaS, 5, 4)),
      Force("      嵌岩段总极限侧阻力标准值Qrs:", v_.qrs),
      Value("  4.5 嵌岩段端阻力系数ζp:", FormatFixed(v_.zetaP, 5, 4)),
      Force("      嵌岩段总极限端阻力标准值Qrp:", v_.qrp),
      Force("  4.6 嵌岩段总极限阻力标准值Qrk:", v_.qrk),
      ShareLine("      嵌岩段总极限侧阻力所占比例:", v_.sideShare),
      ShareLine("      嵌岩段总极限端阻力所占比例:", v_.tipShare),
      Value("  4.7 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      Force("  4.8 桩竖向极限承载力标准值Quk:", v_.quk),
      Value("      安全系数K:", "2.00"),
      Force("      单桩竖向承载力特征值Ra:", v_.ra),
      shaftStrengthLines(v_, "4.9", v_.psiC, v_.fc, v_.rc),
  });
  return b;
}

std::vector<std::string> TZKW_FRM_GBZJ2::Sheet::combinedCheck() const {
  return {
      "  4.10按规范综合系数法进行校核",
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v_.zetaR, 5, 4)),
      Force("      嵌岩段总极限阻力标准值Qrkz:", v_.qrkz),
      Force("      综合系数法桩竖向承载力特征值:", v_.raz),
      ShareLine("      总极限阻力标准值百分比Qrk/Qrkz:", v_.checkRatio),
  };
}

std::vector<std::string> TZKW_FRM_GBZJ2::Sheet::summary() const {
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      summaryPileBand(v_, pile_),
      {"      岩石强度  极限侧阻  极限端阻  嵌岩阻力 ", "      frk(MPa)   Qrs(kN)   Qrp(kN)   Qrk(kN) ",
       sheet::SummaryRow({FormatFixed(v_.frk, 6, 2), precision_.result(v_.qrs), precision_.result(v_.qrp),
                          precision_.result(v_.qrk)})},
      {"      桩承载力  桩混凝土  基桩成桩  桩身强度 ", "       Ra(kN)   强度等级  工艺系数   Rc(kN)  ",
       sheet::SummaryRow({precision_.result(v_.ra), grade_, FormatFixed(v_.psiC, 10, 2), precision_.result(v_.rc)})},
  })});
  return b;
}

PileLines TZKW_FRM_GBZJ2::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const Sheet s(v, pileNumber);
  PileLines out{s.tableRow(), {}};
  sheet::Add(out.block,
             {s.inputs(), SplitFormulaSheetLines(), s.capacity(), s.combinedCheck(), s.summary(), blockRule});
  return out;
}

}  // namespace vk::jgj94
