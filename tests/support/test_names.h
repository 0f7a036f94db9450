#pragma once
// A test program runs only when every test has a full name (suite and test)
// of its own. Tests in an unnamed namespace may share their names with the
// tests of another file without a link error, as the tests of a calculator
// copied with its test files do: GoogleTest would then list the failures of
// both under one name, so that the one looks broken for the other. Each test
// program's main refuses to run instead, naming every test named twice and
// where each of them is.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vk::test {

// Writes to `out` every full name registered more than once, with the file
// and line of each of its tests; whether every test is named once.
inline bool EveryTestNamedOnce(std::ostream& out) {
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  std::map<std::string, std::vector<const ::testing::TestInfo*>> byName;
  std::vector<std::string> order;
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo* test = suite.GetTestInfo(t);
      const std::string name = std::string(test->test_suite_name()) + "." + test->name();
      std::vector<const ::testing::TestInfo*>& same = byName[name];
      if (same.size() == 1) order.push_back(name);
      same.push_back(test);
    }
  }
  for (const std::string& name : order) {
    out << "The test " << name << " is registered " << byName[name].size() << " times; rename all but one:\n";
    for (const ::testing::TestInfo* test : byName[name]) out << "  " << test->file() << ":" << test->line() << "\n";
  }
  return order.empty();
}

}  // namespace vk::test
