#include "calc/common/rules/integrity.h"

#include "calc/common/numbers/number.h"

namespace vk {

const char* IntegrityWord(IntegrityGrade g) {
  switch (g) {
    case IntegrityGrade::Intact: return "完整";
    case IntegrityGrade::FairlyIntact: return "较完整";
    case IntegrityGrade::Fractured: return "较破碎";
    case IntegrityGrade::Broken: return "破碎";
    case IntegrityGrade::VeryBroken: return "极破碎";
  }
  return "";
}

IntegrityReading ReadIntegrity(std::string_view typed) {
  IntegrityReading r;
  // Blanks around a word are allowed as they are around a number.
  const std::string_view text = TrimBlanks(typed);
  for (IntegrityGrade g : {IntegrityGrade::Intact, IntegrityGrade::FairlyIntact, IntegrityGrade::Fractured}) {
    if (text == IntegrityWord(g)) {
      r.grade = g;
      return r;
    }
  }
  // Broken rock named by its word is refused as broken rock, not as an unreadable number.
  if (text == IntegrityWord(IntegrityGrade::Broken) || text == IntegrityWord(IntegrityGrade::VeryBroken)) {
    r.outcome = IntegrityReading::Outcome::BrokenRock;
    r.grade = text == IntegrityWord(IntegrityGrade::Broken) ? IntegrityGrade::Broken : IntegrityGrade::VeryBroken;
    return r;
  }
  r.byIndex = true;
  r.kv = StrToFloat(typed);
  if (!(r.kv > 0) || r.kv > 1) {
    r.outcome = IntegrityReading::Outcome::OutOfRange;
  } else if (r.kv > kIntactAbove) {
    r.grade = IntegrityGrade::Intact;
  } else if (r.kv > kFairlyIntactAbove) {
    r.grade = IntegrityGrade::FairlyIntact;
  } else if (r.kv >= kFracturedFrom) {
    r.grade = IntegrityGrade::Fractured;
  } else {
    r.outcome = IntegrityReading::Outcome::BrokenRock;
    r.grade = IntegrityGrade::Broken;
  }
  return r;
}

std::string IntegrityFailureMessage(const IntegrityReading& r, std::string_view outOfRangePrefix) {
  if (r.outcome == IntegrityReading::Outcome::BrokenRock) return "破碎、极破碎岩体不适用嵌岩桩";
  return std::string(outOfRangePrefix) + "岩体完整性指数有错";
}

// An index prints as typed but without the blanks around it, as sizes and
// depths do, so that it stays in its column.
std::string IntegrityText(const IntegrityReading& r, std::string_view typed) {
  return r.byIndex ? std::string(TrimBlanks(typed)) : IntegrityWord(r.grade);
}

IntegrityGrade FiveGradeBand(double kv) {
  if (kv > kIntactAbove) return IntegrityGrade::Intact;
  if (kv > kFairlyIntactAbove) return IntegrityGrade::FairlyIntact;
  if (kv >= 0.35001) return IntegrityGrade::Fractured;
  if (kv >= 0.15001) return IntegrityGrade::Broken;
  return IntegrityGrade::VeryBroken;
}

}  // namespace vk
