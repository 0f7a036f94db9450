// Resistances of one rock layer: the frk table, the two weathering bases,
// the end-resistance factor, typed values and the larger/smaller choice.
#include "calc/jgjt72/rock_resistance.h"

#include <gtest/gtest.h>

#include "calc/common/numbers/number.h"

namespace {

using vk::jgjt72::Basis;
using vk::jgjt72::DeriveResistance;
using vk::jgjt72::LayerRock;

// Resistances are compared as text with two decimals, as the expected strings show, so an
// interpolated value such as 13666.666… matches "13666.67" without any floating-point tolerance.
std::string Kpa(double v) { return vk::FormatFixed(v, 15, 2); }

// Basis::Strength reads only frk and interpolates linearly between the table points. For frk 25,
// qpr is 9000 + (25−15)/(30−15)·(16000−9000) = 13666.67 and qsir is 800 + 10/15·400 = 1066.67.
// Above 60 MPa the 60 MPa values are kept and hardRockCapped is set.
TEST(RockResistanceTest, ByStrength) {
  const struct {
    double frk;
    const char *qpr, *qsir, *hardness, *failure;
    bool capped;
  } cases[] = {
      {5, "3000.00", "300.00", "软岩", "", false},  // 5 MPa is soft rock here, not extremely soft
      {4.99, "", "", "", "极软岩不适用", false},
      {0, "", "", "", "岩石单轴抗压强度值错", false},
      {-3, "", "", "", "岩石单轴抗压强度值错", false},
      {15, "9000.00", "800.00", "软岩", "", false},
      {25, "13666.67", "1066.67", "较软岩", "", false},
      {30, "16000.00", "1200.00", "较软岩", "", false},
      {45, "24000.00", "1600.00", "较硬岩", "", false},
      {60, "32000.00", "2000.00", "较硬岩", "", false},
      {80, "32000.00", "2000.00", "坚硬岩", "", true},
  };
  for (const auto& c : cases) {
    const auto r = DeriveResistance(Basis::Strength, 1, LayerRock{"中风化", "较完整", 0.65, c.frk});
    EXPECT_EQ(r.failure, c.failure) << c.frk;
    // Failing cases carry empty expectations, so only the message is checked for them.
    if (!r.ok()) continue;
    EXPECT_EQ(Kpa(r.qpr), c.qpr) << c.frk;
    EXPECT_EQ(Kpa(r.qsir), c.qsir) << c.frk;
    EXPECT_EQ(r.hardness, c.hardness) << c.frk;
    // Under the strength basis, the note repeats the hardness and no range text is given.
    EXPECT_EQ(r.note, c.hardness) << c.frk;
    EXPECT_EQ(r.range, "") << c.frk;
    EXPECT_EQ(r.hardRockCapped, c.capped) << c.frk;
  }
}

// frk stays at 25 in every case, yet 中风化/较完整 gives 16000 rather than the 13666.67 of the strength
// basis. The weathering and the grade alone choose the row. The layer number 2 appears in each
// message.
TEST(RockResistanceTest, ByWeatheringAndGrade) {
  const struct {
    const char *weathering, *grade;
    double qpr, qsir;
    const char *hardness, *range, *failure;
  } cases[] = {
      {"微风化", "完整", 32000, 2000, "较硬岩", "(30～60]", ""},
      {"微风化", "较完整", 16000, 1200, "较硬岩", "(30～60]", ""},
      {"微风化", "较破碎", 9000, 800, "较硬岩", "(15～30]", ""},
      {"中风化", "较完整", 16000, 1200, "较软岩", "(15～30]", ""},
      {"中风化", "较破碎", 9000, 800, "较软岩", "(15～30]", ""},
      {"中风化", "破碎", 6000, 550, "软岩", "(5～15]", ""},
      {"中风化", "极破碎", 3000, 300, "软岩", "(5～15]", ""},
      {"微风化", "破碎", 0, 0, "", "", "微风化仅支持较破碎～完整"},
      {"中风化", "完整", 0, 0, "", "", "中风化仅支持极破碎～较完整"},
      {"中风化", "", 0, 0, "", "", "第2层岩体完整程度未明确"},
      {"强风化", "较完整", 0, 0, "", "", "第2层岩石风化程度未明确"},
      {"", "", 0, 0, "", "", "第2层岩石风化程度未明确"},
  };
  for (const auto& c : cases) {
    const auto r = DeriveResistance(Basis::WeatheringGrade, 2, LayerRock{c.weathering, c.grade, 0.65, 25});
    EXPECT_EQ(r.failure, c.failure) << c.weathering << c.grade;
    if (!r.ok()) continue;
    EXPECT_EQ(r.qpr, c.qpr) << c.weathering << c.grade;
    EXPECT_EQ(r.qsir, c.qsir) << c.weathering << c.grade;
    EXPECT_EQ(r.hardness, c.hardness);
    EXPECT_EQ(r.range, c.range);
    EXPECT_EQ(r.note, std::string(c.weathering) + "，岩体" + c.grade);
  }
}

TEST(RockResistanceTest, ByWeatheringAndIndex) {
  const struct {
    const char* weathering;
    double kv;
    const char *grade, *qpr, *qsir, *range, *failure;
  } cases[] = {
      {"中风化", 0.10, "极破碎", "4714.29", "442.86", "(5～15]", ""},
      {"中风化", 0.15, "极破碎", "5571.43", "514.29", "(5～15]", ""},  // below 0.150001
      {"中风化", 0.20, "破碎", "6428.57", "585.71", "(5～15]", ""},
      {"中风化", 0.35, "破碎", "9000.00", "800.00", "(5～15]", ""},  // below 0.350001
      {"中风化", 0.45, "较破碎", "12500.00", "1000.00", "(15～30]", ""},
      {"中风化", 0.55, "较破碎", "16000.00", "1200.00", "(15～30]", ""},
      {"中风化", 0.75, "较完整", "16000.00", "1200.00", "(15～30]", ""},
      {"中风化", 0.80, "", "", "", "", "中风化仅支持完整性指数≤0.75"},
      {"微风化", 0.35, "较破碎", "9000.00", "800.00", "(30～60]", ""},  // from 0.349999
      {"微风化", 0.30, "", "", "", "", "微风化仅支持完整性指数≥0.35"},
      {"微风化", 0.75, "较完整", "16000.00", "1200.00", "(30～60]", ""},
      {"微风化", 0.76, "完整", "32000.00", "2000.00", "(30～60]", ""},
      {"微风化", 1.0, "完整", "32000.00", "2000.00", "(30～60]", ""},
      {"微风化", 1.2, "", "", "", "", "第1层岩体完整性指数有错"},
      {"中风化", 0, "", "", "", "", "第1层岩体完整性指数有错"},
      {"", 0.5, "", "", "", "", "第1层岩石风化程度未明确"},
  };
  for (const auto& c : cases) {
    // No grade is typed here, so the grade word in the note comes from kv alone.
    const auto r = DeriveResistance(Basis::WeatheringIndex, 1, LayerRock{c.weathering, "", c.kv, 25});
    EXPECT_EQ(r.failure, c.failure) << c.weathering << c.kv;
    if (!r.ok()) continue;
    EXPECT_EQ(Kpa(r.qpr), c.qpr) << c.weathering << c.kv;
    EXPECT_EQ(Kpa(r.qsir), c.qsir) << c.weathering << c.kv;
    EXPECT_EQ(r.range, c.range) << c.weathering << c.kv;
    EXPECT_EQ(r.note, std::string(c.weathering) + "，岩体" + c.grade) << c.kv;
  }
}

// Factors from 1.0 through 1.2 are accepted. 1.3 and 0 only draw a hint, and a negative factor is
// refused.
TEST(RockResistanceTest, EndFactorAndTypedValues) {
  using vk::jgjt72::FactorReading;
  EXPECT_EQ(vk::jgjt72::ReadEndFactor(1.0), FactorReading::Accepted);
  EXPECT_EQ(vk::jgjt72::ReadEndFactor(1.2), FactorReading::Accepted);
  EXPECT_EQ(vk::jgjt72::ReadEndFactor(1.3), FactorReading::Hinted);
  EXPECT_EQ(vk::jgjt72::ReadEndFactor(0), FactorReading::Hinted);
  EXPECT_EQ(vk::jgjt72::ReadEndFactor(-0.1), FactorReading::Refused);

  // The end value is checked before the side value, so two negatives report qpk. Zero counts as
  // valid.
  EXPECT_EQ(vk::jgjt72::TypedResistanceFailure(3, -1, -1), "第3层岩石端阻qpk<0");
  EXPECT_EQ(vk::jgjt72::TypedResistanceFailure(3, 0, -1), "第3层岩石侧阻qsrk<0");
  EXPECT_EQ(vk::jgjt72::TypedResistanceFailure(3, 0, 0), "");
}

// Automatic ignores the typed value. Larger and Smaller take the typed value on a tie. The counter
// rises by one only when the typed value is the one used.
TEST(RockResistanceTest, LargerAndSmallerGiveATieToTheTypedValue) {
  using vk::CoefficientSource;
  const struct {
    CoefficientSource mode;
    double typed, derived, used;
    int counted;
  } cases[] = {
      {CoefficientSource::Automatic, 9000, 8000, 8000, 0},
      {CoefficientSource::Larger, 9000, 8000, 9000, 1},
      {CoefficientSource::Larger, 8000, 8000, 8000, 1},
      {CoefficientSource::Larger, 7000, 8000, 8000, 0},
      {CoefficientSource::Smaller, 7000, 8000, 7000, 1},
      {CoefficientSource::Smaller, 8000, 8000, 8000, 1},
      {CoefficientSource::Smaller, 9000, 8000, 8000, 0},
  };
  for (const auto& c : cases) {
    // The counter is reset for each case, so every expected count of 0 or 1 belongs to that single
    // call.
    int count = 0;
    EXPECT_EQ(vk::jgjt72::CombineResistance(c.mode, c.typed, c.derived, count), c.used) << c.typed;
    EXPECT_EQ(count, c.counted) << static_cast<int>(c.mode) << " " << c.typed;
  }
}

}  // namespace
