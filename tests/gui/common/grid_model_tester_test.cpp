// The table model behind every grid, watched by Qt's own model checker while
// a user works the grids of real windows: layer counts that grow and shrink
// the rock grid, typed cells, runs that fill and empty the result grids,
// header sorts, screenings and a run of tens of thousands of rows.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include <vector>

#include "calc/common/inputs/soil_side_page.h"
#include "calc/jgj94/gbzj1.h"
#include "calc/jgj94/gbzj1_1.h"
#include "calc/jgj94/gbzj3.h"
#include "tests/support/window_fixture.h"

namespace {

// Collects what the model checker reports while it is alive; a fault in the
// model shows as a message instead of passing unseen.
class ModelWatch {
 public:
  ModelWatch() {
    current_ = this;
    previous_ = qInstallMessageHandler(&ModelWatch::handle);
  }
  ~ModelWatch() {
    testers_.clear();
    qInstallMessageHandler(previous_);
    current_ = nullptr;
  }
  ModelWatch(const ModelWatch&) = delete;
  ModelWatch& operator=(const ModelWatch&) = delete;

  void watch(QTableView* view) {
    testers_.push_back(std::make_unique<QAbstractItemModelTester>(
        view->model(), QAbstractItemModelTester::FailureReportingMode::Warning));
  }
  const QStringList& faults() const { return faults_; }

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (current_ && qstrcmp(context.category, "qt.modeltest") == 0 && type != QtDebugMsg) {
      current_->faults_ << message;
      return;
    }
    if (current_ && current_->previous_) current_->previous_(type, context, message);
  }
  static inline ModelWatch* current_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
  QStringList faults_;
};

class RockGridModelTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ3> {};

TEST_F(RockGridModelTest, LayerCountsEditsAndACalculationKeepTheModelSound) {
  click("cbt_tongyi");
  auto* layers = w<QTableView>("StringGrid_GBZJ3");
  ModelWatch watch;
  watch.watch(layers);

  choose("cbb_yanchengshu", 2);  // three layers
  ASSERT_EQ(layers->model()->rowCount(), 3);
  vk::test::typeIntoCells(layers, 0, 1, {"1.00", "25", "1.50", "40", "2.00", "60"});
  click("cbt_kuozhanbiaoge");
  click("cbt_compute");
  EXPECT_EQ(cellText(layers, 2, 2), "60");
  EXPECT_NE(cellText(layers, 2, 20), "");
  choose("cbb_yanchengshu", 0);  // back to one layer
  EXPECT_EQ(layers->model()->rowCount(), 1);
  choose("cbb_yanchengshu", 8);  // the most layers
  EXPECT_EQ(layers->model()->rowCount(), 9);
  click("cbt_kuozhanbiaoge");
  EXPECT_TRUE(watch.faults().isEmpty()) << watch.faults().join('\n').toStdString();
}

class SoilGridModelTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1_1> {};

TEST_F(SoilGridModelTest, SoilLayerCountsTypedLayersAndThePageCalculationKeepTheModelSound) {
  click("ckb_zhengmozhuli");
  click("cbt_zhengmozhuli");
  auto* layers = w<QTableView>("Grid1_Zhengmozhulijisuan");
  ModelWatch watch;
  watch.watch(layers);
  watch.watch(w<QTableView>("Grid2_Zhengmozhulizhibiao"));

  choose("cbb_ZhengTuchengshu", 2);  // three layers
  ASSERT_EQ(layers->model()->rowCount(), 3);
  vk::test::typeIntoCells(layers, 2, vk::SoilSidePage::kThickness, {"5.5", "60"});
  click("cbt_ZhengZhankai");
  click("cbt_ZmzlComputer");
  EXPECT_EQ(cellText(layers, 2, vk::SoilSidePage::kQsik), "60");
  choose("cbb_ZhengTuchengshu", 0);
  EXPECT_EQ(layers->model()->rowCount(), 1);
  click("cbt_ZmzlComputer");
  click("cbt_ZhengZhankai");
  EXPECT_TRUE(watch.faults().isEmpty()) << watch.faults().join('\n').toStdString();
}

class ResultGridModelTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

TEST_F(ResultGridModelTest, RunsSortsScreeningsAndEmptyingsKeepTheModelSound) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  auto* screened = w<QTableView>("Grid3_Youhuasaixuan");
  ModelWatch watch;
  for (QTableView* view : {ranges, raw, screened}) watch.watch(view);

  click("cbt_YHcompute");
  ASSERT_EQ(raw->model()->rowCount(), 162);
  clickHeader(raw, 2);  // Ra ascending
  clickHeader(raw, 2);  // and descending
  EXPECT_GE(cellText(raw, 0, 2).toDouble(), cellText(raw, 161, 2).toDouble());

  // A screening that keeps some rows, then one that keeps none.
  vk::test::typeIntoCells(ranges, 6, 1, {"0", "0"});
  vk::test::typeIntoCells(ranges, 7, 1, {"7000", "9000"});
  click("cbt_YHsaixuan");
  ASSERT_GT(screened->model()->rowCount(), 0);
  clickHeader(screened, 3);
  vk::test::typeIntoCells(ranges, 7, 1, {"1", "2"});
  click("cbt_YHsaixuan");
  EXPECT_EQ(screened->model()->rowCount(), 0);

  // A refused run empties the results.
  vk::test::typeIntoCells(ranges, 0, 1, {"-1000"});
  click("cbt_YHcompute");
  EXPECT_EQ(raw->model()->rowCount(), 0);

  // Diameters 1000 … 2000 by 1 mm: 1001 times the 54 rows of one diameter.
  vk::test::typeIntoCells(ranges, 0, 1, {"1000", "2000", "1"});
  click("cbt_YHcompute");
  ASSERT_EQ(raw->model()->rowCount(), 1001 * 54);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：54054 根");
  clickHeader(raw, 1);
  EXPECT_EQ(cellText(raw, 0, 1), "1000");
  EXPECT_EQ(cellText(raw, 54053, 1), "2000");
  click("cbt_zhangkai");
  EXPECT_TRUE(watch.faults().isEmpty()) << watch.faults().join('\n').toStdString();
}

}  // namespace
