// The Guizhou layered rock calculator's optimisation page: circular,
// elliptical, rectangular and square piles, each over its own sizes, one
// rock layer of either weathering grade whose coefficients are interpolated
// from the integrity grade or index; results screened on Ra and sorted on
// d|a and Ra.
#include <vector>

#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/gz_pile/gzzj2.h"

namespace vk {

namespace {

namespace res = layered_results;

// Option rows of the range grid after the six section rows.
constexpr LayeredRockRows kRows{6, 7, 8, 9, 10, 11};
constexpr int kTotal = 16;  // result column of Quk

// The grades 完整 to 较破碎, the index from 0.46 to 0.66, and a column for Qrk.
const LayeredRockPage& Page() {
  static const LayeredRockPage page(kRows, {{"完整", "较完整", "较破碎"}, "完整1/较完整2/较破碎3", "0.46", "0.66"},
                                    {"lr(m)", "系数 C1", "系数 C2", "Qsrk(kN)", "Qpk(kN)", "Qrk(kN)"});
  return page;
}

}  // namespace

OptimisationDescription TZKW_FRM_GZZJ2::optimisationDescription(TZKW_FRM_GZZJ2& f) {
  OptimisationDescription d = Page().description();
  d.calculator = &f;
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "输入0不起控制作用", {res::kRa}}};

  // The result file: one line per row, the sizes a section lacks as a centred "-".
  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  d.file.tableWidth = 180;
  d.file.titleLead = 77;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  岩石风化  完整程度  端阻系数  "
      "侧阻系数  嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  嵌岩阻力  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     lr(m)   frk(MPa)  程    度  或 指 数     C1     "
      "   C2     Qsrk(kN)  占百分比   Qpk(kN)  占百分比   Qrk(kN)   Ra(kN)  ",
  };
  d.file.fields = {FF::Number(8, C, 2), FF::Cell(res::kSection, 8, C, 2)};
  const std::vector<FileField> sizes = SectionSizeFileFields(res::kSection, res::kDa, res::kCb);
  d.file.fields.insert(d.file.fields.end(), sizes.begin(), sizes.end());
  d.file.fields.insert(
      d.file.fields.end(),
      {FF::Cell(res::kDepth, 6, R, 4), FF::Cell(res::kFrk, 6, R, 4), FF::Cell(res::kWeathering, 7, R, 3),
       FF::Cell(res::kIntegrity, 8, C, 2), FF::Cell(res::kC1, 8, C, 2), FF::Cell(res::kC2, 8, C, 2),
       FF::Cell(res::kSideSum, 7, R, 3), FF::Cell(res::kSideShare, 6, R, 4), FF::Cell(res::kTip, 7, R, 3),
       FF::Cell(res::kTipShare, 6, R, 4), FF::Cell(kTotal, 7, R, 3), FF::Cell(res::kRa, 7, R, 2)});
  d.file.codeNote = " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算";
  return d;
}

const LayeredRockPage& TZKW_FRM_GZZJ2::optimisationPage() const { return Page(); }

}  // namespace vk
