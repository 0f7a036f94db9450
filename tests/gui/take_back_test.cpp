// A row taken back from the optimisation page puts its pile's inputs on the
// input page with no result on show, in every window with a "★": even where
// the row differs from the page only in cells whose writing fires no change
// of a field (the layer grids' cells), the results of the pile computed
// before are gone and "计算" is offered, and "计算" then gives the row's pile.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <string>

#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

class TakeBackTest : public vk::test::RegisteredWindowTest, public vk::test::FormDriver {
 protected:
  // The result fields of the input page as the user sees them: every shown
  // field that can't be typed into, by name.
  using Fields = std::map<std::string, std::string>;
  Fields results() const {
    Fields shown;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
      if (field->isVisible() && field->isReadOnly() && !field->objectName().isEmpty())
        shown[field->objectName().toStdString()] = field->text().toStdString();
    return shown;
  }
  static bool allEmpty(const Fields& fields) {
    for (const auto& [name, text] : fields)
      if (!text.empty()) return false;
    return true;
  }
  // Double-clicks result row `row` from the "★" page, and says what the input page then offers.
  void takeBack(int row) {
    click("cbt_YouHua");
    auto* raw = w<QTableView>("Grid2_Youhuajieguo");
    ASSERT_NE(raw, nullptr);
    ASSERT_GT(raw->model()->rowCount(), row);
    doubleClickCell(raw, raw->model()->index(row, 0));
    ASSERT_TRUE(w<QWidget>("MainFormLayer")->isVisible());
  }
  void compute() {
    auto* computeButton = w<QPushButton>("cbt_compute");
    ASSERT_TRUE(computeButton->isVisible() && computeButton->isEnabled());
    click("cbt_compute");
  }
};

TEST_P(TakeBackTest, ARowTakenBackAfterItsNeighbourShowsNoResultUntilComputed) {
  setRoot(window);
  auto* star = window->findChild<QPushButton*>("cbt_YouHua");
  if (!star || star->isHidden()) GTEST_SKIP() << "no optimisation page";
  click("cbt_YouHua");
  click("cbt_YHcompute");
  ASSERT_GE(w<QTableView>("Grid2_Youhuajieguo")->model()->rowCount(), 2);

  // The second row's pile, computed once on its own.
  takeBack(1);
  compute();
  const Fields second = results();
  ASSERT_FALSE(allEmpty(second));
  // A neighbour with other results computed (the first rows of a run can
  // agree), then the second row taken back again.
  const int rows = w<QTableView>("Grid2_Youhuajieguo")->model()->rowCount();
  Fields neighbour = second;
  for (int row = 0; row < rows && neighbour == second; row += row == 0 ? 2 : 1) {
    takeBack(row);
    compute();
    neighbour = results();
  }
  ASSERT_NE(neighbour, second) << "no row of the run has other results";
  takeBack(1);

  EXPECT_TRUE(allEmpty(results())) << ::testing::PrintToString(results());
  auto* computeButton = w<QPushButton>("cbt_compute");
  EXPECT_TRUE(computeButton->isVisible());
  EXPECT_TRUE(computeButton->isEnabled());
  EXPECT_FALSE(w<QPushButton>("cbt_View")->isVisible());
  compute();
  EXPECT_EQ(results(), second);
}

VK_FOR_EVERY_REGISTERED_WINDOW(TakeBackTest);

}  // namespace
