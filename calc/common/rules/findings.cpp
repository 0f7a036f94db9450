/*
 * Records a refusal and leaves the calculation by throwing Refused, which Calculate catches. It
 * also aborts the program when a last calculation is read during its remake.
 */
#include "calc/common/rules/findings.h"

#include <cstdio>
#include <cstdlib>

namespace vk {

void LastCalculationReadWhileRemade() {
  std::fputs("A calculation read the last calculation while it was being made again in its place\n", stderr);
  std::abort();
}

void Findings::refuse(const Control& input, std::string message) {
  refusingInput_ = writable(input);
  refuse(std::move(message));
}

void Findings::refuse(std::string message) {
  refused_ = true;
  refusal_ = std::move(message);
  throw Refused{};
}

}  // namespace vk
