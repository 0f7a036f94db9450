#pragma once
// Each calculator's window is made known in a file of its own family
// (calc/<family>/ui/<name>_window.cpp), beside the calculator, so that a new
// calculator names its Designer form and its gradient where it is written,
// and no list of windows elsewhere has to learn of it:
//
//   const bool kRegistered = ui::RegisterWindow<TZKW_FRM_GBJC1, Ui::TZKW_FRM_GBJC1>();
//
// The windows register before main runs; the launcher and the tests find
// them by the calculator's type (app/calculator_windows).
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "calc/common/ui/calculator_window.h"

namespace vk::ui {

struct WindowMaker {
  std::type_index calculator;
  std::function<CalculatorWindow*()> create;
  // Lays the Designer form out alone on a bare widget, without the
  // calculator: what the form itself says (the tests compare its texts with
  // the window's).
  std::function<void(QWidget*)> layOutForm;
};

// Every window registered so far, in the order the program's files were
// linked (the list of calculators gives the order the program shows).
inline std::vector<WindowMaker>& WindowMakers() {
  static std::vector<WindowMaker> makers;
  return makers;
}

// The window of calculator C, laid out by its Designer form F (the form's
// class, the calculator's class and the window's name are the same word),
// its gradient from `gradientTop` (the provincial codes' blue is darker).
template <class C, class F>
bool RegisterWindow(QRgb gradientTop = CalculatorWindow::kNationalBlue) {
  WindowMakers().push_back({typeid(C), [gradientTop] { return MakeCalculatorWindow<C, F>(gradientTop); },
                            [](QWidget* w) { F().setupUi(w); }});
  return true;
}

}  // namespace vk::ui
