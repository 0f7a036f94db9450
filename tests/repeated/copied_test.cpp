// A test file that the build copies beside itself into a test program of its
// own, once with the core tests' entry and once with the window tests': both
// must refuse to run, naming the tests that the copy names again
// (tests/repeated/check_refused.cmake). The tests themselves pass.
#include <gtest/gtest.h>

namespace {

TEST(CopiedSuite, NamedAgainByTheCopy) { SUCCEED(); }

class CopiedFixture : public ::testing::Test {};

TEST_F(CopiedFixture, AlsoNamedAgain) { SUCCEED(); }

}  // namespace
