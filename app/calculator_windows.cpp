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
#include "calc/jtg3363/gqjc1.h"
#include "calc/jts167/gkzj1.h"
#include "calc/tb10093/tqjc1.h"
#include "ui_TZKW_FRM_CQJC1.h"
#include "ui_TZKW_FRM_CQZJ1.h"
#include "ui_TZKW_FRM_CQZJ2.h"
#include "calc/jgjt72/gbkc1.h"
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

struct Registration {
  const char* className;
  std::type_index calculator;
  std::function<CalculatorWindow*()> create;
};

// The window of calculator C, laid out by its Designer form F: the form's
// class, the calculator's class and the window's name are the same word.
template <class C, class F>
Registration Window(const char* className, QRgb gradientTop = CalculatorWindow::kNationalBlue) {
  return {className, typeid(C), [gradientTop] { return ui::MakeCalculatorWindow<C, F>(gradientTop); }};
}

// One line per calculator.
const std::vector<Registration>& Registrations() {
  static const std::vector<Registration> all = {
      Window<TZKW_FRM_GBZJ1, Ui::TZKW_FRM_GBZJ1>("TZKW_FRM_GBZJ1"),
      Window<TZKW_FRM_GBZJ1_1, Ui::TZKW_FRM_GBZJ1_1>("TZKW_FRM_GBZJ1_1"),
      Window<TZKW_FRM_GBZJ2, Ui::TZKW_FRM_GBZJ2>("TZKW_FRM_GBZJ2"),
      Window<TZKW_FRM_GBZJ3, Ui::TZKW_FRM_GBZJ3>("TZKW_FRM_GBZJ3"),
      Window<TZKW_FRM_GBKC1, Ui::TZKW_FRM_GBKC1>("TZKW_FRM_GBKC1"),
      Window<TZKW_FRM_GKZJ1, Ui::TZKW_FRM_GKZJ1>("TZKW_FRM_GKZJ1"),
      Window<TZKW_FRM_TQJC1, Ui::TZKW_FRM_TQJC1>("TZKW_FRM_TQJC1"),
      Window<TZKW_FRM_GBJC1, Ui::TZKW_FRM_GBJC1>("TZKW_FRM_GBJC1"),
      Window<TZKW_FRM_GQJC1, Ui::TZKW_FRM_GQJC1>("TZKW_FRM_GQJC1"),
      Window<TZKW_FRM_CQZJ1, Ui::TZKW_FRM_CQZJ1>("TZKW_FRM_CQZJ1", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_CQJC1, Ui::TZKW_FRM_CQJC1>("TZKW_FRM_CQJC1", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZJC1, Ui::TZKW_FRM_GZJC1>("TZKW_FRM_GZJC1", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZZJ1, Ui::TZKW_FRM_GZZJ1>("TZKW_FRM_GZZJ1", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZZJ2, Ui::TZKW_FRM_GZZJ2>("TZKW_FRM_GZZJ2", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GZZJ3, Ui::TZKW_FRM_GZZJ3>("TZKW_FRM_GZZJ3", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_CQZJ2, Ui::TZKW_FRM_CQZJ2>("TZKW_FRM_CQZJ2", CalculatorWindow::kProvincialBlue),
      Window<TZKW_FRM_GDJC1, Ui::TZKW_FRM_GDJC1>("TZKW_FRM_GDJC1", CalculatorWindow::kProvincialBlue),
  };
  return all;
}

}  // namespace

// A launch or method button whose calculator is not registered does nothing.
void registerCalculatorWindows(Launcher& launcher) {
  for (const Registration& r : Registrations())
    launcher.registerWindow(QString::fromUtf8(r.className), [&r]() -> QWidget* { return r.create(); });
}

ui::CalculatorWindow* createCalculatorWindow(const QString& className) {
  for (const Registration& r : Registrations())
    if (className == QLatin1String(r.className)) return r.create();
  return nullptr;
}

QStringList calculatorWindowNames() {
  QStringList names;
  for (const Registration& r : Registrations()) names << QString::fromUtf8(r.className);
  return names;
}

ui::CalculatorWindow* createCalculatorWindow(std::type_index calculator) {
  for (const Registration& r : Registrations())
    if (r.calculator == calculator) return r.create();
  return nullptr;
}

}  // namespace vk
