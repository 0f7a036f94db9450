// The Guangdong foundation code calculator's optimisation page: circular,
// elliptical, rectangular and square piles, each over its own sizes, one
// rock layer whose coefficients are interpolated from the integrity grade or
// index; results screened on Ra and sorted on d|a and Ra.
#include <vector>

#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/gd_foundation/gdjc1.h"

namespace vk {

namespace {

namespace res = layered_results;

// Option rows of the range grid after the six section rows: no weathering row.
constexpr LayeredRockRows kRows{6, 7, -1, 8, 9, 10};

// The grades 完整 to 极破碎 and the index from 0.40 to 0.80. The weathering
// grade enters no result of this code: its column is never shown.
const LayeredRockPage& Page() {
  static const LayeredRockPage page(
      kRows, {{"完整", "较完整", "较破碎", "破碎", "极破碎"}, "完整1/较完整2/较破碎3/破碎4/极破碎5", "0.40", "0.80"},
      {"hr(m)", "系数 c1", "系数 c2", "Qsr(kN)", "Qpr(kN)", "", false});
  return page;
}

}  // namespace

OptimisationDescription TZKW_FRM_GDJC1::optimisationDescription(TZKW_FRM_GDJC1& f) {
  OptimisationDescription d = Page().description();
  d.calculator = &f;
  d.screenings = {{"筛选 Ra(kN)", "12000", "14000", "输入0不起控制作用", {res::kRa}}};

  // The result file: one line per row, the sizes a section lacks as a centred "-".
  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  d.file.tableWidth = 160;
  d.file.titleLead = 67;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  完整程度  端阻系数  侧阻系数  "
      "嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  或 指 数     c1        c2      "
      "Rra(kN)  占百分比   Rpa(kN)  占百分比   Ra(kN)  ",
  };
  d.file.fields = SectionFileFields(
      res::kSection, res::kDa, res::kCb,
      {FF::Cell(res::kDepth, 6, R, 4), FF::Cell(res::kFrk, 6, R, 4), FF::Cell(res::kIntegrity, 8, C, 2),
       FF::Cell(res::kC1, 8, C, 2), FF::Cell(res::kC2, 8, C, 2), FF::Cell(res::kSideSum, 7, R, 3),
       FF::Cell(res::kSideShare, 6, R, 4), FF::Cell(res::kTip, 7, R, 3), FF::Cell(res::kTipShare, 6, R, 4),
       FF::Cell(res::kRa, 7, R, 2)});
  d.file.codeNote = " 注: 采用《建筑地基基础设计规范》(DBJ 15-31-2016)公式计算";
  return d;
}

const LayeredRockPage& TZKW_FRM_GDJC1::optimisationPage() const { return Page(); }

}  // namespace vk
