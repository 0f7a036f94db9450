#pragma once
// The line shapes the pile blocks of the calculators on the 22-column rock
// layer grid share (the Guangdong foundation code, the Guizhou layered rock
// and the highway bridge code): the shapes of their layer tables, and the
// lines they write alike.
#include <string>
#include <vector>

#include "calc/common/window/pile_sheet.h"

namespace vk::layered_sheet {

// The typed unit resistances sit further in than the other tables.
inline constexpr sheet::TableShape kTypedResistanceTable{.indent = 10, .width = 32};
// The integrity tables of the interpolating modes that name no weathering
// are narrower than the block's.
inline constexpr sheet::TableShape kNarrowTable{.indent = sheet::kIndentWidth, .width = 32};

// The note of a soft rock whose tip lies bare too long, in two lines.
inline std::vector<std::string> SoftRockNote() {
  return {"      软化系数≤0.6的软质岩，施工时无可靠    ", "                措施缩短桩端基岩暴露时间     "};
}

}  // namespace vk::layered_sheet
