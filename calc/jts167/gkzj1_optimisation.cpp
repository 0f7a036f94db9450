// The optimisation page of the port pile code calculator: three ranges (d,
// socket depth, frk), results screened and sorted on Qcd (and sorted on d).
// The reduction and γcR are not varied: every combination uses the input
// page's current ones.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/jts167/gkzj1.h"

namespace vk {

namespace {
enum Row : int { kDiameterRow, kDepthRow, kStrengthRow };
enum Column : int {
  kNumber, kD, kQcd, kHr, kFrk, kReduced, kFactor, kRatio, kZetaS, kQcs, kSideShare, kZetaP, kQcp, kTipShare,
  kQck, kGamma, kRemark
};

// The number a result field shows for `kN` under display precision item
// `item`: what its text (FormatByPrecision) reads back as, worked out
// without making the text; none (NaN) for a value without a number.
double ShownByPrecision(double kN, int item) {
  if (!std::isfinite(kN)) return std::nan("");
  const FixedNumber n = ByPrecision(kN, item);
  return ShownFixed(n.value, 7, n.decimals);
}
}  // namespace

OptimisationDescription TZKW_FRM_GKZJ1::optimisationDescription(TZKW_FRM_GKZJ1& f) {
  OptimisationDescription d;

  d.options = {
      {"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围", RangeKind::Real, "桩径不能为负值", 1, 1, 'd',
       OptionText::General()},
      {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "也可直接输入数值(不可混用)", RangeKind::SocketDepth,
       "嵌岩深度不能为负值", 1, 1, 'd', OptionText::SocketDepth()},
      {"岩石强度 frk(MPa)", "30.00", "50.00", "10.00", "岩石单轴抗压强度标准值应大于0", RangeKind::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
  };
  d.screenings = {{"筛选 Qcd(kN)", "10000", "15000", "输入0不起控制作用", {kQcd}}};

  d.calculator = &f;
  auto column = [](const char* header, bool detail = true) { return ResultColumn{header, 70, 70, detail, {}}; };
  d.columns = {
      {"桩编号", 70, 70, false, ResultCell::PileNumber()},
      column("d(mm)", false),
      {"Qcd(kN)", 80, 80, false, {}},
      column("hr(mm)"),
      column("frk(MPa)"),
      column("中风化"),
      column("折减系数"),
      column("hr/d"),
      column("ζs"),
      column("Qcs(kN)"),
      column("侧阻占比"),
      column("ζp"),
      column("Qcp(kN)"),
      column("端阻占比"),
      column("Qck(kN)"),
      column("γcR"),
      {"备注", 120, 120, true, {}},
  };

  d.sortable = {{kD, "d", false}, {kQcd, "Qcd", false}};
  d.otherColumnReply = "仅支持d、Qcd排序";

  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  d.file.tableWidth = 170;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  嵌入中等  侧阻端阻  深 径 比  侧阻系数  极限侧阻  极限侧阻  "
      "端阻系数  极限端阻  极限端阻  嵌岩阻力  抗力分项  桩承载力 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  风化岩石  折减系数    hr/d      ζs      Qcs(kN)  占百分比  "
      "  ζp      Qcp(kN)  占百分比   Qck(kN)  系数γcR   Qcd(kN) ",
  };
  d.file.fields = {FF::Number(8, kCentre, 2),          FF::FixedText("圆  桩", 8, kCentre, 2),
                   FF::Cell(kD, 6, kRight, 4),         FF::Cell(kHr, 6, kRight, 4),
                   FF::Cell(kFrk, 6, kRight, 4),       FF::Cell(kReduced, 8, kCentre, 2),
                   FF::Cell(kFactor, 8, kCentre, 2),   FF::Cell(kRatio, 6, kRight, 4),
                   FF::Cell(kZetaS, 7, kRight, 3),     FF::Cell(kQcs, 7, kRight, 3),
                   FF::Cell(kSideShare, 6, kRight, 4), FF::Cell(kZetaP, 7, kRight, 3),
                   FF::Cell(kQcp, 7, kRight, 3),       FF::Cell(kTipShare, 6, kRight, 4),
                   FF::Cell(kQck, 7, kRight, 3),       FF::Cell(kGamma, 8, kCentre, 2),
                   FF::Cell(kQcd, 7, kRight, 2)};
  d.file.codeNote = " 注: 采用《港口工程桩基规范》(JTS 167-4-2012)公式计算";
  (void)kNumber;
  (void)kRemark;
  return d;
}

// d, the socket depth and frk; the reduction and γcR stay as the input page has them.
void TZKW_FRM_GKZJ1::assign(const OptimisationCombination& c) {
  cbe_dd.setText(c.text(kDiameterRow));
  cbe_hr.setText(c.text(kDepthRow));
  edt_frk.setText(c.text(kStrengthRow));
}

// The three ranged inputs, then the reduction as the row had it: its box and
// factor, unless the cell names neither choice.
void TZKW_FRM_GKZJ1::takeBack(const std::vector<std::string>& cells) {
  cbe_dd.setText(cells[kD]);
  cbe_hr.setText(cells[kHr]);
  edt_frk.setText(cells[kFrk]);
  if (cells[kReduced] == "是") {
    ckb_zhongfenghua.setChecked(true);
  } else if (cells[kReduced] == "否") {
    ckb_zhongfenghua.setChecked(false);
  } else {
    return;
  }
  cbe_zhongfenghua.setText(cells[kFactor]);
}

void TZKW_FRM_GKZJ1::writeRow(const OptimisationCombination&, ResultRow& row) const {
  const Values& v = last_.values;
  // The factor as the calculation read it, without the blanks around it; frk
  // and the factor are read from their fields, which the run leaves as the
  // calculation read them (keeping their texts with the values would cost
  // each combination a copy).
  const std::string_view factor = v.reduced ? cbe_zhongfenghua.numberText() : std::string_view("1.00");
  // The shares are those of the forces as their cells show them: none (not
  // finite) when Qck shows 0.
  const double qck = ShownByPrecision(v.qck, v.precision);
  const double sideShare = ShownByPrecision(v.qcs, v.precision) / qck * 100;
  const double tipShare = ShownByPrecision(v.qcp, v.precision) / qck * 100;
  // The ratio the combination was computed with: "1.3d" written for a
  // multiple of 1.25 computes, and shows, 1.30.
  const int zP = kCoefficientPrecision, zD = kCoefficientDecimals;
  row << row.blank() << row.typed(v.ddText) << row.byPrecision(v.qcd, v.precision) << row.typed(v.hrText)
      << row.typed(edt_frk.text()) << row.word(v.reduced ? "是" : "否") << row.typed(factor)
      << row.fixed(v.ratio, 10, 2) << row.fixed(v.zetaS, zP, zD) << row.byPrecision(v.qcs, v.precision)
      << row.percent(sideShare, 10) << row.fixed(v.zetaP, zP, zD) << row.byPrecision(v.qcp, v.precision)
      << row.percent(tipShare, 10) << row.byPrecision(v.qck, v.precision) << row.typed(v.gammaText) << row.blank();
}

}  // namespace vk
