// The national foundation code calculator's optimisation page: each section
// type over its own sizes, then the tip strength mode with qpa or frk, and
// under frk the basis of the automatic ψr with the integrity grade or index;
// results screened on Ra and sorted on d|a and Ra.
#include <memory>
#include <string>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/gb50007/gbjc1.h"

namespace vk::gb50007 {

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

// Whether the combination takes the tip strength as qpa (else as frk).
bool QpaMode(const OptimisationCombination& c) { return c.value(kMode) == kQpaMode; }

}  // namespace

OptimisationDescription TZKW_FRM_GBJC1::optimisationDescription(TZKW_FRM_GBJC1& f) {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 410;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections());

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000", .note = "输入0不起控制作用",
                   .columns = {kRa}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra排序";

  d.file.tableWidth = 130;
  d.file.titleLead = 53;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

// The section, then the strength mode with qpa or frk, and under frk the
// automatic ψr with the grade word or the index, in the range grid's order.
// A row taken back brings its section, then the strength mode with qpa, or
// with frk and the automatic ψr from the grade word or the index its
// integrity cell shows.
const PageInputs<TZKW_FRM_GBJC1>& TZKW_FRM_GBJC1::pageInputs() {
  using F = TZKW_FRM_GBJC1;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs(std::tuple{
      SectionInput<&Sections, kSection, kDa, kCb>(),
      PageInput{.id = kMode,
                .row = {.item = "岩石强度类型", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "桩端岩石承载力特征值(qpa)1/岩石单轴抗压强度标准值(frk)2", .kind = K::Integer, .low = 1,
                        .high = 2}}
          .assigns([](F& f, const C& c) { (QpaMode(c) ? f.rdb_qpa : f.rdb_frk).setChecked(true); })
          .takesBack([](F& f, const TakenRow& row) {
                       if (row[kModeCol] == "1") f.rdb_qpa.setChecked(true);
                       else if (row[kModeCol] == "2") f.rdb_frk.setChecked(true);
                     }),
      PageInput{.id = kQpa,
                .row = {.item = "承载力特征值 qpa(kPa)", .minimum = "3500", .maximum = "4500", .step = "500",
                        .note = "桩端岩石承载力特征值取值应大于0", .kind = K::Real,
                        .negativeMessage = "桩端岩石承载力特征值不能为负值", .text = OptionText::Fixed(0)}}
          .assigns([](F& f, const C& c) { if (QpaMode(c)) f.edt_qpaSR.setText(c.text(kQpa)); })
          .takesBack([](F& f, const TakenRow& row) { if (row[kModeCol] == "1") f.edt_qpaSR.setText(row[kStrength]); }),
      // A run computes ψr automatically only.
      PageInput{.id = kFrk,
                .row = {.item = "单轴抗压强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) {
                     if (QpaMode(c)) return;
                     f.edt_frk.setText(c.text(kFrk));
                     f.rdb_zhidongzhishu.setChecked(true);
                   })
          .takesBack([](F& f, const TakenRow& row) {
                       if (row[kModeCol] != "2") return;
                       f.edt_frk.setText(row[kStrength]);
                       f.rdb_zhidongzhishu.setChecked(true);
                     }),
      // The integrity cell shows the grade word or the index the basis chose.
      PageInput{.id = kBasis, .row = {.item = "自动插值依据", .minimum = "1", .maximum = "2", .step = "1",
                                      .note = "岩体完整程度1/岩体完整性指数2", .kind = K::Integer, .low = 1, .high = 2}}
          .assigns([](F&, const C&) {})
          .takesBack([](F& f, const TakenRow& row) { if (row[kModeCol] == "2") f.cbe_zhishu.setText(row[kIntegrity]); }),
      PageInput{.id = kGrade, .row = {.item = "岩体完整程度", .minimum = "1", .maximum = "3", .step = "1",
                                      .note = "完整1/较完整2/较破碎3", .kind = K::Integer, .low = 1, .high = 3}}
          .assigns([](F& f, const C& c) {
                     if (!QpaMode(c) && c.value(kBasis) != kByIndex)
                       f.cbe_zhishu.setText(std::string(kGradeWords[c.whole(kGrade) - 1]));
                   }),
      PageInput{.id = kIndex,
                .row = {.item = "岩体完整性指数", .minimum = "0.40", .maximum = "0.80", .step = "0.10",
                        .note = "取值范围[0.35,1.00)", .kind = K::Real, .negativeMessage = "岩体完整性指数不能为负值",
                        .text = OptionText::Fixed(2), .highest = 1.0, .aboveMessage = "岩体完整性指数不能大于1",
                        .floor = kFracturedFrom, .belowFloorMessage = "程序不支持完整性指数小于0.35的岩体"}}
          .assigns([](F& f, const C& c) { if (!QpaMode(c) && c.value(kBasis) == kByIndex) f.cbe_zhishu.setText(c.text(kIndex)); }),
  });
  return inputs;
}

// The cells from the values and the combination; the columns of frk alone
// show "-" under qpa. In the file, the sizes a section lacks and the values a mode lacks
// are a centred "-", the mode comes before the strengths, and Ra last.
const ResultColumns<TZKW_FRM_GBJC1>& TZKW_FRM_GBJC1::resultColumns() {
  using Calc = TZKW_FRM_GBJC1;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  using FF = FileField;
  // qpa, or frk with the integrity and ψr, by the row's mode; "-" for what the mode lacks.
  static const FF strengths = FF::Custom([](sheet::FieldLine& line, const FF::RowCells& cells) {
    const std::string_view m = CellOf(cells, kModeCol);
    if (m == "1") {
      line.field(CellOf(cells, kStrength), sheet::kRight6Gap4);
      for (int i = 0; i < 3; ++i) line.dash();
    } else if (m == "2") {
      line.dash();
      line.field(CellOf(cells, kStrength), sheet::kRight7Gap3);
      line.field(CellOf(cells, kIntegrity), sheet::kCentred8Gap2);
      line.field(CellOf(cells, kPsi), sheet::kCentred8Gap2);
    } else {
      for (int i = 0; i < 4; ++i) line.dash();
    }
  });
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
            return v.section == SectionType::Circular ? ResultRow::word("-") : ResultRow::typed(v.tyzdText);
          }),
      PageColumn{.id = kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap2, "桩承载力 ", "  Ra(kN) ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.ra, f.last_->values.precision); }),
      PageColumn{.id = kStrength, .shown = ResultColumn::Plain("qpa|frk", true),
                 .file = FileCell::Custom(strengths, "桩端强度  单轴强度  完整程度  折减系数  ",
                                  "qpa(kPa)  frk(MPa)  或 指 数    ψr     ")}
          .writes([](const Calc& f, const Combination& c) {
            const Values& v = f.last_->values;
            return ResultRow::typed(QpaMode(c) ? v.qpaText : v.frkText);
          }),
      PageColumn{.id = kBasisCol, .shown = ResultColumn::Plain("插值依据", true)}
          .writes([](const Calc&, const Combination& c) -> Cell {
            return QpaMode(c) ? ResultRow::word("-") : ResultRow::whole(c.whole(kBasis));
          }),
      PageColumn{.id = kIntegrity, .shown = ResultColumn::Plain("完整程度", true)}
          .writes([](const Calc& f, const Combination& c) -> Cell {
            return QpaMode(c) ? ResultRow::word("-") : ResultRow::typed(f.last_->values.zhishuText);
          }),
      PageColumn{.id = kPsi, .shown = ResultColumn::Plain("ψr", true)}
          .writes([](const Calc& f, const Combination& c) -> Cell {
            return QpaMode(c) ? ResultRow::word("-") : ResultRow::fixed(f.last_->values.psi, 7, 4);
          }),
      PageColumn{.id = kQpaCol, .shown = ResultColumn::Plain("qpa(kPa)", true),
                 .file = FileCell::At(sheet::kRight7Gap3, "桩端阻力  ", "qpa(kPa)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.qpa, f.last_->values.precision); }),
      PageColumn{.id = kModeCol, .shown = ResultColumn::Plain("强度类别", true),
                 .file = FileCell::At(sheet::kCentred8Gap2, "岩石强度  ", "类    别  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::whole(c.whole(kMode)); }),
      PageColumn{.id = kRemark, .shown = {.header = "备注", .rawWidth = 70, .screenedWidth = 120, .detail = true}}},
      FileOrder{kNumber, kSection, kDa, kModeCol, kStrength, kQpaCol, kRa});
  return columns;
}

}  // namespace vk::gb50007
