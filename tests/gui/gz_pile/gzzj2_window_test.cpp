// The Guizhou layered rock calculator's real window: opened once from its
// chooser, three rock layers typed into the grid by keyboard and picked from
// the weathering and grade lists, expanded and folded, computed, a typed
// coefficient refused, the sheets saved and the optimisation run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/gz_pile/gzzj2.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GZZJ2",
                                                         {.form = {370, 800},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kLayeredRock, vk::test::kRanges}}};

namespace col = vk::layered_columns;

class Gzzj2WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GZZJ2> {
 protected:
  QTableView* grid() { return w<QTableView>("StringGrid_QB2"); }
  QString field(const char* name) { return w<QLineEdit>(name)->text(); }
  QString status() { return w<QLabel>("lb_shuoming")->text(); }
  QString cell(int row, int column) { return cellText(grid(), row, column); }
  QWidget* openEditor(int row, int column) { return vk::test::openCellEditor(grid(), row, column); }
  void pickCell(int row, int column, int steps) { vk::test::pickInCell(grid(), row, column, steps); }
  QString shownColumns() { return vk::test::shownColumns(grid()); }
};

TEST_F(Gzzj2WindowTest, ThreeLayersTypedPickedExpandedAndComputed) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ52/T088-2018)");
  EXPECT_EQ(window->size(), QSize(370, 800));
  EXPECT_EQ(shownColumns(), "1111.1................");
  EXPECT_EQ(cell(0, col::kWeathering), "中风化");
  EXPECT_EQ(cell(0, col::kKv), "0.65");

  click("cbt_compute");
  EXPECT_EQ(field("edt_Quk"), "16912");
  EXPECT_EQ(field("edt_ra"), "8456");
  EXPECT_EQ(field("edt_percent"), "66%");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(0, 128, 0));

  choose("cbb_yanchengshu", 2);
  ASSERT_EQ(grid()->model()->rowCount(), 3);
  EXPECT_EQ(cell(2, col::kLayer), "3");
  EXPECT_EQ(field("edt_ra"), "");
  // Layer 2: 1.50 m of 中风化 较破碎 rock of 20 MPa; layer 3: 2.00 m of 微风化 完整 rock of 40 MPa.
  vk::test::typeIntoCells(grid(), 1, col::kLr, {"1.50"});
  pickCell(1, col::kWeathering, 1);
  pickCell(1, col::kGrade, 2);
  vk::test::typeIntoCells(grid(), 1, col::kFrk, {"20"});
  vk::test::typeIntoCells(grid(), 2, col::kLr, {"2.00"});
  pickCell(2, col::kWeathering, 0);
  pickCell(2, col::kGrade, 0);
  vk::test::typeIntoCells(grid(), 2, col::kFrk, {"40"});
  EXPECT_EQ(cell(1, col::kWeathering), "中风化");
  EXPECT_EQ(cell(1, col::kGrade), "较破碎");
  EXPECT_EQ(cell(2, col::kWeathering), "微风化");
  EXPECT_EQ(cell(2, col::kGrade), "完整");
  EXPECT_EQ(cell(2, col::kFrk), "40");
  // The grade list offers three words only.
  auto* grades = qobject_cast<QComboBox*>(openEditor(2, col::kGrade));
  ASSERT_NE(grades, nullptr);
  EXPECT_EQ(grades->count(), 3);
  QTest::keyClick(grades, Qt::Key_Escape);
  // The layer number is no input.
  EXPECT_EQ(qobject_cast<QLineEdit*>(openEditor(0, col::kLayer)), nullptr);

  click("cbt_compute");
  // Layer 3 (微风化 较硬岩 完整): qpk = 1.0 · 0.85 · 40 000 kPa over 0.785 m².
  EXPECT_EQ(cell(2, col::kEnd), "34000");
  EXPECT_EQ(cell(2, col::kTip).left(8), "26703.53");
  EXPECT_EQ(cell(1, col::kRemark), "中风化较软岩,岩体较破碎");
  EXPECT_TRUE(cell(1, col::kTotal).isEmpty());
  EXPECT_EQ(field("edt_Quk"), "63198");
  EXPECT_EQ(field("edt_ra"), "31599");
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(dialogs.errors.empty());
  shoot("gzzj2_input_three_layers_folded.png");

  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(w<QPushButton>("cbt_kuozhanbiaoge")->text(), "折叠");
  EXPECT_EQ(shownColumns(), "1111.1..11111111111...");
  QTest::qWait(10);
  grid()->scrollTo(grid()->model()->index(0, col::kShareBar));
  QTest::qWait(10);
  shoot("gzzj2_input_three_layers_expanded.png");
  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(shownColumns(), "1111.1................");

  click("cbt_View");
  EXPECT_TRUE(w<QWidget>("JieGuo_DocLayer")->isVisible());
  const QString sheet = w<QPlainTextEdit>("meo_jisuanjieguo_Doc")->toPlainText();
  EXPECT_TRUE(sheet.contains("1.基桩编号: ZH2"));
  EXPECT_TRUE(sheet.contains("      嵌岩段岩层数:                         3"));
  shoot("gzzj2_result_page.png");
  click("cbt_Save");
  QFile saved(documentPath("嵌岩桩计算书(依据DBJ52T088-2018)_文本.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(saved.readAll()).startsWith("================== 嵌岩桩计算书 =================="));
}

// A typed coefficient below 0 is refused in the smaller-of-both mode too.
TEST_F(Gzzj2WindowTest, ANegativeTypedCoefficientIsRefusedInTheSmallerMode) {
  choose("cbb_chezhuxishu", 3);
  EXPECT_EQ(status(), "提示：指定的系数需自行确定其合理性");
  EXPECT_EQ(shownColumns(), "1111.111..............");
  vk::test::typeIntoCells(grid(), 0, col::kTypedC1, {"-0.5"});
  click("cbt_compute");
  EXPECT_EQ(status(), "第1层岩石端阻系数C1有错");
  EXPECT_EQ(field("edt_Quk"), "");
  EXPECT_TRUE(w<QPushButton>("cbt_compute")->isVisible());
  vk::test::typeIntoCells(grid(), 0, col::kTypedC1, {"0.4"});
  click("cbt_compute");
  EXPECT_EQ(status(), "");
  // The typed 0.4 is smaller than the automatic 0.57 and makes the result beyond the code.
  EXPECT_EQ(cell(0, col::kC1), "0.4");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(255, 0, 255));
}

TEST_F(Gzzj2WindowTest, TheOptimisationRunsTheDefaultRanges) {
  click("cbt_YouHua");
  ASSERT_TRUE(w<QWidget>("YouHuaFormLayer")->isVisible());
  shoot("gzzj2_optimisation_page.png");
  click("cbt_YHcompute");
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：1728 根");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  EXPECT_EQ(raw->model()->rowCount(), 1728);
  EXPECT_EQ(cellText(raw, 0, 4), "17291");
  shoot("gzzj2_optimisation_done.png");
}

// The Guizhou chooser's second method opens this calculator once.
TEST_F(Gzzj2WindowTest, ChooserOpensTheCalculatorOnce) {
  vk::Launcher launcher;
  vk::registerMethodChoosers(launcher);
  vk::registerCalculatorWindows(launcher);
  QWidget* chooser = launcher.launch("TZKW_FRM_GZZJ0");
  ASSERT_NE(chooser, nullptr);
  auto* method = chooser->findChild<QPushButton*>("cbt_Gongshi2");
  ASSERT_NE(method, nullptr);
  QTest::mouseClick(method, Qt::LeftButton);
  QWidget* calc = launcher.openWindow("TZKW_FRM_GZZJ2");
  ASSERT_NE(dynamic_cast<vk::ui::CalculatorWindowOf<vk::TZKW_FRM_GZZJ2>*>(calc), nullptr);
  QTest::mouseClick(method, Qt::LeftButton);
  EXPECT_EQ(launcher.openWindow("TZKW_FRM_GZZJ2"), calc);
  launcher.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
