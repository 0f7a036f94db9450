// The optimisation page of both Chongqing pile calculators: each section type
// enumerated over its own sizes, the socket depth, the strength basis and, by
// basis, frk or fuk, the grade and (circles on frk only) the process; 13
// result columns screened on Ra and Rc and sorted on d, Ra, Rc. The soil
// friction calculator adds its own columns, switches and screenings.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/cq_pile/cq_pile_columns.h"
#include "calc/cq_pile/cq_pile_optimisation.h"
#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"

namespace vk::cq_pile {

namespace {

using namespace cq_optimisation;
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

// Last before the calculation: the process (chosen only for circles on frk,
// the first item otherwise) and the slope box as the run found it. A row
// taken back puts its strength into the field its basis picks and its
// process by its word where the section and basis taken back before it
// choose one; the process and grade handlers only empty result fields, so
// the order they run in leaves the same page.
const PageInputs<CqPileForm>& CqPileForm::pageInputs() {
  using F = CqPileForm;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs(std::tuple{
      SectionInput<&Sections, kSection, kDa, kCb>("1500"),
      // A negative depth is left to the calculation's own check.
      PageInput{.id = kDepth,
                .row = {.item = "嵌岩深度 hr(mm)", .minimum = "2.0d", .maximum = "3.0d", .step = "1.0d",
                        .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth,
                        .text = OptionText::SocketDepth()}}
          .assigns([](F& f, const C& c) { f.cbe_hr.setText(Sections().depthInput(c, kDepth)); })
          .takesBack([](F& f, const TakenRow& row) { f.cbe_hr.setText(row[kHr]); }),
      PageInput{.id = kBasis,
                .row = {.item = "岩石强度类型", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "岩石单轴抗压强度(frk)1/岩石地基极限承载力(fuk)2", .kind = K::Integer, .low = 1,
                        .high = 2}}
          .assigns([](F& f, const C& c) { (c.whole(kBasis) == kOnFuk ? f.rdb_fuk : f.rdb_frk).setChecked(true); })
          .takesBack([](F& f, const TakenRow& row) {
                       if (row[kBasisCol] == "1") f.rdb_frk.setChecked(true);
                       if (row[kBasisCol] == "2") f.rdb_fuk.setChecked(true);
                     }),
      PageInput{.id = kFrk,
                .row = {.item = "单轴抗压强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) { if (c.whole(kBasis) == kOnFrk) f.edt_frk.setText(c.text(kFrk)); })
          .takesBack([](F& f, const TakenRow& row) { if (row[kBasisCol] == "1") f.edt_frk.setText(row[kStrength]); }),
      PageInput{.id = kFuk,
                .row = {.item = "地基极限承载力 fuk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "地基极限承载力标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "地基极限承载力不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) { if (c.whole(kBasis) == kOnFuk) f.edt_fuk.setText(c.text(kFuk)); })
          .takesBack([](F& f, const TakenRow& row) { if (row[kBasisCol] == "2") f.edt_fuk.setText(row[kStrength]); }),
      PageInput{.id = kGrade,
                .row = {.item = "混凝土强度等级", .minimum = "C25", .maximum = "C30", .step = "5",
                        .note = "混凝土强度等级范围C25～C60", .kind = K::ConcreteGrade, .low = 25, .high = 60}}
          .assigns([](F& f, const C& c) { f.cbb_hnt.setItemIndex(GradeItem(c.whole(kGrade))); })
          .takesBack([](F& f, const TakenRow& row) {
                       const std::string& grade = row[kGradeCol];
                       if (grade.size() >= 3) TakeBackGrade(f.cbb_hnt, grade);
                     }),
      PageInput{.id = kProcess,
                .row = {.item = "成桩工艺", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "人工挖孔1/泥浆护壁2/后注浆3", .kind = K::Integer, .low = 1, .high = 3}}
          .assigns([](F& f, const C& c) {
                     const int type = c.whole(kType), basis = c.whole(kBasis);
                     const bool circleOnFrk = type == kCircle && basis == kOnFrk;
                     f.cbb_czgy.setItemIndex(circleOnFrk ? c.whole(kProcess) - 1 : 0);
                     if (type != kCircle && basis == kOnFrk) f.ckb_ystj.setChecked(f.slopeAtStart_);
                   })
          .takesBack([](F& f, const TakenRow& row) {
                       if (f.cbb_jmlx.itemIndex() == 0) {
                         if (f.rdb_frk.checked())
                           for (std::size_t i = 0; i < kProcessesJGJ94.size(); ++i)
                             if (row[kProcessCol] == kProcessesJGJ94[i].tableWord)
                               f.cbb_czgy.setItemIndex(static_cast<int>(i));
                         if (f.rdb_fuk.checked()) f.cbb_czgy.setItemIndex(0);
                       } else {
                         f.cbb_czgy.setItemIndex(0);
                       }
                     }),
  });
  return inputs;
}

void CqPileForm::endRun() { ckb_ystj.setChecked(slopeAtStart_); }

PageColumn CqPileForm::RemarkColumn(int id) {
  PageColumn remark{.id = id, .shown = {.header = "备注", .rawWidth = 72, .screenedWidth = 70, .detail = true}};
  remark.shown.centred = false;
  return remark;
}

FileOrder CqPileForm::PileFileOrder() {
  return {kNumber, kSection, kDa, kHr, kBasisCol, kStrength, kProcessCol, kFactor, kRa, kGradeCol, kRc};
}

const ResultColumns<TZKW_FRM_CQZJ1>& TZKW_FRM_CQZJ1::resultColumns() {
  static const ResultColumns<TZKW_FRM_CQZJ1> columns(std::tuple_cat(PileColumns<TZKW_FRM_CQZJ1>(true), std::tuple{RemarkColumn(kRemark)}),
                                                     PileFileOrder());
  return columns;
}

OptimisationDescription CqPileOptimisation(OptimisationCalculator& calculator) {
  OptimisationDescription d;
  d.itemWidth = 170;
  d.boundWidth = 54;
  d.noteWidth = 350;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections());
  // A run that a calculation refuses keeps its rows with their running numbers.
  d.plainNumbersUntilFinished = true;

  d.options = CqPileForm::pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "12000", .maximum = "14000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件二，输入0不起控制作用",
                   .columns = {kRc}}};

  // The calculator writes every cell but the pile number from its values.
  d.calculator = &calculator;
  d.otherColumnReply = "仅支持d、Ra、Rc排序";
  d.file.tableWidth = 160;
  d.file.codeNote = CodeNote(CqPileForm::kCode);
  return d;
}

}  // namespace vk::cq_pile
