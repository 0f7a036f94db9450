// A soil layer below 0 on the side resistance page of both windows that have
// one, the JGJ 94-2008 net capacity window and the Chongqing soil friction
// window: the page counts the layer as 0 and says so in red; "计算" on the
// input page and a run that counts the page are refused with the page's
// message on the input page's status line, with no Ra and no sheet.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>

#include "calc/common/inputs/soil_side_page.h"
#include "calc/common/window/calculator_form.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/jgj94/gbzj1_1.h"
#include "tests/support/window_fixture.h"

namespace {

using Side = vk::SoilSidePage;

template <class Calculator>
class SideLayerBelowZeroTest : public vk::test::CalculatorWindowTest<Calculator> {
 protected:
  // The layer grid of the side page, which must be on show.
  QTableView* layers() const { return this->template w<QTableView>("Grid1_Zhengmozhulijisuan"); }
  // A picture named after the window, e.g. "TZKW_FRM_CQZJ2_run.png".
  void shootAs(const char* what) {
    const std::string type = ::testing::UnitTest::GetInstance()->current_test_info()->type_param();
    this->shoot((type.substr(type.rfind(':') + 1) + "_" + what + ".png").c_str());
  }
  QColor labelColour(const char* name) const {
    return this->template w<QLabel>(name)->palette().color(QPalette::WindowText);
  }
  // The input page refused with `message`: in red on its status line, no Ra,
  // no sheet.
  void expectRefused(const char* message) {
    auto* status = this->template w<QLabel>("lb_shuoming");
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text().toStdString(), message);
    EXPECT_EQ(labelColour("lb_shuoming"), QColor(Qt::red));
    EXPECT_EQ(this->text("edt_ra"), "");
    EXPECT_EQ(this->template w<QPlainTextEdit>("meo_jisuanjieguo_Doc")->toPlainText(), "");
    EXPECT_TRUE(this->dialogs.errors.empty());
  }
};

using Windows = ::testing::Types<vk::TZKW_FRM_GBZJ1_1, vk::TZKW_FRM_CQZJ2>;
TYPED_TEST_SUITE(SideLayerBelowZeroTest, Windows);

TYPED_TEST(SideLayerBelowZeroTest, CountsAsZeroOnThePageAndRefusesTheCalculationsThatReadIt) {
  this->click("ckb_zhengmozhuli");
  this->click("cbt_zhengmozhuli");
  this->click("cbt_ZhengZhankai");
  this->typeCells("Grid1_Zhengmozhulijisuan", 0, Side::kThickness, {"-1"});
  this->click("cbt_ZmzlComputer");
  QTableView* grid = this->layers();
  EXPECT_EQ(this->cellText(grid, 0, Side::kThickness), "-1");
  EXPECT_EQ(this->cellText(grid, 0, Side::kLayerResistance), "0.00");
  EXPECT_EQ(this->cellText(grid, 0, Side::kRunningSum), "0.00");
  EXPECT_EQ(this->text("lb_Qsk"), "Qsk=0.00kN");
  EXPECT_TRUE(this->template w<QLabel>("lb_ZMZxinxi")->isVisible());
  EXPECT_EQ(this->text("lb_ZMZxinxi"), "第1层土厚度错");
  EXPECT_EQ(this->labelColour("lb_ZMZxinxi"), QColor(Qt::red));
  this->shootAs("side_page_layer_below_zero");

  this->click("cbt_Zmzlfanhui");
  this->click("cbt_compute");
  this->expectRefused("第1层土厚度错");
  this->shootAs("input_page_side_layer_below_zero");

  // The thickness corrected, a qsik below 0 stops a run that counts the page.
  this->click("cbt_zhengmozhuli");
  this->typeCells("Grid1_Zhengmozhulijisuan", 0, Side::kThickness, {"10", "-40"});
  this->click("cbt_Zmzlfanhui");
  this->click("cbt_YouHua");
  auto* ranges = this->template w<QTableView>("Grid1_Youhuaxuanxiang");
  int sideSwitch = -1;
  for (int r = 0; r < ranges->model()->rowCount(); ++r)
    if (this->cellText(ranges, r, 0) == QStringLiteral("土侧阻力是否考虑")) sideSwitch = r;
  ASSERT_GE(sideSwitch, 0);
  this->typeCells("Grid1_Youhuaxuanxiang", sideSwitch, 1, {"1"});
  this->click("cbt_YHcompute");
  EXPECT_EQ(this->template w<QTableView>("Grid2_Youhuajieguo")->model()->rowCount(), 0);
  EXPECT_EQ(this->text("lb_YHxingxi").toStdString(), vk::kRunAborted);
  EXPECT_EQ(this->labelColour("lb_YHxingxi"), QColor(Qt::red));
  this->shootAs("run_stopped_by_side_layer_below_zero");
  this->click("cbt_YHfanhui");
  this->expectRefused("第1层土侧阻力错");
  this->click("cbt_zhengmozhuli");
  EXPECT_EQ(this->text("lb_ZMZxinxi"), "第1层土侧阻力错");
  EXPECT_EQ(this->cellText(grid, 0, Side::kLayerResistance), "0.00");
}

}  // namespace
