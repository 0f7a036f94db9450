/*
 * Makes the single-rock socket inputs and registers them in the form, each with its starting text
 * or item.
 */
#include "calc/common/inputs/socket_input_group.h"

#include "calc/common/controls/form.h"

namespace vk {

std::vector<std::string> SocketInputGroup::ProcessItems(std::span<const PilingProcess> processes) {
  std::vector<std::string> items;
  for (const PilingProcess& p : processes) items.emplace_back(p.item);
  return items;
}

SocketInputGroup::SocketInputGroup(Form& form, SocketInputGroupConfig config)
    : processes_(config.processes),
      cbe_hr(&form, "cbe_hr", config.depthItems.front(), config.depthItems),
      edt_frk(&form, "edt_frk", "25"),
      grade(&form, config.gradeName, {kConcreteGrades.begin(), kConcreteGrades.end()}, 1),
      cbb_czgy(&form, "cbb_czgy", ProcessItems(processes_), 1) {}

}  // namespace vk
