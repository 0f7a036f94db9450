// The two calculation sheets of the socket resistance calculator: a
// 130-column table row and a 48-line pile block per pile.
#include "calc/common/number.h"
#include "calc/common/sheet.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"
#include "calc/jgj94/gbzj1.h"

namespace vk {

PileLines TZKW_FRM_GBZJ1::sheetLines(int pileNumber) const {
  using sheet::ValueLine;
  const Values& v = v_;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string word = kProcessesJGJ94[static_cast<size_t>(v.processIndex)].tableWord;
  const int item = precisionItem();
  auto result = [&](double x, int gap) { return sheet::ResultField(byPrecision(x, 10), item, gap); };
  auto F = FormatFixed;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre, L = FieldAlign::Left, W = FieldAlign::AsIs;

  PileLines out;
  out.tableRow = sheet::Row({{pile, 6, L, 2},
                             {"圆  桩", 8, C, 2},
                             {cbe_dd.text(), 6, R, 4},
                             {cbe_hr.text(), 6, R, 4},
                             {F(v.frk, 6, 2), 6, R, 4},
                             {word, 8, W, 2},
                             {F(v.typedRatio, 6, 2), 6, R, 4},
                             {F(v.zetaR, 5, 4), 7, R, 3},
                             result(v.qrk, 3),
                             result(v.ra, 3),
                             {cbe_hnt.text(), 6, R, 4},
                             {F(v.psiC, 3, 2), 6, R, 4},
                             result(v.rc, 2)},
                            3);

  const std::string rule = Spaces(6) + sheet::Rule(39);
  auto& b = out.block;
  b = {sheet::TitledRule("嵌岩桩计算书", 50)};
  const auto inputs = inputSheetLines(pile, v.frk, v.depthIsMultiple);
  b.insert(b.end(), inputs.begin(), inputs.end());
  b.insert(b.end(), {
      "3.采用规范及公式",
      "  3.1 采用规范: 《建筑桩基技术规范》",
      "                   (JGJ 94-2008)",
      "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
      "                 Quk=Qsk+Qrk        (5.3.9-1)",
      "                 Qsk=μ∑qsik.li    (5.3.9-2)",
      "                 Qrk=ζr.frk.Ap     (5.3.9-3)",
      "                 N≤ψc.fc.Aps      (5.8.2-2)",
      "4.承载力计算",
      ValueLine("  4.1 桩身直径d:                   ", cbe_dd.text(), " mm"),
      ValueLine("      桩身截面面积Ap(Aps):         ", F(v.ap / 1e6, 6, 2), " m^2"),
      ValueLine("      桩身截面周长μ:              ", F(v.perimeter, 6, 2), " m"),
      ValueLine("  4.2 岩石坚硬程度:              ", v.hardness, 12),
      ValueLine("  4.3 嵌岩深径比hr/d:              ", F(v.typedRatio, 6, 2)),
  });
  if (v.boundaryFlag) b.push_back(ValueLine("      计算承载力采用的嵌岩深径比:  ", F(v.usedRatio, 6, 2)));
  b.insert(b.end(), {
      ValueLine("      嵌岩段侧阻和端阻综合系数ζr: ", F(v.zetaR, 5, 4)),
      ValueLine("      嵌岩段总极限阻力标准值Qrk:   ", F(v.qrk, 10, 2), " kN"),
      "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      ValueLine("  4.5 桩竖向极限承载力标准值Quk:   ", F(v.quk, 10, 2), " kN"),
      "      安全系数K:                         2.00",
      ValueLine("      单桩竖向承载力特征值Ra:      ", F(v.ra, 10, 2), " kN"),
      ValueLine("  4.6 基桩成桩工艺:", cbb_czgy.text(), 26),
      ValueLine("      基桩成桩工艺系数ψc:         ", F(v.psiC, 3, 2)),
      ValueLine("      桩身混凝土强度设计值fc:      ", F(v.fc, 6, 2), " MPa"),
      ValueLine("      桩身正截面受压承载力设计值Rc:", F(v.rc, 10, 2), " kN"),
      "5.基桩主要数据汇总",
      rule,
      "      基    桩  桩身截面  桩身直径  嵌岩深度 ",
      "      编    号  类    型    d(mm)    hr(mm)  ",
      rule,
      sheet::Row({{pile, 6, L, 2}, {"圆  桩", 8, C, 2}, {cbe_dd.text(), 8, C, 2}, {cbe_hr.text(), 8, C, 1}}, 8),
      rule,
      "      岩石强度  桩承载力  桩混凝土  桩身强度 ",
      "      frk(MPa)   Ra(kN)   强度等级   Rc(kN)  ",
      rule,
      sheet::Row({{F(v.frk, 6, 2), 8, C, 2},
                  {byPrecision(v.ra, 10), 8, C, 2},
                  {cbe_hnt.text(), 8, C, 2},
                  {byPrecision(v.rc, 10), 8, C, 1}},
                 6),
      rule,
      config().blockRule,
  });
  return out;
}

}  // namespace vk
