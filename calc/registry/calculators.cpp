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

template <class C>
CalculatorEntry Entry(const char* className, const char* caption) {
  return {className, caption, typeid(C), [] { return std::unique_ptr<CalculatorForm>(std::make_unique<C>()); }};
}

}  // namespace

// One line per calculator. Made on first use, so that a test's registration
// made before main may already read it.
std::span<const CalculatorEntry> Calculators() {
  static const CalculatorEntry all[] = {
      Entry<TZKW_FRM_GBZJ1>("TZKW_FRM_GBZJ1", "嵌岩桩承载力计算 (JGJ94-2008)"),
      Entry<TZKW_FRM_GBZJ1_1>("TZKW_FRM_GBZJ1_1", "嵌岩桩承载力计算 (JGJ94-2008)"),
      Entry<TZKW_FRM_GBZJ2>("TZKW_FRM_GBZJ2", "嵌岩桩承载力计算 (JGJ94-2008)"),
      Entry<TZKW_FRM_GBZJ3>("TZKW_FRM_GBZJ3", "嵌岩桩承载力计算 (JGJ94-2008)"),
      Entry<TZKW_FRM_GBKC1>("TZKW_FRM_GBKC1", "嵌岩桩承载力计算 (JGJ/T72-2017)"),
      Entry<TZKW_FRM_GKZJ1>("TZKW_FRM_GKZJ1", "嵌岩桩承载力计算 (JTS167-4-2012)"),
      Entry<TZKW_FRM_TQJC1>("TZKW_FRM_TQJC1", "嵌岩桩承载力计算 (TB10093-2017)"),
      Entry<TZKW_FRM_GBJC1>("TZKW_FRM_GBJC1", "嵌岩桩承载力计算 (GB50007-2011)"),
      Entry<TZKW_FRM_GQJC1>("TZKW_FRM_GQJC1", "嵌岩桩承载力计算 (JTG3363-2019)"),
      Entry<TZKW_FRM_CQZJ1>("TZKW_FRM_CQZJ1", "嵌岩桩承载力计算 (DBJ50-200-2014)"),
      Entry<TZKW_FRM_CQJC1>("TZKW_FRM_CQJC1", "嵌岩桩承载力计算 (DBJ50-047-2016)"),
      Entry<TZKW_FRM_GZJC1>("TZKW_FRM_GZJC1", "嵌岩桩承载力计算 (DBJ52/45-2018)"),
      Entry<TZKW_FRM_GZZJ1>("TZKW_FRM_GZZJ1", "嵌岩桩承载力计算 (DBJ52/T088-2018)"),
      Entry<TZKW_FRM_GZZJ2>("TZKW_FRM_GZZJ2", "嵌岩桩承载力计算 (DBJ52/T088-2018)"),
      Entry<TZKW_FRM_GZZJ3>("TZKW_FRM_GZZJ3", "嵌岩桩承载力计算 (DBJ52/T088-2018)"),
      Entry<TZKW_FRM_CQZJ2>("TZKW_FRM_CQZJ2", "嵌岩桩承载力计算 (DBJ50-200-2014)"),
      Entry<TZKW_FRM_GDJC1>("TZKW_FRM_GDJC1", "嵌岩桩承载力计算 (DBJ15-31-2016)"),
  };
  return all;
}

const CalculatorEntry* FindCalculator(std::string_view className) {
  for (const CalculatorEntry& c : Calculators())
    if (className == c.className) return &c;
  return nullptr;
}

const CalculatorEntry* FindCalculator(std::type_index type) {
  for (const CalculatorEntry& c : Calculators())
    if (c.type == type) return &c;
  return nullptr;
}

}  // namespace vk
