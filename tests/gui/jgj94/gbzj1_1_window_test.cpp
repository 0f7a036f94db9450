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

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "tests/support/window_fixture.h"

namespace {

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

}  // namespace
