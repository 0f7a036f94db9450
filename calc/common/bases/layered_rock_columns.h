#pragma once
// The result columns and the range inputs both layered rock windows share,
// declared where each window's lists are made, so that each writes its row
// and assigns its combination as one.
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>
#include <utility>

#include "calc/common/bases/layered_rock_form.h"
#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/page/section_input.h"

namespace vk {

// The cells of a row from the values: the size fields as the calculation
// left them, Ra as its field shows it, the first layer's cells the run
// assigned as the calculation read them (the grade or the index, whichever
// the basis read). The coefficients are shown as the layer row's cells hold
// them (in the general format, 15 digits), as the sheets print them. The
// resistances and shares are the pile's own numbers, as its sheets print
// them, not the numbers those cells read back as: on an exact half of the
// shown digit the two round apart. A row taken back brings its inputs
// (SharedPageInputs), then the layer count and the strength and coefficient
// modes the run computed it in, and on a page without a weathering row the
// weathering cell the run kept.
template <class... Own>
ResultColumns<LayeredRockForm> LayeredRockForm::SharedResultColumns(const LayeredRockColumnTexts& t, Own... own) {
  namespace col = layered_columns;
  namespace res = layered_results;
  using Calc = LayeredRockForm;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  static constexpr auto top = [](const Calc& f) -> const LayerValues& { return f.values().layers.front(); };
  ResultColumn weathering = ResultColumn::Plain("风化程度", true);
  weathering.hidden = !t.weatheringShown;
  constexpr int kShared = layered_results::kTipShare + 1;
  // The file's line: the columns in their order, the weathering where the
  // window files it, the window's own columns (each of them filed), Ra last.
  FileOrder file{res::kNumber, res::kSection, res::kDa, res::kDepth, res::kFrk};
  if (t.file.weathering.inFile) file.push_back(res::kWeathering);
  file.insert(file.end(), {res::kIntegrity, res::kC1, res::kC2, res::kSideSum, res::kSideShare, res::kTip, res::kTipShare});
  for (int i = 0; i < static_cast<int>(sizeof...(Own)); ++i) file.push_back(kShared + i);
  file.push_back(res::kRa);
  return ResultColumns<Calc>(std::tuple{
      // A number whose cell text does not read back stops the row as reading
      // it does, before any cell, in the order the cells are read (any
      // other number reads back).
      PageColumn{.id = res::kNumber, .shown = PileNumberColumn(),
                 .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.values();
            for (double x : {v.capacity, v.tip, top(f).sum, top(f).c1, top(f).c2})
              if (!std::isfinite(x)) StrToFloat(FormatGeneral(x));
            return ResultRow::blank();
          }),
      // The modes every row was computed in, which no range row varies.
      PageColumn{.id = res::kSection, .shown = SectionWordColumn(),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩身截面  ", "类    型  ")}
          .writes([](const Calc& f, const Combination& c) {
            return ResultRow::word(SectionWord(f.optimisationPage().sections().type(c)));
          })
          .takesBack([](Calc& f, const TakenRow&) { f.optimisationPage().startRun(f.runInputs()); }),
      PageColumn{.id = res::kDa, .shown = FirstSizeColumn(),
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(SectionSizesField(res::kSection, res::kDa, res::kCb),
                                  "桩身直径  椭圆直段  矩形长边  矩形短边  ", "  d(mm)     c(mm)     a(mm)     b(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.values().dText); }),
      PageColumn{.id = res::kCb, .shown = SecondSizeColumn()}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const Values& v = f.values();
            return v.section.type == SectionType::Circular ? ResultRow::word("-") : ResultRow::typed(v.cText);
          }),
      PageColumn{.id = res::kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = t.file.ra}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.values();
            return ResultRow::byPrecision(v.ra, v.precision, f.resultDigits(v));
          }),
      PageColumn{.id = res::kDepth, .shown = ResultColumn::Plain(t.depth, true),
                 .file = t.file.depth}
          .writes([](const Calc& f, const Combination&) {
            return top(f).lrImplied ? ResultRow::word("0.00") : ResultRow::typed(top(f).texts[col::kLr]);
          }),
      PageColumn{.id = res::kFrk, .shown = ResultColumn::Plain("frk(MPa)", true),
                 .file = t.file.frk}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(top(f).texts[col::kFrk]); }),
      PageColumn{.id = res::kWeathering, .shown = weathering,
                 .file = t.file.weathering}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(top(f).texts[col::kWeathering]); })
          .takesBack([](Calc& f, const TakenRow& row) {
           if (f.optimisationPage().rows().weathering < 0)
             f.rocks.grid.setCell(col::kWeathering, 0, row[res::kWeathering]);
         }),
      PageColumn{.id = res::kBasis, .shown = ResultColumn::Plain("插值依据", true)}
          .writes([](const Calc& f, const Combination& c) { return ResultRow::whole(c.whole(f.optimisationPage().rows().basis)); }),
      PageColumn{.id = res::kIntegrity, .shown = ResultColumn::Plain("完整程度", true),
                 .file = t.file.integrity}
          .writes([](const Calc& f, const Combination&) {
            return ResultRow::typed(top(f).texts[f.values().byIndex ? col::kKv : col::kGrade]);
          }),
      PageColumn{.id = res::kC1, .shown = ResultColumn::Plain(t.c1, true), .file = t.file.c1}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixedOfGeneral(top(f).c1, 10, 3); }),
      PageColumn{.id = res::kC2, .shown = ResultColumn::Plain(t.c2, true), .file = t.file.c2}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixedOfGeneral(top(f).c2, 10, 3); }),
      PageColumn{.id = res::kSideSum, .shown = ResultColumn::Plain(t.sideSum, true), .file = t.file.sideSum}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(top(f).sum, 10, 0); }),
      PageColumn{.id = res::kSideShare, .shown = ResultColumn::Plain("侧阻占比", true),
                 .file = t.file.sideShare}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(f.values().sideShare, 10); }),
      PageColumn{.id = res::kTip, .shown = ResultColumn::Plain(t.tip, true), .file = t.file.tip}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.values().tip, 10, 0); }),
      PageColumn{.id = res::kTipShare, .shown = ResultColumn::Plain("端阻占比", true),
                 .file = t.file.tipShare}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(f.values().tipShare, 10); }),
      std::move(own)..., PageColumn{.id = kShared + static_cast<int>(sizeof...(Own)), .shown = ResultColumn::Plain("备注", true, 64)}},
      std::move(file));
}

// The section enumeration of page `kPage`, which its section input reads.
template <const LayeredRockPage& (*kPage)()>
const SectionEnumeration& LayeredPageSections() {
  return kPage().sections();
}

// The depth in metres and frk with two decimals into the grid's first row,
// the weathering word, then the basis and the grade word or the index with
// two decimals, whichever the basis reads; a row taken back puts the layer's
// cells back the same way, the integrity cell into the column of the basis
// taken back before it.
template <LayeredRockRows kRows, const LayeredRockPage& (*kPage)()>
const PageInputs<LayeredRockForm>& LayeredRockForm::SharedPageInputs() {
  namespace col = layered_columns;
  namespace res = layered_results;
  using F = LayeredRockForm;
  using C = OptimisationCombination;
  using K = RangeKind;
  static constexpr int kByGrade = 1, kByIndex = 2;  // the basis row's numbers
  static const PageInputs<F> inputs = [] {
    const LayeredRockRanges& ranges = kPage().ranges();
    auto lead = std::tuple{
        SectionInput<&LayeredPageSections<kPage>, res::kSection, res::kDa, res::kCb>(),
        // A negative depth is left to the calculation, which names the layer.
        PageInput{.id = kRows.depth,
                  .row = {.item = "嵌岩深度 hr(mm)", .minimum = "1.0d", .maximum = "3.0d", .step = "1.0d",
                          .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth}}
            .assigns([](F& f, const C& c) {
                       f.rocks.grid.setCell(col::kLr, 0,
                                            FormatFixed(kPage().sections().depthMetres(c, kRows.depth), 15, 2));
                     })
            .takesBack([](F& f, const TakenRow& row) { f.rocks.grid.setCell(col::kLr, 0, row[res::kDepth]); }),
        PageInput{.id = kRows.frk,
                  .row = {.item = "岩石强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                          .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                          .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
            .assigns([](F& f, const C& c) { f.rocks.grid.setCell(col::kFrk, 0, c.text(kRows.frk)); })
            .takesBack([](F& f, const TakenRow& row) { f.rocks.grid.setCell(col::kFrk, 0, row[res::kFrk]); })};
    auto weathering = [] {
      if constexpr (kRows.weathering >= 0)
        return std::tuple{
            PageInput{.id = kRows.weathering, .row = {.item = "岩层风化程度", .minimum = "1", .maximum = "2",
                                                      .step = "1", .note = "微风化1/中风化2", .kind = K::Integer,
                                                      .low = 1, .high = 2}}
                .assigns([](F& f, const C& c) {
                  f.rocks.grid.setCell(col::kWeathering, 0,
                                       kWeatheringWords[static_cast<std::size_t>(c.whole(kRows.weathering) - 1)]);
                })
                .takesBack([](F& f, const TakenRow& row) { f.rocks.grid.setCell(col::kWeathering, 0, row[res::kWeathering]); })};
      else
        return std::tuple{};
    }();
    OptionRow index{.item = "岩体完整性指数", .minimum = ranges.indexMinimum, .maximum = ranges.indexMaximum,
                    .step = "0.10", .note = "取值范围(0.00,1.00]", .kind = K::Real,
                    .negativeMessage = "岩体完整性指数不能为负值或0", .text = OptionText::Fixed(2)};
    index.lowest = std::numeric_limits<double>::denorm_min();
    index.highest = 1.0;
    index.aboveMessage = "岩体完整性指数不能大于1";
    auto integrity = std::tuple{
        PageInput{.id = kRows.basis,
                  .row = {.item = "自动插值依据", .minimum = "1", .maximum = "2", .step = "1",
                          .note = "岩体完整程度1/岩体完整性指数2", .kind = K::Integer, .low = 1, .high = 2}}
            .assigns([](F& f, const C& c) { f.cbb_wanzhengchengdu.setItemIndex(c.whole(kRows.basis) - 1); })
            .takesBack([](F& f, const TakenRow& row) {
                         f.cbb_wanzhengchengdu.setItemIndex(static_cast<int>(StrToInt(row[res::kBasis])) - 1);
                       }),
        PageInput{.id = kRows.grade,
                  .row = {.item = "岩体完整程度", .minimum = "1", .maximum = "3", .step = "1", .note = ranges.gradeNote,
                          .kind = K::Integer, .low = 1, .high = static_cast<int>(ranges.gradeWords.size())}}
            .assigns([](F& f, const C& c) {
                       if (c.whole(kRows.basis) == kByGrade)
                         f.rocks.grid.setCell(
                             col::kGrade, 0,
                             kPage().ranges().gradeWords[static_cast<std::size_t>(c.whole(kRows.grade) - 1)]);
                     })
            .takesBack([](F& f, const TakenRow& row) {
                         if (!f.byIndex()) f.rocks.grid.setCell(col::kGrade, 0, row[res::kIntegrity]);
                       }),
        PageInput{.id = kRows.index,
                  .row = std::move(index)}
            .assigns([](F& f, const C& c) {
                       if (c.whole(kRows.basis) == kByIndex) f.rocks.grid.setCell(col::kKv, 0, c.text(kRows.index));
                     })
            .takesBack([](F& f, const TakenRow& row) {
                         if (f.byIndex()) f.rocks.grid.setCell(col::kKv, 0, row[res::kIntegrity]);
                       })};
    return PageInputs<F>(std::tuple_cat(std::move(lead), std::move(weathering), std::move(integrity)));
  }();
  return inputs;
}

}  // namespace vk
