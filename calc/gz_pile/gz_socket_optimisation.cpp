// The optimisation page of the single-layer socket calculators of DBJ
// 52/T088-2018: each section type over its own sizes (and, in the research
// calculator, the equivalent diameter methods), then the socket depth, frk,
// the integrity as grades or as indices, the concrete grade and the process;
// 18 result columns screened on Ra and Rc and sorted on d|a, Ra and Rc.
#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/window/verdict.h"
#include "calc/gz_pile/gz_socket_form.h"

namespace vk {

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

}  // namespace

const SectionEnumeration& GzSocketForm::Sections(bool research) {
  static const SectionEnumeration socket = MakeSections(false), withMethods = MakeSections(true);
  return research ? withMethods : socket;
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

  using K = RangeKind;
  d.options = SectionOptionRows();
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation's own check.
      {"嵌岩深度 hr(mm)", research ? "2.0d" : "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)",
       K::SocketDepth, {}, 1, 1, 'd', OptionText::SocketDepth()},
      {"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"自动插值依据", "1", "2", "1", "岩体完整程度1/岩体完整性指数2", K::Integer, {}, 1, 2},
      {"岩体完整程度", "1", research ? "2" : "3", "1", "完整1/较完整2/较破碎3", K::Integer, {}, 1, 3},
      {"岩体完整性指数", research ? "0.56" : "0.46", "0.66", "0.10", "取值范围[0.35,1.00]", K::Real,
       "岩体完整性指数不能小于0.35", 1, 1, 'd', OptionText::Fixed(2), 0.349999L, 1.0, "岩体完整性指数不能大于1"},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", K::ConcreteGrade, {}, 25, 60},
      {"成桩工艺", "1", "2", "1", "人工挖孔1/泥浆护壁2/后注浆3/水下浇筑4", K::Integer, {}, 1, 4},
  });
  if (research)
    d.options.push_back({"等效直径算法", "1", "2", "1",
                         "面积相等1/周长相等2/imax3/imin4/截面长边5/截面短边6/最大包络7/最小包络8", K::Integer, {}, 1,
                         8});
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};

  d.columns = SectionResultColumns({
      ResultColumn::Plain("Ra(kN)", false),
      ResultColumn::Plain("Rc(kN)", false),
      ResultColumn::Plain("hr(mm)", true),
      ResultColumn::Plain("frk(MPa)", true),
      ResultColumn::Plain("插值依据", true),
      ResultColumn::Plain("完整程度", true),
      ResultColumn::Plain("成桩工艺", true),
      ResultColumn::Plain("等效算法", true),
      ResultColumn::Plain("deq(mm)", true),
      ResultColumn::Plain("hr/deq", true),
      ResultColumn::Plain("ζr", true),
      ResultColumn::Plain("混凝土", true),
      ResultColumn::Plain("ψc", true),
      research ? ResultColumn::Plain("合规判定", true) : ResultColumn::Plain("备注", true, 64),
  });

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  const int width = research ? 190 : 180;
  d.file.tableWidth = width;
  d.file.titleLead = research ? 83 : 78;
  d.file.headerLines = {
      std::string(" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  完整程度  成    桩  "
                  "等效直径  等效直径  深 径 比  综合系数  桩承载力  桩混凝土  工艺系数  桩身强度 ") +
          (research ? " 计算结果 " : ""),
      std::string(" 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    hr(mm)   frk(MPa)  或 指 数  工    艺  "
                  "算    法   deq(mm)   hr/deq     ζr      Ra(kN)   强度等级    ψc      Rc(kN)  ") +
          (research ? " 合规判定 " : ""),
  };
  d.file.fields = SectionFileFields(
      kSection, kDa, kCb,
      {FF::Cell(kHr, 6, kRight, 4), FF::Cell(kFrkCol, 6, kRight, 4), FF::Cell(kIntegrityCol, 8, kCentre, 2),
       FF::Cell(kProcessCol, 8, kCentre, 2), FF::Cell(kMethodCol, 8, kCentre, 2), FF::Cell(kDeq, 6, kRight, 4),
       FF::Cell(kRatio, 8, kCentre, 2), FF::Cell(kZeta, 7, kRight, 3), FF::Cell(kRa, 7, kRight, 3),
       FF::Cell(kGradeCol, 8, kCentre, 2), FF::Cell(kPsiC, 8, kCentre, 2), FF::Cell(kRc, 7, kRight, research ? 3 : 2)});
  if (research) d.file.fields.push_back(FF::Cell(kLast, 8, kCentre, 1));
  d.file.codeNote = " 注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算";
  return d;
}

// The section with its sizes, the depth, frk, the integrity as a grade word
// or as an index, the concrete grade, the process and, in the research
// calculator, the method of a non-circular section, in the range grid's order.
void GzSocketForm::assign(const OptimisationCombination& c) {
  const SectionEnumeration& sections = Sections(methods_ != nullptr);
  section.assign(c, sections);
  cbe_hr.setText(sections.depthInput(c, kDepth));
  edt_frk.setText(c.text(kFrk));
  const int form = c.whole(kForm);
  if (form == kByGrade) {
    const auto g = static_cast<IntegrityGrade>(std::clamp(c.whole(kGrade), 1, 3) - 1);
    cbe_yswzcd.setText(IntegrityWord(g));
  } else if (form == kByIndex) {
    cbe_yswzcd.setText(c.text(kIndex));
  }
  cbb_hnt.setItemIndex(GradeItem(c.whole(kConcrete)));
  cbb_czgy.setItemIndex(c.whole(kProcess) - 1);
  // Circular piles have no method: the list keeps whatever it holds.
  if (methods_ && sections.type(c) != SectionType::Circular) methods_->setItemIndex(c.whole(kMethod) - 1);
}

// A row back into the input page: nothing is computed, the results are not on show.
void GzSocketForm::takeBack(const std::vector<std::string>& cells) {
  auto cell = [&cells](int c) {
    return c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : std::string();
  };
  section.takeBack(cell(kSection), cell(kDa), cell(kCb));
  cbe_hr.setText(cell(kHr));
  edt_frk.setText(cell(kFrkCol));
  const std::string concrete = cell(kGradeCol);
  if (concrete.size() >= 3) TakeBackGrade(cbb_hnt, concrete);
  for (std::size_t i = 0; i < kProcessesGZ.size(); ++i)
    if (cell(kProcessCol) == kProcessesGZ[i].tableWord) cbb_czgy.setItemIndex(static_cast<int>(i));
  if (methods_)
    for (std::size_t i = 0; i < kEquivalentMethodWords.size(); ++i)
      if (cell(kMethodCol) == kEquivalentMethodWords[i]) methods_->setItemIndex(static_cast<int>(i));
  cbe_yswzcd.setText(cell(kIntegrityCol));
}

// The row of the combination just calculated, from its values and the
// inputs the calculation read, through the result fields' own formatting;
// frk as the run typed it (keeping its text with the values would cost each
// combination a copy).
void GzSocketForm::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = last_.values;
  const bool circular = v.section.type == SectionType::Circular;
  const int process = v.processIndex;
  const std::string_view processWord = process >= 0 && process < static_cast<int>(kProcessesGZ.size())
                                           ? kProcessesGZ[static_cast<std::size_t>(process)].tableWord
                                           : std::string_view();
  // Circular piles have no method: the research calculator shows "-".
  const std::string_view methodWord =
      !methods_ ? kEquivalentMethodWords[0]
      : circular ? std::string_view("-")
                 : kEquivalentMethodWords[static_cast<std::size_t>(std::clamp(v.method, 0, 7))];
  const int grade = v.gradeIndex;
  const std::string_view gradeWord =
      grade >= 0 && grade < static_cast<int>(kConcreteGrades.size()) ? kConcreteGrades[static_cast<std::size_t>(grade)]
                                                                     : std::string_view();
  const SectionType type = Sections(methods_ != nullptr).type(c);
  const int precision = v.precision;
  row << row.blank() << row.word(SectionWord(type)) << row.typed(v.dText)
      << (circular ? row.word("-") : row.typed(v.cText)) << row.byPrecision(v.result.ra, precision)
      << row.byPrecision(v.result.rc, precision) << row.typed(v.hrText) << row.typed(edt_frk.text())
      << row.word(static_cast<int>(c.value(kForm)) == 2 ? "2" : "1") << row.typed(v.integrityText)
      << row.word(processWord) << row.word(methodWord) << row.fixed(v.geometry.deq, 7, 0) << row.fixed(v.geometry.r, 7, 2)
      << row.fixed(v.result.zetaR, 7, 4) << row.typed(gradeWord)
      // The ψc the calculation applied (0.60 from C40 whatever the process).
      << row.fixed(v.result.psiC, 3, 2);
  if (methods_) {
    const bool beyond = v.beyondCodeFlag == 1;
    row << row.word(VerdictText(beyond ? Verdict::BeyondCode : Verdict::Compliant));
    row.setColor(beyond ? colors::Red : colors::Default);
  } else {
    row << row.blank();
  }
}

}  // namespace vk
