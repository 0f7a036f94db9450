#pragma once
// The result columns both layered rock windows share, declared where each
// window's list is made, so that each writes its row as one.
#include <cmath>
#include <utility>

#include "calc/common/bases/layered_rock_form.h"
#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/result_columns.h"

namespace vk {

// The cells of a row from the values: the size fields as the calculation
// left them, Ra as its field shows it, the first layer's cells the run
// assigned as the calculation read them (the grade or the index, whichever
// the basis read). The coefficients are shown as the layer row's cells hold
// them (in the general format, 15 digits), as the sheets print them. The
// resistances and shares are the pile's own numbers, as its sheets print
// them, not the numbers those cells read back as: on an exact half of the
// shown digit the two round apart. A row taken back brings its section, its
// layer's cells and the strength and coefficient modes the run computed it
// in.
template <class... Own>
ResultColumns<LayeredRockForm> LayeredRockForm::SharedResultColumns(const LayeredRockColumnTexts& t, Own... own) {
  namespace col = layered_columns;
  namespace res = layered_results;
  using Calc = LayeredRockForm;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  constexpr auto kCentre = FieldAlign::Centre;
  static constexpr auto top = [](const Calc& f) -> const LayerValues& { return f.values().layers.front(); };
  ResultColumn weathering = ResultColumn::Plain("风化程度", true);
  weathering.hidden = !t.weatheringShown;
  constexpr int kShared = layered_results::kTipShare + 1;
  return ResultColumns<Calc>(std::tuple{
      // A number whose cell text does not read back stops the row as reading
      // it does, before any cell, in the order the cells are read (any
      // other number reads back).
      PageColumn{.id = res::kNumber, .shown = PileNumberColumn(),
                 .cell = [](const Calc& f, const Combination&) {
                   const Values& v = f.values();
                   for (double x : {v.capacity, v.tip, top(f).sum, top(f).c1, top(f).c2})
                     if (!std::isfinite(x)) StrToFloat(FormatGeneral(x));
                   return ResultRow::blank();
                 },
                 .file = FileCell::Number(0, 8, kCentre, 2, "基    桩  ", "编    号  ")},
      // The basis is taken back with the section, before the layer's cells,
      // as its change handler has always run.
      PageColumn{.id = res::kSection, .shown = SectionWordColumn(),
                 .cell = [](const Calc& f, const Combination& c) {
                   return ResultRow::word(SectionWord(f.optimisationPage().sections().type(c)));
                 },
                 .takeBack = [](Calc& f, const TakenRow& row) {
                   const LayeredRockInputs in = f.pageInputs();
                   in.section.takeBack(row[res::kSection], row[res::kDa], row[res::kCb]);
                   f.optimisationPage().startRun(in);  // the modes every row was computed in
                   in.basis.setItemIndex(static_cast<int>(StrToInt(row[res::kBasis])) - 1);
                 },
                 .file = FileCell::At(1, 8, kCentre, 2, "桩身截面  ", "类    型  ")},
      PageColumn{.id = res::kDa, .shown = FirstSizeColumn(), .cell = [](const Calc& f, const Combination&) { return ResultRow::typed(f.values().dText); },
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(2, SectionSizesField(res::kSection, res::kDa, res::kCb),
                                  "桩身直径  椭圆直段  矩形长边  矩形短边  ", "  d(mm)     c(mm)     a(mm)     b(mm)   ")},
      PageColumn{.id = res::kCb, .shown = SecondSizeColumn(),
                 .cell = [](const Calc& f, const Combination&) -> Cell {
                   const Values& v = f.values();
                   return v.section.type == SectionType::Circular ? ResultRow::word("-") : ResultRow::typed(v.cText);
                 }},
      PageColumn{.id = res::kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .cell = [](const Calc& f, const Combination&) {
                   const Values& v = f.values();
                   return ResultRow::byPrecision(v.ra, v.precision, f.resultDigits(v));
                 },
                 .sort = Sorting::By("Ra"), .file = t.file.ra},
      PageColumn{.id = res::kDepth, .shown = ResultColumn::Plain(t.depth, true),
                 .cell = [](const Calc& f, const Combination&) {
                   return top(f).lrImplied ? ResultRow::word("0.00") : ResultRow::typed(top(f).texts[col::kLr]);
                 },
                 .takeBack = [](Calc& f, const TakenRow& row) { f.rocks.grid.setCell(col::kLr, 0, row[res::kDepth]); }, .file = t.file.depth},
      PageColumn{.id = res::kFrk, .shown = ResultColumn::Plain("frk(MPa)", true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::typed(top(f).texts[col::kFrk]); },
                 .takeBack = [](Calc& f, const TakenRow& row) { f.rocks.grid.setCell(col::kFrk, 0, row[res::kFrk]); }, .file = t.file.frk},
      PageColumn{.id = res::kWeathering, .shown = weathering,
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::typed(top(f).texts[col::kWeathering]); },
                 .takeBack = [](Calc& f, const TakenRow& row) { f.rocks.grid.setCell(col::kWeathering, 0, row[res::kWeathering]); },
                 .file = t.file.weathering},
      PageColumn{.id = res::kBasis, .shown = ResultColumn::Plain("插值依据", true),
                 .cell = [](const Calc& f, const Combination& c) { return ResultRow::whole(c.whole(f.optimisationPage().rows().basis)); }},
      PageColumn{.id = res::kIntegrity, .shown = ResultColumn::Plain("完整程度", true),
                 .cell = [](const Calc& f, const Combination&) {
                   return ResultRow::typed(top(f).texts[f.values().byIndex ? col::kKv : col::kGrade]);
                 },
                 .takeBack = [](Calc& f, const TakenRow& row) {
                   f.rocks.grid.setCell(f.byIndex() ? col::kKv : col::kGrade, 0, row[res::kIntegrity]);
                 },
                 .file = t.file.integrity},
      PageColumn{.id = res::kC1, .shown = ResultColumn::Plain(t.c1, true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::fixedOfGeneral(top(f).c1, 10, 3); }, .file = t.file.c1},
      PageColumn{.id = res::kC2, .shown = ResultColumn::Plain(t.c2, true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::fixedOfGeneral(top(f).c2, 10, 3); }, .file = t.file.c2},
      PageColumn{.id = res::kSideSum, .shown = ResultColumn::Plain(t.sideSum, true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::fixed(top(f).sum, 10, 0); }, .file = t.file.sideSum},
      PageColumn{.id = res::kSideShare, .shown = ResultColumn::Plain("侧阻占比", true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::percent(f.values().sideShare, 10); },
                 .file = t.file.sideShare},
      PageColumn{.id = res::kTip, .shown = ResultColumn::Plain(t.tip, true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::fixed(f.values().tip, 10, 0); }, .file = t.file.tip},
      PageColumn{.id = res::kTipShare, .shown = ResultColumn::Plain("端阻占比", true),
                 .cell = [](const Calc& f, const Combination&) { return ResultRow::percent(f.values().tipShare, 10); },
                 .file = t.file.tipShare},
      std::move(own)..., PageColumn{.id = kShared + static_cast<int>(sizeof...(Own)), .shown = ResultColumn::Plain("备注", true, 64)}});
}

}  // namespace vk
