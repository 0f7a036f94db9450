#pragma once
// What the optimisation page's own files share (optimisation*.cpp); no
// calculator includes it.
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/common/numbers/number.h"

namespace vk {

// A progress text: the share done in whole percent, never more than 100.
// A progress only ever shows the part that is finished, so it rounds down.
inline std::string ProgressText(const char* what, double done, double total) {
  const double percent = std::min(done * 100.0 / total, 100.0);
  return std::string(what) + " " + FormatGeneral(std::floor(percent)) + " %";
}

// Range grid columns.
enum : int { kMinCol = 1, kMaxCol = 2, kStepCol = 3, kNoteCol = 4 };

}  // namespace vk
