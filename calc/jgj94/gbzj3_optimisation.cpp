// The research calculator's optimisation page: circular, elliptical,
// rectangular and square piles, each enumerated over its own sizes, one rock
// layer with automatic coefficients, 28 result columns with the verdict of
// the section, and rows beyond the code drawn red.
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/section_input.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj3.h"

namespace vk::jgj94 {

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

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra、Raz(kN)", .minimum = "12000", .maximum = "13000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa, kRaz}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件二，输入0不起控制作用",
                   .columns = {kRc}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra、Raz、Ra/Raz、Rc排序";

  d.file.tableWidth = 300;
  d.file.codeNote = CodeNote(kCode, {.indented = true, .commentary = true});
  return d;
}

// A run computes one layer with automatic coefficients.
void TZKW_FRM_GBZJ3::startRun(const std::vector<bool>&) { chooseOneAutomaticLayer(); }

void TZKW_FRM_GBZJ3::chooseOneAutomaticLayer() {
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuxishu.setItemIndex(1);
}

// In the range grid's order: the section with its sizes, the top layer's
// depth and strength cells, the concrete grade, the process, the equivalent
// diameter method and the area basis. A row taken back brings them back in
// that order, with one layer and automatic coefficients as the run had them;
// the grade goes back before the process, though its column comes later.
const PageInputs<TZKW_FRM_GBZJ3>& TZKW_FRM_GBZJ3::pageInputs() {
  using F = TZKW_FRM_GBZJ3;
  using C = OptimisationCombination;
  using K = RangeKind;
  static const PageInputs<F> inputs(std::tuple{
      SectionInput<&Sections, kSection, kDa, kCb>(),
      // A negative depth is left to the calculation, which names the layer.
      // Its layer length in metres depends on the section's size as well as
      // the multiple, and is that of the depth cell (a multiple of the
      // diameter or of the short side with one decimal, or whole
      // millimetres): a combination is computed at the depth its row shows,
      // and a row taken back gives it from that cell again.
      PageInput{.id = kDepth,
                .row = {.item = "嵌岩深度 hr(mm)", .minimum = "2.0d", .maximum = "3.0d", .step = "1.0d",
                        .note = "矩形为短边倍数,也可直接输入数值(不可混用)", .kind = K::SocketDepth}}
          .assigns([](F& f, const C& c) {
                     f.StringGrid_GBZJ3.setCell(lc::kLr, 0, FormatFixed(Sections().shownDepthMetres(c, kDepth), 15, 2));
                   })
          .takesBack([](F& f, const TakenRow& row) {
                       const SectionType type = SectionTypeOfWord(row[kSection]).value_or(SectionType::Rectangular);
                       const double lr = DepthMetresOfCell(row[kHr], type, row[kDa], row[kCb]);
                       f.StringGrid_GBZJ3.setCell(lc::kLr, 0, FormatFixed(lr, 15, 2));
                     }),
      PageInput{.id = kFrk,
                .row = {.item = "岩石强度 frk(MPa)", .minimum = "35.00", .maximum = "40.00", .step = "5.00",
                        .note = "岩石单轴抗压强度标准值取值应大于0", .kind = K::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](F& f, const C& c) { f.StringGrid_GBZJ3.setCell(lc::kFrk, 0, c.text(kFrk)); })
          .takesBack([](F& f, const TakenRow& row) { f.StringGrid_GBZJ3.setCell(lc::kFrk, 0, row[kFrkCol]); }),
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
                        .note = "干作业成孔(清底干净)1/泥浆护壁2/泥浆护壁后注浆3", .kind = K::Integer, .low = 1,
                        .high = 3}}
          .assigns([](F& f, const C& c) { f.cbb_czgy.setItemIndex(c.whole(kProcess) - 1); })
          .takesBack([](F& f, const TakenRow& row) {
                       for (std::size_t i = 0; i < kProcessesJGJ94.size(); ++i)
                         if (row[kProcessCol] == kProcessesJGJ94[i].tableWord) f.cbb_czgy.setItemIndex(static_cast<int>(i));
                     }),
      // A circle's method stays as it is; its row shows none.
      PageInput{.id = kMethod,
                .row = {.item = "等效直径算法", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "面积相等1/周长相等2/imax3/imin4/截面长边5/截面短边6/最大包络7/最小包络8",
                        .kind = K::Integer, .low = 1, .high = 8}}
          .assigns([](F& f, const C& c) {
                     if (Sections().type(c) != SectionType::Circular) f.cbb_deqcheck.setItemIndex(c.whole(kMethod) - 1);
                   })
          .takesBack([](F& f, const TakenRow& row) {
                       for (std::size_t i = 0; i < kEquivalentMethodWords.size(); ++i)
                         if (row[kMethodCol] == kEquivalentMethodWords[i]) f.cbb_deqcheck.setItemIndex(static_cast<int>(i));
                     }),
      // A circle's basis is the row's first value. After the basis, the
      // run's one layer with automatic coefficients.
      PageInput{.id = kBasis,
                .row = {.item = "截面面积周长", .minimum = "1", .maximum = "2", .step = "1",
                        .note = "按基桩原截面1/按等效桩径确定的虚拟圆截面2", .kind = K::Integer, .low = 1, .high = 2}}
          .assigns([](F& f, const C& c) { f.cbb_JmApU.setItemIndex(c.whole(kBasis) - 1); })
          .takesBack([](F& f, const TakenRow& row) {
                       if (row[kBasisCol] == "原始截面") f.cbb_JmApU.setItemIndex(0);
                       if (row[kBasisCol] == "虚拟圆形") f.cbb_JmApU.setItemIndex(1);
                       f.chooseOneAutomaticLayer();
                     }),
  });
  return inputs;
}

// Rows of piles beyond the code are drawn red: every non-circular pile is.
void TZKW_FRM_GBZJ3::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  DeclaredColumnsRun::writeRow(c, row);
  row.setColor(last_->values.section.circular() ? colors::Default : colors::Red);
}

// A run has one layer: its cells are the top layer's values, as computed and
// as the sheets print them, written with fewer decimals. Ra/Raz and 2·Raz
// are formed from the result fields' numbers as the user reads them. What a
// row taken back brings, the page's inputs say. The file's second heading
// line is printed short from Qsr on.
const ResultColumns<TZKW_FRM_GBZJ3>& TZKW_FRM_GBZJ3::resultColumns() {
  using Calc = TZKW_FRM_GBZJ3;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  static constexpr auto top = [](const Calc& f) -> const LayerValues& { return f.last_->values.layers.front(); };
  static constexpr auto circular = [](const Calc& f) { return f.last_->values.section.circular(); };
  // Ra and Raz as their fields show them, in the display precision chosen.
  // The side resistance's share of the total is the calculation's own.
  static constexpr auto shown = [](const Calc& f, double value) {
    const FixedNumber n = ByPrecision(value, f.last_->values.precision);
    return ShownFixed(n.value, 7, n.decimals);
  };
  auto detail = [](const char* header) { return ResultColumn::Plain(header, true); };
  static const ResultColumns<Calc> columns(std::tuple{
      PageColumn{.id = kNumber, .shown = PileNumberColumn(), .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")},
      PageColumn{.id = kSection, .shown = SectionWordColumn(),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩身截面  ", "类    型  ")}
          .writes([](const Calc&, const Combination& c) { return ResultRow::word(SectionWord(Sections().type(c))); }),
      // A rectangle's sides as the calculation wrote them again, else as typed.
      PageColumn{.id = kDa, .shown = FirstSizeColumn(),
                 .sort = Sorting::By("d"),
                 .file = FileCell::Custom(SectionSizesField(kSection, kDa, kCb), "桩身直径  椭圆直段  矩形长边  矩形短边  ",
                                  "  d(mm)     c(mm)     a(mm)     b(mm)   ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.last_->values;
            return v.sidesOrdered ? ResultRow::general(v.section.d) : ResultRow::typed(v.firstSizeText);
          }),
      PageColumn{.id = kCb, .shown = SecondSizeColumn()}
          .writes([](const Calc& f, const Combination&) -> Cell {
            const Values& v = f.last_->values;
            if (v.sidesOrdered) return ResultRow::general(v.section.c);
            return circular(f) ? ResultRow::word("-") : ResultRow::typed(v.secondSizeText);
          }),
      PageColumn{.id = kRa, .shown = ResultColumn::Plain("Ra(kN)", false),
                 .sort = Sorting::By("Ra"), .file = FileCell::At(sheet::kRight7Gap3, "桩承载力  ", "Ra(kN)    ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.ra, f.last_->values.precision); }),
      PageColumn{.id = kRaz, .shown = ResultColumn::Plain("Raz(kN)", false, 80),
                 .sort = Sorting::By("Raz"), .file = FileCell::At(sheet::kRight7Gap3, "桩承载力  ", "Raz(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(shown(f, f.last_->values.raz), 10, 0); }),
      PageColumn{.id = kHr, .shown = detail("hr(mm)"),
                 .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", "  hr(mm)  ")}
          .writes([](const Calc& f, const Combination& c) -> Cell {
            // A depth in millimetres shows the layer length the pile was
            // computed with, which the layer grid keeps to the centimetre.
            if (c.multiple(kDepth)) return Sections().depthCell(c, kDepth);
            return ResultRow::fixed(f.last_->values.rock.front().lr * 1000, 10, 0);
          }),
      PageColumn{.id = kFrkCol, .shown = detail("frk(MPa)"),
                 .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::typed(f.last_->values.rock.front().frkText); }),
      PageColumn{.id = kProcessCol, .shown = detail("成桩工艺"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "成    桩  ", "工    艺  ")}
          .writes([](const Calc& f, const Combination&) {
            return ResultRow::word(kProcessesJGJ94[static_cast<std::size_t>(f.last_->values.processIndex)].tableWord);
          }),
      // A circle has no equivalent diameter method.
      PageColumn{.id = kMethodCol, .shown = detail("等效算法"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "等效直径  ", "算    法  ")}
          .writes([](const Calc& f, const Combination&) {
            return ResultRow::word(circular(f) ? "-"
                                               : kEquivalentMethodWords[static_cast<std::size_t>(f.last_->values.method)]);
          }),
      PageColumn{.id = kDeq, .shown = detail("deq(mm)"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "等效直径  ", " deq(mm)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.deq, 7, 0); }),
      PageColumn{.id = kRatio, .shown = detail("hr/deq"),
                 .file = FileCell::At(sheet::kRight6Gap4, "深 径 比  ", " hr/deq   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(top(f).ratio, 10, 2); }),
      PageColumn{.id = kBasisCol, .shown = detail("截面取值"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "截面计算  ", "取值依据  ")}
          .writes([](const Calc& f, const Combination&) {
            return ResultRow::word(!circular(f) && f.last_->values.basis == 1 ? "虚拟圆形" : "原始截面");
          }),
      PageColumn{.id = kZs, .shown = detail("ζs"), .file = FileCell::Loose(sheet::kCentred8Gap2, "侧阻系数  ", "  ζs      ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(top(f).zs, 10, 4); }),
      PageColumn{.id = kQrs, .shown = detail("Qrs(kN)"),
                 .file = FileCell::Loose(sheet::kRight7Gap3, "极限侧阻  ", "Qsr(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(top(f).qrs, 10, 0); }),
      PageColumn{.id = kSideShare, .shown = detail("侧阻占比"),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限侧阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(top(f).share, 10); }),
      PageColumn{.id = kZp, .shown = detail("ζp"), .file = FileCell::Loose(sheet::kCentred8Gap2, "端阻系数  ", "  ζp      ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(top(f).zp, 10, 4); }),
      PageColumn{.id = kQrp, .shown = detail("Qrp(kN)"),
                 .file = FileCell::Loose(sheet::kRight7Gap3, "极限端阻  ", "Qpr(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.qrp, 10, 0); }),
      PageColumn{.id = kTipShare, .shown = detail("端阻占比"),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限端阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::percent(100 - top(f).share, 10); }),
      PageColumn{.id = kQrk, .shown = detail("Qrk(kN)"),
                 .file = FileCell::Loose(sheet::kRight7Gap3, "嵌岩阻力  ", " Qrk(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.qrk, 10, 0); }),
      PageColumn{.id = kZr, .shown = detail("ζr"), .file = FileCell::Loose(sheet::kCentred8Gap2, "综合系数  ", "ζr      ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.zetaRz, 7, 4); }),
      PageColumn{.id = kQrkz, .shown = detail("Qrkz(kN)"),
                 .file = FileCell::Loose(sheet::kRight7Gap3, "嵌岩阻力  ", "Qrkz(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(2 * shown(f, f.last_->values.raz), 10, 0); }),
      PageColumn{.id = kRaRaz, .shown = ResultColumn::Plain("Ra/Raz", false, 80),
                 .sort = Sorting::ByPercent("Ra/Raz"), .file = FileCell::Loose(sheet::kRight6Gap4, "两者比较  ", "Ra/Raz   ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.last_->values;
            return ResultRow::percent(100 * shown(f, v.ra) / shown(f, v.raz), 10);
          }),
      PageColumn{.id = kGradeCol, .shown = detail("混凝土"),
                 .file = FileCell::At(sheet::kCentred8Gap2, "桩混凝土  ", "强度等级  ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.last_->values;
            return ResultRow::typed(v.gradeIndex >= 0 ? kConcreteGrades[static_cast<std::size_t>(v.gradeIndex)] : "");
          }),
      PageColumn{.id = kPsi, .shown = detail("ψc"), .file = FileCell::Loose(sheet::kCentred8Gap2, "工艺系数  ", "  ψc      ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.last_->values.psiC, 10, 2); }),
      PageColumn{.id = kRc, .shown = ResultColumn::Plain("Rc(kN)", false),
                 .sort = Sorting::By("Rc"), .file = FileCell::Loose(sheet::kRight7Gap3, "桩身强度  ", "Rc(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.last_->values.rc, f.last_->values.precision); }),
      PageColumn{.id = kHardness, .shown = detail("坚硬程度"), .file = FileCell::At(sheet::kCentred8Gap2, "岩石坚硬  ", "程    度  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(top(f).hardness); }),
      // The section alone decides here: every non-circular pile is beyond the code.
      PageColumn{.id = kVerdict, .shown = detail("合规判定"),
                 .file = FileCell::At(sheet::kCentred8Gap1, "计算结果 ", "合规判定 ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(circular(f) ? "合规" : "超规"); })},
      FileOrder{kNumber, kSection, kDa, kHr, kFrkCol, kProcessCol, kMethodCol, kDeq, kRatio, kBasisCol, kZs, kQrs,
                kSideShare, kZp, kQrp, kTipShare, kQrk, kRa, kZr, kQrkz, kRaz, kRaRaz, kGradeCol, kPsi, kRc, kHardness,
                kVerdict});
  return columns;
}

}  // namespace vk::jgj94
