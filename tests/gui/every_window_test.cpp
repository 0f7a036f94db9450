// What every registered calculator window does alike, driven through its
// real widgets: typed texts stay as typed, the sheet font follows the track
// bar. A window registered later is covered without a line here.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <memory>

#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

using EveryWindowTest = vk::test::RegisteredWindowTest;

// A text an editable combo box's list would complete or change the case of:
// an item's letters in the other case, or an item cut short by one character.
QString partOf(const QString& item) {
  QString swapped;
  for (QChar ch : item) swapped += ch.isUpper() ? ch.toLower() : ch.toUpper();
  return swapped != item ? swapped : item.left(item.size() - 1);
}

TEST_P(EveryWindowTest, EditableComboBoxesCommitTheTypedText) {
  int tried = 0;
  for (auto* cb : window->findChildren<QComboBox*>()) {
    auto* edit = dynamic_cast<vk::Edit*>(window->form().find(cb->objectName().toStdString()));
    if (!edit || !cb->isEditable() || !cb->isEnabled()) continue;
    for (int i : {0, cb->count() - 1}) {
      if (i < 0 || cb->itemText(i).size() < 2) continue;
      const QString typed = partOf(cb->itemText(i));
      vk::test::typeText(cb, typed);
      EXPECT_EQ(cb->currentText().toStdString(), typed.toStdString()) << cb->objectName().toStdString() << " item " << i;
      EXPECT_EQ(edit->text(), typed.toStdString()) << cb->objectName().toStdString() << " item " << i;
      ++tried;
    }
  }
  EXPECT_GT(tried, 0);
}

TEST_P(EveryWindowTest, TheTrackBarSetsTheSheetFontSize) {
  auto* slider = window->findChild<QSlider*>("tcb_meoFontSize");
  auto* text = window->findChild<QPlainTextEdit*>("meo_jisuanjieguo_Doc");
  auto* table = window->findChild<QPlainTextEdit*>("meo_jisuanjieguo_Xls");
  ASSERT_TRUE(slider && text && table);
  const int opened = slider->value();
  EXPECT_TRUE(opened == 12 || opened == 14) << opened;
  // The track bar's value is the font's size in pixels, as every size of the forms is.
  for (auto* memo : {text, table}) EXPECT_EQ(memo->font().pixelSize(), opened);

  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  QTest::keyClick(slider, Qt::Key_Right);
  ASSERT_EQ(slider->value(), opened + 2);
  for (auto* memo : {text, table}) {
    EXPECT_EQ(memo->font().pixelSize(), opened + 2);
    EXPECT_EQ(memo->font().family().toStdString(), vk::ui::CalculatorWindow::sheetFontFamily().toStdString());
  }
  QTest::keyClick(slider, Qt::Key_Home);
  EXPECT_EQ(text->font().pixelSize(), 4);
}

// The default pile under "两位小数", the widest of the display precisions:
// every result field shows its whole value.
TEST_P(EveryWindowTest, ResultFieldsShowTheirValuesWholeWithTwoDecimals) {
  auto* compute = window->findChild<QPushButton*>("cbt_compute");
  auto* precision = window->findChild<QPushButton*>("cbt_JingDu");
  auto* popup = window->findChild<QComboBox*>("popbox_jingdu");
  ASSERT_TRUE(compute && precision && popup);
  QTest::mouseClick(compute, Qt::LeftButton);
  QTest::mouseClick(precision, Qt::LeftButton);
  popup->setFocus();
  QTest::keyClick(popup, Qt::Key_Home);
  ASSERT_EQ(popup->currentText().toStdString(), "两位小数");
  int shown = 0;
  for (auto* field : window->findChildren<QLineEdit*>()) {
    if (!field->isReadOnly() || !field->isVisible() || field->text().isEmpty()) continue;
    EXPECT_TRUE(vk::test::showsWholeText(field)) << field->objectName().toStdString() << " "
                                                  << field->text().toStdString();
    ++shown;
  }
  EXPECT_GT(shown, 0);
}

// The text and the table sheet a window shows.
QStringList sheetsOf(const QWidget* window) {
  QStringList sheets;
  for (const char* name : {"meo_jisuanjieguo_Doc", "meo_jisuanjieguo_Xls"}) {
    auto* memo = window->findChild<QPlainTextEdit*>(name);
    sheets << (memo ? memo->toPlainText() : QString());
  }
  return sheets;
}

// Makes `window` the active window, as a user's click on it does.
void activate(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// A size or a socket depth typed with blanks around it ("  1000  ") computes
// as without them, and both sheets print it without them: the blanks would
// shift every later column of the table's row. A window with a section list
// is tried as opened and with an ellipse, whose second size is typed too.
TEST_P(EveryWindowTest, SizesAndDepthsTypedWithBlanksPrintAsWithout) {
  // A second window of the kind, where each size and depth field's text is
  // typed again with blanks around it.
  std::unique_ptr<QWidget> other(vk::createCalculatorWindow(GetParam()));
  ASSERT_NE(other, nullptr);
  other->show();
  activate(other.get());
  if (auto* agree = other->findChild<QPushButton*>("cbt_tongyi")) QTest::mouseClick(agree, Qt::LeftButton);
  vk::test::FormDriver asOpened(window), blanked(other.get());
  // The section list, if the window offers an ellipse.
  const char* sectionList = nullptr;
  for (const char* name : {"cbb_jmlx", "cbe_jmlx"})
    if (auto* list = window->findChild<QComboBox*>(name); list && list->isVisible() && list->isEnabled() && list->count() > 1)
      sectionList = name;
  int compared = 0;
  for (const bool ellipse : {false, true}) {
    if (ellipse && !sectionList) break;
    SCOPED_TRACE(ellipse ? "ellipse" : "as opened");
    activate(window);
    if (ellipse) asOpened.choose(sectionList, 1);
    asOpened.click("cbt_compute");
    const QStringList expected = sheetsOf(window);
    if (expected[1].isEmpty()) continue;

    activate(other.get());
    if (ellipse) blanked.choose(sectionList, 1);
    QStringList typed;
    for (const char* name : {"cbe_dd", "cbe_tyzd", "cbe_hr"}) {
      auto* field = other->findChild<QComboBox*>(name);
      if (!field || !field->isVisible() || !field->isEnabled()) continue;
      const QString text = "  " + field->currentText() + "  ";
      vk::test::typeText(field, text);
      ASSERT_EQ(field->currentText(), text) << name;
      typed << name;
    }
    EXPECT_TRUE(typed.contains("cbe_dd"));
    EXPECT_EQ(typed.contains("cbe_tyzd"), ellipse);
    blanked.click("cbt_compute");
    const QStringList sheets = sheetsOf(other.get());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(sheets[i].toStdString(), expected[i].toStdString()) << (i ? "table" : "text");
    ++compared;
  }
  if (compared == 0) GTEST_SKIP() << "computes no pile from its defaults";
}

VK_FOR_EVERY_REGISTERED_WINDOW(EveryWindowTest);

// The windows and the list of calculators agree: each calculator of the list
// opens a window of its own, and no window is of a calculator off the list.
TEST(CalculatorWindows, AgreeWithTheListOfCalculators) {
  EXPECT_EQ(vk::calculatorsWithoutWindow().join(QStringLiteral(", ")).toStdString(), "")
      << "a calculator of calc/registry has no window: add its Designer form's line to app/calculator_windows.cpp";
  EXPECT_EQ(vk::calculatorWindowsOffTheList(), 0)
      << "app/calculator_windows.cpp has a window of a calculator that calc/registry does not list";
}

}  // namespace
