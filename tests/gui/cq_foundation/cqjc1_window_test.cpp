// The Chongqing foundation code calculator's real window, driven as a user
// would: opened from its launch button, switched between the strength modes,
// computed for each section, its sheets shown and saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calc/cq_foundation/cqjc1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_CQJC1",
                                                         {.form = {363, 693},
                                                          .memoNarrowerThanItsLines = true}};

// TEST_F derives each test below from this fixture, so `window`, `dialogs` and the helpers such as
// click, choose, typeInto, shoot and saved are reached through CalculatorWindowTest for this
// window class.
class Cqjc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_CQJC1> {};

// One test walks a single window, and each step starts from the state the previous one left: the
// strength mode, the section list's entries and the typed sizes. Moving a step changes what the
// later expectations must be.
TEST_F(Cqjc1WindowTest, BothModesEverySectionAndBothSheetsSaved) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ50-047-2016)");
  EXPECT_EQ(window->size(), QSize(363, 693));
  // In the frk mode the window opens in, the section list holds a single entry and the window has
  // no optimisation button, so findChild yields nullptr.
  EXPECT_EQ(w<QComboBox>("cbb_jmlx")->count(), 1);
  EXPECT_EQ(window->findChild<QPushButton*>("cbt_YouHua"), nullptr);
  shoot("cqjc1_frk.png");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "0.8567");
  EXPECT_EQ(text("edt_ra"), "8410");
  EXPECT_EQ(text("edt_rc"), "7862");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较软岩");

  // Clicking the fuk radio button unchecks frk, fills the section list to three entries, clears
  // the earlier Ra and disables the frk field, all before any compute.
  QTest::mouseClick(w<QRadioButton>("rdb_fuk"), Qt::LeftButton);
  EXPECT_FALSE(w<QRadioButton>("rdb_frk")->isChecked());
  EXPECT_EQ(w<QComboBox>("cbb_jmlx")->count(), 3);
  EXPECT_EQ(text("edt_ra"), "");
  EXPECT_FALSE(w<QLineEdit>("edt_frk")->isEnabled());
  EXPECT_EQ(w<QLabel>("lb_tiaowen")->text(), "单桩竖向承载力计算依据: 公式 8.7.8-4、5");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "1.3260");
  EXPECT_EQ(text("edt_ra"), "8332");

  // Entry 1 of the section list enables the second-size box and fills it with 500.
  choose("cbb_jmlx", 1);
  EXPECT_TRUE(w<QComboBox>("cbe_tyzd")->isEnabled());
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "500");
  shoot("cqjc1_ellipse.png");
  click("cbt_compute");
  EXPECT_EQ(text("edt_ra"), "13432");

  // With entry 2 the window refuses 2500 against the first size: it shows the range message, turns
  // the second size's text red and leaves cbe_dd holding 2500.
  choose("cbb_jmlx", 2);
  EXPECT_EQ(w<QLabel>("lb_dd")->text(), "矩形长边尺寸      a (mm)");
  typeInto(w<QComboBox>("cbe_tyzd"), "2500");
  click("cbt_compute");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "超出范围，限制条件0.5≤b/a≤1.0");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "2500");
  shoot("cqjc1_refused.png");
  // The window keeps the larger size in cbe_dd: 1000 and 1200 typed here read back as 1200 and
  // 1000 after the compute.
  typeInto(w<QComboBox>("cbe_dd"), "1000");
  typeInto(w<QComboBox>("cbe_tyzd"), "1200");
  typeInto(w<QComboBox>("cbe_hr"), "1.5b");
  shoot("cqjc1_rectangle.png");
  click("cbt_compute");
  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1200");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "1000");
  EXPECT_EQ(text("edt_kesair"), "1.3650");
  EXPECT_EQ(text("edt_ra"), "13104");

  // View shows the sheet layer. The first Save writes the text sheet, PageBook switches to the
  // table sheet and the second Save writes that, after which Save is disabled.
  click("cbt_View");
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  shoot("cqjc1_text_sheet.png");
  click("cbt_Save");
  click("cbt_PageBook");
  shoot("cqjc1_table_sheet.png");
  click("cbt_Save");
  EXPECT_FALSE(w<QPushButton>("cbt_Save")->isEnabled());
  const QByteArray table = saved("嵌岩桩计算书(依据DBJ50-047-2016)_表格.txt");
  // The table row prints the sizes in the swapped order, 1200 then 1000, and the time stamp is
  // compared exactly.
  EXPECT_TRUE(table.contains("\r\n   ZH4      矩形桩       -         -       1200      1000  "));
  EXPECT_TRUE(table.contains("\r\n注: 采用《建筑地基基础设计规范》(DBJ 50-047-2016)公式计算\r\n"));
  EXPECT_TRUE(table.endsWith("计算时间：2026/12/12 9:05:07"));
  const QByteArray doc = saved("嵌岩桩计算书(依据DBJ50-047-2016)_文本.txt");
  EXPECT_TRUE(doc.contains("1.基桩编号: ZH4\r\n"));
  EXPECT_TRUE(doc.contains("\r\n              Qrk=1.2βfuk.Ap       (8.7.8-5)\r\n"));
  // No error dialog came up at any step of the walk.
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
