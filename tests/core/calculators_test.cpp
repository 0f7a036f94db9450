// The list of calculators: each entry makes the calculator it names, and
// each calculator is on it once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "calc/registry/calculators.h"
#include "tests/support/fakes.h"

namespace {

TEST(Calculators, EachEntryMakesTheCalculatorItNamesAndIsFoundByItsNameAndClass) {
  vk::test::FakePlatform platform;
  std::set<std::string> names;
  std::set<std::type_index> types;
  for (const vk::CalculatorEntry& c : vk::Calculators()) {
    SCOPED_TRACE(c.className);
    const auto f = c.make();
    ASSERT_NE(f, nullptr);
    // The name the window, its form, its files and the launcher know it by.
    EXPECT_EQ(f->className(), c.className);
    EXPECT_EQ(std::type_index(typeid(*f)), c.type);
    EXPECT_TRUE(names.insert(c.className).second) << "listed twice";
    EXPECT_TRUE(types.insert(c.type).second) << "its class is listed twice";
    EXPECT_EQ(vk::FindCalculator(c.className), &c);
    EXPECT_EQ(vk::FindCalculator(c.type), &c);
  }
  // A method chooser is a window of the launcher, not a calculator.
  EXPECT_EQ(vk::FindCalculator("TZKW_FRM_GBZJ0"), nullptr);
  EXPECT_EQ(vk::FindCalculator("TZKW_FRM_GBZJ"), nullptr);
}

}  // namespace
