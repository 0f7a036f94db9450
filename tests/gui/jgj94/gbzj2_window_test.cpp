// The split resistance calculator's real window, driven as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "calc/jgj94/gbzj2.h"
#include "platform/qt_documents.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GBZJ2",
                                                         {.form = {331, 761},
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kRanges}}};

// The fixture base supplies the window under test and the helpers used below (w, click, choose,
// typeInto, saved, shoot, dialogs); this class adds nothing of its own.
class Gbzj2WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ2> {};

TEST_F(Gbzj2WindowTest, ComputeShowsTheSplitAndSavesTheTable) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JGJ94-2008)");
  EXPECT_EQ(window->size(), QSize(331, 761));
  auto* side = w<QComboBox>("cbb_chezhuxishu");
  // The side-coefficient chooser must hold exactly two items, and it opens on the conversion from
  // the combined and end coefficients.
  ASSERT_EQ(side->count(), 2);
  EXPECT_EQ(side->currentText(), "综合与端阻系数差换算");

  // Nothing is typed first, so the expected numbers come from the window's opening values alone.
  click("cbt_compute");
  EXPECT_EQ(w<QLineEdit>("edt_kesais")->text(), "0.0533");
  EXPECT_EQ(w<QLineEdit>("edt_Qrk")->text(), "16821");
  EXPECT_EQ(w<QLineEdit>("edt_raZW")->text(), "8410");
  EXPECT_EQ(w<QLineEdit>("edt_raZW")->palette().color(QPalette::Text), QColor(0, 0, 255));
  // The two labels carry the split of the resistance, 25% side and 75% end, which together make
  // 100%.
  EXPECT_EQ(w<QLabel>("lb_Qrs")->text(), "侧阻力Qrs(kN)[25%]");
  EXPECT_EQ(w<QLabel>("lb_Qrp")->text(), "端阻力Qrp(kN)[75%]");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较软岩");
  EXPECT_TRUE(w<QPushButton>("cbt_compute")->isHidden());

  // The input page after a calculation, for a person to look at.
  const QString shots = qEnvironmentVariable("VENDRIK_SHOTS_DIR");
  // A picture is taken only when VENDRIK_SHOTS_DIR is set, and mkpath creates the folder if
  // needed, so the checks never depend on it.
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    window->grab().save(shots + "/TZKW_FRM_GBZJ2_input.png");
  }

  // Choosing the table's side coefficient clears what depends on ζs.
  choose("cbb_chezhuxishu", 1);
  // Item 1 no longer uses ζs, so its field is emptied, while Qrp keeps a value and its label drops
  // the bracketed share.
  EXPECT_EQ(w<QLineEdit>("edt_kesais")->text(), "");
  EXPECT_EQ(w<QLineEdit>("edt_Qrp")->text(), "12632");
  EXPECT_EQ(w<QLabel>("lb_Qrp")->text(), "端阻力 Qrp(kN)");
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());

  // View, then PageBook, then Save: the result page is opened, switched to its table sheet, and
  // that sheet is written to the file that saved() reads back.
  click("cbt_View");
  click("cbt_PageBook");
  click("cbt_Save");
  QByteArray bytes;
  ASSERT_TRUE(saved("嵌岩桩计算书(依据JGJ94-2008)_表格.txt", bytes));
  EXPECT_TRUE(bytes.startsWith(QByteArray(83, '=') + " 嵌岩桩计算书 "));
  // Lines end in CRLF, and pile ZH1's row is matched column by column at fixed widths.
  EXPECT_TRUE(bytes.contains("\r\n   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁   1.0000    0.0533"));
  EXPECT_TRUE(dialogs.errors.empty());
}

// The widest results: five-digit capacities with two decimals in 95-pixel fields.
TEST_F(Gbzj2WindowTest, ResultFieldsShowTheirWidestValuesWhole) {
  // A diameter of 2000 and a strength of 30 push the capacities to five digits.
  typeInto(w<QComboBox>("cbe_dd"), "2000");
  typeInto(w<QLineEdit>("edt_frk"), "30");
  // Each choice runs a calculation and closes the pop-up: "≈" opens it again.
  auto* popup = w<QComboBox>("popbox_jingdu");
  // Each pass reopens the precision pop-up and moves one item up, so two passes end on two
  // decimals.
  for (int i = 0; i < 2; ++i) {
    click("cbt_JingDu");
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Up);
  }
  ASSERT_EQ(popup->currentText(), "两位小数");
  auto* qrk = w<QLineEdit>("edt_Qrk");
  // Eight characters means five digits, the point and two decimals.
  ASSERT_EQ(qrk->text().size(), 8) << qrk->text().toStdString();  // ddddd.dd
  for (auto* field : w<QWidget>("gpb_scjg")->findChildren<QLineEdit*>()) {
    EXPECT_FALSE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(vk::test::showsWholeText(field)) << field->objectName().toStdString() << " " << field->text().toStdString();
    EXPECT_TRUE(field->font().bold()) << field->objectName().toStdString();
  }
  shoot("gbzj2_two_decimals.png");
  // A short value is shown in the form's own size again.
  click("cbt_JingDu");
  popup->setFocus();
  // End selects the last item, rounding to hundreds, which makes the values short.
  QTest::keyClick(popup, Qt::Key_End);
  ASSERT_EQ(popup->currentText(), "百位取整");
  EXPECT_EQ(w<QLineEdit>("edt_kesais")->font().pixelSize(), 18);
  EXPECT_TRUE(vk::test::showsWholeText(qrk));
}

TEST_F(Gbzj2WindowTest, OptimisationRunFillsTheRawGrid) {
  click("cbt_YouHua");
  EXPECT_FALSE(w<QWidget>("YouHuaFormLayer")->isHidden());
  click("cbt_YHcompute");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_NE(raw->model(), nullptr);
  EXPECT_EQ(raw->model()->rowCount(), 162);
  EXPECT_EQ(raw->model()->columnCount(), 18);
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->text(), "计算完成，桩数：162 根");
  // Expanding the raw grid shows column 17, the last of its 18.
  click("cbt_zhangkai");
  EXPECT_FALSE(raw->isColumnHidden(17));
  const QString shots = qEnvironmentVariable("VENDRIK_SHOTS_DIR");
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    window->grab().save(shots + "/TZKW_FRM_GBZJ2_optimisation.png");
  }
}

TEST_F(Gbzj2WindowTest, TheMethodChooserOpensThisWindow) {
  vk::Launcher launcher;
  vk::registerCalculatorWindows(launcher);
  ASSERT_TRUE(launcher.isRegistered(QStringLiteral("TZKW_FRM_GBZJ2")));
  QWidget* opened = launcher.launch(QStringLiteral("TZKW_FRM_GBZJ2"));
  ASSERT_NE(opened, nullptr);
  // The cast checks that the launched widget is this calculator's own window type, not just any
  // QWidget.
  EXPECT_NE(dynamic_cast<vk::ui::CalculatorWindowOf<vk::TZKW_FRM_GBZJ2>*>(opened), nullptr);
  // Closing what the launcher opened keeps that window from outliving the test.
  launcher.closeAll();
}

}  // namespace
