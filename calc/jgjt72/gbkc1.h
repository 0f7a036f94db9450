#pragma once
// Investigation standard calculator (JGJ/T 72-2017): the ultimate and the
// characteristic vertical capacity of a pile socketed through one to nine
// rock layers, Qu = μr·Σ qsir·hri + qpr·Ap and Ra = Qu / 2, with the layer
// resistances interpolated from frk, typed, or taken beyond the code from
// weathering and integrity. Every result is judged "合规" or "超规".
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/inputs/section_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/rules/rock_layers.h"
#include "calc/common/rules/sections.h"
#include "calc/common/window/calculator_form.h"
#include "calc/common/window/verdict.h"
#include "calc/jgjt72/rock_resistance.h"

namespace vk::jgjt72 {

// The columns of the rock layer grid.
namespace kc1_columns {
inline constexpr int kLayer = 0, kLr = 1, kWeathering = 2, kGrade = 3, kKv = 4, kFrk = 5, kTypedQpr = 6,
                     kTypedQsir = 7, kQprDerived = 8, kQsirDerived = 9, kQprUsed = 10, kQsirUsed = 11, kQu = 12,
                     kQpr = 13, kSumQsir = 14, kQsir = 15, kShareText = 16, kShareBar = 17, kNote = 18,
                     kHardness = 19, kCount = 20;
}

class TZKW_FRM_GBKC1 : public CalculatorForm, public SectionGroupMembers, private DeclaredColumnsRun<TZKW_FRM_GBKC1> {
  friend LastCalculationRun<TZKW_FRM_GBKC1>;
  friend DeclaredColumnsRun<TZKW_FRM_GBKC1>;

 public:
  static constexpr DesignCode kCode{"高层建筑岩土工程勘察标准", "JGJ/T 72-2017", "JGJ/T72-2017"};

  TZKW_FRM_GBKC1();

  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // Pile parameters.
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.

  // Rock parameters.
  GroupBox gpb_yscs{this, "gpb_yscs", "基岩参数"};
  // The layer count, the expand/fold button and the rock layer grid.
  RockLayerGrid rocks{*this, rockGridConfig()};
  Label& lb_yanchengshu = rocks.lb_yanchengshu;
  ComboBox& cbb_yanchengshu = rocks.cbb_yanchengshu;
  Button& cbt_kuozhanbiaoge = rocks.cbt_kuozhanbiaoge;
  Grid& StringGrid_KC1 = rocks.grid;
  // The items of the resistance source and basis choosers, by
  // CoefficientSource and jgjt72::Basis; the lists never change.
  static constexpr std::string_view kSourceItems[] = {"人工指定", "程序自动插值", "自动插值与人工指定取大值",
                                                      "自动插值与人工指定取小值"};
  static constexpr std::string_view kBasisItems[] = {"岩石单轴极限抗压强度", "岩石风化程度+岩体完整程度(超规)",
                                                     "岩石风化程度+岩体完整性指数(超规)"};
  Label lb_chezhuduanzhuquzhi{this, "lb_chezhuduanzhuquzhi", "侧阻端阻取值"};
  ComboBox cbb_chezhuduanzhuquzhi{this, "cbb_chezhuduanzhuquzhi", Items(kSourceItems), 1};
  Label lb_chazhiyiju{this, "lb_chazhiyiju", "自动插值依据"};
  ComboBox cbb_chazhiyiju{this, "cbb_chazhiyiju", Items(kBasisItems), 0};
  CheckBox ckb_duanzhuxishu{this, "ckb_duanzhuxishu", "残渣厚度小于50mm的钻孔、冲孔灌注桩和无残渣挖孔桩"};
  Label lb_duanzhuxishu{this, "lb_duanzhuxishu", "极限端阻力值调整系数"};
  ComboEdit cbe_duanzhuxishu{this, "cbe_duanzhuxishu", "1.1", {"1.0", "1.1", "1.2"}};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_kesair{this, "lb_kesair", "单桩竖向极限承载力值 Qu(kN)"};
  Edit edt_Quk{this, "edt_Quk"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值 Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "其中桩端端阻力所占百分比为"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_guifan1{this, "lb_guifan1", CodeLabel(kCode)};
  Label lb_guifan2{this, "lb_guifan2", "估算单桩竖向承载力依据：第8.3.12条"};

  void cbt_computeClick() override;
  void cbb_chezhuduanzhuquzhiChange();
  void cbb_chazhiyijuChange();
  void lb_chazhiyijuDblClick();
  void ckb_duanzhuxishuChange();
  void cbe_duanzhuxishuChange();

  int layerCount() const { return rocks.layerCount(); }
  CoefficientSource source() const { return static_cast<CoefficientSource>(cbb_chezhuduanzhuquzhi.itemIndex()); }
  jgjt72::Basis basis() const { return static_cast<jgjt72::Basis>(cbb_chazhiyiju.itemIndex()); }
  bool expanded() const { return rocks.expanded(); }

  // What a calculation found. A refused one keeps what it found for the
  // layers it got to: the grid shows their derived cells as far as it got.
  struct Values {
    Section section;
    std::string ddText, tyzdText;  // the size fields after the calculation
    CoefficientSource source = CoefficientSource::Automatic;
    jgjt72::Basis basis = jgjt72::Basis::Strength;
    std::string layerCountText;
    // The source and basis choosers' texts: the program's own words
    // (kSourceItems, kBasisItems), which outlive any value.
    std::string_view sourceText, basisText;
    bool factorOn = false;
    std::string factorText;
    int precision = 0;  // item of the display precision
    double perimeter = 0, ap = 0;  // mm, mm²
    double hr = 0, qsr = 0, qpr = 0, qu = 0, ra = 0;
    double tipShare = 0;  // % of Qu
    // One rock layer: its typed cells and, as far as the calculation got
    // with it, what it found, as numbers.
    struct Layer {
      enum Stage : int { kNothing, kClassed, kResistances, kSide, kTotals };
      Stage stage = kNothing;
      std::array<std::string, kc1_columns::kQprDerived> typed;  // the input cells of its row
      double lr = 0;
      bool typedOnly = false;  // typed resistances only: no derived ones
      double qprDerived = 0, qsirDerived = 0, qpr = 0, qsir = 0;
      bool derivedQprUsed = false, derivedQsirUsed = false;
      double qsi = 0, sumQsi = 0;
      std::string note;
      // Its hardness class word and the strength range text of the class
      // (DerivedResistance's words, or "-" for typed resistances).
      std::string_view hardness, range;
    };
    // Set once the section has passed and there is a layer: the layer rows
    // then take their derived cells, as far as the calculation got.
    bool layersRead = false;
    std::vector<Layer> layers;
    bool complete = false;  // every layer handled: the shares are written too
    int beyondCodeCount = 0;
    Judgement judgement;
  };
  const Values& values() const { return last_->values; }
  // The layer rows as the calculation leaves them in the grid: the typed
  // cells and the derived ones.
  using LayerRow = std::array<std::string, kc1_columns::kCount>;
  static std::vector<LayerRow> LayerRows(const Values& v);
  static PileLines sheetLines(const Values& v, int pileNumber);

  static OptimisationDescription optimisationDescription(TZKW_FRM_GBKC1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};

 private:
  static SectionGroupConfig sectionConfig(TZKW_FRM_GBKC1& f);
  // A chooser's item list from the words it lists, and the word of its item
  // `i` (empty when none is chosen).
  static std::vector<std::string> Items(std::span<const std::string_view> words) {
    return {words.begin(), words.end()};
  }
  static std::string_view ItemWord(std::span<const std::string_view> words, int i) {
    const auto k = static_cast<std::size_t>(i);
    return i >= 0 && k < words.size() ? words[k] : std::string_view();
  }
  void resetResults() { resetOutputs({&edt_Quk, &edt_ra, &edt_percent}); }
  RockLayerGridConfig rockGridConfig();
  void enableFactorControls();

  // Reads the inputs and computes, step by step; writes nothing. The steps
  // are inline, so that a run's calculation costs no call per step (each is
  // defined with calculate() and used there alone).
  Calculated<Values> calculate() const;
  inline bool readSection(Values& v, Findings& f) const;
  inline bool readLayers(Values& v) const;
  inline void socketLengths(Values& v, Findings& f) const;
  inline void readChoices(Values& v) const;
  inline void layerResistances(Values& v, std::size_t i, Findings& f) const;
  inline double endFactor(Findings& f) const;
  inline void sideResistance(Values& v, std::size_t i, Findings& f) const;
  inline void tipResistance(Values& v) const;
  inline void capacity(Values& v) const;
  inline void judge(Values& v) const;
  inline void keepChoiceTexts(Values& v) const;
  // The result fields cleared, the layer rows' derived cells, the findings,
  // then the results.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  // The optimisation run: its inputs and its result columns.
  void startRun(const std::vector<bool>& switches) override;
  static const PageInputs<TZKW_FRM_GBKC1>& pageInputs();
  static const ResultColumns<TZKW_FRM_GBKC1>& resultColumns();
  // A run and a row taken back have one rock layer with resistances
  // interpolated from frk.
  void chooseOneInterpolatedLayer();
  // The section type of a run's combination, for its row's section word.
  static SectionType combinationType(const OptimisationCombination& c);
};

}  // namespace vk::jgjt72

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jgjt72::TZKW_FRM_GBKC1;
}  // namespace vk
