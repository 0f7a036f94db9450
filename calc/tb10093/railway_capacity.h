#pragma once
// Allowable capacity [P] of a pile or column pile on rock by TB 10093-2017:
// [P] = C·R·A for a driven pile resting on rock (6.2.2-3) and
// [P] = R·(C1·A + C2·U·h) for a bored pile on or socketed into rock (6.2.2-4).
// Plain values only; the calculator reads its controls into these.
#include <span>
#include <string>
#include <string_view>

namespace vk::tb10093 {

// Items of the installation chooser.
enum class Installation : int { Driven = 0, Bored = 1 };

// The installation chooser's items, by Installation, and the rock condition
// chooser's items under each installation, by condition.
inline constexpr std::string_view kInstallationItems[] = {"打入桩、震动下沉桩(管柱)", "钻(挖)孔灌注桩、管柱"};
inline constexpr std::string_view kDrivenConditionItems[] = {"匀质无裂缝的岩石", "有严重裂缝的风(易)化岩石"};
inline constexpr std::string_view kBoredConditionItems[] = {"良好", "一般", "较差"};
inline std::span<const std::string_view> ConditionItems(Installation method) {
  if (method == Installation::Driven) return kDrivenConditionItems;
  return kBoredConditionItems;
}

// C1 (C of 6.2.2-3 for a driven pile) and C2 after the shallow-socket reduction.
struct RailwayCoefficients {
  double c1 = 0;
  double c2 = 0;
};

// `condition` is the item of the rock condition chooser: for a driven pile
// 0 sound rock without cracks, 1 badly cracked weathered rock; for a bored
// pile 0 good, 1 fair, 2 poor. A bored pile socketed 500 mm or less keeps
// 0.7 of C1 and loses its side resistance. An item outside the list gives 0.
RailwayCoefficients RailwayCoefficientsFor(Installation method, int condition, double h);

struct RailwayCapacity {
  double pp = 0;     // end resistance, kN
  double ps = 0;     // side resistance, kN
  double p = 0;      // allowable capacity [P], kN
  double share = 0;  // end resistance in % of [P]; NaN when [P] is 0
};

// R in MPa, A in mm², U and h in mm. The products run left to right as the
// formulas are written (R·C1·A, R·C2·U·h), so the last bit of a result is the
// one the formulas give: R 18, C1 0.3, A 1.8e6 gives 9719.999999999998 kN.
RailwayCapacity RailwayCapacityOf(double r, const RailwayCoefficients& k, double a, double u, double h);

// The share columns: a share is written with `decimals`, or "-" when it has
// no value (a capacity of 0).
std::string RailwayShareText(double percent, int decimals);

}  // namespace vk::tb10093
