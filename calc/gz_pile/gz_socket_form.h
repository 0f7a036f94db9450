#pragma once
// What the single-layer socket calculators of DBJ 52/T088-2018 share: the
// inputs (section type and sizes, socket depth, concrete grade, piling
// process, rock strength, integrity grade or index), their change handlers,
// the calculation with its checks in the code's order, the five result
// fields and the optimisation page over the same inputs. The research
// calculator adds the equivalent diameter method and the verdict through the
// hooks.
#include <optional>
#include <string>
#include <vector>

#include "calc/common/inputs/section_group.h"
#include "calc/common/inputs/socket_input_group.h"
#include "calc/common/numbers/number.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/calculator_form.h"
#include "calc/gz_pile/socket_sheets.h"

namespace vk::gz_pile {

class GzSocketForm : public CalculatorForm, public SectionGroupMembers, private DeclaredColumnsRun<GzSocketForm> {
  friend LastCalculationRun<GzSocketForm>;
  friend DeclaredColumnsRun<GzSocketForm>;

 public:
  static constexpr DesignCode kCode = kGuizhouPileCode;

  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // "基桩参数"
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.
  Label lb_hr{this, "lb_hr", "桩身嵌岩深度   hr (mm)"};
  SocketInputGroup socket{*this, {.processes = kProcessesGZ}};
  ComboEdit& cbe_hr = socket.cbe_hr;
  Label lb_hnt{this, "lb_hnt", "桩身混凝土强度等级"};
  ComboBox& cbb_hnt = socket.grade;
  Label lb_czgy{this, "lb_czgy", "基桩成桩工艺"};
  ComboBox& cbb_czgy = socket.cbb_czgy;

  // "基岩参数"
  GroupBox gpb_jycs{this, "gpb_jycs", "基岩参数"};
  Label lb_frk{this, "lb_frk", "岩石单轴抗压强度  frk (MPa)"};
  Edit& edt_frk = socket.edt_frk;
  Label lb_yswzcd{this, "lb_yswzcd", "岩体完整程度(或完整性指数)"};
  ComboEdit cbe_yswzcd{this, "cbe_yswzcd", "较完整", {"完整", "较完整", "较破碎", "0.80", "0.70", "0.60", "0.50", "0.40"}};

  // "计算结果"
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_ddeq{this, "lb_ddeq", "按面积相等折算直径 deq(mm)"};
  Edit edt_ddeq{this, "edt_ddeq"};
  Label lb_sjbeq{this, "lb_sjbeq", "承载力计算采用深径比 hr/deq"};
  Edit edt_sjbeq{this, "edt_sjbeq"};
  Label lb_kesair{this, "lb_kesair", "嵌岩段侧阻和端阻综合系数 ζr"};
  Edit edt_kesair{this, "edt_kesair"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值 Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "单桩正截面受压承载力 Rc(kN)"};
  Edit edt_rc{this, "edt_rc"};
  Label lb_guifan1{this, "lb_guifan1", QuotedTitle(kCode)};
  Label lb_guifan2{this, "lb_guifan2", Bracketed(kCode.shortNumber)};


  // Handlers.
  void cbe_hrChange();
  void edt_frkChange();
  void cbe_yswzcdChange();
  void cbb_hntChange();
  void cbb_czgyChange();
  void cbt_computeClick() override;

  SectionType sectionType() const { return static_cast<SectionType>(cbb_jmlx.itemIndex()); }

  // What one calculation works out: the pile the sheets print, and how far
  // the calculation got.
  struct Values : GzSocketPile {
    bool sectionChosen = false;  // no section item chosen: nothing is calculated, nothing shown
    // 1 when the geometry rests on an equivalent diameter method beyond the
    // code, 0 when on the code's own; -1 when the calculation stopped before
    // its geometry (a refused one keeps this).
    int beyondCodeFlag = -1;
    // The equivalent diameter method the calculation was asked for (the
    // research calculator's list item; 0 in the socket calculator).
    int method = 0;
  };
  // The values of the last calculation.
  const Values& values() const { return last_->values; }
  // The pile of the last calculation.
  const GzSocketPile& pile() const { return last_->values; }

  // The optimisation page over section, sizes, depth, frk, integrity, grade
  // and process. The research calculator passes its method list: the methods
  // run inside the sizes of non-circular sections, and the verdict fills the
  // last column and colours the row.
  static OptimisationDescription SocketOptimisation(GzSocketForm& f, ComboBox* methods = nullptr);

  // The result fields' texts; a run's row writes the same F(7, n) cells.
  static std::string DeqText(const Values& v) { return FormatFixed(v.geometry.deq, 7, 0); }
  static std::string RatioText(const Values& v) { return FormatFixed(v.geometry.r, 7, 2); }
  static std::string ZetaText(const Values& v) { return FormatFixed(v.result.zetaR, 7, 4); }

 protected:
  explicit GzSocketForm(CalculatorConfig config);
  // The configuration both windows share: the code, and the table sheet's frame.
  static CalculatorConfig Config(std::string className, std::vector<std::string> tableHeader,
                                 std::vector<std::string> tableFooter);

  // Reads the inputs and computes; writes nothing.
  Calculated<Values> calculate() const;
  // The findings, then the five result fields.
  void show(const Calculated<Values>& r);

  // Hooks of the research calculator.
  // The equivalent diameter method the calculation uses for a non-circular section (0: equal area).
  virtual int equivalentMethod() const { return 0; }
  // Whether a calculation's geometry rests on a method beyond the code.
  virtual bool beyondCode(const GzSocketPile&) const { return false; }
  // What the window shows of a calculation before its checks' effects.
  virtual void showBeforeChecks(const Values&) {}
  // The results are known, before the fields are written.
  virtual void beforeResultFields(const Values&) {}
  // The lines of one pile in both sheets, from a finished calculation's values.
  virtual PileLines sheetLines(const Values& v) const { return GzSocketSheet(v).lines(); }
  // The fields the process list's change clears.
  virtual void processChanged();
  // What a chosen section type changes besides the section group.
  virtual void sectionTypeChanged(int item);
  // Whether a calculation that wrote the sheets hides the precision pop-up.
  bool hidePrecisionAfterSheets = true;

 private:
  static SectionGroupConfig sectionConfig(GzSocketForm& f);
  // The calculation's steps, in order.
  bool chosenSection(Findings& f, Values& p) const;
  void socketGeometry(Findings& f, Values& p) const;
  void rockIntegrity(Findings& f, Values& p) const;
  void checkFracturedDepth(Findings& f, const Values& p) const;
  void socketResistance(Findings& f, Values& p) const;
  void keepTexts(Values& p) const;
  double checkedDepth(Findings& f, GzSocketPile& p) const;

  // The section enumeration of the run: each section type over its own sizes,
  // in the research calculator with the methods inside them.
  static const SectionEnumeration& Sections(bool research);

  // The result columns of the socket calculator, or of the research
  // calculator with its methods and verdict.
  static const ResultColumns<GzSocketForm>& ResultColumnsOf(bool research);
  const ResultColumns<GzSocketForm>& resultColumns() const { return ResultColumnsOf(methods_ != nullptr); }

  // The optimisation run: its inputs, declared once for both calculators
  // (the research page's with other first values and the method), and the
  // page's own, through which it assigns and takes back.
  static const PageInputs<GzSocketForm>& PageInputsOf(bool research);
  const PageInputs<GzSocketForm>& pageInputs() const { return PageInputsOf(methods_ != nullptr); }
  // Made and used where PageInputsOf is defined only, so that every build,
  // whatever its optimiser keeps of a template, finds both lists.
  template <bool kResearch>
  static const PageInputs<GzSocketForm>& SocketPageInputs();
  void writeRow(const OptimisationCombination& c, ResultRow& row) const override;

  LastCalculation<Values> last_;
  // The research calculator's method list, which its run loops over; none in
  // the socket calculator.
  ComboBox* methods_ = nullptr;
};

}  // namespace vk::gz_pile
