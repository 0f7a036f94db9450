#pragma once
// Rock layers of a socket that passes through several rocks: the choices
// that say how their strengths and lengths combine (coefficient source mode,
// strength rules, depth ratio and socket start choices), the bottom layer
// group, the cap on the counted side length, and the columns of the
// research calculators' rock layer grid.
#include <array>
#include <string>
#include <vector>

#include "calc/common/controls/controls.h"

namespace vk {

// Where the side and tip coefficients of a layer come from.
enum class CoefficientSource : int { Typed = 0, Automatic = 1, Larger = 2, Smaller = 3 };
inline constexpr std::array<const char*, 4> kCoefficientSourceItems = {
    "人工指定系数", "程序自动插值", "自动插值与人工指定取大值", "自动插值与人工指定取小值"};

// The strength a layer's coefficients or resistances are computed with.
enum class StrengthRule : int { Bottom = 0, Top = 1, Own = 2, Minimum = 3, Maximum = 4, Mean = 5, WeightedMean = 6 };
inline constexpr std::array<const char*, 7> kStrengthRuleItems = {
    "最下层(桩端)岩石强度", "最上层(第1层)岩石强度", "各层岩石自身强度",  "各层岩石强度最小值",
    "各层岩石强度最大值",   "各层岩石强度算术平均值", "各层岩石强度加权平均值"};

// The socket length each layer's depth ratio is taken from.
enum class DepthRatioChoice : int { Sum = 0, Own = 1, BottomGroup = 2 };
inline constexpr std::array<const char*, 3> kDepthRatioItems = {"各岩层嵌岩长度总和", "各岩层自身嵌岩长度",
                                                                "最下层(桩端)嵌岩长度"};

// The end of the socket from which a capped side length is counted.
enum class SocketStart : int { Bottom = 0, Top = 1 };
inline constexpr std::array<const char*, 2> kSocketStartItems = {"最下层(桩端)岩石", "最上层(第1层)岩石"};

// One layer as typed: its length (m) and strength (MPa), the strength's text.
struct RockLayer {
  double lr = 0;
  double frk = 0;
  std::string frkText;
};

// The strength `rule` gives layer `i` (0 the top layer), with the text a
// grid cell shows: a layer's own strength keeps its typed text where that is
// a number, computed strengths are written in the general number format.
// The weighted mean of a socket without length is the plain mean.
struct RuleStrength {
  double value = 0;
  std::string text;
};
RuleStrength StrengthByRule(StrengthRule rule, const std::vector<RockLayer>& layers, std::size_t i);

// The bottom layer with the layers directly above it of exactly its strength.
struct BottomLayerGroup {
  double length = 0;           // m
  bool equalStrength = false;  // several layers, all of the bottom layer's strength
};
BottomLayerGroup FindBottomLayerGroup(const std::vector<RockLayer>& layers);

// A side length that counts: the typed length itself or a shorter one.
struct SideLength {
  double value = 0;
  bool asTyped = true;  // the typed text stands; otherwise `value` in the general format
};
// The cap `cap` (m) shared out from the bottom layer upwards: layers that fit
// keep their length, the first that does not gets the remainder, those above
// it nothing (a layer without length keeps it).
std::vector<SideLength> CapFromBottom(const std::vector<RockLayer>& layers, double cap);
// Layer `i`'s share of the cap counted from the top: what the layers above
// it leave, floored at 0.
SideLength CapFromTop(const std::vector<RockLayer>& layers, std::size_t i, double cap);
std::string SideLengthText(const SideLength& s, const std::string& typedText);

// Who takes a tie between a typed and a determined coefficient in the larger
// and smaller modes.
enum class CoefficientTie { Determined, Typed };
// A determined coefficient against a typed one by the source mode; returns
// the coefficient used and counts a typed value that was taken.
double ChooseCoefficient(CoefficientSource mode, double typed, double determined, int& beyondCodeCount,
                         CoefficientTie tie = CoefficientTie::Determined);

// The research rock layer grid: 21 columns, the typed ones 1 to 4.
namespace layer_columns {
inline constexpr int kLayer = 0, kLr = 1, kFrk = 2, kTypedZs = 3, kTypedZp = 4, kHr = 5, kRatio = 6, kFx = 7,
                     kZsDetermined = 8, kZpDetermined = 9, kZsUsed = 10, kZpUsed = 11, kSideLength = 12,
                     kFr = 13, kQrk = 14, kQrp = 15, kSumQrs = 16, kQrs = 17, kShareText = 18, kShareBar = 19,
                     kRemark = 20, kCount = 21;
}
std::vector<Grid::Column> ResearchLayerColumns();
// Visible columns of the grid folded or expanded, by coefficient source mode.
std::array<bool, layer_columns::kCount> ResearchLayerColumnsVisible(CoefficientSource mode, bool expanded);

}  // namespace vk
