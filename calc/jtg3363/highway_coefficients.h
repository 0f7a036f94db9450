#pragma once
// The end and side resistance coefficients c1 and c2 of a rock layer by
// JTG 3363-2019 clause 6.3.7, and the side resistance factor ζs of the
// overburden soil.
//
// The automatic coefficients come from the integrity grade word or from the
// integrity index Kv (five bands, linear within the two middle ones), then
// take the reductions of a shallow socket, of medium-weathered rock and of
// a drilled pile. Typed coefficients are checked against [0, 1] and hinted
// when outside the recommended 0.4 … 0.6 and 0.03 … 0.05.
#include <string>
#include <vector>

#include "calc/common/controls/controls.h"
#include "calc/common/rules/rock_layers.h"

namespace vk::jtg3363 {

// The automatic coefficients read from the grade word or the index.
enum class HighwayBasis : int { Grade = 0, Index = 1 };

// The coefficient table by grade: "完整" and "较完整" 0.6 / 0.05, "较破碎"
// 0.5 / 0.04, "破碎" and "极破碎" 0.4 / 0.03.
struct HighwayCoefficients {
  double c1 = 0, c2 = 0;
};

// Below this total socket depth (m) the rock side resistance does not count.
inline constexpr double kShallowSocket = 0.5;
inline constexpr const char* kShallowSocketMessage = "桩身嵌岩深度<0.5m，不计嵌岩段侧阻力";

// One layer as the coefficient step reads it: the grid's typed texts and
// the layer's strength.
struct HighwayLayerCells {
  std::string weathering;  // "微风化", "中风化", or empty (no reduction); anything else is refused
  std::string grade;       // integrity grade word
  std::string kv;          // integrity index text
  double frk = 0;          // MPa
  std::string c1, c2;      // typed coefficients
};

struct HighwayCoefficientChoice {
  CoefficientSource mode = CoefficientSource::Automatic;
  HighwayBasis basis = HighwayBasis::Grade;
  double sumHi = 0;     // total socket depth, m
  bool drilled = true;  // "钻孔桩"
};

// A message for the status label, in the order the step met it.
struct StatusMessage {
  std::string text;
  Color color = colors::Black;
};

struct LayerCoefficientResult {
  std::string stop;  // non-empty: the calculation stops with this red message
  double c1 = 0, c2 = 0;          // used
  double autoC1 = 0, autoC2 = 0;  // after the reductions; 0 in the manual mode
  double typedC1 = 0, typedC2 = 0;
  std::string note;                      // hardness class "," integrity word (automatic modes)
  int beyondCode = 0;                    // typed values taken (the manual mode sets the count to 1)
  bool setsCount = false;                // the manual mode: the count becomes `beyondCode`
  std::vector<StatusMessage> messages;  // hints and the shallow-socket note
};

// The step for layer `n` (from 1).
LayerCoefficientResult HighwayLayerCoefficients(int n, const HighwayLayerCells& cells,
                                                const HighwayCoefficientChoice& choice);

// ζs of the overburden soil from the bottom layer's frk (MPa, at least 2).
double HighwaySoilFactor(double bottomFrk);

}  // namespace vk::jtg3363
