// The highway bridge code calculator's optimisation page: circular,
// elliptical, rectangular and square piles over their sizes, one rock layer
// with automatic coefficients over depth, strength, weathering and the grade
// or the index, with or without the overburden soil; twenty result columns
// and files with the soil appendix of the run.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/jtg3363/gqjc1.h"

namespace vk::jtg3363 {

namespace {

namespace rc = layered_columns;
namespace sc = soil_columns;

// Option rows of the range grid; the overburden switch follows them.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kWeathering, kBasis, kGrade, kIndex };
// Result columns.
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kWeatheringCol, kBasisCol, kIntegrity, kC1, kC2, kSideCol, kSideShare,
  kTip, kTipShare, kSocket, kSoil, kSoilShare, kRemark
};

const char* const kGradeWords[] = {"完整", "较完整", "较破碎", "破碎", "极破碎"};

// Each section type over its own sizes, then the layer with the grade or the
// index as the basis chooses.
const SectionEnumeration& Sections() {
  static const SectionEnumeration sections = [] {
    const auto integrity = SectionEnumeration::Loop::ChosenBy(kBasis, {kGrade, kIndex});
    return SectionEnumeration({kType, kD, kC, kA, kB, kSide},
                              {{{kD, kDepth, kFrk, kWeathering, kBasis, integrity},
                                {kD, kC, kDepth, kFrk, kWeathering, kBasis, integrity},
                                {kA, kB, kDepth, kFrk, kWeathering, kBasis, integrity},
                                {kSide, kDepth, kFrk, kWeathering, kBasis, integrity}}});
  }();
  return sections;
}

const char* const kAppendixRule = "*        -------------------------------------   *";

}  // namespace

SectionType TZKW_FRM_GQJC1::combinationType(const OptimisationCombination& c) { return Sections().type(c); }

// The overburden switch: 0 leaves the soil out, 1 takes in the soil layers
// standing in the grid. Then one layer with automatic coefficients for the
// whole run.
void TZKW_FRM_GQJC1::startRun(const std::vector<bool>& switches) {
  overburden_ = switches[0];
  cbb_tuchengshu.setItemIndex(overburden_ ? std::min(StringGrid_TC1.rowCount(), 9) : 0);
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuxishu.setItemIndex(1);
}

// The section, then the layer straight into the first row of the rock grid:
// the depth in metres (from the section's size, so made for each
// combination), the strength, the weathering, the basis, and the grade or
// the index, whichever the basis reads; the other cell keeps what it holds.
// A row taken back brings its section, then one layer with automatic
// coefficients (the layer count and the coefficient source before its
// cells) and its cells, the integrity in the column the basis reads.
const PageInputs<TZKW_FRM_GQJC1>& TZKW_FRM_GQJC1::pageInputs() {
  using F = TZKW_FRM_GQJC1;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs(std::tuple{
      SectionInput<&Sections, kSection, kDa, kCb>(),
      // A negative depth is left to the calculation, which names the layer.
      PageInput{.id = kDepth,
                .row = {.item = "嵌岩厚度 h(mm)", .minimum = "1.0d", .maximum = "3.0d", .step = "1.0d",
                        .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth}}
          .assigns([](F& f, const C& c) {
                     f.StringGrid_YC1.setCell(rc::kLr, 0, FormatFixed(Sections().depthMetres(c, kDepth), 15, 2));
                   })
          .takesBack([](F& f, const TakenRow& row) {
                       f.cbb_yanchengshu.setItemIndex(0);
                       f.cbb_chezhuxishu.setItemIndex(1);
                       f.StringGrid_YC1.setCell(rc::kLr, 0, row[kHr]);
                     }),
      PageInput{.id = kFrk,
                .row = {.item = "岩石强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) { f.StringGrid_YC1.setCell(rc::kFrk, 0, c.text(kFrk)); })
          .takesBack([](F& f, const TakenRow& row) { f.StringGrid_YC1.setCell(rc::kFrk, 0, row[kFrkCol]); }),
      PageInput{.id = kWeathering, .row = {.item = "岩层风化程度", .minimum = "1", .maximum = "2", .step = "1",
                                           .note = "微风化1/中风化2", .kind = K::Integer, .low = 1, .high = 2}}
          .assigns([](F& f, const C& c) {
                     f.StringGrid_YC1.setCell(rc::kWeathering, 0, kWeatheringWords[c.whole(kWeathering) - 1]);
                   })
          .takesBack([](F& f, const TakenRow& row) { f.StringGrid_YC1.setCell(rc::kWeathering, 0, row[kWeatheringCol]); }),
      // The integrity cell shows the grade word or the index the basis chose.
      PageInput{.id = kBasis, .row = {.item = "自动插值依据", .minimum = "1", .maximum = "2", .step = "1",
                                      .note = "岩体完整程度1/岩体完整性指数2", .kind = K::Integer, .low = 1, .high = 2}}
          .assigns([](F& f, const C& c) { f.cbb_chazhiyiju.setItemIndex(c.whole(kBasis) - 1); })
          .takesBack([](F& f, const TakenRow& row) {
                       f.cbb_chazhiyiju.setItemIndex(static_cast<int>(StrToInt(row[kBasisCol])) - 1);
                       f.StringGrid_YC1.setCell(f.basis() == HighwayBasis::Grade ? rc::kGrade : rc::kKv, 0, row[kIntegrity]);
                     }),
      PageInput{.id = kGrade, .row = {.item = "岩体完整程度", .minimum = "1", .maximum = "3", .step = "1",
                                      .note = "完整1/较完整2/较破碎3/破碎4/极破碎5", .kind = K::Integer, .low = 1,
                                      .high = 5}}
          .assigns([](F& f, const C& c) {
                     if (c.value(kBasis) == 1) f.StringGrid_YC1.setCell(rc::kGrade, 0, kGradeWords[c.whole(kGrade) - 1]);
                   }),
      PageInput{.id = kIndex,
                .row = {.item = "岩体完整性指数", .minimum = "0.40", .maximum = "0.80", .step = "0.10",
                        .note = "取值范围(0.00,1.00]", .kind = K::Real,
                        .negativeMessage = "岩体完整性指数不能为负值或0", .text = OptionText::Fixed(2),
                        .lowest = std::numeric_limits<double>::denorm_min(), .highest = 1.0,
                        .aboveMessage = "岩体完整性指数不能大于1"}}
          .assigns([](F& f, const C& c) { if (c.value(kBasis) == 2) f.StringGrid_YC1.setCell(rc::kKv, 0, c.text(kIndex)); }),
  });
  return inputs;
}

// The soil appendix describes the run: the switch, the soil count and the
// soil layers as the run began. Only a switch cell that reads "1" writes it.
std::optional<std::vector<std::string>> TZKW_FRM_GQJC1::runAppendix() const {
  const Grid& g1 = youHua.Grid1_Youhuaxuanxiang;
  // Without the overburden the files end with the empty line alone.
  if (g1.cellView(1, youHua.switchGridRow(0)) != "1") return std::vector<std::string>{};
  std::vector<std::string> lines = {std::string(50, '*'), "*  附录：桩侧土体侧阻力参数                      *",
                                    kAppendixRule,        "*        土层    土层    土层厚度    土层侧阻    *",
                                    "*        数 n    序号      li(m)      qik(kPa)   *", kAppendixRule};
  const Grid& soilGrid = StringGrid_TC1;
  const int n = std::min(soilCount(), soilGrid.rowCount());
  constexpr auto kRight = FieldAlign::Right;
  for (int r = 0; r < n; ++r)
    lines.push_back(sheet::Row({{"*", 1, FieldAlign::AsIs, 8},
                                {cbb_tuchengshu.text(), 3, kRight, 5},
                                {soilGrid.cell(sc::kNumber, r), 3, kRight, 5},
                                {soilGrid.cell(sc::kLi, r), 7, kRight, 5},
                                {soilGrid.cell(sc::kQik, r), 7, kRight, 5},
                                {"*", 1, FieldAlign::AsIs, 0}}));
  lines.push_back(kAppendixRule);
  lines.push_back(std::string(50, '*'));
  return lines;
}

// The cells of a row from the pile just calculated and the combination: the
// sizes as the fields hold them after the calculation, Ra as its field
// shows it, the layer as typed, the forces without decimals. The soil counts
// only when the run takes in the overburden; the three shares of a row then
// add up to 100 as written. A row taken back brings, after its inputs, the
// soil layers when the row had the soil. In the file, the sizes a section
// lacks are a centred "-", as are the soil's cells without the overburden,
// and Ra comes last.
const ResultColumns<TZKW_FRM_GQJC1>& TZKW_FRM_GQJC1::resultColumns() {
  using Calc = TZKW_FRM_GQJC1;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  using FF = FileField;
  static constexpr auto layer = [](const Calc& f) -> const HighwayRockRow& {
    static const HighwayRockRow kNoRow;
    const HighwayPile& p = f.last_->values;
    return p.inputs.rock.empty() ? kNoRow : p.inputs.rock.front();
  };
  // Whether the calculation interpolated by the integrity index (2 in the
  // range row) rather than by the grade (1).
  static constexpr auto byIndex = [](const Calc& f) { return f.last_->values.inputs.basis == HighwayBasis::Index; };
  // c1 or c2 of the layer.
  static constexpr auto coefficient = [](const Calc& f, double LayerCoefficientResult::*c) {
    const HighwayResult& res = f.last_->values.result;
    return res.rock.empty() ? 0.0 : res.rock.front().k.*c;
  };
  static constexpr auto soilSide = [](const Calc& f) {
    return f.overburden_ ? f.last_->values.result.sumRsik : 0.0;
  };
  // The capacity the shares are of; "-" for the shares without one.
  static constexpr auto capacity = [](const Calc& f) { return f.last_->values.result.socketTotal + soilSide(f); };
  static constexpr auto hasShares = [](double total) { return total != 0 && std::isfinite(total); };
  // The soil's cells: "-" centred when the overburden was left out, numbers right-aligned.
  static constexpr auto soilField = [](sheet::FieldLine& line, const FF::RowCells& cells, int soilColumn,
                                       sheet::FieldShape number) {
    line.field(CellOf(cells, soilColumn), CellOf(cells, kSoil) == "-" ? sheet::kCentred8Gap2 : number);
  };
  static const ResultColumns<Calc> columns(std::tuple{
      PageColumn{.id = kNumber, .shown = PileNumberColumn(),
                 .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
      PageColumn{.id = kSection, .shown = SectionWordColumn(),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩身截面  ", "类    型  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::word(SectionWord(combinationType(c))); }),
      PageColumn{.id = kDa, .shown = FirstSizeColumn(),
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(SectionSizesField(kSection, kDa, kCb), "桩身直径  椭圆直段  矩形长边  矩形短边  ",
                                  "  d(mm)     c(mm)     a(mm)     b(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.ddText); }),
      PageColumn{.id = kCb, .shown = SecondSizeColumn()}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const HighwayPile& p = f.last_->values;
            return p.inputs.section.type == SectionType::Circular ? ResultRow::word("-") : ResultRow::typed(p.tyzdText);
          }),
      PageColumn{.id = kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap2, "桩承载力 ", " Ra(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.result.ra, f.last_->values.precision); }),
      PageColumn{.id = kHr, .shown = ResultColumn::Plain("hr(m)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", "  hr(m)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(layer(f).hi); }),
      PageColumn{.id = kFrkCol, .shown = ResultColumn::Plain("frk(MPa)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(layer(f).frk); }),
      PageColumn{.id = kWeatheringCol, .shown = ResultColumn::Plain("风化程度", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "岩石风化  ", "程    度  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(layer(f).weathering); }),
      PageColumn{.id = kBasisCol, .shown = ResultColumn::Plain("插值依据", true)}
          .writes([](const Calc& f, const Combination&) { return ResultRow::whole(byIndex(f) ? 2 : 1); }),
      PageColumn{.id = kIntegrity, .shown = ResultColumn::Plain("完整程度", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "完整程度  ", "或 指 数  ")}
          .writes([](const Calc& f, const Combination&) {
            const HighwayRockRow& l = layer(f);
            return ResultRow::typed(byIndex(f) ? l.kv : l.grade);
          }),
      PageColumn{.id = kC1, .shown = ResultColumn::Plain("系数 c1", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "端阻系数  ", "   c1     ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(coefficient(f, &LayerCoefficientResult::c1), 15, 3); }),
      PageColumn{.id = kC2, .shown = ResultColumn::Plain("系数 c2", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "侧阻系数  ", "   c2     ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(coefficient(f, &LayerCoefficientResult::c2), 15, 3); }),
      PageColumn{.id = kSideCol, .shown = ResultColumn::Plain("Qsr(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩侧阻  ", " Rsa(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.result.sumRria, 15, 0); }),
      // The rock side's share is what the tip's and the soil's leave of 100
      // as they are written; without the soil, what the tip leaves.
      PageColumn{.id = kSideShare, .shown = ResultColumn::Plain("侧阻占比", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩侧阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const HighwayResult& res = f.last_->values.result;
            const double total = capacity(f);
            if (!hasShares(total)) return ResultRow::word("-");
            if (!f.overburden_) return ResultRow::percent((1 - res.tip / total) * 100, 15);
            const double tipShare = 100 * res.tip / total, soilShare = 100 * soilSide(f) / total;
            return ResultRow::percent((100 - ShownFixed(tipShare, 15, 0)) - ShownFixed(soilShare, 15, 0), 15);
          }),
      PageColumn{.id = kTip, .shown = ResultColumn::Plain("Qpr(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩端阻  ", " Rpa(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.result.tip, 15, 0); }),
      PageColumn{.id = kTipShare, .shown = ResultColumn::Plain("端阻占比", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩端阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const double total = capacity(f);
            return hasShares(total) ? ResultRow::percent(100 * f.last_->values.result.tip / total, 15)
                                    : ResultRow::word("-");
          }),
      PageColumn{.id = kSocket, .shown = ResultColumn::Plain("Qrk(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩阻力  ", " Rra(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.result.socketTotal, 15, 0); }),
      PageColumn{.id = kSoil, .shown = ResultColumn::Plain("Rsk(kN)", true),
                 .file = FileCell::Custom(FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
                                    soilField(line, cells, kSoil, sheet::kRight7Gap3);
                                  }),
                                  "土侧阻力  ", " Rsk(kN)  ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            return f.overburden_ ? ResultRow::fixed(soilSide(f), 15, 0) : ResultRow::word("-");
          })
          .takesBack([](Calc& f, const TakenRow& row) {
           f.cbb_tuchengshu.setItemIndex(row[kSoil] == "-" ? 0 : std::min(f.StringGrid_TC1.rowCount(), 9));
         }),
      PageColumn{.id = kSoilShare, .shown = ResultColumn::Plain("土侧阻占比", true),
                 .file = FileCell::Custom(FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
                                    soilField(line, cells, kSoilShare, sheet::kRight6Gap4);
                                  }),
                                  "土侧阻力  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const double total = capacity(f);
            return f.overburden_ && hasShares(total) ? ResultRow::percent(100 * soilSide(f) / total, 15)
                                                     : ResultRow::word("-");
          }),
      PageColumn{.id = kRemark, .shown = [] {
                   ResultColumn remark = ResultColumn::Plain("备注", true);
                   remark.centred = false;
                   return remark;
                 }()}},
      FileOrder{kNumber, kSection, kDa, kHr, kFrkCol, kWeatheringCol, kIntegrity, kC1, kC2, kSideCol, kSideShare, kTip,
                kTipShare, kSocket, kSoil, kSoilShare, kRa});
  return columns;
}

OptimisationDescription TZKW_FRM_GQJC1::optimisationDescription(TZKW_FRM_GQJC1& f) {
  OptimisationDescription d;
  d.enumeration = std::make_shared<SectionEnumeration>(Sections());
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 300;

  d.options = pageInputs().rows();
  // Row 12: 0 leaves the overburden out, 1 takes in the soil layers standing in the grid.
  SwitchRow overburden{.item = "覆盖层是否考虑", .minimum = "0", .note = "不考虑0/考虑1"};
  overburden.rangeMessage = "是否考虑覆盖层标记只能是0或1";
  d.switches = {overburden};
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000", .note = "输入0不起控制作用",
                   .columns = {kRa}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra排序";

  d.file.tableWidth = 200;
  d.file.titleLead = 87;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

}  // namespace vk::jtg3363
