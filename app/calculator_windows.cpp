#include "app/calculator_windows.h"

#include <functional>
#include <vector>

#include "app/launcher.h"
#include "calc/cq_foundation/cqjc1.h"
#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/gb50007/gbjc1.h"
#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_foundation/gzjc1.h"
#include "calc/gz_pile/gzzj1.h"
#include "calc/gz_pile/gzzj2.h"
#include "calc/gz_pile/gzzj3.h"
#include "calc/jgj94/gbzj1.h"
#include "calc/jgj94/gbzj1_1.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/gbzj3.h"
#include "calc/jgjt72/gbkc1.h"
#include "calc/jtg3363/gqjc1.h"
#include "calc/jts167/gkzj1.h"
#include "calc/registry/calculators.h"
#include "calc/tb10093/tqjc1.h"
#include "ui_TZKW_FRM_CQJC1.h"
#include "ui_TZKW_FRM_CQZJ1.h"
#include "ui_TZKW_FRM_CQZJ2.h"
#include "ui_TZKW_FRM_GBKC1.h"
#include "ui_TZKW_FRM_GBJC1.h"
#include "ui_TZKW_FRM_GDJC1.h"
#include "ui_TZKW_FRM_GBZJ1.h"
#include "ui_TZKW_FRM_GBZJ1_1.h"
#include "ui_TZKW_FRM_GBZJ2.h"
#include "ui_TZKW_FRM_GBZJ3.h"
#include "ui_TZKW_FRM_GKZJ1.h"
#include "ui_TZKW_FRM_GQJC1.h"
#include "ui_TZKW_FRM_GZJC1.h"
#include "ui_TZKW_FRM_GZZJ1.h"
#include "ui_TZKW_FRM_GZZJ2.h"
#include "ui_TZKW_FRM_GZZJ3.h"
#include "ui_TZKW_FRM_TQJC1.h"

namespace vk {

namespace {

using ui::CalculatorWindow;

// What only Qt knows of a calculator of the list (calc/registry): its
// Designer form and the top colour of its gradient.
struct QtPart {
  std::type_index calculator;
  std::function<CalculatorWindow*()> create;
};

// The window of calculator C, laid out by its Designer form F: the form's
// class, the calculator's class and the window's name are the same word.
template <class C, class F>
QtPart Window(QRgb gradientTop = CalculatorWindow::kNationalBlue) {
  return {typeid(C), [gradientTop] { return ui::MakeCalculatorWindow<C, F>(gradientTop); }};
}

// One line per calculator of the list.
const std::vector<QtPart>& QtParts() {
  static const std::vector<QtPart> all = {
      Window<TZKW_FRM_GBZJ1, Ui::TZKW_FRM_GBZJ1>(),
      Window<TZKW_FRM_GBZJ1_1, Ui::TZKW_FRM_GBZJ1_1>(),
      Window<TZKW_FRM_GBZJ2, Ui::TZKW_FRM_GBZJ2>(),
      Window<TZKW_FRM_GBZJ3, Ui::TZKW_FRM_GBZJ3>(),
      Window<TZKW_FRM_GBKC1, Ui::TZKW_FRM_GBKC1>(),
      Window<TZKW_FRM_GKZJ1, Ui::TZKW_FRM_GKZJ1>(),
      Window<TZKW_FRM_TQJC1, Ui::TZKW_FRM_TQJC1>(),
      Window<TZKW_FRM_GBJC1, Ui::TZKW_FRM_GBJC1>(),
      Window<TZKW_FRM_GQJC1, Ui::TZKW_FRM_GQJC1>(),
      Window<TZKW_FRM_CQZJ1, Ui::TZKW_FRM_CQZJ1>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_CQJC1, Ui::TZKW_FRM_CQJC1>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZJC1, Ui::TZKW_FRM_GZJC1>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZZJ1, Ui::TZKW_FRM_GZZJ1>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZZJ2, Ui::TZKW_FRM_GZZJ2>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZZJ3, Ui::TZKW_FRM_GZZJ3>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_CQZJ2, Ui::TZKW_FRM_CQZJ2>(CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GDJC1, Ui::TZKW_FRM_GDJC1>(CalculatorWindow::kProvincialBlue),
  };
  return all;
}

const QtPart* QtPartOf(const CalculatorEntry& entry) {
  for (const QtPart& part : QtParts())
    if (part.calculator == entry.type) return &part;
  return nullptr;
}

// The window of `entry` with its caption; nullptr when its Qt part is missing.
CalculatorWindow* Create(const CalculatorEntry& entry) {
  const QtPart* part = QtPartOf(entry);
  if (part == nullptr) return nullptr;
  CalculatorWindow* window = part->create();
  window->setWindowTitle(QString::fromUtf8(entry.caption));
  return window;
}

}  // namespace

// A launch or method button whose calculator is not registered does nothing.
void registerCalculatorWindows(Launcher& launcher) {
  for (const CalculatorEntry& entry : Calculators())
    if (QtPartOf(entry) != nullptr)
      launcher.registerWindow(QString::fromUtf8(entry.className), [&entry]() -> QWidget* { return Create(entry); });
}

ui::CalculatorWindow* createCalculatorWindow(const QString& className) {
  const CalculatorEntry* entry = FindCalculator(className.toStdString());
  return entry != nullptr ? Create(*entry) : nullptr;
}

QStringList calculatorWindowNames() {
  QStringList names;
  for (const CalculatorEntry& entry : Calculators()) names << QString::fromUtf8(entry.className);
  return names;
}

QStringList calculatorsWithoutWindow() {
  QStringList names;
  for (const CalculatorEntry& entry : Calculators())
    if (QtPartOf(entry) == nullptr) names << QString::fromUtf8(entry.className);
  return names;
}

int calculatorWindowsOffTheList() {
  int count = 0;
  for (const QtPart& part : QtParts())
    if (FindCalculator(part.calculator) == nullptr) ++count;
  return count;
}

ui::CalculatorWindow* createCalculatorWindow(std::type_index calculator) {
  const CalculatorEntry* entry = FindCalculator(calculator);
  return entry != nullptr ? Create(*entry) : nullptr;
}

}  // namespace vk
