// What the optimisation page shows while a run counts: its progress in the
// page's own colour whatever the message before it said, and result grids
// that hold nothing of an earlier run or screening. The window is looked at
// each time it paints during the run (the run paints only what it shows
// the user), so no clock decides what is seen.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <vector>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

// What the user saw each time the status label or a result grid painted (a
// grid's rows as its view lays them out).
struct Seen {
  QObject* painted;
  QString status;
  QColor statusColour;
  int rawRows;
  bool rawShown;
  int screenedRows;
  bool screenedShown;
};

class PaintWatch : public QObject {
 public:
  PaintWatch(QLabel* status, QTableView* raw, QTableView* screened)
      : status_(status), raw_(raw), screened_(screened) {
    for (QObject* o : {static_cast<QObject*>(status), static_cast<QObject*>(raw->viewport()),
                       static_cast<QObject*>(screened->viewport())})
      o->installEventFilter(this);
  }
  ~PaintWatch() override {
    status_->removeEventFilter(this);
    raw_->viewport()->removeEventFilter(this);
    screened_->viewport()->removeEventFilter(this);
  }
  std::vector<Seen> seen;
  QObject* rawViewport() const { return raw_->viewport(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      seen.push_back({watched, status_->text(), status_->palette().color(QPalette::WindowText),
                      raw_->verticalHeader()->count(), raw_->isVisible(), screened_->verticalHeader()->count(),
                      screened_->isVisible()});
    return false;
  }

 private:
  QLabel* status_;
  QTableView* raw_;
  QTableView* screened_;
};

class RunProgressView : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {
 protected:
  void SetUp() override {
    CalculatorWindowTest::SetUp();
    status = w<QLabel>("lb_YHxingxi");
    ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
    raw = w<QTableView>("Grid2_Youhuajieguo");
    screened = w<QTableView>("Grid3_Youhuasaixuan");
    click("cbt_YouHua");
    normal = status->palette().color(QPalette::WindowText);
  }
  // A run of 101 x 21 x 3 x 2 x 3 = 38178 rows: d 1000 to 2000 by 10, hr
  // 1.0d to 3.0d by 0.1d, frk by `frkStep` (10: three values).
  void typeRanges(const char* frkStep) {
    vk::test::typeIntoCells(ranges, 0, 1, {"1000", "2000", "10"});
    vk::test::typeIntoCells(ranges, 1, 1, {"1.0d", "3.0d", "0.1d"});
    vk::test::typeIntoCells(ranges, 2, 1, {"30", "50", frkStep});
  }

  QLabel* status = nullptr;
  QTableView* ranges = nullptr;
  QTableView* raw = nullptr;
  QTableView* screened = nullptr;
  QColor normal;
};

TEST_F(RunProgressView, CountsInThePagesOwnColourAfterARefusedRun) {
  // 101 x 21 x 201 x 2 x 3 combinations are too many: refused in red.
  typeRanges("0.1");
  click("cbt_YHcompute");
  ASSERT_TRUE(status->text().startsWith("组合数过多(")) << status->text().toStdString();
  ASSERT_EQ(colour("lb_YHxingxi"), QColor(Qt::red));

  typeRanges("10");
  PaintWatch watch(status, raw, screened);
  click("cbt_YHcompute");
  ASSERT_EQ(status->text(), "计算完成，桩数：38178 根");

  int counting = 0;
  for (const Seen& s : watch.seen) {
    if (s.painted != status || !s.status.startsWith("计算完成 ")) continue;
    ++counting;
    EXPECT_TRUE(s.status.endsWith(" %")) << s.status.toStdString();
    EXPECT_EQ(s.statusColour, normal) << s.status.toStdString() << " in " << s.statusColour.name().toStdString();
  }
  EXPECT_GT(counting, 0) << "the run showed no progress";
  EXPECT_EQ(colour("lb_YHxingxi"), QColor(Qt::black));
}

TEST_F(RunProgressView, GridsShowNothingOfTheRunOrScreeningBeforeAsARunStarts) {
  click("cbt_YHcompute");
  ASSERT_EQ(raw->model()->rowCount(), 162);
  // Screening bounds of 0 keep every row.
  vk::test::typeIntoCells(ranges, 6, 1, {"0", "0"});
  vk::test::typeIntoCells(ranges, 7, 1, {"0", "0"});
  click("cbt_YHsaixuan");
  ASSERT_TRUE(screened->isVisible());
  ASSERT_EQ(screened->model()->rowCount(), 162);

  typeRanges("10");
  PaintWatch watch(status, raw, screened);
  click("cbt_YHcompute");
  ASSERT_EQ(raw->model()->rowCount(), 38178);

  // Everything painted before the run's last message belongs to the run under way.
  bool rawPaintedMeanwhile = false;
  for (const Seen& s : watch.seen) {
    if (s.status.startsWith("计算完成，")) break;
    EXPECT_FALSE(s.screenedShown) << "the earlier screening shows while \"" << s.status.toStdString() << "\"";
    EXPECT_EQ(s.rawRows, 0) << "rows show while \"" << s.status.toStdString() << "\"";
    if (s.painted == watch.rawViewport()) rawPaintedMeanwhile = s.rawShown;
  }
  EXPECT_TRUE(rawPaintedMeanwhile) << "the emptied result grid was not on screen while the run counted";
}

}  // namespace
