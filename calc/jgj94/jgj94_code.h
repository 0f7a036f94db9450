#pragma once
// The code the four JGJ 94-2008 calculators calculate by, declared once for
// them all: each class names it as its kCode.
#include "calc/common/window/design_code.h"

namespace vk::jgj94 {

inline constexpr DesignCode kBuildingPileCode{"建筑桩基技术规范", "JGJ 94-2008", "JGJ94-2008"};

}  // namespace vk::jgj94
