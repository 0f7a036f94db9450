/*
 * Relabels the two size fields for a chosen section item and gives the second field its list and
 * starting value.
 */
#include "calc/common/section_inputs.h"

#include "calc/common/socket_rules.h"

namespace vk {

void ShowSectionSizes(int item, const SectionCaptions& captions, Label& firstLabel, Label& secondLabel,
                      ComboEdit& second, bool refillCircleList) {
  if (item < 0 || item > 2) return;
  const bool rectangle = item == 2;
  firstLabel.setText(rectangle ? captions.longSide : captions.diameter);
  secondLabel.setText(rectangle ? captions.shortSide : captions.straightLength);
  secondLabel.setEnabled(item != 0);
  second.setEnabled(item != 0);
  // A rectangle always gets its own list. A circle keeps the list it had unless a refill is asked
  // for.
  if (rectangle)
    second.setItems(HundredSteps(1000, 2000));
  else if (item == 1 || refillCircleList)
    second.setItems(HundredSteps(100, 1200));
  if (item == 0)
    second.setText("0");
  else
    second.setText(rectangle ? "1000" : "500");
}

}  // namespace vk
