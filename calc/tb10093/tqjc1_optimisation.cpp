// The railway calculator's optimisation page: section types with their own
// sizes, socket depth, R, installation and rock condition; results screened
// on [P] and sorted on d|a and [P]. A driven pile does not depend on the
// socket depth, so it gives rows only with the first depth of each section
// size, and only for the two conditions a driven pile has.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/tb10093/tqjc1.h"

namespace vk {

namespace {

enum Row : int { kType, kD, kStraight, kA, kB, kSide, kDepth, kR, kMethod, kCondition };
enum Column : int {
  kNumber, kSection, kDa, kCb, kP, kHr, kRCol, kMethodCol, kConditionCol, kCCol, kC1, kC2, kPp, kEndShare, kPs,
  kSideShare, kRemark
};

// Section type numbers of the range grid.
enum Type : int { kCircle = 1, kEllipse = 2, kRectangle = 3, kSquare = 4 };

// Installation numbers of the range grid, as its note reads.
constexpr int kBoredNumber = 1;
int InstallationItem(int number) { return number == kBoredNumber ? 1 : 0; }

const char* const kMethodWords[] = {"打入震沉", "钻(挖)孔"};
const char* const kDrivenWords[] = {"匀质完整", "裂缝风化"};
const char* const kBoredWords[] = {"良好", "一般", "较差"};

// Each section type over its own sizes, then the depth, R, installation and condition.
const SectionEnumeration& Sections() {
  static const SectionEnumeration sections({kType, kD, kStraight, kA, kB, kSide},
                                           {SectionEnumeration::Loops{kD, kDepth, kR, kMethod, kCondition},
                                            SectionEnumeration::Loops{kD, kStraight, kDepth, kR, kMethod, kCondition},
                                            SectionEnumeration::Loops{kA, kB, kDepth, kR, kMethod, kCondition},
                                            SectionEnumeration::Loops{kSide, kDepth, kR, kMethod, kCondition}});
  return sections;
}

// A driven pile does not depend on the socket depth and has two rock
// conditions: its rows come only with the first depth and the first two
// conditions. Bored piles take every combination.
class RailwayEnumeration : public SectionEnumeration {
 public:
  explicit RailwayEnumeration(const SectionEnumeration& sections) : SectionEnumeration(sections) {}

  void enumerate(OptimisationCombination& c, const std::function<void()>& visit) const override {
    SectionEnumeration::enumerate(c, [&] {
      if (makesRow(c)) visit();
    });
  }

  long double total(const std::vector<long double>& counts, const Values& values) const override {
    auto n = [&](int row) { return counts[static_cast<std::size_t>(row)]; };
    long double drivenConditions = 0;
    for (double k : values(kCondition)) drivenConditions += k <= 2 ? 1 : 0;
    long double perSize = 0;  // rows of one section size
    for (double m : values(kMethod))
      perSize += InstallationItem(static_cast<int>(m)) == 1 ? n(kDepth) * n(kCondition) : drivenConditions;
    perSize *= n(kR);
    long double sizes = 0;
    for (double t : values(kType)) {
      switch (static_cast<int>(t)) {
        case kCircle:
          sizes += n(kD);
          break;
        case kEllipse:
          sizes += n(kD) * n(kStraight);
          break;
        case kRectangle:
          sizes += n(kA) * n(kB);
          break;
        default:
          sizes += n(kSide);
          break;
      }
    }
    return sizes * perSize;
  }

 private:
  static bool makesRow(const OptimisationCombination& c) {
    if (InstallationItem(static_cast<int>(c.value(kMethod))) == 1) return true;
    return c.value(kCondition) <= 2 && c.index(kDepth) == 0;
  }
};

}  // namespace

OptimisationDescription TZKW_FRM_TQJC1::optimisationDescription(TZKW_FRM_TQJC1& f) {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 350;

  d.enumeration = std::make_shared<RailwayEnumeration>(Sections());

  using K = RangeKind;
  d.options = SectionOptionRows();
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation's own check.
      {"嵌岩深度 h(mm)", "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}, 1, 1,
       'd', OptionText::SocketDepth(10)},
      {"岩石强度 R(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"成桩工艺", "1", "2", "1", "钻(挖)孔灌注桩、管柱1/打入、震动下沉桩(管柱)2", K::Integer, {}, 1, 2},
      {"岩层层开裂(破碎)情况", "1", "2", "1", "匀质无裂缝1/严重裂缝2，清底良好1/一般2/较差3", K::Integer, {}, 1, 3},
  });
  d.screenings = {{"筛选 [P](kN)", "10000", "11000", "输入0不起控制作用", {kP}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = SectionResultColumns({
      ResultColumn::Plain("[P](kN)", false),
      ResultColumn::Plain("hr(mm)", true),
      ResultColumn::Plain("R(MPa)", true),
      ResultColumn::Plain("成桩工艺", true),
      ResultColumn::Plain("岩石状况", true),
      ResultColumn::Plain("系数 C", true),
      ResultColumn::Plain("系数 C1", true),
      ResultColumn::Plain("系数 C2", true),
      ResultColumn::Plain("Pp(kN)", true),
      ResultColumn::Plain("端阻占比", true),
      ResultColumn::Plain("Ps(kN)", true),
      ResultColumn::Plain("侧阻占比", true),
      {"备注", 64, 64, true, {}},
  });

  d.sortable = {{kDa, "d", false}, {kP, "[P]", false}};
  d.otherColumnReply = "仅支持d、[P]排序";

  // The result files: one line per row, the sizes a section lacks as a centred "-".
  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  d.file.tableWidth = 170;
  d.file.titleLead = 72;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  成    桩  岩石层及  端阻系数  "
      "端 阻 力  端 阻 力  侧阻系数  侧 阻 力  侧 阻 力  容许承载 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  工    艺  清底情况    C1(C)  "
      "  Pp(kN)   占百分比     C2      Ps(kN)   占百分比   [P](kN) ",
  };
  auto driven = [](const FF::RowCells& cells) { return CellOf(cells, kMethodCol) == kMethodWords[0]; };
  auto coefficient = FF::Custom([driven](sheet::FieldLine& line, const FF::RowCells& cells) {
    line.field(CellOf(cells, driven(cells) ? kCCol : kC1), 8, kCentre, 2);
  });
  auto side = FF::Custom([driven](sheet::FieldLine& line, const FF::RowCells& cells) {
    if (driven(cells)) {
      for (int i = 0; i < 3; ++i) line.field("-", 8, kCentre, 2);
      return;
    }
    line.field(CellOf(cells, kC2), 8, kCentre, 2);
    line.field(CellOf(cells, kPs), 7, kRight, 3);
    line.field(CellOf(cells, kSideShare), 6, kRight, 4);
  });
  d.file.fields = SectionFileFields(
      kSection, kDa, kCb,
      {FF::Cell(kHr, 6, kRight, 4), FF::Cell(kRCol, 6, kRight, 4), FF::Cell(kMethodCol, 8, kCentre, 2),
       FF::Cell(kConditionCol, 8, kCentre, 2), coefficient, FF::Cell(kPp, 7, kRight, 3),
       FF::Cell(kEndShare, 6, kRight, 4), side, FF::Cell(kP, 7, kRight, 2)});
  d.file.codeNote = " 注: 采用《铁路桥涵地基和基础设计规范》(TB 10093-2017)公式计算";
  (void)kRemark;
  return d;
}

// The section, the socket depth (a multiple takes the section's letter), R,
// the installation and the rock condition, in the range grid's order.
void TZKW_FRM_TQJC1::assign(const OptimisationCombination& c) {
  const SectionEnumeration& sections = Sections();
  section.assign(c, sections);
  cbe_hr.setText(sections.depthInput(c, kDepth));
  edt_frk.setText(c.text(kR));
  cbb_czgy.setItemIndex(InstallationItem(c.whole(kMethod)));
  cbb_ysjqdqk.setItemIndex(c.whole(kCondition) - 1);
}

// The section and the typed inputs, then the installation and the condition
// word of its list; words the lists do not have change nothing.
void TZKW_FRM_TQJC1::takeBack(const std::vector<std::string>& cells) {
  section.takeBack(cells[kSection], cells[kDa], cells[kCb]);
  cbe_hr.setText(cells[kHr]);
  edt_frk.setText(cells[kRCol]);
  if (cells[kMethodCol] == kMethodWords[0]) {
    cbb_czgy.setItemIndex(0);
    TakeBackItemByWord(cbb_ysjqdqk, cells[kConditionCol], {kDrivenWords[0], kDrivenWords[1]});
  } else if (cells[kMethodCol] == kMethodWords[1]) {
    cbb_czgy.setItemIndex(1);
    TakeBackItemByWord(cbb_ysjqdqk, cells[kConditionCol], {kBoredWords[0], kBoredWords[1], kBoredWords[2]});
  }
}

// The row of the combination just calculated. Pp and the two shares are
// whole numbers of what their fields show: Pp by the display precision, the
// shares by theirs ("-" for a share without a value).
void TZKW_FRM_TQJC1::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = last_.values;
  const bool driven = v.method == Installation::Driven;
  const int k = v.condition;
  const FixedNumber pp = ByPrecision(v.capacity.pp, v.precision);
  const double endShare = shownShare(v);
  row << row.blank() << row.word(SectionWord(Sections().type(c))) << row.typed(v.ddText)
      << (v.type == SectionType::Circular ? row.word("-") : row.typed(v.tyzdText))
      << row.byPrecision(v.capacity.p, v.precision) << (driven ? row.word("0") : row.typed(v.hrText))
      << row.typed(edt_frk.text())
      << row.word(kMethodWords[driven ? 0 : 1])
      << row.word(driven ? kDrivenWords[k == 1 ? 1 : 0] : kBoredWords[k >= 0 && k < 3 ? k : 1]);
  // C of a driven pile, or C1 and C2 of a bored one.
  if (driven)
    row << row.fixed(v.k.c1, 10, 2) << row.word("-") << row.word("-");
  else
    row << row.word("-") << row.fixed(v.k.c1, 10, 2) << row.fixed(v.k.c2, 10, 2);
  row << row.fixed(ShownFixed(pp.value, 7, pp.decimals), 10, 0) << row.percent(endShare, 10)
      << row.fixed(v.capacity.ps, 10, 0) << row.percent(100 - endShare, 10) << row.blank();
}

}  // namespace vk
