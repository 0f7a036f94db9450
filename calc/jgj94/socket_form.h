#pragma once
// The circular socket form as the three single-rock-layer calculators of
// JGJ 94-2008 configure it: the code's process list and name, and the option
// rows of their optimisation pages.
#include <string>
#include <vector>

#include "calc/common/bases/circular_socket_form.h"
#include "calc/common/page/optimisation.h"

namespace vk {

class Jgj94SocketForm : public CircularSocketForm {
 public:
  // Optimisation: the ranges of d, socket depth, frk, grade and process, in
  // that order (d outermost), with the defaults every one of these pages opens with.
  static std::vector<OptionRow> SocketOptionRows();
  // Writes a combination of those rows into the inputs, in that order.
  void assignSocket(const OptimisationCombination& c);
  // Takes d, depth, frk, grade and process back from the result columns that hold them.
  void takeBackSocket(const std::vector<std::string>& cells, int dColumn, int hrColumn, int frkColumn,
                      int gradeColumn, int processColumn);

 protected:
  explicit Jgj94SocketForm(CalculatorConfig config);
};

}  // namespace vk
