#pragma once
// Ultimate end and side resistance of one rock layer of a socket by JGJ/T
// 72-2017: interpolated from the rock strength frk, or, beyond the code,
// taken from the layer's weathering with its integrity grade or integrity
// index; an optional factor on the derived end resistance; typed values
// instead of or against the derived ones.
#include <string>
#include <string_view>

#include "calc/common/rules/rock_layers.h"

namespace vk::jgjt72 {

// What the automatic resistances are derived from (the basis chooser's items).
enum class Basis : int { Strength = 0, WeatheringGrade = 1, WeatheringIndex = 2 };

// The rock of one layer as its grid row holds it.
struct LayerRock {
  std::string weathering;  // "微风化", "中风化"
  std::string grade;       // integrity grade word
  double kv = 0;           // integrity index
  double frk = 0;          // MPa
};

// Resistances derived for one layer, kPa, before the end-resistance factor.
struct DerivedResistance {
  double qpr = 0, qsir = 0;
  // The rock hardness class word and the strength range of the class (for
  // the beyond-code bases): words of the tables here, which outlive any value.
  std::string_view hardness;
  std::string note;  // the grid's remark: the class word, or weathering "，岩体" grade
  std::string_view range;
  bool hardRockCapped = false;  // frk above 60 MPa took the values at 60
  std::string failure;          // not empty: the calculation stops with this message
  bool ok() const { return failure.empty(); }
};

// `layer` counts from 1, for the messages.
DerivedResistance DeriveResistance(Basis basis, int layer, const LayerRock& rock);

// The end-resistance factor as typed: refused below 0; outside [1, 1.2] it
// is still applied, with a hint.
enum class FactorReading { Accepted, Hinted, Refused };
FactorReading ReadEndFactor(double factor);
inline constexpr const char* kFactorHint = "提示：极限端阻力调整系数规范建议1.1~1.2";
inline constexpr const char* kFactorError = "极限端阻力调整系数有错";
inline constexpr const char* kHardRockNote = "坚硬岩按较硬岩上限取值";

// The message for typed resistances below 0, or "" when both may be used.
std::string TypedResistanceFailure(int layer, double qpr, double qsir);

// The typed against the derived value in the larger or smaller mode; a tie
// goes to the typed value, and every typed value taken is counted.
double CombineResistance(CoefficientSource mode, double typed, double derived, int& beyondCodeCount);

}  // namespace vk::jgjt72
