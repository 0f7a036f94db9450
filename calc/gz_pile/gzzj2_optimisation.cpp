// The Guizhou layered rock calculator's optimisation page: circular,
// elliptical, rectangular and square piles, each over its own sizes, one
// rock layer of either weathering grade whose coefficients are interpolated
// from the integrity grade or index; results screened on Ra and sorted on
// d|a and Ra.
#include "calc/common/bases/layered_rock_columns.h"
#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/gz_pile/gzzj2.h"

namespace vk::gz_pile {

namespace {

namespace res = layered_results;

// Option rows of the range grid after the six section rows.
constexpr LayeredRockRows kRows{.depth = 6, .frk = 7, .weathering = 8, .basis = 9, .grade = 10, .index = 11};
constexpr int kTotal = 16;  // result column of Qrk

// The grades 完整 to 较破碎 and the index from 0.46 to 0.66.
const LayeredRockPage& Page() {
  static const LayeredRockPage page(kRows, {.gradeWords = {"完整", "较完整", "较破碎"},
                                            .gradeNote = "完整1/较完整2/较破碎3",
                                            .indexMinimum = "0.46",
                                            .indexMaximum = "0.66"});
  return page;
}

// A column for Qrk after the tip share; in the file, the weathering after
// frk and Ra last.
const ResultColumns<LayeredRockForm>& Columns() {
  using Calc = LayeredRockForm;
  static const ResultColumns<Calc> columns = Calc::SharedResultColumns(
      {.depth = "lr(m)", .c1 = "系数 C1", .c2 = "系数 C2", .sideSum = "Qsrk(kN)", .tip = "Qpk(kN)",
       .file = {.depth = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", "  lr(m)   "),
                .weathering = FileCell::At(sheet::kRight7Gap3, "岩石风化  ", "程    度  "),
                .c1 = FileCell::At(sheet::kCentred8Gap2, "端阻系数  ", "   C1     "),
                .c2 = FileCell::At(sheet::kCentred8Gap2, "侧阻系数  ", "   C2     "),
                .sideSum = FileCell::At(sheet::kRight7Gap3, "嵌岩侧阻  ", "Qsrk(kN)  "),
                .tip = FileCell::At(sheet::kRight7Gap3, "嵌岩端阻  ", " Qpk(kN)  ")}},
      PageColumn{.id = kTotal, .shown = ResultColumn::Plain("Qrk(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩阻力  ", " Qrk(kN)  ")}
          .writes([](const Calc& f, const OptimisationCombination&) { return ResultRow::fixed(f.values().capacity, 10, 0); }));
  return columns;
}

}  // namespace

OptimisationDescription TZKW_FRM_GZZJ2::optimisationDescription(TZKW_FRM_GZZJ2& f) {
  OptimisationDescription d = Page().description();
  d.options = pageInputs().rows();
  d.calculator = &f;
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000", .note = "输入0不起控制作用",
                   .columns = {res::kRa}}};

  Columns().describe(d);
  d.file.tableWidth = 180;
  d.file.titleLead = 77;
  d.file.codeNote = CodeNote(TZKW_FRM_GZZJ2::kCode, {.indented = true});
  return d;
}

const LayeredRockPage& TZKW_FRM_GZZJ2::optimisationPage() const { return Page(); }

const PageInputs<LayeredRockForm>& TZKW_FRM_GZZJ2::pageInputs() { return SharedPageInputs<kRows, &Page>(); }

const ResultColumns<LayeredRockForm>& TZKW_FRM_GZZJ2::resultColumns() { return Columns(); }

}  // namespace vk::gz_pile
