// The research calculator's optimisation page: circular, elliptical,
// rectangular and square piles, each enumerated over its own sizes, one rock
// layer with automatic coefficients, 28 result columns with the verdict of
// the section, and rows beyond the code drawn red.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "calc/common/equivalent_diameter.h"
#include "calc/common/number.h"
#include "calc/common/section_enumeration.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"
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
SectionEnumeration Sections() {
  return SectionEnumeration({kType, kD, kC, kA, kB, kSide},
                            {{{kD, kDepth, kFrk, kGrade, kProcess},
                              {kD, kC, kMethod, kDepth, kFrk, kGrade, kProcess, kBasis},
                              {kA, kB, kMethod, kDepth, kFrk, kGrade, kProcess, kBasis},
                              {kSide, kMethod, kDepth, kFrk, kGrade, kProcess, kBasis}}});
}

// A number with no decimals.
void AppendWhole(std::string& out, double value) { AppendFixed(out, value, 10, 0); }

// A share of Qrk with no decimals, "-" when it has no value.
void AppendShare(std::string& out, double percent) {
  if (!std::isfinite(percent)) {
    out += '-';
    return;
  }
  AppendFixed(out, percent, 10, 0);
  out += '%';
}

// What the row writer keeps between rows: the texts of values that come
// back row after row (depths, strengths, ratios, coefficients, resistances
// and the numbers made of them).
struct RowNumbers {
  TextCache depthMetres, strengths, psiTexts, sideShares, tipShares, raRaz;
  // The side share the row being written read, for its tip share (written
  // after it in the same row, from the same cells); taken only once.
  double rowSideShare = 0;
  bool rowSideShareKept = false;
  std::string scratch;

  // The depth as the enumeration writes it for a result row, made again only
  // for another depth or another letter (the section type decides it).
  const std::string& depthText(const SectionEnumeration& sections, const OptimisationCombination& c) {
    const auto bits = std::bit_cast<std::uint64_t>(c.value(kDepth));
    const SectionType type = sections.type(c);
    if (!depthShown || bits != depthBits || type != depthType || c.multiple(kDepth) != depthMultiple) {
      shownDepth = sections.depthText(c, kDepth);
      depthShown = true;
      depthBits = bits;
      depthType = type;
      depthMultiple = c.multiple(kDepth);
    }
    return shownDepth;
  }
  std::string shownDepth;
  bool depthShown = false, depthMultiple = false;
  std::uint64_t depthBits = 0;
  SectionType depthType = SectionType::Circular;
};

// Word k of a column's words; empty beyond them.
std::string_view WordOf(const std::vector<std::string>& words, std::size_t k) {
  return k < words.size() ? std::string_view(words[k]) : std::string_view();
}

}  // namespace

OptimisationDescription TZKW_FRM_GBZJ3::optimisationDescription(TZKW_FRM_GBZJ3& f) {
  OptimisationDescription d;
  const SectionEnumeration sections = Sections();
  sections.install(d);
  // One layer with automatic coefficients for the whole run.
  d.onRunStart = [&f] {
    f.cbb_yanchengshu.setItemIndex(0);
    f.cbb_chezhuxishu.setItemIndex(1);
  };
  d.rowColor = [&f](const OptimisationCombination&) { return f.beyondCodeFlag == 1 ? colors::Red : colors::Default; };
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 550;

  OptionInput section = f.section.optionInput(sections);
  section.assign = [&f, sizes = section.assign](const OptimisationCombination& c) {
    sizes(c);
    // A circle's method stays as it is; its basis is the row's first value.
    if (f.section.type() != SectionType::Circular) f.cbb_deqcheck.setItemIndex(static_cast<int>(c.value(kMethod)) - 1);
    f.cbb_JmApU.setItemIndex(static_cast<int>(c.value(kBasis)) - 1);
  };
  auto kept = std::make_shared<RowNumbers>();
  auto twoDecimals = [](std::string& out, double v) { AppendFixed(out, v, 15, 2); };
  OptionInput depth;
  // The top layer's length and strength cells; a grid cell has no change
  // handler, so a text it already holds is not written again.
  auto typeCell = [&f](int column, const std::string& text) {
    if (f.StringGrid_GBZJ3.cellView(column, 0) != text) f.StringGrid_GBZJ3.setCell(column, 0, text);
  };
  depth.assign = [typeCell, sections, kept, twoDecimals](const OptimisationCombination& c) {
    typeCell(lc::kLr, kept->depthMetres(sections.depthMetres(c, kDepth), twoDecimals));
  };
  OptionInput strength;
  strength.assign = [typeCell, kept, twoDecimals](const OptimisationCombination& c) {
    typeCell(lc::kFrk, kept->strengths(c.value(kFrk), twoDecimals));
  };

  using K = RangeKind;
  d.options = SectionOptionRows(section);
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation, which names the layer.
      {"嵌岩深度 hr(mm)", "2.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}, 1, 1,
       'd', depth},
      {"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', strength},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", K::ConcreteGrade, {}, 25, 60, 'd',
       OptionInput::GradeItem(f.cbb_hnt)},
      {"成桩工艺", "1", "2", "1", "干作业成孔(清底干净)1/泥浆护壁2/泥浆护壁后注浆3", K::Integer, {}, 1, 3, 'd',
       OptionInput::ItemFromOne(f.cbb_czgy)},
      {"等效直径算法", "1", "2", "1", "面积相等1/周长相等2/imax3/imin4/截面长边5/截面短边6/最大包络7/最小包络8",
       K::Integer, {}, 1, 8, 'd', {}},
      {"截面面积周长", "1", "2", "1", "按基桩原截面1/按等效桩径确定的虚拟圆截面2", K::Integer, {}, 1, 2, 'd', {}},
  });
  d.screenings = {{"筛选 Ra、Raz(kN)", "12000", "13000", "筛选条件一，输入0不起控制作用", {kRa, kRaz}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};

  // Cells of the layer row and numbers of the result fields, as shown: read
  // back from their texts (the numbers the calculation wrote are known).
  auto shownRa = [&f] { return ShownNumberOf(f.edt_ra, f.raWritten_, f.raWrittenAt_, StrToFloat); };
  auto shownRaz = [&f] { return ShownNumberOf(f.edt_RaZW, f.razWritten_, f.razWrittenAt_, StrToFloat); };
  auto sideShare = [&f, kept] { return f.shownLayerShare(lc::kQrs, lc::kQrk, kept->scratch); };
  // A layer cell's number written again with fixed decimals; the texts of
  // numbers that come back (the loops inside the concrete grade's bring
  // every resistance back) are kept.
  auto repeated = [&f, kept](int column, int decimals) {
    return [&f, kept, column, decimals, texts = std::make_shared<TextCache>()](const OptimisationCombination&,
                                                                              std::string& out) {
      f.appendShownLayerFixed(out, column, decimals, texts.get(), kept->scratch);
    };
  };
  auto whole = [repeated](int column) { return repeated(column, 0); };
  auto computed = [](auto fn) { return ResultCell::Computed(fn); };
  std::vector<std::string> processWords, methodWords{"-"};
  for (const PilingProcess& p : kProcessesJGJ94) processWords.emplace_back(p.tableWord);
  for (const char* w : kEquivalentMethodWords) methodWords.emplace_back(w);
  const std::vector<std::string> hardnessWords = RockHardnessWords();
  auto column = [](const char* header, ResultCell cell, bool detail, int width = 70) {
    return ResultColumn{header, width, width, detail, std::move(cell)};
  };
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = {
      column("桩编号", ResultCell::PileNumber(), false),
      column("截面类型", SectionGroup::WordCell(sections), false),
      column("d|a(mm)", ResultCell::TextOf(f.cbe_dd), false, 80),
      column("c|b(mm)", f.section.secondSizeCell(), false),
      column("Ra(kN)", ResultCell::TextOf(f.edt_ra), false),
      column("Raz(kN)", computed([&f, kept](const OptimisationCombination&, std::string& out) {
               out += ShownMadeOf(f.edt_RaZW, f.razWritten_, f.razWrittenAt_, 0, StrToFloat, AppendWhole, kept->scratch);
             }),
             false, 80),
      column("hr(mm)", computed([sections, kept](const OptimisationCombination& c, std::string& out) {
               out += kept->depthText(sections, c);
             }),
             true),
      column("frk(MPa)", computed([&f](const OptimisationCombination&, std::string& out) {
               out += f.StringGrid_GBZJ3.cellView(lc::kFrk, 0);
             }),
             true),
      column("成桩工艺", computed([&f, processWords](const OptimisationCombination&, std::string& out) {
               out += WordOf(processWords, static_cast<std::size_t>(f.values().processIndex));
             }),
             true),
      // "-" for a circle, which has no equivalent diameter method.
      column("等效算法", computed([&f, methodWords](const OptimisationCombination&, std::string& out) {
               out += WordOf(methodWords, f.values().section.circular() ? 0 : static_cast<std::size_t>(f.values().method) + 1);
             }),
             true),
      column("deq(mm)", ResultCell::TextOf(f.edt_ddeq), true),
      column("hr/deq", computed(repeated(lc::kRatio, 2)), true),
      column("截面取值", computed([&f](const OptimisationCombination&, std::string& out) {
               out += !f.values().section.circular() && f.values().basis == 1 ? "虚拟圆形" : "原始截面";
             }),
             true),
      column("ζs", computed(repeated(lc::kZsUsed, 4)), true),
      column("Qrs(kN)", computed(whole(lc::kQrs)), true),
      column("侧阻占比", computed([sideShare, kept](const OptimisationCombination&, std::string& out) {
               kept->rowSideShare = sideShare();
               kept->rowSideShareKept = true;
               out += kept->sideShares(kept->rowSideShare, AppendShare);
             }),
             true),
      column("ζp", computed(repeated(lc::kZpUsed, 4)), true),
      column("Qrp(kN)", computed(whole(lc::kQrp)), true),
      column("端阻占比", computed([sideShare, kept](const OptimisationCombination&, std::string& out) {
               const double side = kept->rowSideShareKept ? kept->rowSideShare : sideShare();
               kept->rowSideShareKept = false;
               out += kept->tipShares(100 - side, AppendShare);
             }),
             true),
      column("Qrk(kN)", computed(whole(lc::kQrk)), true),
      column("ζr", ResultCell::TextOf(f.edt_kersair), true),
      column("Qrkz(kN)", computed([&f, kept](const OptimisationCombination&, std::string& out) {
               out += ShownMadeOf(f.edt_RaZW, f.razWritten_, f.razWrittenAt_, 1, StrToFloat,
                             [](std::string& text, double raz) { AppendWhole(text, 2 * raz); }, kept->scratch);
             }),
             true),
      column("Ra/Raz", computed([shownRa, shownRaz, kept](const OptimisationCombination&, std::string& out) {
               out += kept->raRaz(100 * shownRa() / shownRaz(), AppendShare);
             }),
             false, 80),
      column("混凝土", ResultCell::TextOf(f.cbb_hnt), true),
      column("ψc", computed([&f, kept](const OptimisationCombination&, std::string& out) {
               out += kept->psiTexts(kProcessesJGJ94[static_cast<std::size_t>(f.values().processIndex)].psiC,
                                     [](std::string& text, double v) { AppendFixed(text, v, 10, 2); });
             }),
             true),
      column("Rc(kN)", ResultCell::TextOf(f.edt_Rc), false),
      // The top layer's hardness class, as its grid cell holds it.
      column("坚硬程度", computed([&f, kept, hardnessWords](const OptimisationCombination&, std::string& out) {
               const std::string_view word = f.heldText(lc::kRemark, 0, kept->scratch);
               if (std::find(hardnessWords.begin(), hardnessWords.end(), word) != hardnessWords.end()) out += word;
             }),
             true),
      // The section alone decides here: every non-circular pile is beyond the code.
      column("合规判定", computed([&f](const OptimisationCombination&, std::string& out) {
               out += f.beyondCodeFlag == 1 ? "超规" : "合规";
             }),
             true),
  };

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}, {kRaz, "Raz", false}, {kRaRaz, "Ra/Raz", true}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Raz、Ra/Raz、Rc排序";

  d.takeBack = {TakeBack::Row([&f](const std::vector<std::string>& cells) {
    auto cell = [&cells](int c) { return c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : std::string(); };
    const std::string word = cell(kSection);
    f.section.takeBack(word, cell(kDa), cell(kCb));
    // The depth: a multiple of the diameter or of the short side, or millimetres.
    const double lr = DepthMetresOfCell(cell(kHr), SectionTypeOfWord(word).value_or(SectionType::Rectangular), cell(kDa),
                                        cell(kCb));
    f.StringGrid_GBZJ3.setCell(lc::kLr, 0, FormatFixed(lr, 15, 2));
    f.StringGrid_GBZJ3.setCell(lc::kFrk, 0, cell(kFrkCol));
    const std::string grade = cell(kGradeCol);
    if (grade.size() >= 3) f.cbb_hnt.setItemIndex(static_cast<int>((StrToInt(grade.substr(1, 2)) - 25) / 5));
    for (std::size_t i = 0; i < kProcessesJGJ94.size(); ++i)
      if (cell(kProcessCol) == kProcessesJGJ94[i].tableWord) f.cbb_czgy.setItemIndex(static_cast<int>(i));
    for (std::size_t i = 0; i < kEquivalentMethodWords.size(); ++i)
      if (cell(kMethodCol) == kEquivalentMethodWords[i]) f.cbb_deqcheck.setItemIndex(static_cast<int>(i));
    if (cell(kBasisCol) == "原始截面") f.cbb_JmApU.setItemIndex(0);
    if (cell(kBasisCol) == "虚拟圆形") f.cbb_JmApU.setItemIndex(1);
    f.cbb_yanchengshu.setItemIndex(0);
    f.cbb_chezhuxishu.setItemIndex(1);
    // Nothing is computed: the results of the row are not on show.
    for (Edit* e : {&f.edt_ddeq, &f.edt_Quk, &f.edt_ra, &f.edt_percent, &f.edt_RaZW, &f.edt_Rc}) e->clear();
    f.cbt_compute.setEnabled(true);
    f.cbt_compute.show();
    f.cbt_View.hide();
  })};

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

}  // namespace vk
