// The research calculator's two sheets: one 240-column table row and one
// pile block whose length follows the section, the layers and the choices.
#include <cmath>
#include <string_view>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgj94/gbzj3.h"
#include "calc/jgj94/split_sheet_lines.h"

namespace vk::jgj94 {

namespace {

using sheet::Field, sheet::Value, sheet::Word;

// How a non-circular section's equivalent diameter is found, as the input
// lines name it.
constexpr std::array<const char*, 8> kMethodPhrases = {
    "按面积相等折算",   "按周长相等折算",   "取四倍最大回转半径", "取四倍最小回转半径",
    "取截面长边尺寸",   "取截面短边尺寸",   "取折算包络最大值",   "取折算包络最小值"};

// The equivalent diameter's label by the method.
constexpr std::array<const char*, 8> kDeqLabels = {
    "  4.1 按面积相等折算的等效直径deq:",     "  4.1 按周长相等折算的等效直径deq:",
    "  4.1 取四倍最大回转半径的等效直径deq:", "  4.1 取四倍最小回转半径的等效直径deq:",
    "  4.1 取截面长边尺寸折算的等效直径deq:", "  4.1 取截面短边尺寸折算的等效直径deq:",
    "  4.1 取折算包络最大值的等效直径deq:",   "  4.1 取折算包络最小值的等效直径deq:"};
// The equivalent diameter in a field of 7 that ends at the value column,
// after the longest of those labels.
constexpr sheet::Columns kDeqColumns{sheet::kValueColumn - 7, sheet::kValueColumn};

// The second heading of the first table in 4.2, indexed by the coefficient rule. A single layer
// has no rule shown, so it always takes index 2, the layer's actual value.
constexpr std::array<const char*, 7> kStrengthHeaders = {
    "      层  (插值用) (插值用) 桩端岩层 (插值用)", "      层  (插值用) (插值用) 最 上 层 (插值用)",
    "      层  (插值用) (插值用) 层实际值 (插值用)", "      层  (插值用) (插值用) 最 小 值 (插值用)",
    "      层  (插值用) (插值用) 最 大 值 (插值用)", "      层  (插值用) (插值用) 算术平均 (插值用)",
    "      层  (插值用) (插值用) 加权平均 (插值用)"};

// The second heading of the coefficient table in 4.2, indexed by the coefficient source cast to an
// index. It needs one entry for each CoefficientSource value.
constexpr std::array<const char*, 4> kSourceHeaders = {
    "      层  侧阻系数 端阻系数  (指定)   (指定) ", "      层  侧阻系数 端阻系数  (插值)   (插值) ",
    "      层  侧阻系数 端阻系数  (取大)   (取大) ", "      层  侧阻系数 端阻系数  (取小)   (取小) "};

// The item of a strength rule's choice.
const char* RuleWord(int rule) { return kStrengthRuleItems[static_cast<std::size_t>(rule)]; }

// The columns of the layer tables; `gap` is the blanks after each.
Field LayerNumber(int r, int gap = 2) { return sheet::LayerNumber(std::to_string(r + 1), gap); }
// A value of the layer, typed or derived, in 7 columns.
Field LayerValue(std::string text, int gap) { return {std::move(text), 7, FieldAlign::Right, gap}; }
// A force in 8 columns; the summed side resistance takes 9 after one blank.
Field Force(double kN, int gap) { return sheet::Wide(FormatFixed(kN, 9, 2), gap); }
// It goes in the first value column of the last layer table, where the layer number keeps only one
// blank so that the nine columns still fit.
Field SummedForce(double kN) { return {FormatFixed(kN, 9, 2), 9, FieldAlign::Right, 1}; }
// Width 6 with two decimals, for the depths, ratios, strengths and lengths of the layer tables.
std::string TwoDecimals(double x) { return FormatFixed(x, 6, 2); }
// Width 6 with four decimals, for the side and tip coefficients.
std::string FourDecimals(double x) { return FormatFixed(x, 6, 4); }
// A typed coefficient; an empty cell is a zero coefficient.
std::string Coefficient(const std::string& text) { return text.empty() ? std::string("0.0000") : text; }

// One pile's sheets: its row of the table sheet and the numbered sections of its block.
class PileSheet {
 public:
  // Works out once every word and text the sheets share. The shares are percentages: sumQrs 600 kN
  // of qrk 1500 kN gives 40. A zero qrk or qrkz makes a share infinite or NaN, and the summary
  // prints "-" for a ratio that is not finite. The indices in v pick entries from the item tables
  // without any check, so each must be in range.
  PileSheet(const TZKW_FRM_GBZJ3::Values& v, int pileNumber, std::string deq)
      : v_(v),
        pile_("ZH" + std::to_string(pileNumber)),
        n_(static_cast<int>(v.layers.size())),
        circular_(v.section.type == SectionType::Circular),
        ellipse_(v.section.type == SectionType::Elliptical),
        rectangle_(v.section.type == SectionType::Rectangular),
        // The section as its input lines name it: a square is a rectangle there.
        typed_(circular_ ? SectionType::Circular : ellipse_ ? SectionType::Elliptical : SectionType::Rectangular),
        method_(static_cast<std::size_t>(v.method)),
        word_(SectionWord(ShownType(v.section))),
        methodWord_(circular_ ? "-" : kEquivalentMethodWords[method_]),
        basisWord_(v.basis == 1 ? "虚拟圆形" : "原始截面"),
        processItem_(kProcessesJGJ94[static_cast<std::size_t>(v.processIndex)].item),
        grade_(kConcreteGrades[static_cast<std::size_t>(v.gradeIndex)]),
        verdict_(v.judgement.text()),
        // The size fields as they read after the calculation (SizeTexts).
        firstSize_(v.sidesOrdered ? FormatGeneral(v.section.d) : v.firstSizeText),
        secondSize_(v.sidesOrdered ? FormatGeneral(v.section.c) : v.secondSizeText),
        deq_(std::move(deq)),
        sideShare_(100 * v.sumQrs / v.qrk),
        ratioToCombined_(100 * v.qrk / v.qrkz),
        precision_(v.precision) {}

  // One line of the table sheet: the section fields, then the method, deq, basis, resistances,
  // shares, strength and verdict.
  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "4.承载力计算" up to the shaft's strength, after the formulas.
  std::vector<std::string> capacity() const;
  // "4.8": the check by the combined coefficient.
  std::vector<std::string> combinedCheck() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  using LayerValues = TZKW_FRM_GBZJ3::LayerValues;
  // r runs from 0 to n_ - 1; the index into the layers is not checked.
  const LayerValues& layer(int r) const { return v_.layers[static_cast<std::size_t>(r)]; }
  // A table of the layers: its two heading lines and a row a layer.
  template <class FieldsOf>
  std::vector<std::string> layerTable(std::string heading1, std::string heading2, FieldsOf fieldsOf) const {
    // Passes n_ so that the table has one row per layer; fieldsOf takes a layer's index and
    // returns that row's fields.
    return sheet::LayerTable(sheet::kBlockTable, std::move(heading1), std::move(heading2), n_, fieldsOf);
  }
  // "2.3": the layers and how their strengths and depths are taken.
  std::vector<std::string> rockInputs() const;
  // "4.2": the four layer tables, each ruled off on its own.
  std::vector<std::string> layerResistances() const;

  // Only a reference: the Values must outlive this object, as they do inside sheetLines, where
  // both live for one call.
  const TZKW_FRM_GBZJ3::Values& v_;
  const std::string pile_;
  const int n_;
  // A square sets all three to false. Only typed_ folds it into Rectangular.
  const bool circular_, ellipse_, rectangle_;
  const SectionType typed_;
  // It indexes kMethodPhrases, kDeqLabels and kEquivalentMethodWords, so it must be below 8. For a
  // circle it is read only by the non-circular branches, which never run.
  const std::size_t method_;
  const std::string word_, methodWord_, basisWord_, processItem_, grade_, verdict_;
  const std::string firstSize_, secondSize_, deq_;
  // These are percentages, possibly not finite when their divisor is zero.
  const double sideShare_, ratioToCombined_;
  const sheet::Precision precision_;
};

std::string PileSheet::tableRow() const {
  // The table takes the process's short tableWord; the block's lines use its item through
  // processItem_.
  const std::string processWord = kProcessesJGJ94[static_cast<std::size_t>(v_.processIndex)].tableWord;
  // The pile number and section fields come first; the remaining fields follow in the table's
  // column order.
  std::vector<Field> row = sheet::SectionFields(pile_, word_, rectangle_, ellipse_, firstSize_, secondSize_);
  row.insert(row.end(), {sheet::kCentred8Gap2(methodWord_),
                         sheet::kRight6Gap4(deq_),
                         sheet::kAsIs8Gap2(basisWord_),
                         sheet::kRight6Gap4(FormatFixed(v_.sumLr, 11, 2)),
                         sheet::kAsIs8Gap2(processWord),
                         precision_.resultCell(v_.sumQrs),
                         precision_.shareCell(sideShare_),
                         precision_.resultCell(v_.qrp),
                         precision_.shareCell(v_.tipShare),
                         precision_.resultCell(v_.qrk),
                         precision_.resultCell(v_.ra),
                         precision_.resultCell(v_.qrkz),
                         precision_.resultCell(precision_.result(v_.raz, 7)),
                         precision_.shareCell(ratioToCombined_),
                         sheet::kRight6Gap4(grade_),
                         sheet::kRight6Gap4(FormatFixed(v_.psiC, 3, 2)),
                         precision_.resultCell(v_.rc),
                         sheet::kCentred8Gap1(verdict_)});
  return sheet::Row(row, 3);
}

// BlockHead opens the block with the pile and its section. A non-circular section adds how deq and
// the area are taken. Then come the grade, the process and the rock parameters.
std::vector<std::string> PileSheet::inputs() const {
  std::vector<std::string> b = sheet::BlockHead(pile_, typed_, firstSize_, secondSize_);
  if (!circular_)
    sheet::Add(b, {Value("      非圆桩等效直径算法:", kMethodPhrases[method_], {}, sheet::kRunOn),
                   Value("      非圆桩截面面积周长:", v_.basis == 1 ? "按虚拟圆截面计算" : "按原始截面计算", {},
                         sheet::kRunOn)});
  sheet::Add(b, {Value("      桩身混凝土强度等级:", grade_), Value("  2.2 基桩成桩工艺:", processItem_, {}, sheet::kRunOn),
                 rockInputs()});
  // Section 2.4 appears only for coefficients that are not typed. Each deeper line appears only
  // when the choice above it is yes: the reduction factor needs both beyondBox and reduceTip.
  if (v_.source != CoefficientSource::Typed) {
    sheet::Add(b, {"  2.4 超规选项",
                   Value("      侧阻力计算采用的嵌岩深度突破规范限值:", v_.beyondBox ? "是" : "否", {}, sheet::kRunOn)});
    if (v_.beyondBox) {
      sheet::Add(b, {Value("      突破限值时端阻系数进行折减:", v_.reduceTip ? "是" : "否", {}, sheet::kRunOn)});
      if (v_.reduceTip) sheet::Add(b, {Value("      折减系数:", v_.reductionText)});
    }
  }
  return b;
}

// Section 2.3. The choice lines depend on the layer count and the source. The parameter table
// follows in every case.
std::vector<std::string> PileSheet::rockInputs() const {
  const CoefficientSource source = v_.source;
  std::vector<std::string> b{
      "  2.3 基岩参数",
      Value("      嵌岩段岩层数:", std::to_string(n_), {}, sheet::kRunOn),
      Value("      侧阻端阻系数:", kCoefficientSourceItems[static_cast<std::size_t>(source)], {}, sheet::kRunOn),
  };
  // A single layer shows no rule lines, because there is nothing to choose between layers.
  if (n_ >= 2) {
    // With typed coefficients only the rule for the socket resistance applies. The strength and
    // depth choices that drive interpolation are left out.
    if (source == CoefficientSource::Typed) {
      sheet::Add(b, {Value("      计算嵌岩段阻力:", RuleWord(v_.resistanceRule), {}, sheet::kRunOn)});
    } else {
      sheet::Add(b, {
          "      岩石强度取值:",
          Value("      ①定侧阻端阻系数:", RuleWord(v_.coefficientRule), {}, sheet::kRunOn),
          Value("      ②计算嵌岩段阻力:", RuleWord(v_.resistanceRule), {}, sheet::kRunOn),
          "      嵌岩深度取值:",
          Value("      ①定各岩层深径比:", kDepthRatioItems[static_cast<std::size_t>(v_.depthChoice)], {},
                sheet::kRunOn),
          Value("      ②嵌岩长度起算点:", kSocketStartItems[static_cast<std::size_t>(v_.socketStart)], {},
                sheet::kRunOn),
          Value("      自动插值采用的嵌岩深度突破规范限值:", v_.beyondBox ? "是" : "否", {}, sheet::kRunOn),
      });
      // When the limit is exceeded, the line shows the reduction text, or "否" if the tip is not
      // reduced.
      if (v_.beyondBox)
        sheet::Add(b, {Value("      嵌岩深度突破规范限值时端阻系数折减:", v_.reduceTip ? v_.reductionText : "否", {},
                             sheet::kRunOn)});
    }
  }
  sheet::Add(b, {"      岩层参数:",
                 layerTable("      岩  嵌岩长度 岩石强度 指定侧阻 指定端阻", "      层   lr(m)   frk(MPa) 系数ζs  系数ζp ",
                            [&](int r) {
                              // The length and strength are printed as they were typed, not as
                              // numbers reformatted.
                              std::vector<Field> fields{LayerNumber(r), LayerValue(layer(r).lrText, 2),
                                                        LayerValue(v_.rock[static_cast<std::size_t>(r)].frkText, 2)};
                              // An automatic source has no typed coefficients, so those two cells
                              // are dashes. Otherwise an empty typed cell prints as 0.0000.
                              if (source == CoefficientSource::Automatic)
                                fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                              else
                                fields.insert(fields.end(), {LayerValue(Coefficient(layer(r).typedZsText), 2),
                                                             LayerValue(Coefficient(layer(r).typedZpText), 1)});
                              return fields;
                            })});
  return b;
}

// Four tables in a fixed order: depths and strengths, coefficients, resistances per layer, then
// cumulative side resistance and shares.
std::vector<std::string> PileSheet::layerResistances() const {
  const bool typedSource = v_.source == CoefficientSource::Typed;
  std::vector<std::string> b;
  sheet::Add(b, {
      layerTable("      岩  嵌岩深度 深 径 比 岩石强度 岩石强度",
                 n_ == 1 ? kStrengthHeaders[2] : kStrengthHeaders[static_cast<std::size_t>(v_.coefficientRule)],
                 [&](int r) {
                   // fx fills both strength columns; only the gap after the last differs.
                   return std::vector<Field>{LayerNumber(r), LayerValue(TwoDecimals(layer(r).hr), 2),
                                             LayerValue(TwoDecimals(layer(r).ratio), 2),
                                             LayerValue(TwoDecimals(layer(r).fx), 2),
                                             LayerValue(TwoDecimals(layer(r).fx), 1)};
                 }),
      layerTable("      岩  自动插值 自动插值 侧阻系数 端阻系数", kSourceHeaders[static_cast<std::size_t>(v_.source)],
                 [&](int r) {
                   std::vector<Field> fields{LayerNumber(r)};
                   // Typed coefficients have no interpolated values, so those cells are dashes.
                   // The coefficients used, zs and zp, are printed for every source.
                   if (typedSource)
                     fields.insert(fields.end(), {Word("-", 1), Word("-", 1)});
                   else
                     fields.insert(fields.end(), {LayerValue(FourDecimals(layer(r).zsDetermined), 2),
                                                  LayerValue(FourDecimals(layer(r).zpDetermined), 2)});
                   fields.insert(fields.end(), {LayerValue(FourDecimals(layer(r).zs), 2),
                                                LayerValue(FourDecimals(layer(r).zp), 1)});
                   return fields;
                 }),
      layerTable("      岩  侧阻力计 承载力计 总 阻 力 端 阻 力", "      层  算用 lr  算用 frk  Qrk(kN)  Qrp(kN)",
                 [&](int r) {
                   // The totals are the bottom layer's.
                   const bool bottom = r == n_ - 1;
                   // With three layers, only row r = 2 shows Qrk and Qrp; rows 0 and 1 show
                   // dashes.
                   return std::vector<Field>{LayerNumber(r), LayerValue(TwoDecimals(layer(r).sideLength), 2),
                                             LayerValue(TwoDecimals(layer(r).fr), 2),
                                             bottom ? Force(v_.qrk, 1) : Word("-", 1),
                                             bottom ? Force(v_.qrp, 0) : Word("-", 0)};
                 }),
      layerTable("      岩   ∑Qrsi  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Qrsi(kN) Qrsi/Qrk 程    度",
                 [&](int r) {
                   // The number keeps one blank so the 9-wide summed force fits. Each row shows
                   // the side resistance summed down to that layer beside the layer's own share.
                   return std::vector<Field>{LayerNumber(r, 1), SummedForce(layer(r).sumQrs), Force(layer(r).qrs, 1),
                                             LayerValue(PercentText(layer(r).share, 7, 2), 2),
                                             Word(layer(r).hardness, 0)};
                 }),
  });
  return b;
}

// Section 4.1 has three forms. A circle shows its typed d. A non-circular pile shows deq under its
// method's label, right-aligned to the value column, and its area and perimeter are those of the
// virtual circle when basis is 1, or of the original section otherwise.
std::vector<std::string> PileSheet::capacity() const {
  std::vector<std::string> b;
  if (circular_)
    sheet::Add(b, {Value("  4.1 桩身直径d(deq):", firstSize_, "mm"), sheet::Area("      桩身截面面积Ap(Aps):", v_.ap),
                   sheet::Perimeter("      桩身截面周长μ:", v_.perimeter)});
  else if (v_.basis == 1)
    sheet::Add(b, {Value(kDeqLabels[method_], deq_, "mm", kDeqColumns),
                   sheet::Area("      非圆桩虚拟圆截面面积Ap(Aps):", v_.ap),
                   sheet::Perimeter("      非圆桩虚拟圆截面周长μ:", v_.perimeter)});
  else
    sheet::Add(b, {Value(kDeqLabels[method_], deq_, "mm", kDeqColumns),
                   sheet::Area("      非圆桩原始截面面积Ap(Aps):", v_.ap),
                   sheet::Perimeter("      非圆桩原始截面周长μ:", v_.perimeter)});
  // The soil's side resistance is not counted and is shown as 0.00, so Quk is printed as Qrk. The
  // safety factor 2.00 is written as fixed text.
  sheet::Add(b, {
      "  4.2 岩层阻力计算",
      layerResistances(),
      sheet::Force("  4.3 嵌岩段总极限侧阻力标准值Qrs:", v_.sumQrs),
      sheet::Force("      嵌岩段总极限端阻力标准值Qrp:", v_.qrp),
      sheet::Force("  4.4 嵌岩段总极限阻力标准值Qrk:", v_.qrk),
      sheet::ShareOrDash("      嵌岩段总极限侧阻力占百分比:", sideShare_, 10),
      sheet::ShareOrDash("      嵌岩段总极限端阻力占百分比:", v_.tipShare, 10),
      Value("  4.5 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      sheet::Force("  4.6 桩竖向极限承载力标准值Quk:", v_.qrk),
      Value("      安全系数K:", "2.00"),
      sheet::Force("      单桩竖向承载力特征值Ra:", v_.ra),
      Value("      竖向承载力特征值计算结果判定:", verdict_),
      Value("  4.7 基桩成桩工艺:", processItem_, {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(v_.psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(v_.fc, 6, 2), "MPa"),
      sheet::Force("      桩身正截面受压承载力设计值Rc:", v_.rc),
  });
  return b;
}

// Section 4.8: the bearing stratum is the last layer, numbered n_. The label shows hr/d for a
// circle and hr/deq otherwise.
std::vector<std::string> PileSheet::combinedCheck() const {
  std::vector<std::string> b{
      "  4.8 按规范综合系数法进行校核",
      Value("      持力层岩层:", "第" + std::to_string(n_) + "层", {}, sheet::kRunOn),
      Value("      嵌岩深度hr:", FormatFixed(v_.group.length, 10, 2), "m", sheet::kRunOn),
      Value(circular_ ? "      嵌岩深径比hr/d:" : "      嵌岩深径比hr/deq:", FormatFixed(v_.groupRatio, 10, 2), {},
            sheet::kRunOn),
  };
  // The ratio used appears only when it is below the ratio formed from hr, that is, when it was
  // capped.
  if (v_.usedGroupRatio < v_.groupRatio)
    sheet::Add(b, {Value("      计算承载力采用的嵌岩深径比:", FormatFixed(v_.usedGroupRatio, 10, 2))});
  sheet::Add(b, {
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v_.zetaRz, 5, 4)),
      Value("      嵌岩段总极限阻力标准值Qrkz:", FormatFixed(v_.qrkz, 8, 2), "kN"),
      sheet::Force("      综合系数法桩竖向承载力特征值:", v_.raz),
      Value("      综合系数法桩竖向承载力特征值判定:", circular_ ? "合规" : "超规", {}, sheet::kRunOn),
      sheet::ShareOrDash("      总极限阻力标准值相比Qrk/Qrkz:", ratioToCombined_, 7),
  });
  return b;
}

// Section 5: the section band and three four-field rows, each under its own two heading lines.
std::vector<std::string> PileSheet::summary() const {
  // Under one decimal the row of the resistances ends one blank later.
  const std::string resistancesEnd = precision_.item() == kOneDecimal ? " " : "";
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      sheet::SectionBand(pile_, word_, rectangle_, firstSize_, circular_ ? std::string_view("-") : secondSize_),
      {"      等效直径  等效直径  截面计算  嵌岩深度 ", "      算    法   deq(mm)  取值依据    hr(m)  ",
       sheet::SummaryRow({methodWord_, FormatFixed(v_.deq, 6, 0), basisWord_, FormatFixed(v_.sumLr, 11, 2)})},
      {"      极限侧阻  极限端阻  嵌岩阻力  桩承载力 ", "       Qrs(kN)   Qrp(kN)   Qrk(kN)   Ra(kN)  ",
       sheet::SummaryRow({precision_.result(v_.sumQrs), precision_.result(v_.qrp), precision_.result(v_.qrk),
                          precision_.result(v_.ra)}) +
           resistancesEnd},
      {"      与综合系  桩承载力  桩混凝土  桩身强度 ", "      数法比率  结果判定  强度等级   Rc(kN)  ",
       sheet::SummaryRow({std::isfinite(ratioToCombined_) ? FormatFixed(ratioToCombined_, 7, 2) + "%" : "-", verdict_,
                          grade_, precision_.result(v_.rc)})},
  })});
  return b;
}

}  // namespace

// Gives the pile's table row and its block. The block is built in sheet order: inputs, the formula
// lines, capacity, the combined check, the summary, and finally blockRule as the closing line.
PileLines TZKW_FRM_GBZJ3::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const PileSheet s(v, pileNumber, deqText(v.deq));
  // The block starts empty and is filled by the one Add below.
  PileLines out{s.tableRow(), {}};
  sheet::Add(out.block,
             {s.inputs(), SplitFormulaSheetLines(), s.capacity(), s.combinedCheck(), s.summary(), blockRule});
  return out;
}

}  // namespace vk::jgj94
