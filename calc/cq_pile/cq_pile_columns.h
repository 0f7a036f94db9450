#pragma once
// The result columns both Chongqing pile calculators open with, declared
// where both windows' lists are made, so that each writes its row as one.
#include <string>
#include <tuple>

#include "calc/common/numbers/text.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/cq_pile/cq_pile_form.h"
#include "calc/cq_pile/cq_pile_optimisation.h"

namespace vk::cq_pile {

// The cells of a row from the values of the combination: Ra and Rc as their
// fields show them, the strength as the run typed it into its field. The
// page's inputs take a row back (CqPileForm::pageInputs). In the file, the
// strength's field stands under frk or under fuk by the basis, the factor's
// under ζr (circles on frk) or under β, a dash in the other.
template <class Window>
auto CqPileForm::PileColumns(bool rcLast) {
  using namespace cq_optimisation;
  using Calc = Window;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  using FF = FileField;
  static constexpr auto type = [](const Combination& c) { return static_cast<int>(c.value(kType)); };
  static constexpr auto basis = [](const Combination& c) { return static_cast<int>(c.value(kBasis)); };
  auto shown = [](const char* header, bool detail) {
    return ResultColumn{.header = header, .rawWidth = 72, .screenedWidth = 70, .detail = detail};
  };
  // A cell of the row in `shape` where `when` holds, else the dash.
  auto either = [](int cellColumn, sheet::FieldShape shape, bool (*when)(const FF::RowCells&)) {
    return [=](sheet::FieldLine& line, const FF::RowCells& cells) {
      line.fieldOrDash(when(cells), CellOf(cells, cellColumn), shape);
    };
  };
  // ζr belongs to circles on the rock strength basis; every other row shows β.
  static constexpr auto zeta = [](const FF::RowCells& cells) {
    return CellOf(cells, kSection) == SectionWord(SectionType::Circular) && CellOf(cells, kBasisCol) == "1";
  };
  const auto onFrk = either(kStrength, sheet::kRight6Gap4,
                            [](const FF::RowCells& cells) { return CellOf(cells, kBasisCol) == "1"; });
  const auto onFuk = either(kStrength, sheet::kRight6Gap4,
                            [](const FF::RowCells& cells) { return CellOf(cells, kBasisCol) == "2"; });
  const auto asZeta = either(kFactor, sheet::kCentred8Gap2, [](const FF::RowCells& cells) { return zeta(cells); });
  const auto asBeta = either(kFactor, sheet::kCentred8Gap2, [](const FF::RowCells& cells) { return !zeta(cells); });
  return std::tuple{
      PageColumn{.id = kNumber, .shown = {.header = "桩编号", .rawWidth = 72, .screenedWidth = 70,
                                          .cell = ResultCell::PileNumber()},
                 .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
      PageColumn{.id = kSection, .shown = shown("截面类型", false),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩身截面  ", "类    型  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::word(TypeWord(type(c))); }),
      PageColumn{.id = kDa, .shown = shown("d|a(mm)", false),
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(SectionSizesField(kSection, kDa, kCb), "桩身直径  椭圆直段  矩形长边  矩形短边  ",
                                  "  d(mm)     c(mm)     a(mm)     b(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.values().sizeText); }),
      PageColumn{.id = kCb, .shown = shown("c|b(mm)", false)}
          .writes([](const Calc& f, const Combination& c) -> Cell {
            return type(c) == kCircle ? ResultRow::word("-") : ResultRow::typed(f.values().secondSizeText);
          }),
      PageColumn{.id = kRa, .shown = shown("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap3, "桩承载力  ", " Ra(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().result.ra, f.values().precision); }),
      PageColumn{.id = kRc, .shown = shown("Rc(kN)", false),
                 .sort = Sorting::By("Rc"),
                 .file = rcLast ? FileCell::At(sheet::kRight7Gap2, "桩身强度 ", " Rc(kN)  ")
                        : FileCell::At(sheet::kRight7Gap3, "桩身强度  ", " Rc(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().result.rc, f.values().precision); }),
      PageColumn{.id = kHr, .shown = shown("hr(mm)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", " hr(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.values().depthText); }),
      PageColumn{.id = kBasisCol, .shown = shown("强度类别", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "岩石强度  ", "类    别  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::word(basis(c) == kOnFuk ? "2" : "1"); }),
      PageColumn{.id = kStrength, .shown = shown("frk(fuk)", true),
                 .file = FileCell::Custom(FF::Custom([=](sheet::FieldLine& line, const FF::RowCells& cells) {
                       onFrk(line, cells);
                       onFuk(line, cells);
                     }),
                     "单轴强度  极限强度  ", "frk(MPa)  fuk(MPa)  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::typed(c.text(basis(c) == kOnFuk ? kFuk : kFrk)); }),
      PageColumn{.id = kProcessCol, .shown = shown("成桩工艺", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "成    桩  ", "工    艺  ")}
          .writes([](const Calc& f, const Combination& c) {
            return ResultRow::word(ProcessCell(type(c), basis(c), f.values().input.processIndex));
          }),
      PageColumn{.id = kFactor, .shown = shown("ζr(β)", true),
                 .file = FileCell::Custom(FF::Custom([=](sheet::FieldLine& line, const FF::RowCells& cells) {
                       asZeta(line, cells);
                       asBeta(line, cells);
                     }),
                     "综合系数  综合系数  ", "  ζr        β     ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.values().result.factor, 7, 4); }),
      PageColumn{.id = kGradeCol, .shown = shown("混凝土", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩混凝土  ", "强度等级  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.values().gradeText); })};
}

}  // namespace vk::cq_pile
