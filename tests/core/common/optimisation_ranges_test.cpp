// The diameter range of the shared optimisation page, run in every
// calculator of the list that has the page: the step rule (the last value
// stays below the maximum unless the step lands on it, a step of 0, a
// negative step or one beyond the span gives both ends, a reversed range its
// minimum only) holds whatever the other rows of the page are. Each page's
// other option rows are held to their minimum, so a section page makes
// circles only, and the run makes one row per diameter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/common/page/result_table.h"
#include "calc/common/window/calculator_form.h"
#include "calc/registry/calculators.h"
#include "tests/support/fakes.h"

namespace {

using Strings = std::vector<std::string>;

// The diameter's range row, as every page captions it, and the headings of
// the result column that shows it (a section page's first size).
constexpr const char kDiameterRow[] = "桩身直径 d(mm)";
const Strings kDiameterHeadings = {"d(mm)", "d|a(mm)"};

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The class names of the calculators whose configuration has the page.
Strings CalculatorsWithAnOptimisationPage() {
  vk::test::FakePlatform platform;
  Strings names;
  for (const vk::CalculatorEntry& c : vk::Calculators())
    if (c.make()->config().hasOptimisation) names.emplace_back(c.className);
  return names;
}

class DiameterRangeTest : public ::testing::TestWithParam<std::string> {
 protected:
  // The window as a user finds it, past a research window's warning panel,
  // with its optimisation page open.
  void SetUp() override {
    f = vk::FindCalculator(GetParam())->make();
    if (auto* agree = f->findAs<vk::Button>("cbt_tongyi")) click(*agree);
    click(f->cbt_YouHua);
    ranges = f->findAs<vk::Grid>("Grid1_Youhuaxuanxiang");
    raw = f->findAs<vk::ResultTable>("Grid2_Youhuajieguo");
    compute = f->findAs<vk::Button>("cbt_YHcompute");
    ASSERT_TRUE(ranges && raw && compute) << GetParam() << "'s optimisation page is not where every page is";
  }

  void click(vk::Button& b) { f->dispatch([&] { b.click(); }); }
  // One cell of the range grid edited as the view commits a user's edit.
  void edit(int row, int col, const std::string& text) {
    f->dispatch([&] {
      ranges->setCell(col, row, text);
      if (ranges->onCellEdited) ranges->onCellEdited(col, row);
    });
  }
  // The option rows lead the range grid; a switch row after them has no maximum.
  int optionRows() const {
    int r = 0;
    while (r < ranges->rowCount() && !ranges->cell(2, r).empty()) ++r;
    return r;
  }
  int diameterRow() const {
    for (int r = 0; r < optionRows(); ++r)
      if (ranges->cell(0, r) == kDiameterRow) return r;
    return -1;
  }
  int diameterColumn() const {
    for (int c = 0; c < raw->columnCount(); ++c)
      for (const std::string& heading : kDiameterHeadings)
        if (Trimmed(raw->column(c).header) == heading) return c;
    return -1;
  }
  Strings columnOf(int c) const {
    Strings out;
    for (int r = 0; r < raw->rowCount(); ++r) out.push_back(raw->cell(c, r));
    return out;
  }

  vk::test::FakePlatform platform;
  std::unique_ptr<vk::CalculatorForm> f;
  vk::Grid* ranges = nullptr;
  vk::ResultTable* raw = nullptr;
  vk::Button* compute = nullptr;
};

TEST_P(DiameterRangeTest, TheStepRuleGivesTheDiameters) {
  struct Case {
    const char* what;
    const char* lo;
    const char* hi;
    const char* step;
    Strings diameters;
  };
  const Case cases[] = {
      {"step 400 ends at the maximum", "1000", "2000", "400", {"1000", "1400", "1800", "2000"}},
      {"step 300 stays below", "1000", "2000", "300", {"1000", "1300", "1600", "1900"}},
      {"step 0", "1000", "2000", "0", {"1000", "2000"}},
      {"negative step", "1000", "2000", "-100", {"1000", "2000"}},
      {"step beyond the span", "1000", "2000", "1500", {"1000", "2000"}},
      {"reversed", "2000", "1000", "500", {"2000"}},
  };
  const int row = diameterRow(), column = diameterColumn();
  ASSERT_GE(row, 0) << "no option row \"" << kDiameterRow << "\"";
  ASSERT_GE(column, 0) << "no result column of the diameter";
  for (int r = 0; r < optionRows(); ++r)
    if (r != row) edit(r, 2, ranges->cell(1, r));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit(row, 1, c.lo);
    edit(row, 2, c.hi);
    edit(row, 3, c.step);
    click(*compute);
    EXPECT_TRUE(platform.dialogs.errors.empty());
    EXPECT_EQ(columnOf(column), c.diameters) << f->lb_YHxingxi.text();
    Strings numbers;
    for (size_t i = 1; i <= c.diameters.size(); ++i) numbers.push_back("ZH-" + std::to_string(i));
    EXPECT_EQ(columnOf(0), numbers);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, DiameterRangeTest, ::testing::ValuesIn(CalculatorsWithAnOptimisationPage()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
