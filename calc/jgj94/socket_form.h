#pragma once
// What the three single-rock-layer calculators of JGJ 94-2008 share beyond
// the circular socket form: the code's process list and name, and the option
// rows and process columns of their optimisation pages.
#include <string>
#include <vector>

#include "calc/common/circular_socket_form.h"
#include "calc/common/optimisation.h"

namespace vk {

class Jgj94SocketForm : public CircularSocketForm {
 public:
  // Optimisation: the ranges of d, socket depth, frk, grade and process, in
  // that order (d outermost), with the defaults every one of these pages opens with.
  std::vector<OptionRow> socketOptionRows();

  // Result cells: the process's table word and ψc, and the combination's depth ratio.
  ResultCell processWordCell() const;
  ResultCell psiCCell() const;
  static ResultCell depthRatioCell();
  // Take-back of d, depth, frk, grade and process from the result columns that hold them.
  std::vector<TakeBack> socketTakeBacks(int dColumn, int hrColumn, int frkColumn, int gradeColumn,
                                        int processColumn);

 protected:
  explicit Jgj94SocketForm(CalculatorConfig config);
};

}  // namespace vk
