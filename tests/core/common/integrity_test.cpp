// Integrity grades and indices: the four-grade reading with its bounds and
// refusals, and the five-grade bands of the layered calculators.
#include <gtest/gtest.h>

#include <string>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/integrity.h"

namespace {

using vk::IntegrityGrade;
using vk::IntegrityReading;
using Outcome = IntegrityReading::Outcome;

// One expected reading of a text: the outcome, the grade (ignored when out of range) and whether
// the text was taken as a number.
struct FourGradeCase {
  const char* text;
  Outcome outcome;
  IntegrityGrade grade;
  bool byIndex;
};

// The cases pin each index bound: a value above a bound counts as above it only when it exceeds it
// by more than about a millionth (0.7500011 is Intact, 0.7500005 still FairlyIntact). The lowest
// bound is kept with the same slack from below (0.3499995 is Fractured, 0.3499 broken rock). Both
// broken words give BrokenRock rather than Grade, and indices above 1 or at or below 0 are
// OutOfRange.
TEST(ReadIntegrity, WordsAndIndicesFallInTheirBands) {
  const FourGradeCase cases[] = {
      {"完整", Outcome::Grade, IntegrityGrade::Intact, false},
      {"较完整", Outcome::Grade, IntegrityGrade::FairlyIntact, false},
      {"较破碎", Outcome::Grade, IntegrityGrade::Fractured, false},
      {"0.80", Outcome::Grade, IntegrityGrade::Intact, true},
      {"1", Outcome::Grade, IntegrityGrade::Intact, true},
      {"0.7500011", Outcome::Grade, IntegrityGrade::Intact, true},
      {"0.75", Outcome::Grade, IntegrityGrade::FairlyIntact, true},
      {"0.7500005", Outcome::Grade, IntegrityGrade::FairlyIntact, true},
      {"0.65", Outcome::Grade, IntegrityGrade::FairlyIntact, true},
      {"0.5500011", Outcome::Grade, IntegrityGrade::FairlyIntact, true},
      {"0.55", Outcome::Grade, IntegrityGrade::Fractured, true},
      {"0.5500005", Outcome::Grade, IntegrityGrade::Fractured, true},
      {"0.35", Outcome::Grade, IntegrityGrade::Fractured, true},
      {"0.3499995", Outcome::Grade, IntegrityGrade::Fractured, true},
      {"0.3499", Outcome::BrokenRock, IntegrityGrade::Broken, true},
      {"破碎", Outcome::BrokenRock, IntegrityGrade::Broken, false},
      {"极破碎", Outcome::BrokenRock, IntegrityGrade::VeryBroken, false},
      {"1.01", Outcome::OutOfRange, IntegrityGrade::FairlyIntact, true},
      {"0", Outcome::OutOfRange, IntegrityGrade::FairlyIntact, true},
      {"-0.5", Outcome::OutOfRange, IntegrityGrade::FairlyIntact, true},
  };
  for (const FourGradeCase& c : cases) {
    const IntegrityReading r = vk::ReadIntegrity(c.text);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    // The grade is compared only when the reading lands on a grade or on broken rock.
    if (r.outcome != Outcome::OutOfRange) {
      EXPECT_EQ(r.grade, c.grade) << c.text;
    }
    EXPECT_EQ(r.byIndex, c.byIndex) << c.text;
  }
}

// A word with a blank inside, trailing letters or a number with a suffix throws rather than coming
// back as an OutOfRange reading.
TEST(ReadIntegrity, TextsThatAreNeitherWordNorNumberAreConversionErrors) {
  for (const char* text : {"完 整", "完整x", "abc", "", "0.5x"})
    EXPECT_THROW(vk::ReadIntegrity(text), vk::ConversionError) << text;
}

// Blanks around a word are allowed as around a number, and the sheets print
// the word as read; an index is printed as typed.
TEST(ReadIntegrity, AWordBetweenBlanksIsTheWord) {
  const FourGradeCase cases[] = {
      {"较完整 ", Outcome::Grade, IntegrityGrade::FairlyIntact, false},
      {" 较完整", Outcome::Grade, IntegrityGrade::FairlyIntact, false},
      {"  完整  ", Outcome::Grade, IntegrityGrade::Intact, false},
      {"较破碎 ", Outcome::Grade, IntegrityGrade::Fractured, false},
      {"破碎 ", Outcome::BrokenRock, IntegrityGrade::Broken, false},
      {" 极破碎", Outcome::BrokenRock, IntegrityGrade::VeryBroken, false},
      {"0.5 ", Outcome::Grade, IntegrityGrade::Fractured, true},
  };
  for (const FourGradeCase& c : cases) {
    const IntegrityReading r = vk::ReadIntegrity(c.text);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    EXPECT_EQ(r.grade, c.grade) << c.text;
    EXPECT_EQ(r.byIndex, c.byIndex) << c.text;
  }
  // IntegrityText prints a word trimmed of its blanks and an index trimmed but otherwise as typed,
  // so "6e-1" is kept and not rewritten as 0.60.
  EXPECT_EQ(vk::IntegrityText(vk::ReadIntegrity(" 较完整 "), " 较完整 "), "较完整");
  EXPECT_EQ(vk::IntegrityText(vk::ReadIntegrity(" 0.60 "), " 0.60 "), "0.60");
  EXPECT_EQ(vk::IntegrityText(vk::ReadIntegrity("6e-1"), "6e-1"), "6e-1");
  // A trailing blank does not stop a broken word from giving the broken-rock message.
  EXPECT_EQ(vk::IntegrityFailureMessage(vk::ReadIntegrity("破碎 "), "较硬岩,"), "破碎、极破碎岩体不适用嵌岩桩");
}

// An out-of-range index gives the caller's prefix followed by a fixed text, whatever the prefix
// is. Broken rock, whether read from an index below the lowest bound or from a word, gives one
// message that drops the prefix.
TEST(ReadIntegrity, FailureMessagesNameTheCause) {
  EXPECT_EQ(vk::IntegrityFailureMessage(vk::ReadIntegrity("1.5"), "较硬岩,"), "较硬岩,岩体完整性指数有错");
  EXPECT_EQ(vk::IntegrityFailureMessage(vk::ReadIntegrity("1.5"), ","), ",岩体完整性指数有错");
  EXPECT_EQ(vk::IntegrityFailureMessage(vk::ReadIntegrity("0.2"), "较硬岩,"), "破碎、极破碎岩体不适用嵌岩桩");
  EXPECT_EQ(vk::IntegrityFailureMessage(vk::ReadIntegrity("极破碎"), ""), "破碎、极破碎岩体不适用嵌岩桩");
}

// Unlike the four-grade reading, a value equal to a bound falls in the lower band (0.75 is
// FairlyIntact, 0.35 Broken, 0.15 VeryBroken). The 0.35 bound reaches a few millionths above
// itself (0.3500050 is already Broken), while 0.35001 stays Fractured.
TEST(FiveGradeBand, BoundsSitJustOutsideTheNominalLimits) {
  const std::pair<double, IntegrityGrade> cases[] = {
      {1.0, IntegrityGrade::Intact},          {0.7500011, IntegrityGrade::Intact},
      {0.75, IntegrityGrade::FairlyIntact},   {0.65, IntegrityGrade::FairlyIntact},
      {0.55, IntegrityGrade::Fractured},      {0.35001, IntegrityGrade::Fractured},
      {0.3500050, IntegrityGrade::Broken},    {0.3500015, IntegrityGrade::Broken},
      {0.35, IntegrityGrade::Broken},         {0.15001, IntegrityGrade::Broken},
      {0.15, IntegrityGrade::VeryBroken},     {0.01, IntegrityGrade::VeryBroken},
  };
  for (const auto& [kv, grade] : cases) EXPECT_EQ(vk::FiveGradeBand(kv), grade) << kv;
}

}  // namespace
