// The two pages of the 22-column rock layer grid show each row's side
// resistance, tip resistance and their shares as the pile's own table sheet
// prints them, also where a resistance lies on an exact half of its last
// shown digit only once it is written to 15 digits (a square pile 1000 mm,
// 2.00 m in rock of 35 MPa with an index of 0.60 under the Guangdong code:
// 12862.4999… kN, shown 12862, not 12863).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/optimisation_fixture.h"

namespace {

namespace res = vk::layered_results;

template <class Calculator>
class LayeredRowsAgainstSheets : public vk::test::LayeredRockPageTest<Calculator> {
 protected:
  static std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
  }
  // Whether `part` stands in `whole` word for word, one after another.
  static bool Contains(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    for (std::size_t i = 0; i + part.size() <= whole.size(); ++i)
      if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    return false;
  }
};

using Pages = ::testing::Types<vk::TZKW_FRM_GDJC1, vk::TZKW_FRM_GZZJ2>;
TYPED_TEST_SUITE(LayeredRowsAgainstSheets, Pages);

TYPED_TEST(LayeredRowsAgainstSheets, EveryRowOfTheDefaultRunShowsItsPilesResistancesAndShares) {
  this->start();
  const int rows = this->raw.rowCount();
  ASSERT_GT(rows, 0);
  std::vector<std::vector<std::string>> cells;
  for (int r = 0; r < rows; ++r) cells.push_back(this->raw.row(r));
  int checked = 0;
  for (int r = 0; r < rows; ++r) {
    const std::vector<std::string>& row = cells[static_cast<std::size_t>(r)];
    // A pile without a capacity has "-" shares; its sheet writes them alike.
    if (!this->f.YouHuaFormLayer.visible()) this->click(this->f.cbt_YouHua);
    this->doubleClick(this->raw, r);
    this->click(this->f.cbt_compute);
    const std::vector<std::string>& table = this->f.meo_jisuanjieguo_Xls.lines();
    ASSERT_FALSE(table.empty());
    // The pile's row of the table sheet is the last before its footer.
    std::string pileRow;
    for (const std::string& line : table)
      if (line.find(this->f.cbe_dd.text()) != std::string::npos && line.find('%') != std::string::npos) pileRow = line;
    const std::vector<std::string> shown = {row[res::kSideSum], row[res::kSideShare], row[res::kTip],
                                            row[res::kTipShare]};
    EXPECT_TRUE(this->Contains(this->Words(pileRow), shown))
        << this->f.className() << " row " << row[res::kNumber] << ": " << ::testing::PrintToString(shown)
        << " against its sheet's row \"" << pileRow << "\"";
    ++checked;
  }
  EXPECT_EQ(checked, rows);
}

}  // namespace
