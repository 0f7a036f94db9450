#include "calc/common/section_inputs.h"

namespace vk {

std::vector<std::string> Hundreds(int from, int to) {
  std::vector<std::string> out;
  for (int v = from; v <= to; v += 100) out.push_back(std::to_string(v));
  return out;
}

void ShowSectionSizes(int item, const SectionCaptions& captions, Label& firstLabel, Label& secondLabel,
                      ComboEdit& second, bool refillCircleList) {
  if (item < 0 || item > 2) return;
  const bool rectangle = item == 2;
  firstLabel.setText(rectangle ? captions.longSide : captions.diameter);
  secondLabel.setText(rectangle ? captions.shortSide : captions.straightLength);
  secondLabel.setEnabled(item != 0);
  second.setEnabled(item != 0);
  if (rectangle)
    second.setItems(Hundreds(1000, 2000));
  else if (item == 1 || refillCircleList)
    second.setItems(Hundreds(100, 1200));
  if (item == 0)
    second.setText("0");
  else
    second.setText(rectangle ? "1000" : "500");
}

}  // namespace vk
