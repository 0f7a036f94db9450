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
constexpr LayeredRockRows kRows{6, 7, -1, 8, 9, 10};

// The grades 完整 to 极破碎 and the index from 0.40 to 0.80.
const LayeredRockPage& Page() {
  static const LayeredRockPage page(
      kRows, {{"完整", "较完整", "较破碎", "破碎", "极破碎"}, "完整1/较完整2/较破碎3/破碎4/极破碎5", "0.40", "0.80"});
  return page;
}

// The weathering grade enters no result of this code: its column is never
// shown and is not in the file. In the file, Ra comes last.
const ResultColumns<LayeredRockForm>& Columns() {
  constexpr auto kRight = FieldAlign::Right;
  static const ResultColumns<LayeredRockForm> columns = LayeredRockForm::SharedResultColumns(
      {"hr(m)", "系数 c1", "系数 c2", "Qsr(kN)", "Qpr(kN)", false,
       {.ra = FileCell::At(12, 7, kRight, 2, "桩承载力 ", " Ra(kN)  "),
        .depth = FileCell::At(3, sheet::kNumberCell, "嵌岩深度  ", "  hr(m)   "),
        .frk = FileCell::At(4, sheet::kNumberCell, "岩石强度  ", "frk(MPa)  "),
        .weathering = {},
        .integrity = FileCell::At(5, sheet::kWordCell, "完整程度  ", "或 指 数  "),
        .c1 = FileCell::At(6, sheet::kWordCell, "端阻系数  ", "   c1     "),
        .c2 = FileCell::At(7, sheet::kWordCell, "侧阻系数  ", "   c2     "),
        .sideSum = FileCell::At(8, sheet::kWideNumberCell, "嵌岩侧阻  ", " Rra(kN)  "),
        .sideShare = FileCell::At(9, sheet::kNumberCell, "嵌岩侧阻  ", "占百分比  "),
        .tip = FileCell::At(10, sheet::kWideNumberCell, "嵌岩端阻  ", " Rpa(kN)  "),
        .tipShare = FileCell::At(11, sheet::kNumberCell, "嵌岩端阻  ", "占百分比  ")}});
  return columns;
}

}  // namespace

OptimisationDescription TZKW_FRM_GDJC1::optimisationDescription(TZKW_FRM_GDJC1& f) {
  OptimisationDescription d = Page().description();
  d.options = pageInputs().rows();
  d.calculator = &f;
  d.screenings = {{"筛选 Ra(kN)", "12000", "14000", "输入0不起控制作用", {res::kRa}}};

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
