/*
 * Builds the JGJ 94 circular socket form by giving the base form this code's list of piling
 * processes.
 */
#include "calc/jgj94/socket_form.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jgj94 {

Jgj94SocketForm::Jgj94SocketForm(CalculatorConfig config)
    : CircularSocketForm(std::move(config), kProcessesJGJ94) {}

}  // namespace vk::jgj94
