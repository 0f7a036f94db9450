#pragma once
// What both calculators of the Chongqing pile code DBJ 50-200-2014 share
// beyond the Chongqing socket form: the slope condition box, the rock
// strength basis for every section (with α0 for the non-circular ones), and
// the handlers that set up the section type and the basis.
// The soil friction calculator adds its soil terms through the hooks.
// Both calculate their optimisation runs alike: the form is the calculator
// of its page, and each window declares its result columns from the ones
// they share.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/bases/chongqing_form.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"

namespace vk::cq_pile {

class CqPileForm : public ChongqingSocketForm, protected OptimisationCalculator {
 public:
  static constexpr DesignCode kCode{"建筑桩基础设计与施工验收规范", "DBJ 50-200-2014", "DBJ50-200-2014"};

  CheckBox ckb_ystj{this, "ckb_ystj", "", false};
  Label lb_frk_ystj{this, "lb_frk_ystj",
                    "桩中心距边坡水平距离大于边坡高度、位于斜坡上桩基嵌岩段桩边距斜坡边最小水平距离不小于5m"};

  // Handlers.
  void rdb_frkChange();
  void rdb_fukChange();
  void ckb_ystjChange();
  void cbt_computeClick() override;

  // "返回" of the optimisation page: besides the pages, "结果" or "计算" by
  // whether the sheets hold a pile.
  void backFromOptimisation();

  // The optimisation page's inputs, the same on both windows: the section,
  // the depth, the basis with frk or fuk, the grade, then the process and
  // the slope box, each with its range row, its assignment and its
  // take-back from the columns both windows open with.
  static const PageInputs<CqPileForm>& pageInputs();

 protected:
  explicit CqPileForm(CalculatorConfig config);
  // The table sheet's frame: the socket resistance columns, then `more`
  // (two heading lines) of `moreWidth` columns.
  static CalculatorConfig SheetConfig(std::string className, int moreWidth = 0,
                                      const std::array<std::string, 2>& more = {});
  // "计算" clears the box of a circle before it calculates (see cbt_computeClick).
  bool slopeConditionMet() const override {
    return sectionType() != SectionType::Circular && ckb_ystj.checked();
  }

  // The optimisation run. The slope box counts as it stood when the run
  // started, although the basis and circle handlers clear it on the way: it
  // is put back before every calculation that reads it and once more when
  // the run is over, after its last combination is shown.
  void startRun(const std::vector<bool>& switches) override;
  // A run's combination calculated without showing it; false when refused.
  bool calculateCombination() override;
  // What "计算" does on the input page once the inputs are calculated, without
  // the sheets: a run's combination shown as if "计算" had calculated it.
  void showCombination() override;
  void endRun() override;
  // The result columns both windows open with, up to the concrete grade
  // (cq_optimisation::Column), for window `Window`: Rc's field in the file
  // ends the line when `rcLast`.
  // They are made in cq_pile_columns.h.
  template <class Window>
  static auto PileColumns(bool rcLast);
  // Their order in the file, Ra after the factor and Rc after the grade; a
  // window's own file columns follow.
  static FileOrder PileFileOrder();
  // The remark column, column `id`.
  static PageColumn RemarkColumn(int id);
  bool slopeAtStart_ = false;
  // The status label keeps the colour of its last message when a later
  // calculation only empties it: where a run's last combination gives it no
  // message of its own, it has the colour the run's earlier combinations
  // left, as after "计算" on each of them in turn.
  std::optional<Color> runMessageColour_;
  void sectionTypeChanged(int item) override;

 private:
  void refillProcesses();
  // Re-applies the circle's settings of the chosen basis.
  void reapplyCircle();
  void applyTipBasis();
  void applyRockBasis(bool refill);
};

}  // namespace vk::cq_pile
