/*
 * Builds the program's single table of calculator entries and searches it by class name or by C++
 * type. Entry<C> makes each line: it reads the class's kCode, makes the caption from that code,
 * records typeid(C) and adds a factory lambda. Calculators() keeps the array as a function-local
 * static, so the table exists from its first call on and every later call returns the same span.
 */
#include "calc/registry/calculators.h"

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
#include "calc/tb10093/tqjc1.h"

namespace vk {

namespace {

// A calculator's line, its caption made from the code its class declares.
template <class C>
CalculatorEntry Entry(const char* className) {
  // The lambda captures nothing, so it converts to the plain function pointer `make`. It returns
  // the new C through its CalculatorForm base.
  return {className, C::kCode, WindowCaption(C::kCode), typeid(C),
          [] { return std::unique_ptr<CalculatorForm>(std::make_unique<C>()); }};
}

}  // namespace

// One line per calculator. Made on first use, so that a test's registration
// made before main may already read it.
std::span<const CalculatorEntry> Calculators() {
  // The array's order is the order every walker sees. FindCalculator returns the first match in
  // it, so a repeated class name or type would hide the later entry.
  static const CalculatorEntry all[] = {
      Entry<TZKW_FRM_GBZJ1>("TZKW_FRM_GBZJ1"),
      Entry<TZKW_FRM_GBZJ1_1>("TZKW_FRM_GBZJ1_1"),
      Entry<TZKW_FRM_GBZJ2>("TZKW_FRM_GBZJ2"),
      Entry<TZKW_FRM_GBZJ3>("TZKW_FRM_GBZJ3"),
      Entry<TZKW_FRM_GBKC1>("TZKW_FRM_GBKC1"),
      Entry<TZKW_FRM_GKZJ1>("TZKW_FRM_GKZJ1"),
      Entry<TZKW_FRM_TQJC1>("TZKW_FRM_TQJC1"),
      Entry<TZKW_FRM_GBJC1>("TZKW_FRM_GBJC1"),
      Entry<TZKW_FRM_GQJC1>("TZKW_FRM_GQJC1"),
      Entry<TZKW_FRM_CQZJ1>("TZKW_FRM_CQZJ1"),
      Entry<TZKW_FRM_CQJC1>("TZKW_FRM_CQJC1"),
      Entry<TZKW_FRM_GZJC1>("TZKW_FRM_GZJC1"),
      Entry<TZKW_FRM_GZZJ1>("TZKW_FRM_GZZJ1"),
      Entry<TZKW_FRM_GZZJ2>("TZKW_FRM_GZZJ2"),
      Entry<TZKW_FRM_GZZJ3>("TZKW_FRM_GZZJ3"),
      Entry<TZKW_FRM_CQZJ2>("TZKW_FRM_CQZJ2"),
      Entry<TZKW_FRM_GDJC1>("TZKW_FRM_GDJC1"),
  };
  return all;
}

// A linear scan that compares the view with each entry's className text; a name that matches no
// entry gives nullptr.
const CalculatorEntry* FindCalculator(std::string_view className) {
  for (const CalculatorEntry& c : Calculators())
    if (className == c.className) return &c;
  return nullptr;
}

// Compares type_index values, so only the exact class matches, not a base or derived class.
const CalculatorEntry* FindCalculator(std::type_index type) {
  for (const CalculatorEntry& c : Calculators())
    if (c.type == type) return &c;
  return nullptr;
}

}  // namespace vk
