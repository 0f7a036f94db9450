// The two calculation sheets of the socket resistance calculator: a
// 130-column table row and a 48-line pile block per pile, in JGJ 94's words.
#include "calc/jgj94/gbzj1.h"

namespace vk::jgj94 {

PileLines TZKW_FRM_GBZJ1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  static const std::vector<std::string> codeLines = {
      "  3.1 采用规范: " + QuotedTitle(kCode),
      Spaces(19) + Bracketed(kCode.number),
      "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
      "                 Quk=Qsk+Qrk        (5.3.9-1)",
      "                 Qsk=μ∑qsik.li    (5.3.9-2)",
      "                 Qrk=ζr.frk.Ap     (5.3.9-3)",
      "                 N≤ψc.fc.Aps      (5.8.2-2)",
  };
  return socketPileLines(v, pileNumber, codeLines, blockRule);
}

}  // namespace vk::jgj94
