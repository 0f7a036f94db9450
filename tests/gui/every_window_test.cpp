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

INSTANTIATE_TEST_SUITE_P(Registered, EveryWindowTest, ::testing::ValuesIn(vk::calculatorWindowNames()),
                         [](const ::testing::TestParamInfo<QString>& p) { return p.param.toStdString(); });

}  // namespace
