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
  return CqPileOptimisation(f);
}

void CqPileForm::writeSocketCells(const OptimisationCombination& c, ResultRow& row, const ResultRow::Cell& ra,
                                  const ResultRow::Cell& rc) const {
  const Values& v = values();
  const int type = static_cast<int>(c.value(kType)), basis = static_cast<int>(c.value(kBasis));
  // The strength as the run typed it into its field (assign).
  const std::string& strength = c.text(basis == kOnFuk ? kFuk : kFrk);
  row << row.blank() << row.word(TypeWord(type)) << row.typed(v.sizeText)
      << (type == kCircle ? row.word("-") : row.typed(v.secondSizeText)) << ra << rc
      << row.typed(v.depthText) << row.word(basis == 2 ? "2" : "1") << row.typed(strength)
      << row.word(ProcessCell(type, basis, v.input.processIndex)) << row.fixed(v.result.factor, 7, 4)
      << row.typed(v.gradeText);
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

void CqPileForm::takeBack(const std::vector<std::string>& cells) {
  takeBackPile(cells);
}

void CqPileForm::takeBackPile(const std::vector<std::string>& cells) {
  section.takeBack(cells[kSection], cells[kDa], cells[kCb]);
  cbe_hr.setText(cells[kHr]);
  if (cells[kBasisCol] == "1") {
    rdb_frk.setChecked(true);
    edt_frk.setText(cells[kStrength]);
  } else if (cells[kBasisCol] == "2") {
    rdb_fuk.setChecked(true);
    edt_fuk.setText(cells[kStrength]);
  }
  const std::string& grade = cells[kGradeCol];
  if (grade.size() >= 3) TakeBackGrade(cbb_hnt, grade);
  if (cbb_jmlx.itemIndex() == 0) {
    if (rdb_frk.checked())
      for (std::size_t i = 0; i < kProcessesJGJ94.size(); ++i)
        if (cells[kProcessCol] == kProcessesJGJ94[i].tableWord) cbb_czgy.setItemIndex(static_cast<int>(i));
    if (rdb_fuk.checked()) cbb_czgy.setItemIndex(0);
  } else {
    cbb_czgy.setItemIndex(0);
  }
}

// The cells of the 13 columns from the values of the combination.
void TZKW_FRM_CQZJ1::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = values();
  writeSocketCells(c, row, row.byPrecision(v.result.ra, v.precision), row.byPrecision(v.result.rc, v.precision));
  row << row.blank();
}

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
  auto column = [](const char* header, bool detail) {
    return ResultColumn{header, 72, 70, detail, ResultCell::Empty()};
  };
  d.columns = {
      {"桩编号", 72, 70, false, ResultCell::PileNumber()},
      column("截面类型", false),
      column("d|a(mm)", false),
      column("c|b(mm)", false),
      column("Ra(kN)", false),
      column("Rc(kN)", false),
      column("hr(mm)", true),
      column("强度类别", true),
      column("frk(fuk)", true),
      column("成桩工艺", true),
      column("ζr(β)", true),
      column("混凝土", true),
      column("备注", true),
  };
  d.columns.back().centred = false;

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  const std::string circle = SectionWord(SectionType::Circular);
  // A cell of the row where `when` holds, else a dash field.
  auto either = [](int cellColumn, int width, FieldAlign align, int gap,
                   std::function<bool(const FF::RowCells&)> when) {
    return FF::Custom([=](sheet::FieldLine& line, const FF::RowCells& cells) {
      if (when(cells))
        line.field(CellOf(cells, cellColumn), width, align, gap);
      else
        line.field("-", 8, kCentre, 2);
    });
  };
  auto basisIs = [](const char* b) { return [b](const FF::RowCells& cells) { return CellOf(cells, kBasisCol) == b; }; };
  // ζr belongs to circles on the rock strength basis; every other row shows β.
  auto zeta = [circle](const FF::RowCells& cells) {
    return CellOf(cells, kSection) == circle && CellOf(cells, kBasisCol) == "1";
  };
  d.file.tableWidth = 160;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  单轴强度  极限强度  成    桩  "
      "综合系数  综合系数  桩承载力  桩混凝土  桩身强度 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    hr(mm)   类    别  frk(MPa)  fuk(MPa)  工    艺  "
      "  ζr        β      Ra(kN)   强度等级   Rc(kN)  ",
  };
  d.file.fields =
      SectionFileFields(kSection, kDa, kCb,
                        {FF::Cell(kHr, 6, kRight, 4), FF::Cell(kBasisCol, 8, kCentre, 2),
                         either(kStrength, 6, kRight, 4, basisIs("1")), either(kStrength, 6, kRight, 4, basisIs("2")),
                         FF::Cell(kProcessCol, 8, kCentre, 2), either(kFactor, 8, kCentre, 2, zeta),
                         either(kFactor, 8, kCentre, 2, [zeta](const FF::RowCells& cells) { return !zeta(cells); }),
                         FF::Cell(kRa, 7, kRight, 3), FF::Cell(kGradeCol, 8, kCentre, 2), FF::Cell(kRc, 7, kRight, 2)});
  d.file.codeNote = "注: 采用《建筑桩基础设计与施工验收规范》(DBJ 50-200-2014)公式计算";
  return d;
}

}  // namespace vk
