// The cache of value texts a run writes: whatever it has kept, every value
// gets exactly the text the format makes of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/common/number.h"
#include "calc/common/optimisation.h"

namespace {

std::string Signed(double v) { return std::signbit(v) ? "-" + vk::FormatGeneral(-v) : vk::FormatGeneral(v); }

TEST(TextCache, GivesEachValueItsOwnTextWhateverCameBefore) {
  vk::TextCache cache;
  // Zero and minus zero compare equal but may be written differently.
  EXPECT_EQ(cache(0.0, Signed), "0");
  EXPECT_EQ(cache(-0.0, Signed), "-0");
  EXPECT_EQ(cache(0.0, Signed), "0");
  // Far more values than it keeps, twice over: each still gets its text.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 200; ++i) {
      const double v = i * 0.25;
      EXPECT_EQ(cache(v, vk::FormatGeneral), vk::FormatGeneral(v)) << v;
    }
}

}  // namespace
