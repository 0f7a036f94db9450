// The compliance verdict of the layered socket: the first matching rule decides.
#include <gtest/gtest.h>

#include "calc/common/window/verdict.h"

namespace {

using vk::LayeredSocketChoices;
namespace colors = vk::colors;

struct VerdictCase {
  const char* what;
  LayeredSocketChoices choices;
  const char* verdict;
  vk::Color color;
};

class Gbzj3VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Gbzj3VerdictTest, JudgesByTheFirstMatchingRule) {
  const VerdictCase& c = GetParam();
  const vk::Judgement j = vk::JudgeLayeredSocketJGJ94(c.choices);
  EXPECT_STREQ(j.text(), c.verdict);
  EXPECT_EQ(j.color, c.color);
}

// circular, layers, source, box, count, equal, depth choice
INSTANTIATE_TEST_SUITE_P(
    Rules, Gbzj3VerdictTest,
    ::testing::Values(
        // A capped single layer stays within the code.
        VerdictCase{"oneAutomatic", {true, 1, 1, false, 1, false, 0}, "合规", colors::Green},
        VerdictCase{"oneBoxWithin", {true, 1, 1, true, 0, false, 0}, "合规", colors::Green},
        VerdictCase{"oneBoxBeyond", {true, 1, 1, true, 1, false, 0}, "超规", colors::Red},
        VerdictCase{"equalLayersSum", {true, 3, 1, false, 0, true, 0}, "合规", colors::Green},
        VerdictCase{"equalLayersGroup", {true, 3, 1, false, 0, true, 2}, "合规", colors::Green},
        VerdictCase{"equalLayersOwn", {true, 3, 1, false, 0, true, 1}, "超规", colors::Red},
        VerdictCase{"unequalLayers", {true, 2, 1, false, 0, false, 0}, "超规", colors::Red},
        VerdictCase{"equalLayersCounted", {true, 2, 1, true, 1, true, 0}, "超规", colors::Red},
        VerdictCase{"oneLargerUnused", {true, 1, 2, false, 0, false, 0}, "合规", colors::Green},
        VerdictCase{"oneSmallerUsed", {true, 1, 3, false, 1, false, 0}, "超规", colors::Magenta},
        VerdictCase{"oneTyped", {true, 1, 0, false, 1, false, 0}, "超规", colors::Magenta},
        VerdictCase{"twoTyped", {true, 2, 0, false, 2, true, 0}, "超规", colors::Red},
        VerdictCase{"twoLargerUnused", {true, 2, 2, false, 0, true, 0}, "超规", colors::Red},
        // A section the code does not cover is beyond it whatever else holds.
        VerdictCase{"nonCircular", {false, 1, 1, false, 0, false, 0}, "超规", colors::Red}),
    [](const auto& p) { return std::string(p.param.what); });

}  // namespace
