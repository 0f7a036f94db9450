// How several rock layers combine: strength rules, the bottom layer group,
// the side length cap, the coefficient source and the grid's visible columns.
#include <gtest/gtest.h>

#include "calc/common/rules/rock_layers.h"

namespace {

using vk::RockLayer;
using vk::StrengthRule;

// Each pair gives a layer's length and its typed strength text; the number is what std::atof reads
// from that text, which stops at the first character that is not part of a number, so "25abc"
// gives 25 while the text keeps the letters.
std::vector<RockLayer> Layers(std::initializer_list<std::pair<double, const char*>> lrFrk) {
  std::vector<RockLayer> out;
  for (const auto& [lr, frk] : lrFrk) out.push_back({lr, std::atof(frk), frk});
  return out;
}

TEST(RockLayerStrengthTest, EachRuleGivesEveryLayerItsStrength) {
  // 30, 10, 40 MPa from the top, 1, 2, 1 m long.
  const auto layers = Layers({{1, "30.00"}, {2, "10"}, {1, "40.0"}});
  struct Case {
    StrengthRule rule;
    std::array<const char*, 3> texts;
  };
  // Bottom, Top and Own keep the typed text ("40.0", "30.00"), while Maximum writes "40" from the
  // number. Mean is (30 + 10 + 40) / 3 = 26.6666666666667 to 15 significant digits. WeightedMean
  // weights by length: (30·1 + 10·2 + 40·1) / 4 = 22.5.
  const Case cases[] = {
      {StrengthRule::Bottom, {"40.0", "40.0", "40.0"}},
      {StrengthRule::Top, {"30.00", "30.00", "30.00"}},
      {StrengthRule::Own, {"30.00", "10", "40.0"}},
      {StrengthRule::Minimum, {"10", "10", "10"}},
      {StrengthRule::Maximum, {"40", "40", "40"}},
      {StrengthRule::Mean, {"26.6666666666667", "26.6666666666667", "26.6666666666667"}},
      {StrengthRule::WeightedMean, {"22.5", "22.5", "22.5"}},
  };
  // The failure message names the rule by indexing kStrengthRuleItems with the enum's value, so
  // the enum order and that list have to agree.
  for (const Case& c : cases)
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(vk::StrengthByRule(c.rule, layers, i).text, c.texts[i])
          << vk::kStrengthRuleItems[static_cast<std::size_t>(c.rule)] << " layer " << i + 1;
}

TEST(RockLayerStrengthTest, TypedTextThatIsNoNumberIsWrittenAsTheValueUsed) {
  // The calculation read "25abc" as 25; the grid must show what it used.
  const auto layers = Layers({{1, "25abc"}});
  // The Own case above kept "30.00" as typed; here the text is no clean number, so the value
  // actually used is written instead.
  EXPECT_EQ(vk::StrengthByRule(StrengthRule::Own, layers, 0).text, "25");
}

TEST(RockLayerStrengthTest, WeightedMeanWithoutSocketLengthIsThePlainMean) {
  // Both lengths are 0, so the length weights sum to 0; the rule falls back to the plain mean (10
  // + 30) / 2 = 20.
  const auto layers = Layers({{0, "10"}, {0, "30"}});
  EXPECT_EQ(vk::StrengthByRule(StrengthRule::WeightedMean, layers, 0).value, 20);
}

TEST(RockLayerGroupTest, CollectsTheLayersAboveOfExactlyTheBottomStrength) {
  struct Case {
    const char* what;
    std::vector<RockLayer> layers;
    double length;
    bool equal;
  };
  // Lengths sum the group from the bottom up: 1 + 2 + 0.5 = 3.5 when all match, only 0.5 when a 30
  // sits above the bottom 25, and 2 + 3 = 5 for two 40s under a 10. A single layer reports false
  // for equal strength, and so does a group that does not reach the top.
  const Case cases[] = {
      {"one layer", Layers({{2, "25"}}), 2, false},
      {"all equal", Layers({{1, "25"}, {2, "25"}, {0.5, "25"}}), 3.5, true},
      // A different layer stops the group, even with equal ones above it.
      {"interrupted", Layers({{1, "25"}, {2, "30"}, {0.5, "25"}}), 0.5, false},
      {"two at the bottom", Layers({{1, "10"}, {2, "40"}, {3, "40"}}), 5, false},
  };
  for (const Case& c : cases) {
    const auto g = vk::FindBottomLayerGroup(c.layers);
    EXPECT_DOUBLE_EQ(g.length, c.length) << c.what;
    EXPECT_EQ(g.equalStrength, c.equal) << c.what;
  }
}

TEST(RockLayerCapTest, SharesTheCapFromTheBottom) {
  const auto layers = Layers({{2, "10"}, {0, "10"}, {3, "40"}, {1.5, "40"}});
  // The cap of 4 is spent from the last layer upward: 4 − 1.5 leaves 2.5 for the 3 m layer, and
  // after that nothing remains.
  const auto s = vk::CapFromBottom(layers, 4);
  // 1.5 fits, 3 does not and gets 2.5, the layer without length keeps it, the top one gets nothing.
  ASSERT_EQ(s.size(), 4u);
  // SideLengthText keeps the typed text when a layer is not cut, and writes the capped number in
  // the general format when it is.
  EXPECT_EQ(vk::SideLengthText(s[3], "1.50"), "1.50");
  EXPECT_EQ(vk::SideLengthText(s[2], "3.00"), "2.5");
  EXPECT_EQ(vk::SideLengthText(s[1], "0.00"), "0.00");
  EXPECT_EQ(vk::SideLengthText(s[0], "2.00"), "0");
}

TEST(RockLayerCapTest, CountsTheCapFromTheTop) {
  const auto layers = Layers({{3, "10"}, {3, "40"}, {2, "40"}});
  // The cap is counted from the first layer down to the given index: layer 0 takes 3 of the 4,
  // layer 1 gets the 1 left, and layer 2 gets 0.
  EXPECT_EQ(vk::SideLengthText(vk::CapFromTop(layers, 0, 4), "3.00"), "3.00");
  EXPECT_EQ(vk::SideLengthText(vk::CapFromTop(layers, 1, 4), "3.00"), "1");
  EXPECT_EQ(vk::SideLengthText(vk::CapFromTop(layers, 2, 4), "2.00"), "0");
}

TEST(RockLayerSourceTest, TakesTheTypedValueByMode) {
  using vk::CoefficientSource;
  struct Case {
    CoefficientSource mode;
    double typed, determined, used;
    int counted;
  };
  // count goes up by one only when the typed value is the one returned: Typed always, Automatic
  // never. Larger and Smaller take the typed value only when it is strictly beyond the determined
  // one, so the 0.05 tie returns the determined value and counts nothing.
  const Case cases[] = {
      {CoefficientSource::Typed, 0.01, 0.05, 0.01, 1},
      {CoefficientSource::Automatic, 0.9, 0.05, 0.05, 0},
      {CoefficientSource::Larger, 0.06, 0.05, 0.06, 1},
      {CoefficientSource::Larger, 0.05, 0.05, 0.05, 0},
      {CoefficientSource::Smaller, 0.04, 0.05, 0.04, 1},
      {CoefficientSource::Smaller, 0.06, 0.05, 0.05, 0},
  };
  for (const Case& c : cases) {
    // ChooseCoefficient only adds to count, so each case starts it at 0.
    int count = 0;
    EXPECT_EQ(vk::ChooseCoefficient(c.mode, c.typed, c.determined, count), c.used) << static_cast<int>(c.mode);
    EXPECT_EQ(count, c.counted) << static_cast<int>(c.mode);
  }
}

TEST(RockLayerSourceTest, ATieGoesWhereTheRuleSays) {
  using vk::CoefficientSource;
  using vk::CoefficientTie;
  struct Case {
    CoefficientSource mode;
    CoefficientTie tie;
    double typed, determined, used;
    int counted;
  };
  // With CoefficientTie::Typed, an equal typed value is taken and counted for Larger and Smaller
  // but not for Automatic. With CoefficientTie::Determined the tie counts nothing.
  const Case cases[] = {
      {CoefficientSource::Larger, CoefficientTie::Typed, 0.336, 0.336, 0.336, 1},
      {CoefficientSource::Smaller, CoefficientTie::Typed, 0.05, 0.05, 0.05, 1},
      {CoefficientSource::Larger, CoefficientTie::Typed, 0.3, 0.336, 0.336, 0},
      {CoefficientSource::Smaller, CoefficientTie::Typed, 0.4, 0.336, 0.336, 0},
      {CoefficientSource::Automatic, CoefficientTie::Typed, 0.336, 0.336, 0.336, 0},
      {CoefficientSource::Larger, CoefficientTie::Determined, 0.336, 0.336, 0.336, 0},
  };
  for (const Case& c : cases) {
    int count = 0;
    EXPECT_EQ(vk::ChooseCoefficient(c.mode, c.typed, c.determined, count, c.tie), c.used) << static_cast<int>(c.mode);
    EXPECT_EQ(count, c.counted) << static_cast<int>(c.mode) << " " << c.typed;
  }
}

TEST(RockLayerGridTest, ColumnsVisibleByModeAndView) {
  using vk::CoefficientSource;
  // Turns the visibility flags into one character per column, '1' shown and '.' hidden, so a whole
  // layout compares as one string.
  auto shown = [](CoefficientSource m, bool expanded) {
    std::string s;
    for (bool v : vk::ResearchLayerColumnsVisible(m, expanded)) s += v ? '1' : '.';
    return s;
  };
  //                                                 0         1         2
  //                                                 012345678901234567890
  EXPECT_EQ(shown(CoefficientSource::Typed, false), "11111................");
  // Typed shows columns 0–4 folded; expanding adds 10–20 and leaves 5–9 hidden. Automatic folded
  // shows only 0–2, and expanded adds 5–20.
  EXPECT_EQ(shown(CoefficientSource::Typed, true), "11111.....11111111111");
  EXPECT_EQ(shown(CoefficientSource::Automatic, false), "111..................");
  EXPECT_EQ(shown(CoefficientSource::Automatic, true), "111..1111111111111111");
  EXPECT_EQ(shown(CoefficientSource::Larger, false), "11111................");
  EXPECT_EQ(shown(CoefficientSource::Smaller, true), "111111111111111111111");
  // Every visibility string above has 21 characters, matching this column count.
  EXPECT_EQ(vk::ResearchLayerColumns().size(), 21u);
}

}  // namespace
