// The net capacity calculator's real window: the tick boxes open the soil
// pages, their grids take edits and draw the share as a bar, and the chooser
// opens the window. Also leaves screenshots of the pages in shots/.
#include "calc/jgj94/gbzj1_1.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GBZJ1_1",
                                                         {.form = {331, 793},
                                                          .popupClosedByRefusal = true,
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kSideSoil, vk::test::kNegativeSoil, vk::test::kRanges}}};

class Gbzj1_1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1_1> {};

// A soil layer's thickness and qsik typed one Tab apart land in their cells,
// and the page's calculation reads them.
TEST_F(Gbzj1_1WindowTest, SoilLayerCellsTypedWithTab) {
  click("ckb_zhengmozhuli");
  click("cbt_zhengmozhuli");
  auto* grid = w<QTableView>("Grid1_Zhengmozhulijisuan");
  vk::test::typeIntoCells(grid, 0, vk::SoilSidePage::kThickness, {"5.5", "60"});
  EXPECT_EQ(cellText(grid, 0, vk::SoilSidePage::kThickness), "5.5");
  EXPECT_EQ(cellText(grid, 0, vk::SoilSidePage::kQsik), "60");
  click("cbt_ZmzlComputer");
  // π · 1.0 m · 5.5 m · 60 kPa
  EXPECT_EQ(w<QLabel>("lb_Qsk")->text(), "Qsk=1036.73kN");
}

TEST_F(Gbzj1_1WindowTest, SoilPagesThroughTheirTickBoxes) {
  EXPECT_EQ(window->size(), QSize(331, 793));
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JGJ94-2008)");
  EXPECT_FALSE(w<QPushButton>("cbt_zhengmozhuli")->isEnabled());
  click("ckb_zhengmozhuli");
  click("ckb_fumozhuli");
  EXPECT_TRUE(window->calculator().side.ckb_zhengmozhuli.checked());
  EXPECT_TRUE(w<QPushButton>("cbt_zhengmozhuli")->isEnabled());
  EXPECT_TRUE(w<QPushButton>("cbt_fumozhuli")->isEnabled());

  click("cbt_zhengmozhuli");
  EXPECT_TRUE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_FALSE(w<QWidget>("Zhengmozhuli_FormLayer")->isHidden());
  auto* grid = w<QTableView>("Grid1_Zhengmozhulijisuan");
  EXPECT_EQ(grid->model()->data(grid->model()->index(0, 1)).toString(), "10.000");
  EXPECT_NE(dynamic_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(vk::SoilSidePage::kShareBar)), nullptr);
  EXPECT_GT(w<QTableView>("Grid2_Zhengmozhulizhibiao")->model()->rowCount(), 28);
  EXPECT_TRUE(w<QLabel>("lb_Zmzlzsm")->text().contains('\n'));
  click("cbt_ZhengZhankai");
  click("cbt_ZmzlComputer");
  EXPECT_EQ(w<QLabel>("lb_Qsk")->text(), "Qsk=1256.64kN");
  EXPECT_FALSE(grid->isColumnHidden(vk::SoilSidePage::kShareBar));
  QTest::qWait(1);
  grid->scrollTo(grid->model()->index(0, vk::SoilSidePage::kShareBar));
  shoot("gbzj1_1_side_page.png");
  click("cbt_Zmzlfanhui");
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());

  click("cbt_fumozhuli");
  EXPECT_FALSE(w<QWidget>("Fumozhuli_FormLayer")->isHidden());
  EXPECT_TRUE(w<QTableView>("Grid2_Fumozhulixishubiao")->horizontalHeader()->isHidden());
  click("cbt_fmzlzhankai");
  click("cbt_FmzlComputer");
  EXPECT_EQ(w<QLabel>("lb_FQgn")->text(), "Qgn=604.23kN");
  auto* downdrag = w<QTableView>("Grid1_Fumozhulijisuan");
  EXPECT_TRUE(downdrag->isColumnHidden(vk::SoilDowndragPage::kName));
  EXPECT_EQ(downdrag->model()->data(downdrag->model()->index(0, vk::SoilDowndragPage::kShape)).toString(), "梯形+矩形");
  downdrag->scrollTo(downdrag->model()->index(0, vk::SoilDowndragPage::kShareBar));
  shoot("gbzj1_1_downdrag_page.png");
  click("cbt_Fmzlfanhui");

  click("cbt_compute");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), "9039");
  EXPECT_EQ(w<QLineEdit>("edt_Qgn")->text(), "604");
  EXPECT_EQ(w<QLineEdit>("edt_Rajin")->text(), "8434");
  EXPECT_EQ(w<QLineEdit>("edt_RajinPercent")->text(), "93%");
  shoot("gbzj1_1_input_page.png");
  click("cbt_YouHua");
  click("cbt_YHcompute");
  EXPECT_EQ(w<QTableView>("Grid2_Youhuajieguo")->model()->rowCount(), 162);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->geometry().topLeft(), QPoint(8, 760));
  shoot("gbzj1_1_optimisation_page.png");
}

// Screening bounds of 0 or below control nothing, as the range grid's notes
// say: a run whose net capacity Ra' is negative on some piles keeps them
// under a lower bound of 0, and an upper bound alone keeps every pile up to it.
TEST_F(Gbzj1_1WindowTest, ScreeningWithBoundsOfZeroKeepsNegativeNetCapacities) {
  enum Row { kD, kHr, kFrk, kGrade, kProcess, kScreenRa = 8, kScreenRaNet, kScreenRc };
  constexpr int kRaNetColumn = 12;
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  auto* screened = w<QTableView>("Grid3_Youhuasaixuan");
  // d 1000 alone, 1.0d, weak rock of 0.5 … 2 MPa: the downdrag load of the
  // default soil page (604 kN) outweighs Ra on the weakest rock.
  vk::test::typeIntoCells(ranges, kD, 1, {"1000", "1000", "500"});
  vk::test::typeIntoCells(ranges, kHr, 1, {"1.0d", "1.0d", "1.0d"});
  vk::test::typeIntoCells(ranges, kFrk, 1, {"0.5", "2", "0.5"});
  vk::test::typeIntoCells(ranges, kGrade, 1, {"C25", "C30", "5"});
  vk::test::typeIntoCells(ranges, kProcess, 1, {"1", "3", "1"});
  click("cbt_YHcompute");
  const int rows = raw->model()->rowCount();
  ASSERT_EQ(rows, 24);
  std::vector<double> net;
  for (int r = 0; r < rows; ++r) net.push_back(cellText(raw, r, kRaNetColumn).toDouble());
  const auto below = [&](double limit) { return int(std::count_if(net.begin(), net.end(), [&](double x) { return x <= limit; })); };
  ASSERT_GT(below(-1), 0);
  ASSERT_LT(below(-1), rows);

  constexpr double kNone = HUGE_VAL;
  const struct Case {
    const char* lower;
    const char* upper;
    double upperLimit;  // the largest Ra' kept
  } cases[] = {{"-1000", "0", kNone}, {"0", "500", 500}, {"-1000", "-1", kNone}, {"0", "0", kNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + " … " + c.upper);
    vk::test::typeIntoCells(ranges, kScreenRa, 1, {"0", "0"});
    vk::test::typeIntoCells(ranges, kScreenRaNet, 1, {c.lower, c.upper});
    vk::test::typeIntoCells(ranges, kScreenRc, 1, {"0", "0"});
    click("cbt_YHsaixuan");
    ASSERT_FALSE(screened->isHidden());
    const int kept = below(c.upperLimit);
    ASSERT_EQ(screened->model()->rowCount(), kept);
    EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "筛选完成，桩数：" + QString::number(kept) + " 根");
    int negative = 0;
    for (int r = 0; r < kept; ++r) {
      const double x = cellText(screened, r, kRaNetColumn).toDouble();
      negative += x < 0;
      EXPECT_LE(x, c.upperLimit) << r;
    }
    EXPECT_EQ(negative, below(-1e-9));
  }
  shoot("gbzj1_1_screened_negative_net.png");
}

}  // namespace
