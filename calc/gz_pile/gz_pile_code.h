#pragma once
// The code the three DBJ 52/T088-2018 calculators calculate by, declared once
// for them all: each class names it as its kCode.
#include "calc/common/window/design_code.h"

namespace vk::gz_pile {

inline constexpr DesignCode kGuizhouPileCode{"贵州省建筑桩基设计与施工技术规程", "DBJ 52/T088-2018", "DBJ52/T088-2018"};

}  // namespace vk::gz_pile
