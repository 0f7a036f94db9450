// The optimisation page of the single-layer socket calculators of DBJ
// 52/T088-2018: each section type over its own sizes (and, in the research
// calculator, the equivalent diameter methods), then the socket depth, frk,
// the integrity as grades or as indices, the concrete grade and the process;
// 18 result columns screened on Ra and Rc and sorted on d|a, Ra and Rc.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/window/verdict.h"
#include "calc/gz_pile/gz_socket_form.h"

namespace vk::gz_pile {

namespace {

// Option rows of the range grid; the method row only in the research calculator.
enum Row : int {
  kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kForm, kGrade, kIndex, kConcrete, kProcess, kMethod
};
// Result columns.
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kRc, kHr, kFrkCol, kFormCol, kIntegrityCol, kProcessCol, kMethodCol, kDeq,
  kRatio, kZeta, kGradeCol, kPsiC, kLast
};

// Integrity form 1 runs over the grade words, 2 over the indices.
constexpr int kByGrade = 1, kByIndex = 2;

// Each section over its own sizes, the research calculator's methods just
// inside them; the integrity loop runs over the grades or the indices by the
// form chosen for it.
SectionEnumeration MakeSections(bool research) {
  using Loop = SectionEnumeration::Loop;
  const Loop integrity = Loop::ChosenBy(kForm, {kGrade, kIndex});
  auto loops = [&](std::vector<Loop> sizes, bool withMethod) {
    if (research && withMethod) sizes.push_back(kMethod);
    for (Loop l : {Loop(kDepth), Loop(kFrk), Loop(kForm), integrity, Loop(kConcrete), Loop(kProcess)})
      sizes.push_back(l);
    return sizes;
  };
  return SectionEnumeration({kType, kD, kC, kA, kB, kSide},
                            {{loops({kD}, false), loops({kD, kC}, true), loops({kA, kB}, true),
                              loops({kSide}, true)}});
}

// What a combination's section is, its sizes and its depth's letter, both
// enumerations read from the same section rows (only their loops differ):
// the socket calculator's serves both calculators' inputs.
const SectionEnumeration& SocketSections() {
  static const SectionEnumeration sections = MakeSections(false);
  return sections;
}

const SectionEnumeration& ResearchSections() {
  static const SectionEnumeration sections = MakeSections(true);
  return sections;
}

}  // namespace

const SectionEnumeration& GzSocketForm::Sections(bool research) {
  return research ? ResearchSections() : SocketSections();
}

OptimisationDescription GzSocketForm::SocketOptimisation(GzSocketForm& f, ComboBox* methods) {
  const bool research = methods != nullptr;
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = research ? 550 : 300;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections(research));
  f.methods_ = methods;
  d.calculator = &f;
  // A run that a calculation refuses keeps its rows with their running numbers.
  d.plainNumbersUntilFinished = true;

  d.options = f.pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件二，输入0不起控制作用",
                   .columns = {kRc}}};

  ResultColumnsOf(research).describe(d);
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  d.file.tableWidth = research ? 190 : 180;
  d.file.titleLead = research ? 83 : 78;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

// The section with its sizes, the depth, frk, the integrity as a grade word
// or as an index, the concrete grade, the process and, in the research
// calculator, the method of a non-circular section, in the range grid's
// order; the research page's rows open on other first values. A row taken
// back brings them back in that order; nothing is computed. Of their change
// handlers only the frk's and the method's write the status label, after
// the section's, the others empty result fields.
template <bool kResearch>
const PageInputs<GzSocketForm>& GzSocketForm::SocketPageInputs() {
  using F = GzSocketForm;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs = [] {
    auto shared = std::tuple{
        SectionInput<&SocketSections, kSection, kDa, kCb>(),
        // A negative depth is left to the calculation's own check.
        PageInput{.id = kDepth,
                  .row = {.item = "嵌岩深度 hr(mm)", .minimum = kResearch ? "2.0d" : "1.0d", .maximum = "3.0d",
                          .step = "1.0d", .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth,
                          .text = OptionText::SocketDepth()}}
            .assigns([](F& f, const C& c) { f.cbe_hr.setText(SocketSections().depthInput(c, kDepth)); })
            .takesBack([](F& f, const TakenRow& row) { f.cbe_hr.setText(row[kHr]); }),
        PageInput{.id = kFrk,
                  .row = {.item = "岩石强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                          .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                          .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
            .assigns([](F& f, const C& c) { f.edt_frk.setText(c.text(kFrk)); })
            .takesBack([](F& f, const TakenRow& row) { f.edt_frk.setText(row[kFrkCol]); }),
        // The integrity cell shows the grade word or the index the form chose.
        PageInput{.id = kForm, .row = {.item = "自动插值依据", .minimum = "1", .maximum = "2", .step = "1",
                                       .note = "岩体完整程度1/岩体完整性指数2", .kind = K::Integer, .low = 1, .high = 2}}
            .assigns([](F&, const C&) {})
            .takesBack([](F& f, const TakenRow& row) { f.cbe_yswzcd.setText(row[kIntegrityCol]); }),
        PageInput{.id = kGrade,
                  .row = {.item = "岩体完整程度", .minimum = "1", .maximum = kResearch ? "2" : "3", .step = "1",
                          .note = "完整1/较完整2/较破碎3", .kind = K::Integer, .low = 1, .high = 3}}
            .assigns([](F& f, const C& c) {
                       if (c.whole(kForm) != kByGrade) return;
                       const auto g = static_cast<IntegrityGrade>(std::clamp(c.whole(kGrade), 1, 3) - 1);
                       f.cbe_yswzcd.setText(IntegrityWord(g));
                     }),
        PageInput{.id = kIndex,
                  .row = {.item = "岩体完整性指数", .minimum = kResearch ? "0.56" : "0.46", .maximum = "0.66",
                          .step = "0.10", .note = "取值范围[0.35,1.00]", .kind = K::Real,
                          .negativeMessage = "岩体完整性指数不能小于0.35", .text = OptionText::Fixed(2),
                          .lowest = 0.349999L, .highest = 1.0, .aboveMessage = "岩体完整性指数不能大于1"}}
            .assigns([](F& f, const C& c) { if (c.whole(kForm) == kByIndex) f.cbe_yswzcd.setText(c.text(kIndex)); }),
        PageInput{.id = kConcrete,
                  .row = {.item = "混凝土强度等级", .minimum = "C25", .maximum = "C30", .step = "5",
                          .note = "混凝土强度等级范围C25～C60", .kind = K::ConcreteGrade, .low = 25, .high = 60}}
            .assigns([](F& f, const C& c) { f.cbb_hnt.setItemIndex(GradeItem(c.whole(kConcrete))); })
            .takesBack([](F& f, const TakenRow& row) {
                         const std::string& concrete = row[kGradeCol];
                         if (concrete.size() >= 3) TakeBackGrade(f.cbb_hnt, concrete);
                       }),
        PageInput{.id = kProcess,
                  .row = {.item = "成桩工艺", .minimum = "1", .maximum = "2", .step = "1",
                          .note = "人工挖孔1/泥浆护壁2/后注浆3/水下浇筑4", .kind = K::Integer, .low = 1, .high = 4}}
            .assigns([](F& f, const C& c) { f.cbb_czgy.setItemIndex(c.whole(kProcess) - 1); })
            .takesBack([](F& f, const TakenRow& row) {
                         for (std::size_t i = 0; i < kProcessesGZ.size(); ++i)
                           if (row[kProcessCol] == kProcessesGZ[i].tableWord) f.cbb_czgy.setItemIndex(static_cast<int>(i));
                       })};
    if constexpr (!kResearch) {
      return PageInputs<F>(std::move(shared));
    } else {
      // Circular piles have no method: the list keeps whatever it holds. The
      // run of the socket calculator, which has no method list, goes through
      // these inputs too and leaves the method alone.
      return PageInputs<F>(std::tuple_cat(
          std::move(shared),
          std::tuple{PageInput{.id = kMethod,
                               .row = {.item = "等效直径算法", .minimum = "1", .maximum = "2", .step = "1",
                                       .note = "面积相等1/周长相等2/imax3/imin4/截面长边5/截面短边6/最大包络7/最小包络8",
                                       .kind = K::Integer, .low = 1, .high = 8}}
                         .assigns([](F& f, const C& c) {
                           if (f.methods_ && SocketSections().type(c) != SectionType::Circular)
                             f.methods_->setItemIndex(c.whole(kMethod) - 1);
                         })
                         .takesBack([](F& f, const TakenRow& row) {
                           if (!f.methods_) return;
                           for (std::size_t i = 0; i < kEquivalentMethodWords.size(); ++i)
                             if (row[kMethodCol] == kEquivalentMethodWords[i]) f.methods_->setItemIndex(static_cast<int>(i));
                         })}));
    }
  }();
  return inputs;
}

// The research calculator's rows are drawn red where beyond the code.
void GzSocketForm::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  DeclaredColumnsRun::writeRow(c, row);
  if (methods_) row.setColor(last_->values.beyondCodeFlag == 1 ? colors::Red : colors::Default);
}

const PageInputs<GzSocketForm>& GzSocketForm::PageInputsOf(bool research) {
  return research ? SocketPageInputs<true>() : SocketPageInputs<false>();
}

// The cells of a row from the values of the combination just calculated and
// the inputs the calculation read, through the result fields' own
// formatting; frk as the run typed it (keeping its text with the values
// would cost each combination a copy). The research calculator shows the
// method of a non-circular section ("-" for a circle) and the verdict in
// the last column, which the file adds; the socket calculator always has
// the equal area method and a remark that is not in the file. What a row
// taken back brings, the page's inputs say.
const ResultColumns<GzSocketForm>& GzSocketForm::ResultColumnsOf(bool research) {
  using Calc = GzSocketForm;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  static constexpr auto circular = [](const Calc& f) { return f.last_->values.section.type == SectionType::Circular; };
  // The socket page and the research page differ in Rc's field and in the last column.
  auto make = [](bool withMethods, auto last) {
    return ResultColumns<Calc>(std::tuple{
        PageColumn{.id = kNumber, .shown = PileNumberColumn(),
                   .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
        PageColumn{.id = kSection, .shown = SectionWordColumn(),
                   .file = FileCell::At(sheet::kCentred8Gap2, "桩身截面  ", "类    型  ")}
            .writes([](const Calc& f, const Combination& c) { return ResultRow::word(SectionWord(Sections(f.methods_ != nullptr).type(c))); }),
        PageColumn{.id = kDa, .shown = FirstSizeColumn(),
                   .sort = Sorting::By("d"),
                   .file = FileCell::Custom(SectionSizesField(kSection, kDa, kCb), "桩身直径  椭圆直段  矩形长边  矩形短边  ",
                                    "  d(mm)     c(mm)     a(mm)     b(mm)   ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.dText); }),
        PageColumn{.id = kCb, .shown = SecondSizeColumn()}
            .writes([](const Calc& f, const Combination&) -> Cell {
              return circular(f) ? ResultRow::word("-") : ResultRow::typed(f.last_->values.cText);
            }),
        PageColumn{.id = kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                   .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap3, "桩承载力  ", " Ra(kN)   ")}
            .writes([](const Calc& f, const Combination&) {
              const Values& v = f.last_->values;
              return ResultRow::byPrecision(v.result.ra, v.precision);
            }),
        PageColumn{.id = kRc, .shown = ResultColumn::Plain("Rc(kN)", false),
                   .sort = Sorting::By("Rc"),
                   .file = withMethods ? FileCell::At(sheet::kRight7Gap3, "桩身强度  ", " Rc(kN)   ")
                               : FileCell::At(sheet::kRight7Gap2, "桩身强度 ", " Rc(kN)  ")}
            .writes([](const Calc& f, const Combination&) {
              const Values& v = f.last_->values;
              return ResultRow::byPrecision(v.result.rc, v.precision);
            }),
        PageColumn{.id = kHr, .shown = ResultColumn::Plain("hr(mm)", true),
                   .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", " hr(mm)   ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.hrText); }),
        PageColumn{.id = kFrkCol, .shown = ResultColumn::Plain("frk(MPa)", true),
                   .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.edt_frk.text()); }),
        PageColumn{.id = kFormCol, .shown = ResultColumn::Plain("插值依据", true)}
            .writes([](const Calc&, const Combination& c) { return ResultRow::word(static_cast<int>(c.value(kForm)) == 2 ? "2" : "1"); }),
        PageColumn{.id = kIntegrityCol, .shown = ResultColumn::Plain("完整程度", true),
                   .file = FileCell::At(sheet::kCentred8Gap2, "完整程度  ", "或 指 数  ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.integrityText); }),
        PageColumn{.id = kProcessCol, .shown = ResultColumn::Plain("成桩工艺", true),
                   .file = FileCell::At(sheet::kCentred8Gap2, "成    桩  ", "工    艺  ")}
            .writes([](const Calc& f, const Combination&) {
              const int process = f.last_->values.processIndex;
              return ResultRow::word(process >= 0 && process < static_cast<int>(kProcessesGZ.size())
                                         ? kProcessesGZ[static_cast<std::size_t>(process)].tableWord
                                         : std::string_view());
            }),
        PageColumn{.id = kMethodCol, .shown = ResultColumn::Plain("等效算法", true),
                   .file = FileCell::At(sheet::kCentred8Gap2, "等效直径  ", "算    法  ")}
            .writes([](const Calc& f, const Combination&) {
              if (!f.methods_) return ResultRow::word(kEquivalentMethodWords[0]);
              if (circular(f)) return ResultRow::word("-");
              const int method = std::clamp(f.last_->values.method, 0, 7);
              return ResultRow::word(kEquivalentMethodWords[static_cast<std::size_t>(method)]);
            }),
        PageColumn{.id = kDeq, .shown = ResultColumn::Plain("deq(mm)", true),
                   .file = FileCell::At(sheet::kRight6Gap4, "等效直径  ", " deq(mm)  ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.geometry.deq, 7, 0); }),
        PageColumn{.id = kRatio, .shown = ResultColumn::Plain("hr/deq", true),
                   .file = FileCell::At(sheet::kCentred8Gap2, "深 径 比  ", " hr/deq   ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.geometry.r, 7, 2); }),
        PageColumn{.id = kZeta, .shown = ResultColumn::Plain("ζr", true),
                   .file = FileCell::At(sheet::kRight7Gap3, "综合系数  ", "  ζr     ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.result.zetaR, 7, 4); }),
        PageColumn{.id = kGradeCol, .shown = ResultColumn::Plain("混凝土", true),
                   .file = FileCell::At(sheet::kCentred8Gap2, "桩混凝土  ", "强度等级  ")}
            .writes([](const Calc& f, const Combination&) {
              const int grade = f.last_->values.gradeIndex;
              return ResultRow::typed(grade >= 0 && grade < static_cast<int>(kConcreteGrades.size())
                                          ? kConcreteGrades[static_cast<std::size_t>(grade)]
                                          : std::string_view());
            }),
        // The ψc the calculation applied (0.60 from C40 whatever the process).
        PageColumn{.id = kPsiC, .shown = ResultColumn::Plain("ψc", true),
                   .file = FileCell::At(sheet::kCentred8Gap2, "工艺系数  ", "  ψc     ")}
            .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.result.psiC, 3, 2); }),
        last},
        [&] {
          FileOrder file{kNumber, kSection, kDa, kHr, kFrkCol, kIntegrityCol, kProcessCol, kMethodCol, kDeq, kRatio,
                         kZeta, kRa, kGradeCol, kPsiC, kRc};
          if (withMethods) file.push_back(kLast);  // the verdict
          return file;
        }());
  };
  static const ResultColumns<Calc> socketColumns = make(false, PageColumn{.id = kLast, .shown = ResultColumn::Plain("备注", true, 64)});
  static const ResultColumns<Calc> researchColumns =
      make(true, PageColumn{.id = kLast, .shown = ResultColumn::Plain("合规判定", true),
                            .file = FileCell::At(sheet::kCentred8Gap1, "计算结果 ", "合规判定 ")}
                     .writes([](const Calc& f, const Combination&) {
                       return ResultRow::word(VerdictText(f.last_->values.beyondCodeFlag == 1
                                                              ? Verdict::BeyondCode
                                                              : Verdict::Compliant));
                     }));
  return research ? researchColumns : socketColumns;
}

}  // namespace vk::gz_pile
