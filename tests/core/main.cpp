// The core tests' entry: every sheet any core test builds has its table
// headings checked against their fields, as the program itself does not.
// Switched on here rather than in a test file, so that no test file's
// removal or split turns the check off for the others. Nothing runs while
// two tests share a name.
#include <gtest/gtest.h>

#include <iostream>

#include "calc/common/window/pile_sheet.h"
#include "tests/support/test_names.h"

int main(int argc, char** argv) {
  vk::sheet::RefuseHeadingsOffTheirFields(true);
  ::testing::InitGoogleTest(&argc, argv);
  if (!vk::test::EveryTestNamedOnce(std::cerr)) return 1;
  return RUN_ALL_TESTS();
}
