#pragma once
// The socket inputs of a single-rock-layer window: the socket depth text
// (millimetres, or a multiple of the base side such as "1.5d"), the rock
// strength, the concrete grade and the piling process, whose items and
// factors come from the code's process table.
//
// The group owns its controls and registers them in the window's form under
// their window names; the window binds their change handlers, since what a
// change clears differs from code to code.
#include <span>
#include <string>
#include <vector>

#include "calc/common/controls/controls.h"
#include "calc/common/rules/socket_rules.h"

namespace vk {

class Form;

struct SocketInputGroupConfig {
  // The depth list until a section type chooses another.
  std::vector<std::string> depthItems = SocketDepthItems('d');
  // "cbb_hnt" in most windows, "cbe_hnt" in some.
  std::string gradeName = "cbb_hnt";
  // The code's piling processes; the second is chosen to start with.
  std::span<const PilingProcess> processes = kProcessesJGJ94;
};

class SocketInputGroup {
 public:
  SocketInputGroup(Form& form, SocketInputGroupConfig config);
  SocketInputGroup(const SocketInputGroup&) = delete;
  SocketInputGroup& operator=(const SocketInputGroup&) = delete;

  static std::vector<std::string> ProcessItems(std::span<const PilingProcess> processes);

 private:
  std::span<const PilingProcess> processes_;

 public:
  ComboEdit cbe_hr;
  Edit edt_frk;
  ComboBox grade;
  ComboBox cbb_czgy;

  std::span<const PilingProcess> processes() const { return processes_; }
  // The chosen process's row of the table; the second row when none is chosen.
  int processIndex() const { return cbb_czgy.itemIndex() < 0 ? 1 : cbb_czgy.itemIndex(); }
  const PilingProcess& process() const { return processes_[static_cast<std::size_t>(processIndex())]; }
};

}  // namespace vk
