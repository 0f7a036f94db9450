#pragma once
// The optimisation page both Chongqing pile calculators share: its option
// rows, loops, the first 13 result columns, screening on Ra and Rc, the
// sorts on d, Ra and Rc and the result file's columns. The soil friction
// calculator extends the description with what it adds.
#include <string_view>

#include "calc/common/page/optimisation.h"

namespace vk::cq_pile {

namespace cq_optimisation {
// Option rows of the range grid.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kBasis, kFrk, kFuk, kGrade, kProcess };
// Result columns.
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kRc, kHr, kBasisCol, kStrength, kProcessCol, kFactor, kGradeCol,
                    kRemark };
// Section type numbers of the range grid: 1 circular .. 4 square.
constexpr int kCircle = 1;
// Strength basis numbers of the range grid.
constexpr int kOnFrk = 1, kOnFuk = 2;
}  // namespace cq_optimisation

// The `calculator` (the window) puts each combination into its inputs,
// calculates it, writes its row and takes rows back.
OptimisationDescription CqPileOptimisation(OptimisationCalculator& calculator);

namespace cq_optimisation {
// The section type word of a combination's type number (1 circular .. 4 square).
const char* TypeWord(int type);
// The process cell: "干 作 业" on fuk, the process of a circle on frk, "人工挖孔" otherwise.
std::string_view ProcessCell(int type, int basis, int processIndex);
}  // namespace cq_optimisation

}  // namespace vk::cq_pile
