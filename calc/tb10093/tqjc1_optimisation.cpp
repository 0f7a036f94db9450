// The railway calculator's optimisation page: section types with their own
// sizes, socket depth, R, installation and rock condition; results screened
// on [P] and sorted on d|a and [P]. A driven pile does not depend on the
// socket depth, so it gives rows only with the first depth of each section
// size, and only for the two conditions a driven pile has.
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/tb10093/tqjc1.h"

namespace vk::tb10093 {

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

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 [P](kN)", .minimum = "10000", .maximum = "11000", .note = "输入0不起控制作用",
                   .columns = {kP}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、[P]排序";

  d.file.tableWidth = 170;
  d.file.titleLead = 72;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

// The section, the socket depth (a multiple takes the section's letter), R,
// the installation and the rock condition, in the range grid's order. A row
// taken back brings the section and the typed inputs, then the installation
// and the condition word of the installation's list; words the lists do not
// have change nothing.
const PageInputs<TZKW_FRM_TQJC1>& TZKW_FRM_TQJC1::pageInputs() {
  using F = TZKW_FRM_TQJC1;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs(std::tuple{
      SectionInput<&Sections, kSection, kDa, kCb>(),
      // A negative depth is left to the calculation's own check. A driven
      // row shows "0", which comes back as it is.
      PageInput{.id = kDepth,
                .row = {.item = "嵌岩深度 h(mm)", .minimum = "1.0d", .maximum = "3.0d", .step = "1.0d",
                        .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth,
                        .text = OptionText::SocketDepth(10)}}
          .assigns([](F& f, const C& c) { f.cbe_hr.setText(Sections().depthInput(c, kDepth)); })
          .takesBack([](F& f, const TakenRow& row) { f.cbe_hr.setText(row[kHr]); }),
      PageInput{.id = kR,
                .row = {.item = "岩石强度 R(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) { f.edt_frk.setText(c.text(kR)); })
          .takesBack([](F& f, const TakenRow& row) { f.edt_frk.setText(row[kRCol]); }),
      PageInput{.id = kMethod,
                .row = {.item = "成桩工艺", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "钻(挖)孔灌注桩、管柱1/打入、震动下沉桩(管柱)2", .kind = K::Integer, .low = 1,
                        .high = 2}}
          .assigns([](F& f, const C& c) { f.cbb_czgy.setItemIndex(InstallationItem(c.whole(kMethod))); })
          .takesBack([](F& f, const TakenRow& row) {
                       if (row[kMethodCol] == kMethodWords[0]) f.cbb_czgy.setItemIndex(0);
                       else if (row[kMethodCol] == kMethodWords[1]) f.cbb_czgy.setItemIndex(1);
                     }),
      // The installation, taken back before, has set the list of conditions
      // the word is looked up in.
      PageInput{.id = kCondition,
                .row = {.item = "岩层层开裂(破碎)情况", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "匀质无裂缝1/严重裂缝2，清底良好1/一般2/较差3", .kind = K::Integer, .low = 1, .high = 3}}
          .assigns([](F& f, const C& c) { f.cbb_ysjqdqk.setItemIndex(c.whole(kCondition) - 1); })
          .takesBack([](F& f, const TakenRow& row) {
                       if (row[kMethodCol] == kMethodWords[0])
                         TakeBackItemByWord(f.cbb_ysjqdqk, row[kConditionCol], {kDrivenWords[0], kDrivenWords[1]});
                       else if (row[kMethodCol] == kMethodWords[1])
                         TakeBackItemByWord(f.cbb_ysjqdqk, row[kConditionCol],
                                            {kBoredWords[0], kBoredWords[1], kBoredWords[2]});
                     }),
  });
  return inputs;
}

// The row of the combination just calculated: C of a driven pile, or C1 and
// C2 of a bored one. Pp and the two shares are whole numbers of what their
// fields show: Pp by the display precision, the shares by theirs ("-" for a
// share without a value). In the file, the sizes a section lacks are a
// centred "-", a driven pile's coefficient is C and its side columns "-",
// and [P] comes last.
const ResultColumns<TZKW_FRM_TQJC1>& TZKW_FRM_TQJC1::resultColumns() {
  using Calc = TZKW_FRM_TQJC1;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  using FF = FileField;
  static constexpr auto driven = [](const Calc& f) { return f.last_->values.method == Installation::Driven; };
  static constexpr auto drivenRow = [](const FF::RowCells& cells) {
    return CellOf(cells, kMethodCol) == kMethodWords[0];
  };
  static const ResultColumns<Calc> columns(std::tuple{
      PageColumn{.id = kNumber, .shown = PileNumberColumn(),
                 .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
      PageColumn{.id = kSection, .shown = SectionWordColumn(),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩身截面  ", "类    型  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::word(SectionWord(Sections().type(c))); }),
      PageColumn{.id = kDa, .shown = FirstSizeColumn(),
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(SectionSizesField(kSection, kDa, kCb), "桩身直径  椭圆直段  矩形长边  矩形短边  ",
                                  "  d(mm)     c(mm)     a(mm)     b(mm)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.ddText); }),
      PageColumn{.id = kCb, .shown = SecondSizeColumn()}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const Values& v = f.last_->values;
            return v.type == SectionType::Circular ? ResultRow::word("-") : ResultRow::typed(v.tyzdText);
          }),
      PageColumn{.id = kP, .shown = ResultColumn::Plain("[P](kN)", false),
                 .sort = Sorting::By("[P]"), .file = FileCell::At(sheet::kRight7Gap2, "容许承载 ", " [P](kN) ")}
          .writes([](const Calc& f, const Combination&) {
            return ResultRow::byPrecision(f.last_->values.capacity.p, f.last_->values.precision);
          }),
      PageColumn{.id = kHr, .shown = ResultColumn::Plain("hr(mm)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", "  hr(mm)  ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            return driven(f) ? ResultRow::word("0") : ResultRow::typed(f.last_->values.hrText);
          }),
      PageColumn{.id = kRCol, .shown = ResultColumn::Plain("R(MPa)", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", " R(MPa)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.edt_frk.text()); }),
      PageColumn{.id = kMethodCol, .shown = ResultColumn::Plain("成桩工艺", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "成    桩  ", "工    艺  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(kMethodWords[driven(f) ? 0 : 1]); }),
      PageColumn{.id = kConditionCol, .shown = ResultColumn::Plain("岩石状况", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "岩石层及  ", "清底情况  ")}
          .writes([](const Calc& f, const Combination&) {
            const int k = f.last_->values.condition;
            return ResultRow::word(driven(f) ? kDrivenWords[k == 1 ? 1 : 0] : kBoredWords[k >= 0 && k < 3 ? k : 1]);
          }),
      PageColumn{.id = kCCol, .shown = ResultColumn::Plain("系数 C", true),
                 .file = FileCell::Custom(FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
                                    line.field(CellOf(cells, drivenRow(cells) ? kCCol : kC1), sheet::kCentred8Gap2);
                                  }),
                                  "端阻系数  ", "  C1(C)   ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            return driven(f) ? ResultRow::fixed(f.last_->values.k.c1, 10, 2) : ResultRow::word("-");
          }),
      PageColumn{.id = kC1, .shown = ResultColumn::Plain("系数 C1", true)}
          .writes([](const Calc& f, const Combination&) -> Cell {
            return driven(f) ? ResultRow::word("-") : ResultRow::fixed(f.last_->values.k.c1, 10, 2);
          }),
      PageColumn{.id = kC2, .shown = ResultColumn::Plain("系数 C2", true),
                 .file = FileCell::Custom(FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
                                    if (drivenRow(cells)) {
                                      for (int i = 0; i < 3; ++i) line.dash();
                                      return;
                                    }
                                    line.field(CellOf(cells, kC2), sheet::kCentred8Gap2);
                                    line.field(CellOf(cells, kPs), sheet::kRight7Gap3);
                                    line.field(CellOf(cells, kSideShare), sheet::kRight6Gap4);
                                  }),
                                  "侧阻系数  侧 阻 力  侧 阻 力  ", "   C2      Ps(kN)   占百分比  ")}
          .writes([](const Calc& f, const Combination&) -> Cell {
            return driven(f) ? ResultRow::word("-") : ResultRow::fixed(f.last_->values.k.c2, 10, 2);
          }),
      PageColumn{.id = kPp, .shown = ResultColumn::Plain("Pp(kN)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "端 阻 力  ", " Pp(kN)   ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.last_->values;
            const FixedNumber pp = ByPrecision(v.capacity.pp, v.precision);
            return ResultRow::fixed(ShownFixed(pp.value, 7, pp.decimals), 10, 0);
          }),
      PageColumn{.id = kEndShare, .shown = ResultColumn::Plain("端阻占比", true),
                 .file = FileCell::At(sheet::kRight6Gap4, "端 阻 力  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(shownShare(f.last_->values), 10); }),
      PageColumn{.id = kPs, .shown = ResultColumn::Plain("Ps(kN)", true)}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.capacity.ps, 10, 0); }),
      PageColumn{.id = kSideShare, .shown = ResultColumn::Plain("侧阻占比", true)}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(100 - shownShare(f.last_->values), 10); }),
      PageColumn{.id = kRemark, .shown = {.header = "备注", .rawWidth = 64, .screenedWidth = 64, .detail = true}}},
      FileOrder{kNumber, kSection, kDa, kHr, kRCol, kMethodCol, kConditionCol, kCCol, kPp, kEndShare, kC2, kP});
  return columns;
}

}  // namespace vk::tb10093
