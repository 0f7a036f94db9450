// The port pile code calculator's real window, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "calc/jts167/gkzj1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GKZJ1",
                                                         {.form = {330, 692},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kRanges}}};

// Each test gets the TZKW_FRM_GKZJ1 calculator window from the base fixture, along with the
// helpers used below to find, type into and click its widgets and read its saved files and
// dialogs.
class Gkzj1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GKZJ1> {};

TEST_F(Gkzj1WindowTest, TypeComputeAndSaveTheTable) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JTS167-4-2012)");
  EXPECT_EQ(window->size(), QSize(330, 692));

  // Diameter 1200, embedment depth 2.5d and rock strength 30 are typed in before computing; the
  // saved table row below repeats exactly these values.
  typeInto(w<QComboBox>("cbe_dd"), "1200");
  typeInto(w<QComboBox>("cbe_hr"), "2.5d");
  typeInto(w<QLineEdit>("edt_frk"), "30");
  click("cbt_compute");
  // 2.5d: ζs 0.0945 and ζp 0.45 before the reduction by 0.70.
  EXPECT_EQ(text("edt_kesais"), "0.0662");
  EXPECT_EQ(text("edt_kesaip"), "0.3150");
  // Only the presence of the capacity is checked, not its value.
  EXPECT_FALSE(text("edt_ra").isEmpty());
  EXPECT_TRUE(w<QLabel>("lb_Qrs")->text().startsWith("侧阻力Qcs(kN) [ "));
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较软岩");

  // The save is reached through the result view and its page book, in that order; it must raise no
  // error dialog.
  click("cbt_View");
  click("cbt_PageBook");
  click("cbt_Save");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据JTS167-4-2012)_表格.txt", bytes));
  EXPECT_TRUE(bytes.contains("\r\n   ZH1      圆  桩     1200      2.5d     30.00       是       0.70"));
  EXPECT_TRUE(bytes.endsWith("计算时间：2026/12/12 9:05:07"));
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Gkzj1WindowTest, UntickingTheReductionDisablesItsFactor) {
  auto* box = w<QCheckBox>("ckb_zhongfenghua");
  EXPECT_TRUE(box->isChecked());
  // The click lands 8 px from the left edge, on the box itself, so the tick changes.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(w<QComboBox>("cbe_zhongfenghua")->isEnabled());
  // The disabled factor keeps its value, yet with the box unticked ζs is no longer reduced by it.
  EXPECT_EQ(w<QComboBox>("cbe_zhongfenghua")->currentText(), "0.70");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesais"), "0.0700");

  // A γcR below its usual range shows a hint and clears the capacity, while ζs still shows the
  // last computed value.
  typeInto(w<QComboBox>("cbe_Gamacr"), "1.6");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "提示：γcR规范值为1.7～1.8");
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_EQ(text("edt_kesais"), "0.0700");
}

TEST_F(Gkzj1WindowTest, OptimisationRunFillsTheGrid) {
  click("cbt_YouHua");
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  EXPECT_EQ(raw->model()->rowCount(), 27);
  EXPECT_EQ(cellText(raw, 0, 0), "ZH-01");
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：27 根");
  // Column 2 is Qcd, and clicking its header sorts the rows ascending.
  clickHeader(raw, 2);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "Qcd升序排列完成");
}

TEST_F(Gkzj1WindowTest, MainWindowButtonOpensItOnce) {
  vk::Launcher launcher;
  vk::registerCalculatorWindows(launcher);
  QWidget* first = launcher.launch("TZKW_FRM_GKZJ1");
  ASSERT_NE(dynamic_cast<vk::ui::CalculatorWindowOf<vk::TZKW_FRM_GKZJ1>*>(first), nullptr);
  // A second launch must reuse the open window rather than create another.
  launcher.launch("TZKW_FRM_GKZJ1");
  EXPECT_EQ(launcher.openWindow("TZKW_FRM_GKZJ1"), first);
  launcher.closeAll();
  // Deferred deletions from closing are run here, so no window outlives the test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
