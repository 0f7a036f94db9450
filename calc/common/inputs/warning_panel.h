#pragma once
// The warning panel a research calculator opens on: it lists the window's
// options that go beyond the code and offers "我同意" (show the calculator)
// and "不同意" (close the window). The panel hides the input page while it
// stands; once agreed to it is never shown again in that window.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/window/calculator_form.h"

namespace vk {

class WarningPanel {
 public:
  // One blue line of the option list: the label's name and its text.
  struct Line {
    std::string name;
    std::string text;
  };
  // Constructed as a member of the calculator, after the calculator's pages.
  WarningPanel(CalculatorForm& form, std::vector<Line> options);
  WarningPanel(const WarningPanel&) = delete;
  WarningPanel& operator=(const WarningPanel&) = delete;

  Layout AlertLayer;
  Label Label1;   // "警    示"
  Label Label2;   // "本模块存在以下超规选项："
  Label Label10;  // the three red closing lines
  Label Label11;
  Label Label12;
  Button cbt_tongyi;
  Button cbt_butongyi;

  const std::vector<std::unique_ptr<Label>>& options() const { return options_; }

  void cbt_tongyiClick();
  void cbt_butongyiClick();

 private:
  CalculatorForm& form_;
  std::vector<std::unique_ptr<Label>> options_;
};

}  // namespace vk
