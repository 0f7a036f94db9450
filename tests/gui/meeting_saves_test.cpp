// Two saves of one result file that meet, as the windows of one code in two
// running programs may: what the user is told, and what is in the folder after.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calc/jgj94/gbzj1.h"
#include "platform/qt_documents.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr const char* kTable = "嵌岩桩计算书(依据JGJ94-2008)_表格.txt";

class MeetingSavesTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {
 protected:
  // Computes a pile and shows its table sheet, ready to be saved over `old`.
  void showTableSheetOver(const QByteArray& old) {
    ASSERT_TRUE(QDir().mkpath(store->folder()));
    QFile file(documentPath(kTable));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    typeInto(w<QComboBox>("cbe_dd"), "1200");
    typeInto(w<QLineEdit>("edt_frk"), "30");
    click("cbt_compute");
    click("cbt_View");
    click("cbt_PageBook");
    ASSERT_FALSE(w<QPlainTextEdit>("meo_jisuanjieguo_Xls")->isHidden());
  }
  // The table sheet on show as its file holds it.
  QByteArray tableSheet() const {
    return w<QPlainTextEdit>("meo_jisuanjieguo_Xls")->toPlainText().toUtf8().replace("\n", "\r\n");
  }
  // The names in the Documents folder, as one text.
  std::string inFolder() const {
    return QDir(store->folder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
        .join(QStringLiteral(" | "))
        .toStdString();
  }
};

TEST_F(MeetingSavesTest, TheBoxSaysWhatWentWrongAndAnotherSaveInTheMiddleSpoilsNothing) {
  showTableSheetOver("old table");
  const QString path = documentPath(kTable);

  // Another program removes the file this save is writing into: the box says
  // so, the old file stays, and the save may be tried again.
  QString temporary;
  store->setAfterTemporaryMade([&](const QString& made) {
    temporary = made;
    ASSERT_TRUE(QFile::remove(made));
  });
  click("cbt_Save");
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0],
            ("不能保存文件“" + path + "”：临时文件“" + temporary + "”在保存完成前被删除了").toStdString());
  EXPECT_TRUE(w<QPushButton>("cbt_Save")->isEnabled());
  EXPECT_EQ(saved(kTable), QByteArray("old table"));
  EXPECT_EQ(inFolder(), kTable);

  // Another program saves the same file just as this save has made its
  // temporary file: both saves end whole, this one's rename last.
  dialogs.errors.clear();
  vk::QtDocumentStore other(store->folder());
  QByteArray othersSave;
  store->setAfterTemporaryMade([&](const QString&) {
    other.writeLines(kTable, {"另一个程序的表格"}, false);
    othersSave = saved(kTable);
  });
  click("cbt_Save");
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_FALSE(w<QPushButton>("cbt_Save")->isEnabled());
  EXPECT_EQ(othersSave, QByteArray("另一个程序的表格"));
  EXPECT_TRUE(tableSheet().contains("\r\n   ZH1      圆  桩     1200"));
  EXPECT_EQ(saved(kTable), tableSheet());
  EXPECT_EQ(inFolder(), kTable);
}

}  // namespace
