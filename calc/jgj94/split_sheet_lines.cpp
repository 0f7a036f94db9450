/*
 * Provides section 3 of a pile sheet: the building pile code's quoted title and number, then the
 * formulas that split Qrk into side and tip parts.
 */
#include "calc/jgj94/split_sheet_lines.h"

#include "calc/common/numbers/text.h"
#include "calc/jgj94/jgj94_code.h"

namespace vk::jgj94 {

const std::vector<std::string>& SplitFormulaSheetLines() {
  // Built on the first call and shared afterwards, so every caller gets the same vector.
  static const std::vector<std::string> lines = {
      "3.采用规范及公式",
      "  3.1 采用规范: " + QuotedTitle(kBuildingPileCode),
      Spaces(19) + Bracketed(kBuildingPileCode.number),
      "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
      "                 Quk=Qsk+Qrk        (5.3.9-1)",
      "                 Qsk=μ∑qsik.li    (5.3.9-2)",
      "                 Qrk=Qrs+Qrp       (条文说明)",
      "                 Qrs=ζs.frk.μ.hr (条文说明)",
      "                 Qrp=ζp.frk.Ap    (条文说明)",
      "                 N≤ψc.fc.Aps      (5.8.2-2)",
      "4.承载力计算",
  };
  return lines;
}

}  // namespace vk::jgj94
