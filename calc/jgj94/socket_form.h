#pragma once
// What the three single-rock-layer calculators of JGJ 94-2008 share: the
// inputs (diameter, socket depth, rock strength, concrete grade, piling
// process), their checks in the order d, depth, frk, the input lines of the
// pile block, and the option rows and process columns of their optimisation pages.
#include <string>
#include <vector>

#include "calc/common/calculator_form.h"
#include "calc/common/optimisation.h"

namespace vk {

class Jgj94SocketForm : public CalculatorForm {
 public:
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};
  ComboEdit cbe_dd{this, "cbe_dd", "1000",
                   {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"}};
  ComboEdit cbe_hr{this, "cbe_hr", "1.0d",
                   {"1.0d", "1.5d", "2.0d", "2.5d", "3.0d", "3.5d", "4.0d", "1000", "1500", "2000", "2500", "3000"}};
  Edit edt_frk{this, "edt_frk", "25"};
  ComboBox cbe_hnt{this, "cbe_hnt", {"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, 1};
  ComboBox cbb_czgy{this, "cbb_czgy", {"干作业成桩(清底干净)", "泥浆护壁成桩", "泥浆护壁成桩后注浆"}, 1};
  Label lb_guifan{this, "lb_guifan", "《建筑桩基技术规范》(JGJ94-2008)"};

  // The process the last calculation used (index into the process table).
  int processIndex() const { return processIndex_; }

  // Optimisation: the ranges of d, socket depth, frk, grade and process, in
  // that order (d outermost), with the defaults every one of these pages opens with.
  std::vector<OptionRow> socketOptionRows();

  // What the checked inputs give; each calculator's working values start with these.
  struct SocketInputs {
    double d = 0, frk = 0, hr = 0;
    bool depthIsMultiple = false;
    double typedRatio = 0;  // hr / d as typed, before any clamp
    std::string hardness;   // the rock hardness class word
    int processIndex = 1;
  };
  // Result cells: the process's table word and ψc, and the combination's depth ratio.
  ResultCell processWordCell() const;
  ResultCell psiCCell() const;
  static ResultCell depthRatioCell();
  // Take-back of d, depth, frk, grade and process from the result columns that hold them.
  std::vector<TakeBack> socketTakeBacks(int dColumn, int hrColumn, int frkColumn, int gradeColumn,
                                        int processColumn);

 protected:
  explicit Jgj94SocketForm(CalculatorConfig config);

  // Reads d and frk leniently and checks d, the socket depth and frk in this
  // order, aborting at the first bad one; shows the rock hardness class.
  SocketInputs readSocketInputs();

  // The pile block's lines from "1.基桩编号" to "2.3 基桩成桩工艺".
  std::vector<std::string> inputSheetLines(const std::string& pile, double frk, bool depthIsMultiple) const;

 private:
  int processIndex_ = 1;
};

}  // namespace vk
