// The national foundation code calculator's optimisation page: each section
// type over its own sizes, then the tip strength mode with qpa or frk, and
// under frk the basis of the automatic ψr with the integrity grade or index;
// results screened on Ra and sorted on d|a and Ra.
#include <memory>
#include <string>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/gb50007/gbjc1.h"

namespace vk {

namespace {

// Option rows of the range grid.
enum Row : int { kType, kD, kC, kA, kB, kSide, kMode, kQpa, kFrk, kBasis, kGrade, kIndex };
// Result columns.
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kStrength, kBasisCol, kIntegrity, kPsi, kQpaCol, kModeCol,
                    kRemark };

// Numbers of the range grid: strength mode 1 qpa, 2 frk; basis 1 grade, 2 index.
constexpr double kQpaMode = 1, kFrkMode = 2, kByIndex = 2;

const char* const kGradeWords[] = {"完整", "较完整", "较破碎"};

// Each section type over its own sizes; under qpa only the qpa row; under frk
// the frk row, the basis and, by the basis, the grade or the index.
const SectionEnumeration& Sections() {
  using Loop = SectionEnumeration::Loop;
  static const SectionEnumeration sections = [] {
    const Loop strength = Loop::ChosenBy(kMode, {kQpa, kFrk});
    const Loop basis = Loop::When(kMode, kFrkMode, kBasis);
    const Loop integrity = Loop::When(kMode, kFrkMode, Loop::ChosenBy(kBasis, {kGrade, kIndex}));
    return SectionEnumeration({kType, kD, kC, kA, kB, kSide},
                              {{{kD, kMode, strength, basis, integrity},
                                {kD, kC, kMode, strength, basis, integrity},
                                {kA, kB, kMode, strength, basis, integrity},
                                {kSide, kMode, strength, basis, integrity}}});
  }();
  return sections;
}

// A digit of the range grid as a result cell shows it.
char Digit(double v) { return static_cast<char>('0' + static_cast<int>(v)); }

}  // namespace

OptimisationDescription TZKW_FRM_GBJC1::optimisationDescription(TZKW_FRM_GBJC1& f) {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 410;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections());

  using K = RangeKind;
  d.options = SectionOptionRows();
  d.options.insert(d.options.end(), {
      {"岩石强度类型", "1", "2", "1", "桩端岩石承载力特征值(qpa)1/岩石单轴抗压强度标准值(frk)2", K::Integer, {}, 1, 2},
      {"承载力特征值 qpa(kPa)", "3500", "4500", "500", "桩端岩石承载力特征值取值应大于0", K::Real,
       "桩端岩石承载力特征值不能为负值", 1, 1, 'd', OptionText::Fixed(0)},
      {"单轴抗压强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"自动插值依据", "1", "2", "1", "岩体完整程度1/岩体完整性指数2", K::Integer, {}, 1, 2},
      {"岩体完整程度", "1", "3", "1", "完整1/较完整2/较破碎3", K::Integer, {}, 1, 3},
      {"岩体完整性指数", "0.40", "0.80", "0.10", "取值范围[0.35,1.00)", K::Real, "岩体完整性指数不能为负值", 1, 1, 'd',
       OptionText::Fixed(2), 0, 1.0, "岩体完整性指数不能大于1", kFracturedFrom, "程序不支持完整性指数小于0.35的岩体"},
  });
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "输入0不起控制作用", {kRa}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = SectionResultColumns({
      ResultColumn::Plain("Ra(kN)", false),
      ResultColumn::Plain("qpa|frk", true),
      ResultColumn::Plain("插值依据", true),
      ResultColumn::Plain("完整程度", true),
      ResultColumn::Plain("ψr", true),
      ResultColumn::Plain("qpa(kPa)", true),
      ResultColumn::Plain("强度类别", true),
      {"备注", 70, 120, true, {}},
  });

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}};
  d.otherColumnReply = "仅支持d、Ra排序";

  // The result files: the sizes a section lacks and the values a mode lacks as a centred "-".
  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  d.file.tableWidth = 130;
  d.file.titleLead = 53;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  岩石强度  桩端强度  单轴强度  岩石强度  折减系数  "
      "桩端阻力  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   类    别  qpa(kPa)  frk(MPa)  或 指 数    ψr     "
      "qpa(kPa)    Ra(kN) ",
  };
  auto strengths = FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
    auto dash = [&line] { line.field("-", 8, kCentre, 2); };
    const std::string_view m = CellOf(cells, kModeCol);
    if (m == "1") {
      line.field(CellOf(cells, kStrength), 6, kRight, 4);
      for (int i = 0; i < 3; ++i) dash();
    } else if (m == "2") {
      dash();
      line.field(CellOf(cells, kStrength), 7, kRight, 3);
      line.field(CellOf(cells, kIntegrity), 8, kCentre, 2);
      line.field(CellOf(cells, kPsi), 8, kCentre, 2);
    } else {
      for (int i = 0; i < 4; ++i) dash();
    }
  });
  d.file.fields = SectionFileFields(
      kSection, kDa, kCb,
      {FF::Cell(kModeCol, 8, kCentre, 2), strengths, FF::Cell(kQpaCol, 7, kRight, 3), FF::Cell(kRa, 7, kRight, 2)});
  d.file.codeNote = " 注: 采用《建筑地基基础设计规范》(GB 50007-2011)公式计算";
  (void)kRemark;
  return d;
}

// The section, the strength mode with qpa or frk, and under frk the
// automatic ψr with the grade word or the index, in the range grid's order.
void TZKW_FRM_GBJC1::assign(const OptimisationCombination& c) {
  section.assign(c, Sections());
  const bool qpaMode = c.value(kMode) == kQpaMode;
  (qpaMode ? rdb_qpa : rdb_frk).setChecked(true);
  if (qpaMode) {
    edt_qpaSR.setText(c.text(kQpa));
    return;
  }
  edt_frk.setText(c.text(kFrk));
  // A run computes ψr automatically only.
  rdb_zhidongzhishu.setChecked(true);
  if (c.value(kBasis) == kByIndex)
    cbe_zhishu.setText(c.text(kIndex));
  else
    cbe_zhishu.setText(std::string(kGradeWords[c.whole(kGrade) - 1]));
}

void TZKW_FRM_GBJC1::takeBack(const std::vector<std::string>& cells) {
  section.takeBack(cells[kSection], cells[kDa], cells[kCb]);
  if (cells[kModeCol] == "1") {
    rdb_qpa.setChecked(true);
    edt_qpaSR.setText(cells[kStrength]);
  } else if (cells[kModeCol] == "2") {
    rdb_frk.setChecked(true);
    edt_frk.setText(cells[kStrength]);
    rdb_zhidongzhishu.setChecked(true);
    cbe_zhishu.setText(cells[kIntegrity]);
  }
}

// The cells from the values and the combination; the columns of frk alone
// show "-" under qpa.
void TZKW_FRM_GBJC1::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = last_.values;
  const bool qpaMode = c.value(kMode) == kQpaMode;
  const char basis[] = {Digit(c.value(kBasis)), '\0'};
  const char strengthMode[] = {Digit(c.value(kMode)), '\0'};
  const int item = v.precision;
  row << row.blank() << row.word(SectionWord(Sections().type(c))) << row.typed(v.ddText)
      << (v.section == SectionType::Circular ? row.word("-") : row.typed(v.tyzdText)) << row.byPrecision(v.ra, item)
      << row.typed(qpaMode ? v.qpaText : v.frkText) << row.word(qpaMode ? "-" : basis)
      << (qpaMode ? row.word("-") : row.typed(v.zhishuText)) << (qpaMode ? row.word("-") : row.fixed(v.psi, 7, 4))
      << row.byPrecision(v.qpa, item) << row.word(strengthMode) << row.blank();
}

}  // namespace vk
