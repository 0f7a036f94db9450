// The socket resistance calculator's real window, driven as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/method_chooser.h"
#include "calc/jgj94/gbzj1.h"
#include "platform/qt_documents.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GBZJ1",
                                                         {.form = {331, 621},
                                                          .popupClosedByRefusal = true,
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {vk::test::kRanges}}};

// Everything the tests use without qualification (window, w, click, typeInto, choose, store, home,
// dialogs) comes from the CalculatorWindowTest base for this window type, so each test starts from
// a fresh window.
class Gbzj1WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

TEST_F(Gbzj1WindowTest, ComputeShowSheetsAndSaveBoth) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JGJ94-2008)");
  EXPECT_EQ(window->size(), QSize(331, 621));
  EXPECT_TRUE(w<QLabel>("lb_shuoming")->isHidden());
  EXPECT_TRUE(w<QPushButton>("cbt_View")->isHidden());

  typeInto(w<QComboBox>("cbe_dd"), "1200");
  typeInto(w<QLineEdit>("edt_frk"), "30");
  // With d 1200 and frk 30, "计算" fills the results and the status label then names the rock class.
  // The logo and the compute button hide, and "cbt_View" becomes usable for the next step.
  click("cbt_compute");
  EXPECT_EQ(w<QLineEdit>("edt_kesair")->text(), "0.8100");
  EXPECT_FALSE(w<QLineEdit>("edt_ra")->text().isEmpty());
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "较软岩");
  EXPECT_FALSE(w<QLabel>("lb_shuoming")->isHidden());
  EXPECT_TRUE(w<QLabel>("img_Logo")->isHidden());
  EXPECT_TRUE(w<QPushButton>("cbt_compute")->isHidden());

  click("cbt_View");
  EXPECT_TRUE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_FALSE(w<QWidget>("JieGuo_DocLayer")->isHidden());
  EXPECT_TRUE(w<QPlainTextEdit>("meo_jisuanjieguo_Doc")->toPlainText().contains("1.基桩编号: ZH1"));
  // The first Save writes the text sheet. Turning cbt_PageBook to page "2" shows the table memo,
  // and the second Save writes the table, after which Save is disabled.
  click("cbt_Save");
  click("cbt_PageBook");
  EXPECT_EQ(w<QPushButton>("cbt_PageBook")->text(), "2");
  EXPECT_FALSE(w<QPlainTextEdit>("meo_jisuanjieguo_Xls")->isHidden());
  click("cbt_Save");
  EXPECT_FALSE(w<QPushButton>("cbt_Save")->isEnabled());

  // The document folder has to lie under the fixture's home path, and both saved files are read
  // back from it by name.
  const QString docs = store->folder();
  EXPECT_TRUE(docs.startsWith(home.path()));
  QFile text(QDir(docs).filePath("嵌岩桩计算书(依据JGJ94-2008)_文本.txt"));
  QFile table(QDir(docs).filePath("嵌岩桩计算书(依据JGJ94-2008)_表格.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  const QByteArray tableBytes = table.readAll();
  EXPECT_TRUE(tableBytes.startsWith(QByteArray(58, '=') + " 嵌岩桩计算书 "));
  EXPECT_TRUE(tableBytes.contains("\r\n   ZH1      圆  桩     1200"));
  // The table ends with the calculation-time line without a line break, while the text sheet ends
  // with "=" and CRLF before it.
  EXPECT_TRUE(tableBytes.endsWith("计算时间：2026/12/12 9:05:07"));
  EXPECT_TRUE(text.readAll().endsWith("=\r\n计算时间：2026/12/12 9:05:07"));
  EXPECT_TRUE(dialogs.errors.empty());
}

// A save killed at the instant it renames its temporary file leaves that file
// beside the old one. The next save of that file removes it, but neither a
// leftover of another of the program's files (that file's next save removes
// it) nor a file of the user's whose name is only alike.
TEST_F(Gbzj1WindowTest, ASaveRemovesWhatAKilledSaveLeftAndNothingElse) {
  const QString sheet = "嵌岩桩计算书(依据JGJ94-2008)_文本.txt";
  const QString table = "嵌岩桩计算书(依据JGJ94-2008)_表格.txt";
  // The sheet's own leftover is its full name, then ".vendrik-save-", then a six-character tag of
  // letters and digits. A save of that sheet removes it.
  const QStringList leftovers{sheet + ".vendrik-save-Ab12Cd"};
  const QStringList othersLeftovers{table + ".vendrik-save-zz9ZZ0"};
  // These names resemble a leftover without being one: another suffix, a tag without the marker,
  // text after the tag, an empty tag, no base name, or a hyphen inside the tag. Each must survive
  // with its bytes.
  const QStringList users{sheet + ".backup", sheet + ".AbCdEf", sheet + ".vendrik-save-Ab12Cd.txt",
                          sheet + ".vendrik-save-", "vendrik-save-Ab12Cd", sheet + ".vendrik-save-Ab-2Cd"};
  const QString docs = store->folder();
  ASSERT_TRUE(QDir().mkpath(docs));
  auto place = [&](const QString& name, const QByteArray& bytes) {
    QFile f(QDir(docs).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // An old sheet is already present, so the save replaces an existing file rather than creating
  // one.
  place(sheet, "old sheet");
  for (const QString& name : leftovers) place(name, "new sheet, never renamed");
  for (const QString& name : othersLeftovers) place(name, "new table, never renamed");
  for (const QString& name : users) place(name, "the user's");

  // Only one Save happens, on page 1, so only the text sheet is written and the table's leftover
  // must stay.
  click("cbt_compute");
  click("cbt_View");
  click("cbt_Save");
  EXPECT_TRUE(dialogs.errors.empty());

  // The expected listing is the user's files, the table's leftover and the sheet itself; only the
  // sheet's leftover has gone. Both lists are sorted, so order plays no part in the comparison.
  QStringList expected = users + othersLeftovers;
  expected << sheet;
  expected.sort();
  // Hidden entries are listed too, so a leftover hidden from a plain listing would still show up
  // in the comparison.
  QStringList found = QDir(docs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  found.sort();
  EXPECT_EQ(found, expected);
  QFile saved(QDir(docs).filePath(sheet));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("1.基桩编号: ZH1"));
  for (const QString& name : users) {
    QFile kept(QDir(docs).filePath(name));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's") << name.toStdString();
  }
  QFile othersLeftover(QDir(docs).filePath(othersLeftovers[0]));
  ASSERT_TRUE(othersLeftover.open(QIODevice::ReadOnly));
  EXPECT_EQ(othersLeftover.readAll(), "new table, never renamed");
}

TEST_F(Gbzj1WindowTest, BadInputShowsTheRedMessageAndTheExitButtonCloses) {
  // The diameter is checked as it is typed: d 0 sets the status message and turns the combo's text
  // red before any compute, and the later compute leaves Ra empty.
  typeInto(w<QComboBox>("cbe_dd"), "0");
  EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "桩身直径数据有错");
  EXPECT_EQ(w<QComboBox>("cbe_dd")->palette().color(QPalette::Text), QColor(255, 0, 0));
  click("cbt_compute");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), "");
  // QPointer turns null once the window is deleted; the short wait lets the close go through.
  QPointer<QWidget> guard(window);
  click("cbt_tuichu");
  QTest::qWait(10);
  EXPECT_TRUE(guard.isNull());
  // The pointer now dangles, so it is cleared.
  window = nullptr;
}

// Socket depths typed as the user typed them: a capital "D" is no multiple of
// d, and an unreadable multiple is no depth either, refused as one.
TEST_F(Gbzj1WindowTest, TypedSocketDepthsAreReadAsTyped) {
  struct Case {
    const char* typed;
    const char* status;  // the status label after "计算"
    const char* error;   // the error box, if any
  };
  // Every case expects the depth error in the status label and no error box. The combo keeps the
  // text exactly as typed, and Ra stays empty.
  for (const Case& c : {Case{"1.5D", "嵌岩深度数据有错", ""}, Case{"d", "嵌岩深度数据有错", ""},
                        Case{"x.5d", "嵌岩深度数据有错", ""}}) {
    dialogs.errors.clear();
    typeInto(w<QComboBox>("cbe_hr"), c.typed);
    click("cbt_compute");
    EXPECT_EQ(w<QComboBox>("cbe_hr")->currentText(), c.typed);
    EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), c.status) << c.typed;
    EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), "") << c.typed;
    if (*c.error) {
      ASSERT_EQ(dialogs.errors.size(), 1u) << c.typed;
      EXPECT_EQ(dialogs.errors[0], c.error);
    } else {
      EXPECT_TRUE(dialogs.errors.empty()) << c.typed;
    }
  }
}

TEST_F(Gbzj1WindowTest, PrecisionPopupChoiceAppendsAPile) {
  // The precision button opens a popup that starts on integer rounding. Choosing item 1 closes it,
  // shows Ra with one decimal and makes the view button visible.
  click("cbt_JingDu");
  auto* popup = w<QComboBox>("popbox_jingdu");
  EXPECT_FALSE(popup->isHidden());
  EXPECT_EQ(popup->currentText(), "个位取整");
  choose("popbox_jingdu", 1);
  EXPECT_TRUE(popup->isHidden());
  EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), "8410.3");
  EXPECT_FALSE(w<QPushButton>("cbt_View")->isHidden());
}

// The building pile code chooser's first method opens this calculator once,
// and a fresh one with default inputs after it was closed.
TEST_F(Gbzj1WindowTest, ChooserOpensTheRealCalculatorOnce) {
  vk::Launcher launcher;
  // Both choosers and calculator windows must be registered, so that the GBZJ0 chooser's
  // "cbt_Gongshi1" can open this calculator through the launcher.
  vk::registerMethodChoosers(launcher);
  vk::registerCalculatorWindows(launcher);
  QWidget* chooser = launcher.launch("TZKW_FRM_GBZJ0");
  ASSERT_NE(chooser, nullptr);
  auto* method = chooser->findChild<QPushButton*>("cbt_Gongshi1");
  ASSERT_NE(method, nullptr);
  QTest::mouseClick(method, Qt::LeftButton);
  auto* calc = dynamic_cast<vk::ui::CalculatorWindowOf<vk::TZKW_FRM_GBZJ1>*>(launcher.openWindow("TZKW_FRM_GBZJ1"));
  ASSERT_NE(calc, nullptr);
  // Typing d 1500 marks this instance, so the second click can be shown to bring back the same
  // window rather than build one with defaults.
  vk::test::typeText(calc->findChild<QComboBox*>("cbe_dd"), "1500");
  ASSERT_EQ(calc->calculator().cbe_dd.text(), "1500");
  QTest::mouseClick(method, Qt::LeftButton);
  EXPECT_EQ(launcher.openWindow("TZKW_FRM_GBZJ1"), calc);
  QTest::mouseClick(calc->findChild<QPushButton*>("cbt_tuichu"), Qt::LeftButton);
  QTest::qWait(10);
  // Posted deferred deletes are sent here so the closed window is really gone before openWindow is
  // asked, which must then answer null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(launcher.openWindow("TZKW_FRM_GBZJ1"), nullptr);
  QTest::mouseClick(method, Qt::LeftButton);
  auto* fresh = dynamic_cast<vk::ui::CalculatorWindowOf<vk::TZKW_FRM_GBZJ1>*>(launcher.openWindow("TZKW_FRM_GBZJ1"));
  ASSERT_NE(fresh, nullptr);
  // A window opened after the close starts again from the default diameter, 1000.
  EXPECT_EQ(fresh->calculator().cbe_dd.text(), "1000");
  launcher.closeAll();
  // closeAll's deletions are flushed before the launcher goes out of scope.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
