#pragma once
// The one list of the program's calculators: for each its class name (which
// is also the name of its window, its Designer form and the launcher's key),
// its code, its window's caption and a factory of the plain calculator. The launcher,
// the Qt windows and every test that goes over all calculators walk this
// list, so a calculator added here is opened, shown and tested everywhere.
//
// It names every calculator class, so it sits above the code families: no
// family and nothing of calc/common includes it.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "calc/common/window/calculator_form.h"

namespace vk {

struct CalculatorEntry {
  const char* className;  // "TZKW_FRM_GBZJ1"
  DesignCode code;        // the class's kCode
  std::string caption;    // the window's title, "嵌岩桩承载力计算 (JGJ94-2008)", made from its code
  std::type_index type;   // the calculator class
  std::unique_ptr<CalculatorForm> (*make)();
};

// Every calculator, in the order the launcher registers them.
std::span<const CalculatorEntry> Calculators();

// The calculator named `className` (or of class `type`); nullptr when none is.
const CalculatorEntry* FindCalculator(std::string_view className);
const CalculatorEntry* FindCalculator(std::type_index type);

}  // namespace vk
