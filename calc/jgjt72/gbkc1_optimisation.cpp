// The investigation standard calculator's optimisation page: section types
// with their own sizes, the socket depth and frk of a single rock layer with
// interpolated resistances; results screened on Ra and sorted on d|a and Ra.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/jgjt72/gbkc1.h"

namespace vk::jgjt72 {

namespace {

enum Row : int { kType, kD, kStraight, kA, kB, kSide, kDepth, kFrk };
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kQsr, kSideShare, kQpr, kTipShare, kQu, kRemark };

// Each section type over its own sizes, then the depth and frk.
const SectionEnumeration& Sections() {
  static const SectionEnumeration sections({kType, kD, kStraight, kA, kB, kSide},
                                           {SectionEnumeration::Loops{kD, kDepth, kFrk},
                                            SectionEnumeration::Loops{kD, kStraight, kDepth, kFrk},
                                            SectionEnumeration::Loops{kA, kB, kDepth, kFrk},
                                            SectionEnumeration::Loops{kSide, kDepth, kFrk}});
  return sections;
}

}  // namespace

SectionType TZKW_FRM_GBKC1::combinationType(const OptimisationCombination& c) { return Sections().type(c); }

// One rock layer with resistances interpolated from frk, as a user would choose them.
void TZKW_FRM_GBKC1::startRun(const std::vector<bool>&) { chooseOneInterpolatedLayer(); }

void TZKW_FRM_GBKC1::chooseOneInterpolatedLayer() {
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuduanzhuquzhi.setItemIndex(1);
  cbb_chazhiyiju.setItemIndex(0);
}

// The section, then the depth and strength straight into the first row of
// the layer grid, rounded to what the grid shows; the calculation reads them
// from there. The depth in metres depends on the section's size, so its text
// is made for each combination. A row taken back brings its section, then
// one layer with interpolated resistances and its depth and strength.
const PageInputs<TZKW_FRM_GBKC1>& TZKW_FRM_GBKC1::pageInputs() {
  using F = TZKW_FRM_GBKC1;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs(std::tuple{
      SectionInput<&Sections, kSection, kDa, kCb>(),
      // A negative depth is left to the calculation's own check.
      PageInput{.id = kDepth,
                .row = {.item = "嵌岩深度 hr(mm)", .minimum = "1.0d", .maximum = "3.0d", .step = "1.0d",
                        .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth}}
          .assigns([](F& f, const C& c) {
                     f.StringGrid_KC1.setCell(kc1_columns::kLr, 0, FormatFixed(Sections().depthMetres(c, kDepth), 15, 2));
                   })
          .takesBack([](F& f, const TakenRow& row) {
                       f.chooseOneInterpolatedLayer();
                       f.StringGrid_KC1.setCell(kc1_columns::kLr, 0, row[kHr]);
                     }),
      PageInput{.id = kFrk,
                .row = {.item = "岩石强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) { f.StringGrid_KC1.setCell(kc1_columns::kFrk, 0, c.text(kFrk)); })
          .takesBack([](F& f, const TakenRow& row) { f.StringGrid_KC1.setCell(kc1_columns::kFrk, 0, row[kFrkCol]); }),
  });
  return inputs;
}

// The cells of a row from the values: the sizes as the fields hold them
// after the calculation, Ra as its field shows it, the layer's depth and
// strength as the grid holds them, the forces without decimals. In the
// file, the sizes a section lacks are a centred "-", and Ra comes last.
const ResultColumns<TZKW_FRM_GBKC1>& TZKW_FRM_GBKC1::resultColumns() {
  using Calc = TZKW_FRM_GBKC1;
  using Combination = OptimisationCombination;
  static constexpr auto layerText = [](const Calc& f, int column) -> std::string_view {
    const Values& v = f.last_->values;
    return v.layers.empty() ? std::string_view() : std::string_view(v.layers.front().typed[static_cast<std::size_t>(column)]);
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
          .writes([](const Calc& f, const Combination&) -> ResultRow::Cell {
            const Values& v = f.last_->values;
            return v.section.type == SectionType::Circular ? ResultRow::word("-") : ResultRow::typed(v.tyzdText);
          }),
      PageColumn{.id = kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap2, "桩承载力 ", " Ra(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.ra, f.precisionItem()); }),
      PageColumn{.id = kHr, .shown = ResultColumn::Plain("hr(m)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", "  hr(m)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(layerText(f, kc1_columns::kLr)); }),
      PageColumn{.id = kFrkCol, .shown = ResultColumn::Plain("frk(MPa)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(layerText(f, kc1_columns::kFrk)); }),
      PageColumn{.id = kQsr, .shown = ResultColumn::Plain("Qsr(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "极限侧阻  ", " Qsr(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.qsr, 15, 0); }),
      PageColumn{.id = kSideShare, .shown = ResultColumn::Plain("侧阻占比", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限侧阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.last_->values;
            return ResultRow::percent(100 * v.qsr / v.qu, 15);
          }),
      PageColumn{.id = kQpr, .shown = ResultColumn::Plain("Qpr(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "极限端阻  ", " Qpr(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.qpr, 15, 0); }),
      PageColumn{.id = kTipShare, .shown = ResultColumn::Plain("端阻占比", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限端阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.last_->values;
            return ResultRow::percent(100 * v.qpr / v.qu, 15);
          }),
      PageColumn{.id = kQu, .shown = ResultColumn::Plain("Qrk(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩阻力  ", " Qrk(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.qu, 15, 0); }),
      PageColumn{.id = kRemark, .shown = {.header = "备注", .rawWidth = 64, .screenedWidth = 64, .detail = true,
                                          .centred = false}}},
      FileOrder{kNumber, kSection, kDa, kHr, kFrkCol, kQsr, kSideShare, kQpr, kTipShare, kQu, kRa});
  return columns;
}

OptimisationDescription TZKW_FRM_GBKC1::optimisationDescription(TZKW_FRM_GBKC1& f) {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 300;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections());

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000", .note = "输入0不起控制作用",
                   .columns = {kRa}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra排序";

  d.file.tableWidth = 140;
  d.file.titleLead = 58;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

}  // namespace vk::jgjt72
