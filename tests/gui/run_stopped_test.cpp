// A run that one of the calculation's own checks stops says so on the
// optimisation page of every window that has one, in red, whichever check
// it was (a layer's own checks, too, which write only the input page's
// label); the input page says why. Each window's facts give the run that
// stops it (tests/support/window_facts.h).
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "calc/common/window/calculator_form.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

class RunStoppedTest : public vk::test::RegisteredWindowTest, public vk::test::FormDriver {};

TEST_P(RunStoppedTest, ARunStoppedByARefusalSaysSoInRed) {
  setRoot(window);
  auto* star = window->findChild<QPushButton*>("cbt_YouHua");
  const bool hasRun = star && !star->isHidden();
  if (!hasRun) {
    // A window without a run stops none, and its facts say so.
    if (const vk::test::WindowFacts* facts = vk::test::DataOf<vk::test::WindowFacts>(GetParam().toStdString())) {
      EXPECT_FALSE(facts->stop) << GetParam().toStdString() << " has no optimisation page: remove the stop from its facts";
    }
    return;
  }
  const vk::test::WindowFacts* facts = vk::test::DataOf<vk::test::WindowFacts>(GetParam().toStdString());
  ASSERT_NE(facts, nullptr);
  ASSERT_TRUE(facts->stop) << GetParam().toStdString() << " has an optimisation page: give its facts the stop, "
                           << "the range row and the value that its first combination's calculation refuses";
  const vk::test::RunStop stop = *facts->stop;
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_TRUE(ranges && raw);
  int row = -1;
  for (int r = 0; r < ranges->model()->rowCount() && row < 0; ++r)
    if (cellText(ranges, r, 0).startsWith(QString::fromUtf8(stop.row))) row = r;
  ASSERT_GE(row, 0) << stop.row;
  typeCells("Grid1_Youhuaxuanxiang", row, 1, {stop.value, stop.value});
  click("cbt_YHcompute");

  EXPECT_TRUE(dialogs.errors.empty()) << dialogs.errors.front();
  EXPECT_EQ(raw->model()->rowCount(), 0);
  EXPECT_EQ(text("lb_YHxingxi").toStdString(), vk::kRunAborted);
  EXPECT_EQ(colour("lb_YHxingxi"), QColor(Qt::red));
  EXPECT_TRUE(w<QPushButton>("cbt_YHcompute")->isEnabled());
  // The input page says why.
  click("cbt_YHfanhui");
  EXPECT_TRUE(w<QLabel>("lb_shuoming")->isVisible());
  EXPECT_FALSE(text("lb_shuoming").isEmpty());
  EXPECT_EQ(colour("lb_shuoming"), QColor(Qt::red)) << text("lb_shuoming").toStdString();
}

VK_FOR_EVERY_REGISTERED_WINDOW(RunStoppedTest);

}  // namespace
