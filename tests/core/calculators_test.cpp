// The list of calculators: each entry makes the calculator it names, and
// each calculator is on it once.
#include <gtest/gtest.h>

#include <cstddef>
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
    const vk::CalculatorForm& form = *f;
    EXPECT_EQ(std::type_index(typeid(form)), c.type);
    EXPECT_TRUE(names.insert(c.className).second) << "listed twice";
    EXPECT_TRUE(types.insert(c.type).second) << "its class is listed twice";
    EXPECT_EQ(vk::FindCalculator(c.className), &c);
    EXPECT_EQ(vk::FindCalculator(c.type), &c);
  }
  // A method chooser is a window of the launcher, not a calculator.
  EXPECT_EQ(vk::FindCalculator("TZKW_FRM_GBZJ0"), nullptr);
  EXPECT_EQ(vk::FindCalculator("TZKW_FRM_GBZJ"), nullptr);
}

// The code a calculator calculates by, as its window's caption names it:
// "嵌岩桩承载力计算 (JGJ94-2008)" gives "JGJ94-2008".
std::string CodeOf(const vk::CalculatorEntry& c) {
  const std::string caption = c.caption;
  const auto open = caption.rfind('(');
  const auto close = caption.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return caption;
  return caption.substr(open + 1, close - open - 1);
}

// A calculator's files are named after the code tag of its config. Two
// calculators of one code share their files, as one code's sheets; two of
// different codes must not, or the one saves over the other's files.
TEST(Calculators, CalculatorsOfDifferentCodesSaveToDifferentFiles) {
  vk::test::FakePlatform platform;
  const auto all = vk::Calculators();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto first = all[i].make();
    EXPECT_FALSE(vk::FileTag(first->config().code).empty()) << all[i].className << " names its files by no code";
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (CodeOf(all[i]) == CodeOf(all[j])) continue;
      const auto second = all[j].make();
      const std::string files[][2] = {
          {first->textSheetFileName(), second->textSheetFileName()},
          {first->tableSheetFileName(), second->tableSheetFileName()},
          {first->rawResultFileName(), second->rawResultFileName()},
          {first->screenedResultFileName(), second->screenedResultFileName()},
      };
      for (const auto& pair : files)
        EXPECT_NE(pair[0], pair[1]) << all[i].className << " (" << CodeOf(all[i]) << ") and " << all[j].className
                                    << " (" << CodeOf(all[j]) << ") both save " << pair[0] << ": they share the tag \""
                                    << vk::FileTag(first->config().code) << "\"";
    }
  }
}

}  // namespace
