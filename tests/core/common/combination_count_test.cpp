// The count a run refuses is shown as a whole number, or said to exceed the
// limit when it is too large to write: never in exponent form, never "INF".
#include <gtest/gtest.h>

#include <string>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/fakes.h"

namespace {

struct CountCase {
  const char *lo, *hi, *step;
  std::string shown;  // between the brackets
};

TEST(CombinationCountTest, ARefusedRunSaysHowManyOrThatItExceedsTheLimit) {
  const CountCase cases[] = {
      {"1", "2000001", "1", "2000001"},
      // Beyond 64 bits, and beyond a double: 1 to 1e300 in steps of 1e-10.
      {"0", "1e19", "0.5", "超过2000000"},
      {"1", "1e300", "1e-10", "超过2000000"},
      {"0", "1e300", "1e-300", "超过2000000"},
  };
  for (const CountCase& c : cases) {
    vk::test::FakePlatform platform;
    vk::TZKW_FRM_GBZJ1 f;
    vk::OptimisationPage& page = f.youHua;
    vk::Grid& ranges = page.Grid1_Youhuaxuanxiang;
    auto edit = [&](int row, int col, const std::string& text) {
      f.dispatch([&] {
        ranges.setCell(col, row, text);
        if (ranges.onCellEdited) ranges.onCellEdited(col, row);
      });
    };
    f.dispatch([&] { f.cbt_YouHua.click(); });
    // Every other option row takes one value: the count is the d row's own.
    const char* single[][3] = {
        {"1000", "1000", "500"}, {"1.0d", "1.0d", "1.0d"}, {"30", "30", "10"}, {"C25", "C25", "5"}, {"1", "1", "1"}};
    for (int row = 0; row < 5; ++row)
      for (int col = 1; col <= 3; ++col) edit(row, col, single[row][col - 1]);
    edit(0, 1, c.lo);
    edit(0, 2, c.hi);
    edit(0, 3, c.step);
    f.dispatch([&] { page.cbt_YHcompute.click(); });
    EXPECT_EQ(f.lb_YHxingxi.text(), "组合数过多(" + c.shown + ")，请缩小区间或加大步进值") << c.hi << " " << c.step;
    EXPECT_EQ(page.Grid2_Youhuajieguo.rowCount(), 0) << c.hi;
  }
}

}  // namespace
