#pragma once
// National foundation code calculator (GB 50007-2011): the characteristic
// vertical bearing capacity Ra = qpa·Ap of a rock-socketed pile by its tip,
// with qpa typed or derived from the rock strength as ψr·frk, ψr typed or
// interpolated by the rock mass integrity.
#include <optional>
#include <string>

#include "calc/common/inputs/section_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/rules/integrity.h"
#include "calc/common/window/calculator_form.h"
#include "calc/gb50007/gbjc1_sheets.h"

namespace vk::gb50007 {

class TZKW_FRM_GBJC1 : public CalculatorForm, private DeclaredColumnsRun<TZKW_FRM_GBJC1> {
  friend LastCalculationRun<TZKW_FRM_GBJC1>;
  friend DeclaredColumnsRun<TZKW_FRM_GBJC1>;

 public:
  static constexpr DesignCode kCode{"建筑地基基础设计规范", "GB 50007-2011", "GB50007-2011"};

  TZKW_FRM_GBJC1();

  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // Pile parameters.
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  SectionGroup section{*this, sectionConfig()};
  Label& lb_jmlx = section.lb_jmlx;
  ComboBox& cbe_jmlx = section.jmlx;
  Label& lb_dd = section.lb_dd;
  ComboEdit& cbe_dd = section.cbe_dd;
  Label& lb_tyzd = section.lb_tyzd;
  ComboEdit& cbe_tyzd = section.cbe_tyzd;

  // Rock parameters: the tip strength mode (rad1) and the reduction factor mode (rad2).
  GroupBox gpb_ysqdqz{this, "gpb_ysqdqz", "基岩参数"};
  RadioButton rdb_qpa{this, "rdb_qpa", "桩端岩石承载力特征值  qpa (kPa)", "rad1", false};
  Edit edt_qpaSR{this, "edt_qpaSR", "3500"};
  RadioButton rdb_frk{this, "rdb_frk", "岩石单轴抗压强度标准值frk(MPa)", "rad1", true};
  Edit edt_frk{this, "edt_frk", "35"};
  Label lb_zhejianxishu{this, "lb_zhejianxishu", "折减系数"};
  RadioButton rdb_zhidongzhishu{this, "rdb_zhidongzhishu", "自动插值(根据岩体完整程度或完整性指数对经验系数插值)",
                                "rad2", true};
  ComboEdit cbe_zhishu{this, "cbe_zhishu", "较完整",
                       {"完整", "较完整", "较破碎", "0.80", "0.75", "0.70", "0.65", "0.60", "0.55"}};
  RadioButton rdb_rengongxishu{this, "rdb_rengongxishu", "人工输入", "rad2", false};
  ComboEdit cbe_rengongxishu{this, "cbe_rengongxishu", "0.20", {"0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50"}};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_Psair{this, "lb_Psair", "推算承载力特征值折减系数ψr"};
  Edit edt_Psair{this, "edt_Psair"};
  Label lb_qpa{this, "lb_qpa", "岩石承载力特征值   qpa (kPa)"};
  Edit edt_qpaSC{this, "edt_qpaSC"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_guifan{this, "lb_guifan", CodeLabel(kCode)};
  Label lb_tiaowen{this, "lb_tiaowen", "单桩竖向承载力计算依据: 公式 8.5.6-2"};

  void cbt_computeClick() override;
  void rdb_qpaChange();
  void rdb_frkChange();
  void edt_qpaSRChange();
  void edt_frkChange();
  void rdb_zhidongzhishuChange();
  void rdb_rengongxishuChange();
  void cbe_zhishuChange();
  void cbe_rengongxishuChange();

  // What one calculation used, as its sheets print it, and how its results look.
  struct Values : FoundationPile {
    bool sectionChosen = false;  // without a section type nothing is calculated
    bool hinted = false;         // a hint on the rock or the factor: the results in magenta
  };
  // What the last calculation used, as its sheets print it.
  const Values& values() const { return last_->values; }
  const FoundationPile& pile() const { return last_->values; }

 private:
  SectionGroupConfig sectionConfig();
  // The input change reset of this window.
  void resetResults();
  // The controls' states of the two radio groups.
  void showStrengthMode();
  void showFactorMode();

  // Reads the inputs and computes, step by step; writes nothing.
  Calculated<Values> calculate() const;
  // The hints on the rock and the factor a calculation collects.
  struct RockHints {
    bool softRock = false, fracturedRock = false, factor = false;
  };
  bool readPileSection(Values& v, Findings& f) const;
  void typedTipStrength(Values& v, Findings& f) const;
  void rockStrength(Values& v, RockHints& hints, Findings& f) const;
  std::optional<IntegrityReading> reductionFactor(Values& v, RockHints& hints, Findings& f) const;
  void tipStrength(Values& v, Findings& f) const;
  void hintMessage(Values& v, const RockHints& hints, Findings& f) const;
  void keepTypedTexts(Values& v, const std::optional<IntegrityReading>& integrity) const;
  // The findings and the result fields.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  // The optimisation run: its inputs and its result columns.
  static const PageInputs<TZKW_FRM_GBJC1>& pageInputs();
  static const ResultColumns<TZKW_FRM_GBJC1>& resultColumns();
  // ψr as its field and its result cell show it.
  static std::string psiText(const Values& v);

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GBJC1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::gb50007

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using gb50007::TZKW_FRM_GBJC1;
}  // namespace vk
