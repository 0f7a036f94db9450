/*
 * Covers a research calculator with a warning until the user answers. The constructor colours the
 * fixed labels, adds one blue label per option line, hides the main, result and optimisation
 * layers, shows the alert and wires its two buttons. Agreeing reveals only the main layer;
 * refusing goes through the calculator's exit handler.
 */
#include "calc/common/inputs/warning_panel.h"

namespace vk {

WarningPanel::WarningPanel(CalculatorForm& form, std::vector<Line> options)
    : AlertLayer(&form, "AlertLayer"),
      Label1(&form, "Label1", "警    示"),
      Label2(&form, "Label2", "本模块存在以下超规选项："),
      Label10(&form, "Label10", "超规选项，仅供研究，"),
      Label11(&form, "Label11", "实际工程，不得采用，"),
      Label12(&form, "Label12", "否则后果自负  ！！！"),
      cbt_tongyi(&form, "cbt_tongyi", "我同意"),
      cbt_butongyi(&form, "cbt_butongyi", "不同意"),
      form_(form) {
  for (Label* red : {&Label1, &Label10, &Label11, &Label12}) red->setFontColor(colors::Red);
  Label2.setFontColor(colors::Blue);
  cbt_tongyi.setFontColor(colors::Red);
  for (Line& l : options) {
    // Each option line becomes a label the panel owns, registered in the form under the name that
    // line supplies.
    options_.push_back(std::make_unique<Label>(&form, std::move(l.name), std::move(l.text)));
    options_.back()->setFontColor(colors::Blue);
  }
  // The calculator stays out of reach until the user agrees.
  form_.MainFormLayer.hide();
  form_.JieGuo_DocLayer.hide();
  form_.YouHuaFormLayer.hide();
  AlertLayer.show();
  cbt_tongyi.onClick = [this] { cbt_tongyiClick(); };
  cbt_butongyi.onClick = [this] { cbt_butongyiClick(); };
}

void WarningPanel::cbt_tongyiClick() {
  // Only the main layer comes back; the result and optimisation layers stay hidden.
  AlertLayer.hide();
  form_.MainFormLayer.show();
}

void WarningPanel::cbt_butongyiClick() { form_.cbt_tuichuClick(); }

}  // namespace vk
