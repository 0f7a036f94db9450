#pragma once
// What the calculators of a pile socketed through one to nine rock layers on
// the 22-column layer grid share (the Guangdong foundation code and the
// Guizhou pile code): the section and rock inputs with their change handlers,
// the calculation from typed unit resistances or from the rock strength with
// end and side coefficients C1 and C2 (typed, determined by the code's own
// rules, or the larger or smaller of both), the layer rows and result fields
// it shows, and the parts of the sheets that read the same. Each window keeps
// its words, its grid layout, its strength check and how it determines the
// coefficients.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/bases/layered_rock_optimisation.h"
#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/inputs/section_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/rules/rock_layers.h"
#include "calc/common/rules/sections.h"
#include "calc/common/window/calculator_form.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/common/window/verdict.h"

namespace vk {

// The typed cells of a layer row (grid columns 0 to 7: the layer number, lr,
// the weathering, the grade, the index, frk and the typed coefficients) as a
// calculation keeps them for the sheets and the result rows. A run keeps
// them for every combination, so they lie side by side in room of their
// own; only texts longer than the usual numbers and words together go to
// the heap, all of them at once.
class LayerTexts {
 public:
  static constexpr std::size_t kCount = 8;
  // Keeps `texts`, one per column 0 to 7 (empty: a cell not kept).
  void keep(const std::array<std::string_view, kCount>& texts);
  // The text kept of column `column` (0 to 7).
  std::string_view operator[](int column) const {
    const char* base = heap_.empty() ? room_ : heap_.data();
    const std::uint32_t begin = column == 0 ? 0 : ends_[static_cast<std::size_t>(column) - 1];
    return {base + begin, ends_[static_cast<std::size_t>(column)] - begin};
  }

 private:
  void keepLong(const std::array<std::string_view, kCount>& texts);
  static constexpr std::size_t kRoom = 56;
  std::array<std::uint32_t, kCount> ends_{};  // where each text ends
  std::string heap_;                          // the texts, where they do not fit the room
  char room_[kRoom] = {};
};

// What one layer of the last calculation used.
struct LayeredRockLayer {
  double lr = 0, frk = 0;
  double typedC1 = 0, typedC2 = 0;  // as read where the mode reads them (0 for an empty cell), else 0
  double kv = 0;                     // likewise
  double end = 0, side = 0;          // the unit end and side resistances, kPa
  double layerSide = 0, sum = 0;     // kN: the layer's side resistance, the running sum
  // What the layer's row shows, as far as the calculation came: empty
  // inputs taken as 0 ("0.00"), the hardness class, the remark's words, the
  // coefficients used and found, and whether its derived cells are due.
  bool lrImplied = false, endImplied = false, sideImplied = false, c1Implied = false, c2Implied = false;
  const char* hardness = nullptr;
  const char* weathering = nullptr;     // the remark's weathering word, where the code names it
  const char* integrityWord = nullptr;  // the remark's integrity word; null: no remark
  bool coefficients = false;
  double c1 = 0, c2 = 0, c1a = 0, c2a = 0;
  bool complete = false;
  // The layer's typed cells as its row shows them once the calculation is
  // shown (an input taken as 0 reads "0.00"), kept for the sheets and the
  // result rows; a finished calculation has those its modes print: the grade
  // or the index by the basis, the typed coefficients where they are read.
  LayerTexts texts;
};

// The layers of a calculation, top first. An optimisation run calculates a
// pile in one layer per combination, millions of times: a single layer stays
// in place in the values, only more take the heap.
class LayeredRockLayers {
 public:
  std::size_t size() const { return size_; }
  LayeredRockLayer& operator[](std::size_t i) { return size_ > 1 ? more_[i] : one_; }
  const LayeredRockLayer& operator[](std::size_t i) const { return size_ > 1 ? more_[i] : one_; }
  const LayeredRockLayer& front() const { return (*this)[0]; }
  // `n` layers as a calculation finds them before it reads them.
  void reset(std::size_t n);

 private:
  std::size_t size_ = 0;
  LayeredRockLayer one_;
  std::vector<LayeredRockLayer> more_;
};

// The working values of the last calculation, which the sheets print.
struct LayeredRockValues {
  Section section;
  std::string dText, cText;  // the size fields after a possible exchange
  int precision = 2;         // the display precision item
  bool typedResistances = false;
  CoefficientSource source = CoefficientSource::Automatic;
  bool byIndex = false;
  bool drilled = false, softRock = false;
  std::string factorText;          // the drilled-pile factor as typed, where the window has one
  double area = 0, perimeter = 0;  // mm², mm
  double socketLength = 0;         // the layers' lengths together, m
  bool layersReached = false;      // the layer rows' derived cells were cleared
  const char* clause = nullptr;    // the clause the calculation followed, where the window names it
  LayeredRockLayers layers;
  double sideSum = 0, tip = 0;  // kN: the side resistances together, the end resistance
  double capacity = 0;          // kN: tip + sideSum
  double ra = 0;                // kN: capacity / K
  double tipShare = 0, sideShare = 0;  // percent of the capacity; not finite without one
  int beyondCodeCount = 0;
  Judgement judgement;
  bool sharesFromCells = false;  // a layer's share from its side resistance as its cell shows it
};

// The items of the interpolation basis list: the integrity grade, the index.
inline constexpr std::array<const char*, 2> kIntegrityBasisItems = {"岩体完整程度", "岩体完整性指数"};

// A window's two sheets of pile `pileNumber` from a finished calculation's
// values; `blockRule` closes the block.
using LayeredSheetLines = PileLines (*)(const LayeredRockValues& v, int pileNumber, const std::string& blockRule);

// What a window names the result columns by that both windows have, and how
// its result file writes them, each with the pieces of the two heading lines
// that stand above its field (none: not in the file). Where each stands in
// the file's line, SharedResultColumns says.
struct LayeredRockColumnTexts {
  std::string depth, c1, c2, sideSum, tip;  // the grid headers that differ
  bool weatheringShown = true;              // shown while expanded; otherwise never
  // The cells both codes' files print alike are given here; a code names
  // the others (and may leave the weathering out).
  struct InFile {
    FileCell ra = FileCell::At(sheet::kRight7Gap2, "桩承载力 ", " Ra(kN)  ");
    FileCell depth = {};
    FileCell frk = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ");
    FileCell weathering = {};
    FileCell integrity = FileCell::At(sheet::kCentred8Gap2, "完整程度  ", "或 指 数  ");
    FileCell c1 = {}, c2 = {}, sideSum = {};
    FileCell sideShare = FileCell::At(sheet::kRight6Gap4, "嵌岩侧阻  ", "占百分比  ");
    FileCell tip = {};
    FileCell tipShare = FileCell::At(sheet::kRight6Gap4, "嵌岩端阻  ", "占百分比  ");
  } file;
};

// The words, layout and rules that make one window of the family.
struct LayeredRockSetup {
  CalculatorConfig config;
  LayeredSheetLines sheetLines = nullptr;
  // Controls.
  std::vector<std::string> strengthItems;  // "岩石强度取值": typed resistances, then the strength
  std::string drilledCaption;
  bool softRockTicked = false;
  std::string firstResultCaption, raCaption, tipShareCaption;
  std::string codeCaption, clauseCaption;
  // The rock layer grid.
  std::vector<Grid::Column> columns;
  std::vector<std::string> firstRow;
  bool weatheringShown = false;
  // The calculation.
  double safetyFactor = 1;                     // K in Ra = capacity / K
  bool weatheringWordsChecked = false;         // each weathering cell is one of its words or empty
  bool shallowSocketDropsTypedSide = false;    // below 0.5 m typed side resistances count nothing
  const char* typedClause = nullptr;           // the clause shown after typed resistances
  const char* strengthClause = nullptr;        // and after the strength
  // The range a typed coefficient is recommended in; outside it is a hint.
  struct Recommended {
    const char* text = nullptr;  // null: no hint
    double low = 0, high = 0;
  };
  Recommended c1Range, c2Range;
  Color typedSourceColour = colors::Red;       // "侧阻端阻系数" when the coefficients are not automatic
  Color beyondCodeColour = colors::Red;
  // What the results show.
  bool sharesFromCells = false;       // a layer's share of its side resistance as its cell shows it
  bool firstResultIsTip = false;      // the first result field shows the tip, else the capacity
  bool widerTruncatedResults = false; // results truncated to tens or hundreds take 10 digits
};

// Each window runs its page as DeclaredColumnsRun<window, LayeredRockForm>,
// from its own range inputs and result columns.
class LayeredRockForm : public CalculatorForm, public SectionGroupMembers, protected LastCalculationRun<LayeredRockForm> {
  friend LastCalculationRun<LayeredRockForm>;

 public:
  using LayerValues = LayeredRockLayer;
  using Values = LayeredRockValues;

 private:
  const LayeredRockSetup setup_;

 public:
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // Pile parameters.
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.

  // Rock parameters.
  GroupBox gpb_yscs{this, "gpb_yscs", "基岩参数"};
  RockLayerGrid rocks{*this, rockGridConfig()};
  Label& lb_yanchengshu = rocks.lb_yanchengshu;
  ComboBox& cbb_yanchengshu = rocks.cbb_yanchengshu;
  Button& cbt_kuozhanbiaoge = rocks.cbt_kuozhanbiaoge;
  Grid& StringGrid_QB2 = rocks.grid;
  Label lb_qiangduquzhi{this, "lb_qiangduquzhi", "岩石强度取值"};
  ComboBox cbb_qiangduzhi{this, "cbb_qiangduzhi", setup_.strengthItems, 1};
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "侧阻端阻系数"};
  ComboBox cbb_chezhuxishu{
      this, "cbb_chezhuxishu", {kCoefficientSourceItems.begin(), kCoefficientSourceItems.end()}, 1};
  Label lb_wanzhengchengdu{this, "lb_wanzhengchengdu", "系数插值依据"};
  ComboBox cbb_wanzhengchengdu{
      this, "cbb_wanzhengchengdu", {kIntegrityBasisItems.begin(), kIntegrityBasisItems.end()}, 0};
  CheckBox ckb_dixiashui{this, "ckb_dixiashui", setup_.drilledCaption, true};
  CheckBox ckb_ruanzhiyan{this, "ckb_ruanzhiyan", "软化系数≤0.6的软质岩，桩端岩石长时间暴露",
                          setup_.softRockTicked};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_kesair{this, "lb_kesair", setup_.firstResultCaption};
  Edit edt_Quk{this, "edt_Quk"};
  Label lb_ra{this, "lb_ra", setup_.raCaption};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", setup_.tipShareCaption};
  Edit edt_percent{this, "edt_percent"};
  Label lb_guifan1{this, "lb_guifan1", setup_.codeCaption};
  Label lb_guifan2{this, "lb_guifan2", setup_.clauseCaption};

  void cbt_computeClick() override;
  void cbb_qiangduzhiChange();
  void cbb_chezhuxishuChange();
  void cbb_wanzhengchengduChange();
  void ckb_dixiashuiChange();
  void ckb_ruanzhiyanChange();

  // The input change reset of this window.
  void resetResults();

  bool typedResistances() const { return cbb_qiangduzhi.itemIndex() == 0; }
  CoefficientSource coefficientSource() const { return static_cast<CoefficientSource>(cbb_chezhuxishu.itemIndex()); }
  bool byIndex() const { return cbb_wanzhengchengdu.itemIndex() == 1; }

  const Values& values() const { return last_->values; }

  // The result columns of both windows (layered_results), named and filed
  // as `texts` says, then the window's `own` columns and the remark; made
  // in layered_rock_columns.h.
  template <class... Own>
  static ResultColumns<LayeredRockForm> SharedResultColumns(const LayeredRockColumnTexts& texts, Own... own);
  // The range inputs of both windows at the rows `kRows` of the window's
  // page `kPage`: the section, the depth, frk, the weathering grade where
  // the page has its row, the basis, the grade and the index, each with its
  // range row, how a combination puts it into the window and how a row
  // taken back puts it back; made in layered_rock_columns.h.
  template <LayeredRockRows kRows, const LayeredRockPage& (*kPage)()>
  static const PageInputs<LayeredRockForm>& SharedPageInputs();

  // The status label's colour as the findings leave it: a note keeps it.
  struct Notes {
    Findings& f;
    Color color;
    void note(const std::string& text) { f.status(text, color); }
    void show(const std::string& text, Color c) {
      f.status(text, c);
      color = c;
    }
  };

 protected:
  explicit LayeredRockForm(LayeredRockSetup setup);

  // The window's own rules.
  // Refuses a rock strength the code does not take; `layer` counts from 1.
  virtual void checkStrength(Findings& f, int layer, double frk) const = 0;
  // The coefficients the code determines for layer row `r` before the
  // reductions, with the remark's words; refuses a layer its rules do not cover.
  virtual void determinedCoefficients(Findings& f, int r, const Values& v, LayerValues& lv, double& c1,
                                      double& c2) const = 0;
  // The factor a drilled pile's determined coefficients are reduced by.
  virtual double drilledFactor(Findings& f, Notes& notes) const = 0;
  // Enables the window's own drilled-pile factor, where it has one, and its text.
  virtual void enableFactor(bool) {}
  virtual std::string_view factorText() const { return {}; }

  // The window's optimisation page, which runs over these inputs.
  virtual const LayeredRockPage& optimisationPage() const = 0;

  // The results as the fields show them, in so many digits.
  std::string resultText(const Values& v, double value) const;
  int resultDigits(const Values& v) const;
  const Calculated<Values>& last() const { return *last_; }

  // Pieces of the pile block both sheets share, from the values.
  // What layer row `r` shows of the calculation in its derived cells.
  static LayeredLayerCells LayerCells(const Values& v, int r);
  // The layer's side resistance as a share of the capacity, in percent.
  static double LayerShare(const Values& v, int r);
  // The text a cell of layer row `r` shows once the calculation is shown:
  // the layer number, a typed cell of the strength mode ("0.00" for an input
  // taken as 0), or a cell the calculation writes (all but the unit
  // resistances, which the sheets print from their values).
  static std::string ShownCell(const Values& v, int column, int r);
  // Such a cell's number as it reads back, with two decimals in `width` digits.
  static std::string ShownNumber(const Values& v, int column, int r, int width = 8);
  // A typed number of a layer (column kLr, kKv, kFrk, kTypedC1 or kTypedC2)
  // as the calculation read it: the typed text without its blanks, or the
  // number it was taken as.
  static std::string TypedCell(const LayerValues& lv, int column);
  // The block's opening both windows write alike: title, pile number, the
  // section as typed with its sizes, the layer count and the strength input
  // (`strengthItems`, the window's words of typed resistances and strength).
  static std::vector<std::string> BlockOpening(const Values& v, const std::string& pile,
                                               const std::array<const char*, 2>& strengthItems);
  // The layer tables both blocks write alike, each under its own headings:
  // the typed unit resistances, and the typed strength with the typed
  // coefficients.
  static std::vector<std::string> typedResistanceTable(const Values& v, std::string heading1, std::string heading2);
  static std::vector<std::string> typedCoefficientTable(const Values& v, std::string heading1, std::string heading2);
  // The band of the coefficients used with the bottom layer's total and tip
  // resistance (`heading` names those two).
  static sheet::TableBand resistanceBand(const Values& v, std::string heading);
  // The band of the side resistances, summed and each layer's, with their
  // shares and the hardness; the forces in `digits` digits at most.
  static sheet::TableBand sideBand(const Values& v, std::string heading1, std::string heading2, int digits);
  // The summary's first band: pile, section and its sizes.
  static sheet::SummaryBand summarySectionBand(const Values& v, const std::string& pile, const std::string& word);

  // What both windows' sheets know of one pile; each window's sheet builds on it.
  class PileSheet {
   protected:
    PileSheet(const Values& v, int pileNumber);
    // The text layer row `r` shows in `column`.
    std::string cell(int column, int r) const { return ShownCell(v_, column, r); }
    // A typed number of layer row `r` as the calculation read it.
    std::string typed(int column, int r) const { return TypedCell(v_.layers[static_cast<std::size_t>(r)], column); }

    const Values& v_;
    const std::string pile_;
    // The section as typed (a square typed as a rectangle), and as the results name it.
    const SectionType type_, shown_;
    const std::string word_, verdict_;
    const int n_;
    // Coefficients typed with the strength, or determined (alone or with typed ones).
    const bool manual_, automatic_;
    const sheet::Precision precision_;
  };

 private:
  static SectionGroupConfig sectionConfig(LayeredRockForm& f);
  RockLayerGridConfig rockGridConfig();
  ColumnShows layerColumnShows(bool expanded) const;
  void applyCoefficientControls();

  // Reads the inputs and computes; writes nothing. After a refusal the
  // values hold what the calculation found up to it.
  Calculated<Values> calculate() const;
  void readSection(Findings& f, Values& v) const;
  void readLayerLengths(Findings& f, Notes& notes, Values& v) const;
  void checkWeatheringWords(Findings& f, const Values& v) const;
  void readChoices(Values& v) const;
  void readLayerCells(const Values& v, int r, LayerValues& lv) const;
  void typedUnitResistances(Findings& f, Notes& notes, int k, LayerValues& lv) const;
  void strengthUnitResistances(Findings& f, Notes& notes, int r, Values& v, LayerValues& lv) const;
  void typedCoefficients(Findings& f, Notes& notes, int k, Values& v, LayerValues& lv, double& c1, double& c2) const;
  void reducedCoefficients(Findings& f, Notes& notes, int r, const Values& v, LayerValues& lv, double& c1a,
                           double& c2a) const;
  void checkTypedCoefficient(Findings& f, Notes& notes, int k, double typed, bool end) const;
  void layerResistances(Findings& f, Notes& notes, int r, Values& v) const;
  void layerSideResistance(int r, double sideLength, Values& v, LayerValues& lv) const;
  void totals(Values& v) const;
  void keepLayerTexts(Values& v) const;

  // The findings, the layer rows' cells and the results.
  void show(const Calculated<Values>& r);
  void showLayer(const Values& v, int row);
  LastCalculation<Values> last_;

  // The optimisation run in the modes it keeps; each window assigns its
  // inputs and writes its own result rows.
  LayeredRockInputs runInputs();
  void startRun(const std::vector<bool>& switches) override;
};

}  // namespace vk
