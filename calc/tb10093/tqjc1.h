#pragma once
// Railway bridge code calculator (TB 10093-2017): the allowable capacity [P]
// of a driven or bored pile or column pile on or in rock, for circular,
// elliptical and rectangular sections.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/inputs/section_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/window/calculator_form.h"
#include "calc/tb10093/railway_sheets.h"

namespace vk::tb10093 {

class TZKW_FRM_TQJC1 : public CalculatorForm, public SectionGroupMembers, private DeclaredColumnsRun<TZKW_FRM_TQJC1> {
  friend LastCalculationRun<TZKW_FRM_TQJC1>;
  friend DeclaredColumnsRun<TZKW_FRM_TQJC1>;

 public:
  static constexpr DesignCode kCode{"铁路桥涵地基和基础设计规范", "TB 10093-2017", "TB10093-2017"};

  TZKW_FRM_TQJC1();

  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // Pile parameters.
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.
  Label lb_hr{this, "lb_hr", "桩身嵌岩深度   hr (mm)"};
  ComboEdit cbe_hr{this, "cbe_hr", "1.0d",
                   {"1.0d", "1.5d", "2.0d", "2.5d", "3.0d", "3.5d", "4.0d", "1000", "1500", "2000", "2500", "3000"}};
  Label lb_czgy{this, "lb_czgy", "基桩成桩工艺"};
  ComboBox cbb_czgy{this, "cbb_czgy", Items(kInstallationItems), 1};

  // Rock parameters.
  GroupBox gbp_jycs{this, "gbp_jycs", "基岩参数"};
  Label lb_frk{this, "lb_frk", "岩石单轴抗压强度  R (MPa)"};
  Edit edt_frk{this, "edt_frk", "25"};
  Label lb_ysjqdqk{this, "lb_ysjqdqk", "岩石层情况"};
  ComboBox cbb_ysjqdqk{this, "cbb_ysjqdqk", Items(ConditionItems(Installation::Bored)), 1};

  // Results.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_ra{this, "lb_ra", "桩(管柱)的容许承载力 [P](kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_Pr{this, "lb_Pr", "其中桩(管柱)的端阻力 Pp(kN)"};
  Edit edt_Pr{this, "edt_Pr"};
  Label lb_percent{this, "lb_percent", "端阻力所占容许承载力百分比"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_guifan1{this, "lb_guifan1", CodeLabel(kCode)};
  Label lb_guifan2{this, "lb_guifan2", "容许承载力计算公式：6.2.2-3、6.2.2-4"};

  void cbt_computeClick() override;
  void cbe_hrChange();
  void cbb_czgyChange();
  void edt_frkChange();
  void cbb_ysjqdqkChange();

  Installation installation() const {
    return cbb_czgy.itemIndex() == 0 ? Installation::Driven : Installation::Bored;
  }

  // What one calculation used, as its sheets print it.
  struct Values : RailwayPile {
    bool sectionChosen = false;  // without a section type nothing is calculated
    bool formulaChosen = false;  // the calculation came as far as the installation's formula
  };
  // What the last calculation used, as its sheets print it.
  const Values& values() const { return last_->values; }
  const RailwayPile& pile() const { return last_->values; }

  // The input change reset of this window.
  void resetResults();

 private:
  static SectionGroupConfig sectionConfig(TZKW_FRM_TQJC1& f);
  // A chooser's item list from the words it lists, and the word of its item
  // `i` (empty when none is chosen).
  static std::vector<std::string> Items(std::span<const std::string_view> words) {
    return {words.begin(), words.end()};
  }
  static std::string_view ItemWord(std::span<const std::string_view> words, int i) {
    const auto k = static_cast<std::size_t>(i);
    return i >= 0 && k < words.size() ? words[k] : std::string_view();
  }
  // Reads the inputs and computes; writes nothing.
  Calculated<Values> calculate() const;
  // The formula caption, the findings and the result fields.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  // The optimisation run: its inputs and its result columns.
  static const PageInputs<TZKW_FRM_TQJC1>& pageInputs();
  static const ResultColumns<TZKW_FRM_TQJC1>& resultColumns();
  // The share field's text: the tip share by the display precision with its "%", or "-".
  static std::string shareText(const Values& v);
  // The number the share field shows before its "%"; NaN when it shows "-".
  static double shownShare(const Values& v);
  // The tip share the share field writes: whole under the tens and hundreds precisions.
  static double fieldShare(const Values& v);

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_TQJC1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::tb10093

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using tb10093::TZKW_FRM_TQJC1;
}  // namespace vk
