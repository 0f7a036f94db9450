#pragma once
// Sheet text shared by the two JGJ 94-2008 calculators that split the socket
// resistance into side and tip parts.
#include <string>
#include <vector>

namespace vk::jgj94 {

// Section 3 of the pile block: the code and its formulas, up to "4.承载力计算".
const std::vector<std::string>& SplitFormulaSheetLines();

}  // namespace vk::jgj94
