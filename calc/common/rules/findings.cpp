#include "calc/common/rules/findings.h"

namespace vk {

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
