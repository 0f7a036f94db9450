#pragma once
// Research calculator of JGJ 94-2008: the split side and tip resistance of
// the code's commentary applied to what the code does not cover: elliptical
// and rectangular sections through an equivalent diameter, sockets through
// up to nine rock layers, socket depths beyond the code's limit and typed
// coefficients. Every result is judged "合规" or "超规".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/inputs/section_group.h"
#include "calc/common/inputs/warning_panel.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/rock_layers.h"
#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/calculator_form.h"
#include "calc/common/window/verdict.h"
#include "calc/jgj94/jgj94_code.h"
#include "calc/jgj94/split_coefficients.h"

namespace vk::jgj94 {

template <std::size_t N>
std::vector<std::string> ItemList(const std::array<const char*, N>& items) {
  return {items.begin(), items.end()};
}

class TZKW_FRM_GBZJ3 : public CalculatorForm, public SectionGroupMembers, private DeclaredColumnsRun<TZKW_FRM_GBZJ3> {
  friend LastCalculationRun<TZKW_FRM_GBZJ3>;
  friend DeclaredColumnsRun<TZKW_FRM_GBZJ3>;

 public:
  static constexpr DesignCode kCode = kBuildingPileCode;

  TZKW_FRM_GBZJ3();

  WarningPanel alert;

  // Input page: the pile group.
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.
  Label lb_hnt{this, "lb_hnt", "桩身混凝土强度等级"};
  ComboBox cbb_hnt{this, "cbb_hnt", {"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, 1};
  Label lb_czgy{this, "lb_czgy", "基桩成桩工艺"};
  ComboBox cbb_czgy{this, "cbb_czgy", {"干作业成桩(清底干净)", "泥浆护壁成桩", "泥浆护壁成桩后注浆"}, 1};
  Label lb_deqcheck{this, "lb_deqcheck", "等效直径算法"};
  ComboBox cbb_deqcheck{this, "cbb_deqcheck", ItemList(kEquivalentMethodItems), 0};
  Label lb_jmApU{this, "lb_jmApU", "截面面积周长"};
  ComboBox cbb_JmApU{this, "cbb_JmApU", {"按基桩原始截面尺寸计算", "按等效直径虚拟圆桩计算"}, 0};

  // The rock group.
  GroupBox gpb_yscs{this, "gpb_yscs", "基岩参数"};
  // The layer count, the expand/fold button and the rock layer grid.
  RockLayerGrid rocks{*this, rockGridConfig()};
  Label& lb_yanchengshu = rocks.lb_yanchengshu;
  ComboBox& cbb_yanchengshu = rocks.cbb_yanchengshu;
  Button& cbt_kuozhanbiaoge = rocks.cbt_kuozhanbiaoge;
  Grid& StringGrid_GBZJ3 = rocks.grid;
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "桩嵌岩段侧阻端阻系数"};
  ComboBox cbb_chezhuxishu{this, "cbb_chezhuxishu", ItemList(kCoefficientSourceItems), 1};
  Label lb_yanshiqiangdu{this, "lb_yanshiqiangdu", "岩石强度取值"};
  Label lb_qiangduquzhi{this, "lb_qiangduquzhi", "定侧阻端阻系数"};
  ComboBox cbb_qiangduzhi{this, "cbb_qiangduzhi", ItemList(kStrengthRuleItems), 0};
  Label lb_qiangduquzhi_czljs{this, "lb_qiangduquzhi_czljs", "计算嵌岩段阻力"};
  ComboBox cbb_qiangduquzhi_czljs{this, "cbb_qiangduquzhi_czljs", ItemList(kStrengthRuleItems), 2};
  Label lb_qianyanchangdu{this, "lb_qianyanchangdu", "嵌岩深度取值"};
  Label lb_qianyanshengdu{this, "lb_qianyanshengdu", "定各岩层深径比"};
  ComboBox cbb_qianyanshengdu{this, "cbb_qianyanshengdu", ItemList(kDepthRatioItems), 0};
  Label lb_qianyanshengdu_czljs{this, "lb_qianyanshengdu_czljs", "嵌岩长度起算点"};
  ComboBox cbb_qianyanshengdu_czljs{this, "cbb_qianyanshengdu_czljs", ItemList(kSocketStartItems), 0};
  CheckBox ckb_chaoguifan{this, "ckb_chaoguifan", "侧阻力计算采用的嵌岩深度突破规范限值"};
  CheckBox ckb_duanzhuzhejian{this, "ckb_duanzhuzhejian", "突破限值时端阻系数折减"};
  ComboEdit cbe_duanzhuzhejian{this, "cbe_duanzhuzhejian", "0.00",
                               {"0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1.00"}};

  // The result group.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_ddeq{this, "lb_ddeq", "按特定算法等效直径 deq(mm)"};
  Edit edt_ddeq{this, "edt_ddeq"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_percent{this, "lb_percent", "其中总极限端阻力所占百分比"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_RaZW1{this, "lb_RaZW1", "规范综合系数法确定的承载力"};
  Edit edt_RaZW{this, "edt_RaZW"};
  Label lb_Rc{this, "lb_Rc", "桩 身 承 载 力 设 计 值 Rc(kN)"};
  Edit edt_Rc{this, "edt_Rc"};
  Label lb_Quk{this, "lb_Quk", "嵌岩段总极限阻力值  Qrk(kN)"};
  Edit edt_Quk{this, "edt_Quk"};
  Edit edt_kersair{this, "edt_kersair"};
  Label lb_guifan1{this, "lb_guifan1", CodeLabel(kCode)};

  // The calculation and the input change handlers.
  void cbt_computeClick() override;
  void cbb_hntChange();
  void cbb_czgyChange();
  void cbb_deqcheckChange();
  void cbb_JmApUChange();
  void ckb_chaoguifanChange();
  void ckb_duanzhuzhejianChange();
  void cbe_duanzhuzhejianChange();
  // The rock group.
  void cbb_chezhuxishuChange();
  void cbb_qiangduzhiChange();
  void cbb_qiangduquzhi_czljsChange();
  void cbb_qianyanshengduChange();
  void cbb_qianyanshengdu_czljsChange();

  // 1 after a calculation of a non-circular pile, 0 after a circular one.
  int beyondCodeFlag = 0;

  int layerCount() const { return rocks.layerCount(); }
  CoefficientSource coefficientSource() const { return static_cast<CoefficientSource>(cbb_chezhuxishu.itemIndex()); }

  // What one layer of the last calculation used.
  struct LayerValues {
    double lr = 0, frk = 0;
    double hr = 0, ratio = 0, fx = 0;  // interpolation inputs
    double zsDetermined = 0, zpDetermined = 0, zs = 0, zp = 0;  // process factor applied
    double sideLength = 0, fr = 0;
    double sumQrs = 0, qrs = 0, share = 0;
    std::string fxText, frText;  // the strengths as the rules write them
    std::string lrText;  // the length as the grid shows it ("0.00" for an empty cell)
    std::string typedZsText, typedZpText;  // the typed coefficients' cells, where they count
    const char* hardness = "";  // the rock hardness class word
    bool beyondLimit = false;
    double limit = 0;  // the depth ratio limit the layer lies beyond; 0 within it
    bool lengthAsTyped = true;  // the side length is the layer's typed length
  };
  // The steps of the calculation, in their order. A refused calculation
  // keeps what it found before the refusal, and the page shows that much.
  enum class Step : std::uint8_t {
    None, Section, Lengths, DepthRatios, Hardness, Strengths, Coefficients, Resistances, Shares, Done
  };
  // The working values of the last calculation, which the sheets print.
  struct Values {
    Section section;
    bool sidesOrdered = false;  // a rectangle's sides written again, the long one first
    // The size fields as typed, without the blanks around them; empty where the
    // sides were put in order (sidesOrdered), whose texts are the section's.
    std::string firstSizeText, secondSizeText;
    int precision = 0;  // item of the display precision
    int method = 0, basis = 0;
    int gradeIndex = 0;  // the concrete grade
    CoefficientSource source = CoefficientSource::Automatic;
    int coefficientRule = 0, resistanceRule = 0;  // the strength rules (StrengthRule)
    int depthChoice = 0, socketStart = 0;  // DepthRatioChoice and SocketStart
    bool beyondBox = false;  // the depth ratio limit may be passed
    bool reduceTip = false;  // and beyond it the tip coefficient is reduced
    std::string reductionText;  // the reduction factor as typed, where it applies
    double deq = 0, ap = 0, perimeter = 0;  // mm, mm², mm
    double sumLr = 0;
    BottomLayerGroup group;
    double groupRatio = 0, usedGroupRatio = 0;
    double processFactor = 0, psiC = 0, fc = 0;
    int processIndex = 1;
    std::vector<RockLayer> rock;  // the layers as typed
    std::vector<LayerValues> layers;
    double sumQrs = 0, qrp = 0, qrk = 0, ra = 0;
    double zetaRz = 0, qrkz = 0, raz = 0, rc = 0;
    double tipShare = 0;
    int beyondCodeCount = 0;
    Judgement judgement;
    // How far the calculation went: the step it reached and the layers that
    // step finished.
    Step reached = Step::None;
    int layersDone = 0;
  };
  const Values& values() const { return last_->values; }

  // The two sheets' lines of a finished calculation.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

  // The optimisation page: section types enumerated with their own loops,
  // rows of piles beyond the code drawn red.
  static OptimisationDescription optimisationDescription(TZKW_FRM_GBZJ3& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};

 private:
  static SectionGroupConfig sectionConfig(TZKW_FRM_GBZJ3& f);
  void sectionTypeChanged(int item);
  void resetResults(bool deq, bool quk, bool ra, bool share, bool raz, bool rc);
  void resetLayerResults() { resetResults(false, true, true, true, true, false); }
  RockLayerGridConfig rockGridConfig();
  void layerCountChanged(int layers);
  ColumnShows layerColumnShows(GridChange change, bool expanded) const;

  // Reads the inputs and computes, step by step; writes nothing.
  Calculated<Values> calculate() const;
  bool readPileSection(Values& v, Findings& f) const;
  void readChoices(Values& v) const;
  void equivalentSection(Values& v) const;
  double tipReduction(Values& v, Findings& f) const;
  void readLayers(Values& v, Findings& f) const;
  void depthRatios(Values& v) const;
  void strengths(Values& v, Findings& f) const;
  void pilingProcess(Values& v) const;
  void coefficients(Values& v, double reduction, Findings& f) const;
  void resistances(Values& v) const;
  void judge(Values& v) const;
  void layerShares(Values& v) const;
  void combinedCheck(Values& v, double frkBottom) const;
  void shaftStrength(Values& v) const;

  // Shows a calculation on the input page: the findings, the layer grid's
  // derived cells as far as the calculation went, the result fields.
  void show(const Calculated<Values>& r);
  void showLayerCells(const Values& v);
  void showResults(const Values& v);

  // The result fields' texts, F(7, 0) and F(7, 4); a result row writes the same
  // with row.fixed.
  static std::string deqText(double deq);
  static std::string zetaText(double zeta);

  LastCalculation<Values> last_;

  // The optimisation run: its inputs and its result columns.
  void startRun(const std::vector<bool>& switches) override;
  // One rock layer with automatic coefficients, as a run computes.
  void chooseOneAutomaticLayer();
  static const PageInputs<TZKW_FRM_GBZJ3>& pageInputs();
  void writeRow(const OptimisationCombination& c, ResultRow& row) const override;
  static const ResultColumns<TZKW_FRM_GBZJ3>& resultColumns();
};

}  // namespace vk::jgj94

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jgj94::TZKW_FRM_GBZJ3;
}  // namespace vk
