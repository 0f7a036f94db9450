// The research calculator's optimisation page: circular, elliptical,
// rectangular and square piles, each enumerated over its own sizes, one rock
// layer with automatic coefficients, 28 result columns with the verdict of
// the section, and rows beyond the code drawn red.
#include <array>
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj3.h"

namespace vk {

namespace {

namespace lc = layer_columns;

// Option rows of the range grid.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kGrade, kProcess, kMethod, kBasis, kRowCount };
// Result columns.
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kRaz, kHr, kFrkCol, kProcessCol, kMethodCol, kDeq, kRatio, kBasisCol, kZs, kQrs,
  kSideShare, kZp, kQrp, kTipShare, kQrk, kZr, kQrkz, kRaRaz, kGradeCol, kPsi, kRc, kHardness, kVerdict
};

// The loops of each section type, outermost first: a circle has no
// equivalent diameter method and no basis to vary.
const SectionEnumeration& Sections() {
  static const SectionEnumeration sections({kType, kD, kC, kA, kB, kSide},
                                           {{{kD, kDepth, kFrk, kGrade, kProcess},
                                             {kD, kC, kMethod, kDepth, kFrk, kGrade, kProcess, kBasis},
                                             {kA, kB, kMethod, kDepth, kFrk, kGrade, kProcess, kBasis},
                                             {kSide, kMethod, kDepth, kFrk, kGrade, kProcess, kBasis}}});
  return sections;
}

}  // namespace

OptimisationDescription TZKW_FRM_GBZJ3::optimisationDescription(TZKW_FRM_GBZJ3& f) {
  OptimisationDescription d;
  d.enumeration = std::make_shared<SectionEnumeration>(Sections());
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 550;

  using K = RangeKind;
  d.options = SectionOptionRows();
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation, which names the layer.
      // Its layer length in metres comes from the section's size as well (assign).
      {"嵌岩深度 hr(mm)", "2.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}},
      {"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", K::ConcreteGrade, {}, 25, 60},
      {"成桩工艺", "1", "2", "1", "干作业成孔(清底干净)1/泥浆护壁2/泥浆护壁后注浆3", K::Integer, {}, 1, 3},
      {"等效直径算法", "1", "2", "1", "面积相等1/周长相等2/imax3/imin4/截面长边5/截面短边6/最大包络7/最小包络8",
       K::Integer, {}, 1, 8},
      {"截面面积周长", "1", "2", "1", "按基桩原截面1/按等效桩径确定的虚拟圆截面2", K::Integer, {}, 1, 2},
  });
  d.screenings = {{"筛选 Ra、Raz(kN)", "12000", "13000", "筛选条件一，输入0不起控制作用", {kRa, kRaz}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = SectionResultColumns({
      ResultColumn::Plain("Ra(kN)", false),
      ResultColumn::Plain("Raz(kN)", false, 80),
      ResultColumn::Plain("hr(mm)", true),
      ResultColumn::Plain("frk(MPa)", true),
      ResultColumn::Plain("成桩工艺", true),
      ResultColumn::Plain("等效算法", true),
      ResultColumn::Plain("deq(mm)", true),
      ResultColumn::Plain("hr/deq", true),
      ResultColumn::Plain("截面取值", true),
      ResultColumn::Plain("ζs", true),
      ResultColumn::Plain("Qrs(kN)", true),
      ResultColumn::Plain("侧阻占比", true),
      ResultColumn::Plain("ζp", true),
      ResultColumn::Plain("Qrp(kN)", true),
      ResultColumn::Plain("端阻占比", true),
      ResultColumn::Plain("Qrk(kN)", true),
      ResultColumn::Plain("ζr", true),
      ResultColumn::Plain("Qrkz(kN)", true),
      ResultColumn::Plain("Ra/Raz", false, 80),
      ResultColumn::Plain("混凝土", true),
      ResultColumn::Plain("ψc", true),
      ResultColumn::Plain("Rc(kN)", false),
      ResultColumn::Plain("坚硬程度", true),
      ResultColumn::Plain("合规判定", true),
  });

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}, {kRaz, "Raz", false}, {kRaRaz, "Ra/Raz", true}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Raz、Ra/Raz、Rc排序";

  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  d.file.tableWidth = 300;
  d.file.headerLines = {
      std::string(" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  成    桩  等效直径  "
                  "等效直径  深 径 比  截面计算  侧阻系数") +
          "  极限侧阻  极限侧阻  端阻系数  极限端阻  极限端阻  嵌岩阻力  桩承载力  综合系数  嵌岩阻力  桩承载力  两者比较  "
          "桩混凝土  工艺系数  桩身强度  岩石坚硬  计算结果 ",
      std::string(" 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  工    艺  算    法   "
                  "deq(mm)   hr/deq   取值依据    ζs   ") +
          "   Qsr(kN)  占百分比    ζp      Qpr(kN)  占百分比   Qrk(kN)   Ra(kN)    ζr      Qrkz(kN)   Raz(kN)   Ra/Raz   "
          "强度等级    ψc      Rc(kN)   程    度  合规判定 ",
  };

  d.file.fields = SectionFileFields(
      kSection, kDa, kCb, {FF::Cell(kHr, 6, R, 4),        FF::Cell(kFrkCol, 6, R, 4),   FF::Cell(kProcessCol, 8, C, 2),
                           FF::Cell(kMethodCol, 8, C, 2), FF::Cell(kDeq, 8, C, 2),      FF::Cell(kRatio, 6, R, 4),
                           FF::Cell(kBasisCol, 8, C, 2),  FF::Cell(kZs, 8, C, 2),       FF::Cell(kQrs, 7, R, 3),
                           FF::Cell(kSideShare, 6, R, 4), FF::Cell(kZp, 8, C, 2),       FF::Cell(kQrp, 7, R, 3),
                           FF::Cell(kTipShare, 6, R, 4),  FF::Cell(kQrk, 7, R, 3),      FF::Cell(kRa, 7, R, 3),
                           FF::Cell(kZr, 8, C, 2),        FF::Cell(kQrkz, 7, R, 3),     FF::Cell(kRaz, 7, R, 3),
                           FF::Cell(kRaRaz, 6, R, 4),     FF::Cell(kGradeCol, 8, C, 2), FF::Cell(kPsi, 8, C, 2),
                           FF::Cell(kRc, 7, R, 3),        FF::Cell(kHardness, 8, C, 2), FF::Cell(kVerdict, 8, C, 1)});
  d.file.codeNote = " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算";
  return d;
}

// A run computes one layer with automatic coefficients.
void TZKW_FRM_GBZJ3::startRun(const std::vector<bool>&) {
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuxishu.setItemIndex(1);
}

// In the range grid's order: the section with its sizes, the equivalent
// diameter method and the area basis, then the top layer's depth and
// strength cells, the concrete grade and the piling process.
void TZKW_FRM_GBZJ3::assign(const OptimisationCombination& c) {
  const SectionEnumeration& sections = Sections();
  section.assign(c, sections);
  // A circle's method stays as it is; its basis is the row's first value.
  if (sections.type(c) != SectionType::Circular) cbb_deqcheck.setItemIndex(c.whole(kMethod) - 1);
  cbb_JmApU.setItemIndex(c.whole(kBasis) - 1);
  // The depth in metres depends on the section's size as well as the multiple.
  StringGrid_GBZJ3.setCell(lc::kLr, 0, FormatFixed(sections.depthMetres(c, kDepth), 15, 2));
  StringGrid_GBZJ3.setCell(lc::kFrk, 0, c.text(kFrk));
  cbb_hnt.setItemIndex(GradeItem(c.whole(kGrade)));
  cbb_czgy.setItemIndex(c.whole(kProcess) - 1);
}

// A row's inputs back on the input page, with one layer and automatic
// coefficients as the run had them, and nothing computed.
void TZKW_FRM_GBZJ3::takeBack(const std::vector<std::string>& cells) {
  const std::string& word = cells[kSection];
  section.takeBack(word, cells[kDa], cells[kCb]);
  // The depth: a multiple of the diameter or of the short side, or millimetres.
  const SectionType type = SectionTypeOfWord(word).value_or(SectionType::Rectangular);
  const double lr = DepthMetresOfCell(cells[kHr], type, cells[kDa], cells[kCb]);
  StringGrid_GBZJ3.setCell(lc::kLr, 0, FormatFixed(lr, 15, 2));
  StringGrid_GBZJ3.setCell(lc::kFrk, 0, cells[kFrkCol]);
  const std::string& grade = cells[kGradeCol];
  if (grade.size() >= 3) TakeBackGrade(cbb_hnt, grade);
  for (std::size_t i = 0; i < kProcessesJGJ94.size(); ++i)
    if (cells[kProcessCol] == kProcessesJGJ94[i].tableWord) cbb_czgy.setItemIndex(static_cast<int>(i));
  for (std::size_t i = 0; i < kEquivalentMethodWords.size(); ++i)
    if (cells[kMethodCol] == kEquivalentMethodWords[i]) cbb_deqcheck.setItemIndex(static_cast<int>(i));
  if (cells[kBasisCol] == "原始截面") cbb_JmApU.setItemIndex(0);
  if (cells[kBasisCol] == "虚拟圆形") cbb_JmApU.setItemIndex(1);
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuxishu.setItemIndex(1);
}

// A run has one layer: its cells are the top layer's, and its numbers are
// the ones those cells show, written with fewer decimals. Ra/Raz and 2·Raz
// are formed from the result fields' numbers as the user reads them.
void TZKW_FRM_GBZJ3::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = last_.values;
  const LayerValues& top = v.layers.front();
  const bool circular = v.section.circular();
  const SectionType type = Sections().type(c);
  // Ra and Raz as their fields show them, in the display precision chosen.
  const int item = v.precision;
  const FixedNumber ra = ByPrecision(v.ra, item), raz = ByPrecision(v.raz, item);
  const double shownRa = ShownFixed(ra.value, 7, ra.decimals), shownRaz = ShownFixed(raz.value, 7, raz.decimals);
  // The side resistance's share of the total, as the layer cells show the two.
  const double sideShare = 100 * ShownGeneral(top.qrs) / ShownGeneral(v.qrk);
  const std::string_view grade = v.gradeIndex >= 0 ? kConcreteGrades[static_cast<std::size_t>(v.gradeIndex)] : "";

  // The pile number, which the table writes, then the section.
  row << row.blank() << row.word(SectionWord(type));
  if (v.sidesOrdered)  // a rectangle's sides as the calculation wrote them again
    row << row.general(v.section.d) << row.general(v.section.c);
  else
    row << row.typed(v.firstSizeText) << (circular ? row.word("-") : row.typed(v.secondSizeText));
  row << row.fixed(ra.value, 7, ra.decimals) << row.fixed(shownRaz, 10, 0) << Sections().depthCell(c, kDepth)
      << row.typed(v.rock.front().frkText)
      << row.word(kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)].tableWord)
      // A circle has no equivalent diameter method.
      << row.word(circular ? "-" : kEquivalentMethodWords[static_cast<std::size_t>(v.method)])
      << row.fixed(v.deq, 7, 0) << row.fixedOfGeneral(top.ratio, 10, 2)
      << row.word(!circular && v.basis == 1 ? "虚拟圆形" : "原始截面") << row.fixedOfGeneral(top.zs, 10, 4)
      << row.fixedOfGeneral(top.qrs, 10, 0) << row.percent(sideShare, 10)
      << row.fixedOfGeneral(top.zp, 10, 4) << row.fixedOfGeneral(v.qrp, 10, 0)
      << row.percent(100 - sideShare, 10) << row.fixedOfGeneral(v.qrk, 10, 0) << row.fixed(v.zetaRz, 7, 4)
      << row.fixed(2 * shownRaz, 10, 0) << row.percent(100 * shownRa / shownRaz, 10) << row.typed(grade)
      << row.fixed(v.psiC, 10, 2) << row.byPrecision(v.rc, item) << row.word(top.hardness)
      // The section alone decides here: every non-circular pile is beyond the code.
      << row.word(circular ? "合规" : "超规");
  row.setColor(circular ? colors::Default : colors::Red);
}

}  // namespace vk
