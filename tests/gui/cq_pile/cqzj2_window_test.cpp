// The Chongqing soil friction calculator's real window, driven as a user
// would: opened from its chooser, the soil switches ticked, layers typed into
// the soil pages' grids, computed, saved, optimised.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/cq_pile/cqzj2.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_CQZJ2",
                                                         {.form = {363, 915},
                                                          .stop = vk::test::RunStop{"单轴抗压强度", "0"},
                                                          .memoNarrowerThanItsLines = true,
    .grids = {vk::test::kSideSoil, vk::test::kNegativeSoil, vk::test::kRanges}}};

class Cqzj2WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_CQZJ2> {};

TEST_F(Cqzj2WindowTest, SoilPagesLoadLimitsSheetsAndOptimisation) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ50-200-2014)");
  EXPECT_EQ(window->size(), QSize(363, 915));
  EXPECT_FALSE(w<QPushButton>("cbt_fumozhuli")->isEnabled());
  EXPECT_FALSE(w<QPushButton>("cbt_zhengmozhuli")->isEnabled());
  EXPECT_FALSE(w<QLabel>("lb_Hezaixianzhigongshi")->isHidden());
  EXPECT_EQ(colour("edt_Nkxianzhi"), QColor(0xFF, 0x45, 0x00));
  click("ckb_zhengmozhuli");
  click("ckb_fumozhuli");
  EXPECT_TRUE(w<QPushButton>("cbt_zhengmozhuli")->isEnabled());

  // Side resistance page: a second layer with a negative thickness counts as 0.
  click("cbt_zhengmozhuli");
  EXPECT_TRUE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_FALSE(w<QWidget>("Zhengmozhuli_FormLayer")->isHidden());
  EXPECT_EQ(w<QLabel>("lb_Zmzlzbiao")->text(), "表5.3.6 桩的极限侧阻力标准值 qsik (kPa)");
  EXPECT_EQ(w<QTableView>("Grid2_Zhengmozhulizhibiao")->model()->rowCount(), 24);
  choose("cbb_ZhengTuchengshu", 1);
  typeCells("Grid1_Zhengmozhulijisuan", 1, 1, {"-2"});
  typeCells("Grid1_Zhengmozhulijisuan", 1, 2, {"40"});
  click("cbt_ZmzlComputer");
  EXPECT_EQ(w<QLabel>("lb_Qsk")->text(), "Qsk=1256.64kN");
  EXPECT_EQ(w<QLabel>("lb_ZMZxinxi")->text(), "第2层土厚度错");
  EXPECT_EQ(w<QLabel>("lb_ZMZxinxi")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  click("cbt_ZhengZhankai");
  auto* side = w<QTableView>("Grid1_Zhengmozhulijisuan");
  EXPECT_EQ(cellText(side, 1, vk::SoilSidePage::kLayerResistance), "0.00");
  shoot("cqzj2_side_page.png");
  // Layers of 8 m and 0 m, which the calculation takes: π·8·40 = 1005.31 kN.
  typeCells("Grid1_Zhengmozhulijisuan", 0, 1, {"8"});
  typeCells("Grid1_Zhengmozhulijisuan", 1, 1, {"0"});
  click("cbt_Zmzlfanhui");
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());

  // Negative skin friction page on an elliptical pile.
  choose("cbb_jmlx", 1);
  click("cbt_fumozhuli");
  EXPECT_EQ(w<QLabel>("lb_fmzlxsbiao")->text(), "表5.4.3 桩侧负摩阻力系数 ξn");
  click("cbt_fmzlzhankai");
  click("cbt_FmzlComputer");
  EXPECT_EQ(w<QLabel>("lb_FQgn")->text(), "Qgn=796.56kN");
  shoot("cqzj2_downdrag_page.png");
  click("cbt_Fmzlfanhui");
  choose("cbb_jmlx", 0);

  click("cbt_compute");
  EXPECT_EQ(text("edt_ra"), "8913");  // (Qrk + 1005.31) / 2
  EXPECT_EQ(text("edt_Qgn"), "604");
  EXPECT_EQ(text("edt_Nkxianzhi"), "8913");
  EXPECT_EQ(text("edt_Nxianzhi"), "7137");
  shoot("cqzj2_input_page.png");

  // Qgn above Rc / 1.2: the design limit turns red with its message.
  click("cbt_fumozhuli");
  typeInto(w<QComboBox>("cbe_Junbuhezai"), "1000");
  typeCells("Grid1_Fumozhulijisuan", 0, vk::SoilDowndragPage::kQsik, {"400"});
  typeCells("Grid1_Fumozhulijisuan", 0, vk::SoilDowndragPage::kXi, {"1"});
  click("cbt_Fmzlfanhui");
  typeInto(w<QComboBox>("cbe_dd"), "1000");
  click("cbt_compute");
  EXPECT_EQ(colour("edt_Nxianzhi"), QColor(255, 0, 0));
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "下拉荷载太大，引发[N]<0异常");
  shoot("cqzj2_input_page_limit.png");

  click("cbt_View");
  click("cbt_Save");
  EXPECT_TRUE(saved("嵌岩桩计算书(依据DBJ50-200-2014)_文本.txt").contains("[N]异常"));
  click("cbt_PageBook");
  shoot("cqzj2_table_sheet.png");
  click("cbt_Exit");

  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* grid = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_EQ(grid->model()->rowCount(), 360);
  clickHeader(grid, 14);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "[Nk]/Ra升序排列完成");
  shoot("cqzj2_optimisation.png");
  click("cbt_YHsave");
  EXPECT_TRUE(saved("嵌岩桩优化计算原始结果(依据DBJ50-200-2014)_表格.txt").contains("附录：桩侧土体参数"));
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
