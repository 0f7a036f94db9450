// The optimisation page of both Chongqing pile calculators: each section type
// enumerated over its own sizes, the socket depth, the strength basis and, by
// basis, frk or fuk, the grade and (circles on frk only) the process; 13
// result columns screened on Ra and Rc and sorted on d, Ra, Rc. The soil
// friction calculator adds its own columns, switches and screenings.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/cq_pile/cq_pile_optimisation.h"
#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"

namespace vk {

namespace {

using namespace cq_optimisation;
// Section type numbers of the range grid: 1 circular .. 4 square.
constexpr int kCircle = 1;
// Strength basis numbers of the range grid.
constexpr int kOnFrk = 1, kOnFuk = 2;

// Each section over its own sizes, then the depth and the basis; the basis
// decides whether frk or fuk is enumerated, and only circles on frk run
// through the processes.
const SectionEnumeration& Sections() {
  using Loop = SectionEnumeration::Loop;
  static const SectionEnumeration sections = [] {
    const Loop strength = Loop::ChosenBy(kBasis, {kFrk, kFuk});
    const Loop process = Loop::ChosenBy(kBasis, {kProcess, -1});
    return SectionEnumeration({kType, kD, kC, kA, kB, kSide}, {{{kD, kDepth, kBasis, strength, kGrade, process},
                                                                {kD, kC, kDepth, kBasis, strength, kGrade},
                                                                {kA, kB, kDepth, kBasis, strength, kGrade},
                                                                {kSide, kDepth, kBasis, strength, kGrade}}});
  }();
  return sections;
}

}  // namespace

const char* cq_optimisation::TypeWord(int type) {
  static constexpr SectionType kTypes[] = {SectionType::Circular, SectionType::Elliptical, SectionType::Rectangular,
                                           SectionType::Square};
  return SectionWord(kTypes[std::clamp(type, 1, 4) - 1]);
}

std::string_view cq_optimisation::ProcessCell(int type, int basis, int processIndex) {
  if (basis == 2) return "干 作 业";
  if (type == kCircle) return kProcessesJGJ94[static_cast<std::size_t>(std::max(processIndex, 0))].tableWord;
  return "人工挖孔";
}

OptimisationDescription TZKW_FRM_CQZJ1::optimisationDescription(TZKW_FRM_CQZJ1& f) {
  OptimisationDescription d = CqPileOptimisation(f);
  resultColumns().describe(d);
  return d;
}

void CqPileForm::startRun(const std::vector<bool>&) {
  slopeAtStart_ = ckb_ystj.checked();
  runMessageColour_.reset();
}

void CqPileForm::assign(const OptimisationCombination& c) {
  const SectionEnumeration& sections = Sections();
  section.assign(c, sections);
  cbe_hr.setText(sections.depthInput(c, kDepth));
  const int type = c.whole(kType), basisNumber = c.whole(kBasis);
  (basisNumber == kOnFuk ? rdb_fuk : rdb_frk).setChecked(true);
  if (basisNumber == kOnFrk) edt_frk.setText(c.text(kFrk));
  if (basisNumber == kOnFuk) edt_fuk.setText(c.text(kFuk));
  cbb_hnt.setItemIndex(GradeItem(c.whole(kGrade)));
  // Last before the calculation: the process (chosen only for circles on
  // frk, the first item otherwise) and the slope box as the run found it.
  const bool circleOnFrk = type == kCircle && basisNumber == kOnFrk;
  cbb_czgy.setItemIndex(circleOnFrk ? c.whole(kProcess) - 1 : 0);
  if (type != kCircle && basisNumber == kOnFrk) ckb_ystj.setChecked(slopeAtStart_);
}

void CqPileForm::endRun() { ckb_ystj.setChecked(slopeAtStart_); }

// The cells of a row from the values of the combination: Ra and Rc as their
// fields show them, the strength as the run typed it into its field. A row
// taken back brings its section, depth, basis with its strength, process and
// grade; the process and grade handlers only empty result fields, so the
// order they run in leaves the same page. In the file, the strength's field
// stands under frk or under fuk by the basis, the factor's under ζr (circles
// on frk) or under β, a dash in the other.
template <class Window>
std::vector<PageColumn<Window>> CqPileForm::PileColumns(bool rcLast) {
  using Calc = Window;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  static constexpr auto type = [](const Combination& c) { return static_cast<int>(c.value(kType)); };
  static constexpr auto basis = [](const Combination& c) { return static_cast<int>(c.value(kBasis)); };
  auto shown = [](const char* header, bool detail) {
    return ResultColumn{header, 72, 70, detail, ResultCell::Empty()};
  };
  // A cell of the row where `when` holds, else a dash field.
  auto either = [](int cellColumn, int width, FieldAlign align, int gap, bool (*when)(const FF::RowCells&)) {
    return [=](sheet::FieldLine& line, const FF::RowCells& cells) {
      if (when(cells))
        line.field(CellOf(cells, cellColumn), width, align, gap);
      else
        line.field("-", 8, FieldAlign::Centre, 2);
    };
  };
  // ζr belongs to circles on the rock strength basis; every other row shows β.
  static constexpr auto zeta = [](const FF::RowCells& cells) {
    return CellOf(cells, kSection) == SectionWord(SectionType::Circular) && CellOf(cells, kBasisCol) == "1";
  };
  const auto onFrk =
      either(kStrength, 6, kRight, 4, [](const FF::RowCells& cells) { return CellOf(cells, kBasisCol) == "1"; });
  const auto onFuk =
      either(kStrength, 6, kRight, 4, [](const FF::RowCells& cells) { return CellOf(cells, kBasisCol) == "2"; });
  const auto asZeta = either(kFactor, 8, kCentre, 2, [](const FF::RowCells& cells) { return zeta(cells); });
  const auto asBeta = either(kFactor, 8, kCentre, 2, [](const FF::RowCells& cells) { return !zeta(cells); });
  return {
      {kNumber, {"桩编号", 72, 70, false, ResultCell::PileNumber()}, nullptr, nullptr, {},
       FileCell::Number(0, 8, kCentre, 2, "基    桩  ", "编    号  ")},
      {kSection, shown("截面类型", false), [](const Calc&, const Combination& c) { return ResultRow::word(TypeWord(type(c))); },
       [](Calc& f, const TakenRow& row) { f.section.takeBack(row[kSection], row[kDa], row[kCb]); }, {},
       FileCell::At(1, 8, kCentre, 2, "桩身截面  ", "类    型  ")},
      {kDa, shown("d|a(mm)", false), [](const Calc& f, const Combination&) { return ResultRow::typed(f.values().sizeText); },
       nullptr, Sorting::By("d"),
       FileCell::Custom(2, SectionSizesField(kSection, kDa, kCb), "桩身直径  椭圆直段  矩形长边  矩形短边  ",
                        "  d(mm)     c(mm)     a(mm)     b(mm)   ")},
      {kCb, shown("c|b(mm)", false),
       [](const Calc& f, const Combination& c) -> Cell {
         return type(c) == kCircle ? ResultRow::word("-") : ResultRow::typed(f.values().secondSizeText);
       }},
      {kRa, shown("Ra(kN)", false),
       [](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().result.ra, f.values().precision); },
       nullptr, Sorting::By("Ra"), FileCell::At(8, 7, kRight, 3, "桩承载力  ", " Ra(kN)   ")},
      {kRc, shown("Rc(kN)", false),
       [](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().result.rc, f.values().precision); },
       nullptr, Sorting::By("Rc"),
       rcLast ? FileCell::At(10, 7, kRight, 2, "桩身强度 ", " Rc(kN)  ")
              : FileCell::At(10, 7, kRight, 3, "桩身强度  ", " Rc(kN)   ")},
      {kHr, shown("hr(mm)", true), [](const Calc& f, const Combination&) { return ResultRow::typed(f.values().depthText); },
       [](Calc& f, const TakenRow& row) { f.cbe_hr.setText(row[kHr]); }, {},
       FileCell::At(3, 6, kRight, 4, "嵌岩深度  ", " hr(mm)   ")},
      // The basis picks the strength field the strength goes back into.
      {kBasisCol, shown("强度类别", true),
       [](const Calc&, const Combination& c) { return ResultRow::word(basis(c) == kOnFuk ? "2" : "1"); },
       [](Calc& f, const TakenRow& row) {
         if (row[kBasisCol] == "1") f.rdb_frk.setChecked(true);
         if (row[kBasisCol] == "2") f.rdb_fuk.setChecked(true);
       },
       {}, FileCell::At(4, 8, kCentre, 2, "岩石强度  ", "类    别  ")},
      {kStrength, shown("frk(fuk)", true),
       [](const Calc&, const Combination& c) { return ResultRow::typed(c.text(basis(c) == kOnFuk ? kFuk : kFrk)); },
       [](Calc& f, const TakenRow& row) {
         if (row[kBasisCol] == "1") f.edt_frk.setText(row[kStrength]);
         if (row[kBasisCol] == "2") f.edt_fuk.setText(row[kStrength]);
       },
       {},
       FileCell::Custom(
           5,
           FF::Custom([=](sheet::FieldLine& line, const FF::RowCells& cells) {
             onFrk(line, cells);
             onFuk(line, cells);
           }),
           "单轴强度  极限强度  ", "frk(MPa)  fuk(MPa)  ")},
      {kProcessCol, shown("成桩工艺", true),
       [](const Calc& f, const Combination& c) {
         return ResultRow::word(ProcessCell(type(c), basis(c), f.values().input.processIndex));
       },
       [](Calc& f, const TakenRow& row) {
         if (f.cbb_jmlx.itemIndex() == 0) {
           if (f.rdb_frk.checked())
             for (std::size_t i = 0; i < kProcessesJGJ94.size(); ++i)
               if (row[kProcessCol] == kProcessesJGJ94[i].tableWord) f.cbb_czgy.setItemIndex(static_cast<int>(i));
           if (f.rdb_fuk.checked()) f.cbb_czgy.setItemIndex(0);
         } else {
           f.cbb_czgy.setItemIndex(0);
         }
       },
       {}, FileCell::At(6, 8, kCentre, 2, "成    桩  ", "工    艺  ")},
      {kFactor, shown("ζr(β)", true),
       [](const Calc& f, const Combination&) { return ResultRow::fixed(f.values().result.factor, 7, 4); }, nullptr, {},
       FileCell::Custom(
           7,
           FF::Custom([=](sheet::FieldLine& line, const FF::RowCells& cells) {
             asZeta(line, cells);
             asBeta(line, cells);
           }),
           "综合系数  综合系数  ", "  ζr        β     ")},
      {kGradeCol, shown("混凝土", true), [](const Calc& f, const Combination&) { return ResultRow::typed(f.values().gradeText); },
       [](Calc& f, const TakenRow& row) {
         const std::string& grade = row[kGradeCol];
         if (grade.size() >= 3) TakeBackGrade(f.cbb_hnt, grade);
       },
       {}, FileCell::At(9, 8, kCentre, 2, "桩混凝土  ", "强度等级  ")},
  };
}

template <class Window>
PageColumn<Window> CqPileForm::RemarkColumn(int id) {
  PageColumn<Window> remark{id, {"备注", 72, 70, true, ResultCell::Empty()}};
  remark.shown.centred = false;
  return remark;
}

void TZKW_FRM_CQZJ1::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  resultColumns().writeRow(*this, c, row);
}

void TZKW_FRM_CQZJ1::takeBack(const std::vector<std::string>& cells) { resultColumns().takeBack(*this, cells); }

const ResultColumns<TZKW_FRM_CQZJ1>& TZKW_FRM_CQZJ1::resultColumns() {
  static const ResultColumns<TZKW_FRM_CQZJ1> columns = [] {
    std::vector<PageColumn<TZKW_FRM_CQZJ1>> c = PileColumns<TZKW_FRM_CQZJ1>(true);
    c.push_back(RemarkColumn<TZKW_FRM_CQZJ1>(kRemark));
    return ResultColumns<TZKW_FRM_CQZJ1>(std::move(c));
  }();
  return columns;
}

template std::vector<PageColumn<TZKW_FRM_CQZJ2>> CqPileForm::PileColumns<TZKW_FRM_CQZJ2>(bool);
template PageColumn<TZKW_FRM_CQZJ2> CqPileForm::RemarkColumn<TZKW_FRM_CQZJ2>(int);

OptimisationDescription CqPileOptimisation(OptimisationCalculator& calculator) {
  OptimisationDescription d;
  d.itemWidth = 170;
  d.boundWidth = 54;
  d.noteWidth = 350;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections());
  // A run that a calculation refuses keeps its rows with their running numbers.
  d.plainNumbersUntilFinished = true;

  using K = RangeKind;
  d.options = SectionOptionRows("1500");
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation's own check.
      {"嵌岩深度 hr(mm)", "2.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}, 1, 1,
       'd', OptionText::SocketDepth()},
      {"岩石强度类型", "1", "2", "1", "岩石单轴抗压强度(frk)1/岩石地基极限承载力(fuk)2", K::Integer, {}, 1, 2},
      {"单轴抗压强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"地基极限承载力 fuk(MPa)", "35.00", "40.00", "5.00", "地基极限承载力标准值取值应大于0", K::Real,
       "地基极限承载力不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", K::ConcreteGrade, {}, 25, 60},
      {"成桩工艺", "1", "2", "1", "人工挖孔1/泥浆护壁2/后注浆3", K::Integer, {}, 1, 3},
  });
  d.screenings = {{"筛选 Ra(kN)", "12000", "14000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};

  // The calculator writes every cell but the pile number from its values.
  d.calculator = &calculator;
  d.otherColumnReply = "仅支持d、Ra、Rc排序";
  d.file.tableWidth = 160;
  d.file.codeNote = "注: 采用《建筑桩基础设计与施工验收规范》(DBJ 50-200-2014)公式计算";
  return d;
}

}  // namespace vk
