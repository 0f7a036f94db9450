#pragma once
// Rock mass integrity (岩体完整程度) at the pile tip, typed either as a grade
// word or as an integrity index Kv (岩体完整性指数).
//
// Two sets of bands are in use. The four-grade reading refuses broken rock
// outright: "完整", "较完整", "较破碎" or an index above 0.349999. The
// five-grade bands of the layered calculators go on below it (破碎, 极破碎)
// because those codes still give the layer coefficients there.
#include <string>
#include <string_view>

namespace vk {

enum class IntegrityGrade : int { Intact = 0, FairlyIntact = 1, Fractured = 2, Broken = 3, VeryBroken = 4 };

// "完整", "较完整", "较破碎", "破碎", "极破碎".
const char* IntegrityWord(IntegrityGrade g);

// The bounds of the four-grade reading. They lie 0.000001 outside the nominal
// limits 0.75, 0.55 and 0.35, so a value on a nominal limit falls in the
// lower grade (0.75 is 较完整, 0.55 is 较破碎) and 0.35 is still 较破碎.
inline constexpr double kIntactAbove = 0.750001;
inline constexpr double kFairlyIntactAbove = 0.550001;
inline constexpr double kFracturedFrom = 0.349999;

struct IntegrityReading {
  enum class Outcome { Grade, OutOfRange, BrokenRock };
  Outcome outcome = Outcome::Grade;
  IntegrityGrade grade = IntegrityGrade::FairlyIntact;
  bool byIndex = false;  // read as the index Kv, not as a grade word
  double kv = 0;         // the index, when byIndex
  bool ok() const { return outcome == Outcome::Grade; }
};

// The four-grade reading of an integrity text, blanks around it allowed:
// a grade word; "破碎" or "极破碎" (broken rock, refused); otherwise the
// strict conversion of the text, which throws ConversionError for a text
// that is not a number. An index outside (0, 1] is out of range, one below
// 0.349999 is broken rock.
IntegrityReading ReadIntegrity(std::string_view text);
// What a sheet prints for the integrity read from `typed`: the index as
// typed, or the grade word itself (without the blanks typed around it).
std::string IntegrityText(const IntegrityReading& r, std::string_view typed);

// The message of a reading that failed, for the silent abort: the prefix
// (a hardness class word and "," or a layer's name) and "岩体完整性指数有错",
// or "破碎、极破碎岩体不适用嵌岩桩".
std::string IntegrityFailureMessage(const IntegrityReading& r, std::string_view outOfRangePrefix);

// The five-grade bands of an index 0 < Kv <= 1 (the caller refuses others):
// 完整 above 0.750001, 较完整 above 0.550001, 较破碎 from 0.35001, 破碎 from
// 0.15001, 极破碎 below.
IntegrityGrade FiveGradeBand(double kv);

}  // namespace vk
