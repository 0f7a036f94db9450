#pragma once
#include <QString>
#include <QStringList>
#include <typeindex>

#include "calc/common/ui/calculator_window.h"

namespace vk {

class Launcher;

// Registers every calculator window with the launcher, keyed by its window
// class name, so that the launch and method buttons can open it.
void registerCalculatorWindows(Launcher& launcher);

// A new window of the calculator registered under `className` (or of the
// calculator class `calculator`); nullptr when none is registered.
ui::CalculatorWindow* createCalculatorWindow(const QString& className);
// The window class names of every registered calculator.
QStringList calculatorWindowNames();
ui::CalculatorWindow* createCalculatorWindow(std::type_index calculator);

template <class Calculator>
ui::CalculatorWindowOf<Calculator>* createCalculatorWindow() {
  return dynamic_cast<ui::CalculatorWindowOf<Calculator>*>(createCalculatorWindow(std::type_index(typeid(Calculator))));
}

}  // namespace vk
