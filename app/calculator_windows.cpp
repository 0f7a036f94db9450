#include "app/calculator_windows.h"

#include <functional>
#include <vector>

#include "app/launcher.h"
#include "calc/common/ui/window_registry.h"
#include "calc/registry/calculators.h"

namespace vk {

namespace {

using ui::CalculatorWindow;
using ui::WindowMaker;

// What only Qt knows of a calculator of the list (calc/registry), its
// Designer form and the top colour of its gradient, each calculator's
// family registers beside it (calc/<family>/ui).
const WindowMaker* MakerOf(const CalculatorEntry& entry) {
  for (const WindowMaker& part : ui::WindowMakers())
    if (part.calculator == entry.type) return &part;
  return nullptr;
}

// The window of `entry` with its caption; nullptr when its Qt part is missing.
CalculatorWindow* Create(const CalculatorEntry& entry) {
  const WindowMaker* part = MakerOf(entry);
  if (part == nullptr) return nullptr;
  CalculatorWindow* window = part->create();
  window->setWindowTitle(QString::fromStdString(entry.caption));
  return window;
}

}  // namespace

// A launch or method button whose calculator is not registered does nothing.
void registerCalculatorWindows(Launcher& launcher) {
  for (const CalculatorEntry& entry : Calculators())
    if (MakerOf(entry) != nullptr)
      launcher.registerWindow(QString::fromUtf8(entry.className), [&entry]() -> QWidget* { return Create(entry); });
}

ui::CalculatorWindow* createCalculatorWindow(const QString& className) {
  const CalculatorEntry* entry = FindCalculator(className.toStdString());
  return entry != nullptr ? Create(*entry) : nullptr;
}

std::unique_ptr<QWidget> calculatorFormAlone(const QString& className) {
  const CalculatorEntry* entry = FindCalculator(className.toStdString());
  const WindowMaker* part = entry != nullptr ? MakerOf(*entry) : nullptr;
  if (part == nullptr) return nullptr;
  auto form = std::make_unique<QWidget>();
  part->layOutForm(form.get());
  return form;
}

QStringList calculatorWindowNames() {
  QStringList names;
  for (const CalculatorEntry& entry : Calculators()) names << QString::fromUtf8(entry.className);
  return names;
}

QStringList calculatorsWithoutWindow() {
  QStringList names;
  for (const CalculatorEntry& entry : Calculators())
    if (MakerOf(entry) == nullptr) names << QString::fromUtf8(entry.className);
  return names;
}

int calculatorWindowsOffTheList() {
  int count = 0;
  for (const WindowMaker& part : ui::WindowMakers())
    if (FindCalculator(part.calculator) == nullptr) ++count;
  return count;
}

ui::CalculatorWindow* createCalculatorWindow(std::type_index calculator) {
  const CalculatorEntry* entry = FindCalculator(calculator);
  return entry != nullptr ? Create(*entry) : nullptr;
}

}  // namespace vk
