/*
 * Derives one rock layer's ultimate end and side resistances by one of three routes, chosen in
 * DeriveResistance: interpolation in a four-row strength table, fixed bands by weathering and
 * integrity grade, or bands chosen by the integrity index with straight-line values in the lower
 * bands. Each route fills a DerivedResistance; on bad input its route sets the failure text and
 * returns before Take or the table step, so qpr and qsir stay 0. The other functions sort a typed
 * end factor, check typed resistances, and pass the typed-versus-derived choice to
 * ChooseCoefficient.
 */
#include "calc/jgjt72/rock_resistance.h"

#include "calc/common/numbers/interpolation.h"
#include "calc/common/rules/checks.h"

namespace vk::jgjt72 {

namespace {

std::string LayerText(int layer) { return "第" + std::to_string(layer) + "层"; }

// Rows of the resistance table: frk (MPa) against qpr and qsir (kPa).
struct TablePoint {
  double frk, qpr, qsir;
};
// Rows must rise in frk, because ByStrength walks adjacent pairs and uses the last row as its cap.
constexpr TablePoint kTable[] = {{5, 3000, 300}, {15, 9000, 800}, {30, 16000, 1200}, {60, 32000, 2000}};
// Indexed by the interval k that ByStrength finds, so the class follows the pair of rows that frk
// falls between.
constexpr const char* kClassWords[] = {"软岩", "较软岩", "较硬岩"};

DerivedResistance ByStrength(double frk) {
  DerivedResistance r;
  // A strength that fails Positive stops here, before any range or table step.
  if (!Positive(frk)) {
    r.failure = "岩石单轴抗压强度值错";
    return r;
  }
  // In this code exactly 5 MPa is already soft rock.
  if (frk < 5) {
    r.failure = "极软岩不适用";
    return r;
  }
  // Above the last row the 60 MPa values are taken as they stand, and hardRockCapped marks the
  // cap.
  if (frk > 60) {
    r.qpr = kTable[3].qpr;
    r.qsir = kTable[3].qsir;
    r.hardness = "坚硬岩";
    r.hardRockCapped = true;
  } else {
    // k stops at the first interval whose upper bound is at or above frk, so a value on a bound
    // stays in the lower one: frk 15 gives k 0 and 软岩. For frk 25, k is 1, qpr = 9000 + 10/15·7000
    // ≈ 13667 and qsir = 800 + 10/15·400 ≈ 1067.
    int k = 0;
    while (k < 2 && frk > kTable[k + 1].frk) ++k;
    const TablePoint &lo = kTable[k], &hi = kTable[k + 1];
    r.qpr = LinearInterp(lo.frk, lo.qpr, hi.frk, hi.qpr, frk);
    r.qsir = LinearInterp(lo.frk, lo.qsir, hi.frk, hi.qsir, frk);
    r.hardness = kClassWords[k];
  }
  r.note = r.hardness;
  return r;
}

// One row of the weathering tables.
struct Band {
  const char* grade;
  double qpr, qsir;
  const char* hardness;
  const char* range;
};

// Copies one band's values and words and builds the remark from the weathering and the grade;
// failure is left as it was.
void Take(DerivedResistance& r, const Band& b, const std::string& weathering) {
  r.qpr = b.qpr;
  r.qsir = b.qsir;
  r.hardness = b.hardness;
  r.range = b.range;
  r.note = weathering + "，岩体" + b.grade;
}

constexpr const char* kSoft = "(5～15]";
constexpr const char* kFairlySoft = "(15～30]";
constexpr const char* kFairlyHard = "(30～60]";

DerivedResistance ByGrade(int layer, const LayerRock& rock) {
  // The grade must equal a band's word exactly. Any grade not listed for the weathering gets that
  // weathering's support message.
  static const Band kSlight[] = {{"完整", 32000, 2000, "较硬岩", kFairlyHard},
                                 {"较完整", 16000, 1200, "较硬岩", kFairlyHard},
                                 {"较破碎", 9000, 800, "较硬岩", kFairlySoft}};
  static const Band kMedium[] = {{"较完整", 16000, 1200, "较软岩", kFairlySoft},
                                 {"较破碎", 9000, 800, "较软岩", kFairlySoft},
                                 {"破碎", 6000, 550, "软岩", kSoft},
                                 {"极破碎", 3000, 300, "软岩", kSoft}};
  DerivedResistance r;
  const bool medium = rock.weathering == "中风化";
  if (!medium && rock.weathering != "微风化") {
    r.failure = LayerText(layer) + "岩石风化程度未明确";
    return r;
  }
  if (rock.grade.empty()) {
    r.failure = LayerText(layer) + "岩体完整程度未明确";
    return r;
  }
  // Stops at the first band whose grade matches. With no match r is untouched, so its values stay
  // 0.
  auto pick = [&](const auto& bands) {
    for (const Band& b : bands)
      if (rock.grade == b.grade) {
        Take(r, b, rock.weathering);
        return true;
      }
    return false;
  };
  if (!(medium ? pick(kMedium) : pick(kSlight)))
    r.failure = medium ? "中风化仅支持极破碎～较完整" : "微风化仅支持较破碎～完整";
  return r;
}

DerivedResistance ByIndex(int layer, const LayerRock& rock) {
  DerivedResistance r;
  const double kv = rock.kv;
  // The negated test also rejects NaN, so only (0, 1] goes on.
  if (!(kv > 0) || kv > 1) {
    r.failure = LayerText(layer) + "岩体完整性指数有错";
    return r;
  }
  // The band bounds lie just off 0.15, 0.35, 0.55 and 0.75; the straight
  // lines run between the nominal points.
  const double broken = LinearInterp(0, 3000, 0.35, 9000, kv), brokenSide = LinearInterp(0, 300, 0.35, 800, kv);
  const double fractured = LinearInterp(0.35, 9000, 0.55, 16000, kv),
               fracturedSide = LinearInterp(0.35, 800, 0.55, 1200, kv);
  if (rock.weathering == "中风化") {
    if (kv > 0.750001) {
      r.failure = "中风化仅支持完整性指数≤0.75";
      return r;
    }
    // 极破碎 and 破碎 share the same broken line and differ only in their grade word; 0.35 to 0.55
    // takes the fractured line, and above that the fixed 16000/1200.
    if (kv < 0.150001)
      Take(r, {"极破碎", broken, brokenSide, "软岩", kSoft}, rock.weathering);
    else if (kv < 0.350001)
      Take(r, {"破碎", broken, brokenSide, "软岩", kSoft}, rock.weathering);
    else if (kv <= 0.550001)
      Take(r, {"较破碎", fractured, fracturedSide, "较软岩", kFairlySoft}, rock.weathering);
    else
      Take(r, {"较完整", 16000, 1200, "较软岩", kFairlySoft}, rock.weathering);
  } else if (rock.weathering == "微风化") {
    // Slight weathering starts at 0.35: the fractured line up to 0.55, then the fixed values of
    // 较完整 and of 完整.
    if (kv < 0.349999) {
      r.failure = "微风化仅支持完整性指数≥0.35";
      return r;
    }
    if (kv <= 0.550001)
      Take(r, {"较破碎", fractured, fracturedSide, "较硬岩", kFairlyHard}, rock.weathering);
    else if (kv <= 0.750001)
      Take(r, {"较完整", 16000, 1200, "较硬岩", kFairlyHard}, rock.weathering);
    else
      Take(r, {"完整", 32000, 2000, "较硬岩", kFairlyHard}, rock.weathering);
  } else {
    r.failure = LayerText(layer) + "岩石风化程度未明确";
  }
  return r;
}

}  // namespace

// Strength leaves the switch by break, and so would any value outside the three cases; both end in
// ByStrength.
DerivedResistance DeriveResistance(Basis basis, int layer, const LayerRock& rock) {
  switch (basis) {
    case Basis::WeatheringGrade:
      return ByGrade(layer, rock);
    case Basis::WeatheringIndex:
      return ByIndex(layer, rock);
    case Basis::Strength:
      break;
  }
  return ByStrength(rock.frk);
}

FactorReading ReadEndFactor(double factor) {
  if (!NotNegative(factor)) return FactorReading::Refused;
  // Any factor that NotNegative passes is used: 1.1 is accepted, while 0.9 or 1.5 is hinted.
  return factor >= 1 && factor <= 1.2 ? FactorReading::Accepted : FactorReading::Hinted;
}

std::string TypedResistanceFailure(int layer, double qpr, double qsir) {
  // qpr is checked before qsir, so only the first bad value is reported; BelowZero picks between
  // the negative-value message and the general data-error message.
  if (!NotNegative(qpr)) return LayerText(layer) + (BelowZero(qpr) ? "岩石端阻qpk<0" : "岩石端阻qpk数据有错");
  if (!NotNegative(qsir))
    return LayerText(layer) + (BelowZero(qsir) ? "岩石侧阻qsrk<0" : "岩石侧阻qsrk数据有错");
  return {};
}

// beyondCodeCount is passed by reference so that ChooseCoefficient adds to the caller's tally.
double CombineResistance(CoefficientSource mode, double typed, double derived, int& beyondCodeCount) {
  return ChooseCoefficient(mode, typed, derived, beyondCodeCount, CoefficientTie::Typed);
}

}  // namespace vk::jgjt72
