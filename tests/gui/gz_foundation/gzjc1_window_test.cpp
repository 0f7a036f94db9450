// The Guizhou foundation code calculator's real window, driven as a user
// would: opened from its launch button, typed into, computed, its sheets
// shown and saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calc/gz_foundation/gzjc1.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GZJC1", {.form = {331, 621}}};

class Gzjc1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GZJC1> {};

TEST_F(Gzjc1WindowTest, ComputeUnderWaterAndSaveBothSheets) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (DBJ52/45-2018)");
  EXPECT_EQ(window->size(), QSize(331, 621));
  // The button is looked up with findChild so that its absence can be checked as a null pointer.
  EXPECT_EQ(window->findChild<QPushButton*>("cbt_YouHua"), nullptr);
  EXPECT_EQ(w<QComboBox>("cbb_czgy")->currentText(), "泥浆护壁成桩");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "0.8567");
  EXPECT_EQ(text("edt_ra"), "8410");
  EXPECT_EQ(text("edt_rc"), "7862");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较软岩");

  // The fourth process clears Rc and shows compute again. The factor stays 0.8567, but Rc falls
  // from 7862 to 6739.
  choose("cbb_czgy", 3);
  EXPECT_EQ(text("edt_rc"), "");
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "0.8567");
  EXPECT_EQ(text("edt_rc"), "6739");

  // A negative strength is refused as it is typed: it is painted red and the result is cleared.
  typeInto(w<QLineEdit>("edt_frk"), "-2");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(w<QLineEdit>("edt_frk")->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(text("edt_ra"), "");
  shoot("gzjc1_refused.png");
  typeInto(w<QLineEdit>("edt_frk"), "15");
  // With hr at 8.5d the factor reaches 1.7000. The text sheet still records a depth ratio of 8.00
  // for the capacity, not the 8.5 typed.
  typeInto(w<QComboBox>("cbe_hr"), "8.5d");
  click("cbt_compute");
  EXPECT_EQ(text("edt_kesair"), "1.7000");
  shoot("gzjc1_input.png");

  click("cbt_View");
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  shoot("gzjc1_text_sheet.png");
  click("cbt_Save");
  click("cbt_PageBook");
  shoot("gzjc1_table_sheet.png");
  click("cbt_Save");
  // Once both sheets are saved, the save button is disabled. The table's ZH2 row is the second
  // compute, made with the underwater process.
  EXPECT_FALSE(w<QPushButton>("cbt_Save")->isEnabled());
  const QByteArray table = saved("嵌岩桩计算书(依据DBJ52T045-2018)_表格.txt");
  EXPECT_TRUE(table.contains("\r\n   ZH2      圆  桩     1000      1.0d     25.00    水下灌注    1.00     0.8567 "));
  EXPECT_TRUE(table.endsWith("计算时间：2026/12/12 9:05:07"));
  const QByteArray doc = saved("嵌岩桩计算书(依据DBJ52T045-2018)_文本.txt");
  EXPECT_TRUE(doc.contains("\r\n      计算承载力采用的嵌岩深径比:        8.00\r\n"));
  EXPECT_TRUE(doc.contains("\r\n      Ra=1/2ζr.frk.Ap+μp∑qsia.Li (8.5.9-3)\r\n"));
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
