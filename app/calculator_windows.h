#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <typeindex>

#include "calc/common/ui/calculator_window.h"

namespace vk {

class Launcher;

// The windows of the calculators of the list (calc/registry): each one's
// Designer form on the calculator, titled with its caption.

// Registers every calculator window with the launcher, keyed by its window
// class name, so that the launch and method buttons can open it.
void registerCalculatorWindows(Launcher& launcher);

// A new window of the calculator registered under `className` (or of the
// calculator class `calculator`); nullptr when none is registered.
ui::CalculatorWindow* createCalculatorWindow(const QString& className);
ui::CalculatorWindow* createCalculatorWindow(std::type_index calculator);

template <class Calculator>
ui::CalculatorWindowOf<Calculator>* createCalculatorWindow() {
  return dynamic_cast<ui::CalculatorWindowOf<Calculator>*>(createCalculatorWindow(std::type_index(typeid(Calculator))));
}

// The Designer form of the calculator registered under `className` laid out
// alone on a bare widget, without the calculator: the form's own texts.
// nullptr when none is registered.
std::unique_ptr<QWidget> calculatorFormAlone(const QString& className);

// The class names of every calculator of the list, in its order.
QStringList calculatorWindowNames();

// The calculators of the list whose window has no Designer form here, and
// how many windows here are of no calculator of the list: both empty when
// the two agree.
QStringList calculatorsWithoutWindow();
int calculatorWindowsOffTheList();

}  // namespace vk
