// The Guizhou research calculator's real window: the warning panel and a
// beyond-code method on screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/gz_pile/gzzj3.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GZZJ3",
                                                         {.form = {370, 800},
                                                          .warningPanel = true,
                                                          .popupClosedByRefusal = true,
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kRanges}}};

// The fixture adds nothing of its own: each test here opens the window through the base fixture
// and uses its helpers (w, click, choose, typeInto, text, colour, shoot).
class Gzzj3WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GZZJ3> {};

// The window opens on the alert panel with the input page hidden, so cbt_tongyi has to be clicked
// before any input can be chosen or typed.
TEST_F(Gzzj3WindowTest, PanelThenABeyondCodeCalculation) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ52/T088-2018)");
  EXPECT_EQ(window->size(), QSize(370, 800));
  EXPECT_FALSE(w<QWidget>("AlertLayer")->isHidden());
  EXPECT_TRUE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_EQ(w<QLabel>("Label9")->text(), "      效直径计算深径比、虚拟圆截");
  shoot("gzzj3_panel.png");
  click("cbt_tongyi");
  EXPECT_TRUE(w<QWidget>("AlertLayer")->isHidden());
  EXPECT_FALSE(w<QComboBox>("cbb_deqcheck")->isEnabled());

  // cbb_deqcheck stays disabled until section type item 1 is chosen, so this choice must come
  // before it is set.
  choose("cbb_jmlx", 1);
  EXPECT_TRUE(w<QComboBox>("cbb_deqcheck")->isEnabled());
  typeInto(w<QComboBox>("cbe_hr"), "3000");
  typeInto(w<QLineEdit>("edt_frk"), "40");
  choose("cbe_yswzcd", 0);
  choose("cbb_czgy", 2);
  choose("cbb_hnt", 7);
  // Item 2 is the beyond-code option: the status text and the red lb_deqcheck label confirm it
  // before computing.
  choose("cbb_deqcheck", 2);
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "超规选项，谨慎抉择，结果仅供研究");
  EXPECT_EQ(colour("lb_deqcheck"), QColor(255, 0, 0));
  click("cbt_compute");
  EXPECT_EQ(text("edt_ddeq"), "1546");
  EXPECT_EQ(text("edt_sjbeq"), "1.94");
  EXPECT_EQ(text("edt_kesair"), "1.0289");
  EXPECT_EQ(text("edt_ra"), "26451");
  // The same calculation gives edt_ra in red and edt_rc in green.
  EXPECT_EQ(colour("edt_ra"), QColor(255, 0, 0));
  EXPECT_EQ(colour("edt_rc"), QColor(0, 128, 0));
  shoot("gzzj3_beyond_code.png");

  // Only the enabled state of Save is checked on the table sheet; the sheet text is not checked.
  click("cbt_View");
  click("cbt_PageBook");
  shoot("gzzj3_table_sheet.png");
  EXPECT_TRUE(w<QPushButton>("cbt_Save")->isEnabled());
}

// Clicking cbt_butongyi on the panel is expected to ask the form to close; the test checks that
// request, not whether the window is gone.
TEST_F(Gzzj3WindowTest, DisagreeingClosesTheWindow) {
  click("cbt_butongyi");
  EXPECT_TRUE(window->form().closeRequested());
}

}  // namespace
