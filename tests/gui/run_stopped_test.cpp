// A run that one of the calculation's own checks stops says so on the
// optimisation page of every window that has one, in red, whichever check
// it was (a layer's own checks, too, which write only the input page's
// label); the input page says why. A window with an optimisation page that
// the table below leaves out fails.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "calc/common/window/calculator_form.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

// For every window with an optimisation page, the range row whose minimum
// and maximum a case types, and the text: one that the calculation of the
// first combination refuses.
struct Stop {
  const char* window;
  const char* row;  // the start of the row's "优化项"
  const char* value;
};

const Stop kStops[] = {
    {"TZKW_FRM_GBZJ1", "岩石强度", "0"},     {"TZKW_FRM_GBZJ1_1", "岩石强度", "0"},
    {"TZKW_FRM_GBZJ2", "岩石强度", "0"},     {"TZKW_FRM_GBZJ3", "岩石强度", "0"},
    {"TZKW_FRM_GBJC1", "承载力特征值", "0"}, {"TZKW_FRM_GBKC1", "岩石强度", "0"},
    {"TZKW_FRM_GKZJ1", "岩石强度", "0"},     {"TZKW_FRM_GQJC1", "岩石强度", "0"},
    {"TZKW_FRM_TQJC1", "嵌岩深度", "-1.0d"}, {"TZKW_FRM_CQZJ1", "单轴抗压强度", "0"},
    {"TZKW_FRM_CQZJ2", "单轴抗压强度", "0"}, {"TZKW_FRM_GZZJ1", "岩石强度", "0"},
    {"TZKW_FRM_GZZJ2", "岩石强度", "0"},     {"TZKW_FRM_GZZJ3", "岩石强度", "0"},
    {"TZKW_FRM_GDJC1", "岩石强度", "0"},
};
constexpr const char* kStopsTable = "kStops of run_stopped_test.cpp";

TEST(RunStoppedTable, NamesOnlyRegisteredWindows) { vk::test::expectEntriesNameRegisteredWindows(kStops, kStopsTable); }

class RunStoppedTest : public vk::test::RegisteredWindowTest, public vk::test::FormDriver {};

TEST_P(RunStoppedTest, ARunStoppedByARefusalSaysSoInRed) {
  setRoot(window);
  auto* star = window->findChild<QPushButton*>("cbt_YouHua");
  const bool hasRun = star && !star->isHidden();
  if (!hasRun) {
    // A window without a run stops none, and the table says so.
    for (const Stop& entry : kStops)
      EXPECT_NE(GetParam(), QString::fromUtf8(entry.window))
          << entry.window << " has no optimisation page: remove its entry from " << kStopsTable;
    return;
  }
  const Stop* entry = vk::test::entryFor(kStops, GetParam(), kStopsTable,
                                         "the range row and the value that its first combination's calculation refuses");
  ASSERT_NE(entry, nullptr);
  const Stop stop = *entry;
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
