// The optimisation page of the port pile code calculator: three ranges (d,
// socket depth, frk), results screened and sorted on Qcd (and sorted on d).
// The reduction and γcR are not varied: every combination uses the input
// page's current ones.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/socket_inputs.h"
#include "calc/jts167/gkzj1.h"

namespace vk::jts167 {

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

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 Qcd(kN)", .minimum = "10000", .maximum = "15000", .note = "输入0不起控制作用",
                   .columns = {kQcd}}};

  d.calculator = &f;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Qcd排序";

  d.file.tableWidth = 170;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

// d, the socket depth (a multiple of d as written, or a length) and frk,
// taken back from their columns; the reduction and γcR stay as the input
// page has them.
const PageInputs<TZKW_FRM_GKZJ1>& TZKW_FRM_GKZJ1::pageInputs() {
  static const PageInputs<TZKW_FRM_GKZJ1> inputs(CircularSocketInputs<kDiameterRow, kD, kHr, kFrk>());
  return inputs;
}

// The cells of a row from the values. frk and the factor are read from their
// fields, which the run leaves as the calculation read them (keeping their
// texts with the values would cost each combination a copy); the factor
// without the blanks around it. A row taken back brings, after the three
// ranged inputs, the reduction as the row had it: its box and factor,
// unless the cell names neither choice. In the file every pile is round, its
// section word before d, and Qcd comes last.
const ResultColumns<TZKW_FRM_GKZJ1>& TZKW_FRM_GKZJ1::resultColumns() {
  using Calc = TZKW_FRM_GKZJ1;
  using Combination = OptimisationCombination;
  using FF = FileField;
  const auto column = [](const char* header, bool detail = true) {
    return ResultColumn{.header = header, .rawWidth = 70, .screenedWidth = 70, .detail = detail};
  };
  // The shares are those of the forces as their cells show them: none (not
  // finite) when Qck shows 0.
  static constexpr auto share = [](const Calc& f, double part) {
    const Values& v = f.last_->values;
    return ShownByPrecision(part, v.precision) / ShownByPrecision(v.qck, v.precision) * 100;
  };
  static constexpr int zP = kCoefficientPrecision, zD = kCoefficientDecimals;
  static const ResultColumns<Calc> columns(std::tuple{
      PageColumn{.id = kNumber, .shown = PileNumberColumn(),
                 .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
      PageColumn{.id = kD, .shown = column("d(mm)", false),
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
                                    static const std::string_view round = "圆  桩";
                                    static const int roundWidth = DisplayWidth(round);
                                    line.field(round, roundWidth, sheet::kCentred8Gap2);
                                    line.field(CellOf(cells, kD), sheet::kRight6Gap4);
                                  }),
                                  "桩身截面  桩身直径  ", "类    型    d(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.ddText); }),
      PageColumn{.id = kQcd, .shown = {.header = "Qcd(kN)", .rawWidth = 80, .screenedWidth = 80},
                 .sort = Sorting::By("Qcd"), .file = FileCell::At(sheet::kRight7Gap2, "桩承载力 ", " Qcd(kN) ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.qcd, f.last_->values.precision); }),
      PageColumn{.id = kHr, .shown = column("hr(mm)"),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", " hr(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.hrText); }),
      PageColumn{.id = kFrk, .shown = column("frk(MPa)"),
                 .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.edt_frk.text()); }),
      PageColumn{.id = kReduced, .shown = column("中风化"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "嵌入中等  ", "风化岩石  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(f.last_->values.reduced ? "是" : "否"); })
          .takesBack([](Calc& f, const TakenRow& row) {
           if (row[kReduced] == "是") {
             f.ckb_zhongfenghua.setChecked(true);
           } else if (row[kReduced] == "否") {
             f.ckb_zhongfenghua.setChecked(false);
           } else {
             return;
           }
           f.cbe_zhongfenghua.setText(row[kFactor]);
         }),
      PageColumn{.id = kFactor, .shown = column("折减系数"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "侧阻端阻  ", "折减系数  ")}
          .writes([](const Calc& f, const Combination&) {
            return ResultRow::typed(f.last_->values.reduced ? f.cbe_zhongfenghua.numberText() : std::string_view("1.00"));
          }),
      // The ratio the combination was computed with: "1.3d" written for a
      // multiple of 1.25 computes, and shows, 1.30.
      PageColumn{.id = kRatio, .shown = column("hr/d"),
                 .file = FileCell::At(sheet::kRight6Gap4, "深 径 比  ", "  hr/d    ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.ratio, 10, 2); }),
      PageColumn{.id = kZetaS, .shown = column("ζs"),
                 .file = FileCell::At(sheet::kRight7Gap3, "侧阻系数  ", "  ζs     ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.zetaS, zP, zD); }),
      PageColumn{.id = kQcs, .shown = column("Qcs(kN)"),
                 .file = FileCell::At(sheet::kRight7Gap3, "极限侧阻  ", " Qcs(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.qcs, f.last_->values.precision); }),
      PageColumn{.id = kSideShare, .shown = column("侧阻占比"),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限侧阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(share(f, f.last_->values.qcs), 10); }),
      PageColumn{.id = kZetaP, .shown = column("ζp"),
                 .file = FileCell::At(sheet::kRight7Gap3, "端阻系数  ", "  ζp     ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.zetaP, zP, zD); }),
      PageColumn{.id = kQcp, .shown = column("Qcp(kN)"),
                 .file = FileCell::At(sheet::kRight7Gap3, "极限端阻  ", " Qcp(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.qcp, f.last_->values.precision); }),
      PageColumn{.id = kTipShare, .shown = column("端阻占比"),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限端阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(share(f, f.last_->values.qcp), 10); }),
      PageColumn{.id = kQck, .shown = column("Qck(kN)"),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩阻力  ", " Qck(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.qck, f.last_->values.precision); }),
      PageColumn{.id = kGamma, .shown = column("γcR"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "抗力分项  ", "系数γcR  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.gammaText); }),
      PageColumn{.id = kRemark, .shown = {.header = "备注", .rawWidth = 120, .screenedWidth = 120, .detail = true}}},
      FileOrder{kNumber, kD, kHr, kFrk, kReduced, kFactor, kRatio, kZetaS, kQcs, kSideShare, kZetaP, kQcp, kTipShare, kQck,
                kGamma, kQcd});
  return columns;
}

}  // namespace vk::jts167
