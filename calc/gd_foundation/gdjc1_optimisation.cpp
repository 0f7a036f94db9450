// The Guangdong foundation code calculator's optimisation page: circular,
// elliptical, rectangular and square piles, each over its own sizes, one
// rock layer whose coefficients are interpolated from the integrity grade or
// index; results screened on Ra and sorted on d|a and Ra.
#include "calc/common/bases/layered_rock_columns.h"
#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/gd_foundation/gdjc1.h"

namespace vk::gd_foundation {

namespace {

namespace res = layered_results;

// Option rows of the range grid after the six section rows: no weathering row.
constexpr LayeredRockRows kRows{.depth = 6, .frk = 7, .weathering = -1, .basis = 8, .grade = 9, .index = 10};

// The grades 完整 to 极破碎 and the index from 0.40 to 0.80.
const LayeredRockPage& Page() {
  static const LayeredRockPage page(kRows, {.gradeWords = {"完整", "较完整", "较破碎", "破碎", "极破碎"},
                                            .gradeNote = "完整1/较完整2/较破碎3/破碎4/极破碎5",
                                            .indexMinimum = "0.40",
                                            .indexMaximum = "0.80"});
  return page;
}

// The weathering grade enters no result of this code: its column is never
// shown and is not in the file. In the file, Ra comes last.
const ResultColumns<LayeredRockForm>& Columns() {
  static const ResultColumns<LayeredRockForm> columns = LayeredRockForm::SharedResultColumns(
      {.depth = "hr(m)", .c1 = "系数 c1", .c2 = "系数 c2", .sideSum = "Qsr(kN)", .tip = "Qpr(kN)", .weatheringShown = false,
       .file = {.depth = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", "  hr(m)   "),
                .c1 = FileCell::At(sheet::kCentred8Gap2, "端阻系数  ", "   c1     "),
                .c2 = FileCell::At(sheet::kCentred8Gap2, "侧阻系数  ", "   c2     "),
                .sideSum = FileCell::At(sheet::kRight7Gap3, "嵌岩侧阻  ", " Rra(kN)  "),
                .tip = FileCell::At(sheet::kRight7Gap3, "嵌岩端阻  ", " Rpa(kN)  ")}});
  return columns;
}

}  // namespace

OptimisationDescription TZKW_FRM_GDJC1::optimisationDescription(TZKW_FRM_GDJC1& f) {
  OptimisationDescription d = Page().description();
  d.options = pageInputs().rows();
  d.calculator = &f;
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "12000", .maximum = "14000", .note = "输入0不起控制作用",
                   .columns = {res::kRa}}};

  Columns().describe(d);
  d.file.tableWidth = 160;
  d.file.titleLead = 67;
  d.file.codeNote = CodeNote(TZKW_FRM_GDJC1::kCode, {.indented = true});
  return d;
}

const LayeredRockPage& TZKW_FRM_GDJC1::optimisationPage() const { return Page(); }

const PageInputs<LayeredRockForm>& TZKW_FRM_GDJC1::pageInputs() { return SharedPageInputs<kRows, &Page>(); }

const ResultColumns<LayeredRockForm>& TZKW_FRM_GDJC1::resultColumns() { return Columns(); }

}  // namespace vk::gd_foundation
