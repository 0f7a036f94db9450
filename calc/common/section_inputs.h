#pragma once
// The two size fields of a window with a section chooser ("圆桩", "椭圆桩",
// "矩形桩"): the first holds the diameter d or the long side a, the second
// the straight length c of an ellipse or the short side b of a rectangle.
// Choosing a section relabels both and gives the second field the list and
// the value that suit the section.
#include <string>
#include <vector>

#include "calc/common/controls.h"

namespace vk {

struct SectionCaptions {
  std::string diameter, straightLength;  // circle and ellipse
  std::string longSide, shortSide;       // rectangle
};

// For section item `item` (0 circle, 1 ellipse, 2 rectangle; anything else
// changes nothing): the captions; the second field and its label enabled
// except for a circle; the second field's list "100".."1200" with "500"
// chosen for an ellipse, "1000".."2000" with "1000" chosen for a rectangle,
// and "0" for a circle, whose list is refilled with the ellipse's list when
// `refillCircleList` is set and stays as it was otherwise. Writing the second
// field fires its change handler.
void ShowSectionSizes(int item, const SectionCaptions& captions, Label& firstLabel, Label& secondLabel,
                      ComboEdit& second, bool refillCircleList);

}  // namespace vk
